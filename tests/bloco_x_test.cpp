// Block X writers: accepted lines, rejected lines with their whole
// diagnostics block, over-long fields, and the coded, country and signed fields.
#include <map>
#include <tuple>

#include "apoio.h"
#include "catalogo.h"

using namespace teste;

namespace {

// Field descriptions of every writer, in parameter order.
const std::map<std::string_view, std::vector<const char *>> descricoes = {
    {"X280",
     {
         "Benefício fiscal: 00, 01, 02, 03, 04, 05, 06, 07, 08, 09",
         "Projeto 00, 01, 02, 03, 04, 05, 06, 07, 08, 09, 10, 11, 99",
         "Ato Concessório - Natureza e Número: Informar neste campo o número do ato concessório do benefício fiscal",
         "Prazo de Vigência - Início Informar a data de início de fruição do benefício conforme consignada no Ato Concessório",
         "Prazo de Vigência - Fim Informar a data de encerramento do prazo de fruição do benefício conforme consignada no Ato Concessório.",
     }},
    {"X291",
     {
         "Código",
         "Descrição",
         "Valor",
     }},
    {"X292",
     {
         "Código",
         "Descrição ",
         "Valor",
     }},
    {"X300",
     {
         "Número de Ordem das Operações",
         "Tipo das Exportações: 01 - Bens 02 - Serviços 03 - Direitos 04 - Operações Financeiras 05 - Não Especificadas ",
         "Descrição das Exportações",
         "Total das Operações",
         "Código NCM constante do respectivo registro de exportação",
         "Quantidade",
         "Unidade de Medida",
         "Indicador de Operação Sujeita a Arbitramento S - Sim  N - Não",
         "Método",
         "Preço Parâmetro",
         "Preço Patricado",
         "Valor do Ajuste",
         "Juros",
         "Taxa de Juros Mínima",
         "Taxa de Juros Máxima",
         "Código CNC",
         "Moeda",
     }},
    {"X310",
     {
         "Nome",
         "País",
         "Valor da Operação",
         "Condição da Pessoa Envolvida na Operação",
     }},
    {"X320",
     {
         "Número de Ordem      ",
         "Tipo das Importações ",
         "Descrição            ",
         "Total da Operação    ",
         "Código NCM           ",
         "Quantidade           ",
         "Unidade de Medida    ",
         "Método               ",
         "Preço Parâmetro      ",
         "Preço Praticado      ",
         "Valor do Ajuste.     ",
         "Juros                ",
         "Taxa de Juros Mínima ",
         "Taxa de Juros Máxima ",
         "Código CNC           ",
         "Moeda: a pessoa jurídica deve selecionar, dentre as opções, a moeda de negociação.",
     }},
    {"X330",
     {
         "Nome ou razão social da pessoa física ou jurídica contratante da transação, que seja domiciliada no exterior  ",
         "Código do país. País onde a pessoa física ou jurídica contratante, no exterior, é domiciliada. ",
         "Valor da Operação",
         "Condição da Pessoa Envolvida na Operação",
     }},
    {"X340",
     {
         "Razão Social",
         "NIF",
         "Indicador de Controle",
         "País",
         "Indicador de Prospecção e Exploração de Petróleo e Gás",
         "Indicador de Consolidação",
         "Motivo da Não Consolidação",
         "CNPJ da Investida no Brasil.",
     }},
    {"X350",
     {
         "Receita Líquida",
         "Custos dos Bens e Serviços Vendidos",
         "Lucro Bruto: Deve ser igual a (X350.REC_LIQ – X350.CUSTOS)",
         "Receitas Financeiras Auferidas com a Vinculada no Brasil",
         "Outras Receitas Operacionais",
         "Despesas Financeiras Pagas ou Creditadas à Vinculada no Brasil",
         "Despessa Operacionais",
         "Lucro Operacional",
         "Receita de Participação em Controladas, Coligadas, Filiais ou Sucursais",
         "Outras Receitas",
         "Outras Despesas",
         "Lucro Líquido Antes do Imposto de Renda.",
         "Imposto Devido",
         "Lucro líquido do Período de Apuração",
     }},
    {"X351",
     {
         "Resultado (positivo ou negativo) da Própria Investida em Moeda do País de Domicílio",
         "Resultado (positivo ou negativo) da Própria Investida em Reais",
         "Resultado da Investida em Operações que Gozem de Isenção Relacionada à Prospecção e Exploração de Petróleo e Gás",
         "Resultado da Investida em Operações que Gozem de Isenção Relacionada à Prospecção e Exploração de Petróleo e Gás em Reais (R$)",
         "Resultado Negativo Acumulado de Anos Anteriores: Resultado negativo acumulado de anos anteriores da própria investida utilizado na compensação, na moeda do país de domicílio ",
         "Resultado Positivo a Tributar: Resultado positivo a tributar na moeda do país de domicílio ",
         "Resultado Positivo a Tributar em Reais (R$).",
         "Imposto Pago",
         "Imposto Pago em Reais (R$)",
         "Imposto Pago no Exterior Sobre Rendimentos Recebidos na Moeda do País de Domicílio",
         "Imposto Pago no Exterior Sobre Rendimentos Recebidos em Reais (R$)",
         "Imposto Retido na Fonte no Exterior",
         "Imposto Retido na Fonte no Exterior em Reais",
         "Imposto Retido na Fonte no Brasil",
     }},
    {"X352",
     {
         "Resultado (positivo ou negativo) do Período na Moeda do País de Domicílio ",
         "Resultado (positivo ou negativo) do Período em Reais.",
         "Lucro Disponibilizado no Período na Moeda do País de Domicílio.",
         "Lucro Disponibilizado no Período em Reais",
     }},
    {"X353",
     {
         "Resultado Negativo Utilizado na Consolidação na Moeda do País de Domicílio  ",
         "Resultado Negativo Utilizado na Consolidação em Reais",
         "Saldo do Resultado Negativo Não Utilizado na Moeda do País de Domicílio     ",
         "Saldo do Resultado Negativo Não Utilizado em Reais.",
         "Resultado (positivo ou negativo) Próprio da Controlada no Período na Moeda do País de Domicílio.",
         "Resultado (positivo ou negativo) Próprio da Controlada no Período em Reais.",
     }},
    {"X354",
     {
         "Resultado Negativo de Períodos Anteriores a 2015 e a 2014 em Moeda do País de Domicílio ",
         "Resultado Negativo de Períodos Anteriores a 2015 e a 2014 em em Reais (R$)",
         "Saldo do Resultado Negativo Acumulado em Moeda do País de Domicílio.",
     }},
    {"X355",
     {
         "Renda Passiva Própria do Ano-Calendário em Moeda do País de Domicílio.",
         "Renda Passiva Própria do Ano-Calendário em Reais (R$).",
         "Renda Total",
         "Renda Total em Reais ",
         "Renda Ativa Própria em Moeda do País de Domicílio ",
         "Renda Ativa Própria em Reais",
         "Percentual",
     }},
    {"X356",
     {
         "Percentual de Participação da Investidora Direta (%)",
         "Ativo Total",
         "Patrimônio Líquido",
     }},
    {"X357",
     {
         "País: País de cada investidora direta. Código do país, conforme tabela do Sped",
         "NIF: Número de identificação fiscal de cada investidora direta (\"CNPJ\" da investida no exterior) ou CNPJ.",
         "Razão Social: Razão social de cada controlada, direta ou indireta, equiparada ou coligada em regime de competência.",
         "Percentual: Valor do percentual de participação da investidora direta na investida informada no registro X340.",
     }},
    {"X390",
     {
         "Código ",
         "Descrição ",
         "Valor ",
     }},
    {"X400",
     {
         "Código, conforme tabela dinâmica do Sped (Disponibilizada no item III deste registro e no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas)",
         "Descrição, conforme tabela dinâmica do Sped (Disponibilizada no item III deste registro e no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas)",
         "Valor ",
     }},
    {"X410",
     {
         "Código do País em que disponibiliza homepage ou mantém servidor à sua disposição. Código do país.",
         "Indicador de Homepage Disponível:  S - Sim  N - Não",
         "Indicador de Disponibilidade de Servidor: S - Sim  N - Não",
     }},
    {"X420",
     {
         "Indicar se são roylaties recebidos ou pagos a benfeciários no Brasil e no exterior. Tipo dos royalties: R - Recebido P - Pago ",
         "País: País ou a dependência de país de residência ",
         "Valor da Exploração Econômica dos Direitos Patrimoniais do Autor Relativos a Software ",
         "Valor da Exploração Econômica dos Direitos Patrimoniais do Autor, Exceto Software ",
         "Valor da Exploração Econômica dos Direitos Patrimoniais de Marcas",
         "Valor da Exploração Econômica dos Direitos Patrimoniais de Patentes e de Desenho Industrial",
         "Valor da Exploração de Know-How  ",
         "Valor da Exploração de Franquias ",
         "Valor da Exploração dos Direitos Relativos à Propriedade Intelectual Referente a Cultivares",
     }},
    {"X430",
     {
         "País                                                                                                                    ",
         "Valor dos Serviços de Assistência Técnica, Científica, Administrativa e Assemelhados com Transferência de Tecnologia    ",
         "Valor dos Serviços Técnicos e de Assistência sem Transferência de Tecnologia Prestados no Brasil                        ",
         "Valor dos Serviços Técnicos e de Assistência sem Transferência de Tecnologia Prestados no Exterior:                     ",
         "Valor dos Juros sobre o Capital Próprio                                                                                 ",
         "Valor dos Demais Juros                                                                                                  ",
         "Valor dos Dividendos                                                                                                     ",
     }},
    {"X450",
     {
         "País                                                                                                                    ",
         "Valor dos Serviços de Assistência Técnica, Científica, Administrativa e Assemelhados com Transferência de Tecnologia    ",
         "Valor dos Serviços Técnicos e de Assistência sem Transferência de Tecnologia Prestados no Brasil                        ",
         "Valor dos Serviços Técnicos e de Assistência sem Transferência de Tecnologia Prestados no Exterior                      ",
         "Valor dos Juros sobre o Capital Próprio Pagos a Pessoa Física                                                           ",
         "Valor dos Juros sobre o Capital Próprio Pagos a Pessoa Jurídica                                                         ",
         "Valor dos Demais Juros                                                                                                  ",
         "Dividendos Pagos a Pessoa Física                                                                                        ",
         "Dividendos Pagos a Pessoa Jurídica                                                                                      ",
     }},
    {"X460",
     {
         "Código, conforme tabela dinâmica do Sped      ",
         "Descrição, conforme tabela dinâmica do Sped   ",
         "Valor        ",
     }},
    {"X470",
     {
         "Código, conforme tabela dinâmica do Sped     ",
         "Descrição, conforme tabela dinâmica do Sped  ",
         "Valor        ",
     }},
    {"X480",
     {
         "Código, conforme tabela dinâmica do Sped     ",
         "Descrição, conforme tabela dinâmica do Sped  ",
         "Valor        ",
     }},
    {"X490",
     {
         "Código, conforme tabela dinâmica do Sped     ",
         "Descrição, conforme tabela dinâmica do Sped  ",
         "Valor        ",
     }},
    {"X500",
     {
         "Código, conforme tabela dinâmica do Sped     ",
         "Descrição, conforme tabela dinâmica do Sped  ",
         "Valor",
     }},
    {"X510",
     {
         "Código, conforme tabela dinâmica do Sped     ",
         "Descrição, conforme tabela dinâmica do Sped  ",
         "Valor        ",
     }},
};

// Hands back a reference to the entry in the library's own table, not a copy, so a test that calls
// this after a writer reads the counters as that call left them.
const fiscarel::Registro_Info &contadores(std::string_view codigo) {
  return fiscarel::Tabela_Registros[fiscarel::Indice_Registro(codigo)];
}

// Turns sample fields, kept in this source as UTF-8, into the form the writers are given, one
// value at a time through cp. Order and count are kept, so an index into the result still names
// the same field.
std::vector<std::string> em_cp(const std::vector<std::string> &utf8) {
  std::vector<std::string> saida;
  for (const auto &texto : utf8)
    saida.push_back(cp(texto));
  return saida;
}

// Builds the expected output line by closing each value with a bar: X291 with A, D and 1 gives
// "|X291|A|D|1|". No conversion happens here, so the values must already be in the form the file
// holds; the callers in these tests pass plain ASCII. The line end is left to linhas.
std::string linha_de(std::string_view codigo, const std::vector<std::string> &normalizados) {
  std::string linha = "|" + std::string(codigo) + "|";
  for (const auto &valor : normalizados)
    linha += valor + "|";
  return linha;
}

// Heading and trace lines of one call; `recebidos` as the trace shows them.
std::vector<std::string> rastro(std::string_view codigo, const std::vector<std::string> &recebidos,
                                const std::vector<std::string> &normalizados) {
  // An unknown code makes at() throw, so a new writer needs its entry in descricoes before this
  // helper can be used for it. The texts go into the expected trace exactly as stored, so the
  // trailing spaces some of them carry are part of what is compared.
  const auto &textos = descricoes.at(codigo);
  // Both lists need one value per description. A mismatch is reported here with the writer's code
  // but does not stop the function.
  EXPECT_EQ(textos.size(), recebidos.size()) << codigo;
  EXPECT_EQ(textos.size(), normalizados.size()) << codigo;
  std::vector<std::string> saida = {"", " REGISTRO " + std::string(codigo)};
  // The bound is the shortest of the three lists, so a wrong count ends as the failed expectations
  // above and not as a read past the end of a vector. For X291 with an over-long first field the
  // first line is a tab, "Código", a tab, then "ABCDEFG -> ABCDEF|". Only the description goes
  // through cp here; the two value lists must arrive converted.
  for (std::size_t i = 0; i < textos.size() && i < recebidos.size() && i < normalizados.size(); ++i)
    saida.push_back("\t" + cp(textos[i]) + "\t" + recebidos[i] + " -> " + normalizados[i] + "|");
  return saida;
}

// The error part of a diagnostics block.
std::string parte_erros(const std::vector<std::string> &erros) {
  // The empty first entry becomes the line break in front of the heading. confere searches for
  // that break together with the heading, so dropping the entry would make its comparison start at
  // a different place.
  std::vector<std::string> saida = {"", "\tErro(s) do Registro:"};
  for (const auto &erro : erros)
    saida.push_back("\t  " + cp(erro));
  return linhas(saida);
}

// Adds one check to the shared fixture. A test must call inicia before confere: without a running
// execution the writers return -1 even for good fields. The fields are passed on without em_cp, so
// they have to be ASCII or converted already, while the error texts are given in UTF-8 and
// converted by parte_erros.
class BlocoX : public Execucao {
protected:
  // Calls the writer and compares what the call appended to erro.txt from its
  // error part on; no errors means the line is accepted and nothing appended.
  void confere(std::string_view codigo, const std::vector<std::string> &campos,
               const std::vector<std::string> &erros) {
    // erro.txt keeps growing through a test, so its size before the call marks where this call's
    // text will begin. The file may not exist before the first diagnostic, hence the test before
    // reading it.
    const auto antes = existe("erro.txt") ? erro().size() : 0;
    const auto resultado = escreve(codigo, campos);
    const auto novo = existe("erro.txt") ? erro().substr(antes) : std::string();
    // An empty list means acceptance: the result must be 0 and erro.txt must not have grown, not
    // even by a trace, because the trace is written along with errors or observations and not for
    // a clean line.
    if (erros.empty()) {
      EXPECT_EQ(resultado, 0);
      EXPECT_EQ(novo, "");
      return;
    }
    EXPECT_EQ(resultado, -1);
    // The new text opens with the record heading and the field trace, which are not checked here.
    // Cutting at the error heading lets callers state just the errors; the whole block is compared
    // in TodasAsVerificacoesFalhamNaOrdem.
    const auto inicio = novo.find("\r\n\tErro(s) do Registro:");
    // If the heading is missing, the substr below would throw on npos. The assertion leaves
    // confere first and prints what was written; it does not end the calling test, which goes on
    // with its next case.
    ASSERT_NE(inicio, std::string::npos) << novo;
    EXPECT_EQ(novo.substr(inicio), parte_erros(erros));
  }
};

// One call that must succeed: the raw arguments and the exact line they produce. Both are UTF-8
// and are converted by the test, so accented text such as "Descrição" can be typed directly.
struct Aceita {
  const char *codigo;
  std::vector<std::string> campos; // UTF-8
  std::string linha;               // UTF-8
};

// Source of the over-long amounts. Pieces of it are cut to sit just past a limit, for example 20
// digits against a maximum of 19, or a minus sign and 21 digits against a maximum of 21.
const std::string digitos_30 = "123456789012345678901234567890";

// One sample per writer, chosen to show normalisation as well as acceptance: "1.500,00" loses its
// thousands dot and "01/09/2015" its slashes, and "-3,00" in X292 loses its sign. Some values sit
// on an edge: the last X353 amount has exactly 21 characters and stays whole, X430 takes 30 digits
// in its second field, and X390 accepts three empty fields.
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

TEST_F(BlocoX, CadaEscritorAceitaSuaAmostra) {
  inicia();
  const auto lista = aceitas();
  // Matches the number of entries in descricoes. It guards against a sample being dropped
  // unnoticed, and has to be raised when a writer and its sample are added.
  ASSERT_EQ(lista.size(), 28u);
  std::vector<std::string> esperadas;
  for (const auto &caso : lista) {
    EXPECT_EQ(escreve(caso.codigo, em_cp(caso.campos)), 0) << caso.codigo;
    // Exactly 1 holds because each code occurs once in the list. A second sample for the same
    // writer would need a running count instead.
    EXPECT_EQ(contadores(caso.codigo).Qtd_OK, 1) << caso.codigo;
    esperadas.push_back(cp(caso.linha));
  }
  // The whole file is compared at once, so this also proves that lines appear in the order of the
  // calls and that nothing else is written between them.
  EXPECT_EQ(sped(), linhas(esperadas));
  // Stricter than an empty file: accepted lines without observations must not even create
  // erro.txt. If it does exist, its content is printed to show which sample was at fault.
  EXPECT_FALSE(existe("erro.txt")) << erro();
}

// Deliberately leaves out inicia. The samples are known to be good, so the -1 can come only from
// the missing start and not from a field check.
TEST_F(BlocoX, SemExecucaoRecusaSemTocarArquivos) {
  const auto lista = aceitas();
  for (const auto &caso : lista)
    EXPECT_EQ(escreve(caso.codigo, em_cp(caso.campos)), -1) << caso.codigo;
  // One message per call, all identical, so the refusal is not reported just once and is the same
  // for each writer in the list. The two literals join into a single text.
  EXPECT_EQ(mensagens,
            repete(lista.size(), cp("-0   Função Inicia_SPED não foi chamada antes de chamar "
                                    "uma função de registro")));
  // Here saida is the fixture's output directory, not one of the local vectors of that name in the
  // helpers above. It must stay empty: neither the output nor erro.txt may appear.
  EXPECT_TRUE(std::filesystem::is_empty(saida));
}

// A call of a writer with checks where every check fails.
struct Recusa {
  const char *codigo;
  std::vector<std::string> campos;         // UTF-8
  std::vector<std::string> normalizados;   // without the terminator
  std::vector<std::string> erros;          // UTF-8
  // When given, it replaces the whole list, so it must hold a value for each field and not just
  // the ones that differ. Left empty, the trace is expected to show campos as passed.
  std::vector<std::string> no_rastro = {}; // the trace's values where they differ from campos
};

TEST_F(BlocoX, TodasAsVerificacoesFalhamNaOrdem) {
  // The number in front of a message is the position of the check within its writer. With every
  // check failing they run from -1 upwards without gaps, which fixes the order. Error texts quote
  // the normalised value: X340 receives "11.222.333/0001-80", the trace shows it with its
  // punctuation, and the error shows "11222333000180", whose last digit differs from the accepted
  // sample's 81.
  const std::vector<Recusa> casos = {
      // An impossible date and one without separators are both cleared.
      {"X280",
       {"10", "12", "1", "31/02/2016", "01092015"},
       {"10", "12", "1", "", ""},
       {"-1   Benefício fiscal Inválido :: 10|", "-2   Projeto Inválido :: 12|",
        "-3   Prazo de Vigência - Data Início Inválida (DDMMAAAA) :: |",
        "-4   Prazo de Vigência - Data Final Inválida (DDMMAAAA) :: |"},
       {"10", "12", "1", "", ""}},
      {"X300",
       {"1", "6", "Bens", "1", "01012100", "1", "16", "X", "ABC", "1", "1", "1", "1", "1", "1", "1",
        "USD"},
       {"1", "6", "Bens", "1", "01012100", "1", "16", "X", "ABC", "1", "1", "1", "1", "1", "1", "1",
        "USD"},
       {"-1   Tipo das Exportações Inválido :: 6|", "-2   Unidade de Medida Inválido :: 16|",
        "-3   Indicador de Operação Inválido :: X|", "-4   Método Inválido :: ABC|"}},
      {"X310",
       {"Nome", "Pais", "1", "04"},
       {"Nome", "Pais", "1", "04"},
       {"-1   Condição da Pessoa Envolvida na Operação Inválido :: 04|"}},
      {"X320",
       {"1", "06", "Desc", "1", "01012100", "1", "00", "PRL2", "1", "1", "1", "1", "1", "1", "C",
        "EUR"},
       {"1", "06", "Desc", "1", "01012100", "1", "00", "PRL2", "1", "1", "1", "1", "1", "1", "C",
        "EUR"},
       {"-1   Tipo das Importações Inválido :: 06|", "-2   Unidade de Medida Inválido :: 00|",
        "-3   Método Inválido :: PRL2|"}},
      {"X330",
       {"Empresa", "999", "1", "04"},
       {"Empresa", "999", "1", "04"},
       {"-1   Código do País Inválido :: 999|",
        "-2   Condição da Pessoa Envolvida na Operação Inválido :: 04|"}},
      {"X340",
       {"Razao", "NIF", "7", "999", "X", "Xis", "0", "11.222.333/0001-80"},
       {"Razao", "NIF", "7", "999", "X", "Xis", "0", "11222333000180"},
       {"-1   Indicador de Controle Inválido :: 7|", "-2   Código do País Inválido :: 999|",
        "-3   Indicador de Prospecção Inválido :: X|",
        "-4   Indicador de Consolidação Inválido :: Xis|",
        "-5   Motivo da Não Consolidação Inválido :: 0|", "-6   CNPJ Inválido :: 11222333000180|"}},
      {"X410",
       {"999", "X", "X"},
       {"999", "X", "X"},
       {"-1   Código do país Inválido :: 999|",
        "-2   Indicador de Homepage Disponível Inválido :: X|",
        "-3   Indicador de Disponibilidade de Servido Inválido :: X|"}},
      {"X420",
       {"r", "999", "1", "2", "3", "4", "5", "6", "7"},
       {"r", "999", "1", "2", "3", "4", "5", "6", "7"},
       {"-1   Indicar se são roylaties Inválido :: r|", "-2   Código País Inválido :: 999|"}},
      {"X430",
       {"", "1", "2", "3", "4", "5", "6"},
       {"", "1", "2", "3", "4", "5", "6"},
       {"-1   Código País Inválido :: |"}},
      {"X450",
       {"0", "1", "2", "3", "4", "5", "6", "7", "8"},
       {"0", "1", "2", "3", "4", "5", "6", "7", "8"},
       {"-1   Código País Inválido :: 0|"}},
  };
  inicia();
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.codigo);
    // Cases share one erro.txt, so each comparison starts from the length reached by the previous
    // case.
    const auto antes = existe("erro.txt") ? erro().size() : 0;
    EXPECT_EQ(escreve(caso.codigo, em_cp(caso.campos)), -1);
    // A cleared date is blank on both sides of the trace arrow, so X280 supplies its own list: the
    // trace does not show the "31/02/2016" that was passed.
    const auto mostrados = em_cp(caso.no_rastro.empty() ? caso.campos : caso.no_rastro);
    // Compares the complete addition, trace and errors together, with nothing allowed before,
    // between or after them.
    EXPECT_EQ(erro().substr(antes),
              linhas(rastro(caso.codigo, mostrados, em_cp(caso.normalizados))) +
                  parte_erros(caso.erros));
    // Counts rejected calls, not messages: X340 reports six errors here and still adds 1.
    EXPECT_EQ(contadores(caso.codigo).Qtd_Erros, 1);
    EXPECT_EQ(contadores(caso.codigo).Qtd_OK, 0);
  }
  // None of these calls produced a line, and the output file is expected not to exist at all
  // rather than to be empty.
  EXPECT_FALSE(existe("SPEDECF.txt"));
}

