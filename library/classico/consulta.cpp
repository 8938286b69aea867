// Writers by code: the layout that tools show their users, and a call by
// register code for callers that work from text lines.
#include <algorithm>
#include <array>

#include "achados/achados.h"
#include "base/protecao.h"
#include "classico/registros.h"
#include "fiscarel.h"
#include "importacao/importacao.h"

using namespace fiscarel;
using namespace fiscarel::classico;

namespace {

// Exactly one of the two pointers is set, and the macros below keep it so; `Grava_Registro_Linha`
// relies on this to choose its call. A counter has arity 0.
struct Escritor {
  const char *codigo;
  const Registro_Fixo *registro; // null for the block 9 counters
  int32_t (*totalizador)();      // the block 9 counters
  int32_t aridade;
};

// The code serves both as text and as part of a name: Y520 gives "Y520" and registros::RY520. The
// arity must equal the table's field count, because `campo_de` uses it as the upper bound.
#define FISCAREL_ESCRITOR_DESCRITO(codigo, aridade)                                                \
  {#codigo, &registros::R##codigo, nullptr, aridade},
#define FISCAREL_ESCRITOR_TOTALIZADOR(codigo) {#codigo, nullptr, &registros::Escreve_##codigo, 0},
constexpr Escritor escritores[] = {
    FISCAREL_ESCRITORES(FISCAREL_ESCRITOR_DESCRITO, FISCAREL_ESCRITOR_TOTALIZADOR)};
#undef FISCAREL_ESCRITOR_DESCRITO
#undef FISCAREL_ESCRITOR_TOTALIZADOR

constexpr int32_t quantidade_escritores = sizeof escritores / sizeof *escritores;

// A code of four characters as one number, so that the lookup compares
// integers; anything else (null, shorter, longer) has no writer.
constexpr uint32_t chave(const char *codigo) {
  // The first character ends up in the highest byte, so integer order is the order of the codes:
  // "Y520" becomes 0x59353230. The cast to unsigned char avoids sign extension of bytes from 0x80
  // up.
  uint32_t valor = 0;
  for (int i = 0; i < 4; ++i)
    valor = valor << 8 | static_cast<unsigned char>(codigo[i]);
  return valor;
}

struct Entrada_Indice {
  uint32_t chave;
  // Place in `escritores`, which sorting the index leaves in its original order for
  // `Info_Codigo_Registro`.
  int16_t posicao;
};

// The writers sorted by code, built by the compiler: `Grava_Registro` runs
// once per line of a return, so a binary search replaces a scan of the list.
constexpr auto indice = [] {
  std::array<Entrada_Indice, quantidade_escritores> saida{};
  for (int16_t i = 0; i < quantidade_escritores; ++i)
    saida[i] = {chave(escritores[i].codigo), i};
  std::sort(saida.begin(), saida.end(),
            [](const auto &a, const auto &b) { return a.chave < b.chave; });
  return saida;
}();

const Escritor *procura(const char *codigo) {
  if (codigo == nullptr) return nullptr;
  // Stops at the first terminator, so a short code is not read beyond its end; the fifth character
  // is read only once four have been found.
  for (int i = 0; i < 4; ++i)
    if (codigo[i] == '\0') return nullptr;
  if (codigo[4] != '\0') return nullptr;
  const auto procurada = chave(codigo);
  const auto *achada = std::lower_bound(
      indice.begin(), indice.end(), procurada,
      [](const Entrada_Indice &entrada, uint32_t valor) { return entrada.chave < valor; });
  // lower_bound gives the first key not below the one sought, which may belong to another code,
  // hence the comparison.
  if (achada == indice.end() || achada->chave != procurada) return nullptr;
  return &escritores[achada->posicao];
}

// Null for an unknown code, a block 9 counter or a number outside 1 to the arity; the range test
// must precede `campo`.
const Campo_Fixo *campo_de(const char *codigo, int32_t numero) {
  const auto *escritor = procura(codigo);
  if (escritor == nullptr || escritor->registro == nullptr || numero < 1 ||
      numero > escritor->aridade)
    return nullptr;
  return &escritor->registro->campo(numero);
}

} // namespace

extern "C" {

FISCAREL_API int32_t FISCAREL_CALL Info_Quantidade_Registros(void) {
  return Protege(quantidade_escritores, [] { return quantidade_escritores; });
}

FISCAREL_API const char *FISCAREL_CALL Info_Codigo_Registro(int32_t indice) {
  return Protege<const char *>(nullptr, [&]() -> const char * {
    return indice >= 0 && indice < quantidade_escritores ? escritores[indice].codigo : nullptr;
  });
}

FISCAREL_API int32_t FISCAREL_CALL Info_Quantidade_Campos(const char *codigo) {
  return Protege(-1, [&] {
    const auto *escritor = procura(codigo);
    // An unknown code gives -1, since 0 is a valid answer for a counter.
    return escritor == nullptr ? -1 : escritor->aridade;
  });
}

FISCAREL_API int32_t FISCAREL_CALL Info_Maximo_Campo(const char *codigo, int32_t campo) {
  return Protege(0, [&] {
    const auto *encontrado = campo_de(codigo, campo);
    return encontrado == nullptr ? 0 : encontrado->maximo;
  });
}

FISCAREL_API int32_t FISCAREL_CALL Info_Tipo_Campo(const char *codigo, int32_t campo) {
  return Protege(0, [&] {
    const auto *encontrado = campo_de(codigo, campo);
    if (encontrado == nullptr) return 0;
    // Asked before the normaliser, so a date reports 3 whatever normaliser it has.
    if (encontrado->data) return 3;
    return encontrado->normalizador == Normalizador::Texto ? 1 : 2;
  });
}

FISCAREL_API const char *FISCAREL_CALL Info_Descricao_Campo(const char *codigo, int32_t campo) {
  return Protege<const char *>(nullptr, [&]() -> const char * {
    const auto *encontrado = campo_de(codigo, campo);
    return encontrado == nullptr ? nullptr : encontrado->descricao;
  });
}

FISCAREL_API int32_t FISCAREL_CALL Grava_Registro(const char *codigo, const char *const *campos,
                                                  int32_t quantidade) {
  return Grava_Registro_Linha(codigo, campos, quantidade, 0);
}

FISCAREL_API int32_t FISCAREL_CALL Grava_Registro_Linha(const char *codigo,
                                                        const char *const *campos,
                                                        int32_t quantidade, int32_t linha) {
  return Protege(-1, [&] {
    // Comes before the choice of path, so both the import layout and the classic writers start
    // with this call's line.
    achados::Inicia_Chamada(linha);
    // With a generation layout set, the code and count go to `importacao::Grava` without the arity
    // test below.
    if (importacao::Leiaute_Geracao() != nullptr)
      return importacao::Grava(Argumento(codigo), campos, quantidade);
    const auto *escritor = procura(codigo);
    // A counter has no fields and may receive null for `campos`. A call that does not fit gets -3,
    // distinct from the -1 handed to `Protege`.
    if (escritor == nullptr || quantidade != escritor->aridade ||
        (quantidade > 0 && campos == nullptr))
      return -3;
    return escritor->registro != nullptr ? Escreve_Registro(*escritor->registro, campos)
                                         : escritor->totalizador();
  });
}

} // extern "C"
