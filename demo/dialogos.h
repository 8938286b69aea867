// Everything the window asks of the user goes through this interface, so
// the tests can record the boxes instead of blocking on them.
#pragma once

#include <QString>

namespace painel {

enum class Icone { nenhum, erro };

class Dialogos {
public:
  virtual ~Dialogos() = default;
  // A modal box with an OK button; returns when the user closed it.
  virtual void mostra(const QString &titulo, const QString &texto, Icone icone) = 0;
  // A folder picked by the user, or an empty text when cancelled.
  virtual QString escolhe_pasta(const QString &inicio) = 0;
};

class DialogosNaTela : public Dialogos {
public:
  void mostra(const QString &titulo, const QString &texto, Icone icone) override;
  QString escolhe_pasta(const QString &inicio) override;
};

// Routes the library's own messages to `destino` (null: back to the
// library's default) for as long as the object lives.
class TratadorDaBiblioteca {
public:
  explicit TratadorDaBiblioteca(Dialogos &destino);
  ~TratadorDaBiblioteca();
  TratadorDaBiblioteca(const TratadorDaBiblioteca &) = delete;
  TratadorDaBiblioteca &operator=(const TratadorDaBiblioteca &) = delete;

private:
  Dialogos *anterior_;
};

// Title of the boxes that show a message of the library.
inline constexpr const char *titulo_biblioteca = "Fiscarel";

} // namespace painel