// A field over its maximum: cut, observed, and the line still written.
struct Longo {
  // The values go to the writer and into the expected trace without conversion, so they must be
  // ASCII. Being already normalised, their length is also the length the observation reports.
  const char *codigo;
  std::vector<std::string> campos; // each already in normalised form
  std::size_t campo;               // 1-based
  std::size_t maximo;
};

// Over-long input is not an error. The writer returns 0, writes the shortened value and leaves an
// observation in erro.txt, so the same call shows up in both output files.
TEST_F(BlocoX, CampoLongoCortadoComObservacao) {
  const std::string digitos_20 = digitos_30.substr(0, 20);
  // One character more than the 255 allowed in the text fields tested. The round brackets matter:
  // braces would select the constructor that takes a list of characters.
  const std::string texto_256(256, 'T');
  // Most values exceed their limit by exactly one character, so a limit that is off by one shows
  // up at once. X450 goes further, with 30 digits against 19, in the position where X430 accepts
  // all 30. The limits differ between writers even for similar fields, such as a code of 6
  // characters in X400 and of 255 in X390.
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
  inicia();
  std::vector<std::string> esperadas;
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.codigo);
    auto cortados = caso.campos;
    // A reference into cortados, so the resize below shortens the expected copy while caso.campos
    // keeps the full value. The length has to be taken before that resize, or the message would
    // report the limit twice.
    auto &longo = cortados.at(caso.campo - 1);
    const auto passados = longo.size();
    // Cuts from the right, as the writer must. X357's "1055" becomes "105", and the observation
    // then reads "Permitido: 3; Passados: 4".
    longo.resize(caso.maximo);
    const auto antes = existe("erro.txt") ? erro().size() : 0;
    EXPECT_EQ(escreve(caso.codigo, caso.campos), 0);
    // The trace shows the value as received on the left of the arrow and as cut on the right. The
    // observation part follows it, set off by an empty line in the same way as the error part.
    auto bloco = rastro(caso.codigo, caso.campos, cortados);
    bloco.push_back("");
    bloco.push_back(cp("\tObservação do Registro:"));
    // The description is repeated in full, including any trailing spaces, before the tab and the
    // message. It comes from the same table as the trace, so both places must carry the same text.
    bloco.push_back("\t  " + cp(descricoes.at(caso.codigo).at(caso.campo - 1)) +
                    "\tQuantidade de caracteres maior que o permitido - Permitido: " +
                    std::to_string(caso.maximo) + "; Passados: " + std::to_string(passados));
    EXPECT_EQ(erro().substr(antes), linhas(bloco));
    // A cut line adds to both counters: it was written, so it is OK, and it was also observed.
    EXPECT_EQ(contadores(caso.codigo).Qtd_OK, 1);
    EXPECT_EQ(contadores(caso.codigo).Qtd_Obs, 1);
    esperadas.push_back(linha_de(caso.codigo, cortados));
  }
  EXPECT_EQ(sped(), linhas(esperadas));
}

