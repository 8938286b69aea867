// The command-line tool with the catalogue layouts (0008 to 0012): the layout
// read from the input, long texts over several lines, block totals,
// `conferir`, `campos --leiaute`, `leiautes`, and the shared sample returns.
#include <sstream>

#include "apoio.h"
#include "comandos.h"
#include "ferramenta/apoio_ferramenta.h"
#include "leiaute/leiaute.h"
#include "leitor_registros.h"
#include "validacao/motor.h"

using namespace teste;

namespace {

const std::filesystem::path exemplos = FISCAREL_TABELAS "/..";
const std::filesystem::path amostras = FISCAREL_FIXTURES "/leiautes";

// The 0000 of Leiaute 12 ends with EVENTO_SCP, which Leiaute 11 lacks.
std::string abertura(const std::string &leiaute) {
  return "|0000|LECF|" + leiaute +
         "|24513687000127|EMPRESA EXEMPLO LTDA|0|0|||01012025|31122025|N||0||" +
         (leiaute == "0012" ? "|" : "");
}
const std::string abertura_12 = abertura("0012");

// Block 0 of the smallest clean return of each catalogue layout: an exempt
// association without bookkeeping (FORMA_TRIB 9, TIP_ESC_PRE L), every
// indicator N; Leiaute 11 still requires IND_ALIQ_CSLL, Leiaute 12 adds
// CEBAS at the end of the 0020.
std::vector<std::string> bloco_0(const std::string &leiaute) {
  std::string indicadores;
  for (int i = 0; i < 28; ++i)
    indicadores += "N|";
  return {abertura(leiaute),
          "|0001|0|",
          "|0010||N|9|||||L|03|D|D||",
          "|0020|" + std::string(leiaute == "0012" ? "" : "1") + "||" + indicadores +
              std::string(leiaute == "0012" ? "|" : ""),
          "|0030|2062|4639701|RUA DAS PALMEIRAS IMPERIAIS|1250|GALPAO 3|JARDIM DO LAGO|SP|3509502|"
          "13050415|1932104455|fiscal@serraazul.com.br|",
          "|0930|ANA BEATRIZ MONTEIRO|35846127053|203||ana.monteiro@serraazul.com.br|1932104455|",
          "|0990|7|"};
}
const std::vector<std::string> bloco_0_12 = bloco_0("0012");

// What its parameters require besides: the period of block U, X390 and Y612.
const std::vector<std::string> bloco_u = {"|U001|0|", "|U030|01012025|31122025|A00|", "|U990|3|"};
const std::vector<std::string> bloco_x = {"|X001|0|", "|X390|7|Outros Recursos|185000,00|",
                                          "|X990|3|"};
const std::string y612 = "|Y612|27451963080|BEATRIZ NUNES COSTA|10|0,00|0,00|0,00|";
const std::vector<std::string> bloco_y = {"|Y001|0|", y612, "|Y990|3|"};

// The smallest clean return: 16 records.
std::vector<std::string> minima(const std::string &leiaute) {
  return junta({bloco_0(leiaute), bloco_u, bloco_x, bloco_y});
}
const std::vector<std::string> minima_12 = minima("0012");

// Block 9 of minima_12.
const std::vector<std::string> bloco_9_12 = {
    "|9001|0|",        "|9900|0000|1|||", "|9900|0001|1|||", "|9900|0010|1|||",  "|9900|0020|1|||",
    "|9900|0030|1|||", "|9900|0930|1|||", "|9900|0990|1|||", "|9900|U001|1|||",  "|9900|U030|1|||",
    "|9900|U990|1|||", "|9900|X001|1|||", "|9900|X390|1|||", "|9900|X990|1|||",  "|9900|Y001|1|||",
    "|9900|Y612|1|||", "|9900|Y990|1|||", "|9900|9001|1|||", "|9900|9900|20|||", "|9900|9990|1|||",
    "|9900|9999|1|||", "|9990|23|",       "|9999|39|"};

// The lines with the one at `indice` replaced.
std::vector<std::string> com(std::vector<std::string> linhas, std::size_t indice,
                             const std::string &linha) {
  linhas.at(indice) = linha;
  return linhas;
}

class FerramentaLeiaute : public Execucao {
protected:
  std::filesystem::path arquivo() const { return raiz / "entrada.txt"; }

