// Exports of the catalogue layouts: the layouts themselves, their registers
// and fields, for tools that work with or without a run.
#include "base/protecao.h"
#include "fiscarel.h"
#include "leiaute/leiaute.h"
#include "texto1252.h"

using namespace fiscarel;
using namespace fiscarel::leiaute;

namespace {

using namespace literais;

// Null covers both an unknown layout and an unknown register code; callers cannot tell the two
// apart.
const Registro *registro_de(const char *leiaute, const char *codigo) {
  const auto *encontrado = Procura_Leiaute(Argumento(leiaute));
  return encontrado == nullptr ? nullptr : encontrado->Procura(Argumento(codigo));
}

// Field `numero` (1 = the first after REG), or null.
const Campo *campo_de(const char *leiaute, const char *codigo, int32_t numero) {
  // Field numbers start at 1 and the array at 0. In a register with 10 fields, 1 to 10 are valid
  // and reach campos[0] to campos[9], while 0 and 11 give null.
  const auto *registro = registro_de(leiaute, codigo);
  if (registro == nullptr || numero < 1 || numero > registro->quantidade_campos) return nullptr;
  return &registro->campos[numero - 1];
}

template <typename Atributo>
int32_t atributo_de(const char *leiaute, const char *codigo, int32_t numero, Atributo atributo) {
  // The attribute is read only once the field is found, so the lambdas below can take a reference
  // without testing it. Flags come out as 0 or 1, which leaves -1 free to mean that there is no
  // such field.
  const auto *campo = campo_de(leiaute, codigo, numero);
  return campo == nullptr ? -1 : static_cast<int32_t>(atributo(*campo));
}

} // namespace