// The six results that may be negative keep a minus sign standing before
// their first digit; every other amount drops it.
TEST_F(BlocoX, SinalSoNosResultadosPositivosOuNegativos) {
  // Tries one amount in one field. campo is 1-based and saida is the value expected in the written
  // line.
  struct Caso {
    const char *codigo;
    std::size_t campo;
    const char *entrada;
    const char *saida;
  };
  // The sign is kept by its place before the first digit, not by being the first character: "R$
  // -5,00" gives "-5,00" and "- 5" gives "-5". In "12-3" a digit comes first, so the minus is
  // dropped and "123" remains. The later rows use unsigned fields of the same writers, where
  // "-1.234,56" turns into "1234,56".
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
    // The description table gives the number of fields, and "0" suits the rest because these four
    // writers take nothing but amounts. A writer with coded or country fields would reject such a
    // filler.
    auto campos = repete(descricoes.at(caso.codigo).size(), "0");
    campos.at(caso.campo - 1) = caso.entrada;
    EXPECT_EQ(escreve(caso.codigo, campos), 0) << caso.codigo << " " << caso.campo;
    // The vector is reused for the expected line, so this must come after the call to escreve.
    // Done earlier, it would send the expected value as the input.
    campos.at(caso.campo - 1) = caso.saida;
    esperadas.push_back(linha_de(caso.codigo, campos));
  }
  EXPECT_EQ(sped(), linhas(esperadas));
  EXPECT_FALSE(existe("erro.txt")) << erro();
}

