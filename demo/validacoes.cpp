/*
 * Builds the fixed list that ties each validator button to a library check, a sample argument and
 * the wording of the answer. A caller takes the list from validacoes(), converts argumento from
 * UTF-8 to code page 1252 and passes it to valida; the small adapters here turn that string into
 * the C call and hand the library's result back untouched. The message is then put together from
 * raiz and the word for the outcome, and shown under titulo. Nothing here opens a run or shows a
 * box, so both remain the caller's business, and the list itself never changes once built.
 */
#include "validacoes.h"

#include "amostras.h"
#include "fiscarel.h"

namespace painel {
namespace {

// Gives a library check the signature that Validacao::valida expects. The check is a template
// argument, so each um<...> is a separate plain function whose address fits the function pointer
// in the table, with no captured state to store. For the UF row, um<vUF> called with "DF" comes
// down to vUF("DF"). Only checks that take exactly one text and return uint8_t fit; one with
// another parameter list needs its own adapter, as inscricao_estadual does for its second text.
// FISCAREL_CALL has to be part of the parameter type, so that it matches the library functions
// named in the table.
template <uint8_t(FISCAREL_CALL *V)(const char *)> uint8_t um(const std::string &argumento) {
  // The pointer from c_str() belongs to argumento and holds good for the duration of this call, so
  // a check wired in here must not keep it for later. An empty argumento arrives as a pointer to
  // an empty text, not as a null pointer. The text ends at its first NUL for a C reader, so a
  // sample with a NUL inside would be cut there. What the returned value means is left to the
  // caller; no conversion to bool takes place here.
  return V(argumento.c_str());
}

// The state registration check takes a second text, which the button leaves
// empty as well.
uint8_t inscricao_estadual(const std::string &argumento) { return vInscEst(argumento.c_str(), ""); }

} // namespace

// The list is a function-local static: built on the first call, the same object on every later
// one, so references to its rows stay valid until the program ends. With the last character
// dropped, "11002050" is looked up as "1100205", "010111000" as "01011100", and "5301|" and
// "1058|" as "5301" and "1058"; shortening a sample to its bare code would lose a digit. The word
// invalido is kept per row because its case differs: "Inválido" for IND_DOC, "inválido" for Origem
// do processo. A row added or moved also needs its counterpart in the test's table, which compares
// the order.
const std::vector<Validacao> &validacoes() {
  // The reference-table lookups drop the last character of their argument,
  // hence the terminators and the extra digits of the municipality and NCM.
  // clang-format off
  static const std::vector<Validacao> lista = {
    {"Insc. Est.", inscricao_estadual, "", "Integridade de Insc.Est.", "Inválido", "Verifica_InscEst"},
    {"Movimento", um<vMovimento>, "01", " Valor Para o Movimento", "Inválido", "Verifica_Movimento"},
    {"Código do Município", um<vCod_Municipio>, "11002050", " Código do Município", "Inválido", "Verifica_Codigo_Municipio"},
    {"Codigo do NCM", um<vCOD_NCM>, "010111000", " Código do NCM", "Inválido", "Verifica_Codigo_NCM"},
    {"Ind Perfil", um<vIND_PERFIL>, "A", "Indicador de Perfil", "Inválido", "vIND_PERFIL"},
    {"IND_DOC", um<vIND_DOC>, "1", "Indicador da origem do documento vinculado ao ajuste", "Inválido", "vIND_DOC"},
    {"IND_PROP", um<vIND_PROP>, "1", "Indicador de propriedade/posse do item", "Inválido", "vIND_PROP"},
    {"IND_DOC_Inform_tipo", um<vIND_DOC_Informe_tipo_documento>, "1", "Tipo de documento", "Inválido", "vIND_DOC_Informe_tipo_documento"},
    {"TP_CHC", um<vTP_CHC>, "01", "Informação do tipo de conhecimento de transporte", "Inválido", "vTP_CHC"},
    {"TIPO_MEDICAO", um<vTIPO_MEDICAO>, "1", "Identificador de medição", "Inválido", "vTIPO_MEDICAO"},
    {"OPER", um<vOPER>, "1", "Indicador do tipo de operação", "Inválido", "vOPER"},
    {"IDENT_MERC", um<vIDENT_MERC>, "1", "Identificação do tipo de mercadoria", "Inválido", "vIDENT_MERC"},
    {"COD_NAT_CC", um<vCOD_NAT_CC>, "02", "Código da natureza da conta/grupo de contas", "Inválido", "vCOD_NAT_CC"},
    {"IND_CTA", um<vIND_CTA>, "S", "Indicador do tipo de conta", "Inválido", "vIND_CTA"},
    {"TIPO_MOV", um<vTIPO_MOV>, "SI", "Tipo de movimentação do bem ou componente", "Inválido", "vTIPO_MOV"},
    {"COD_DISP", um<vCOD_DISP>, "01", "Código dispositivo autorizado", "Inválido", "vCOD_DISP"},
    {"CST_ICMS", um<vCST_ICMS>, "900", "Código da Situação Tributária referente ao ICMS", "Inválido", "vCST_ICMS"},
    {"CST_IPI", um<vCST_IPI>, "01", "Código da Situação Tributária referente ao IPI", "Inválido", "vCST_IPI"},
    {"CST_PIS", um<vCST_PIS>, "01", "Código da Situação Tributária referente ao PIS", "Inválido", "vCST_PIS"},
    {"IND_APUR_ICMS", um<vIND_APUR_ICMS>, "3", "Indicador de outra apuração do ICMS", "Inválido", "vIND_APUR_ICMS"},
    {"IND_PGTO_ANT", um<vIND_PGTO_ANT>, "9", "Indicador do tipo de pagamento", "Inválido", "vIND_PGTO_ANT"},
    {"Cod_Grupo_Tensao", um<vCOD_GRUPO_TENSAO>, "02", "Código de grupo de tensão", "Inválido", "vCOD_GRUPO_TENSAO"},
    {"TP_LIGACAO", um<vTP_LIGACAO>, "1", "Código de tipo de Ligação", "Inválido", "vTP_LIGACAO"},
    {"TP_ASSINANTE", um<vTP_ASSINANTE>, "1", "Código do Tipo de Assinante", "Inválido", "vTP_ASSINANTE"},
    {"Tipo Operação", um<vInd_tipo_operacao>, "01", "Indicador do tipo de operação", "Inválido", "vInd_tipo_operacao"},
    {"Origem", um<vInd_origem>, "02", "Indicador de origem", "Inválido", "vInd_origem"},
    {"CFOP", um<vCOD_CFOP>, std::string(cfop_amostra) + "|", "Numero de CFOP", "Inválido", "vCOD_CFOP"},
    {"Codigo do Leiaute", um<vCod_Leiaute>, "0001", "Codigo do Laiaute", "Inválido", "vCod_Leiaute"},
    {"Ind tipo transporte", um<vInd_tipo_transporte>, "05", "Indicador do tipo de transporte", "inválido", "vInd_tipo_transporte"},
    {"Origem do processo", um<vInd_origem_processo>, "06", "Indicador da origem do processo", "inválido", "vInd_origem_processo"},
    {"Ind tipo titulo credito", um<vInd_tipo_titulo_credito>, "03", "Indicador do tipo do titulo do credito", "inválido", "vInd_tipo_titulo_credito"},
    {"Ind tip veiculo transp", um<vInd_tipo_veiculo_transportador>, "08", "Indicador do tipo do veiculo do transportador", "inválido", "vInd_tipo_veiculo_transportador"},
    {"transp carga coletada", um<vInd_tipo_transporte_carga_coletada>, "09", "Indicador do tipo de transporte de carga coletada", "inválido", "vInd_tipo_transporte_carga_coletada"},
    {"Ind tipo servi prestado", um<vInd_tipo_servico_prestado>, "10", "Indicador do tipo de serviço prestado", "inválido", "vInd_tipo_servico_prestado"},
    {"Indicador_Tipo_Frete", um<vInd_tipo_frete>, "1", "Indicador do tipo do frete", "Inválido", "vInd_tipo_frete"},
    {"COD_FIN", um<vCOD_FIN>, "1", "Código da finalidade do arquivo", "Inválido", "vCOD_FIN"},
    {"IND_MOV", um<vIND_MOV>, "1", "Movimentação física do ITEM/PRODUTO", "Inválido", "vIND_MOV"},
    {"TIPO_ITEM", um<vTIPO_ITEM>, "01", "Tipo do item - Atividades Industriais, Comerciais e Serviços", "Inválido", "vTIPO_ITEM"},
    {"IND_OPER", um<vIND_OPER>, "1", "Indicador do tipo de operação", "Inválido", "vIND_OPER"},
    {"IND_PGTO", um<vIND_PGTO>, "1", "Indicador do tipo de pagamento", "Inválido", "vIND_PGTO"},
    {"COD_DOC_IMP", um<vCOD_DOC_IMP>, "1", "Documento de importação", "Inválido", "vCOD_DOC_IMP"},
    {"IND_APUR", um<vIND_APUR>, "1", "Indicador de período de apuração do IPI", "Inválido", "vIND_APUR"},
    {"TP_PROD", um<vTP_PROD>, "1", "Tipo de produto", "Inválido", "vTP_PROD"},
    {"IND_ARM", um<vIND_ARM>, "1", "Indicador do tipo da arma de fogo", "Inválido", "vIND_ARM"},
    {"IND_VEIC_OPER", um<vIND_VEIC_OPER>, "1", "Indicador do tipo de operação com veículo", "Inválido", "vIND_VEIC_OPER"},
    {"IND_FRT_RED", um<vIND_FRT_RED>, "1", "Indicador do tipo do frete da operação de redespacho", "Inválido", "vIND_FRT_RED"},
    {"IND_NAV", um<vIND_NAV>, "1", "Indicador do tipo da navegação", "Inválido", "vIND_NAV"},
    {"IND_TFA", um<vIND_TFA>, "1", "Indicador do tipo de tarifa aplicada", "Inválido", "vIND_TFA"},
    {"IND_REC", um<vIND_REC>, "1", "Indicador do tipo de receita", "Inválido", "vIND_REC"},
    {"IND_MOV_ST", um<vIND_MOV_ST>, "1", "Indicador de movimento", "Inválido", "vIND_MOV_ST"},
    {"IND_AJ", um<vIND_AJ>, "1", "Indicador do tipo de ajuste", "Inválido", "vIND_AJ"},
    {"Cod mod doc fisc 4.1.1", um<vCod_modelo_documento_fiscal_4_1_1>, "01", "Código do modelo do documento fiscal", "Inválido", "vCod_modelo_documento_fiscal_4_1_1"},
    {"Ind Tipo Receita", um<vInd_tipo_receita>, "1", " Indicador do tipo de receita", "Inválido", "vInd_tipo_receita"},
    {"Codigo do PAIS", um<vCOD_PAIS>, "1058|", " Código do país do participante", "Inválido", "vCOD_PAIS"},
    {"Ind Emit Titulo", um<vInd_emitente_titulo>, "1", " Indicador do emitente do título", "Inválido", "vInd_emitente_titulo"},
    {"Ind Tipo Ref de base", um<vInd_tipo_referencia_base>, "1", " Indicador de tipo de referência da base de cálculo do ICMS (ST) do produto farmacêutico", "Inválido", "vInd_tipo_referencia_base"},
    {"Cod classific item 4.4.2", um<vCod_classific_item_4_4_2>, "01", " Código de classificação do item de energia elétrica", "Inválido", "vCod_classific_item_4_4_2"},
    {"Ind natureza frete", um<vInd_natureza_frete>, "1", " Indicador da natureza do frete", "Inválido", "vInd_natureza_frete"},
    {"Ind Emit Doc Fiscal", um<vInd_emitente_documento_fiscal>, "1", " Indicador do emitente do documento fiscal", "Inválido", "vInd_emitente_documento_fiscal"},
    {"Cod Sit Doc Fiscal", um<vCod_situacao_documento_fiscal>, "01", " Código da situação do documento fiscal", "Inválido", "vCod_situacao_documento_fiscal"},
    {"IND_ATIV", um<vIND_ATIV>, "01", "Indicador de atividade", "Inválido", "vIND_ATIV"},
    // Buttons that had no action: they check valid samples like the others.
    {"CEP", um<vCEP>, "70040010", "Código de Endereçamento Postal", "Inválido", "vCEP"},
    {"UF", um<vUF>, "DF", "Unidade da Federação", "Inválido", "vUF"},
    {"CPF", um<vCPF>, cpf_amostra, "Número de CPF", "Inválido", "vCPF"},
    {"CNPJ", um<vCNPJ>, cnpj_amostra, "Número de CNPJ", "Inválido", "vCNPJ"},
    {"CST_COFINS", um<vCST_COFINS>, "01", "Código da Situação Tributária referente ao COFINS", "Inválido", "vCST_COFINS"},
  };
  // clang-format on
  return lista;
}

} // namespace painel
