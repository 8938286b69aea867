// The checks of one field of a catalogue register, from its attributes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "leiaute/leiaute.h"

namespace fiscarel::importacao {

using leiaute::Campo;

enum class Falha : uint8_t {
  Nenhuma,
  Obrigatorio,
  Caractere,
  Tamanho_Maximo,
  Tamanho_Exato,
  Numero,
  Sinal,
  Decimais,
  Digitos,
  Data,
  Valor,
  Cnpj,
  Cpf,
  Cnpj_Ou_Cpf,
  Municipio,
  Pais,
  Uf,
};

// The value as the caller gave it, blanks at both ends dropped.
std::string_view Sem_Brancos(std::string_view valor);

// Checks a value (without its surrounding blanks) and appends what the file
// gets to `linha`: the value itself, or a date typed dd/mm/aaaa as ddmmaaaa.
// On a failure, what was appended is of no use.
Falha Verifica_Campo(const Campo &campo, std::string_view valor, std::string &linha);

// The error line of a failure: field name, rule, " :: " and the value.
std::string Descreve_Falha(const Campo &campo, Falha falha, std::string_view valor);

// The name of the failed rule, as findings carry it.
const char *Regra_Da_Falha(Falha falha);

} // namespace fiscarel::importacao
