// The catalogue layouts (Leiaute 8 to 12, ...) as read-only tables.
//
// Each layout comes from one file of leiautes/ and is compiled into the
// library by tools/gera_leiautes.py; nothing is read at run time. Fields are
// numbered as the API numbers them: field 1 is the first after REG.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace fiscarel::leiaute {

enum class Tipo_Campo : uint8_t {
  Texto,           // C
  Numero,          // N: digits, at most `decimais` after one ","
  Numero_Com_Sinal // NS: the same with an optional leading "-"
};

// Identifiers whose check digits are checked, derived from the field's name.
enum class Documento : uint8_t {
  Nenhum,
  Cnpj,
  Cnpj_Alfanumerico, // text CNPJ fields of Leiaute 12 onwards
  Cpf,
  Cnpj_Ou_Cpf,
  Cnpj_Alfanumerico_Ou_Cpf,
};

// Where the field's codes come from: a reference table of the run, or the
// 27 states of the federation.
enum class Tabela : uint8_t { Nenhuma, Municipio, Pais, Uf };

struct Campo {
  const char *nome; // Windows-1252, as the layout spells it
  Tipo_Campo tipo;
  int32_t tamanho; // 0: no limit
  uint8_t decimais;
  bool tamanho_fixo;
  bool data;
  bool obrigatorio;
  bool aceita_quebra_linha; // the long text of W300/Y800
  // Attributes inferred, not read in the layout's manual (Leiautes 9 and 10):
  // a value that fails them is written with an observation, never refused.
  bool incerto;
  Documento documento;
  Tabela tabela;
  const char *const *valores; // null when the layout gives no list
  uint16_t quantidade_valores;
};

struct Registro {
  const char *codigo;
  const char *nome; // Windows-1252
  uint8_t nivel;
  int16_t pai;            // index in the layout; -1 for 0000
  const char *ocorrencia; // "min:max" as the layout gives it
  uint8_t minimo;
  uint16_t maximo; // 0: no maximum (N)
  const Campo *campos;
  uint16_t quantidade_campos;
  // The register's period: field numbers of its start and end dates; -1 none.
  int16_t data_inicial;
  int16_t data_final;

  std::span<const Campo> Campos() const { return {campos, quantidade_campos}; }
  char Bloco() const { return codigo[0]; }
};

struct Leiaute {
  const char *codigo; // COD_VER: "0012"
  const Registro *registros;
  uint16_t quantidade_registros;
  const uint16_t *por_codigo; // register indices sorted by code

  std::span<const Registro> Registros() const { return {registros, quantidade_registros}; }
  // Index of the register in file order; -1 when the layout has no such code.
  int Indice(std::string_view codigo) const;
  const Registro *Procura(std::string_view codigo) const;
};

// Every compiled layout, oldest first.
std::span<const Leiaute> Leiautes();
const Leiaute *Procura_Leiaute(std::string_view codigo);

} // namespace fiscarel::leiaute