// One value tried in a single field while the others stay valid, so erros holds at most one
// message. Its shape fits confere directly, which reads an empty list as acceptance.
struct Codificado {
  std::string valor;
  std::vector<std::string> erros; // UTF-8; empty when accepted
};

TEST_F(BlocoX, MetodoDeExportacaoMisturaTresECincoCaracteres) {
  // The method is the fourth check of X300, so its message keeps the number -4 even when it is the
  // only one that fails.
  const auto erro_de = [](const std::string &normalizado) {
    return std::vector<std::string>{"-4   Método Inválido :: " + normalizado + "|"};
  };
  // The three-letter codes tolerate one character after them, as in "PVEA" and "CAPx", but not
  // two, as in "PVEAB". PECEx has to match in full: "PEC" is too short and "PECEX" differs in its
  // last letter. Case matters, so "pve" fails, while a leading space, as in " CAP", does no harm.
  // "PIC00" belongs to the import list below and is refused here.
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
    // Indices are zero-based: 1 is the operation type and 6 the unit of measure. Together with the
    // "S" at index 7 they satisfy the other three checks, leaving the method at index 8 as the
    // only possible error.
    campos[1] = campos[6] = "01";
    campos[7] = "S";
    campos[8] = caso.valor;
    confere("X300", campos, caso.erros);
  }
}