  Resultado gera(std::string_view conteudo, std::vector<std::string> extras = {}) {
    grava_arquivo(arquivo(), conteudo);
    return gera_arquivo(arquivo(), std::move(extras));
  }
  Resultado gera_arquivo(const std::filesystem::path &entrada_gerar,
                         std::vector<std::string> extras = {}) {
    std::vector<std::string> argumentos = {
        "gerar", entrada_gerar.string(), "--saida", saida.string(), "--tabelas", FISCAREL_TABELAS};
    argumentos.insert(argumentos.end(), extras.begin(), extras.end());
    return roda(argumentos);
  }
  Resultado confere(std::string_view conteudo) {
    grava_arquivo(arquivo(), conteudo);
    return confere_arquivo(arquivo());
  }
  Resultado confere_arquivo(const std::filesystem::path &entrada_conferir) {
    return roda({"conferir", entrada_conferir.string(), "--tabelas", FISCAREL_TABELAS});
  }
};

// The example company's return of each year, in the layout of its year,
// and the small returns of each form of taxation in the layout in force:
// written with no diagnostic, each comes back byte for byte, and passes
// every check, the validation rules included.
TEST_F(FerramentaLeiaute, ExemploDeCadaLeiauteVoltaIgual) {
  struct Caso {
    std::string arquivo, leiaute;
  };
  const Caso casos[] = {
      {"empresa-exemplo-0008.txt", "0008"},  {"empresa-exemplo-0009.txt", "0009"},
      {"empresa-exemplo-0010.txt", "0010"},  {"empresa-exemplo-0012.txt", "0012"},
      {"lucro-real-anual-0012.txt", "0012"}, {"lucro-presumido-trimestral-0012.txt", "0012"},
      {"isenta-0012.txt", "0012"},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.arquivo);
    for (const char *nome :
         {"SPEDECF.txt", "erro.txt", "log.txt"}) // or a note says they were replaced
      std::filesystem::remove(saida / nome);
    const auto exemplo = exemplos / caso.arquivo;
    const auto gerado = gera_arquivo(exemplo);
    EXPECT_EQ(gerado.codigo, 0) << gerado.erros;
    EXPECT_EQ(gerado.erros, "");
    EXPECT_TRUE(gerado.saida.starts_with("Leiaute: " + caso.leiaute + "\n")) << gerado.saida;
    EXPECT_FALSE(existe("erro.txt")) << erro();
    EXPECT_EQ(sped(), le_arquivo(exemplo));

    const auto conferido = confere_arquivo(exemplo);
    EXPECT_EQ(conferido.codigo, 0) << conferido.saida << conferido.erros;
    EXPECT_TRUE(conferido.saida.ends_with("\nResultado: nenhum erro.\n")) << conferido.saida;
  }
}

// The official program's validation rules and the Receita's dynamic tables
// exist for the layouts the rules' registry and the tables name: a report of
// another layout says once that neither applies to it, in every format,
// without a finding (a clean return of 2023 stays clean).
TEST_F(FerramentaLeiaute, RegrasDeValidacaoSoNosLeiautesQueAsTem) {
  const auto tem_regras = [](const std::string &codigo) {
    return fiscarel::validacao::Tem_Regras(*fiscarel::leiaute::Procura_Leiaute(codigo));
  };
  std::vector<std::string> com_as_duas;
  for (const auto &leiaute : fiscarel::leiaute::Leiautes())
    if (tem_regras(leiaute.codigo) && Tabela_Dinamica_Quantidade(leiaute.codigo) > 0)
      com_as_duas.push_back(leiaute.codigo);
  ASSERT_FALSE(com_as_duas.empty());
  std::string nomes = com_as_duas.front();
  for (std::size_t i = 1; i < com_as_duas.size(); ++i)
    nomes += (i + 1 == com_as_duas.size() ? " e " : ", ") + com_as_duas[i];
  struct Caso {
    std::string arquivo;
    std::string leiaute;
  };
  for (const Caso &caso :
       {Caso{"empresa-exemplo-0010.txt", "0010"}, Caso{"empresa-exemplo-0012.txt", "0012"}}) {
    SCOPED_TRACE(caso.arquivo);
    const std::string nota = "Regras de validação e tabelas dinâmicas: não se aplicam ao leiaute " +
                             caso.leiaute + " (só aos leiautes " + nomes + ").";
    const bool com_regras = tem_regras(caso.leiaute);
    const bool com_tabelas = Tabela_Dinamica_Quantidade(caso.leiaute.c_str()) > 0;
    const auto exemplo = (exemplos / caso.arquivo).string();
    const auto texto = confere_arquivo(exemplo);
    EXPECT_EQ(texto.codigo, 0) << texto.saida;
    EXPECT_EQ(contem(texto.saida, "Avisos: 0\n" + nota + "\nResultado: nenhum erro.\n"),
              !com_regras)
        << texto.saida;
    EXPECT_EQ(contem(texto.saida, "Regras de validação"), !com_regras);
    const auto gerado = gera_arquivo(exemplo);
    EXPECT_EQ(contem(gerado.saida, "Avisos: 0\n" + nota + "\nResultado: nenhum erro.\n"),
              !com_regras)
        << gerado.saida;
    const auto json =
        roda({"conferir", exemplo, "--tabelas", FISCAREL_TABELAS, "--formato", "json"});
    EXPECT_TRUE(contem(json.saida,
                       std::string("\"regras_de_validacao\":") + (com_regras ? "true" : "false")))
        << json.saida;
    EXPECT_TRUE(contem(json.saida,
                       std::string("\"tabelas_dinamicas\":") + (com_tabelas ? "true" : "false")))
        << json.saida;
    const auto html =
        roda({"conferir", exemplo, "--tabelas", FISCAREL_TABELAS, "--formato", "html"});
    EXPECT_EQ(contem(html.saida, "<p class=\"nota\" id=\"nota-validacao\">" + nota + "</p>"),
              !com_regras);
  }
  for (const auto &leiaute : fiscarel::leiaute::Leiautes())
    EXPECT_EQ(Leiaute_Quantidade_Regras_Validacao(leiaute.codigo) > 0, tem_regras(leiaute.codigo))
        << leiaute.codigo;
  EXPECT_EQ(Leiaute_Quantidade_Regras_Validacao("0004"), -1);
}

