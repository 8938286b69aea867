/*
 * Builds the text of the run's statistics in memory and hands it to the log in one piece. Counts
 * come from the import stage when the run follows a catalogue layout, otherwise from the classic
 * register table; both go through the same row writer, which also adds up the totals. A catalogue
 * run gets further lines with its structure, import and validation findings. Percentages are
 * worked out in integers, and the rows and the total line round differently.
 */
#include "geracao/estatisticas.h"

#include "achados/achados.h"
#include "base/arquivos.h"
#include "base/execucao.h"
#include "base/rastro.h"
#include "base/regional.h"
#include "classico/tabela_registros.h"
#include "gravacao/gravacao.h"
#include "importacao/importacao.h"
#include "texto1252.h"

namespace fiscarel::geracao {

using namespace literais;

namespace {

// numerador / denominador rounded half away from zero (both non-negative).
int64_t arredonda(int64_t numerador, int64_t denominador) {
  // Both terms are doubled so that half of an odd denominator stays exact: 5/2 gives (10 + 2) / 4
  // = 3.
  return (2 * numerador + denominador) / (2 * denominador);
}

// numerador / denominador rounded half to even (both non-negative).
int64_t arredonda_par(int64_t numerador, int64_t denominador) {
  int64_t quociente = numerador / denominador;
  // Twice the remainder against the denominator tells below, at or above half. At half only an odd
  // quotient goes up: 5/2 stays 2, 7/2 becomes 4.
  const int64_t resto2 = 2 * (numerador % denominador);
  if (resto2 > denominador || (resto2 == denominador && quociente % 2 != 0)) ++quociente;
  return quociente;
}

constexpr const char *regua = "-----------------------------------------------------";

} // namespace

// Exact arithmetic: erros * 100 / total in hundredths, half away from zero.
std::string Percentual_Linha(int64_t erros, int64_t total) {
  // A register with observations only has a total of 0, which must not reach the division.
  if (total <= 0) return regional::formata_centesimos(0);
  return regional::formata_centesimos(arredonda(erros * 10000, total));
}

// First to four decimals, ties to even, then to two as a row does.
std::string Percentual_Total(int64_t erros, int64_t total) {
  if (total <= 0) return regional::formata_centesimos(0);
  // The two roundings can differ from a single one: 1 error in 113 gives 8850 ten-thousandths,
  // then 89 hundredths, where Percentual_Linha gives 88. Merging the steps would change the total
  // line.
  const int64_t decimilesimos = arredonda_par(erros * 1000000, total);
  return regional::formata_centesimos(arredonda(decimilesimos, 100));
}

void Gera_Estatisticas() {
  // Needs the run still open: Finaliza calls this before it clears Iniciado.
  if (!Verifica_Inicio()) return;
  std::string texto;
  auto linha = [&texto](std::string_view conteudo) {
    texto += conteudo;
    texto += fim_de_linha;
  };
  linha("Estastísticas dos Registros:"_cp);
  linha("");
  linha("REGISTROS\tOK\tOBS\tERROS\t%ERRO\tTOTAL");
  linha(regua);

  int32_t soma_ok = 0, soma_obs = 0, soma_erros = 0;
  auto registro = [&](std::string_view codigo, int32_t ok, int32_t obs, int32_t erros) {
    soma_ok += ok;
    soma_obs += obs;
    soma_erros += erros;
    // A register with nothing counted gets no row.
    if (ok <= 0 && erros <= 0 && obs <= 0) return;
    // Observations stay out of the total: 8 accepted, 3 observations and 2 errors make 10, with
    // 20% in error.
    const int64_t total = int64_t{ok} + erros;
    linha("Registro " + std::string(codigo) + "\t" + std::to_string(ok) + "\t" +
          std::to_string(obs) + "\t" + std::to_string(erros) + "\t" +
          Percentual_Linha(erros, total) + "%\t" + std::to_string(total));
  };
  // A catalogue run counts the registers of its own layout.
  if (const auto *leiaute = importacao::Leiaute_Geracao(); leiaute != nullptr) {
    // The counts run parallel to the layout's registers: index i is the same register in both.
    const auto contagens = importacao::Contagens();
    for (std::size_t i = 0; i < contagens.size(); ++i)
      registro(leiaute->registros[i].codigo, contagens[i].ok, contagens[i].obs, contagens[i].erros);
  } else {
    for (const auto &info : classico::Tabela_Registros)
      registro(info.Codigo, info.Qtd_OK, info.Qtd_Obs, info.Qtd_Erros);
  }
  linha(regua);
  const int64_t total = int64_t{soma_ok} + soma_erros;
  linha("Total\t\t" + std::to_string(soma_ok) + "\t" + std::to_string(soma_obs) + "\t" +
        std::to_string(soma_erros) + "\t" + Percentual_Total(soma_erros, total) + "%\t" +
        std::to_string(total));
  // A catalogue run that misses required registers must not look clean.
  if (importacao::Leiaute_Geracao() != nullptr) {
    using achados::Etapa, achados::Gravidade;
    // Hides the numeric `total` above within this block; it counts the findings of one stage at
    // one severity.
    const auto total = [](Etapa etapa, const Gravidade *gravidade) {
      return std::to_string(achados::Total(&etapa, gravidade));
    };
    const auto erro = Gravidade::Erro, aviso = Gravidade::Aviso;
    linha("Erros de estrutura do arquivo: " + std::to_string(importacao::Erros_Estrutura()));
    linha("Erros de importação: "_cp + total(Etapa::Importacao, &erro));
    linha("Erros de validação: "_cp + total(Etapa::Validacao, &erro));
    linha("Avisos: " + std::to_string(achados::Total(nullptr, &aviso)));
    // What the validation found, rule by rule.
    if (const auto regras = achados::Validacao_Por_Regra(); !regras.empty()) {
      // The section, heading included, appears only when some rule has findings.
      linha("");
      linha("Validação por regra:"_cp);
      linha("REGRA\tERROS\tAVISOS");
      for (const auto &regra : regras)
        linha(regra.regra + "\t" + std::to_string(regra.erros) + "\t" +
              std::to_string(regra.avisos));
    }
  }

  // Written once, after every count is in the text; the work lists are emptied only then.
  gravacao::Grava_Log(texto);
  Limpa_Listas();
}

} // namespace fiscarel::geracao
