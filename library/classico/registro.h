// A register described as data, and the engine that writes it.
//
// A register is one row: its code, how often it may appear in a file and
// whether it must, its fields in parameter order (normaliser, maximum, date
// flag, exact description) and its checks in the order they run. Rows are
// constant data (`inline constexpr`, one header per block, bloco_X.h), so the
// catalogue, the list of writers and the arity checks read them at compile
// time. The engine (motor.cpp) runs the same skeleton for every register:
//   1. without an open run, the guard message and -1;
//   2. the heading " REGISTRO " + code in the trace;
//   3. every field normalised (dates converted first), in parameter order
//      unless the row names another order;
//   4. every check, each failure adding one error line;
//   5. the end every writer shares (Conclui_Chamada, emissao.h): observations
//      raise Qtd_Obs; with no error the line "|" + code + "|" + fields goes to
//      SPEDECF.txt and raises Qtd_OK, otherwise the diagnostics block goes to
//      erro.txt and raises Qtd_Erros.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "texto1252.h"
#include "validadores/validadores.h"

namespace fiscarel::classico {

enum class Normalizador : uint8_t {
  Texto,           // Formata_Texto
  Numero,          // Formata_Numero
  Numero_Com_Sinal // Formata_Numero keeping a leading minus sign
};

struct Campo_Fixo {
  Normalizador normalizador;
  int maximo;
  bool data; // goes through Converte_Data before its normaliser
  const char *descricao;
};

using Validador = bool (*)(std::string_view);

enum class Tipo_Conferencia : uint8_t {
  Unica_Ocorrencia,           // a register allowed once already has a line
  Um_De,                      // the first N characters are not one of the codes
  Um_De_Se_Preenchido,        // the same, skipped when the field is empty ("|")
  Data_Valida,                // Valida_Data rejects the field
  Data_Valida_Se_Preenchida,  // the same, skipped when the field is empty
  Cnpj_Ou_Cpf,                // vCNPJ and vCPF both reject a field holding a digit or comma
  Validador_Rejeita,          // the validator rejects the field
  Validador_Rejeita_Numerico, // the same, only when the field holds a digit or comma
  Metodo,                     // three-letter codes, or five when the field has five characters
};

struct Conferencia {
  Tipo_Conferencia tipo;
  uint8_t campo; // 1-based; 0 for a check on the register itself
  const char *mensagem;
  const char *codigos = nullptr; // codes separated by single blanks
  Validador validador = nullptr;
  bool anexa_valor = true; // the normalised field follows the message
};

// True when an occurrence ("1:1", "0:N", "1:13"...) allows a single line.
constexpr bool Ocorrencia_Maxima_Um(std::string_view ocorrencia) {
  return ocorrencia.size() >= 2 && ocorrencia.substr(ocorrencia.size() - 2) == ":1";
}

struct Registro_Fixo {
  const char *codigo;
  const char *ocorrencia; // "minimum:maximum" lines in a file
  bool obrigatorio;       // Registro9999 notes a file without it
  // Lists in the row itself: as members of a constant aggregate, their
  // arrays are static, read-only data.
  std::initializer_list<Campo_Fixo> campos;
  std::initializer_list<Conferencia> regras;
  // Normalisation order (1-based field numbers), a named constant beside the
  // row, where it is not parameter order.
  std::initializer_list<uint8_t> ordem_normalizacao = {};

  const Campo_Fixo &campo(std::size_t numero) const {
    return campos.begin()[numero - 1];
  } // 1-based
};

struct Registro_Info;

// Runs the skeleton; `argumentos` holds one text per field (null reads as empty).
int32_t Escreve_Registro(const Registro_Fixo &registro, const char *const *argumentos);

// The catalogue entry that counts the register's lines in the run.
Registro_Info &Info_Registro(const Registro_Fixo &registro);

// Runs the register's checks over its normalised fields (`valores`, one per
// field), adding one error line per failure.
void Confere_Regras(const Registro_Fixo &registro, const Registro_Info &info,
                    const std::string_view *valores);

namespace registros {

// The mandatory flag of a row.
inline constexpr bool Obrigatorio = true;
inline constexpr bool Facultativo = false;

// Field and check builders, so that a register reads like its layout table.
constexpr Campo_Fixo Texto(int maximo, const char *descricao) {
  return {Normalizador::Texto, maximo, false, descricao};
}
constexpr Campo_Fixo Numero(int maximo, const char *descricao) {
  return {Normalizador::Numero, maximo, false, descricao};
}
constexpr Campo_Fixo Numero_Com_Sinal(int maximo, const char *descricao) {
  return {Normalizador::Numero_Com_Sinal, maximo, false, descricao};
}
// A date: Converte_Data, then the numeric normaliser with maximum 8.
constexpr Campo_Fixo Data(const char *descricao) {
  return {Normalizador::Numero, 8, true, descricao};
}
// A date that goes through Converte_Data and then the text normaliser.
constexpr Campo_Fixo Data_Texto(int maximo, const char *descricao) {
  return {Normalizador::Texto, maximo, true, descricao};
}

constexpr Conferencia Unica_Ocorrencia(const char *mensagem) {
  return {Tipo_Conferencia::Unica_Ocorrencia, 0, mensagem, nullptr, nullptr, false};
}
constexpr Conferencia Um_De(uint8_t campo, const char *codigos, const char *mensagem) {
  return {Tipo_Conferencia::Um_De, campo, mensagem, codigos};
}
constexpr Conferencia Um_De_Se_Preenchido(uint8_t campo, const char *codigos,
                                          const char *mensagem) {
  return {Tipo_Conferencia::Um_De_Se_Preenchido, campo, mensagem, codigos};
}
constexpr Conferencia Data_Valida(uint8_t campo, const char *mensagem) {
  return {Tipo_Conferencia::Data_Valida, campo, mensagem};
}
constexpr Conferencia Data_Valida_Se_Preenchida(uint8_t campo, const char *mensagem) {
  return {Tipo_Conferencia::Data_Valida_Se_Preenchida, campo, mensagem};
}
constexpr Conferencia Cnpj_Ou_Cpf(uint8_t campo, const char *mensagem) {
  return {Tipo_Conferencia::Cnpj_Ou_Cpf, campo, mensagem};
}
constexpr Conferencia Valida(uint8_t campo, Validador validador, const char *mensagem) {
  return {Tipo_Conferencia::Validador_Rejeita, campo, mensagem, nullptr, validador};
}
// A validator whose field passes when it holds no digit and no comma.
constexpr Conferencia Valida_Se_Numerico(uint8_t campo, Validador validador, const char *mensagem) {
  return {Tipo_Conferencia::Validador_Rejeita_Numerico, campo, mensagem, nullptr, validador};
}
constexpr Conferencia Metodo(uint8_t campo, const char *codigos, const char *mensagem) {
  return {Tipo_Conferencia::Metodo, campo, mensagem, codigos};
}

// The seventeen period codes of the period registers.
inline constexpr const char *Periodos =
    "A00 A01 A02 A03 A04 A05 A06 A07 A08 A09 A10 A11 A12 T01 T02 T03 T04";

} // namespace registros
} // namespace fiscarel::classico
