/*
 * Puts a list of buttons on a new page, giving them one common size and a grid cell worked out
 * from their index.
 */
#include "grade_botoes.h"

#include <algorithm>

#include <QGridLayout>
#include <QPushButton>

namespace painel {

QWidget *pagina_em_colunas(const QList<QPushButton *> &botoes, int linhas) {
  auto *pagina = new QWidget;
  auto *grade = new QGridLayout(pagina);
  grade->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  grade->setContentsMargins(8, 8, 8, 8);
  grade->setHorizontalSpacing(8);
  grade->setVerticalSpacing(4);

  int largura = 0;
  for (auto *botao : botoes)
    largura = std::max(largura, botao->sizeHint().width());
  // With 12 rows, button 13 goes to row 1, column 1; linhas must not be zero.
  for (int i = 0; i < botoes.size(); ++i) {
    botoes[i]->setFixedSize(largura, 25);
    grade->addWidget(botoes[i], i % linhas, i / linhas);
  }
  return pagina;
}

} // namespace painel
