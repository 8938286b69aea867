// The calculated lines of the dynamic tables through the tool: `gerar
// --calcular` on returns whose taxes the law fixes, computed by hand
// (tests/fixtures/calculo/LEIAME.md) and compared whole; the example company,
// which already carries them; `conferir` on a wrong calculated line, and the
// taxes due of each period in every format.
#include <nlohmann/json.hpp>

#include "apoio.h"
#include "ferramenta/apoio_ferramenta.h"

using namespace teste;

namespace {

const std::filesystem::path exemplos = FISCAREL_TABELAS "/..";
const std::filesystem::path calculo = FISCAREL_FIXTURES "/calculo";

class FerramentaCalculo : public Execucao {
protected:
  Resultado gera(const std::filesystem::path &entrada, std::vector<std::string> extras = {}) {
    std::vector<std::string> argumentos = {"gerar",        entrada.string(), "--saida",
                                           saida.string(), "--tabelas",      FISCAREL_TABELAS};
    argumentos.insert(argumentos.end(), extras.begin(), extras.end());
    return roda(argumentos);
  }
  Resultado confere(const std::filesystem::path &entrada, std::vector<std::string> extras = {}) {
    std::vector<std::string> argumentos = {"conferir", entrada.string(), "--tabelas",
                                           FISCAREL_TABELAS};
    argumentos.insert(argumentos.end(), extras.begin(), extras.end());
    return roda(argumentos);
  }
  // A presumido quarter with every calculated line, one line changed (UTF-8
  // in, Windows-1252 out).
  std::filesystem::path presumido_com(const std::string &de, const std::string &para) {
    auto texto = le_arquivo(std::filesystem::path(FISCAREL_FIXTURES) / "calculo" /
                            "presumido-t01-esperado.txt");
    const auto onde = texto.find(cp(de));
    EXPECT_NE(onde, std::string::npos) << de;
    if (onde != std::string::npos) texto.replace(onde, cp(de).size(), cp(para));
    const auto caminho = raiz / "declaracao.txt";
    grava_arquivo(caminho, texto);
    return caminho;
  }
};

// Each form of taxation: every calculated line of each register present, in
// table order, with the table's description and the value computed by hand;
// the lines typed stay as they were.
TEST_F(FerramentaCalculo, GerarCalcularComoCalculadoAMao) {
  struct Caso {
    const char *nome;
    long acrescentadas;
    std::vector<std::string> impostos;
  };
  const Caso casos[] = {
      {"presumido-t01",
       22,
       {"  T01  P300 15  IMPOSTO DE RENDA A PAGAR: 46.345,67",
        "  T01  P500 13  CSLL A PAGAR: 23.288,89"}},
      {"real-anual",
       29,
       {"  A00  N630 26  IMPOSTO DE RENDA A PAGAR: 227.250,08",
        "  A00  N670 21  CSLL A PAGAR: 90.450,03"}},
      {"arbitrado-t01",
       25,
       {"  T01  T150 16  IMPOSTO DE RENDA A PAGAR: 15.600,00",
        "  T01  T181 15  CSLL A PAGAR: 8.280,00"}},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.nome);
    const auto entrada = calculo / (std::string(caso.nome) + "-entrada.txt");
    for (const char *modo : {"", "--linha-a-linha"}) {
      std::vector<std::string> extras = {"--calcular"};
      if (*modo) extras.emplace_back(modo);
      const auto gerado = gera(entrada, extras);
      EXPECT_EQ(gerado.codigo, 0) << gerado.saida << gerado.erros;
      EXPECT_EQ(gerado.erros, "");
      EXPECT_EQ(sped(), le_arquivo(calculo / (std::string(caso.nome) + "-esperado.txt")));
      EXPECT_TRUE(contem(gerado.saida, "Linhas calculadas acrescentadas ao arquivo: " +
                                           std::to_string(caso.acrescentadas) + "\n"))
          << gerado.saida;
      for (const auto &imposto : caso.impostos)
        EXPECT_TRUE(contem(gerado.saida, imposto + "\n")) << gerado.saida;
    }
    // The file written is what the program will show: conferir finds
    // nothing in it, and the tool writes it back as it is.
    const auto escrito = raiz / "escrito.txt";
    grava_arquivo(escrito, sped());
    const auto conferido = confere(escrito);
    EXPECT_EQ(conferido.codigo, 0);
    EXPECT_TRUE(conferido.saida.ends_with("\nResultado: nenhum erro.\n")) << conferido.saida;
    gera(escrito, {"--calcular"});
    EXPECT_EQ(sped(), le_arquivo(escrito));
    // Without --calcular the input goes as it came: nothing added.
    const auto sem_calculo = gera(entrada);
    EXPECT_FALSE(contem(sem_calculo.saida, "Linhas calculadas"));
    EXPECT_EQ(linhas_de(sped()).size() + static_cast<std::size_t>(caso.acrescentadas),
              linhas_de(le_arquivo(escrito)).size());
  }
}

// The example company already carries every calculated line, right: written
// with --calcular it comes back byte for byte, nothing added, no finding.
TEST_F(FerramentaCalculo, ExemploJaCalculadoNaoMuda) {
  const auto exemplo = exemplos / "empresa-exemplo-0012.txt";
  const auto gerado = gera(exemplo, {"--calcular"});
  EXPECT_EQ(gerado.codigo, 0) << gerado.erros;
  EXPECT_EQ(gerado.erros, "");
  EXPECT_FALSE(existe("erro.txt")) << erro();
  EXPECT_EQ(sped(), le_arquivo(exemplo));
  EXPECT_TRUE(contem(gerado.saida, "Linhas calculadas acrescentadas ao arquivo: 0\n"));
}

