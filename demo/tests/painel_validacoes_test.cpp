// Every validator button answers " Válido" for its sample, in a box with
// the button's own title, with the reference tables the build puts beside
// the program.
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "apoio_painel.h"
#include "fiscarel.h"

namespace {

struct Esperado {
  // Used three ways: as the name of the data row, as the caption handed to botao() to find the
  // button, and as an entry of the expected caption list, so it must match the button's text
  // exactly.
  const char *legenda;
  const char *raiz;
  // Tells apart rows whose messages are equal: OPER, Tipo Operação and IND_OPER all expect
  // "Indicador do tipo de operação Válido", but under the titles vOPER, vInd_tipo_operacao and
  // vIND_OPER.
  const char *titulo;
};

// clang-format off
const Esperado esperados[] = {
    {"Insc. Est.", "Integridade de Insc.Est.", "Verifica_InscEst"},
    {"Movimento", " Valor Para o Movimento", "Verifica_Movimento"},
    {"Código do Município", " Código do Município", "Verifica_Codigo_Municipio"},
    {"Codigo do NCM", " Código do NCM", "Verifica_Codigo_NCM"},
    {"Ind Perfil", "Indicador de Perfil", "vIND_PERFIL"},
    {"IND_DOC", "Indicador da origem do documento vinculado ao ajuste", "vIND_DOC"},
    {"IND_PROP", "Indicador de propriedade/posse do item", "vIND_PROP"},
    {"IND_DOC_Inform_tipo", "Tipo de documento", "vIND_DOC_Informe_tipo_documento"},
    {"TP_CHC", "Informação do tipo de conhecimento de transporte", "vTP_CHC"},
    {"TIPO_MEDICAO", "Identificador de medição", "vTIPO_MEDICAO"},
    {"OPER", "Indicador do tipo de operação", "vOPER"},
    {"IDENT_MERC", "Identificação do tipo de mercadoria", "vIDENT_MERC"},
    {"COD_NAT_CC", "Código da natureza da conta/grupo de contas", "vCOD_NAT_CC"},
    {"IND_CTA", "Indicador do tipo de conta", "vIND_CTA"},
    {"TIPO_MOV", "Tipo de movimentação do bem ou componente", "vTIPO_MOV"},
    {"COD_DISP", "Código dispositivo autorizado", "vCOD_DISP"},
    {"CST_ICMS", "Código da Situação Tributária referente ao ICMS", "vCST_ICMS"},
    {"CST_IPI", "Código da Situação Tributária referente ao IPI", "vCST_IPI"},
    {"CST_PIS", "Código da Situação Tributária referente ao PIS", "vCST_PIS"},
    {"IND_APUR_ICMS", "Indicador de outra apuração do ICMS", "vIND_APUR_ICMS"},
    {"IND_PGTO_ANT", "Indicador do tipo de pagamento", "vIND_PGTO_ANT"},
    {"Cod_Grupo_Tensao", "Código de grupo de tensão", "vCOD_GRUPO_TENSAO"},
    {"TP_LIGACAO", "Código de tipo de Ligação", "vTP_LIGACAO"},
    {"TP_ASSINANTE", "Código do Tipo de Assinante", "vTP_ASSINANTE"},
    {"Tipo Operação", "Indicador do tipo de operação", "vInd_tipo_operacao"},
    {"Origem", "Indicador de origem", "vInd_origem"},
    {"CFOP", "Numero de CFOP", "vCOD_CFOP"},
    {"Codigo do Leiaute", "Codigo do Laiaute", "vCod_Leiaute"},
    {"Ind tipo transporte", "Indicador do tipo de transporte", "vInd_tipo_transporte"},
    {"Origem do processo", "Indicador da origem do processo", "vInd_origem_processo"},
    {"Ind tipo titulo credito", "Indicador do tipo do titulo do credito", "vInd_tipo_titulo_credito"},
    {"Ind tip veiculo transp", "Indicador do tipo do veiculo do transportador", "vInd_tipo_veiculo_transportador"},
    {"transp carga coletada", "Indicador do tipo de transporte de carga coletada", "vInd_tipo_transporte_carga_coletada"},
    {"Ind tipo servi prestado", "Indicador do tipo de serviço prestado", "vInd_tipo_servico_prestado"},
    {"Indicador_Tipo_Frete", "Indicador do tipo do frete", "vInd_tipo_frete"},
    {"COD_FIN", "Código da finalidade do arquivo", "vCOD_FIN"},
    {"IND_MOV", "Movimentação física do ITEM/PRODUTO", "vIND_MOV"},
    {"TIPO_ITEM", "Tipo do item - Atividades Industriais, Comerciais e Serviços", "vTIPO_ITEM"},
    {"IND_OPER", "Indicador do tipo de operação", "vIND_OPER"},
    {"IND_PGTO", "Indicador do tipo de pagamento", "vIND_PGTO"},
    {"COD_DOC_IMP", "Documento de importação", "vCOD_DOC_IMP"},
    {"IND_APUR", "Indicador de período de apuração do IPI", "vIND_APUR"},
    {"TP_PROD", "Tipo de produto", "vTP_PROD"},
    {"IND_ARM", "Indicador do tipo da arma de fogo", "vIND_ARM"},
    {"IND_VEIC_OPER", "Indicador do tipo de operação com veículo", "vIND_VEIC_OPER"},
    {"IND_FRT_RED", "Indicador do tipo do frete da operação de redespacho", "vIND_FRT_RED"},
    {"IND_NAV", "Indicador do tipo da navegação", "vIND_NAV"},
    {"IND_TFA", "Indicador do tipo de tarifa aplicada", "vIND_TFA"},
    {"IND_REC", "Indicador do tipo de receita", "vIND_REC"},
    {"IND_MOV_ST", "Indicador de movimento", "vIND_MOV_ST"},
    {"IND_AJ", "Indicador do tipo de ajuste", "vIND_AJ"},
    {"Cod mod doc fisc 4.1.1", "Código do modelo do documento fiscal", "vCod_modelo_documento_fiscal_4_1_1"},
    {"Ind Tipo Receita", " Indicador do tipo de receita", "vInd_tipo_receita"},
    {"Codigo do PAIS", " Código do país do participante", "vCOD_PAIS"},
    {"Ind Emit Titulo", " Indicador do emitente do título", "vInd_emitente_titulo"},
    {"Ind Tipo Ref de base", " Indicador de tipo de referência da base de cálculo do ICMS (ST) do produto farmacêutico", "vInd_tipo_referencia_base"},
    {"Cod classific item 4.4.2", " Código de classificação do item de energia elétrica", "vCod_classific_item_4_4_2"},
    {"Ind natureza frete", " Indicador da natureza do frete", "vInd_natureza_frete"},
    {"Ind Emit Doc Fiscal", " Indicador do emitente do documento fiscal", "vInd_emitente_documento_fiscal"},
    {"Cod Sit Doc Fiscal", " Código da situação do documento fiscal", "vCod_situacao_documento_fiscal"},
    {"IND_ATIV", "Indicador de atividade", "vIND_ATIV"},
    {"CEP", "Código de Endereçamento Postal", "vCEP"},
    {"UF", "Unidade da Federação", "vUF"},
    {"CPF", "Número de CPF", "vCPF"},
    {"CNPJ", "Número de CNPJ", "vCNPJ"},
    {"CST_COFINS", "Código da Situação Tributária referente ao COFINS", "vCST_COFINS"},
};
// clang-format on

// The sample NCM 01011100 was withdrawn from the nomenclature in 2012: the
// shipped ncm.res has 01012100 and no 01011100, so this lookup fails.
const char *const fora_da_tabela = "Codigo do NCM";

} // namespace

