// Block Y writers: every writer's accepted line and the golden erro.txt of
// the block (apoio_blocos.h), then the edge cases.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "classico/apoio_blocos.h"

using namespace teste;

namespace {

// Shared documents for the cases below. The first and third pass the document checks; cnpj_errado
// differs from cnpj only in its last digit, 2 instead of 1, so it has the right length and only
// its check digit is wrong.
const std::string cnpj = "11222333000181";
const std::string cnpj_errado = "11222333000182";
const std::string cpf = "52998224725";

// Builds the observation for a field over its limit. A tab separates the description from the
// fixed text, and passados is the length given, not the length kept: limits 14 and 16 end in
// "Permitido: 14; Passados: 16".
std::string excesso(const std::string &descricao, int permitido, int passados) {
  return descricao + "\tQuantidade de caracteres maior que o permitido - Permitido: " +
         std::to_string(permitido) + "; Passados: " + std::to_string(passados);
}

// One accepted call per writer, with the exact line it writes.
struct Aceito {
  std::string codigo;
  // Held as typed in this source; validos() passes each field through cp() before a test writes
  // it.
  std::vector<std::string> campos;
  // Without the line ending: the comparisons add "\r\n" themselves.
  std::string linha;
};

// The reference data for the whole block, built once and handed out by reference. Several inputs
// differ from their line on purpose to show the normalising: "1.000,50" is written as 1000,50,
// "-1.000,00" as 1000,00, "R$ 5.000" as 5000, and 01/01/2015 as 01012015. A new writer needs an
// entry here, a call in diagnosticos() and both counts of 22 raised.
const std::vector<Aceito> &aceitos() {
  static const std::vector<Aceito> lista = {
      {"Y520", {"R", "105", "1", "12345", "1.000,50"}, "|Y520|R|105|1|12345|1000,50|"},
      {"Y540", {cnpj, "500,00", "4711302"}, "|Y540|11222333000181|500,00|4711302|"},
      {"Y550", {cnpj, "01012100", "250,00"}, "|Y550|11222333000181|01012100|250,00|"},
      {"Y560", {cpf, "01012100", "100,00", "150,00"}, "|Y560|52998224725|01012100|100,00|150,00|"},
      {"Y570",
       {cnpj, "Órgão Federal", "S", "5952", "1000,00", "15,00", "10,00"},
       "|Y570|11222333000181|Órgão Federal|S|5952|1000,00|15,00|10,00|"},
      {"Y580", {cnpj, "01", "07", "50,00"}, "|Y580|11222333000181|01|07|50,00|"},
      {"Y590",
       {"01", "249", "Imóvel em Miami", "100,00", "200,00"},
       "|Y590|01|249|Imóvel em Miami|100,00|200,00|"},
      {"Y600",
       {"01/01/2015", "31/12/2015", "105", "PF", cpf, "José da Silva", "01", "50,00", "50,00", "",
        "05", "1000,00", "2000,00", "300,00", "0", "150,00"},
       "|Y600|01012015|31122015|105|PF|52998224725|José da Silva|01|50,00|50,00||05|1000,00|"
       "2000,00|300,00|0|150,00|"},
      {"Y612",
       {cpf, "Maria Souza", "17", "1000,00", "0", "150,00"},
       "|Y612|52998224725|Maria Souza|17|1000,00|0|150,00|"},
      {"Y620",
       {"15/03/2015", "1", "249", cnpj, "Subsidiary Inc", "1000,00", "300,00", "100,00", "100,00",
        "50,00", "01022010", "S", "123", "Cartório Central", "N", ""},
       "|Y620|15032015|1|249|11222333000181|Subsidiary Inc|1000,00|300,00|100,00|100,00|50,00|"
       "01022010|S|123|Cartório Central|N||"},
      {"Y630",
       {cnpj, "12", "1000", "5000,00", "01/01/2015", "31/12/2015"},
       "|Y630|11222333000181|12|1000|5000,00|01012015|31122015|"},
      {"Y640", {cnpj, "1", "10000,00", "", "4000,00"}, "|Y640|11222333000181|1|10000,00||4000,00|"},
      {"Y650", {cnpj, "2500,00"}, "|Y650|11222333000181|2500,00|"},
      {"Y660", {cpf, "Nova Empresa", "100,00"}, "|Y660|52998224725|Nova Empresa|100,00|"},
      {"Y671",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "15,00", "1", "2"},
       "|Y671|1|2|3|4|5|6|7|8|9|10|15,00|1|2|"},
      {"Y672",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "3"},
       "|Y672|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|3|"},
      {"Y680", {"12"}, "|Y680|12|"},
      {"Y681", {"A1", "Receita de vendas", "10,00"}, "|Y681|A1|Receita de vendas|10,00|"},
      {"Y682", {"01", "500,00"}, "|Y682|01|500,00|"},
      {"Y690", {"12", "800,00"}, "|Y690|12|800,00|"},
      {"Y720", {"-1.000,00", "31/12/2015", "R$ 5.000"}, "|Y720|1000,00|31122015|5000|"},
      {"Y800",
       {"001", "Laudo de avaliação", "ABCDEF0123", "{\\rtf1 texto}", "Y800FIM"},
       "|Y800|001|Laudo de avaliação|ABCDEF0123|{\\rtf1 texto}|Y800FIM|"},
  };
  return lista;
}

