// The calculated lines (CA, CNA) of the open catalogue run: the value a
// caller asks for (Calcula_Linha), the lines given whose value is not the
// formula's, and the taxes due in each period, which the run leaves for its
// caller to read once it ends.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace fiscarel::dinamica {

// What the formula of line `codigo` of `registro` gives in `periodo` from
// the lines the run has received: of the period being written or of one
// already closed. For a register repeated under several records of a period
// (V100 under each V010), the lines of the last such record. 0: computed,
// `valor` in the file's form ("1234,56"); -1: not now (no run of a layout
// with dynamic tables, a period the return does not have, a formula that
// fails), `motivo` says why; -3: no table of the register applies, or the
// code is not one of its rows with a formula.
int32_t Calcula_Linha(std::string_view registro, std::string_view periodo, std::string_view codigo,
                      std::string &valor, std::string &motivo);

// As the run ends, after its lines were written, when the file would be
// imported (no import error; the program computes nothing of a file it
// does not import): a warning (stage import: the program redoes the line as
// it imports the file) for each calculated line given whose value is not
// the formula's, and the taxes due of each period for Calculados.
void Conclui_Geracao();

// The tax due of one period: the line of the tax to pay of the IRPJ and of
// the CSLL of each period of the lucro real (N630, N670: the year or a
// quarter), presumido (P300, P500), arbitrado (T150, T181) and of the
// immune and exempt (U180, U182), as the program computes it.
struct Calculado {
  std::string registro, periodo, codigo, descricao, valor;
};
// Those of the run that ended last (or of the open one, once it ends),
// in file order of their periods; none before.
std::span<const Calculado> Calculados();
// A run begins: none yet.
void Limpa_Calculados();

// The line of the tax to pay of each computation, by table (the variants of
// N630 number it differently), and the register whose periods it is due in.
struct Linha_Devida {
  const char *periodos; // "N030"
  const char *tabela;   // "N630A"
  const char *codigo;   // "26"
};
std::span<const Linha_Devida> Linhas_Devidas();

} // namespace fiscarel::dinamica
