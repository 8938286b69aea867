// Test support: records the boxes the window would show, answers the folder
// chooser, and finds the window's pages and buttons by their texts.
#pragma once

#include <QLineEdit>
#include <QList>
#include <QMetaType>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>

#include "dialogos.h"
#include "janela.h"

struct Caixa {
  QString titulo;
  QString texto;
  painel::Icone icone = painel::Icone::nenhum;
  bool operator==(const Caixa &) const = default;
};
Q_DECLARE_METATYPE(Caixa)

inline char *toString(const Caixa &caixa) {
  const QString icone = caixa.icone == painel::Icone::erro ? " [erro]" : "";
  return qstrdup(QString("{%1 | %2%3}").arg(caixa.titulo, caixa.texto, icone).toUtf8());
}

class DialogosGravados : public painel::Dialogos {
public:
  void mostra(const QString &titulo, const QString &texto, painel::Icone icone) override {
    caixas.append({titulo, texto, icone});
  }
  QString escolhe_pasta(const QString &inicio) override {
    pedidos.append(inicio);
    return resposta;
  }

  QList<Caixa> caixas;
  QStringList pedidos; // folders the chooser was opened in
  QString resposta;    // what the chooser answers; empty: cancelled
};

inline QWidget *pagina(const painel::Janela &janela, const QString &titulo) {
  QTabWidget *paginas = janela.paginas();
  for (int i = 0; i < paginas->count(); ++i)
    if (paginas->tabText(i) == titulo) return paginas->widget(i);
  return nullptr;
}

// The one button of the page with the caption; null when there is none or
// more than one.
inline QPushButton *botao(const painel::Janela &janela, const QString &titulo_pagina,
                          const QString &legenda) {
  QWidget *onde = pagina(janela, titulo_pagina);
  if (onde == nullptr) return nullptr;
  QPushButton *achado = nullptr;
  for (auto *b : onde->findChildren<QPushButton *>()) {
    if (b->text() != legenda) continue;
    if (achado != nullptr) return nullptr;
    achado = b;
  }
  return achado;
}