TEST_F(FerramentaLeiaute, LeiauteVemDoCodVerDo0000) {
  const std::string classica =
      "|0000|LECF|0004|24513687000127|EMPRESA EXEMPLO LTDA|0|0|||01012025|31122025|N||0||";
  struct Caso {
    std::vector<std::string> entrada;
    int codigo;
    std::string saida_comeca; // the summary names the layout
  };
  const Caso casos[] = {
      {minima("0012"), 0, "Leiaute: 0012\nRegistros lidos: 16\n"},
      // A 2025 return in Leiaute 11, the layout of 2024: a validation error
      // (REGRA_LEIAUTE_VIGENTE), the layout still the 0000's.
      {minima("0011"), 1, "Leiaute: 0011\nRegistros lidos: 16\n"},
      {{classica, "|0001|0|", "|0990|3|"}, 0, "Leiaute: 0004\nRegistros lidos: 3\n"},
      // Blank lines before the 0000 are passed over, with a warning.
      {junta({{"", "  "}, minima("0012")}), 0, "Leiaute: 0012\nRegistros lidos: 16\n"},
      // No 0000 first: one import error, and no run.
      {{"|0001|0|", classica, "|0990|3|"},
       1,
       "Resultado: o programa oficial não importaria o arquivo (1 erro de importação).\n"
       "Nenhum arquivo foi gerado.\n"},
      {{""}, 1, "Resultado: o programa oficial não importaria o arquivo (1 erro de importação)."},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.entrada[0]);
    const auto resultado = gera(linhas(caso.entrada));
    EXPECT_EQ(resultado.codigo, caso.codigo) << resultado.erros;
    EXPECT_TRUE(resultado.saida.starts_with(caso.saida_comeca)) << resultado.saida;
  }
  EXPECT_EQ(gera("").erros, "0000: erro de importação: o arquivo não tem registros: a "
                            "escrituração começa pelo 0000\n");
  EXPECT_EQ(gera(linhas({"|0001|0|"})).erros,
            "linha 1: 0000: erro de importação: a escrituração começa pelo 0000, e a primeira "
            "linha não o é\n");
  EXPECT_TRUE(contem(gera(linhas(junta({{""}, minima("0012")}))).erros,
                     "linha 1: aviso: linha em branco (desprezada)\n"));
}

TEST_F(FerramentaLeiaute, LeiauteNaoSuportadoSai2SemGerar) {
  for (const std::string leiaute : {"0007", "0005", "", "12"}) {
    SCOPED_TRACE(leiaute);
    const std::string conteudo = linhas({abertura(leiaute), "|0001|0|", "|0990|3|"});
    const auto gerado = gera(conteudo);
    EXPECT_EQ(gerado.codigo, 2);
    EXPECT_EQ(gerado.erros, "fiscarel: linha 1: leiaute \"" + leiaute +
                                "\" (COD_VER do 0000) não suportado; leiautes suportados: 0008, "
                                "0009, 0010, 0011, 0012 e os clássicos 0001 a 0004\n");
    EXPECT_FALSE(existe("SPEDECF.txt"));
    const auto conferido = confere(conteudo);
    EXPECT_EQ(conferido.codigo, 2);
    EXPECT_EQ(conferido.erros, gerado.erros);
    EXPECT_EQ(conferido.saida, "");
  }
}

// A closer's count is the number of lines of its block in the input: a
// wrong one is an import error and the closer is not written; an empty one
// asks for the computed count.
TEST_F(FerramentaLeiaute, TotalDeBlocoErradoEProblema) {
  const auto resultado = gera(linhas(com(minima_12, 6, "|0990|9|")));
  EXPECT_EQ(resultado.codigo, 1);
  EXPECT_EQ(resultado.erros, "linha 7: 0990: erro de importação: QTD_LIN: quantidade informada "
                             "difere da quantidade de linhas do bloco (7) :: 9\n");
  EXPECT_FALSE(contem(sped(), "|0990|"));
  EXPECT_TRUE(contem(resultado.saida, "  recusados: 1\n")) << resultado.saida;

  const auto vazio = gera(linhas(com(minima_12, 6, "|0990||")));
  EXPECT_EQ(vazio.codigo, 0) << vazio.erros;
  EXPECT_EQ(sped(), linhas(junta({minima_12, bloco_9_12})));
  // conferir checks the file as it stands: the count is missing there.
  const auto conferido = confere(linhas(com(minima_12, 6, "|0990||")));
  EXPECT_EQ(conferido.codigo, 1);
  EXPECT_TRUE(contem(conferido.saida, "linha 7: 0990: erro de importação: QTD_LIN: campo "
                                      "obrigatório não preenchido\n"))
      << conferido.saida;
}

// A closer counts the lines of its block in the input, a skipped one too.
TEST_F(FerramentaLeiaute, CamposFinaisAusentesSaoVaziosEAMaisIgnoram) {
  auto entrada_curta = com(minima_12, 0, abertura_12.substr(0, abertura_12.size() - 1));
  entrada_curta.insert(entrada_curta.begin() + 5, "|0035|40715369000103|SCP JUNDIAI|A MAIS|");
  entrada_curta.at(7) = "|0990|8|";
  const auto resultado = gera(linhas(entrada_curta));
  EXPECT_EQ(resultado.codigo, 1);
  EXPECT_EQ(resultado.erros, "linha 6: 0035: erro de importação: o registro 0035 tem 2 campos e a "
                             "linha traz 3\n");
  EXPECT_EQ(sped(), linhas(junta({minima_12, bloco_9_12})));
}