// Returns a fresh, converted copy of a writer's accepted fields, so a caller can overwrite some of
// them without touching the shared list.
std::vector<std::string> validos(const std::string &codigo) {
  for (const auto &aceito : aceitos())
    if (aceito.codigo == codigo) {
      std::vector<std::string> campos;
      for (const auto &campo : aceito.campos)
        campos.push_back(cp(campo));
      return campos;
    }
  // An unknown code throws instead of returning no fields, so a mistyped code in a case table
  // fails the test at once rather than calling a writer with an empty list.
  throw std::invalid_argument("sem campos válidos para " + codigo);
}

class BlocoY : public Execucao {};

// All writers run in one session, so the output must be their lines joined in list order. That
// also shows that no accepted call leaves extra text between the lines.
TEST_F(BlocoY, CadaEscritorGravaSuaLinha) {
  inicia();
  std::string esperado;
  for (const auto &aceito : aceitos()) {
    EXPECT_EQ(escreve(aceito.codigo, validos(aceito.codigo)), 0) << aceito.codigo;
    esperado += cp(aceito.linha) + "\r\n";
  }
  EXPECT_EQ(aceitos().size(), 22u);
  EXPECT_EQ(sped(), esperado);
  // An accepted call must not even create the error file; if it exists, its content is printed
  // with the failure.
  EXPECT_FALSE(existe("erro.txt")) << erro();
}

// Hands the same list to the shared parameterised suite, one case per writer. Fields and line go
// in as typed, without the cp() step that validos() applies.
std::vector<Chamada_Bloco> amostras() {
  std::vector<Chamada_Bloco> lista;
  for (const auto &aceito : aceitos())
    lista.push_back({aceito.codigo, aceito.campos, aceito.linha});
  return lista;
}

INSTANTIATE_TEST_SUITE_P(BlocoY, EscritorAceitaAmostra, ::testing::ValuesIn(amostras()),
                         nome_do_caso);

// One call per writer: with every check failing (no line) or, for the writers
// without checks, with an over-long field. erro_bloco_Y.txt is what they leave.
Diagnosticos_Bloco diagnosticos() {
  // Sizes chosen for the Y800 call: 150 + 150 characters with a line break between them. Once the
  // break is dropped 300 remain, and the 255 kept are all of a plus the first 105 of b.
  const std::string a = std::string(150, 'a'), b = std::string(150, 'b');
  const std::string documento = a + "\r\n" + b, gravado = a + b.substr(0, 105);
  // Pads a call with empty fields so that junta() can place a value at its position. For Y600, 7 +
  // 3 + 1 + 5 gives the 16 fields, with "07" landing in field 11.
  const auto vazios = [](std::size_t quantidade) { return repete(quantidade, ""); };
  // The order and the values are part of the expected result, since the golden file holds the
  // diagnostics these calls leave; changing a call means updating that file too. Calls that are
  // accepted despite an over-long field also give the cut line, as in Y681, where the seven
  // letters ABCDEFG become ABCDEF.
  return {"Y",
          {
              {"Y520", {"p", "999", "7", "", ""}},
              // Only a CNPJ is accepted here.
              {"Y540", {cpf, "", ""}},
              {"Y550", {"12345", "", ""}},
              {"Y560", {cnpj_errado, "", "", ""}},
              {"Y570", {cnpj_errado, "Empresa", "X", "", "", "", ""}},
              {"Y580", {"123", "04", "08", ""}},
              {"Y590", {"01", "0105", "Casa", "", ""}},
              {"Y600", junta({{"01092015", "", "999", "pj", "12345", "Nome", "10"},
                              vazios(3),
                              {"07"},
                              vazios(5)})},
              {"Y612", {"123", "Nome", "16", "", "", ""}},
              // The first-acquisition date is text: its slashes stay and it is
              // cut (an observation beside the errors).
              {"Y620",
               junta({{"32/01/2015", "", "999", cnpj_errado},
                      vazios(6),
                      {"01/02/2015", "s", "", "", "X", ""}}),
               "", true},
              {"Y630", {cpf, "", "", "", "", ""}},
              {"Y640", {cnpj_errado, "3", "", "123", ""}},
              {"Y650", {cpf, ""}},
              {"Y660", {cnpj_errado, "", ""}},
              {"Y671", junta({vazios(11), {"3", ""}})},
              {"Y672", junta({vazios(16), {"4"}})},
              {"Y680", {"13"}},
              {"Y681", {"ABCDEFG", "Descrição", "1,00"}, "|Y681|ABCDEF|Descrição|1,00|", true},
              {"Y682", {"13", ""}},
              {"Y690", {"13", ""}},
              {"Y720", {"", "31/13/2015", ""}},
              // Line breaks leave the document; the end marker is not compared.
              {"Y800",
               {"001", "Contrato", "", documento, "FIM"},
               "|Y800|001|Contrato||" + gravado + "|FIM|",
               true},
          }};
}