extern "C" {

FISCAREL_API int32_t FISCAREL_CALL Info_Quantidade_Leiautes(void) {
  return Protege<int32_t>(0, [&]() -> int32_t { return static_cast<int32_t>(Leiautes().size()); });
}

// Indices run from 0 to Info_Quantidade_Leiautes() - 1, oldest layout first. One past the end
// gives null, so a caller may also loop until null.
FISCAREL_API const char *FISCAREL_CALL Info_Codigo_Leiaute(int32_t indice) {
  return Protege<const char *>(nullptr, [&]() -> const char * {
    const auto leiautes = Leiautes();
    return indice >= 0 && static_cast<std::size_t>(indice) < leiautes.size()
               ? leiautes[indice].codigo
               : nullptr;
  });
}

FISCAREL_API int32_t FISCAREL_CALL Leiaute_Quantidade_Registros(const char *leiaute) {
  return Protege<int32_t>(-1, [&]() -> int32_t {
    // An unknown layout gives -1, not 0, so it cannot be mistaken for a layout without registers.
    const auto *encontrado = Procura_Leiaute(Argumento(leiaute));
    return encontrado == nullptr ? -1 : encontrado->quantidade_registros;
  });
}

FISCAREL_API const char *FISCAREL_CALL Leiaute_Codigo_Registro(const char *leiaute,
                                                               int32_t indice) {
  return Protege<const char *>(nullptr, [&]() -> const char * {
    const auto *encontrado = Procura_Leiaute(Argumento(leiaute));
    // Here the index starts at 0 and follows the file order of the layout, unlike field numbers,
    // which start at 1. The bounds are tested before the table is read.
    if (encontrado == nullptr || indice < 0 || indice >= encontrado->quantidade_registros)
      return nullptr;
    return encontrado->registros[indice].codigo;
  });
}

FISCAREL_API const char *FISCAREL_CALL Leiaute_Nome_Registro(const char *leiaute,
                                                             const char *codigo) {
  return Protege<const char *>(nullptr, [&]() -> const char * {
    const auto *registro = registro_de(leiaute, codigo);
    // The pointer leads into the layout's read-only tables: the caller must not free it or write
    // to it. The bytes are Windows-1252, so a caller working in UTF-8 has to convert them.
    return registro == nullptr ? nullptr : registro->nome;
  });
}

FISCAREL_API int32_t FISCAREL_CALL Leiaute_Nivel_Registro(const char *leiaute, const char *codigo) {
  return Protege<int32_t>(-1, [&]() -> int32_t {
    const auto *registro = registro_de(leiaute, codigo);
    // Level 0 is a valid answer, which is why failure is -1.
    return registro == nullptr ? -1 : registro->nivel;
  });
}

FISCAREL_API const char *FISCAREL_CALL Leiaute_Pai_Registro(const char *leiaute,
                                                            const char *codigo) {
  return Protege<const char *>(nullptr, [&]() -> const char * {
    const auto *encontrado = Procura_Leiaute(Argumento(leiaute));
    const auto *registro = registro_de(leiaute, codigo);
    if (registro == nullptr) return nullptr;
    // An empty text means the register exists and has no parent, as with 0000; null means it was
    // not found. `encontrado` needs no test of its own, because registro_de searched the same
    // layout and would have returned null without it.
    return registro->pai < 0 ? "" : encontrado->registros[registro->pai].codigo;
  });
}

FISCAREL_API const char *FISCAREL_CALL Leiaute_Ocorrencia_Registro(const char *leiaute,
                                                                   const char *codigo) {
  return Protege<const char *>(nullptr, [&]() -> const char * {
    const auto *registro = registro_de(leiaute, codigo);
    // Gives the occurrence as the layout spells it, not the parsed `minimo` and `maximo` that the
    // structure checks use.
    return registro == nullptr ? nullptr : registro->ocorrencia;
  });
}

FISCAREL_API int32_t FISCAREL_CALL Leiaute_Quantidade_Campos(const char *leiaute,
                                                             const char *codigo) {
  return Protege<int32_t>(-1, [&]() -> int32_t {
    const auto *registro = registro_de(leiaute, codigo);
    // REG is not counted, so the result is also the highest field number the calls below accept.
    return registro == nullptr ? -1 : registro->quantidade_campos;
  });
}

FISCAREL_API const char *FISCAREL_CALL Leiaute_Nome_Campo(const char *leiaute, const char *codigo,
                                                          int32_t campo) {
  return Protege<const char *>(nullptr, [&]() -> const char * {
    const auto *encontrado = campo_de(leiaute, codigo, campo);
    return encontrado == nullptr ? nullptr : encontrado->nome;
  });
}

FISCAREL_API const char *FISCAREL_CALL Leiaute_Tipo_Campo(const char *leiaute, const char *codigo,
                                                          int32_t campo) {
  return Protege<const char *>(nullptr, [&]() -> const char * {
    const auto *encontrado = campo_de(leiaute, codigo, campo);
    if (encontrado == nullptr) return nullptr;
    // The switch has no default, so a compiler can warn when a new type is added without its
    // letters. The null after it answers a value outside the enumeration.
    switch (encontrado->tipo) {
    case Tipo_Campo::Texto:
      return "C";
    case Tipo_Campo::Numero:
      return "N";
    case Tipo_Campo::Numero_Com_Sinal:
      return "NS";
    }
    return nullptr;
  });
}

FISCAREL_API int32_t FISCAREL_CALL Leiaute_Tamanho_Campo(const char *leiaute, const char *codigo,
                                                         int32_t campo) {
  return Protege<int32_t>(-1, [&]() -> int32_t {
    // 0 says the field has no length limit, and -1 that it does not exist; a caller must test for
    // both before using the result as a length.
    return atributo_de(leiaute, codigo, campo, [](const Campo &c) { return c.tamanho; });
  });
}

FISCAREL_API int32_t FISCAREL_CALL Leiaute_Tamanho_Fixo(const char *leiaute, const char *codigo,
                                                        int32_t campo) {
  return Protege<int32_t>(-1, [&]() -> int32_t {
    // 1 when the length is exact and 0 when it is only a maximum, so it is to be read together
    // with Leiaute_Tamanho_Campo.
    return atributo_de(leiaute, codigo, campo, [](const Campo &c) { return c.tamanho_fixo; });
  });
}

FISCAREL_API int32_t FISCAREL_CALL Leiaute_Decimais_Campo(const char *leiaute, const char *codigo,
                                                          int32_t campo) {
  return Protege<int32_t>(-1, [&]() -> int32_t {
    return atributo_de(leiaute, codigo, campo, [](const Campo &c) { return c.decimais; });
  });
}

FISCAREL_API int32_t FISCAREL_CALL Leiaute_Data_Campo(const char *leiaute, const char *codigo,
                                                      int32_t campo) {
  return Protege<int32_t>(-1, [&]() -> int32_t {
    return atributo_de(leiaute, codigo, campo, [](const Campo &c) { return c.data; });
  });
}

FISCAREL_API int32_t FISCAREL_CALL Leiaute_Obrigatorio_Campo(const char *leiaute,
                                                             const char *codigo, int32_t campo) {
  return Protege<int32_t>(-1, [&]() -> int32_t {
    return atributo_de(leiaute, codigo, campo, [](const Campo &c) { return c.obrigatorio; });
  });
}

FISCAREL_API int32_t FISCAREL_CALL Leiaute_Quantidade_Valores(const char *leiaute,
                                                              const char *codigo, int32_t campo) {
  return Protege<int32_t>(-1, [&]() -> int32_t {
    // 0 means that the layout gives no list of values, not that the field accepts nothing.
    return atributo_de(leiaute, codigo, campo, [](const Campo &c) { return c.quantidade_valores; });
  });
}

FISCAREL_API const char *FISCAREL_CALL Leiaute_Valor_Campo(const char *leiaute, const char *codigo,
                                                           int32_t campo, int32_t indice) {
  return Protege<const char *>(nullptr, [&]() -> const char * {
    const auto *encontrado = campo_de(leiaute, codigo, campo);
    // Values are indexed from 0 though the field is numbered from 1: a list of 3 answers to 0, 1
    // and 2. Without a list the count is 0, so each index is refused here and the null `valores`
    // is never read.
    if (encontrado == nullptr || indice < 0 || indice >= encontrado->quantidade_valores)
      return nullptr;
    return encontrado->valores[indice];
  });
}

} // extern "C"
