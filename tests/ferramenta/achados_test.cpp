// One planted fault in the example company's return, and the exact findings
// `conferir` must give for it: the official program's verdict, one finding
// per fault (or the few the program itself gives), each with its stage,
// severity, line and cause.
#include <functional>

#include <nlohmann/json.hpp>

#include "apoio.h"
#include "ferramenta/apoio_ferramenta.h"

using namespace teste;

namespace {

const std::filesystem::path exemplo = FISCAREL_TABELAS "/../empresa-exemplo-0012.txt";

using Linhas = std::vector<std::string>;

// The example's lines (Windows-1252, without their CR LF).
Linhas linhas_do_exemplo() {
  // Each line is cut at its CR LF; anything after the last one would be dropped. The text stays in
  // its original bytes, since the cases compare and change bytes.
  const auto texto = le_arquivo(exemplo);
  Linhas linhas;
  for (std::size_t inicio = 0, fim; (fim = texto.find("\r\n", inicio)) != std::string::npos;
       inicio = fim + 2)
    linhas.push_back(texto.substr(inicio, fim - inicio));
  return linhas;
}

// Index of the first line that starts with `inicio`.
std::size_t indice(const Linhas &linhas, std::string_view inicio) {
  for (std::size_t i = 0; i < linhas.size(); ++i)
    if (linhas[i].starts_with(inicio)) return i;
  // Records a failure and answers 0, so a prefix that is missing from the example shows up by name
  // in the output.
  ADD_FAILURE() << "sem linha " << inicio;
  return 0;
}
std::string numero(const Linhas &linhas, std::string_view inicio) {
  // Findings count lines from 1, the vector from 0. The number is looked up in the lines as they
  // stand at the call, so after a case inserts or erases a line it gives the new position.
  return std::to_string(indice(linhas, inicio) + 1);
}

// "line register stage severity rule cause", as the JSON report gives them.
std::vector<std::string> achados_do_relatorio(const std::string &json) {
  const auto relatorio = nlohmann::json::parse(json);
  std::vector<std::string> achados;
  // A null line or cause becomes 0. A required record that is absent has no line of its own, so
  // its finding starts with 0.
  const auto numero_ou_zero = [](const nlohmann::json &valor) {
    return valor.is_null() ? std::string("0") : std::to_string(valor.get<long>());
  };
  for (const auto &achado : relatorio.at("achados"))
    achados.push_back(
        numero_ou_zero(achado.at("linha")) + " " +
        (achado.at("registro").is_null() ? "-" : achado.at("registro").get<std::string>()) + " " +
        achado.at("etapa").get<std::string>() + " " + achado.at("gravidade").get<std::string>() +
        " " + achado.at("regra").get<std::string>() + " " + numero_ou_zero(achado.at("causa")));
  // The report's order is kept, so the expected lists must follow it as well.
  return achados;
}

// One planted fault: `planta` changes the lines in place and then works out the expected findings
// from the changed lines, which keeps the line numbers right.
struct Caso {
  const char *nome;
  // Plants the fault and answers the findings it must give.
  std::function<std::vector<std::string>(Linhas &)> planta;
  int codigo;                     // conferir's exit status
  std::string separador = "\r\n"; // the line ends of the file
};

// Replaces the first occurrence only. A text that is not there fails the test, because the case
// would otherwise run on an unchanged file.
std::string troca(std::string linha, std::string_view de, std::string_view para) {
  const auto onde = linha.find(de);
  EXPECT_NE(onde, std::string::npos) << de;
  return onde == std::string::npos ? linha : linha.replace(onde, de.size(), para);
}

class FerramentaAchados : public Execucao {};

TEST_F(FerramentaAchados, CadaFaltaPlantadaDaOVereditoDoPrograma) {
  const Caso casos[] = {
      {"dígito do CNPJ do 0000",
       [](Linhas &l) {
         // Only the last check digit changes. The weighted sum for it is 235, which leaves 4 when
         // divided by 11, and 11 - 4 gives the 7 that is now an 8.
         l[0] = troca(l[0], "24513687000127", "24513687000128");
         return std::vector<std::string>{"1 0000 importacao erro REGRA_VALIDA_CNPJ 0"};
       },
       1},
      {"CNPJ de dígitos iguais",
       [](Linhas &l) {
         // Zeros satisfy the check-digit sums, which give 0 and 0, so this number has to be
         // refused for its equal digits.
         l[0] = troca(l[0], "24513687000127", "00000000000000");
         return std::vector<std::string>{"1 0000 importacao erro REGRA_VALIDA_CNPJ 0"};
       },
       1},
      {"DT_FIN impossível",
       [](Linhas &l) {
         l[0] = troca(l[0], "|31122025|", "|31022025|");
         return std::vector<std::string>{"1 0000 importacao erro CAMPO_DATA 0"};
       },
       1},
      {"DT_INI depois de DT_FIN",
       [](Linhas &l) {
         // Both dates are real days, so the import accepts them and the fault is found only in the
         // validation stage.
         l[0] = troca(l[0], "|01012025|31122025|", "|31122025|01012025|");
         return std::vector<std::string>{"1 0000 validacao erro REGRA_DATA_INI_MAIOR 0"};
       },
       1},
      {"SIT_ESPECIAL fora da lista",
       [](Linhas &l) {
         l[0] = troca(l[0], "|0|0|||", "|0|X|||");
         return std::vector<std::string>{"1 0000 importacao erro CAMPO_VALOR 0"};
       },
       1},
      {"IND_ALIQ_CSLL fora da lista, sem 0020 ausente",
       [](Linhas &l) {
         const auto i = indice(l, "|0020|");
         // The 0020 line has a bad value but is still there, so no second finding about a missing
         // 0020 may follow.
         l[i] = troca(l[i], "|0020|1|", "|0020|9|");
         return std::vector<std::string>{numero(l, "|0020|") +
                                         " 0020 importacao erro CAMPO_VALOR 0"};
       },
       1},
      {"UF fora dos estados",
       [](Linhas &l) {
         const auto i = indice(l, "|0030|");
         l[i] = troca(l[i], "|SP|", "|XX|");
         return std::vector<std::string>{numero(l, "|0030|") + " 0030 importacao erro CAMPO_UF 0"};
       },
       1},
      {"campo do K155",
       [](Linhas &l) {
         const auto i = indice(l, "|K155|");
         // The file writes decimals with a comma; a point makes the field not numeric.
         l[i] = troca(l[i], "35000,00", "35000.00");
         return std::vector<std::string>{numero(l, "|K155|") +
                                         " K155 importacao erro CAMPO_NUMERICO 0"};
       },
       1},
      {"K155 apagado: o K156 órfão e o total do bloco",
       [](Linhas &l) {
         // The K156 loses its parent record, and K990 still declares the count from before the
         // removal, one line too many.
         l.erase(l.begin() + static_cast<long>(indice(l, "|K155|")));
         return std::vector<std::string>{
             numero(l, "|K156|") + " K156 importacao erro ESTRUTURA_HIERARQUIA 0",
             numero(l, "|K990|") + " K990 importacao erro TOTAL_BLOCO 0"};
       },
       1},
      {"registro desconhecido",
       [](Linhas &l) {
         // The unknown line still counts in its block, so K990 declares one line too few.
         l.insert(l.begin() + static_cast<long>(indice(l, "|K155|")), "|K15X|1|2|");
         return std::vector<std::string>{
             numero(l, "|K15X|") + " K15X importacao erro REGISTRO_DESCONHECIDO 0",
             numero(l, "|K990|") + " K990 importacao erro TOTAL_BLOCO 0"};
       },
       1},
      {"abertura de bloco ausente",
       [](Linhas &l) {
         // K030 is now the first line of the block, and so the opening is reported there.
         l.erase(l.begin() + static_cast<long>(indice(l, "|K001|")));
         return std::vector<std::string>{
             numero(l, "|K030|") + " K030 importacao erro ESTRUTURA_ABERTURA 0",
             numero(l, "|K990|") + " K990 importacao erro TOTAL_BLOCO 0"};
       },
       1},
      {"blocos J e K trocados",
       [](Linhas &l) {
         const auto j = indice(l, "|J001|"), k = indice(l, "|K001|"), fim = indice(l, "|K990|");
         // The K block is copied with its closing line, hence the + 1. The J block is added after
         // it, and both go back over the same range, whose length has not changed.
         Linhas trocadas(l.begin() + static_cast<long>(k), l.begin() + static_cast<long>(fim) + 1);
         trocadas.insert(trocadas.end(), l.begin() + static_cast<long>(j),
                         l.begin() + static_cast<long>(k));
         std::copy(trocadas.begin(), trocadas.end(), l.begin() + static_cast<long>(j));
         return std::vector<std::string>{numero(l, "|J001|") +
                                         " J001 importacao erro ESTRUTURA_ORDEM_BLOCOS 0"};
       },
       1},
      {"linha ilegível num bloco: o total do bloco continua certo",
       [](Linhas &l) {
         const auto i = indice(l, "|K155|");
         // The null byte makes the line unreadable but leaves it in its block, so K990 raises
         // nothing. The K156 that follows is reported with line k155 as its cause, unlike the case
         // where K155 was removed and the cause is 0.
         l[i][10] = '\0';
         const auto k155 = std::to_string(i + 1), k156 = std::to_string(i + 2);
         return std::vector<std::string>{k155 + " K155 importacao erro LINHA_TEXTO 0",
                                         k156 + " K156 importacao erro ESTRUTURA_HIERARQUIA " +
                                             k155};
       },
       1},
      {"byte nulo no 0030: a falta do 0030 é consequência da linha",
       [](Linhas &l) {
         const auto i = indice(l, "|0030|");
         l[i][10] = '\0';
         // This line number appears twice: as the place of the first finding and as the cause of
         // the missing 0030.
         const auto o0030 = std::to_string(i + 1);
         return std::vector<std::string>{o0030 + " 0030 importacao erro LINHA_TEXTO 0",
                                         "0 0030 validacao erro REGISTRO_OBRIGATORIO " + o0030};
       },
       1},
      // Nothing of a line too long is read, its code neither: it counts in the
      // block it stands in, and what is missing there follows from it.
      {"0030 longo demais: nenhum total de bloco falso",
       [](Linhas &l) {
         const auto i = indice(l, "|0030|");
         // Adding 2^20 characters takes the line past one mebibyte. Its code is not read, so the
         // finding shows a dash for the register.
         l[i] += std::string(std::size_t{1} << 20, 'X') + "|";
         const auto o0030 = std::to_string(i + 1);
         return std::vector<std::string>{o0030 + " - importacao erro LINHA_LONGA 0",
                                         "0 0030 validacao erro REGISTRO_OBRIGATORIO " + o0030};
       },
       1},
      {"código em minúsculas",
       [](Linhas &l) {
         const auto i = indice(l, "|K155|");
         // The code must be in capitals. The finding names K155 all the same, and the K156 below
         // it is reported as a consequence.
         l[i] = troca(l[i], "|K155|", "|k155|");
         const auto k155 = std::to_string(i + 1), k156 = std::to_string(i + 2);
         return std::vector<std::string>{k155 + " K155 importacao erro REGISTRO_DESCONHECIDO 0",
                                         k156 + " K156 importacao erro ESTRUTURA_HIERARQUIA " +
                                             k155};
       },
       1},
      {"W300 sem o seu marcador",
       [](Linhas &l) {
         auto i = indice(l, "|W300|");
         // Taken before `i` moves on: the W300 text runs over several lines, and the missing
         // marker is reported where the record starts, not where it ends.
         const auto w300 = std::to_string(i + 1);
         while (!l[i].ends_with("|W300FIM|"))
           ++i;
         // Cuts the marker and its closing bar but leaves the bar in front, so the last line still
         // ends as a field does.
         l[i] = l[i].substr(0, l[i].size() - std::string_view("W300FIM|").size());
         return std::vector<std::string>{w300 + " W300 importacao erro TEXTO_SEM_FIM 0"};
       },
       1},
      {"linha em branco antes do 0000",
       [](Linhas &l) {
         l.insert(l.begin(), "");
         // A warning alone leaves the exit status at 0, as the 0 that closes this case expects.
         return std::vector<std::string>{"1 - importacao aviso LINHA_EM_BRANCO 0"};
       },
       0},
      {"fins de linha só com CR", [](Linhas &) { return std::vector<std::string>{}; }, 0, "\r"},
      {"9999 errado: o programa refaz o bloco 9",
       [](Linhas &l) {
         // The closing count is wrong but gives only a warning, so the exit status stays 0.
         l.back() = "|9999|5|";
         return std::vector<std::string>{numero(l, "|9999|") + " 9999 importacao aviso BLOCO_9 0"};
       },
       0},
      {"0030 ausente: erro de validação",
       [](Linhas &l) {
         // Here the 0030 is really absent and no other line explains it, so its finding has cause
         // 0. The total of block 0 is then wrong as well.
         l.erase(l.begin() + static_cast<long>(indice(l, "|0030|")));
         return std::vector<std::string>{"0 0030 validacao erro REGISTRO_OBRIGATORIO 0",
                                         numero(l, "|0990|") +
                                             " 0990 importacao erro TOTAL_BLOCO 0"};
       },
       1},
      {"0001 repetido",
       [](Linhas &l) {
         // The repeated 0001 goes in just before the 0030. The index of the 0030, counted from 0,
         // is therefore the line number of the new 0001 counted from 1, which is why no 1 is added
         // below.
         l.insert(l.begin() + static_cast<long>(indice(l, "|0030|")), "|0001|0|");
         return std::vector<std::string>{
             std::to_string(indice(l, "|0030|")) + " 0001 importacao erro ESTRUTURA_OCORRENCIA 0",
             numero(l, "|0990|") + " 0990 importacao erro TOTAL_BLOCO 0"};
       },
       1},
      {"só o 0000",
       [](Linhas &l) {
         // With no block opened, no total or block structure is reported, only the records that
         // must exist.
         l.resize(1);
         return std::vector<std::string>{
             "0 0001 validacao erro REGISTRO_OBRIGATORIO 0",
             "0 0010 validacao erro REGISTRO_OBRIGATORIO 0",
             "0 0020 validacao erro REGISTRO_OBRIGATORIO 0",
             "0 0030 validacao erro REGISTRO_OBRIGATORIO 0",
             "0 0930 validacao erro REGISTRO_OBRIGATORIO 0",
             // the company is an SCP partner (TIP_ECF 1)
             "0 0035 validacao erro REGISTRO_OBRIGATORIO_CONDICIONAL 0"};
       },
       1},
      {"arquivo vazio",
       [](Linhas &l) {
         l.clear();
         return std::vector<std::string>{"0 0000 importacao erro ARQUIVO_VAZIO 0"};
       },
       1},
  };
  const auto arquivo = raiz / "declaracao.txt";
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.nome);
    // Each case starts from a fresh copy of the example, so no fault carries over to the next one.
    auto linhas = linhas_do_exemplo();
    const auto esperados = caso.planta(linhas);
    std::string conteudo;
    // Every line gets the separator, the last one too; the case with CR alone changes nothing but
    // this.
    for (const auto &linha : linhas)
      conteudo += linha + caso.separador;
    grava_arquivo(arquivo, conteudo);
    const auto resultado =
        roda({"conferir", arquivo.string(), "--tabelas", FISCAREL_TABELAS, "--formato=json"});
    EXPECT_EQ(resultado.codigo, caso.codigo) << resultado.erros;
    // The whole list is compared, so an extra finding fails the case just as a missing one does.
    EXPECT_EQ(achados_do_relatorio(resultado.saida), esperados) << resultado.saida;
  }
}

} // namespace
