// The register and field rules of the manual this stage does not check,
// each with its reason. Every other rule name of the manual has its row in a
// concern's table or is checked at import (the tests hold the lists to the
// manual's).
#include "texto1252.h"
#include "validacao/regra.h"

namespace fiscarel::validacao {

using namespace literais;

namespace {

// The manual names such a rule without stating its condition, so there is nothing to code from.
// The rows that use this reason are register rules, in the second part of the table. The _cp
// suffix is the one this stage's accented messages carry; applied inside a constexpr, it is
// evaluated at compile time, which lets the table below be constant too.
constexpr auto sem_texto = "o manual não traz a sua condição"_cp;
// One side of the comparison lies in the accounting books, which the return does not carry, so the
// file alone can neither raise nor rule out a finding. Adjacent literals are joined into one, so
// the single _cp at the end covers both pieces, and the space closing the first piece is what
// keeps "arquivo" and "não" apart.
constexpr auto ecd = "compara com a escrituração contábil (ECD) que o programa recupera: o arquivo "
                     "não a traz"_cp;
// The same obstacle as in ecd, but here the absent side is the previous return's balances. Field
// and register rules share it: REGRA_VALIDA_SALDO_INICIAL in the first part,
// REGRA_SALDOS_M010_E020 in the second. REGRA_SALDO_DISPONIVEL_PARTE_B also needs the previous
// return, yet has a text of its own because the manual does not explain the calculation either.
constexpr auto ecf_anterior = "compara com os saldos da ECF anterior que o programa recupera "
                              "(E010, E015, E020): o arquivo não os traz"_cp;

// Here the absent side is a reference table. The text lists several kinds because its rows do not
// all read the same one: obtaining one table would free just the rows that depend on it, and the
// wording must stay true for the rest. Rows that can say exactly which table they lack do so in
// place, as REGRA_Y600_QUALIF and REGRA_IND_PROJ_ACEITO do.
constexpr auto tabela_da_receita = "compara com uma tabela da Receita que o programa traz e o "
                                   "arquivo não (plano referencial, tabelas da parte B, códigos, "
                                   "acordos, câmbio): o manual não a reproduz"_cp;
// For the rules that demand or forbid a value according to whether a line is of type R or E. The
// limit lies in what this stage reads, not in the manual or the return, so these rows depend on
// the stage's own reach and would be reconsidered if it came to consult the line types.
constexpr auto tipo_da_linha =
    "depende do tipo de cada linha da tabela dinâmica (R, E, CA, CNA), que a etapa de validação "
    "ainda não consulta; as linhas são conferidas na sua recepção"_cp;
// The rule's text and an example of the project disagree, so checking the rule as written would
// report findings on that example. Settling one rule against the program says nothing about the
// others that share this reason; move them one at a time. REGRA_CAMPO_X350_ARB_OBRIGATORIO cites
// the same example in its own text, so a change to the example has to be followed there as well.
constexpr auto exemplo_contraria =
    "ainda não conferida: um exemplo do projeto (empresa-exemplo-0012) não a cumpre, e sem o "
    "programa não se decide se o texto ou o exemplo está certo"_cp;
// Unlike the reasons above, this one claims no obstacle in the sources: condition and data are
// both at hand. When the check of such a rule is written, its name goes into a concern's Regra
// table and its row leaves this one, or the rule would be listed both as checked and as not
// checked.
constexpr auto pendente = "ainda não conferida: a condição está no manual e os dados no arquivo, "
                          "mas a soma ou a junção de registros que ela exige não foi escrita"_cp;

// Each row pairs a rule's name with its reason, field rules first and register rules after.
// Reasons shared by several rows are the constants above; the others are written in place. Being
// listed does not always mean the demand goes unchecked: REGRA_OCORRENCIA_UNITARIA_ARQ is covered
// at import, and REGRA_FINANCEIRAS_NAO_OBRIGATORIO is applied through two other rules. Such texts
// cite rules by name, so renaming a rule means searching here too.
// REGRA_CTA_DE_NIVEL_SUPERIOR_INVALIDA, for one, cites REGRA_CONTA_NO_PLANO_CONTAS, itself a row
// of this table.
constexpr Fora_De_Alcance regras[] = {
    // Field rules.
    {"REGRA_INTERPOLACAO_PGE",
     "compara com as declarações que o programa já guarda de outras importações: o arquivo não "
     "as traz"_cp},
    {"REGRA_DV_RECIBO", "o manual não diz como se calcula o dígito do recibo"_cp},
    {"REGRA_TRIBUT_INVALIDA",
     "a lista de letras do texto não traz o E (estimativa mensal) para as formas 1 e 2, que o "
     "campo admite: incompleta, não se sabe o que o programa aceita"_cp},
    {"REGRA_FORMA_TRIB_EXISTENTE",
     "o texto não diz se o E (estimativa mensal) conta como o R (lucro real) que ele exige"_cp},
    {"REGRA_PREENCHIMENTO_IND_ADM_FUN_CLU",
     "o texto é ambíguo: diz só que \"verifica o preenchimento\", sem o valor exigido"_cp},
    {"REGRA_NATUREZA_J050_C050", ecd},
    {"REGRA_NAO_EXISTE_COD_CTA_REF", tabela_da_receita},
    {"REGRA_COD_CTA_REF_SINTETICA", tabela_da_receita},
    {"REGRA_NATUREZA_REF", tabela_da_receita},
    {"REGRA_M010_COD_PB_RFB_TRIBUTO", tabela_da_receita},
    {"REGRA_PARTE_B_PARTE_A", tabela_da_receita},
    {"REGRA_IND_ENTREGA_NAO_PREENCHER_SEM_ACORDO", tabela_da_receita},
    {"REGRA_IND_ENTREGA_NAO_PREENCHER_FALHA_SISTEMICA", tabela_da_receita},
    {"REGRA_CALCULA_REAL_CNA", tabela_da_receita},
    {"REGRA_COD_REC_ORP_PUB", tabela_da_receita},
    {"REGRA_COD_REC_IR_RET", tabela_da_receita},
    {"REGRA_COD_REC_CSLL_RET", tabela_da_receita},
    {"REGRA_Y612_QUALIF", tabela_da_receita},
    {"REGRA_Y600_QUALIF",
     "o manual não dá a tabela de QUALIF por país e tipo de sócio que a regra consulta"_cp},
    {"REGRA_IND_PROJ_ACEITO",
     "o manual não reproduz a tabela de pares IND_ATIV x IND_PROJ que a regra consulta"_cp},
    {"TIPO_DOACAO_PESSOA_FISICA_LICENCA_PATERNIDADE_MATERNIDADE",
     "o manual não dá a tabela de deduções por tipo de destinatário que a regra consulta"_cp},
    {"REGRA_VALOR_ESTRANGEIRO_OBRIGATORIO",
     "o texto não diz o código da moeda que é o real, nem quais campos cada moeda habilita "
     "(trecho não lido na fonte)"_cp},
    {"REGRA_CAMPO_X350_OBRIGATORIO", "o manual não lista os campos do X350 a que se aplica"_cp},
    {"REGRA_CAMPO_X350_NAO_PREENCHER", "o manual não lista os campos do X350 a que se aplica"_cp},
    {"REGRA_CAMPO_X350_OPCIONAL", "o manual não lista os campos do X350 a que se aplica"_cp},
    {"REGRA_BASE_CALC_ZERO",
     "o texto não diz o que a regra exige quando a base e os percentuais são zero"_cp},
    {"REGRA_FINOR_LIQUIDO_DIFERENTE",
     "multiplica base e percentual sem dizer como arredonda; o produto exato recusaria valores "
     "que o programa aceita"_cp},
    {"REGRA_FINAM_LIQUIDO_DIFERENTE",
     "multiplica base e percentual sem dizer como arredonda; o produto exato recusaria valores "
     "que o programa aceita"_cp},
    {"REGRA_PERCENTUAL_VALOR", "divide dois valores sem dizer como arredonda o percentual"_cp},
    {"REGRA_HABILITA_IND_CONTROLADORA",
     "não é uma verificação: habilita o campo no formulário do programa; o preenchimento é o de "
     "REGRA_IND_CONTROLADORA_OBRIGATORIO"_cp},
    {"REGRA_HABILITA_CONTROLADORA_DIFERENTE",
     "não é uma verificação: habilita o campo no formulário do programa; o preenchimento é o de "
     "REGRA_NOME_CONTROLADORA_OBRIGATORIO"_cp},
    {"REGRA_VALIDA_HASH_ARQUIVO",
     "o HASH do Y800 vem vazio na importação: o programa o calcula"_cp},
    {"REGRA_VALIDA_SALDO_INICIAL", ecf_anterior},
    {"REGRA_CONTA_PERIODO_ANTERIOR", ecf_anterior},
    {"REGRA_CONTA_PADRAO_E020_M010", ecf_anterior},
    {"REGRA_OBRIGATORIA_M310_VL_CTA",
     "o leiaute 12 exige o VL_CTA do M310 e do M360 na importação (CAMPO_OBRIGATORIO): a "
     "validação nunca o vê vazio"_cp},
    {"REGRA_CAMPO_X350_ARB_OBRIGATORIO",
     "o leiaute 12 exige o LUC_ARB_ANT_IR na importação (CAMPO_OBRIGATORIO); a outra metade, "
     "vazio fora do arbitramento, o exemplo empresa-exemplo-0012 contraria (0,00)"_cp},
    {"REGRA_CTA_DE_NIVEL_SUPERIOR_INVALIDA",
     "não é uma verificação própria: reúne as regras da conta superior do J050 "
     "(REGRA_CONTA_NO_PLANO_CONTAS, REGRA_CONTA_NIVEL_SUPERIOR_NAO_SINTETICA e "
     "REGRA_NIVEL_DE_CONTA_NIVEL_SUPERIOR_INVALIDO)"_cp},
    {"REGRA_OBRIGATORIO_TIPO_DIFERENTE_R", tipo_da_linha},
    {"REGRA_OBRIGATORIO_TIPO_E", tipo_da_linha},
    {"REGRA_NAO_PREENCHER_TIPO_DIFERENTE_E", tipo_da_linha},
    {"REGRA_OBRIGATORIO_TIPO_R", tipo_da_linha},
    {"REGRA_NAO_PREENCHER_TIPO_DIFERENTE_R", tipo_da_linha},
    {"REGRA_CONTA_NO_PLANO_CONTAS", exemplo_contraria},
    {"REGRA_SUBCONTA_NO_PLANO_CONTAS", exemplo_contraria},
    {"REGRA_VALIDA_CONTA_BALANCO_DRE", exemplo_contraria},
    {"REGRA_NOME_CONTROLADORA_NAO_PREENCHER", exemplo_contraria},
    {"REGRA_JURISDICAO_CONTROLADORA_NAO_PREENCHER", exemplo_contraria},
    {"REGRA_IND_MODALIDADE_NAO_PREENCHER_DISPENSADO", exemplo_contraria},
    {"REGRA_CNPJ_LID", exemplo_contraria},
    {"REGRA_ANALITICA_NIVEL4", exemplo_contraria},
    {"REGRA_BAL_SI_IGUAL_ANT", pendente},
    {"REGRA_RELACIONAMENTO_PATRIMONIAL", pendente},
    {"REGRA_BASE_CAL_IGUAL", pendente},
    {"REGRA_BASE_CAL_IGUAL_ISENCAO_REDUCAO", pendente},
    {"REGRA_RES_NEG_ACUM_VALOR_1", pendente},
    {"REGRA_RES_NEG_ACUM_VALOR_2", pendente},
    {"REGRA_POS_TRIB_VALOR", pendente},
    {"REGRA_POS_TRIB_NAO_PREENCHER", pendente},
    {"REGRA_EXISTE_IR_RET",
     "o texto não diz quais linhas do N620, N630, P300 e T150 são de imposto retido"_cp},
    {"REGRA_EXISTE_CSLL_RET",
     "o texto não diz quais linhas do N660, N670, P500 e T181 são de contribuição retida"_cp},
    {"REGRA_SOMA_VL_PART", exemplo_contraria},
    {"REGRA_Y672_METODO_P100", pendente},
    // Register rules.
    {"REGRA_0021_PREENCHIDO", sem_texto},
    {"REGRA_CAMPOS_X430", sem_texto},
    {"REGRA_CCUS_UNICO", sem_texto},
    {"REGRA_DIVERGENCIA_E020_M010", sem_texto},
    {"REGRA_HOMEPAGE_SERVIDOR", sem_texto},
    {"REGRA_OCORRENCIA_0930_1", sem_texto},
    {"REGRA_OCORRENCIA_0930_2", sem_texto},
    {"REGRA_PRIMEIRA_OCORRENCIA", sem_texto},
    {"REGRA_ROYALTIES_BRASIL", sem_texto},
    {"REGRA_ROYALTIES_EXTERIOR", sem_texto},
    {"REGRA_X351_PREENCHER", sem_texto},
    {"REGRA_X352_PREENCHER", sem_texto},
    {"REGRA_X353_PREENCHER", sem_texto},
    {"REGRA_X354_PREENCHER", sem_texto},
    {"REGRA_X355_PREENCHER", sem_texto},
    {"REGRA_X356_PREENCHER", sem_texto},
    {"REGRA_X357_PREENCHER", sem_texto},
    {"REGRA_Y520_OBRIGATORIO_P", sem_texto},
    {"REGRA_Y520_OBRIGATORIO_R", sem_texto},
    {"REGRA_Y672_PREENCHIDO", sem_texto},
    {"REGRA_C157_OBRIGATORIO", ecd},
    {"REGRA_CONTA_SUBSTITUTA_SALDO_ZERO", ecd},
    {"REGRA_CONTA_FORA_ULTIMO_PLANO_DE_CONTAS", ecd},
    {"REGRA_COMPATIBILIDADE_E155_K155", ecd},
    {"REGRA_COMPATIBILIDADE_E355_K355", ecd},
    {"REGRA_COMPATIBILIDADE_K155_E155", ecd},
    {"REGRA_COMPATIBILIDADE_K355_E355", ecd},
    {"REGRA_COMPATIBILIDADE_C155_E015", ecf_anterior},
    {"REGRA_COMPATIBILIDADE_C157_E015", ecf_anterior},
    {"REGRA_COMPATIBILIDADE_E015_C155_C157", ecf_anterior},
    {"REGRA_COMPATIBILIDADE_L100_E010", ecf_anterior},
    {"REGRA_COMPATIBILIDADE_P100_E010", ecf_anterior},
    {"REGRA_COMPATIBILIDADE_U100_E010", ecf_anterior},
    {"REGRA_EXISTENCIA_E015_K155", ecf_anterior},
    {"REGRA_EXISTENCIA_K155_E015", ecf_anterior},
    {"REGRA_EXISTENCIA_MAPEAMENTO", ecf_anterior},
    {"REGRA_EXISTENCIA_M010", ecf_anterior},
    {"REGRA_SALDOS_M010_E020", ecf_anterior},
    {"REGRA_SALDO_DISPONIVEL_PARTE_B",
     "o saldo disponível de uma conta da parte B é calculado pelo programa (M500) a partir da ECF "
     "anterior e dos períodos; o manual não diz como"_cp},
    {"REGRA_LINHA_ALTERADA",
     "o texto é o mesmo da REGRA_PERIODO_DESPREZADO (datas incompatíveis): não diz quando o "
     "período é alterado em vez de desprezado"_cp},
    {"REGRA_ISENCAO_REDUCAO",
     "a condição é ambígua: não diz se a soma N630(17) + P300(8) é exigida ou é o que exige o "
     "X280"_cp},
    {"REGRA_RECEITA_REDUCOES", "a lista de linhas do P130 está incompleta na fonte (\"...\")"_cp},
    {"REGRA_COMPARA_CONT_REF_SF",
     "o texto compara com o saldo inicial do L100 (provável erro) e as contas sem K156 dependem "
     "do mapeamento do J051 por centro de custos, que o texto não detalha; é só aviso"_cp},
    {"REGRA_COMPARA_CONT_REF_SI",
     "divide o saldo inicial na proporção dos saldos finais sem dizer como arredonda; é só aviso"_cp},
    {"REGRA_FINANCEIRAS_NAO_OBRIGATORIO",
     "não é uma verificação: dispensa o M312 e o M362, o que REGRA_REGISTRO_M312_OBRIGATORIO e "
     "REGRA_REGISTRO_M362_OBRIGATORIO aplicam"_cp},
    {"REGRA_OCORRENCIA_UNITARIA_ARQ",
     "conferida na importação pela estrutura do arquivo (ESTRUTURA_OCORRENCIA)"_cp},
};

} // namespace

// The array is private to this source, like the regras of the other concerns, so this span is the
// way to reach it. Its length comes from the array, and a new row needs no change here. The list
// has no entry in the registry of conjuntos.cpp: its rows carry no function to run and no layout
// codes, so they apply to no layout in particular.
std::span<const Fora_De_Alcance> Regras_Fora_De_Alcance() { return regras; }

} // namespace fiscarel::validacao