TEST_F(FerramentaLeiaute, TextoLongoEmVariasLinhas) {
  const std::string w300 = "|W300|BR|N|N|S|N|N|N|N|N|N|N|PRIMEIRA LINHA";
  const std::string y800 = "|Y800|003|NOTAS||";
  const std::vector<std::string> bloco_w = {"|W001|0|", w300, "SEGUNDA LINHA", "TERCEIRA|W300FIM|",
                                            "|W990|3|"};
  const std::vector<std::string> bloco_y_800 = {"|Y001|0|", y612, y800 + "{\\rtf1 A", "B}|Y800FIM|",
                                                "|Y990|4|"};
  const std::string texto = linhas(junta({bloco_0_12, bloco_u, bloco_w, bloco_x, bloco_y_800}));
  const auto resultado = gera(texto);
  EXPECT_EQ(resultado.codigo, 0) << resultado.erros;
  EXPECT_TRUE(contem(resultado.saida, "Registros lidos: 20\n")) << resultado.saida;
  // Counted per record: 20 before block 9, 26 in it.
  const std::vector<std::string> nove = {
      "|9001|0|",        "|9900|0000|1|||", "|9900|0001|1|||",  "|9900|0010|1|||",
      "|9900|0020|1|||", "|9900|0030|1|||", "|9900|0930|1|||",  "|9900|0990|1|||",
      "|9900|U001|1|||", "|9900|U030|1|||", "|9900|U990|1|||",  "|9900|W001|1|||",
      "|9900|W300|1|||", "|9900|W990|1|||", "|9900|X001|1|||",  "|9900|X390|1|||",
      "|9900|X990|1|||", "|9900|Y001|1|||", "|9900|Y612|1|||",  "|9900|Y800|1|||",
      "|9900|Y990|1|||", "|9900|9001|1|||", "|9900|9900|24|||", "|9900|9990|1|||",
      "|9900|9999|1|||", "|9990|27|",       "|9999|47|"};
  EXPECT_EQ(sped(), texto + linhas(nove));

  // Without its end marker the text ends before the next record, whose line
  // is read as it is: one error, on the line where the text began.
  const auto sem_fim =
      gera(linhas(junta({bloco_0_12, bloco_u, {"|W001|0|", w300, "|W990|3|"}, bloco_x, bloco_y})));
  EXPECT_EQ(sem_fim.codigo, 1);
  EXPECT_EQ(sem_fim.erros, "linha 12: W300: erro de importação: o texto do W300 que começa nesta "
                           "linha não termina: falta o campo final W300FIM antes da linha 13\n");
  EXPECT_TRUE(contem(sped(), "|W990|2|"));
}

// The shared sample returns (fixtures/leiautes; their LEIAME.md says where
// they come from). The synthetic ones are fragments, the 0000 and one block,
// with no block 9 but the 9's own; some of their values break the
// catalogue's rules, and each case says what the tool must make of them.
// A register rejected for a field keeps its place: it is never also missing.
TEST_F(FerramentaLeiaute, RegistroRecusadoNaoFicaAusente) {
  const auto gerado = gera_arquivo(amostras / "leiaute11-ecf-layout-11.txt");
  EXPECT_EQ(gerado.codigo, 1);
  EXPECT_TRUE(contem(gerado.erros, "linha 5: 0030: erro de importação: COD_MUN: código de "
                                   "município ausente da tabela municipio.res :: 4014324\n"))
      << gerado.erros;
  EXPECT_FALSE(contem(gerado.erros, "ausente:")) << gerado.erros;
  EXPECT_TRUE(contem(erro(), cp(" REGISTRO 0030 - linha 5\r\n")));
}

// gerar writes in batches unless told otherwise: the example company of each
// layout and every shared sample, with its rejections, observations and
// structure errors, leave the same files, report and exit status both ways.
TEST_F(FerramentaLeiaute, EmLoteELinhaALinhaDeixamOsMesmosArquivos) {
  std::vector<std::filesystem::path> entradas = {exemplos / "empresa-exemplo.txt",
                                                 exemplos / "empresa-exemplo-0012.txt"};
  for (const auto &amostra : std::filesystem::directory_iterator(amostras))
    if (amostra.path().extension() == ".txt") entradas.push_back(amostra.path());
  ASSERT_GT(entradas.size(), 20u);
  const auto pasta = std::filesystem::absolute(saida).lexically_normal();
  for (const auto &entrada_gerar : entradas) {
    SCOPED_TRACE(entrada_gerar.filename().string());
    std::string arquivos[2];
    Resultado resultados[2];
    for (int i = 0; i < 2; ++i) {
      for (const char *nome : {"SPEDECF.txt", "erro.txt", "log.txt"})
        std::filesystem::remove(saida / nome);
      resultados[i] =
          gera_arquivo(entrada_gerar, i == 0 ? std::vector<std::string>{"--linha-a-linha"}
                                             : std::vector<std::string>{});
      for (const char *nome : {"SPEDECF.txt", "erro.txt", "log.txt"})
        arquivos[i] += std::string(nome) + ":\n" +
                       (existe(nome) ? le_arquivo(pasta / nome) : "(não existe)") + "\n";
    }
    EXPECT_EQ(resultados[1].codigo, resultados[0].codigo);
    EXPECT_EQ(resultados[1].saida, resultados[0].saida);
    EXPECT_EQ(resultados[1].erros, resultados[0].erros);
    EXPECT_EQ(arquivos[1], arquivos[0]);
  }
}

