// Strict identifier checks of the catalogue layouts: the value is exactly the
// identifier, with no punctuation and nothing cut or completed.
#pragma once

#include <string_view>

namespace fiscarel::validadores {

// 14 characters: 12 digits (or, when `alfanumerico`, digits and capital
// letters) and 2 check digits. Each character weighs its code minus 48, with
// the usual weights, modulus 11.
bool Cnpj_Exato(std::string_view valor, bool alfanumerico);

// 11 digits whose last two check the first nine.
bool Cpf_Exato(std::string_view valor);

} // namespace fiscarel::validadores
