// The validator buttons of the page "Funções Adicionais": what each calls
// and how its answer is worded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace painel {

inline constexpr const char *cfop_amostra = "5301";

struct Validacao {
  const char *legenda; // the button's caption
  uint8_t (*valida)(const std::string &argumento_cp1252);
  std::string argumento; // UTF-8
  const char *raiz;      // the message: raiz + " Válido" or raiz + " " + invalido
  const char *invalido;
  const char *titulo; // of the message box
};

// In page order.
const std::vector<Validacao> &validacoes();

} // namespace painel