TEST_F(FerramentaLeiaute, AmostrasCompartilhadas) {
  struct Caso {
    std::string arquivo;
    std::vector<std::string> importacao; // "linha registro" of each import error
    int validacao;                       // validation errors
    std::string resultado;               // the verdict line of both reports
  };
  // The synthetic fragments hold the 0000 and one block: block 0's registers
  // are missing, five validation errors; the rules of some blocks find more.
  // A return with an import error is not validated (the structure's missing
  // registers are still found as it closes their scopes).
  const auto nao_transmitiria = [](int erros) {
    return "Resultado: o arquivo seria importado, mas não poderia ser transmitido (" +
           std::to_string(erros) + " erros de validação).";
  };
  const std::string sem_bloco_0 = nao_transmitiria(5);
  const auto nao_importaria = [](int erros) {
    return "Resultado: o programa oficial não importaria o arquivo (" + std::to_string(erros) +
           (erros == 1 ? " erro de importação)." : " erros de importação).");
  };
  const Caso casos[] = {
      // A real return of Leiaute 11, anonymised: its municipality code does
      // not exist, nor its UF "RX". The 0030 is still in its place, never also
      // missing. What the official program accepted in it and the manual's
      // catalogue did not (0020 without IND_QTE_SCP, TIPO_LANCAMENTO "R", a
      // text NOM_REGRA, a synthetic J050 without J051) is mended in the
      // project's 0011 catalogue. With import errors it is not validated (its
      // scrambled digits would leave K155 out of balance, among others).
      {"leiaute11-ecf-layout-11.txt", {"5 0030", "5 0030"}, 0, nao_importaria(2)},
      // A real return of Leiaute 10, anonymised the same way: its municipality
      // code and its partner's country code (753) do not exist.
      {"leiaute10-ecf-layout-10.txt", {"5 0030", "77 Y600"}, 0, nao_importaria(2)},
      // No IND_REDATA; its parameters (lucro real, most indicators S) require
      // registers of the blocks it lacks, and its 0020 counts SCPs it has not.
      {"sinteticas-bloco-0.txt", {"5 0021"}, 0, nao_importaria(1)},
      {"sinteticas-bloco-9.txt", {}, 5, sem_bloco_0},
      {"sinteticas-bloco-c.txt", {}, 5, sem_bloco_0},
      {"sinteticas-bloco-e.txt", {}, 5, sem_bloco_0},
      // An analytic account of nature 01 without its J051.
      {"sinteticas-bloco-j.txt", {}, 6, nao_transmitiria(6)},
      {"sinteticas-bloco-k.txt", {}, 5, sem_bloco_0},
      // A balance sheet of equity alone (L100).
      {"sinteticas-bloco-l.txt", {}, 6, nao_transmitiria(6)},
      // Negative values in unsigned fields; M362 stays under its rejected M360.
      {"sinteticas-bloco-m.txt", {"12 M360", "17 M500", "18 M510"}, 5, nao_importaria(3)},
      {"sinteticas-bloco-n.txt", {"6 N605"}, 5, nao_importaria(1)},
      {"sinteticas-bloco-p.txt", {"6 P150"}, 5, nao_importaria(1)},
      {"sinteticas-bloco-q.txt", {}, 5, sem_bloco_0},
      {"sinteticas-bloco-t.txt", {}, 5, sem_bloco_0},
      {"sinteticas-bloco-u.txt", {"9 U100", "10 U150"}, 5, nao_importaria(2)},
      {"sinteticas-bloco-v.txt", {}, 5, sem_bloco_0},
      // The second W300 leaves its ten required indicators empty.
      {"sinteticas-bloco-w.txt", std::vector<std::string>(10, "10 W300"), 5, nao_importaria(10)},
      // X340's CNPJ has wrong check digits (X350 to X357 stay under it); 076
      // and 392 are not codes of the ECF's country table (X410, X420, X450);
      // negative values (X420, X430); a PORT_CEBAS with "/" (X485).
      {"sinteticas-bloco-x.txt",
       {"5 X340", "22 X410", "23 X420", "23 X420", "24 X430", "25 X450", "30 X485"},
       5,
       nao_importaria(7)},
      // 001 is no country code (Y520); a CPF of equal digits (Y600); negative
      // values (Y682, Y720, Y730).
      {"sinteticas-bloco-y.txt",
       {"3 Y520", "6 Y600", "16 Y682", "17 Y720", "18 Y730"},
       5,
       nao_importaria(5)},
      {"sinteticas-minimo.txt", {}, 5, sem_bloco_0},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.arquivo);
    const auto amostra = amostras / caso.arquivo;
    const auto gerado = gera_arquivo(amostra);
    EXPECT_EQ(gerado.codigo, 1);
    std::vector<std::string> importacao;
    std::size_t validacao = 0;
    for (std::size_t inicio = 0, fim; (fim = gerado.erros.find('\n', inicio)) != std::string::npos;
         inicio = fim + 1) {
      const auto linha = gerado.erros.substr(inicio, fim - inicio);
      if (contem(linha, ": erro de validação: ")) ++validacao;
      const auto marca = linha.find(": erro de importação: ");
      if (marca == std::string::npos || !linha.starts_with("linha ")) continue;
      auto onde = linha.substr(6, marca - 6); // "5: 0030"
      importacao.push_back(onde.replace(onde.find(": "), 2, " "));
    }
    EXPECT_EQ(importacao, caso.importacao) << gerado.erros;
    EXPECT_EQ(validacao, static_cast<std::size_t>(caso.validacao));
    EXPECT_TRUE(contem(gerado.saida, caso.resultado + "\n")) << gerado.saida;
    // What was accepted is written as given; the synthetic 0000 leaves out
    // EVENTO_SCP, which is written empty.
    if (caso.importacao.empty() && caso.arquivo.starts_with("sinteticas")) {
      auto texto = le_arquivo(amostra);
      texto.insert(texto.find("\r\n"), "|");
      const auto antes_do_9 = std::min(texto.find("|9001|"), texto.size());
      EXPECT_EQ(sped().substr(0, antes_do_9), texto.substr(0, antes_do_9));
    }
    const auto conferido = confere_arquivo(amostra);
    EXPECT_EQ(conferido.codigo, 1);
    EXPECT_TRUE(conferido.saida.ends_with(caso.resultado + "\n")) << conferido.saida;
  }
  // Block 9's sample comes back as it went, EVENTO_SCP apart and its 9990,
  // which counts the 9999 too.
  gera_arquivo(amostras / "sinteticas-bloco-9.txt");
  auto bloco_9 = le_arquivo(amostras / "sinteticas-bloco-9.txt");
  bloco_9.insert(bloco_9.find("\r\n"), "|");
  bloco_9.replace(bloco_9.find("|9990|9|"), 8, "|9990|10|");
  EXPECT_EQ(sped(), bloco_9);
}

