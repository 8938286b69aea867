// Findings: every fault a run finds in a return, in one shape for every
// report (erro.txt, the tool's console, JSON and HTML pages).
//
// A finding belongs to a stage, as the official program works: import (line
// form, fields, structure, block totals: one error and the file is not
// imported) and validation (content rules of an imported file). Errors and
// warnings of both stages are counted for the run; the findings of the call
// in progress (a record written, a caller's finding, the end of the run) are
// kept until the next such call, for the caller to read.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fiscarel::achados {

enum class Etapa : uint8_t { Importacao = 1, Validacao = 2 };
enum class Gravidade : uint8_t { Erro = 1, Aviso = 2 };

struct Achado {
  int32_t linha = 0; // the input line it is about; 0 when none
  std::string registro;
  std::string campo;        // the layout's name of the field; empty when none
  int32_t numero_campo = 0; // 1 = the first field after REG; 0 when none
  std::string valor;
  std::string regra; // a stable name: the manual's REGRA_... where it has one
  std::string mensagem;
  Etapa etapa = Etapa::Importacao;
  Gravidade gravidade = Gravidade::Erro;
  int32_t causa = 0; // the line of the finding it follows from; 0 when none
};

// A run begins: no findings, no records yet.
void Inicia_Geracao();

// A new call begins: the findings of the last one are dropped. `linha` is
// the input line of the record it may write, as its caller numbers it (0:
// none given; negative: the record has no input line).
void Inicia_Chamada(int32_t linha = 0);

// The input line of the record being handled: the caller's, or else the
// record's number among the records given in the run. Each record asks once.
int32_t Linha_Do_Registro();

// Appends a finding to the call's list and to the run's totals. The entry's
// texts are kept from call to call, so a run that keeps finding allocates
// only while its texts grow.
Achado &Adiciona(int32_t linha, std::string_view registro, std::string_view regra,
                 std::string_view mensagem, Etapa etapa, Gravidade gravidade);

std::span<const Achado> Da_Chamada();
bool Ha_Erro_De_Importacao_Desde(std::size_t inicio);

// Findings of the run, by stage and severity; null counts every one.
int32_t Total(const Etapa *etapa, const Gravidade *gravidade);

// The run's validation findings by rule, in the order each rule first found
// one (log.txt's table).
struct Por_Regra {
  std::string regra;
  int32_t erros = 0, avisos = 0;
};
std::span<const Por_Regra> Validacao_Por_Regra();

} // namespace fiscarel::achados
