/*
 * Shows boxes and the folder picker with Qt's modal dialogs, and passes the library's messages to
 * the Dialogos that destino_atual points at.
 */
#include "dialogos.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "cp1252.h"
#include "fiscarel.h"

namespace painel {
namespace {

// The library's sink is a plain function; it finds its destination here.
Dialogos *destino_atual = nullptr;

void FISCAREL_CALL repassa(const char *texto) {
  if (destino_atual != nullptr)
    destino_atual->mostra(titulo_biblioteca, de_cp1252(texto != nullptr ? texto : ""),
                          Icone::nenhum);
}

} // namespace

void DialogosNaTela::mostra(const QString &titulo, const QString &texto, Icone icone) {
  QMessageBox caixa(icone == Icone::erro ? QMessageBox::Critical : QMessageBox::NoIcon, titulo,
                    texto, QMessageBox::Ok, QApplication::activeWindow());
  caixa.exec();
}

QString DialogosNaTela::escolhe_pasta(const QString &inicio) {
  return QFileDialog::getExistingDirectory(QApplication::activeWindow(), QString(), inicio);
}

// The previous destination is saved before it is replaced, so these objects can nest; they must be
// destroyed in reverse order of creation.
TratadorDaBiblioteca::TratadorDaBiblioteca(Dialogos &destino) : anterior_(destino_atual) {
  destino_atual = &destino;
  Define_Tratador_Mensagem(repassa);
}

TratadorDaBiblioteca::~TratadorDaBiblioteca() {
  destino_atual = anterior_;
  // Only the outermost object finds null here and gives the library back its default; an inner one
  // leaves repassa installed.
  if (destino_atual == nullptr) Define_Tratador_Mensagem(nullptr);
}

} // namespace painel