TEST(FerramentaLeitorRegistros, JuntaTextoLongoAteOMarcador) {
  using R = ferramenta::Leitor_Registros::Resultado;
  struct Caso {
    std::string entrada;
    std::vector<std::pair<R, std::vector<std::string>>> registros;
    std::vector<long> primeiras;
  };
  const Caso casos[] = {
      {"|A|\r\n|W300|a|W300FIM|\r\n|B|\r\n",
       {{R::Registro, {"|A|"}}, {R::Registro, {"|W300|a|W300FIM|"}}, {R::Registro, {"|B|"}}},
       {1, 2, 3}},
      {"|W300|a\r\nb\r\n\r\nc|W300FIM|\n|Y800|x\ny|Y800FIM|\n",
       {{R::Registro, {"|W300|a", "b", "", "c|W300FIM|"}},
        {R::Registro, {"|Y800|x", "y|Y800FIM|"}}},
       {1, 5}},
      // A code of another register, or a marker that is not the last field.
      {"|W3000|a\n|W300|W300FIM|b\nc|W300FIM|\n",
       {{R::Registro, {"|W3000|a"}}, {R::Registro, {"|W300|W300FIM|b", "c|W300FIM|"}}},
       {1, 2}},
      {"|W300|a\nb|Y800FIM|\n", {{R::Sem_Fim, {"|W300|a", "b|Y800FIM|"}}}, {1}},
      // The limit (32 bytes here) holds for the record as a whole; a line
      // over it hides its marker, so the record runs to the end.
      {"|W300|" + std::string(20, 'a') + "\nb|W300FIM|\n|B|\n",
       {{R::Longa_Demais, {}}, {R::Registro, {"|B|"}}},
       {1, 3}},
      {"|W300|a\n" + std::string(40, 'x') + "|W300FIM|\n|B|\n", {{R::Longa_Demais, {}}}, {1}},
      // Without its marker, a text ends where a record of the layout begins.
      {"|W300|a\nb\n|K155|x|\n",
       {{R::Sem_Fim, {"|W300|a", "b"}}, {R::Registro, {"|K155|x|"}}},
       {1, 3}},
      // Blank lines, and lines ended by CR alone, CR LF or LF.
      {"\n  \r|A|\r|B|\r\n|C|",
       {{R::Em_Branco, {""}},
        {R::Em_Branco, {"  "}},
        {R::Registro, {"|A|"}},
        {R::Registro, {"|B|"}},
        {R::Registro, {"|C|"}}},
       {1, 2, 3, 4, 5}},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.entrada);
    std::istringstream entrada(caso.entrada);
    ferramenta::Leitor_Registros leitor(entrada, 32);
    leitor.textos_longos({{"W300", "W300FIM"}, {"Y800", "Y800FIM"}}, {"W300", "Y800", "K155"});
    std::vector<std::string> partes;
    for (std::size_t i = 0; i < caso.registros.size(); ++i) {
      EXPECT_EQ(leitor.proximo(partes), caso.registros[i].first);
      EXPECT_EQ(partes, caso.registros[i].second);
      EXPECT_EQ(leitor.primeira_linha(), caso.primeiras[i]);
    }
    EXPECT_EQ(leitor.proximo(partes), R::Fim);
  }
  // Without markers (a classic run) every line is a record.
  std::istringstream classico("|W300|a\nb|W300FIM|\n");
  ferramenta::Leitor_Registros leitor(classico);
  std::vector<std::string> partes;
  EXPECT_EQ(leitor.proximo(partes), R::Registro);
  EXPECT_EQ(partes, std::vector<std::string>{"|W300|a"});
}