TEST_F(BlocoX, MetodoDeImportacaoComparaCincoCaracteres) {
  const auto erro_de = [](const std::string &normalizado) {
    // X320 has no indicator check before the method, so the method comes third and its message
    // starts with -3, not -4 as in X300.
    return std::vector<std::string>{"-3   Método Inválido :: " + normalizado + "|"};
  };
  // The whole five characters count here: "PRL2" fails although four of them agree with "PRL20".
  // "PVE" and "PECEx", both valid for X300, are refused, so the two method lists must not be
  // merged.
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
    // One field fewer than X300, since there is no indicator between the unit and the method. That
    // is why the method sits at index 7 here and at 8 there.
    auto campos = repete(16, "1");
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
  // "12" passes because it begins with 1 and "01" fails because it begins with 0, so this is no
  // numeric comparison. Words work the same way: "Sim" and "Nao" pass by their initials, "sim"
  // fails on its case, and " N" passes despite the space. An empty value has no first character to
  // match and is refused. The error still quotes the whole normalised value.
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
    // A fully valid row, including a country in the table and a tax number that passes its check.
    // The loop swaps a single field, so an error can come from nowhere else.
    std::vector<std::string> campos = {"Razao", "NIF", "1", "105", "S", "N", "1", "11222333000181"};
    campos.at(caso.campo - 1) = caso.codificado.valor;
    confere("X340", campos, caso.codificado.erros);
  }
}

