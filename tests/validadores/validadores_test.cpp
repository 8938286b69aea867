// The validators: identifiers, coded values, reference-table lookups and the
// exported C functions.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "apoio.h"
#include "validadores/lista_validadores.h"
#include "validadores/validadores.h"

using namespace teste;

namespace {

using Validador = bool (*)(std::string_view);

// The order of the members matters: V fills nome and validador in one go, and the value and the
// expected answer follow it in each row.
struct Caso {
  const char *nome;
  Validador validador;
  std::string valor;
  bool esperado;
};

// Expands to two initialisers, the name as text and the function itself, so the name shown on
// failure cannot drift from the function called. It fits only where a struct has those two members
// side by side.
#define V(nome) #nome, fiscarel::validadores::nome

// A failed row does not stop the others, and its message shows the call as name("value"). Rows
// that look up tables need an open run, which the caller must start; without one they answer
// false.
void confere(const std::vector<Caso> &casos) {
  for (const auto &caso : casos)
    EXPECT_EQ(caso.validador(caso.valor), caso.esperado)
        << caso.nome << "(\"" << caso.valor << "\")";
}

// The exact message for a table lookup made while no run is open. The tests below compare it
// whole, spaces included.
const std::string guarda =
    cp("-0   Função Inicia_SPED não foi chamada antes de chamar uma função de registro");

// This is a plain TEST with no run started: these validators work from the text alone, unlike the
// table lookups further down.
TEST(ValidadoresIdentificacao, DigitosVerificadoresCepUfEMovimento) {
  // In 529.982.247-25 the nine digits weighted 10 down to 2 add up to 295, and 2950 mod 11 gives
  // the first check digit, 2. With weights 11 down to 2 the sum is 347, and 3470 mod 11 gives 5.
  // Ending in 26 breaks the second digit and ending in 15 the first. Empty input is where the two
  // identifiers part: vCPF refuses it and vCNPJ accepts it. For the CEP the limit itself is
  // refused, so 01000000 fails and 01000001 passes.
  confere({
      // CPF: check digits, zeros added on the right, commas, the first 11 digits.
      {V(vCPF), "529.982.247-25", true},
      {V(vCPF), "529.982.247-26", false},
      {V(vCPF), "529.982.247-15", false},
      {V(vCPF), "000.000.000-00|", true},
      {V(vCPF), "11111111111", true},
      {V(vCPF), "99999999999", true},
      {V(vCPF), "", false},
      {V(vCPF), "|", false},
      {V(vCPF), "1234567881", true},  // 12345678810
      {V(vCPF), "1234567890", false}, // 01234567890 lost its leading zero
      {V(vCPF), "01234567890", true},
      {V(vCPF), "529,982,247-25", false},
      {V(vCPF), "52998224725,", true}, // the comma is past the 11th character
      {V(vCPF), "52998224725123", true},
      {V(vCPF), "11.222.333/0001-81", false},
      // CNPJ: empty is valid, repeated digits are not rejected as such.
      {V(vCNPJ), "11.222.333/0001-81", true},
      {V(vCNPJ), "11.222.333/0001-82", false},
      {V(vCNPJ), "11.222.333/0001-91", false},
      {V(vCNPJ), "", true},
      {V(vCNPJ), "|", true},
      {V(vCNPJ), "abc", true},
      {V(vCNPJ), "00.000.000/0000-00|", true},
      {V(vCNPJ), "11111111111111", false},
      {V(vCNPJ), "1122233300182", true}, // 11222333001820
      {V(vCNPJ), "1122233300181", false},
      {V(vCNPJ), "1122233300018199", true},
      {V(vCNPJ), "11,222,333/0001-81", false},
      // CEP: eight characters, above one million, a full last group.
      {V(vCEP), "12345678|", true},
      {V(vCEP), "12345678901", true},
      {V(vCEP), "1234567|", false},
      {V(vCEP), "1234567", false},
      {V(vCEP), "01000000", false},
      {V(vCEP), "01000001", true},
      {V(vCEP), "99999999", true},
      {V(vCEP), "12345-678", false},
      {V(vCEP), "ABCDEFGH", false},
      {V(vCEP), "\xE1\xE1\xE1\xE1\xE1\xE1\xE1\xE1", false},
      {V(vCEP), "", false},
      {V(vCEP), "|", false},
      {V(vCEP), "        ", false},
      // UF: filtered, upper-cased, trimmed, then one of the 28 codes.
      {V(vUF), "sp", true},
      {V(vUF), "SP|", true},
      {V(vUF), " SP ", true},
      {V(vUF), "\tTo\n", true},
      {V(vUF), "SP!", true},
      {V(vUF), "ex", true},
      {V(vUF), "PR", true},
      {V(vUF), "S P", false},
      {V(vUF), "SPX", false},
      {V(vUF), "XX", false},
      {V(vUF), "\xE1SP", false},
      {V(vUF), "", false},
      {V(vUF), "|", false},
      {V(vUF), "  ", false},
      // Movement: the caller's own first character.
      {V(vMovimento), "1|", true},
      {V(vMovimento), "0", true},
      {V(vMovimento), "01", true},
      {V(vMovimento), "1xyz", true},
      {V(vMovimento), "2", false},
      {V(vMovimento), " 1", false},
      {V(vMovimento), "", false},
      {V(vMovimento), "   ", false},
  });
  // vInscEst takes two texts, so it does not fit the Validador type and is called directly. Empty
  // and arbitrary texts are both accepted.
  EXPECT_TRUE(fiscarel::validadores::vInscEst("", ""));
  EXPECT_TRUE(fiscarel::validadores::vInscEst("qualquer", "coisa"));
}

// The rows are grouped by how the value is prepared before it is compared, because that step
// decides what happens to a missing "|", a space or a letter. A validator moved to another kind of
// preparation would still pass its plain valid code but fail the odd ones listed with it.
TEST(ValidadoresCodificados, PreparacoesETestes) {
  // Where the last character is dropped, "2|" becomes 2 and passes, while "2" becomes empty and
  // fails; "08|" is read as the number 8. Where digits are filtered, "0.1|" becomes 01. "N/A" has
  // no digits and is accepted by vInd_tipo_frete and vIND_PGTO_ANT, though both refuse an empty
  // text. For numbers, 00000000001 passes and 99999999999 fails, so the value counts and not the
  // length. In vCST_ICMS, "760" is origin 7 with situation 60, and "0101" passes on its first
  // three characters, but "900|" fails because 900 must be the whole argument.
  confere({
      // Terminator: "|" appended when missing, then the whole code compared.
      {V(vCod_Leiaute), "0003", true},
      {V(vCod_Leiaute), "0003|", true},
      {V(vCod_Leiaute), "3", false},
      {V(vCod_Leiaute), "0005|", false},
      {V(vCod_Leiaute), " 0003", false},
      {V(vCod_Leiaute), "00031", false},
      {V(vCod_Leiaute), "", false},
      {V(vCod_classific_item_4_4_2), "18", true},
      {V(vCod_classific_item_4_4_2), "59|", true},
      {V(vCod_classific_item_4_4_2), "05|", false},
      {V(vCod_classific_item_4_4_2), "|", false},
      // Prefix N: the first N characters, case-sensitive.
      {V(vIND_ATIV), "01|", true},
      {V(vIND_ATIV), "09", true},
      {V(vIND_ATIV), "1|", false},
      {V(vIND_ATIV), "10", false},
      {V(vIND_ATIV), "", false},
      {V(vTIPO_MOV), "SIX", true},
      {V(vTIPO_MOV), "si", false},
      {V(vIND_SIT), "C|", true},
      {V(vIND_SIT), "c", false},
      {V(vIND_SIT), " ", false},
      {V(vTP_LIGACAO), "3", true},
      {V(vTP_LIGACAO), "4", false},
      {V(vCOD_GRUPO_TENSAO), "14", true},
      {V(vCOD_GRUPO_TENSAO), "15", false},
      {V(vCST_IPI), "49|", true},
      {V(vCST_IPI), "06", false},
      {V(vCST_PIS), "56", true},
      {V(vCST_PIS), "57", false},
      {V(vCST_PIS), "00", false},
      {V(vCST_COFINS), "98|", true},
      {V(vCST_COFINS), "00", false},
      // The model list ignores the case of a-z on both sides.
      {V(vCod_modelo_documento_fiscal_4_1_1), "1b", true},
      {V(vCod_modelo_documento_fiscal_4_1_1), "8B|", true},
      {V(vCod_modelo_documento_fiscal_4_1_1), "2e", true},
      {V(vCod_modelo_documento_fiscal_4_1_1), "55", true},
      {V(vCod_modelo_documento_fiscal_4_1_1), "5", false},
      {V(vCod_modelo_documento_fiscal_4_1_1), "03", false},
      {V(vCod_modelo_documento_fiscal_4_1_1), "  ", false},
      // Digits: the whole filtered value; some rows accept no digit at all.
      {V(vInd_tipo_frete), "|", true},
      {V(vInd_tipo_frete), "N/A", true},
      {V(vInd_tipo_frete), "\xE1", true},
      {V(vInd_tipo_frete), "9", true},
      {V(vInd_tipo_frete), "3", false},
      {V(vInd_tipo_frete), "", false},
      {V(vInd_tipo_frete), " \t ", false},
      {V(vIND_PGTO), "|", true},
      {V(vIND_PGTO), "2", true},
      {V(vIND_PGTO), "9", false},
      {V(vIND_PGTO), "", false},
      {V(vIND_PGTO_ANT), "N/A", true},
      {V(vIND_PGTO_ANT), "9|", true},
      {V(vIND_PGTO_ANT), "2", false},
      {V(vIND_PGTO_ANT), "", false},
      {V(vTP_CHC), "01", true},
      {V(vTP_CHC), "0.1|", true},
      {V(vTP_CHC), "011", false},
      {V(vTP_CHC), "1", false},
      {V(vTP_CHC), "05", false},
      {V(vTP_CHC), "|", false},
      // Digits prefix 2.
      {V(vTIPO_ITEM), "1.0", true},
      {V(vTIPO_ITEM), "99", true},
      {V(vTIPO_ITEM), "100", true},
      {V(vTIPO_ITEM), "9", false},
      {V(vTIPO_ITEM), "|", false},
      {V(vCOD_NAT_CC), "09|", true},
      {V(vCOD_NAT_CC), "06", false},
      // First character of the argument itself.
      {V(vIND_PROP), "1xyz", true},
      {V(vIND_PROP), "3", false},
      {V(vIND_PROP), " 1", false},
      {V(vIND_PROP), "\xE1", false},
      {V(vIND_PROP), "", false},
      {V(vIND_PERFIL), "C|", true},
      {V(vIND_PERFIL), "a", false},
      {V(vIND_CTA), "S", true},
      {V(vIND_CTA), "s", false},
      // First digit; one row accepts a value without digits.
      {V(vIND_MOV), "1|", true},
      {V(vIND_MOV), "x0", true},
      {V(vIND_MOV), "2", false},
      {V(vIND_MOV), ",1", false},
      {V(vIND_MOV), "|", false},
      {V(vIND_MOV), "", false},
      {V(vInd_origem_processo), "", true},
      {V(vInd_origem_processo), "|", true},
      {V(vInd_origem_processo), "9", true},
      {V(vInd_origem_processo), "3", false},
      {V(vIDENT_MERC), "2", true},
      {V(vIDENT_MERC), "0", false},
      // Integer, last dropped: whatever the last character is.
      {V(vInd_origem), "2|", true},
      {V(vInd_origem), "2", false},
      {V(vInd_origem), "4|", false},
      {V(vCod_situacao_documento_fiscal), "08|", true},
      {V(vCod_situacao_documento_fiscal), "8", false},
      {V(vCod_situacao_documento_fiscal), "09|", false},
      {V(vCOD_PROD), "3x", true},
      {V(vCOD_PROD), " 2|", true},
      {V(vCOD_PROD), "2 |", false},
      {V(vCOD_PROD), "-1|", false},
      {V(vCOD_PROD), "1,0|", false},
      {V(vCOD_PROD), "0|", false},
      {V(vInd_tipo_transporte), "9|", true},
      {V(vInd_tipo_transporte), "6|", false},
      // Integer, terminator: with or without the "|".
      {V(vInd_tipo_receita), "1", true},
      {V(vInd_tipo_receita), "1|", true},
      {V(vInd_tipo_receita), "01", true},
      {V(vInd_tipo_receita), "2", false},
      {V(vInd_tipo_receita), "|", false},
      {V(vInd_tipo_receita), "", false},
      {V(vIND_REC), "+9", true},
      {V(vIND_REC), "6|", false},
      {V(vIND_REC), "99999999999", false},
      // Integer of digits.
      {V(vIND_APUR_ICMS), "3", true},
      {V(vIND_APUR_ICMS), "08|", true},
      {V(vIND_APUR_ICMS), "9", false},
      {V(vIND_APUR_ICMS), "2", false},
      {V(vIND_APUR_ICMS), "", false},
      {V(vOPER), "-1", true},
      {V(vOPER), "1,0", false},
      {V(vInd_emitente_documento_fiscal), "00000000001", true},
      {V(vInd_emitente_documento_fiscal), "99999999999", false},
      // ICMS: origin and situation in the first three characters, or a
      // simplified-regime code as the whole argument.
      {V(vCST_ICMS), "000", true},
      {V(vCST_ICMS), "090", true},
      {V(vCST_ICMS), "760", true},
      {V(vCST_ICMS), "010|", true},
      {V(vCST_ICMS), "0101", true},
      {V(vCST_ICMS), "102", true},
      {V(vCST_ICMS), "900", true},
      {V(vCST_ICMS), "900|", false},
      {V(vCST_ICMS), "800", false},
      {V(vCST_ICMS), "042", false},
      {V(vCST_ICMS), "104", false},
      {V(vCST_ICMS), "00", false},
      {V(vCST_ICMS), "", false},
  });
}

// Lookups in the fixture's tables, or in tables a test writes.
class TabelasReferencia : public Execucao {};

TEST_F(TabelasReferencia, CodigoSemTerminadorNaColunaDaTabela) {
  // The lookups need an open run; without it they would answer false and add the guard message.
  inicia();
  // The last character is dropped whatever it is: "1101X" looks for 1101 and is found, while
  // "5101" looks for 510 and is not. Codes are compared as text, so "0105|" does not match 105,
  // and a space left in the caller's value, as in "105 |", is not trimmed away.
  confere({
      {V(vCOD_CFOP), "5101|", true},
      {V(vCOD_CFOP), "1101X", true},
      {V(vCOD_CFOP), "5101", false},
      {V(vCOD_CFOP), "CFOP|", false}, // only in the header
      {V(vCOD_CFOP), "5102|", false},
      {V(vCOD_NCM), "01012100|", true},
      {V(vCOD_NCM), "0101210|", false},
      {V(vCod_Municipio), "3550308|", true},
      {V(vCod_Municipio), "3304557|", true},
      {V(vCod_Municipio), "355030|", false},
      {V(vCOD_PAIS), "105|", true},
      {V(vCOD_PAIS), "249|", true},
      {V(vCOD_PAIS), "0105|", false},
      {V(vCOD_PAIS), "105 |", false},
      {V(vCOD_PAIS), "|", false},
      {V(vCOD_PAIS), "", false},
  });
  // A code that is merely absent is an ordinary answer and gives no message.
  EXPECT_TRUE(mensagens.empty());
}

// Shows which part of a line is taken as its code, and how line ends, blank lines and a missing
// last line break are treated. The CFOP column is read by position from the start of the line: a
// leading space makes 5101 unfindable, and 7777 is found though more digits follow it. The country
// column ends at the ';' and is trimmed of spaces and tabs.
TEST_F(TabelasReferencia, FormatosDeLinha) {
  // Read in pieces, this line would offer "9999" at the start of each piece.
  const std::string longa = "7777" + std::string(6000, '9') + "\r\n";
  struct Linha {
    const char *arquivo;
    std::string conteudo;
    Validador validador;
    std::string valor;
    bool esperado;
  } casos[] = {
      {"cfop.res", "CFOP\n5101;x\n5102", fiscarel::validadores::vCOD_CFOP, "5102|", true},
      {"cfop.res", "CFOP\n5101;x\n5102", fiscarel::validadores::vCOD_CFOP, "5101|", true},
      {"cfop.res", "5101;x\r\n", fiscarel::validadores::vCOD_CFOP, "5101|", false},
      {"cfop.res", "CFOP\r\n510\r\n", fiscarel::validadores::vCOD_CFOP, "5101", true},
      {"cfop.res", "CFOP\n510\n", fiscarel::validadores::vCOD_CFOP, "510|", true},
      {"cfop.res", "CFOP\r\n 5101;x\r\n", fiscarel::validadores::vCOD_CFOP, "5101|", false},
      {"cfop.res", "CFOP\r\n\r\n5101\r\n", fiscarel::validadores::vCOD_CFOP, "|", true},
      {"cfop.res", "CFOP\r\n\r\n5101\r\n", fiscarel::validadores::vCOD_CFOP, "", true},
      {"cfop.res", "CFOP\r\n" + longa + "5101\r\n", fiscarel::validadores::vCOD_CFOP, "7777|",
       true},
      {"cfop.res", "CFOP\r\n" + longa + "5101\r\n", fiscarel::validadores::vCOD_CFOP, "5101|",
       true},
      {"cfop.res", "CFOP\r\n" + longa + "5101\r\n", fiscarel::validadores::vCOD_CFOP, "9999|",
       false},
      {"cfop.res", "", fiscarel::validadores::vCOD_CFOP, "|", false},
      {"pais.res", "PAIS\r\n013\t;X\r\n", fiscarel::validadores::vCOD_PAIS, "013|", true},
      {"pais.res", "PAIS\r\n 13 ;X\r\n", fiscarel::validadores::vCOD_PAIS, "13|", true},
      {"pais.res", "PAIS\r\n    ;X\r\n", fiscarel::validadores::vCOD_PAIS, "|", true},
      {"pais.res", "PAIS\r\n105\r\n", fiscarel::validadores::vCOD_PAIS, "105|", true},
      {"ncm.res", "NCM\r\n01012100\r\n", fiscarel::validadores::vCOD_NCM, "01012100|", true},
      {"ncm.res", "NCM\r\n0101210\r\n", fiscarel::validadores::vCOD_NCM, "01012100|", false},
      {"municipio.res", "M\n3550308", fiscarel::validadores::vCod_Municipio, "3550308|", true},
  };
  inicia();
  for (const auto &caso : casos) {
    // The run stays open while the tables are rewritten, so each answer also depends on the lookup
    // noticing the new content instead of using the copy from an earlier row.
    grava_arquivo(entrada / caso.arquivo, caso.conteudo);
    EXPECT_EQ(caso.validador(caso.valor), caso.esperado)
        << caso.arquivo << " " << caso.conteudo.substr(0, 40) << " <- " << caso.valor;
  }
  // The empty table is among the rows, so a table without lines is not reported as one that cannot
  // be read.
  EXPECT_TRUE(mensagens.empty());
}

// A table replaced during an open run must take effect at the next lookup, with no new start.
TEST_F(TabelasReferencia, TabelaRelidaACadaConsulta) {
  inicia();
  EXPECT_FALSE(fiscarel::validadores::vCOD_CFOP("5102|"));
  grava_arquivo(entrada / "cfop.res", "CFOP\r\n5102;Nova\r\n");
  EXPECT_TRUE(fiscarel::validadores::vCOD_CFOP("5102|"));
  // The old code has to be gone as well: the new content replaces the earlier copy and is not
  // added to it.
  EXPECT_FALSE(fiscarel::validadores::vCOD_CFOP("5101|"));
}

TEST_F(TabelasReferencia, TabelaAusenteRespondeZeroEAvisa) {
  // The run is started while the tables still exist; they are removed afterwards, so the lookups
  // are what meets the missing files.
  inicia();
  std::vector<std::string> avisos;
  // The order of these names must match the order of the lookups below, because the messages are
  // compared as a sequence.
  for (const char *arquivo : {"cfop.res", "ncm.res", "municipio.res", "pais.res"}) {
    std::filesystem::remove(entrada / arquivo);
    avisos.push_back(cp("Erro. Não foi possível ler a tabela de referência ") +
                     (entrada / arquivo).string() + cp(": o arquivo não existe"));
  }
  confere({
      {V(vCOD_CFOP), "5101|", false},
      {V(vCOD_NCM), "01012100|", false},
      {V(vCod_Municipio), "3550308|", false},
      {V(vCOD_PAIS), "105|", false},
  });
  // Four tables give four messages: one table having been reported does not silence the others.
  EXPECT_EQ(mensagens, avisos);
}

// The guard is checked both before the first run and after a finished one, so finishing a run must
// close the lookups again.
TEST_F(TabelasReferencia, SemExecucaoAbertaMostraAGuarda) {
  const std::vector<Caso> casos = {
      {V(vCOD_CFOP), "5101|", false},
      {V(vCOD_NCM), "01012100|", false},
      {V(vCod_Municipio), "3550308|", false},
      {V(vCOD_PAIS), "105|", false},
  };
  confere(casos);
  // One message for each of the four calls. Each validator is called once, so this also shows that
  // the guard does not depend on which table is asked for.
  EXPECT_EQ(mensagens, std::vector<std::string>(4, guarda));
  inicia();
  Finaliza_SPED();
  // Without clearing, the four messages of the first round would be counted with those of the
  // second.
  mensagens.clear();
  confere(casos);
  EXPECT_EQ(mensagens, std::vector<std::string>(4, guarda));
}

TEST_F(TabelasReferencia, TabelasReais) {
  // FISCAREL_TABELAS takes the place of the fixture's input folder. The assertion ends the test if
  // the start fails, since the lookups would then answer false for a reason unrelated to the
  // tables.
  ASSERT_EQ(Inicia_SPED(saida.string().c_str(), FISCAREL_TABELAS), 0);
  // Finding 38249989 shows that the long line before it was consumed up to its end and did not
  // upset the line that follows. The seven digits 3824998 begin both of those codes but are not a
  // match, so a partial code is refused on the real table too.
  confere({
      {V(vCOD_CFOP), "5101|", true},
      {V(vCOD_NCM), "38249988|", true}, // a line of over 1,400 bytes
      {V(vCOD_NCM), "38249989|", true}, // the line after it
      {V(vCOD_NCM), "3824998|", false},
      {V(vCod_Municipio), "3550308|", true},
      {V(vCOD_PAIS), "105|", true},
      {V(vCOD_PAIS), "0105|", false},
  });
}

// The C exports, each called through the public header with a valid and an
// invalid value; the lookups read the real tables.
class ValidadoresExportados : public Execucao {};

using Exportado = uint8_t(FISCAREL_CALL *)(const char *);

// Like V, but it names the function without the namespace, so the row calls the C export and not
// the C++ validator of the same name.
#define E(nome) #nome, nome

// Besides the answers, this test checks its own coverage: the names in the rows are compared with
// the list of validators, so a validator added to the list needs a row here.
TEST_F(ValidadoresExportados, TodosRespondemUmEZero) {
  // A valid and an invalid value per export show that it is wired to a validator that tells them
  // apart. In 12.ABC.345/01DE-35 a letter counts as its ASCII code minus 48, so A is 17. The
  // weighted sum of the twelve characters is 459, which leaves 8 modulo 11 and gives 11 - 8 = 3;
  // with that digit added, the second sum is 424, which leaves 6 and gives 5. Ending in 36
  // therefore fails. Some invalid values, such as "5101" and "8", are good codes that lack the
  // final character those validators drop.
  const struct {
    const char *nome;
    Exportado funcao;
    const char *valido, *invalido;
  } casos[] = {
      {E(vCNPJ), "11.222.333/0001-81", "11.222.333/0001-82"},
      {E(vCNPJ_Alfanumerico), "12.ABC.345/01DE-35", "12.ABC.345/01DE-36"},
      {E(vCPF), "529.982.247-25", "529.982.247-26"},
      {E(vCEP), "12345678|", "1234567|"},
      {E(vUF), "sp", "XX"},
      {E(vMovimento), "1|", "2"},
      {E(vCOD_CFOP), "5101|", "5101"},
      {E(vCOD_NCM), "01012100|", "0101210|"},
      {E(vCod_Municipio), "3550308|", "3550309|"},
      {E(vCOD_PAIS), "105|", "0105|"},
      {E(vCod_Leiaute), "0003|", "0005|"},
      {E(vInd_tipo_titulo_credito), "99|", "98|"},
      {E(vInd_emitente_titulo), "1", "2"},
      {E(vIND_ATIV), "09", "10"},
      {E(vCod_situacao_documento_fiscal), "08|", "8"},
      {E(vInd_tipo_transporte), "9|", "6|"},
      {E(vInd_tipo_operacao), "0", "A"},
      {E(vInd_emitente_documento_fiscal), "01", "2"},
      {E(vInd_origem_processo), "9", "3"},
      {E(vInd_tipo_referencia_base), "3", "4"},
      {E(vInd_tipo_receita), "1", "2"},
      {E(vCod_classific_item_4_4_2), "59|", "05|"},
      {E(vCod_modelo_documento_fiscal_4_1_1), "1b", "03"},
      {E(vInd_tipo_veiculo_transportador), "1", "2"},
      {E(vInd_natureza_frete), "x1", "2"},
      {E(vInd_tipo_frete), "N/A", ""},
      {E(vInd_tipo_transporte_carga_coletada), "9", "6"},
      {E(vInd_tipo_servico_prestado), "4", "5"},
      {E(vInd_origem), "2|", "2"},
      {E(vIND_PERFIL), "C", "c"},
      {E(vCOD_FIN), "0", "2"},
      {E(vIDENT_MERC), "2", "0"},
      {E(vTIPO_ITEM), "1.0", "9"},
      {E(vIND_OPER), "1", "2"},
      {E(vIND_PGTO), "|", "9"},
      {E(vIND_PGTO_ANT), "9", "2"},
      {E(vCOD_DOC_IMP), "1", "2"},
      {E(vIND_APUR), "0|", "2"},
      {E(vTP_PROD), "2", "3"},
      {E(vIND_ARM), "1", "2"},
      {E(vIND_VEIC_OPER), "9", "4"},
      {E(vIND_FRT_RED), "9", "3"},
      {E(vIND_NAV), "0", "2"},
      {E(vIND_TFA), "9", "3"},
      {E(vIND_REC), "9", "6"},
      {E(vIND_MOV_ST), "1", "2"},
      {E(vIND_MOV), "0|", "2|"},
      {E(vIND_AJ), "1", "2"},
      {E(vIND_DOC), "9", "3"},
      {E(vIND_PROP), "1xyz", "3"},
      {E(vIND_DOC_Informe_tipo_documento), "1", "2"},
      {E(vTP_CHC), "01", "011"},
      {E(vTIPO_MEDICAO), "1", "2"},
      {E(vCOD_NAT_CC), "09", "06"},
      {E(vIND_CTA), "S", "s"},
      {E(vTIPO_MOV), "OT|", "ot"},
      {E(vCOD_DISP), "05", "06"},
      {E(vTP_LIGACAO), "3", "4"},
      {E(vCOD_GRUPO_TENSAO), "14", "15"},
      {E(vTP_ASSINANTE), "6", "7"},
      {E(vOPER), "0", "2"},
      {E(vIND_APUR_ICMS), "08|", "9"},
      {E(vCST_ICMS), "090", "800"},
      {E(vCST_IPI), "49", "06"},
      {E(vCST_PIS), "98|", "00"},
      {E(vCST_COFINS), "56", "57"},
      {E(vCOD_PROD), "3|", "3"},
      {E(vIND_SIT), "D", "d"},
  };
  // The rows include table lookups, so the run must be open before the loop; if the start fails,
  // the test ends here.
  ASSERT_EQ(Inicia_SPED(saida.string().c_str(), FISCAREL_TABELAS), 0);
  std::set<std::string> testados;
  for (const auto &caso : casos) {
    testados.insert(caso.nome);
    // The exports return a uint8_t, and the comparison is with exactly 1 and 0, not just with a
    // value that counts as true.
    EXPECT_EQ(caso.funcao(caso.valido), 1) << caso.nome << "(\"" << caso.valido << "\")";
    EXPECT_EQ(caso.funcao(caso.invalido), 0) << caso.nome << "(\"" << caso.invalido << "\")";
  }
// The list macro applies this one to each name, turning the list into quoted texts separated by
// commas. The comma left at the end is allowed in an initialiser list.
#define FISCAREL_NOME(nome) #nome,
  const std::set<std::string> exportados = {FISCAREL_VALIDADORES(FISCAREL_NOME)};
#undef FISCAREL_NOME
  // The sets must be equal, so the check works both ways: a listed validator without a row fails,
  // and so does a row whose name is not in the list. A name repeated in the rows would not show,
  // as a set keeps one copy.
  EXPECT_EQ(testados, exportados);
  // vInscEst has two parameters, so it does not fit the Exportado type and is checked outside the
  // table.
  EXPECT_EQ(vInscEst("", ""), 1);
  // Refused values, including codes absent from a table, must not produce messages.
  EXPECT_TRUE(mensagens.empty());
}

// The same validators by name, as tools reach them: the list in order, the
// ones that read the tables, and a call by name answering as the export does.
TEST_F(ValidadoresExportados, PorNomeComoAsExportacoes) {
#define FISCAREL_NOME(nome) #nome,
  // A vector, because the position of a name is compared with its index below.
  const std::vector<std::string> lista = {FISCAREL_VALIDADORES(FISCAREL_NOME)};
  // A set is enough here, as this list serves just to tell whether a name belongs to it.
  const std::set<std::string> tabelas = {FISCAREL_VALIDADORES_TABELAS(FISCAREL_NOME)};
#undef FISCAREL_NOME
  // The loop uses the size of lista for its indexes, so a different count ends the test before it
  // begins.
  ASSERT_EQ(Info_Quantidade_Validadores(), static_cast<int32_t>(lista.size()));
  for (std::size_t i = 0; i < lista.size(); ++i) {
    const char *nome = Info_Nome_Validador(static_cast<int32_t>(i));
    // This must stop the test: the next line compares the pointer with a std::string, which is not
    // defined for null.
    ASSERT_NE(nome, nullptr) << i;
    EXPECT_EQ(nome, lista[i]);
    EXPECT_EQ(Info_Validador_Tabelas(nome), tabelas.contains(nome) ? 1 : 0) << nome;
  }
  // Valid indexes run from 0 to the size minus one. The two values just outside that range must
  // give null instead of reading past the list.
  EXPECT_EQ(Info_Nome_Validador(-1), nullptr);
  EXPECT_EQ(Info_Nome_Validador(static_cast<int32_t>(lista.size())), nullptr);
  // vInscEst takes two texts: it is called by its own name only.
  for (const char *desconhecido :
       {"vInscEst", "vcnpj", "vCNPJ ", "", static_cast<const char *>(nullptr)}) {
    // The answer -1 keeps an unknown name apart from 0, which is a real answer. Names must match
    // exactly: a different case or a trailing space makes them unknown, and null is treated the
    // same way. The conditional keeps a null pointer out of the failure message.
    EXPECT_EQ(Info_Validador_Tabelas(desconhecido), -1) << (desconhecido ? desconhecido : "null");
    EXPECT_EQ(Valida_Por_Nome(desconhecido, "1"), -1) << (desconhecido ? desconhecido : "null");
  }

  // The run is opened at this point because the rows below look up a table; the queries by name
  // above were made without one.
  ASSERT_EQ(Inicia_SPED(saida.string().c_str(), FISCAREL_TABELAS), 0);
  // A null value is read as an empty text, so the answer depends on the validator: vCNPJ accepts
  // it with 1 and vCPF refuses it with 0. Neither gives the -1 of an unknown name.
  const struct {
    const char *nome, *valor;
    int32_t resposta;
  } casos[] = {
      {"vCNPJ", "11.222.333/0001-81", 1},
      {"vCNPJ", "11.222.333/0001-82", 0},
      {"vCNPJ", nullptr, 1},
      {"vCPF", nullptr, 0},
      {"vCOD_PAIS", "105|", 1},
      {"vCOD_PAIS", "0105|", 0},
      {"vIND_SIT", "D", 1},
      {"vIND_SIT", "d", 0},
  };
  for (const auto &caso : casos)
    EXPECT_EQ(Valida_Por_Nome(caso.nome, caso.valor), caso.resposta)
        << caso.nome << "(\"" << (caso.valor ? caso.valor : "null") << "\")";
  EXPECT_TRUE(mensagens.empty());
}

TEST_F(ValidadoresExportados, ArgumentoNuloLidoComoVazio) {
  // With a run open, the 0 from vCOD_PAIS below comes from the lookup and not from the guard,
  // which would also answer 0.
  inicia();
  // The answers are the ones these validators give for "": the CNPJ and the origin of the process
  // accept an empty value, while the CPF and the layout code do not.
  EXPECT_EQ(vCNPJ(nullptr), 1);
  EXPECT_EQ(vCPF(nullptr), 0);
  EXPECT_EQ(vInd_origem_processo(nullptr), 1);
  EXPECT_EQ(vCod_Leiaute(nullptr), 0);
  // The null becomes an empty code, and the fixture's country table has no line with one, so it is
  // not found.
  EXPECT_EQ(vCOD_PAIS(nullptr), 0);
  EXPECT_EQ(vInscEst(nullptr, nullptr), 1);
}

} // namespace