TEST_F(FerramentaLeiaute, ConferirRelataSemGravar) {
  const auto certo = linhas(junta({minima_12, bloco_9_12}));
  const auto antes = std::distance(std::filesystem::directory_iterator(raiz),
                                   std::filesystem::directory_iterator());
  const auto limpo = confere(certo);
  EXPECT_EQ(limpo.codigo, 0) << limpo.saida;
  EXPECT_EQ(limpo.erros, "");
  EXPECT_EQ(limpo.saida, "Conferência de " + arquivo().string() +
                             " (leiaute 0012)\n"
                             "Registros lidos: 39\n"
                             "  aceitos: 17 (com avisos: 0)\n"
                             "  recusados: 0\n"
                             "  ilegíveis: 0\n"
                             "  9900, 9990 e 9999 da entrada (o bloco 9 é refeito): 22\n"
                             "Erros de importação: 0\n"
                             "Erros de validação: 0\n"
                             "Avisos: 0\n"
                             "Impostos a pagar calculados (como o programa oficial os "
                             "calcula):\n"
                             "  A00  U180 12  IMPOSTO DE RENDA A PAGAR: 0,00\n"
                             "  A00  U182 11  CSLL A PAGAR: 0,00\n"
                             "Resultado: nenhum erro.\n");
  // Nothing but the input beside the fixture's folders.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(raiz),
                          std::filesystem::directory_iterator()),
            antes + 1);
  EXPECT_FALSE(existe("SPEDECF.txt"));

  // A wrong block total keeps the file from being imported.
  const auto total = confere(linhas(junta({com(minima_12, 6, "|0990|8|"), bloco_9_12})));
  EXPECT_EQ(total.codigo, 1);
  EXPECT_TRUE(contem(total.saida, "(leiaute 0012)\nlinha 7: 0990: erro de importação: QTD_LIN: "
                                  "quantidade informada difere da quantidade de linhas do bloco "
                                  "(7) :: 8\nRegistros lidos: 39\n"))
      << total.saida;

  // A wrong 9900 and no 9999: the official program rebuilds block 9, so they
  // are one warning.
  auto errado = com(bloco_9_12, 2, "|9900|0001|2|||");
  errado.pop_back();
  const auto bloco_9 = confere(linhas(junta({minima_12, errado})));
  EXPECT_EQ(bloco_9.codigo, 0);
  EXPECT_TRUE(contem(bloco_9.saida,
                     "(leiaute 0012)\nlinha 19: 9900: aviso: o bloco 9 da entrada difere do "
                     "calculado, que o programa oficial refaz: 9900 de 0001 informa \"2\", "
                     "calculado 1; 9999 ausente da entrada (calculado 39)\nRegistros lidos: 38\n"))
      << bloco_9.saida;
  EXPECT_TRUE(bloco_9.saida.ends_with("Resultado: nenhum erro; 1 aviso.\n"));
  EXPECT_TRUE(contem(bloco_9.saida, "Avisos: 1\n"));

  // A rejected record, with the library's reason; block 9 is then left
  // uncompared, as every count would differ.
  const auto recusa = confere(linhas(
      junta({com(minima_12, 4, "|0030|2062|4639701|RUA|1250||CENTRO|SP|9999999|13050415||a@b.br|"),
             bloco_9_12})));
  EXPECT_EQ(recusa.codigo, 1);
  EXPECT_TRUE(recusa.saida.starts_with("Conferência de " + arquivo().string() +
                                       " (leiaute 0012)\n"
                                       "linha 5: 0030: erro de importação: COD_MUN: código de "
                                       "município ausente da tabela municipio.res :: 9999999\n"
                                       "Registros lidos: 39\n"))
      << recusa.saida;

  // A classic return is checked by the classic writers.
  const auto classico = confere_arquivo(exemplos / "empresa-exemplo.txt");
  EXPECT_EQ(classico.codigo, 0) << classico.saida;
  EXPECT_TRUE(contem(classico.saida, " (leiaute clássico 0004)\n")) << classico.saida;
}

TEST_F(FerramentaLeiaute, ConferirSemComoComecarSai2) {
  grava_arquivo(arquivo(), linhas({abertura_12}));
  const std::string a = arquivo().string();
  struct Caso {
    std::vector<std::string> argumentos;
    std::string mensagem;
  };
  const Caso casos[] = {
      {{"conferir", a}, "falta a opção --tabelas"},
      {{"conferir", (raiz / "ausente").string(), "--tabelas", FISCAREL_TABELAS},
       "não foi possível ler"},
      {{"conferir", a, "--tabelas", (raiz / "ausente").string()}, "não pôde começar"},
      {{"conferir", "--tabelas", FISCAREL_TABELAS}, "conferir recebe um arquivo de entrada"},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.mensagem);
    const auto resultado = roda(caso.argumentos);
    EXPECT_EQ(resultado.codigo, 2);
    EXPECT_TRUE(contem(resultado.erros, caso.mensagem)) << resultado.erros;
    EXPECT_EQ(resultado.saida, "");
  }
}

