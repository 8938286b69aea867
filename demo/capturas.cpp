/*
 * Walks through the pages of the window, making each one current and saving a picture of the whole
 * window under a name made from the tab's title.
 */
#include "capturas.h"

#include <QDir>
#include <QPixmap>
#include <QRegularExpression>
#include <QTabWidget>

#include "janela.h"

namespace painel {
namespace {

// "Bloco C" -> "bloco-c", "Funções Adicionais" -> "funcoes-adicionais".
QString nome_da_pagina(const QString &titulo) {
  // Form D splits "ç" into "c" and a combining mark, which the filter below then drops.
  // Lowercasing must come first, or capitals would be dropped too.
  QString nome = titulo.normalized(QString::NormalizationForm_D).toLower();
  nome.remove(QRegularExpression("[^a-z0-9 ]"));
  return nome.replace(' ', '-');
}

} // namespace

bool salva_capturas(Janela &janela, const QString &pasta, QString &falha) {
  if (!QDir().mkpath(pasta)) {
    falha = pasta;
    return false;
  }
  QTabWidget *paginas = janela.paginas();
  const int atual = paginas->currentIndex();
  bool tudo_salvo = true;
  for (int i = 0; i < paginas->count() && tudo_salvo; ++i) {
    paginas->setCurrentIndex(i);
    const QString arquivo =
        QDir(pasta).filePath("painel-" + nome_da_pagina(paginas->tabText(i)) + ".png");
    if (!janela.grab().save(arquivo)) {
      falha = arquivo;
      tudo_salvo = false;
    }
  }
  // Reached after a failed save as well, so the user's page comes back either way.
  paginas->setCurrentIndex(atual);
  return tudo_salvo;
}

} // namespace painel
