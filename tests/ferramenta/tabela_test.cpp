// The command-line tool's `tabela`: the dynamic tables through the public
// header, as a user reads them.
#include <algorithm>

#include "apoio.h"
#include "ferramenta/apoio_ferramenta.h"

using namespace teste;

namespace {

// Runs the `tabela` command through `roda` and compares exit code, standard output and error text
// with literal expectations. The arguments pick the view: none lists the tables of a layout, a
// table name lists its codes, and a name with a code prints that code in full. Without `--leiaute`
// the answers are those of layout 0012. The expected counts, digests and descriptions restate the
// table data, so a change of that data has to be carried over here. The last test covers argument
// lists that are refused.
TEST(FerramentaTabela, AsTabelasDoLeiaute) {
  const auto resultado = roda({"tabela"});
  EXPECT_EQ(resultado.codigo, 0) << resultado.erros;
  EXPECT_TRUE(resultado.saida.starts_with("Tabelas dinâmicas do leiaute 0012: 72\n"
                                          "tabela        linhas  descrição\n"
                                          "PARTEB_PADRAO  126  Tabela Padrão RFB - Parte B\n"))
      << resultado.saida;
  // The leading newline ties the match to the start of a row. The 18 agrees with the listing of
  // P300 in the next test: codes 1 to 17 plus 11.20.
  EXPECT_TRUE(contem(resultado.saida, "\nP300            18  P300 - Cálculo do IRPJ com Base no "
                                      "Lucro Presumido\n"));
  EXPECT_TRUE(contem(resultado.saida, "sha256: cd009632a519bf5a475fd80aa9525b2bc58fae615b44e08c23"
                                      "b5bce9058f9361).\n"));
  // One line for each of the 72 tables, plus the title, the column headings and two more: 76
  // newlines. A line break inside a description would upset the count.
  EXPECT_EQ(std::count(resultado.saida.begin(), resultado.saida.end(), '\n'), 72 + 4);
  // A different digest for 0011 shows that the option changes the data used, not just the number
  // printed.
  EXPECT_TRUE(contem(roda({"tabela", "--leiaute", "0011"}).saida,
                     "sha256: 1319cb4dd01e669fb7400ba00da833055108b482bd7ff7d8cb70aa6c335b429d"));
}

TEST(FerramentaTabela, UmCodigoPorLinha) {
  // The name is given in lower case on purpose: it must find the same table as P300.
  const auto resultado = roda({"tabela", "p300"});
  EXPECT_EQ(resultado.codigo, 0) << resultado.erros;
  // Equality also fixes the order and the padding. The widest code, 11.20, has five characters and
  // two spaces after it, so code 1 is followed by six; types are padded to three characters in the
  // same way.
  EXPECT_EQ(
      resultado.saida,
      "1      CA   BASE DE CÁLCULO DO IMPOSTO SOBRE O LUCRO PRESUMIDO\n"
      "2      R    IMPOSTO APURADO COM BASE NO LUCRO PRESUMIDO\n"
      "3      CNA  À Alíquota de 15%\n"
      "4      CNA  Adicional\n"
      "5      E    Diferença de IR Devida pela Mudança de Coeficiente sobre a Receita Bruta\n"
      "6      R    DEDUÇÕES\n"
      "7      E    (-) Isenção de Empresas Estrangeiras de Transporte\n"
      "8      E    (-) Isenção e Redução do Imposto\n"
      "9      CNA  (-) Redução por Reinvestimento\n"
      "10     E    (-) Imposto de Renda Retido na Fonte\n"
      "11     E    (-) Imposto Pago no Exterior sobre Lucros, Rendimentos e Ganhos de Capital\n"
      "11.20  E    (-) Programa Emergencial de Retomada do Setor de Eventos (Perse) e o "
      "Programa de Garantia aos Setores Críticos (PGSC) (Art. 4º, Lei nº 14.148/2021). "
      "(01/01/2019 a 31/03/2025)\n"
      "12     E    (-) Imposto de Renda Retido na Fonte por Órgãos, Autarquias e Fundações "
      "Federais (Lei nº 9.430/1996, art. 64)\n"
      "13     E    (-) Imposto de Renda Retido na Fonte pelas Demais Entidades da "
      "Administração Pública Federal (Lei n° 10.833/2003, art. 34)\n"
      "14     E    (-) Imposto Pago Incidente sobre Ganhos no Mercado de Renda Variável\n"
      "15     CNA  IMPOSTO DE RENDA A PAGAR\n"
      "16     E    RECEITAS DA ATIVIDADE IMOBILIÁRIA TRIBUTADAS PELO RET\n"
      "17     E    IMPOSTO DE RENDA POSTERGADO DE PERÍODOS DE APURAÇÃO ANTERIORES\n");
  // A table without types: code and description.
  EXPECT_TRUE(roda({"tabela", "PARTEB_PADRAO"})
                  .saida.starts_with("1000  Prejuízo Fiscal Operacional - Atividade Geral\n"));
}

TEST(FerramentaTabela, UmCodigoComFormulaEOrientacoes) {
  // Here the option comes before the table and the code, and names the layout that the other calls
  // get by default.
  const auto resultado = roda({"tabela", "--leiaute", "0012", "P300", "15"});
  EXPECT_EQ(resultado.codigo, 0) << resultado.erros;
  // The whole text is compared, so a heading such as `Valores:`, which X360 shows below, must not
  // appear for this code.
  EXPECT_EQ(resultado.saida, "P300 15: IMPOSTO DE RENDA A PAGAR\n"
                             "Tipo: CNA (calculada, não alterável)\n"
                             "Vigência: desde 01/01/2015\n"
                             "Formato: NS\n"
                             "Fórmula:\n"
                             "SOMA(P300(3:5)) - SOMA(P300(7:14))\n"
                             "Orientações:\n"
                             "Resultado aritmético dos valores informados nas linhas P300/3 a "
                             "P300/14.\n");
  // A list of values, and a code with two rows.
  const auto lista = roda({"tabela", "X360", "1"});
  EXPECT_TRUE(contem(lista.saida, "Formato: LD\nValores:\nAC=Arquivo Local Completo;\n"))
      << lista.saida;
  // Code 13 of M350A stands for two rows, and both have to be printed, not just the first match.
  const auto repetido = roda({"tabela", "M350A", "13"});
  EXPECT_TRUE(repetido.saida.starts_with("M350A 13: Regras de subcapitalização - ajustes "
                                         "decorrentes de empréstimos com pessoa física"))
      << repetido.saida;
  // The empty line separates the two blocks, and the second repeats the table and code heading.
  EXPECT_TRUE(contem(repetido.saida, "Indicador de relação: 2\n\nM350A 13: Regras de "
                                     "subcapitalização - ajustes decorrentes de empréstimos com "
                                     "pessoas vinculadas"));
}

TEST(FerramentaTabela, ArgumentosErrados) {
  struct Caso {
    std::vector<std::string> argumentos;
    // A fragment to be found in the error text, not the whole of it.
    const char *mensagem;
  };
  // 0004 and 9999 differ: the first is a known layout without dynamic tables, the second is no
  // layout at all, and each has its own message. 9999 is tried with and without a table name,
  // since both forms must reject it.
  const Caso casos[] = {
      {{"tabela", "Z999"}, "o leiaute 0012 não tem a tabela \"Z999\""},
      {{"tabela", "P300", "99"}, "a tabela P300 do leiaute 0012 não tem o código \"99\""},
      {{"tabela", "--leiaute", "0004"},
       "o leiaute \"0004\" não tem tabelas dinâmicas; leiautes "
       "com tabelas: 0011, 0012"},
      {{"tabela", "--leiaute", "9999"},
       "leiaute desconhecido: \"9999\"; leiautes suportados: 0008, 0009, 0010, 0011, 0012 e os "
       "clássicos 0001 a 0004"},
      {{"tabela", "--leiaute", "9999", "P300"}, "leiaute desconhecido: \"9999\""},
      {{"tabela", "P300", "15", "3"}, "tabela recebe no máximo uma tabela e um código"},
      {{"tabela", "--formato", "x"}, "--formato"},
  };
  for (const auto &caso : casos) {
    const auto resultado = roda(caso.argumentos);
    // The same exit code serves for a wrong value and for wrong usage, so only the message tells
    // the cases apart.
    EXPECT_EQ(resultado.codigo, 2) << caso.mensagem;
    EXPECT_TRUE(contem(resultado.erros, caso.mensagem)) << resultado.erros;
    // An error must leave standard output empty, so that a caller who redirects it gets no partial
    // table.
    EXPECT_EQ(resultado.saida, "");
  }
}

} // namespace
