// UTF-8 <-> Windows-1252 at the library's boundary.
#include <QtTest>

#include "cp1252.h"

// Each row is converted to Windows-1252 and back, so an error in either direction shows up.
class Cp1252Test : public QObject {
  Q_OBJECT

private slots:
  void ida_e_volta_data() {
    QTest::addColumn<QString>("utf8");
    QTest::addColumn<QByteArray>("cp1252");
    QTest::newRow("ascii") << QString("EMPRESA 01/09/2015") << QByteArray("EMPRESA 01/09/2015");
    QTest::newRow("latin-1") << QString("RAZÃO SOCIAL Ç é")
                             << QByteArray("RAZ\xC3O SOCIAL \xC7 \xE9");
    // These characters sit in 0x80 to 0x9F, where Windows-1252 differs from Latin-1; a plain
    // Latin-1 conversion would fail here.
    QTest::newRow("faixa 80-9f") << QString("€ – “x” Š") << QByteArray("\x80 \x96 \x93x\x94 \x8A");
    QTest::newRow("vazio") << QString() << QByteArray();
  }

  void ida_e_volta() {
    QFETCH(QString, utf8);
    QFETCH(QByteArray, cp1252);
    const std::string convertido = painel::para_cp1252(utf8);
    QCOMPARE(QByteArray::fromStdString(convertido), cp1252);
    QCOMPARE(painel::de_cp1252(convertido), utf8);
  }

  // The second symbol is a surrogate pair, two QChars in UTF-16, yet must become a single question
  // mark.
  void fora_do_cp1252() {
    QCOMPARE(QByteArray::fromStdString(painel::para_cp1252(QString("a☺b😀c"))), QByteArray("a?b?c"));
  }
};

QTEST_MAIN(Cp1252Test)
#include "painel_cp1252_test.moc"
