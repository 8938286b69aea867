// A numeric field whose normalisation changes what it says. The classic
// writers keep only the digits and commas of a number (and a leading minus
// where the field is signed), and the classic file keeps that form: "-150,00"
// is written 150,00, "15000.00" 1500000 and "1,5e3" 1,53. Such a value is
// written as ever, and the call gets a warning naming both texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "classico/registro.h"

namespace fiscarel::classico {

enum class Mudanca : uint8_t {
  Nenhuma,
  Sinal,           // a minus sign dropped
  Ponto_Decimal,   // a point that separates decimals dropped
  Entre_Algarismos // a letter or symbol between the digits dropped ("1,5e3")
};

// What dropping the characters of `recebido` that a numeric field does not
// keep does to its meaning. Separators of codes and documents (blanks,
// points of thousands, "/", "-", parentheses between digits: a CNPJ typed
// 11.222.333/0001-81) change nothing.
Mudanca Mudanca_De_Sentido(std::string_view recebido, bool com_sinal);

// The fields of the call in progress whose meaning changed: its warnings.
struct Alteracao {
  int campo; // from 1
  const char *descricao;
  Mudanca mudanca;
  std::string recebido, gravado; // gravado without its "|"
};
std::vector<Alteracao> &Alteracoes_Da_Chamada();

// Notes each numeric field of the register (dates aside) whose value changed
// meaning: `recebidos` as given, `gravados` as normalised (each with its "|").
void Confere_Sentido(const Registro_Fixo &registro, const std::string_view *recebidos,
                     const std::string_view *gravados);

// The warning's text: "Valor do Saldo Inicial do Período: "15000.00" gravado
// como "1500000": ...".
std::string Mensagem_Alteracao(const Alteracao &alteracao);

} // namespace fiscarel::classico
