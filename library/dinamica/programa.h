// The compact form of a formula of the dynamic tables: the bytes
// tools/formulas_dinamicas.py writes at build time and the evaluator
// (avaliacao.h) runs. Nothing parses a formula at run time.
//
// A program is a sequence of instructions over a stack of values, in
// postfix order, ending with Fim. Operands follow their opcode: integers
// little endian, texts as one length byte and their Windows-1252 bytes.
// `SE c ENTAO a SENAO b FIM_SE` is `c, Desvia_Se_Falso L1, a, Desvia L2,
// L1: b, L2:`; jump targets are offsets from the start of the program.
#pragma once

#include <cstdint>

namespace fiscarel::dinamica {

enum class Opcode : uint8_t {
  Fim = 0x00,
  Numero = 0x01, // int64 mantissa, uint8 decimal places: 0,15 is 15 and 2
  Texto = 0x02,  // "01", "B", "2024-12-31"
  // A line of a table: register (4 bytes), form (uint8, Forma_Referencia
  // bits), code, and a second code for a range. With Um_Periodo the period
  // is taken from the stack; with Faixa_Periodos the first and the last.
  Linha = 0x03,
  Campo = 0x04,  // a field of block 0: register (4 bytes), field name
  Funcao = 0x05, // uint8 Funcao; its argument, if any, on the stack
  Soma = 0x10,
  Subtrai = 0x11,
  Multiplica = 0x12,
  Divide = 0x13,
  Nega = 0x14,
  Igual = 0x20,
  Diferente = 0x21,
  Menor = 0x22,
  Menor_Igual = 0x23,
  Maior = 0x24,
  Maior_Igual = 0x25,
  E = 0x28,
  Ou = 0x29,
  Desvia = 0x30,          // uint16 target
  Desvia_Se_Falso = 0x31, // uint16 target; pops the condition
};

enum Forma_Referencia : uint8_t {
  Faixa_Codigos = 0x01,  // REG(10:21): the lines between two codes, summed
  Um_Periodo = 0x02,     // REG(99;PERIODO_ANTERIOR()): a line of another period
  Faixa_Periodos = 0x04, // REG("20.01";"A01":PERIODO_ANTERIOR()): summed over periods
};

// The functions of the language; their meanings are in funcoes.h.
enum class Funcao : uint8_t {
  Soma = 0,             // SOMA(x)
  Meses_Periodo = 1,    // MESES_PERIODO()
  Periodo_Atual = 2,    // PERIODO_ATUAL()
  Periodo_Anterior = 3, // PERIODO_ANTERIOR()
  Bal_Red = 4,          // BAL_RED(periodo)
  T_Dre = 5,            // T_DRE(x)
  Debito = 6,           // DEBITO(x)
  Credito = 7,          // CREDITO(x)
  Mes = 8,              // MES(data)
};
inline constexpr int quantidade_funcoes = 9;

} // namespace fiscarel::dinamica
