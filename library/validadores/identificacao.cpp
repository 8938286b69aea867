// Identifiers and addresses: CNPJ, CPF, CEP, UF, state registration and the
// movement indicator.
#include <array>
#include <cstddef>
#include <string>

#include "base/normalizacao.h"
#include "validadores/lista_codigos.h"
#include "validadores/validadores.h"

namespace fiscarel::validadores {

namespace {

// Modulus 11: a remainder of 0 or 1 gives the digit 0.
int digito_verificador(int soma) {
  const int resto = soma % 11;
  return resto < 2 ? 0 : 11 - resto;
}

// The last two of N digits check the others: the first with `pesos1`, the
// second with `pesos2` and then 2 on the first check digit. The digits are
// those kept by a numeric field, cut to N and completed with zeros on the
// right, so a number that lost a leading zero is judged on shifted digits.
template <std::size_t N>
bool confere_digitos(std::string digitos, const std::array<int, N - 2> &pesos1,
                     const std::array<int, N - 2> &pesos2) {
  digitos.resize(N, '0');
  std::array<int, N> valor{};
  for (std::size_t i = 0; i < N; ++i) {
    const unsigned char c = digitos[i];
    if (c < '0' || c > '9') return false; // a comma among them
    valor[i] = c - '0';
  }
  int soma1 = 0, soma2 = 0;
  for (std::size_t i = 0; i < N - 2; ++i) {
    soma1 += valor[i] * pesos1[i];
    soma2 += valor[i] * pesos2[i];
  }
  const int primeiro = digito_verificador(soma1);
  const int segundo = digito_verificador(soma2 + primeiro * 2);
  return primeiro == valor[N - 2] && segundo == valor[N - 1];
}

std::string primeiros_numericos(std::string_view valor, std::size_t tamanho) {
  std::string digitos = Filtra_Numero(valor);
  if (digitos.size() > tamanho) digitos.resize(tamanho);
  return digitos;
}

// The states and "EX" (abroad), each with the field terminator.
constexpr std::string_view estados = "MG| SP| RJ| AL| AM| BA| DF| MS| MT| TO| AC| MA| RO| RR| PE| "
                                     "RS| PA| PB| CE| GO| SC| ES| AP| PI| RN| SE| PR| EX|";

} // namespace

bool vCPF(std::string_view valor) {
  std::string digitos = primeiros_numericos(valor, 11);
  if (digitos.empty()) return false;
  return confere_digitos<11>(std::move(digitos), {10, 9, 8, 7, 6, 5, 4, 3, 2},
                             {11, 10, 9, 8, 7, 6, 5, 4, 3});
}

bool vCNPJ(std::string_view valor) {
  std::string digitos = primeiros_numericos(valor, 14);
  if (digitos.empty()) return true; // a company number is optional where it is asked
  return confere_digitos<14>(std::move(digitos), {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2},
                             {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3});
}

bool vCEP(std::string_view valor) {
  const auto cep = valor.substr(0, 8);
  const auto aparado = Apara(cep);
  if (aparado.empty() || aparado == "|") return false;
  int prefixo = 0, numero = 0;
  if (!Le_Inteiro(cep.substr(0, 3), prefixo) || !Le_Inteiro(cep, numero)) return false;
  if (numero <= 1000000) return false;
  if (Apara(cep.substr(5, 3)).size() < 3) return false;
  // Every state's range lies inside 010-999; the state itself is not checked.
  return prefixo >= 10 && prefixo <= 999;
}

bool vUF(std::string_view valor) {
  std::string uf = Filtra_Texto(valor);
  if (uf.empty()) return false;
  for (auto &c : uf) {
    const unsigned char u = c;
    if (u >= 'a' && u <= 'z') c = static_cast<char>(u - ('a' - 'A'));
  }
  std::string codigo(Apara(uf));
  codigo += '|';
  return Na_Lista(codigo, estados);
}

bool vInscEst(std::string_view, std::string_view) {
  // No state registration rule is applied: every state has its own.
  return true;
}

bool vMovimento(std::string_view valor) {
  if (Apara(valor).empty()) return false;
  // The caller's own first character: a leading blank makes it invalid.
  return valor.front() == '0' || valor.front() == '1';
}

} // namespace fiscarel::validadores
