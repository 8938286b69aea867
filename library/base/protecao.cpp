/*
 * Ends an export call that threw: it stops the open run through the registered function, then
 * tells the message handler, and lets no exception out.
 */
#include "base/protecao.h"

#include <string>

#include "base/execucao.h"
#include "base/mensagens.h"
#include "texto1252.h"

namespace fiscarel {

using namespace literais;

namespace {

void (*interrupcao)() = nullptr;

} // namespace

void Define_Interrupcao(void (*interrompe)()) { interrupcao = interrompe; }

void Falha_Na_Chamada(bool memoria) noexcept {
  // Read before Iniciado is cleared below, because the wording of the message depends on whether a
  // run was open.
  const bool aberta = Iniciado;
  // The run's memory goes back first: the message may need some.
  if (aberta && interrupcao != nullptr) {
    try {
      interrupcao();
    } catch (...) {
    }
    // Reached even when interrupcao throws, so a failed clean-up still closes the run.
    Iniciado = false;
  }
  try {
    const std::string_view motivo =
        memoria ? "Erro. Memória insuficiente: "_cp : "Erro. Falha inesperada: "_cp;
    const std::string_view efeito =
        aberta ? "a geração foi interrompida e encerrada sem ser concluída; o que foi gravado "
                 "dela está incompleto."_cp
               : "a chamada não foi concluída."_cp;
    std::string texto(motivo);
    texto += efeito;
    Mostra_Mensagem(texto);
  } catch (...) {
  }
}

} // namespace fiscarel
