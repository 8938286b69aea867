// Every register's row, one header per block, checked against the list of
// writers at compile time.
#pragma once

#include "classico/bloco_0.h"
#include "classico/bloco_9.h"
#include "classico/bloco_c.h"
#include "classico/bloco_e.h"
#include "classico/bloco_j.h"
#include "classico/bloco_k.h"
#include "classico/bloco_l.h"
#include "classico/bloco_m.h"
#include "classico/bloco_n.h"
#include "classico/bloco_p.h"
#include "classico/bloco_q.h"
#include "classico/bloco_t.h"
#include "classico/bloco_u.h"
#include "classico/bloco_w.h"
#include "classico/bloco_x.h"
#include "classico/bloco_y.h"
#include "classico/lista_escritores.h"

namespace fiscarel::classico::registros {

// A single-occurrence check on a register that may repeat could never fire.
constexpr bool unica_ocorrencia_coerente(const Registro_Fixo &registro) {
  for (const auto &regra : registro.regras)
    if (regra.tipo == Tipo_Conferencia::Unica_Ocorrencia &&
        !Ocorrencia_Maxima_Um(registro.ocorrencia))
      return false;
  return true;
}

// A normalisation order, when given, normalises every field once.
constexpr bool ordem_coerente(const Registro_Fixo &registro) {
  const auto &ordem = registro.ordem_normalizacao;
  if (ordem.size() == 0) return true;
  if (ordem.size() != registro.campos.size()) return false;
  for (std::size_t numero = 1; numero <= ordem.size(); ++numero) {
    std::size_t vezes = 0;
    for (auto campo : ordem)
      vezes += campo == numero;
    if (vezes != 1) return false;
  }
  return true;
}

// The list's arity is the number of the writer's parameters: it must be the
// row's number of fields. The block 9 counts take none.
#define FISCAREL_CONFERE_LINHA(codigo, aridade)                                                    \
  static_assert(R##codigo.campos.size() == aridade, "R" #codigo ": arity differs from the row");   \
  static_assert(unica_ocorrencia_coerente(R##codigo), "R" #codigo ": single check on a repeat");   \
  static_assert(ordem_coerente(R##codigo), "R" #codigo ": normalisation order");
#define FISCAREL_CONFERE_TOTALIZADOR(codigo) FISCAREL_CONFERE_LINHA(codigo, 0)
FISCAREL_ESCRITORES(FISCAREL_CONFERE_LINHA, FISCAREL_CONFERE_TOTALIZADOR)
#undef FISCAREL_CONFERE_LINHA
#undef FISCAREL_CONFERE_TOTALIZADOR

// The block 9 counts compute their lines in bloco_9_totais.cpp.
#define FISCAREL_SO_TOTALIZADORES(codigo, aridade)
#define FISCAREL_DECLARA_TOTALIZADOR(codigo) int32_t Escreve_##codigo();
FISCAREL_ESCRITORES(FISCAREL_SO_TOTALIZADORES, FISCAREL_DECLARA_TOTALIZADOR)
#undef FISCAREL_SO_TOTALIZADORES
#undef FISCAREL_DECLARA_TOTALIZADOR

} // namespace fiscarel::classico::registros
