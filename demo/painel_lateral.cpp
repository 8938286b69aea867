/*
 * Assembles the side panel as one fixed-width column: version label, the two drawn pictures and,
 * at the bottom, a legend explaining the bold and underlined buttons.
 */
#include "painel_lateral.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "figuras.h"

namespace painel {
namespace {

QLabel *figura(const QPixmap &imagem, QWidget *pai) {
  auto *rotulo = new QLabel(pai);
  rotulo->setPixmap(imagem);
  rotulo->setAlignment(Qt::AlignCenter);
  return rotulo;
}

} // namespace

QWidget *cria_painel_lateral(QWidget *pai) {
  auto *painel = new QWidget(pai);
  painel->setObjectName("PainelLateral");
  painel->setFixedWidth(largura_painel_lateral);
  painel->setAutoFillBackground(true);
  // The white comes from the palette's Window colour, which a child widget paints only because
  // autoFillBackground is on; both settings are needed.
  QPalette cores = painel->palette();
  cores.setColor(QPalette::Window, Qt::white);
  painel->setPalette(cores);

  auto *versao = new QLabel("v1.00", painel);
  versao->setAlignment(Qt::AlignRight);

  auto *legenda = new QGroupBox("Legenda dos botões:", painel);
  auto *texto = new QLabel("Negrito.: Abertura ou enceramento do \nArquivo digital\n\n"
                           "Sublinhado.: Abertura ou enceramento de\nBlocos",
                           legenda);
  (new QVBoxLayout(legenda))->addWidget(texto);

  auto *coluna = new QVBoxLayout(painel);
  coluna->addWidget(versao);
  coluna->addWidget(figura(figura_arquivo(QSize(200, 190)), painel));
  coluna->addWidget(figura(figura_blocos(QSize(232, 120)), painel));
  // The stretch takes the spare height, which keeps the pictures at the top and the legend at the
  // bottom.
  coluna->addStretch();
  coluna->addWidget(legenda);
  return painel;
}

} // namespace painel
