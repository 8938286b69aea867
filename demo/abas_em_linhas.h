// Page tabs laid out in rows: the seventeen pages of the window do not fit
// in one row of tabs at its fixed width.
#pragma once

class QTabWidget;
class QWidget;

namespace painel {

// A header with one toggle per page of `paginas`, `por_linha` to a row, that
// takes the place of its tab bar and follows its current page.
QWidget *abas_em_linhas(QTabWidget *paginas, int por_linha);

} // namespace painel