// One window serves the whole test case, while each data row gets a fresh output folder and an
// empty list of recorded boxes. A row passes through init, the click on "Registro 0000" that opens
// the run, the click on the validator, and cleanup. Qt calls cleanup even when a check has failed,
// so a run opened by one row is closed before the next.
class ValidacoesTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { janela_ = std::make_unique<painel::Janela>(dialogos_); }
  // Destroys the window while the application object of QTEST_MAIN still exists, as Qt requires of
  // widgets.
  void cleanupTestCase() { janela_.reset(); }

  void init() {
    saida_ = std::make_unique<QTemporaryDir>();
    // The field is found by its object name, so renaming Edit1 in the panel has to be followed
    // here. The path must be set before "Registro 0000" is clicked, because that click opens the
    // run.
    janela_->findChild<QLineEdit *>("Edit1")->setText(saida_->path());
    dialogos_.caixas.clear();
  }

  // The run is closed while its folder still exists.
  void cleanup() {
    Finaliza_SPED();
    saida_.reset();
  }

  void resposta_do_botao_data() {
    // QFETCH finds the columns by these names and types, so both sides must change together.
    QTest::addColumn<QString>("legenda");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("titulo");
    for (const auto &e : esperados) {
      const QString legenda = QString::fromUtf8(e.legenda);
      // The answer brings its own leading space: the NCM row expects " Código do NCM Inválido",
      // the UF row "Unidade da Federação Válido".
      const QString resposta = legenda == fora_da_tabela ? " Inválido" : " Válido";
      QTest::newRow(e.legenda) << legenda << QString::fromUtf8(e.raiz) + resposta
                               << QString::fromUtf8(e.titulo);
    }
  }

  void resposta_do_botao() {
    QFETCH(QString, legenda);
    QFETCH(QString, texto);
    QFETCH(QString, titulo);
    // The table lookups need an open run; the other checks work without.
    botao(*janela_, "Bloco 0", "Registro 0000")->click();
    // An empty list here shows that opening the run raised no box, so whatever is recorded later
    // comes from the validator.
    QCOMPARE(dialogos_.caixas, QList<Caixa>());

    QPushButton *b = botao(*janela_, "Funções Adicionais", legenda);
    QVERIFY(b != nullptr);
    QVERIFY(!b->font().bold() && !b->font().underline());
    b->click();
    // Compares the whole list: a second box, or one with an icon, fails just as a wrong text does.
    QCOMPARE(dialogos_.caixas, QList<Caixa>({{titulo, texto, painel::Icone::nenhum}}));
  }

  void todos_os_botoes_da_pagina() {
    QStringList legendas;
    for (const auto *b : pagina(*janela_, "Funções Adicionais")->findChildren<QPushButton *>())
      legendas << b->text();
    QStringList esperadas;
    for (const auto &e : esperados)
      esperadas << QString::fromUtf8(e.legenda);
    // The one expected button without a row in esperados, since it checks no sample; it must come
    // last.
    esperadas << "Versão da DLL";
    QCOMPARE(legendas, esperadas);
  }

private:
  // Declared before janela_ and therefore destroyed after it, because the window is built on this
  // object.
  DialogosGravados dialogos_;
  std::unique_ptr<painel::Janela> janela_;
  std::unique_ptr<QTemporaryDir> saida_;
};

// The Q_OBJECT class is defined in this source file, so the output of moc has to be included
// below, after the class.
QTEST_MAIN(ValidacoesTest)
#include "painel_validacoes_test.moc"
