// FiscarelPainel: shows how a program drives the library, one button per
// export. With "--capturas <folder>" it saves a picture of every page of the
// window there instead of opening it, with no display needed.
#include <QApplication>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <string_view>

#include "capturas.h"
#include "janela.h"

int main(int argc, char *argv[]) {
  // Pictures are drawn off screen unless the caller chose a platform.
  const bool so_capturas =
      std::find(argv, argv + argc, std::string_view("--capturas")) != argv + argc;
  if (so_capturas && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");

  QApplication aplicacao(argc, argv);
  QApplication::setApplicationName("FiscarelPainel");

  painel::DialogosNaTela dialogos;
  painel::Janela janela(dialogos);

  const QStringList argumentos = QApplication::arguments();
  const auto opcao = argumentos.indexOf("--capturas");
  if (opcao >= 0) {
    if (opcao + 1 >= argumentos.size()) {
      std::fputs("Uso: FiscarelPainel [--capturas <pasta>]\n", stderr);
      return 2;
    }
    QString falha;
    if (!painel::salva_capturas(janela, argumentos[opcao + 1], falha)) {
      std::fprintf(stderr, "Não foi possível gravar %s\n", falha.toLocal8Bit().constData());
      return 1;
    }
    return 0;
  }

  janela.move(janela.screen()->availableGeometry().center() - janela.rect().center());
  janela.show();
  return QApplication::exec();
}
