// Exports of the calculated lines: whether a run writes them, the value of
// one line while a run is open, and the taxes due a run leaves behind.
#include <string>

#include "base/execucao.h"
#include "base/mensagens.h"
#include "base/protecao.h"
#include "dinamica/calculo.h"
#include "dinamica/retencao.h"
#include "fiscarel.h"
#include "texto1252.h"

using namespace fiscarel;
using namespace fiscarel::dinamica;
using namespace fiscarel::literais;

namespace {

// The answer of the last Calcula_Linha.
std::string valor_calculado, motivo_calculo;

// Positions start at zero and run up to one less than Info_Quantidade_Calculados.
const Calculado *calculado(int32_t indice) {
  const auto lista = Calculados();
  return indice >= 0 && static_cast<std::size_t>(indice) < lista.size() ? &lista[indice] : nullptr;
}

// Null out of range, as every text query answers.
template <typename Campo> const char *texto_calculado(int32_t indice, Campo campo) {
  // `campo` is a pointer to a member of Calculado, so this one body serves the five Info_Calculado
  // exports. The text returned is the buffer of the string itself, not a copy made for the caller.
  return Protege<const char *>(nullptr, [&]() -> const char * {
    const auto *encontrado = calculado(indice);
    return encontrado == nullptr ? nullptr : (encontrado->*campo).c_str();
  });
}

} // namespace

extern "C" {

FISCAREL_API int32_t FISCAREL_CALL Define_Calculo(int32_t modo) {
  return Protege(-1, [&]() -> int32_t {
    // The mode is checked before the state of the run, so an unknown mode answers -3 even while a
    // run is open. Both refusals show a message and leave the mode as it was.
    if (modo != FISCAREL_CALCULO_NENHUM && modo != FISCAREL_CALCULO_LINHAS) {
      Mostra_Mensagem("Erro. Modo de cálculo desconhecido: "_cp + std::to_string(modo) +
                      "; os modos são 0 (nenhum) e 1 (as linhas calculadas)."_cp);
      return -3;
    }
    // The lines of an open run are already being written as it began.
    if (Iniciado) {
      Mostra_Mensagem("Erro. O modo de cálculo não muda durante uma geração: chame "
                      "Define_Calculo antes de Inicia_ECF ou depois de Finaliza_SPED."_cp);
      return -1;
    }
    // The qualified name picks the library's function, since this export bears the same name.
    dinamica::Define_Calculo(modo == FISCAREL_CALCULO_LINHAS);
    return 0;
  });
}

// Hands the two strings of this file to the calculation and returns its code unchanged. The caller
// then reads them through Info_Valor_Calculado and Info_Motivo_Calculo.
FISCAREL_API int32_t FISCAREL_CALL Calcula_Linha(const char *registro, const char *periodo,
                                                 const char *codigo) {
  return Protege(-1, [&]() -> int32_t {
    return dinamica::Calcula_Linha(Argumento(registro), Argumento(periodo), Argumento(codigo),
                                   valor_calculado, motivo_calculo);
  });
}

// Points into the string that Calcula_Linha shares among all its callers, so the text must be
// copied before the next calculation. It is empty until a first one fills it.
FISCAREL_API const char *FISCAREL_CALL Info_Valor_Calculado(void) {
  return Protege<const char *>("", [] { return valor_calculado.c_str(); });
}

// Shares the lifetime of Info_Valor_Calculado: the next Calcula_Linha may replace the text.
FISCAREL_API const char *FISCAREL_CALL Info_Motivo_Calculo(void) {
  return Protege<const char *>("", [] { return motivo_calculo.c_str(); });
}

FISCAREL_API int32_t FISCAREL_CALL Info_Linhas_Calculadas(const char *registro) {
  return Protege(0, [&] { return Linhas_Acrescentadas(Argumento(registro)); });
}

// The upper bound for `indice` in the five queries below.
FISCAREL_API int32_t FISCAREL_CALL Info_Quantidade_Calculados(void) {
  return Protege(0, [] { return static_cast<int32_t>(Calculados().size()); });
}

FISCAREL_API const char *FISCAREL_CALL Info_Calculado_Registro(int32_t indice) {
  return texto_calculado(indice, &Calculado::registro);
}

FISCAREL_API const char *FISCAREL_CALL Info_Calculado_Periodo(int32_t indice) {
  return texto_calculado(indice, &Calculado::periodo);
}

FISCAREL_API const char *FISCAREL_CALL Info_Calculado_Codigo(int32_t indice) {
  return texto_calculado(indice, &Calculado::codigo);
}

FISCAREL_API const char *FISCAREL_CALL Info_Calculado_Descricao(int32_t indice) {
  return texto_calculado(indice, &Calculado::descricao);
}

FISCAREL_API const char *FISCAREL_CALL Info_Calculado_Valor(int32_t indice) {
  return texto_calculado(indice, &Calculado::valor);
}

} // extern "C"
