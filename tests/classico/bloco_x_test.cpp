// Block X writers: every writer's accepted line and the golden erro.txt of
// the block (apoio_blocos.h), then the coded, country and signed fields
// against the error part of their diagnostics block.
#include <set>
#include <tuple>

#include "classico/apoio_blocos.h"
#include "classico/tabela_registros.h"

using namespace teste;

namespace {

// Values come without separators and each gets its closing "|", so three empty values for X390
// give "|X390||||".
std::string linha_de(std::string_view codigo, const std::vector<std::string> &normalizados) {
  std::string linha = "|" + std::string(codigo) + "|";
  for (const auto &valor : normalizados)
    linha += valor + "|";
  return linha;
}

// The error part of a diagnostics block.
std::string parte_erros(const std::vector<std::string> &erros) {
  // The empty first element yields the line break at which confere() starts its comparison;
  // without it the two texts would be one line out of step.
  std::vector<std::string> saida = {"", "\tErro(s) do Registro:"};
  for (const auto &erro : erros)
    saida.push_back("\t  " + cp(erro));
  return linhas(saida);
}

// Fixture for the checks made inside one execution. Tests call inicia() once, then confere() for
// each case; only what a call appends is examined, so earlier refusals do not disturb later ones.
class BlocoX : public Execucao {
protected:
  // Calls the writer and compares what the call appended to erro.txt from its
  // error part on; no errors means the line is accepted and nothing appended.
  void confere(std::string_view codigo, const std::vector<std::string> &campos,
               const std::vector<std::string> &erros) {
    // erro.txt does not exist until something is reported, hence the zero. The size is taken
    // before the call so that the text added by it can be cut out afterwards.
    const auto antes = existe("erro.txt") ? erro().size() : 0;
    const auto resultado = escreve(codigo, campos);
    const auto novo = existe("erro.txt") ? erro().substr(antes) : std::string();
    // An accepted call must append nothing, which rules out observations about cut fields as well
    // as errors.
    if (erros.empty()) {
      EXPECT_EQ(resultado, 0);
      EXPECT_EQ(novo, "");
      return;
    }
    EXPECT_EQ(resultado, -1);
    // Skips the heading and field trace, which vary with the arguments. The match begins at the
    // line break of the blank line before the heading, just where parte_erros() begins.
    const auto inicio = novo.find("\r\n\tErro(s) do Registro:");
    // ASSERT is needed because substr() throws when given npos as its start.
    ASSERT_NE(inicio, std::string::npos) << novo;
    // Compares through to the end of the file, so an additional error, a missing one or a
    // different order fails.
    EXPECT_EQ(novo.substr(inicio), parte_erros(erros));
  }
};

struct Aceita {
  const char *codigo;
  std::vector<std::string> campos; // UTF-8
  std::string linha;               // UTF-8
};

// Slices of this string give values of a known length, and the running digits show where a cut
// fell.
const std::string digitos_30 = "123456789012345678901234567890";

// Builds a new list at each call. Besides ordinary values it covers limits: the last amount of
// X353 has a minus sign, 18 digits, a comma and a decimal, 21 characters in all, the same maximum
// that cortes() exceeds by one.
std::vector<Aceita> aceitas() {
  return {
      {"X280",
       {"01", "99", "12.345/2015", "01/09/2015", "31/12/2020"},
       "|X280|01|99|123452015|01092015|31122020|"},
      {"X291", {"A1", "Descrição", "1.500,00"}, "|X291|A1|Descrição|1500,00|"},
      {"X292", {"B2", "Item", "-3,00"}, "|X292|B2|Item|3,00|"},
      {"X300",
       {"1", "01", "Bens", "1.000,00", "01012100", "10", "01", "S", "PECEx", "10,00", "11,00",
        "1,00", "0,50", "1,5", "2,5", "12345", "USD"},
       "|X300|1|01|Bens|1000,00|01012100|10|01|S|PECEx|10,00|11,00|1,00|0,50|1,5|2,5|12345|USD|"},
      {"X310", {"Fulano", "Alemanha", "500,00", "01"}, "|X310|Fulano|Alemanha|500,00|01|"},
      {"X320",
       {"2", "05", "Insumos", "2.000,00", "01012100", "3", "15", "PRL20", "1", "2", "3", "4", "1,5",
        "2,5", "ABC12", "EUR"},
       "|X320|2|05|Insumos|2000,00|01012100|3|15|PRL20|1|2|3|4|1,5|2,5|ABC12|EUR|"},
      {"X330", {"Empresa", "249", "100,00", "03"}, "|X330|Empresa|249|100,00|03|"},
      {"X340",
       {"Controlada", "NIF1", "12", "105", "Sim", "Nao", "6", "11.222.333/0001-81"},
       "|X340|Controlada|NIF1|12|105|Sim|Nao|6|11222333000181|"},
      // Gross profit is not net revenue minus costs, and is written as given.
      {"X350",
       {"1.000,00", "400,00", "700,00", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"},
       "|X350|1000,00|400,00|700,00|1|2|3|4|5|6|7|8|9|10|11|"},
      {"X351",
       {"-1.234,56", "-6.543,21", "-3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"},
       "|X351|-1234,56|-6543,21|3|4|5|6|7|8|9|10|11|12|13|14|"},
      {"X352", {"-10", "-20", "-30", "40"}, "|X352|-10|-20|30|40|"},
      {"X353",
       {"-1", "2", "3", "4", "-5", "-123456789012345678,9"},
       "|X353|1|2|3|4|-5|-123456789012345678,9|"},
      {"X354", {"1", "2", "3"}, "|X354|1|2|3|"},
      {"X355", {"1", "2", "3", "4", "5", "6", "12,5"}, "|X355|1|2|3|4|5|6|12,5|"},
      {"X356", {"50,00", "1000", "500"}, "|X356|50,00|1000|500|"},
      {"X357",
       {"999", "NIF \"X\"", "Investidora", "25,5"},
       "|X357|999|NIF \"X\"|Investidora|25,5|"},
      {"X390", {"", "", ""}, "|X390||||"},
      {"X400", {"ABC123", "Item", "1,00"}, "|X400|ABC123|Item|1,00|"},
      {"X410", {"105", "S", "N"}, "|X410|105|S|N|"},
      {"X420", {"R", "249", "1", "2", "3", "4", "5", "6", "7"}, "|X420|R|249|1|2|3|4|5|6|7|"},
      {"X430",
       {"105", digitos_30, "1", "2", "3", "4", "5"},
       "|X430|105|" + digitos_30 + "|1|2|3|4|5|"},
      {"X450", {"249", "1", "2", "3", "4", "5", "6", "7", "8"}, "|X450|249|1|2|3|4|5|6|7|8|"},
      {"X460", {"000001", "Linha", "1"}, "|X460|000001|Linha|1|"},
      {"X470", {"000002", "Linha", "2"}, "|X470|000002|Linha|2|"},
      {"X480", {"000003", "Linha", "3"}, "|X480|000003|Linha|3|"},
      {"X490", {"000004", "Linha", "4"}, "|X490|000004|Linha|4|"},
      {"X500", {"1234567", "Linha", "5"}, "|X500|1234567|Linha|5|"},
      {"X510", {"CODIGO LONGO", "Linha", "6"}, "|X510|CODIGO LONGO|Linha|6|"},
  };
}

// The texts are already UTF-8, so they pass unchanged into the shared suite.
std::vector<Chamada_Bloco> amostras() {
  std::vector<Chamada_Bloco> lista;
  for (const auto &caso : aceitas())
    lista.push_back({caso.codigo, caso.campos, caso.linha});
  return lista;
}

INSTANTIATE_TEST_SUITE_P(BlocoX, EscritorAceitaAmostra, ::testing::ValuesIn(amostras()),
                         nome_do_caso);

// Compares the samples with the program's own register table, so a new block X writer without a
// sample in aceitas() fails here.
TEST_F(BlocoX, AmostrasCobremTodosOsEscritores) {
  std::set<std::string> escritores, amostrados;
  // The opener and the closer are with those of every block (bloco_0_9_test.cpp).
  for (int32_t i = 0; i < Info_Quantidade_Registros(); ++i) {
    // Copied into a std::string so that the comparisons below look at the characters and not at
    // addresses.
    const std::string codigo = Info_Codigo_Registro(i);
    if (codigo[0] == 'X' && codigo != "X001" && codigo != "X990") escritores.insert(codigo);
  }
  for (const auto &caso : aceitas())
    amostrados.insert(caso.codigo);
  // The set below would hide a duplicate sample; comparing the length of the list first exposes
  // it.
  EXPECT_EQ(aceitas().size(), escritores.size()); // one sample each: none given twice
  EXPECT_EQ(amostrados, escritores);
}

// The writers with checks, every check failing: rejected.
std::vector<Chamada_Bloco> recusas() {
  // The calls fail by near misses: one past the end of a range ("10" for a benefit that stops at
  // "09"), a shortened code ("PRL2" for "PRL20"), lower case ("r" for "R"), or a country that is
  // absent from the table. Fields without a check hold plain filler.
  return {
      // An impossible date and one without separators are both cleared.
      {"X280", {"10", "12", "1", "31/02/2016", "01092015"}},
      {"X300",
       {"1", "6", "Bens", "1", "01012100", "1", "16", "X", "ABC", "1", "1", "1", "1", "1", "1", "1",
        "USD"}},
      {"X310", {"Nome", "Pais", "1", "04"}},
      {"X320",
       {"1", "06", "Desc", "1", "01012100", "1", "00", "PRL2", "1", "1", "1", "1", "1", "1", "C",
        "EUR"}},
      {"X330", {"Empresa", "999", "1", "04"}},
      {"X340", {"Razao", "NIF", "7", "999", "X", "Xis", "0", "11.222.333/0001-80"}},
      {"X410", {"999", "X", "X"}},
      {"X420", {"r", "999", "1", "2", "3", "4", "5", "6", "7"}},
      {"X430", {"", "1", "2", "3", "4", "5", "6"}},
      {"X450", {"0", "1", "2", "3", "4", "5", "6", "7", "8"}},
  };
}

// A field over its maximum: cut, observed, and the line still written.
struct Longo {
  const char *codigo;
  // Being normalised already, the value loses nothing but its excess, and the expected line
  // follows from the cut alone.
  std::vector<std::string> campos; // each already in normalised form
  std::size_t campo;               // 1-based
  // Length kept after the cut; the field given must be longer than this.
  std::size_t maximo;
};

std::vector<Chamada_Bloco> cortes() {
  // Twenty digits are one more than the 19 that most amounts keep.
  const std::string digitos_20 = digitos_30.substr(0, 20);
  const std::string texto_256(256, 'T');
  // Each case lengthens a single field and keeps the others valid, since a failed check would
  // refuse the line. X351 sends a minus sign and 19 digits, 20 characters, and keeps the sign with
  // 18 digits. X450 goes further over than the rest, 30 digits for a maximum of 19.
  const std::vector<Longo> casos = {
      {"X291", {"ABCDEFG", "D", "1"}, 1, 6},
      {"X292", {"A", "D", digitos_20}, 3, 19},
      {"X350",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", digitos_20},
       14,
       19},
      // The kept minus sign counts towards the maximum.
      {"X351",
       {"-" + digitos_30.substr(0, 19), "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12",
        "13", "14"},
       1,
       19},
      {"X352", {digitos_20, "2", "3", "4"}, 1, 19},
      {"X353", {"1", "2", "3", "4", "5", "-" + digitos_30.substr(0, 21)}, 6, 21},
      {"X354", {"1", digitos_20, "3"}, 2, 19},
      {"X355", {"1", "2", "3", "4", "5", "6", "123456789"}, 7, 8},
      {"X356", {"123456789", "2", "3"}, 1, 8},
      {"X357", {"1055", "NIF", "Nome", "1"}, 1, 3},
      {"X390", {texto_256, "D", "1"}, 1, 255},
      {"X400", {"ABCDEFG", "D", "1"}, 1, 6},
      {"X430", {"105", "1", "2", "3", "4", "5", digitos_20}, 7, 19},
      {"X450", {"105", digitos_30, "2", "3", "4", "5", "6", "7", "8"}, 2, 19},
      {"X460", {"ABCDEFG", "D", "1"}, 1, 6},
      {"X470", {"A", texto_256, "1"}, 2, 255},
      {"X480", {"A", "D", digitos_20}, 3, 19},
      {"X490", {"ABCDEFG", "D", "1"}, 1, 6},
      {"X500", {"A", "D", digitos_20}, 3, 19},
      {"X510", {"A", texto_256, "1"}, 2, 255},
  };
  std::vector<Chamada_Bloco> chamadas;
  for (const auto &caso : casos) {
    auto cortados = caso.campos;
    // resize() truncates the copy to the expected text. Were the field shorter than maximo, it
    // would be filled with null characters instead and the expected line would be wrong.
    cortados.at(caso.campo - 1).resize(caso.maximo);
    // The uncut fields are the arguments and the cut copy forms the expected line. The final true
    // is given on these calls and left out of the samples and refusals.
    chamadas.push_back({caso.codigo, caso.campos, linha_de(caso.codigo, cortados), true});
  }
  return chamadas;
}

Diagnosticos_Bloco diagnosticos() {
  // Refusals come before cut fields, and the order within both lists counts too, since one golden
  // erro.txt records the whole sequence.
  auto chamadas = recusas();
  for (auto &chamada : cortes())
    chamadas.push_back(std::move(chamada));
  return {"X", chamadas};
}

INSTANTIATE_TEST_SUITE_P(BlocoX, BlocoGravaDiagnosticos, ::testing::Values(diagnosticos()),
                         nome_do_bloco);

// The six results that may be negative keep a minus sign standing before
// their first digit; every other amount drops it.
TEST_F(BlocoX, SinalSoNosResultadosPositivosOuNegativos) {
  struct Caso {
    const char *codigo;
    // Counted from 1, like the field numbers in the other tables here.
    std::size_t campo;
    const char *entrada;
    const char *saida;
  };
  // Text before the sign does not cancel it, so "R$ -5,00" gives "-5,00", and the blank in "- 5"
  // is dropped. In "12-3" a digit comes first, so the minus goes and the digits join as "123".
  const Caso casos[] = {
      {"X351", 1, "-1.234,56", "-1234,56"},
      {"X351", 2, "-1.234,56", "-1234,56"},
      {"X352", 1, "-1.234,56", "-1234,56"},
      {"X352", 2, "-1.234,56", "-1234,56"},
      {"X353", 5, "-1.234,56", "-1234,56"},
      {"X353", 6, "-1.234,56", "-1234,56"},
      {"X351", 1, "1.234,56", "1234,56"},
      {"X352", 2, "R$ -5,00", "-5,00"},
      {"X353", 5, "- 5", "-5"},
      {"X353", 6, "12-3", "123"},
      {"X351", 3, "-1.234,56", "1234,56"},
      {"X351", 14, "-1.234,56", "1234,56"},
      {"X352", 3, "-1.234,56", "1234,56"},
      {"X353", 1, "-1.234,56", "1234,56"},
      {"X353", 4, "-1.234,56", "1234,56"},
      {"X350", 3, "-1.234,56", "1234,56"},
  };
  inicia();
  std::vector<std::string> esperadas;
  for (const auto &caso : casos) {
    // aridade() supplies the number of parameters, so one loop serves writers of different
    // lengths, and "0" is a neutral amount for the fields not under test.
    auto campos = repete(aridade(caso.codigo), "0");
    campos.at(caso.campo - 1) = caso.entrada;
    EXPECT_EQ(escreve(caso.codigo, campos), 0) << caso.codigo << " " << caso.campo;
    // The same vector is reused for the expected line, so this replacement must come after the
    // call to the writer.
    campos.at(caso.campo - 1) = caso.saida;
    esperadas.push_back(linha_de(caso.codigo, campos));
  }
  // Compared once after the loop: the lines must appear in case order, with nothing between them.
  EXPECT_EQ(sped(), linhas(esperadas));
  EXPECT_FALSE(existe("erro.txt")) << erro();
}

struct Codificado {
  std::string valor;
  std::vector<std::string> erros; // UTF-8; empty when accepted
};

TEST_F(BlocoX, MetodoDeExportacaoMisturaTresECincoCaracteres) {
  // The message repeats the normalised value, which is why a case must give it as it stands after
  // cleaning and not as typed. The number -4 is this check's own, after those of fields 2, 7 and
  // 8.
  const auto erro_de = [](const std::string &normalizado) {
    return std::vector<std::string>{"-4   Método Inválido :: " + normalizado + "|"};
  };
  // The three-letter codes pass alone or with one more character, as "CAPx" and "PVEA" show, but
  // fail with two, as "CAPxy" does. "PECEx" has to match in full and in case: "PEC" and "PECEX"
  // are refused.
  const std::vector<Codificado> casos = {
      {"PECEx", {}},
      {"PVE", {}},
      {"PVA", {}},
      {"PVV", {}},
      {"CAP", {}},
      {"PVEA", {}},
      {"CAPx", {}},
      {" CAP", {}},
      {"PECEX", erro_de("PECEX")},
      {"PVEAB", erro_de("PVEAB")},
      {"CAPxy", erro_de("CAPxy")},
      {"", erro_de("")},
      {"PEC", erro_de("PEC")},
      {"PV", erro_de("PV")},
      {"pve", erro_de("pve")},
      {"PIC00", erro_de("PIC00")},
  };
  inicia();
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.valor);
    auto campos = repete(17, "1");
    // Fields 2, 7 and 8 are coded as well and get valid values, leaving field 9 as the only one
    // that can fail.
    campos[1] = campos[6] = "01";
    campos[7] = "S";
    campos[8] = caso.valor;
    confere("X300", campos, caso.erros);
  }
}

