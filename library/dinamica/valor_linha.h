// The value a line of a dynamic table carries in the file, as the formulas
// read it: the field VALOR of the calculation tables (N500, P200, M300...),
// signed as written; for the referential charts, the balance with its
// indicator, a debit positive and a credit negative: VALOR and IND_VALOR of
// L300, P150 and U150, VAL_CTA_REF_FIN and IND_VAL_CTA_REF_FIN of L100,
// P100 and U100 (funcoes.cpp, T_DRE, on why a debit is positive).
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "dinamica/decimal.h"
#include "leiaute/leiaute.h"

namespace fiscarel::dinamica {

// `campos` are the line's fields after REG, in layout order (fields left
// out at the end read as empty). Null when the register has no value field,
// the value is empty or is not a number with decimal comma, or the
// indicator is neither D nor C.
std::optional<Decimal> Valor_Linha(const leiaute::Registro &registro,
                                   std::span<const std::string_view> campos);

} // namespace fiscarel::dinamica
