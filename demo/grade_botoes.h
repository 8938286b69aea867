// Lays buttons out in columns, filled top to bottom, left to right.
#pragma once

#include <QList>

class QPushButton;
class QWidget;

namespace painel {

// A page holding `botoes` in the given order, all of the width of the widest
// and 25 pixels high, `linhas` to a column.
QWidget *pagina_em_colunas(const QList<QPushButton *> &botoes, int linhas);

} // namespace painel