// conferir on a calculated line whose value is not the formula's: one
// warning with both values (import: the program redoes the line as it reads
// the file), and the taxes due of the period as the program computes them.
TEST_F(FerramentaCalculo, ConferirAvisaLinhaCalculadaErrada) {
  const auto cna = confere(presumido_com("|P300|15|IMPOSTO DE RENDA A PAGAR|46345,67|",
                                         "|P300|15|IMPOSTO DE RENDA A PAGAR|90000,00|"));
  EXPECT_EQ(cna.codigo, 0) << cna.erros;
  EXPECT_TRUE(contem(cna.saida, ": P300: aviso: P300 15 (T01): informado 90.000,00, calculado "
                                "46.345,67; o programa oficial usa o calculado (linha CNA)\n"))
      << cna.saida;
  EXPECT_TRUE(contem(cna.saida, "Avisos: 1\n")) << cna.saida;
  EXPECT_TRUE(contem(cna.saida, "  T01  P300 15  IMPOSTO DE RENDA A PAGAR: 46.345,67\n"));

  // A CA line keeps the company's value, which then counts downstream.
  const auto ca = confere(presumido_com("|P300|1|BASE DE CÁLCULO DO IMPOSTO SOBRE O LUCRO "
                                        "PRESUMIDO|209382,68|",
                                        "|P300|1|BASE DE CÁLCULO DO IMPOSTO SOBRE O LUCRO "
                                        "PRESUMIDO|200000,00|"));
  EXPECT_TRUE(contem(ca.saida, "P300 1 (T01): informado 200.000,00, calculado 209.382,68; o "
                               "programa oficial usa o informado (linha CA: calculada, "
                               "alterável)\n"))
      << ca.saida;
  // 15% of 200.000,00 and 10% over 60.000,00: the lines after it differ too.
  EXPECT_TRUE(contem(ca.saida, "P300 3 (T01): informado 31.407,40, calculado 30.000,00"));
  EXPECT_TRUE(contem(ca.saida, "  T01  P300 15  IMPOSTO DE RENDA A PAGAR: 44.000,00\n"))
      << ca.saida;

  // gerar --calcular writes the CNA line with the computed value.
  const auto gerado = gera(raiz / "declaracao.txt", {"--calcular"});
  EXPECT_TRUE(contem(gerado.erros, "gravado"));
  EXPECT_TRUE(contem(sped(), "|P300|3|" + cp("À") + " Al" + cp("í") + "quota de 15%|30000,00|\r\n"))
      << sped();
}

// Taxes only for the periods the return has: quarters past its end have none,
// though their lines are there.
TEST_F(FerramentaCalculo, ImpostosSoDosPeriodosDaDeclaracao) {
  auto texto = le_arquivo(exemplos / "lucro-presumido-trimestral-0012.txt");
  const std::string fim = "|01012025|31122025|";
  ASSERT_NE(texto.find(fim), std::string::npos);
  texto.replace(texto.find(fim), fim.size(), "|01012025|30062025|");
  grava_arquivo(raiz / "declaracao.txt", texto);
  const auto conferido = confere(raiz / "declaracao.txt");
  EXPECT_TRUE(contem(conferido.saida, "  T01  P300 15  IMPOSTO DE RENDA A PAGAR: 3.600,00\n"))
      << conferido.saida;
  EXPECT_TRUE(contem(conferido.saida, "  T02  P300 15  IMPOSTO DE RENDA A PAGAR: 3.840,00\n"));
  EXPECT_FALSE(contem(conferido.saida, "  T03  P300"));
  EXPECT_FALSE(contem(conferido.saida, "  T04  P300"));
}

// The taxes due in the JSON report ("calculados") and in the HTML page.
TEST_F(FerramentaCalculo, ImpostosEmTodosOsFormatos) {
  const auto exemplo = exemplos / "empresa-exemplo-0012.txt";
  const auto json = confere(exemplo, {"--formato", "json"});
  const auto relatorio = nlohmann::json::parse(json.saida);
  const auto esperados = nlohmann::json::parse(R"([
    {"registro": "N630", "periodo": "A00", "codigo": "26",
     "descricao": "IMPOSTO DE RENDA A PAGAR", "valor": "-11550,00"},
    {"registro": "N670", "periodo": "A00", "codigo": "21", "descricao": "CSLL A PAGAR",
     "valor": "-1258,00"}])");
  EXPECT_EQ(relatorio.at("calculados"), esperados);
  EXPECT_EQ(relatorio.at("resumo").at("tabelas_dinamicas"), true);

  const auto html = confere(exemplo, {"--formato", "html"});
  EXPECT_TRUE(contem(html.saida, "<table class=\"calculados\" id=\"calculados\">"));
  EXPECT_TRUE(contem(html.saida, "<tr data-registro=\"N630\" data-periodo=\"A00\"><td>A00</td>"
                                 "<td>N630</td><td>26</td><td>IMPOSTO DE RENDA A PAGAR</td><td "
                                 "class=\"valor\">-11.550,00</td></tr>"))
      << html.saida;

  // A layout without tables: none, and the JSON says so.
  const auto antigo = confere(exemplos / "empresa-exemplo-0010.txt", {"--formato", "json"});
  const auto sem_tabelas = nlohmann::json::parse(antigo.saida);
  EXPECT_TRUE(sem_tabelas.at("calculados").empty());
  EXPECT_EQ(sem_tabelas.at("resumo").at("tabelas_dinamicas"), false);
}

} // namespace