TEST_F(BlocoX, MetodoDeImportacaoComparaCincoCaracteres) {
  const auto erro_de = [](const std::string &normalizado) {
    return std::vector<std::string>{"-3   Método Inválido :: " + normalizado + "|"};
  };
  // Import codes must match completely: "PRL2" and "prl20" fail, and so do "PVE" and "PECEx",
  // which the export writer accepts.
  const std::vector<Codificado> casos = {
      {"PIC00", {}},
      {"PRL20", {}},
      {"PRL30", {}},
      {"PRL40", {}},
      {"PRL60", {}},
      {"CPL00", {}},
      {"PCI00", {}},
      {"PRL2", erro_de("PRL2")},
      {"prl20", erro_de("prl20")},
      {"PVE", erro_de("PVE")},
      {"PECEx", erro_de("PECEx")},
      {"", erro_de("")},
  };
  inicia();
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.valor);
    auto campos = repete(16, "1");
    // Valid values for the other coded fields, so the error list holds the method's message or
    // nothing.
    campos[1] = campos[6] = "01";
    campos[7] = caso.valor;
    confere("X320", campos, caso.erros);
  }
}

TEST_F(BlocoX, ParticipacaoComparaSoOPrimeiroCaractere) {
  struct Caso {
    std::size_t campo;
    Codificado codificado;
  };
  // "12" passes as control indicator because it begins with 1, while "01" fails because it begins
  // with 0. In the same way "Sim" counts as S and "Nao" as N, but "sim" does not. Messages still
  // show the whole value, as in "Xis".
  const std::vector<Caso> casos = {
      {3, {"12", {}}},
      {3, {"6", {}}},
      {3, {"7", {"-1   Indicador de Controle Inválido :: 7|"}}},
      {3, {"01", {"-1   Indicador de Controle Inválido :: 01|"}}},
      {3, {"", {"-1   Indicador de Controle Inválido :: |"}}},
      {5, {"Sim", {}}},
      {5, {" N", {}}},
      {5, {"sim", {"-3   Indicador de Prospecção Inválido :: sim|"}}},
      {6, {"Nao", {}}},
      {6, {"Xis", {"-4   Indicador de Consolidação Inválido :: Xis|"}}},
      {6, {"", {"-4   Indicador de Consolidação Inválido :: |"}}},
      {7, {"1.5", {}}},
      {7, {"0", {"-5   Motivo da Não Consolidação Inválido :: 0|"}}},
      {7, {"7", {"-5   Motivo da Não Consolidação Inválido :: 7|"}}},
  };
  inicia();
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.codificado.valor);
    // Declared inside the loop so that every case starts from a fully valid call and a changed
    // field does not carry over to the next one.
    std::vector<std::string> campos = {"Razao", "NIF", "1", "105", "S", "N", "1", "11222333000181"};
    campos.at(caso.campo - 1) = caso.codificado.valor;
    confere("X340", campos, caso.codificado.erros);
  }
}

