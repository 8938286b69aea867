/*
 * Paints two pixmaps in memory with QPainter: a sheet of paper with a folded corner and sample
 * text lines, and a grid of lettered tiles. Each function fills its own pixmap with white, draws
 * on it and returns it, and the two share no state. The sheet's outline follows the requested size
 * in both directions, while the tiles are sized from the width alone.
 */
#include "figuras.h"

#include <QPainter>
#include <QPainterPath>

namespace painel {

QPixmap figura_arquivo(QSize tamanho) {
  QPixmap imagem(tamanho);
  imagem.fill(Qt::white);
  QPainter p(&imagem);
  p.setRenderHint(QPainter::Antialiasing);

  const QRectF folha(20, 8, tamanho.width() - 40, tamanho.height() - 16);
  const qreal dobra = 28;
  QPainterPath contorno;
  contorno.moveTo(folha.topLeft());
  contorno.lineTo(folha.right() - dobra, folha.top());
  contorno.lineTo(folha.right(), folha.top() + dobra);
  contorno.lineTo(folha.bottomRight());
  contorno.lineTo(folha.bottomLeft());
  contorno.closeSubpath();
  p.setPen(QPen(QColor(0x1F, 0x4E, 0x79), 2));
  p.setBrush(QColor(0xF4, 0xF8, 0xFC));
  p.drawPath(contorno);
  p.drawLine(QPointF(folha.right() - dobra, folha.top()),
             QPointF(folha.right() - dobra, folha.top() + dobra));
  p.drawLine(QPointF(folha.right() - dobra, folha.top() + dobra),
             QPointF(folha.right(), folha.top() + dobra));

  QFont fonte("Monospace");
  fonte.setStyleHint(QFont::TypeWriter);
  fonte.setPixelSize(11);
  p.setFont(fonte);
  p.setPen(QColor(0x33, 0x33, 0x33));
  const char *linhas[] = {"|0000|LECF|0001|", "|0001|0|",   "|C001|0|",   "|J050|...|",
                          "|M300|...|",       "|Y800|...|", "|9900|...|", "|9999|...|"};
  // Baselines start below the fold and are 16 pixels apart. With the sheet's top at 8 the eight
  // lines run from 52 to 164, so a picture 190 high, whose sheet ends at 182, holds them all.
  qreal y = folha.top() + 44;
  for (const char *linha : linhas) {
    p.drawText(QPointF(folha.left() + 12, y), linha);
    y += 16;
  }
  return imagem;
}

QPixmap figura_blocos(QSize tamanho) {
  QPixmap imagem(tamanho);
  imagem.fill(Qt::white);
  QPainter p(&imagem);
  p.setRenderHint(QPainter::Antialiasing);

  const QString blocos = "0CEJKLMNPQTUWXY9";
  const int colunas = 8;
  // Eight tiles need nine gaps of 4 pixels: a width of 232 gives (232 - 36) / 8 = 24.5 per tile.
  const qreal lado = (tamanho.width() - (colunas + 1) * 4.0) / colunas;
  QFont fonte = p.font();
  fonte.setBold(true);
  fonte.setPixelSize(static_cast<int>(lado / 2));
  p.setFont(fonte);
  for (int i = 0; i < blocos.size(); ++i) {
    // Tile 9 lands in column 1 of row 1, both counted from zero.
    const QRectF ladrilho(4 + (i % colunas) * (lado + 4), 8 + (i / colunas) * (lado + 4), lado,
                          lado);
    const bool extremo = i == 0 || i == blocos.size() - 1;
    p.setPen(Qt::NoPen);
    p.setBrush(extremo ? QColor(0x1F, 0x4E, 0x79) : QColor(0x5B, 0x9B, 0xD5));
    p.drawRoundedRect(ladrilho, 4, 4);
    p.setPen(Qt::white);
    p.drawText(ladrilho, Qt::AlignCenter, blocos.mid(i, 1));
  }
  return imagem;
}

} // namespace painel
