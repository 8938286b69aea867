// The demonstration window: starts a run from two folders, offers one button
// per writer and per validator, reports each writer's result.
#pragma once

#include <QWidget>
#include <cstdint>
#include <string>

#include "dialogos.h"

class QAbstractButton;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace painel {

// Title of the plain boxes of the window.
inline constexpr const char *titulo_painel = "FiscarelPainel";

class Janela : public QWidget {
public:
  explicit Janela(Dialogos &dialogos, QWidget *pai = nullptr);

  // The form's result handler: reports a writer's result, naming the
  // button that was pressed.
  void Informa_Resultado(const QAbstractButton *botao, int32_t resultado);

  // The inner pages "Bloco 0" ... "Funções Adicionais".
  QTabWidget *paginas() const { return paginas_; }

private:
  QWidget *cria_pagina_sped();
  QWidget *cria_diretorios();
  QWidget *cria_pagina_bloco(QChar bloco);
  QWidget *cria_pagina_funcoes();
  QPushButton *cria_botao_registro(const std::string &codigo);

  void escreve(const QAbstractButton *botao, const std::string &codigo);
  void registro_0000(const QAbstractButton *botao);
  void registro_9999(const QAbstractButton *botao);
  void valida(std::size_t indice);
  void escolhe_pasta(QLineEdit *campo);
  void informa(const QString &texto);

  Dialogos &dialogos_;
  TratadorDaBiblioteca tratador_;
  QLineEdit *pasta_saida_ = nullptr;   // object name "Edit1"
  QLineEdit *pasta_entrada_ = nullptr; // the reference tables; object name "Edit2"
  QTabWidget *paginas_ = nullptr;
};

} // namespace painel
