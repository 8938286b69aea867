#include "validadores/documentos.h"

#include <cstddef>

#include "base/normalizacao.h"
#include "validadores/validadores.h"

namespace fiscarel::validadores {

namespace {

bool digito(char c) { return c >= '0' && c <= '9'; }
bool maiuscula(char c) { return c >= 'A' && c <= 'Z'; }

// Modulus 11 over the weights; a remainder of 0 or 1 gives the digit 0.
template <std::size_t N> int digito_verificador(std::string_view valor, const int (&pesos)[N]) {
  int soma = 0;
  for (std::size_t i = 0; i < N; ++i)
    soma += (valor[i] - '0') * pesos[i];
  const int resto = soma % 11;
  return resto < 2 ? 0 : 11 - resto;
}

constexpr int pesos_cnpj1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int pesos_cnpj2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int pesos_cpf1[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int pesos_cpf2[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};

// The formatted CNPJ ("12.ABC.345/01DE-35") without its punctuation.
std::string sem_pontuacao(std::string_view valor) {
  std::string limpo;
  for (char c : valor)
    if (c != '.' && c != '/' && c != '-') limpo += c;
  return limpo;
}

} // namespace

bool Cnpj_Exato(std::string_view valor, bool alfanumerico) {
  if (valor.size() != 14 || !digito(valor[12]) || !digito(valor[13])) return false;
  for (std::size_t i = 0; i < 12; ++i)
    if (!digito(valor[i]) && !(alfanumerico && maiuscula(valor[i]))) return false;
  return digito_verificador(valor, pesos_cnpj1) == valor[12] - '0' &&
         digito_verificador(valor, pesos_cnpj2) == valor[13] - '0';
}

bool Cpf_Exato(std::string_view valor) {
  if (valor.size() != 11) return false;
  for (char c : valor)
    if (!digito(c)) return false;
  return digito_verificador(valor, pesos_cpf1) == valor[9] - '0' &&
         digito_verificador(valor, pesos_cpf2) == valor[10] - '0';
}

// As the other identifier validators: blanks around and the field terminator
// "|" are ignored, the usual punctuation is allowed, an empty value is valid.
bool vCNPJ_Alfanumerico(std::string_view valor) {
  valor = Apara(valor);
  if (!valor.empty() && valor.back() == '|') valor = Apara(valor.substr(0, valor.size() - 1));
  if (valor.empty()) return true;
  return Cnpj_Exato(sem_pontuacao(valor), true);
}

} // namespace fiscarel::validadores