TEST_F(BlocoX, ProjetoEDatasDoBeneficio) {
  // Project codes are compared as two characters: "9" is not read as "09", and "12" shows that
  // being numeric is not enough.
  const std::vector<Codificado> projetos = {{"99", {}},
                                            {"00", {}},
                                            {"12", {"-2   Projeto Inválido :: 12|"}},
                                            {"9", {"-2   Projeto Inválido :: 9|"}}};
  const std::vector<Codificado> beneficios = {{"09", {}},
                                              {"10", {"-1   Benefício fiscal Inválido :: 10|"}}};
  // An impossible day and an empty argument end in the same message, because the converted date is
  // empty in both cases.
  const std::vector<Codificado> inicios = {
      {"29/02/2016", {}},
      {"31/02/2016", {"-3   Prazo de Vigência - Data Início Inválida (DDMMAAAA) :: |"}},
      {"", {"-3   Prazo de Vigência - Data Início Inválida (DDMMAAAA) :: |"}}};
  const std::vector<Codificado> fins = {
      {"01/01/2000", {}}, // before the start: not compared
      {"01092015", {"-4   Prazo de Vigência - Data Final Inválida (DDMMAAAA) :: |"}}};
  inicia();
  // A call that passes every check. With one field replaced at a time, the error list can hold one
  // message at most.
  const std::vector<std::string> base = {"01", "01", "1", "01/09/2015", "31/12/2020"};
  // Pairs a field number, counted from 1, with its cases; pointers avoid copying the lists.
  const std::pair<std::size_t, const std::vector<Codificado> *> grupos[] = {
      {2, &projetos}, {1, &beneficios}, {4, &inicios}, {5, &fins}};
  for (const auto &[campo, lista] : grupos)
    for (const auto &caso : *lista) {
      SCOPED_TRACE(caso.valor);
      auto campos = base;
      campos.at(campo - 1) = caso.valor;
      confere("X280", campos, caso.erros);
    }
}

