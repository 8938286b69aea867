// A run driven through the window as a user would: the buttons in layout
// order, the run buttons, the version, the folders and the result handler.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "apoio_painel.h"
#include "fiscarel.h"

namespace {

// Every writer in file order, which is the order of the pages and of the
// buttons on each page.
std::vector<const char *> codigos() {
  std::vector<const char *> lista;
  for (int32_t i = 0; i < Info_Quantidade_Registros(); ++i)
    lista.push_back(Info_Codigo_Registro(i));
  return lista;
}

// Samples of the call table that the library's own rules reject. "0" or "8"
// is no date (Converte_Data leaves it empty and Valida_Data fails), and "0"
// is no country code of pais.res (vCOD_PAIS fails).
const QStringList rejeitados = {
    "N030", // start and end dates "0"
    "P030", // start and end dates "0"
    "Q100", // date "8"
    "T030", // start and end dates "0"
    "X280", // term start and end dates "0"
    "X410", // country "0"
    "X420", // country "0"
    "X430", // country "0"
    "X450", // country "0"
    "Y520", // country "0"
    "Y590", // country "0"
    "Y620", // event date "0", country "0", first acquisition date "0"
    "Y630", // opening and closing dates "0"
    "Y720", // end date of the period "0"
};

QString legenda(const QString &codigo) {
  return codigo == "X292" ? "Registro  X292" : "Registro " + codigo;
}

QPushButton *botao_do_registro(const painel::Janela &janela, const QString &codigo) {
  return botao(janela, "Bloco " + codigo.left(1), legenda(codigo));
}

QLineEdit *campo(const painel::Janela &janela, const char *nome) {
  return janela.findChild<QLineEdit *>(nome);
}

QByteArray conteudo(const QString &arquivo) {
  QFile f(arquivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Caixa do_painel(const QString &texto) { return {"FiscarelPainel", texto, painel::Icone::nenhum}; }
Caixa da_biblioteca(const QString &texto) { return {"Fiscarel", texto, painel::Icone::nenhum}; }
const Caixa atencao = {"Atenção", "Erro durante chamada da função Inicia_SPED.",
                       painel::Icone::erro};
const QString sem_inicio =
    "-0   Função Inicia_SPED não foi chamada antes de chamar uma função de registro";

// "<saida>" and "<entrada>" stand for the folders of the case.
QList<Caixa> com_pastas(QList<Caixa> caixas, const QString &saida, const QString &entrada) {
  for (auto &c : caixas)
    c.texto.replace("<saida>", saida).replace("<entrada>", entrada);
  return caixas;
}

} // namespace

class SessaoTest : public QObject {
  Q_OBJECT

private slots:
  void init() { saida_ = std::make_unique<QTemporaryDir>(); }

  // The run is closed while its folder still exists.
  void cleanup() {
    Finaliza_SPED();
    saida_.reset();
  }

  void sessao_completa() {
    const QTemporaryDir &saida = *saida_;
    DialogosGravados dialogos;
    painel::Janela janela(dialogos);
    campo(janela, "Edit1")->setText(saida.path());

    for (const char *codigo : codigos()) {
      QPushButton *b = botao_do_registro(janela, codigo);
      QVERIFY2(b != nullptr, codigo);
      b->click();
    }

    QList<Caixa> esperadas;
    for (const char *codigo : codigos())
      if (rejeitados.contains(codigo))
        esperadas << do_painel("Erro na chamada do " + legenda(codigo) + ", verifique o erro em " +
                               saida.path());
    esperadas << do_painel("Verifique os arquivo de saída em " + saida.path());
    QCOMPARE(dialogos.caixas, esperadas);

    const QByteArray arquivo = conteudo(saida.filePath("SPEDECF.txt"));
    // Each accepted writer gives its line and a 9900 line; block 9 adds the
    // 9900 lines of 9900, 9990 and 9999, and the 9990 and 9999 lines.
    const int aceitos = static_cast<int>(codigos().size()) - 3 - rejeitados.size();
    QCOMPARE(arquivo.count("\r\n"), 2 * aceitos + 5);
    // The UTF-8 sample reached the file as Windows-1252.
    QVERIFY(arquivo.contains("|RAZ\xC3O SOCIAL|"));
    QVERIFY(QFile::exists(saida.filePath("log.txt")));
  }

  void botoes_de_inicio_data() {
    QTest::addColumn<bool>("com_tabelas");
    QTest::addColumn<QStringList>("pressionados");
    QTest::addColumn<QList<Caixa>>("esperadas");

    const Caixa erro_0000 =
        do_painel("Erro na chamada do Registro 0000, verifique o erro em <saida>");
    // A second start finds the run open; the library then takes no second
    // 0000 line in the run.
    QTest::newRow("segundo 0000") << true << QStringList{"0000", "0000"}
                                  << QList<Caixa>{atencao, erro_0000};
    QTest::newRow("tabelas ausentes")
        << false << QStringList{"0000"}
        << QList<Caixa>{da_biblioteca("Erro. O arquivo de entrada CFOP.RES não foi encontrado em "
                                      "<entrada>/cfop.res"),
                        atencao, da_biblioteca(sem_inicio), erro_0000};
    QTest::newRow("escritor antes do início")
        << true << QStringList{"C040"}
        << QList<Caixa>{da_biblioteca(sem_inicio),
                        do_painel("Erro na chamada do Registro C040, verifique o erro em <saida>")};
  }

  void botoes_de_inicio() {
    QFETCH(bool, com_tabelas);
    QFETCH(QStringList, pressionados);
    QFETCH(QList<Caixa>, esperadas);
    const QTemporaryDir &saida = *saida_;
    QTemporaryDir vazia;
    DialogosGravados dialogos;
    painel::Janela janela(dialogos);
    campo(janela, "Edit1")->setText(saida.path());
    if (!com_tabelas) campo(janela, "Edit2")->setText(vazia.path());
    const QString entrada = campo(janela, "Edit2")->text();

    for (const auto &codigo : pressionados)
      botao_do_registro(janela, codigo)->click();
    QCOMPARE(dialogos.caixas, com_pastas(esperadas, saida.path(), entrada));
  }

  void versao() {
    DialogosGravados dialogos;
    painel::Janela janela(dialogos);
    botao(janela, "Funções Adicionais", "Versão da DLL")->click();
    QCOMPARE(dialogos.caixas, QList<Caixa>{do_painel("110")});
  }

  void resultado_do_escritor_data() {
    QTest::addColumn<int>("resultado");
    QTest::addColumn<QList<Caixa>>("esperadas");
    QTest::newRow("escrito") << 0 << QList<Caixa>{};
    QTest::newRow("rejeitado")
        << -1
        << QList<Caixa>{do_painel("Erro na chamada do Registro C040, verifique o erro em /saida")};
    QTest::newRow("outro") << 1 << QList<Caixa>{do_painel("Retorno desconhecido")};
    QTest::newRow("argumentos errados") << -3 << QList<Caixa>{do_painel("Retorno desconhecido")};
  }

  void resultado_do_escritor() {
    QFETCH(int, resultado);
    QFETCH(QList<Caixa>, esperadas);
    DialogosGravados dialogos;
    painel::Janela janela(dialogos);
    campo(janela, "Edit1")->setText("/saida");
    janela.Informa_Resultado(botao_do_registro(janela, "C040"), resultado);
    QCOMPARE(dialogos.caixas, esperadas);
  }

  void pastas_iniciais() {
    DialogosGravados dialogos;
    painel::Janela janela(dialogos);
    QCOMPARE(campo(janela, "Edit1")->text(), QDir::currentPath());
    QCOMPARE(campo(janela, "Edit2")->text(), QCoreApplication::applicationDirPath());
    for (const char *tabela : {"cfop.res", "municipio.res", "ncm.res", "pais.res"})
      QVERIFY2(QFile::exists(QDir(campo(janela, "Edit2")->text()).filePath(tabela)), tabela);
  }

  void escolha_de_pasta_data() {
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("alvo");
    QTest::addColumn<QString>("resposta");
    QTest::addColumn<bool>("muda");
    QTest::newRow("saída escolhida") << "BitBtn1"
                                     << "Edit1"
                                     << "/escolhida" << true;
    QTest::newRow("entrada escolhida") << "BitBtn2"
                                       << "Edit2"
                                       << "/escolhida" << true;
    QTest::newRow("saída cancelada") << "BitBtn1"
                                     << "Edit1"
                                     << "" << false;
    QTest::newRow("entrada cancelada") << "BitBtn2"
                                       << "Edit2"
                                       << "" << false;
  }

  void escolha_de_pasta() {
    QFETCH(QString, botao);
    QFETCH(QString, alvo);
    QFETCH(QString, resposta);
    QFETCH(bool, muda);
    DialogosGravados dialogos;
    dialogos.resposta = resposta;
    painel::Janela janela(dialogos);
    QLineEdit *destino = campo(janela, qPrintable(alvo));
    const QString antes = destino->text();

    janela.findChild<QPushButton *>(botao)->click();
    QCOMPARE(dialogos.pedidos, QStringList{QCoreApplication::applicationDirPath()});
    QCOMPARE(destino->text(), muda ? resposta : antes);
  }

private:
  std::unique_ptr<QTemporaryDir> saida_;
};

QTEST_MAIN(SessaoTest)
#include "painel_sessao_test.moc"
