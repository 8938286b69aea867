// How the rules that compare balances across registers find a period and
// name an account, so that their findings say it the same way.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "validacao/regra.h"

namespace fiscarel::validacao {

// "A03 (K030 da linha 25)": a period record by its PER_APUR field.
std::string Descreve_Periodo(Verificacao &v, Id periodo, int per_apur);

// The periods of a register (K030, M030, N030...) by PER_APUR.
std::unordered_map<std::string_view, Id> Periodos(Verificacao &v, std::string_view codigo);

// The key of an account's balance: account and cost centre ("1.01|CC001").
std::string Chave_Conta(std::string_view conta, std::string_view ccus);
// "Conta 1.01, centro de custos CC001"; without a cost centre, "Conta 1.01".
std::string Descreve_Conta(std::string_view conta, std::string_view ccus);

} // namespace fiscarel::validacao
