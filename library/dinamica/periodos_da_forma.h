// The periods a return has, as its taxation form calls for them: which
// PER_APUR each period register (L030, M030, N030, P030, T030, U030) must
// and may carry, from block 0 (0010.FORMA_TRIB, FORMA_TRIB_PER, FORMA_APUR,
// MES_BAL_RED, APUR_CSLL) and the return's dates (0000.DT_INI, DT_FIN).
// The validation stage checks the periods given against them, and only the
// periods they accept have taxes due.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fiscarel::dinamica {

struct Parametros_Da_Forma {
  std::string_view forma_trib, forma_trib_per, forma_apur, mes_bal_red, apur_csll;
  std::string_view dt_ini, dt_fin; // ddmmaaaa
};

struct Periodos_Da_Forma {
  std::vector<std::string> exigidos; // each should have a record
  std::vector<std::string> aceitos;  // the only ones a record may have (exigidos among them)
  std::string porque;                // what of block 0 decides them, for messages
};

// Nothing for a register that holds no period of the forms, or where the
// parameters cannot tell (a form or a mark outside the manual's): the
// field checks speak of those.
std::optional<Periodos_Da_Forma> Periodos_Do_Registro(std::string_view registro,
                                                      const Parametros_Da_Forma &parametros);

} // namespace fiscarel::dinamica
