/*
 * Turns period records and account codes into map keys and into the wording of findings, so that
 * rules comparing balances match and name them alike.
 */
#include "validacao/contas_e_periodos.h"

namespace fiscarel::validacao {

std::string Descreve_Periodo(Verificacao &v, Id periodo, int per_apur) {
  return std::string(v.Valor(periodo, per_apur)) + " (" + v.acervo().Codigo(periodo) +
         " da linha " + std::to_string(v.acervo().Linha(periodo)) + ")";
}

std::unordered_map<std::string_view, Id> Periodos(Verificacao &v, std::string_view codigo) {
  const int per_apur = v.Campo(codigo, "PER_APUR");
  std::unordered_map<std::string_view, Id> lista;
  // emplace keeps the first record of a repeated PER_APUR. The keys are views, so their text must
  // outlive the map.
  for (const Id id : v.Registros(codigo))
    lista.emplace(v.Valor(id, per_apur), id);
  return lista;
}

std::string Chave_Conta(std::string_view conta, std::string_view ccus) {
  std::string chave(conta);
  // The separator keeps 1 with 23 apart from 12 with 3.
  chave += '|';
  chave += ccus;
  return chave;
}

std::string Descreve_Conta(std::string_view conta, std::string_view ccus) {
  return "Conta " + std::string(conta) +
         (ccus.empty() ? std::string() : ", centro de custos " + std::string(ccus));
}

} // namespace fiscarel::validacao