TEST(FerramentaLeiautes, ListaOsLeiautesSuportados) {
  const auto resultado = roda({"leiautes"});
  EXPECT_EQ(resultado.codigo, 0);
  EXPECT_EQ(resultado.saida,
            "Leiautes suportados (COD_VER do registro 0000):\n"
            "  0008  176 registros; fiscarel campos --leiaute 0008 REGISTRO\n"
            "  0009  177 registros; fiscarel campos --leiaute 0009 REGISTRO\n"
            "  0010  185 registros; fiscarel campos --leiaute 0010 REGISTRO\n"
            "  0011  179 registros; fiscarel campos --leiaute 0011 REGISTRO\n"
            "  0012  189 registros; fiscarel campos --leiaute 0012 REGISTRO\n"
            "  0001 a 0004  173 registros (clássicos); fiscarel campos REGISTRO\n");
  const auto registros = roda({"leiautes", "0012"});
  EXPECT_EQ(registros.codigo, 0);
  EXPECT_TRUE(registros.saida.starts_with("Leiaute 0012: 189 registros, na ordem do arquivo\n"
                                          "reg.  nível  ocorr.  nome\n"
                                          "0000      0  1:1     Abertura do Arquivo Digital"))
      << registros.saida;
  EXPECT_TRUE(contem(registros.saida, "\nS990      1  1:1     Encerramento do Bloco S\n"));
  EXPECT_TRUE(
      registros.saida.ends_with("\n9999      1  1:1     Encerramento do Arquivo Digital\n"));
  EXPECT_TRUE(contem(roda({"ajuda"}).saida, "Leiautes suportados: 0008, 0009, 0010, 0011, 0012 "
                                            "e os clássicos 0001 a 0004.\n"));
  // A classic layout lists its writers.
  const auto classico = roda({"leiautes", "0004"});
  EXPECT_EQ(classico.codigo, 0);
  EXPECT_TRUE(classico.saida.starts_with("Leiaute 0004 (clássico): 173 registros, na ordem do "
                                         "arquivo, gravados pelas funções RegistroXXXX\n"
                                         "reg.  campos\n0000      14\n0001       1\n"))
      << classico.saida;
  EXPECT_EQ(roda({"leiautes", "0007"}).codigo, 2);
  EXPECT_EQ(roda({"leiautes", "0011", "0012"}).codigo, 2);
}

TEST(FerramentaLeiautes, CamposDoRegistroNoLeiaute) {
  const auto x280 = roda({"campos", "--leiaute", "0012", "x280"});
  EXPECT_EQ(x280.codigo, 0) << x280.erros;
  EXPECT_EQ(x280.saida,
            "Registro X280 do leiaute 0012: Atividades Incentivadas – PJ em Geral\n"
            "Nível 2, dentro do X001, ocorrência 0:N; 10 campos, na ordem da linha "
            "|X280|campo 1|...|\n"
            "nº  campo              tipo  tam.  dec.  obrig.  valores\n"
            " 1  IND_ATIV           C        2        sim     00, 01, 02, 03, 04, 05, 06, 07, 08, "
            "09, 10, 99\n"
            " 2  IND_CONCEDENTE     C        2        sim     AM, NE, OU\n"
            " 3  IND_PROJ           C        2        sim     00, 01, 02, 03, 04, 05, 06, 07, 08, "
            "09, 10, 11, 99\n"
            " 4  ATO_CONC           C       30        sim\n"
            " 5  VIG_INI            data     8        sim\n"
            " 6  VIG_FIM            data     8        sim\n"
            " 7  CNPJ_INCENTIVO     C       14        sim\n"
            " 8  NCM_INCENTIVO      C        8\n"
            " 9  REC_LIQ_INCENTIVO  NS      19     2  sim\n"
            "10  VL_INCENTIVO       NS      19     2  sim\n"
            "Tamanho: máximo de caracteres (dígitos, nos números); =N exatamente N; - sem limite.\n"
            "Números com vírgula decimal (1234,56); datas ddmmaaaa (31122025).\n");
  // The exact size, and a field without limit, of Leiaute 11's 0000 and 9900.
  EXPECT_TRUE(contem(roda({"campos", "--leiaute", "0011", "0000"}).saida,
                     "12  NUM_REC          C      =41\n"));
  EXPECT_TRUE(contem(roda({"campos", "--leiaute=0012", "9900"}).saida,
                     " 2  QTD_REG_BLC  N        -        sim\n"));
  // A classic layout is the classic listing.
  EXPECT_EQ(roda({"campos", "--leiaute", "0004", "9001"}).saida, roda({"campos", "9001"}).saida);
  EXPECT_EQ(roda({"campos", "--leiaute", "0012", "Y999"}).codigo, 2);
  EXPECT_EQ(roda({"campos", "--leiaute", "0013", "X280"}).codigo, 2);
  EXPECT_EQ(roda({"campos", "--leiaute", "0012"}).codigo, 2);
}

} // namespace