TEST_F(BlocoX, ProjetoEDatasDoBeneficio) {
  // Codes are matched as text with both digits, so "9" is refused although "09" is a listed
  // project.
  const std::vector<Codificado> projetos = {{"99", {}},
                                            {"00", {}},
                                            {"12", {"-2   Projeto Inválido :: 12|"}},
                                            {"9", {"-2   Projeto Inválido :: 9|"}}};
  const std::vector<Codificado> beneficios = {{"09", {}},
                                              {"10", {"-1   Benefício fiscal Inválido :: 10|"}}};
  // The calendar is really checked: 29 February passes in the leap year 2016 and 31 February does
  // not. An invalid date is cleared before it is reported, which is why the message ends in an
  // empty value and reads the same as for a date that was not given.
  const std::vector<Codificado> inicios = {
      {"29/02/2016", {}},
      {"31/02/2016", {"-3   Prazo de Vigência - Data Início Inválida (DDMMAAAA) :: |"}},
      {"", {"-3   Prazo de Vigência - Data Início Inválida (DDMMAAAA) :: |"}}};
  const std::vector<Codificado> fins = {
      {"01/01/2000", {}}, // before the start: not compared
      {"01092015", {"-4   Prazo de Vigência - Data Final Inválida (DDMMAAAA) :: |"}}};
  inicia();
  const std::vector<std::string> base = {"01", "01", "1", "01/09/2015", "31/12/2020"};
  // Pairs a 1-based field number with its list. Pointers avoid copying the lists, which are locals
  // that outlive the loop.
  const std::pair<std::size_t, const std::vector<Codificado> *> grupos[] = {
      {2, &projetos}, {1, &beneficios}, {4, &inicios}, {5, &fins}};
  for (const auto &[campo, lista] : grupos)
    for (const auto &caso : *lista) {
      SCOPED_TRACE(caso.valor);
      // A fresh copy for each value, so a wrong project or date from one case cannot carry over
      // into the next.
      auto campos = base;
      campos.at(campo - 1) = caso.valor;
      confere("X280", campos, caso.erros);
    }
}

