// The window's pages, its writer buttons (caption, page, font) and the
// sample table behind them.
#include <QAction>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "amostras.h"
#include "apoio_painel.h"
#include "fiscarel.h"

namespace {

// A writer's code with its field count, as the library reports them; the data functions make one
// test row from each.
struct EscritorListado {
  const char *codigo;
  int campos;
};

// Every writer of the library, asked through its public calls.
std::vector<EscritorListado> listados() {
  std::vector<EscritorListado> lista;
  for (int32_t i = 0; i < Info_Quantidade_Registros(); ++i) {
    const char *codigo = Info_Codigo_Registro(i);
    lista.push_back({codigo, Info_Quantidade_Campos(codigo)});
  }
  return lista;
}

// Codes whose button must be underlined. The test also checks the reverse: a listed writer missing
// here, as C990 would be, must have a plain caption.
const QStringList sublinhados = {"0001", "C001", "E001", "J001", "K001", "K990", "L001",
                                 "M001", "M990", "N001", "N990", "P001", "P990", "T001",
                                 "T990", "U001", "U990", "W001", "W990", "X001", "X990",
                                 "Y001", "Y990", "9001", "9990"};

} // namespace

// Checks one shared window against what the library lists about itself. The data functions ask the
// library for its writers, so a writer added there is tested for a button and a sample row without
// a change here. As the window is shared, a case that alters its state has to put it back.
class BotoesTest : public QObject {
  Q_OBJECT

private slots:
  // Nothing here presses a button: one window serves every case.
  void initTestCase() { janela_ = std::make_unique<painel::Janela>(dialogos_); }
  void cleanupTestCase() { janela_.reset(); }

  // Sixteen block pages and the page of extra functions, seventeen in all, with the first one open
  // at the start.
  void paginas_em_ordem() {
    const painel::Janela &janela = *janela_;
    const QStringList esperadas = {"Bloco 0", "Bloco C",           "Bloco E", "Bloco J", "Bloco K",
                                   "Bloco L", "Bloco M",           "Bloco N", "Bloco P", "Bloco Q",
                                   "Bloco T", "Bloco U",           "Bloco W", "Bloco X", "Bloco Y",
                                   "Bloco 9", "Funções Adicionais"};
    QStringList titulos;
    for (int i = 0; i < janela.paginas()->count(); ++i)
      titulos << janela.paginas()->tabText(i);
    QCOMPARE(titulos, esperadas);
    QCOMPARE(janela.paginas()->currentIndex(), 0);
  }

  // The header that replaces the tab bar: one toggle per page, in order.
  void abas_em_duas_linhas() {
    QTabWidget *paginas = janela_->paginas();
    // The window is never shown, so isVisible() would be false for any child. isVisibleTo tells
    // whether the tab bar would appear if the window did.
    QVERIFY(!paginas->tabBar()->isVisibleTo(janela_.get()));
    const auto abas = janela_->findChild<QWidget *>("Abas")->findChildren<QToolButton *>();
    QCOMPARE(abas.size(), paginas->count());
    for (int i = 0; i < abas.size(); ++i)
      QCOMPARE(abas[i]->text(), paginas->tabText(i));

    // Checks the link both ways: clicking toggle 13 (Bloco X, second row) turns the page, and
    // turning to page 2 (Bloco E, first row) moves the check mark across rows. The first page is
    // restored at the end for the other cases.
    abas[13]->click();
    QCOMPARE(paginas->currentIndex(), 13);
    paginas->setCurrentIndex(2);
    QVERIFY(abas[2]->isChecked() && !abas[13]->isChecked());
    paginas->setCurrentIndex(0);
  }

  void botao_do_escritor_data() {
    QTest::addColumn<QString>("pagina");
    QTest::addColumn<QString>("legenda");
    QTest::addColumn<bool>("negrito");
    QTest::addColumn<bool>("sublinhado");
    for (const auto &e : listados()) {
      const QString codigo = e.codigo;
      // X292 is the one caption expected with two spaces, and the lookup compares whole captions,
      // so the difference matters.
      const QString legenda = codigo == "X292" ? "Registro  X292" : "Registro " + codigo;
      const bool negrito = codigo == "0000" || codigo == "9999";
      QTest::newRow(e.codigo) << "Bloco " + codigo.left(1) << legenda << negrito
                              << sublinhados.contains(codigo);
    }
  }

  void botao_do_escritor() {
    QFETCH(QString, pagina);
    QFETCH(QString, legenda);
    QFETCH(bool, negrito);
    QFETCH(bool, sublinhado);
    // The helper returns null for a missing button and also for a repeated caption, so this covers
    // both a writer left out and one added twice to its page.
    const QPushButton *b = botao(*janela_, pagina, legenda);
    QVERIFY2(b != nullptr, qPrintable(legenda + " em " + pagina));
    QCOMPARE(b->font().bold(), negrito);
    QCOMPARE(b->font().underline(), sublinhado);
    QCOMPARE(b->height(), 25);
  }

  // A row missing or miscounted would call the export with the wrong
  // number of texts.
  void amostras_do_escritor_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<int>("campos");
    for (const auto &e : listados())
      QTest::newRow(e.codigo) << QString(e.codigo) << e.campos;
  }

  // A null row means the code has no samples at all. Otherwise the row must hold exactly as many
  // texts as the library reports fields, the count that chama insists on.
  void amostras_do_escritor() {
    QFETCH(QString, codigo);
    QFETCH(int, campos);
    const auto *amostras = painel::amostras(codigo.toStdString());
    QVERIFY(amostras != nullptr);
    QCOMPARE(static_cast<int>(amostras->size()), campos);
  }

  void sair_e_menu() {
    const painel::Janela &janela = *janela_;
    const auto *sair = janela.findChild<QPushButton *>("Sair");
    QVERIFY(sair != nullptr);
    QCOMPARE(sair->text(), QString("Sai&r"));
    QVERIFY(sair->font().bold());
    QCOMPARE(janela.contextMenuPolicy(), Qt::ActionsContextMenu);
    // The sequence text must be the window's only action, since every action would appear in its
    // context menu.
    QCOMPARE(janela.actions().size(), 1);
    QCOMPARE(janela.actions().first()->text(),
             QString("Sequencia (21, 1, 2, 15, 4, 23, 185, 186, 187, 188, 24, 80, 5, 133, 134, "
                     "158, 159, 197, 162, 181, 163, 198, 184, 171, 189, 190, 191, 192, 193, 194, "
                     "195, 196, 172, 178, 179, 180, 181, 182)"));
  }

private:
  // Declared before janela_ because the window keeps a reference to it; members are destroyed in
  // reverse order, so the window goes first.
  DialogosGravados dialogos_;
  std::unique_ptr<painel::Janela> janela_;
};

QTEST_MAIN(BotoesTest)
#include "painel_botoes_test.moc"