// The block is a single parameter, not one per call, because its calls together produce one error
// file.
INSTANTIATE_TEST_SUITE_P(BlocoY, BlocoGravaDiagnosticos, ::testing::Values(diagnosticos()),
                         nome_do_bloco);

// Keeps the two lists in step: each code of aceitos() must occur exactly once here, so a writer
// added to one list but not to the other, or called twice, is reported by its code.
TEST_F(BlocoY, DiagnosticosCobremTodosOsEscritores) {
  const auto chamadas = diagnosticos().chamadas;
  EXPECT_EQ(chamadas.size(), 22u);
  for (const auto &aceito : aceitos())
    EXPECT_EQ(std::count_if(chamadas.begin(), chamadas.end(),
                            [&](const Chamada_Bloco &c) { return c.codigo == aceito.codigo; }),
              1)
        << aceito.codigo;
}

// What a call left: the line it wrote, and its error and observation lines.
struct Resultado {
  // In these tests 0 is an accepted call and -1 one refused by its checks.
  int32_t retorno;
  std::string linha;
  // Kept without the leading tab and two spaces, so an entry starts directly with its text, such
  // as "-1   CPF Inválido".
  std::vector<std::string> erros, observacoes;
};

class BlocoYCasos : public Execucao {
protected:
  // Makes one call and isolates its effect. Both files keep growing through the session, so their
  // sizes are taken before the call and only the text beyond them is read afterwards.
  Resultado chama(const std::string &codigo, const std::vector<std::string> &campos) {
    const auto antes_erro = erro().size(), antes_sped = sped().size();
    // The braces matter: a braced list is evaluated left to right, so escreve() has run before
    // sped() is read. With the arguments of an ordinary function call that order would not be
    // guaranteed.
    Resultado resultado{escreve(codigo, campos), sped().substr(antes_sped), {}, {}};
    // Points to the list of the section being read and stays null outside one, so indented lines
    // that follow no known heading are ignored.
    std::vector<std::string> *destino = nullptr;
    for (const auto &linha : linhas_de(erro().substr(antes_erro))) {
      // A heading selects the list, a line starting with a tab and two spaces is added to it
      // without those three characters, and any other line closes the section.
      if (linha == "\tErro(s) do Registro:")
        destino = &resultado.erros;
      else if (linha == cp("\tObservação do Registro:"))
        destino = &resultado.observacoes;
      else if (destino != nullptr && linha.rfind("\t  ", 0) == 0)
        destino->push_back(linha.substr(3));
      else
        destino = nullptr;
    }
    return resultado;
  }
};

// A writer's valid call with some fields replaced (1-based), and the error
// lines it must give, in order; none means the call is accepted.
struct Caso {
  std::string codigo;
  // Pairs of field number and new value; fields not named keep their accepted value, so a failure
  // can be traced to the replaced ones.
  std::vector<std::pair<int, std::string>> trocas;
  std::vector<std::string> erros;
  // The default lets a case leave the line out; an empty one is not compared.
  std::string linha = {}; // the line an accepted call writes, when it matters
};

// The whole error list is compared, so a missing, additional or reordered message fails. The
// expected return follows from it: no errors means 0, otherwise -1.
void confere(const Caso &caso, const Resultado &resultado) {
  std::vector<std::string> esperados;
  for (const auto &erro : caso.erros)
    esperados.push_back(cp(erro));
  EXPECT_EQ(resultado.erros, esperados);
  EXPECT_EQ(resultado.retorno, caso.erros.empty() ? 0 : -1);
  if (!caso.linha.empty()) {
    EXPECT_EQ(resultado.linha, cp(caso.linha) + "\r\n");
  }
}

