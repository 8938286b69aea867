/*
 * Builds a header of checkable buttons, wrapped into rows, that stands in for a QTabWidget's tab
 * bar. Button ids equal page indices, and signals in both directions keep the checked button and
 * the current page in step.
 */
#include "abas_em_linhas.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace painel {

// The header comes back without a parent, so the caller must place it in a layout or own it. Needs
// at least one page and a positive por_linha; pages added later get no button.
QWidget *abas_em_linhas(QTabWidget *paginas, int por_linha) {
  auto *cabecalho = new QWidget;
  cabecalho->setObjectName("Abas");
  cabecalho->setStyleSheet("#Abas QToolButton { border: 1px solid #a8a8a8; border-bottom: none;"
                           " border-top-left-radius: 3px; border-top-right-radius: 3px;"
                           " background: #e4e4e4; padding: 2px 4px; }"
                           "#Abas QToolButton:checked { background: #fafafa; }");
  auto *linhas = new QVBoxLayout(cabecalho);
  linhas->setContentsMargins(0, 0, 0, 0);
  linhas->setSpacing(0);
  auto *grupo = new QButtonGroup(cabecalho);

  QHBoxLayout *linha = nullptr;
  for (int i = 0; i < paginas->count(); ++i) {
    // With 17 pages and por_linha 6, rows start at 0, 6 and 12, and the last holds five.
    if (i % por_linha == 0) {
      linha = new QHBoxLayout;
      linha->setSpacing(0);
      linhas->addLayout(linha);
    }
    auto *aba = new QToolButton(cabecalho);
    aba->setText(paginas->tabText(i));
    aba->setCheckable(true);
    aba->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    grupo->addButton(aba, i);
    linha->addWidget(aba);
  }
  grupo->button(paginas->currentIndex())->setChecked(true);
  QObject::connect(grupo, &QButtonGroup::idClicked, paginas, &QTabWidget::setCurrentIndex);
  // setChecked does not emit idClicked, so the two connections cannot chase each other.
  QObject::connect(paginas, &QTabWidget::currentChanged, grupo,
                   [grupo](int i) { grupo->button(i)->setChecked(true); });
  paginas->tabBar()->hide();
  return cabecalho;
}

} // namespace painel
