// Which table of a register applies to a return. Most registers have one
// table; the others one per kind of company, chosen from block 0 (and, for
// X375, from the method of its X370), as the INDICE sheet of the
// spreadsheet describes each variant.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "dinamica/tabelas.h"

namespace fiscarel::dinamica {

// The fields of the return that choose a variant, as the file writes them.
struct Empresa {
  std::string_view cod_qualif_pj;  // 0010.COD_QUALIF_PJ: 01, 02, 03
  std::string_view tip_ent;        // 0010.TIP_ENT: 01 ... 16, 99 (immune and exempt)
  std::string_view ind_ativ_rural; // 0020.IND_ATIV_RURAL: S, N
};

struct Escolha {
  // In the order their rows are searched: M300A before M300R.
  std::array<const Tabela *, 2> tabelas{};
  int quantidade = 0;
  // Why these tables, or why none (Windows-1252): "0010.COD_QUALIF_PJ 02:
  // financeiras".
  const char *motivo = "";

  std::span<const Tabela *const> Tabelas() const {
    return {tabelas.data(), static_cast<std::size_t>(quantidade)};
  }
};

// The tables of `registro` ("M300") that apply. None when the layout has no
// table for the register, or when the fields do not choose one (a register
// with variants and no COD_QUALIF_PJ, TIP_ENT or method that names one).
// `metodo` is X370.METODO, read only for X375.
Escolha Tabelas_Aplicaveis(const Leiaute_Dinamico &leiaute, std::string_view registro,
                           const Empresa &empresa, std::string_view metodo = {});

// Registers whose tables have variants, and the variant letters the choice
// can name: for the tests that every compiled table can be chosen.
bool Variante_Conhecida(std::string_view registro, char variante);

} // namespace fiscarel::dinamica