TEST_F(BlocoX, PaisConsultadoNaTabelaPeloCampoNormalizado) {
  struct Escritor {
    const char *codigo;
    std::vector<std::string> campos;
    std::size_t campo;
    // The message up to the value. Each writer has its own wording, capitals and check number: -2
    // in X340 and X420, where another coded field is checked earlier.
    const char *mensagem;
  };
  // The country is left empty in each call and filled in by the loop, while the remaining fields
  // pass their checks.
  const Escritor escritores[] = {
      {"X330", {"Nome", "", "1", "01"}, 2, "-1   Código do País Inválido :: "},
      {"X340",
       {"Razao", "NIF", "1", "", "S", "N", "1", "11222333000181"},
       4,
       "-2   Código do País Inválido :: "},
      {"X410", {"", "S", "N"}, 1, "-1   Código do país Inválido :: "},
      {"X420", {"P", "", "1", "2", "3", "4", "5", "6", "7"}, 2, "-2   Código País Inválido :: "},
      {"X430", {"", "1", "2", "3", "4", "5", "6"}, 1, "-1   Código País Inválido :: "},
      {"X450", {"", "1", "2", "3", "4", "5", "6", "7", "8"}, 1, "-1   Código País Inválido :: "},
  };
  // {argument, normalised, found}
  const std::tuple<const char *, const char *, bool> paises[] = {
      {"105", "105", true}, {"249", "249", true},  {"1.05", "105", true}, {"0105", "0105", false},
      {"10", "10", false},  {"999", "999", false}, {"", "", false},
  };
  // One execution serves all 42 calls, six writers with seven countries each, which works because
  // confere() looks only at what each call appends.
  inicia();
  for (const auto &escritor : escritores)
    for (const auto &[argumento, normalizado, encontrado] : paises) {
      SCOPED_TRACE(std::string(escritor.codigo) + " " + argumento);
      auto campos = escritor.campos;
      campos.at(escritor.campo - 1) = argumento;
      // The lookup uses the cleaned text: "1.05" loses its point and is found as 105, but "0105"
      // keeps its zero and is not. The message shows that cleaned text too.
      confere(escritor.codigo, campos,
              encontrado
                  ? std::vector<std::string>{}
                  : std::vector<std::string>{escritor.mensagem + std::string(normalizado) + "|"});
    }
}

TEST_F(BlocoX, PaisIncluidoNaTabelaDuranteAExecucaoEVisto) {
  inicia();
  const std::vector<std::string> campos = {"999", "S", "N"};
  // The refusal comes first on purpose: it makes the writer consult the table before the file
  // changes.
  confere("X410", campos, {"-1   Código do país Inválido :: 999|"});
  // Replaces the table while the execution is open. The codes carry a trailing blank in the file,
  // yet "999" must match "999 ".
  grava_arquivo(entrada / "pais.res", "PAIS;NOME\r\n105 ;BRASIL\r\n999 ;OUTRO\r\n");
  // The same fields now pass without another inicia(), so a lookup that kept the earlier contents
  // or the earlier failure would break this test.
  confere("X410", campos, {});
}

} // namespace
