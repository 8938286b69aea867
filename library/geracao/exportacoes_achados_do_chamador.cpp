// Exports of the caller's own findings about its input: a line it could not
// give as a record, and any finding of its own. They join the run's: counted,
// and in a catalogue run written to erro.txt and placed in the structure.
#include "achados/achados.h"
#include "achados/erro_txt.h"
#include "base/execucao.h"
#include "base/protecao.h"
#include "fiscarel.h"
#include "importacao/importacao.h"

using namespace fiscarel;
using achados::Etapa, achados::Gravidade;

namespace {

bool etapa_valida(int32_t etapa) { return etapa == 1 || etapa == 2; }

// A finding of the caller's joins the run's: counted, and in a catalogue run
// written to erro.txt (a classic run's erro.txt holds the writers' blocks only).
void registra(const achados::Achado &achado) {
  if (importacao::Leiaute_Geracao() != nullptr)
    achados::Grava_Achados(achado.linha, achado.registro, false);
}

} // namespace

extern "C" {

FISCAREL_API int32_t FISCAREL_CALL Registra_Linha_Ilegivel(int32_t linha, const char *codigo,
                                                           const char *regra,
                                                           const char *mensagem) {
  return Protege<int32_t>(-1, [&]() -> int32_t {
    achados::Inicia_Chamada();
    if (!Verifica_Inicio()) return -1;
    const auto &achado =
        achados::Adiciona(linha > 0 ? linha : 0, Argumento(codigo), Argumento(regra),
                          Argumento(mensagem), Etapa::Importacao, Gravidade::Erro);
    if (importacao::Leiaute_Geracao() != nullptr)
      importacao::Linha_Ilegivel(achado.linha, achado.registro);
    registra(achado);
    return 0;
  });
}

FISCAREL_API int32_t FISCAREL_CALL Registra_Achado(int32_t linha, const char *registro,
                                                   const char *campo, int32_t numero_campo,
                                                   const char *valor, const char *regra,
                                                   const char *mensagem, int32_t etapa,
                                                   int32_t gravidade, int32_t causa) {
  return Protege<int32_t>(-1, [&]() -> int32_t {
    achados::Inicia_Chamada();
    if (!etapa_valida(etapa) || !etapa_valida(gravidade)) return -3;
    if (!Verifica_Inicio()) return -1;
    auto &achado = achados::Adiciona(linha > 0 ? linha : 0, Argumento(registro), Argumento(regra),
                                     Argumento(mensagem), static_cast<Etapa>(etapa),
                                     static_cast<Gravidade>(gravidade));
    achado.campo.assign(Argumento(campo));
    achado.numero_campo = numero_campo > 0 ? numero_campo : 0;
    achado.valor.assign(Argumento(valor));
    achado.causa = causa > 0 ? causa : 0;
    registra(achado);
    return 0;
  });
}

} // extern "C"