// Exercises each check at its limits. The negative number in a message belongs to the check, not
// to the field position: in Y570 the indicator, field 3, gives -1 and the document, field 1, gives
// -2.
TEST_F(BlocoYCasos, VerificacoesDeCadaRegistro) {
  // Messages are compared to the last character, punctuation and spacing included, and echo the
  // value after normalising. A rejected date therefore shows as empty: 29/02/2016 passes, while
  // 29/02/2015 ends in ":: |". The 14-digit cnpj given to Y612 is echoed as its first 11 digits,
  // 11222333000.
  const std::vector<Caso> casos = {
      {"Y520", {{1, "P"}}, {}},
      {"Y520",
       {{1, "p"}, {2, "0105"}, {3, "7"}},
       {"-1   Tipo Inválido :: p|", "-2   Código do País Inválido :: 0105|",
        "-3   Forma de Recebimento/Pagamento Inválido :: 7|"}},
      // A company number only: blank passes, a CPF does not.
      {"Y540", {{1, "ABC"}}, {}, "|Y540|ABC|500,00|4711302|"},
      {"Y540", {{1, ","}}, {"-1   CNPJ ou CPF Inválido :: ,|"}},
      {"Y550", {{1, ""}}, {}, "|Y550||01012100|250,00|"},
      {"Y550", {{1, "ABC"}}, {}, "|Y550|ABC|01012100|250,00|"},
      {"Y550", {{1, cpf}}, {}},
      {"Y550", {{1, "12345"}}, {"-1   CNPJ ou CPF Inválido :: 12345|"}},
      {"Y570", {{1, cpf}, {3, "N"}}, {}},
      {"Y570", {{3, "s"}}, {"-1   Indicador de Órgão Público Inválido :: s|"}},
      {"Y570",
       {{1, "1"}, {3, ""}},
       {"-1   Indicador de Órgão Público Inválido :: |", "-2   CNPJ ou CPF Inválido :: 1|"}},
      {"Y580", {{1, cpf}}, {}},
      {"Y580", {{2, "1"}}, {"-2   Tipo de Beneficiário da Doação Inválido :: 1|"}},
      {"Y580", {{2, ""}}, {"-2   Tipo de Beneficiário da Doação Inválido :: |"}},
      {"Y590", {{2, ""}}, {"-1   Código do País Inválido :: |"}},
      {"Y600", {{2, ""}}, {"-2   Data Final Inválida (DDMMAAAA) :: |"}},
      {"Y600", {{1, "29/02/2016"}}, {}},
      {"Y600", {{1, "29/02/2015"}}, {"-1   Data Inicial Inválida (DDMMAAAA) :: |"}},
      {"Y600", {{4, "PJ"}, {5, cnpj}}, {}},
      {"Y600", {{4, "FI"}, {5, ""}}, {}},
      {"Y600", {{4, "pj"}}, {"-4   Indicador de Qualificação do Sócio Inválido :: pj|"}},
      {"Y600",
       {{7, "9"}, {11, ""}},
       {"-6   Qualificação do Sócio ou Titular Inválido :: 9|",
        "-7   Qualificação do Representante Legal Inválido :: |"}},
      // Only this CPF check lets a field without digits through.
      {"Y612", {{1, ""}}, {}, "|Y612||Maria Souza|17|1000,00|0|150,00|"},
      {"Y612", {{1, "abc"}}, {}, "|Y612||Maria Souza|17|1000,00|0|150,00|"},
      {"Y612", {{1, "529.982.247-26"}}, {"-1   CPF Inválido :: 52998224726|"}},
      {"Y612", {{1, cnpj}}, {"-1   CPF Inválido :: 11222333000|"}},
      {"Y612", {{3, "15"}}, {}},
      {"Y612",
       {{3, "16"}},
       {"-2   Qualificação: Qualificação do dirigente ou conselheiro Inválido :: 16|"}},
      // The first-acquisition date takes no separators and is required.
      {"Y620", {{11, "01022015"}}, {}},
      {"Y620",
       {{11, "29022015"}},
       {"-6   Data da Primeira Aquisição da Participação Societária Inválida (DDMMAAAA) :: "
        "29022015|"}},
      {"Y620",
       {{11, ""}},
       {"-6   Data da Primeira Aquisição da Participação Societária Inválida (DDMMAAAA) :: |"}},
      {"Y620", {{1, "15032015"}}, {"-1   Data do Evento Inválida (DDMMAAAA) :: |"}},
      {"Y620", {{4, ""}}, {}},
      {"Y620", {{4, cpf}}, {"-5   CNPJ Inválido :: 52998224725|"}},
      {"Y620", {{12, "N"}, {15, "S"}}, {}},
      {"Y620",
       {{12, ""}, {15, "n"}},
       {"-3   Sumário em Cartório Inválido :: |", "-4   Laudo Protocolado na RFB Inválido :: n|"}},
      {"Y630", {{1, ""}}, {}},
      {"Y630", {{6, "31/12/15"}}, {}, "|Y630|11222333000181|12|1000|5000,00|01012015|31122015|"},
      {"Y630", {{5, "01012015"}}, {"-2   Data Inicial Inválida (DDMMAAAA) :: |"}},
      {"Y640", {{2, "2"}, {4, cnpj}}, {}},
      {"Y640", {{2, "3"}}, {"-2   Condição do Declarante no Consórcio Inválido :: 3|"}},
      {"Y640", {{4, cpf}}, {"-3   CNPJ da Empresa Líder do Consórcio Inválido :: 52998224725|"}},
      {"Y650", {{1, ""}}, {}},
      {"Y660", {{1, cnpj}}, {}},
      {"Y660", {{1, "ABC"}}, {}},
      {"Y671", {{12, "0"}, {13, "2"}}, {}},
      {"Y671",
       {{12, "3"}, {13, ""}},
       {"-1   Alteração de Capital na Forma Inválida:: 3|",
        "-2   Opção pela Escrituração Inválida:: |"}},
      {"Y672", {{17, "1"}}, {}},
      {"Y672", {{17, ""}}, {"-1   Método de Avaliação de Estoques Inválida:: |"}},
      // The month: two characters compared, after the text or numeric normaliser.
      {"Y680", {{1, "01"}}, {}, "|Y680|01|"},
      {"Y680", {{1, " 01"}}, {}, "|Y680|01|"},
      {"Y680", {{1, "1"}}, {"-1   Mês Inválido: 1|"}},
      {"Y680", {{1, "0 1"}}, {"-1   Mês Inválido: 0 |"}},
      {"Y682", {{1, "0 1"}}, {}, "|Y682|01|500,00|"},
      {"Y682", {{1, "13"}}, {"-1   Mês Inválida: 13|"}},
      {"Y682", {{1, "1"}}, {"-1   Mês Inválida: 1|"}},
      {"Y690", {{1, "13"}}, {"-1   Mês Inválida:: 13|"}},
      {"Y690", {{1, ""}}, {"-1   Mês Inválida:: |"}},
      {"Y720",
       {{2, "31122015"}},
       {"-1   Data do final do período de apuração do lucro líquido informado acima:: |"}},
      {"Y800",
       {{1, "9"}, {5, "FIM"}},
       {},
       "|Y800|9|Laudo de avaliação|ABCDEF0123|{\\rtf1 texto}|FIM|"},
  };
  // One session serves every case; chama() separates their output by offset, so a refused call
  // does not disturb the next one.
  inicia();
  for (const auto &caso : casos) {
    auto campos = validos(caso.codigo);
    std::string rotulo = caso.codigo;
    for (const auto &[campo, valor] : caso.trocas) {
      // Field numbers count from 1 and the vector from 0; at() throws if a case names a field the
      // writer lacks. The new value needs cp() because the rest of campos is already converted.
      campos.at(campo - 1) = cp(valor);
      rotulo += " " + std::to_string(campo) + "=\"" + valor + "\"";
    }
    // The expectations sit in confere(), where every case would fail at the same place; this
    // label, for example Y612 3="16", tells which one it was.
    SCOPED_TRACE(rotulo);
    confere(caso, chama(caso.codigo, campos));
  }
}

// Length is not a reason for refusal: the 16 letters are cut to the 14 allowed, the line is
// written, the call returns 0 and the excess appears only as an observation.
TEST_F(BlocoYCasos, ExcessoDeixaObservacaoSemRecusar) {
  inicia();
  auto campos = validos("Y590");
  campos[0] = "ABCDEFGHIJKLMNOP";
  const auto resultado = chama("Y590", campos);
  EXPECT_EQ(resultado.retorno, 0);
  EXPECT_EQ(resultado.linha, cp("|Y590|ABCDEFGHIJKLMN|249|Imóvel em Miami|100,00|200,00|\r\n"));
  // The two spaces ending the description are part of the expected text and come before the tab
  // that excesso() adds.
  EXPECT_EQ(resultado.observacoes, std::vector<std::string>{excesso(
                                       cp("Tipo do Ativo que Possui no Exterior  "), 14, 16)});
}

} // namespace