// Runs each country value through six writers that look the country up. X310 and X357 are left out
// because their samples above pass with "Alemanha" and "999", which the lookup would refuse.
TEST_F(BlocoX, PaisConsultadoNaTabelaPeloCampoNormalizado) {
  struct Escritor {
    const char *codigo;
    std::vector<std::string> campos;
    std::size_t campo;
    const char *mensagem;
  };
  // The empty string in each row marks the place of the country, which the loop fills in. The
  // wording and number of the message differ by writer: X340 and X420 check another field first,
  // so theirs is -2, and X410 writes "país" in lower case.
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
  inicia();
  for (const auto &escritor : escritores)
    for (const auto &[argumento, normalizado, encontrado] : paises) {
      SCOPED_TRACE(std::string(escritor.codigo) + " " + argumento);
      // The argument replaces the blank before the call. "1.05" is looked up as "105" and found,
      // whereas "0105" and "10" are not, so the match is on the whole normalised text, neither by
      // number nor by prefix.
      auto campos = escritor.campos;
      campos.at(escritor.campo - 1) = argumento;
      confere(escritor.codigo, campos,
              encontrado
                  ? std::vector<std::string>{}
                  : std::vector<std::string>{escritor.mensagem + std::string(normalizado) + "|"});
    }
}

// The same fields are refused and then accepted within one execution, with just the table file
// changed in between. Reading the countries once at the start and keeping them would fail the
// second check.
TEST_F(BlocoX, PaisIncluidoNaTabelaDuranteAExecucaoEVisto) {
  inicia();
  const std::vector<std::string> campos = {"999", "S", "N"};
  confere("X410", campos, {"-1   Código do país Inválido :: 999|"});
  // The codes are followed by a space before the separator, yet "999" is expected to match, so
  // padding in the first column must not count in the comparison.
  grava_arquivo(entrada / "pais.res", "PAIS;NOME\r\n105 ;BRASIL\r\n999 ;OUTRO\r\n");
  // erro.txt still holds the first refusal. confere looks only at what this call adds, so
  // acceptance here means that nothing follows that earlier block.
  confere("X410", campos, {});
}

} // namespace
