// The manual's facts the validation stage reads, compiled from regras/ by
// tools/gera_regras.py (Leiaute 12; Leiaute 11 shares them where its
// registers and fields are the same).
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace fiscarel::validacao {

struct Registro_Manual {
  const char *codigo;
  // How the official program takes it from the imported file: "O" required,
  // "F" optional, "OC" required on a condition, "N" never: the program fills
  // it itself (from the bookkeeping it recovers).
  const char *entrada;
  const char *chave;  // the fields of its key, space-separated; "" none given
  const char *regras; // the names of its register rules, space-separated
};

struct Regra_Manual {
  const char *nome;
  const char *tipo; // as the manual declares it ("Erro", "Aviso", ...); "" none
  bool com_texto;   // its condition was found in the manual
};

// A field rule where the manual states it: one per register and field it is
// stated for (a name recurs across fields and registers).
struct Regra_De_Campo_Manual {
  const char *nome;
  const char *registro;
  const char *campo; // as the source gives it ("VL_*_EST", "(varios)" where it names several)
  const char *tipo;  // as the source declares it ("Erro", "Aviso", "Habilita", ...)
};

// Every register of Leiaute 12, in file order, every register rule name,
// and every use of a field rule, in the manual's order.
std::span<const Registro_Manual> Registros_Manual();
std::span<const Regra_Manual> Regras_Manual();
std::span<const Regra_De_Campo_Manual> Regras_De_Campo_Manual();

// The registers the manual lists a rule under, in file order.
std::vector<const Registro_Manual *> Registros_Do_Manual(std::string_view regra);

} // namespace fiscarel::validacao
