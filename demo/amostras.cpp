/*
 * Builds the sample arguments from a compact table in which a run of equal fields is written once
 * with its count. Each row pairs a register code with runs of text; expande unrolls them into a
 * map from code to field list, and amostras looks codes up in it. The table is built at static
 * initialization and the map at the first lookup, so amostras must not be called from another
 * file's static initializer. After that nothing changes, and the pointers handed out stay good
 * until the program ends.
 */
#include "amostras.h"

#include <map>

namespace painel {
namespace {

// One argument, or `vezes` copies of it.
struct Trecho {
  // Not explicit, so a bare literal in a row turns into a single field, with vezes at its default
  // of 1. Only the pointer is kept: the text must outlive the table, as string literals do.
  Trecho(const char *v) : valor(v) {}
  // The count goes first and becomes the number of equal fields in expande. It must not be
  // negative, since vector::insert takes it as unsigned; zero would add no field.
  Trecho(int n, const char *v) : vezes(n), valor(v) {}
  int vezes = 1;
  const char *valor;
};

// Lets a row spell out its repetitions: in C155, vezes(3, "0"), "D", vezes(3, "0"), "D", "0" gives
// 3 + 1 + 3 + 1 + 1 = 9 fields.
Trecho vezes(int n, const char *valor) { return {n, valor}; }

// An empty trechos is a valid row, as in 9900, 9990 and 9999: the code is known but has no sample
// fields. The order of the runs is the order of the arguments, so a run added or removed shifts
// the fields after it.
struct Linha {
  const char *codigo;
  std::vector<Trecho> trechos;
};

// Free texts of block W, where any plausible value serves.
const char *const numero_identificacao = "123456789012";
// This and the next two stand side by side in W250, the one row that uses them.
const char *const logradouro = "RUA DAS PALMEIRAS, 100";
const char *const telefone = "556133334444";
const char *const email = "contato@empresa.com.br";

// Points at the header's constant, so a change there reaches 0000, X340, Y550, Y570, Y640 and 9100
// together; cpf does the same for 0930.
const char *const cnpj = cnpj_amostra;
const char *const cpf = cpf_amostra;

// One row per writer button, arguments in parameter order. The samples are
// kept as the window always had them, the few the library rejects included
// (dates and country codes given as "0": the session test lists them).
// clang-format off
const std::vector<Linha> tabela = {
    {"0000", {"LECF", "0001", cnpj, "EMPRESA", vezes(3, "0"), vezes(3, "01/09/2015"), "S", vezes(3, "0")}},
    {"0001", {"0"}},
    {"0010", {"0", "S", "S", "1", "", "", "R", "", "L", "01", "A", "A", "1"}},
    {"0020", {"S", "0", vezes(29, "S")}},
    {"0021", {"S", "N", vezes(14, "S")}},
    {"0030", {vezes(6, "0"), "DF", "5300108", vezes(3, "0")}},
    {"0035", {"0", "0"}},
    {"0930", {"0", cpf, vezes(4, "0")}},
    {"0990", {"0"}},
    {"C001", {"0"}},
    {"C040", {"0", "16/09/2015", "16/09/2015", vezes(6, "0"), "G"}},
    {"C050", {"16/09/2015", "0", "S", vezes(4, "0")}},
    {"C051", {vezes(3, "0")}},
    {"C053", {vezes(3, "0")}},
    {"C100", {"16/09/2015", "0", "0"}},
    {"C150", {"16/09/2015", "16/09/2015"}},
    {"C155", {vezes(3, "0"), "D", vezes(3, "0"), "D", "0"}},
    {"C157", {vezes(3, "0"), "D", "0"}},
    {"C350", {"16/09/2015"}},
    {"C355", {vezes(3, "0"), "D", "0"}},
    {"C990", {"0"}},
    {"E001", {"0"}},
    {"E010", {vezes(4, "0"), "D"}},
    {"E015", {vezes(4, "0"), "D"}},
    {"E020", {"0", "0", "16/09/2015", "0", "0", "16/09/2015", "I", "0", "D"}},
    {"E030", {"16/09/2015", "16/09/2015", "A00"}},
    {"E155", {vezes(3, "0"), "D", vezes(3, "0"), "D"}},
    {"E355", {vezes(3, "0"), "D"}},
    {"E990", {"0"}},
    {"J001", {"0"}},
    {"J050", {"16/09/2015", "01", "S", vezes(4, "0")}},
    {"J051", {"0", "0"}},
    {"J053", {vezes(3, "0")}},
    {"J100", {"16/09/2015", "0", "0"}},
    {"J990", {"0"}},
    {"K001", {"0"}},
    {"K030", {"16/09/2015", "16/09/2015", "A00"}},
    {"K155", {vezes(3, "0"), "D", vezes(3, "0"), "D"}},
    {"K156", {vezes(3, "0")}},
    {"K355", {vezes(3, "0"), "D"}},
    {"K356", {"0", "0", "D"}},
    {"K915", {"A00", "T01", "212", "123", "125", "D", "160", "170", "180", "D", "120", "D", "190", "200", "210", "D", "Justificativa"}},
    {"K935", {"A00", "T01", "212", "001", "150", "D", "160", "D", "Justificativa"}},
    {"K990", {"0"}},
    {"L001", {"0"}},
    {"L030", {"16/09/2015", "16/09/2015", "A00"}},
    {"L100", {"0", "0", "S", vezes(4, "0"), "D", "1", "2", "0", "D"}},
    {"L200", {"1"}},
    {"L210", {vezes(3, "0")}},
    {"L300", {"0", "0", "S", "0", "04", "0", "0", "D"}},
    {"L990", {"0"}},
    {"M001", {"0"}},
    {"M010", {"0", "0", "16/09/2015", "0", "I", "0", "D", "0"}},
    {"M030", {"16/09/2015", "16/09/2015", "A00"}},
    {"M300", {"0", "0", "A", "1", "0", "0"}},
    {"M305", {"0", "0", "D"}},
    {"M310", {vezes(3, "0"), "D"}},
    {"M312", {"0"}},
    {"M315", {"1", "0"}},
    {"M350", {"0", "0", "A", "1", "0", "0"}},
    {"M355", {"0", "0", "D"}},
    {"M360", {vezes(3, "0"), "D"}},
    {"M362", {"0"}},
    {"M365", {"1", "0"}},
    {"M410", {"0", "I", "0", "CR", "0", "0", "S"}},
    {"M415", {"1", "0"}},
    {"M500", {"0", "I", "0", "D", "0", "D", "0", "D", "0", "D"}},
    {"M990", {"0"}},
    {"N001", {"0"}},
    {"N030", {"0", "0", "A00"}},
    {"N500", {vezes(3, "0")}},
    {"N600", {vezes(3, "0")}},
    {"N610", {vezes(3, "0")}},
    {"N615", {vezes(6, "0")}},
    {"N620", {vezes(3, "0")}},
    {"N630", {vezes(3, "0")}},
    {"N650", {vezes(3, "0")}},
    {"N660", {vezes(3, "0")}},
    {"N670", {vezes(3, "0")}},
    {"N990", {"0"}},
    {"P001", {"0"}},
    {"P030", {"0", "0", "A00"}},
    {"P100", {"0", "0", "S", vezes(4, "0"), "D", "1", "2", "0", "D"}},
    {"P130", {vezes(3, "0")}},
    {"P150", {"0", "0", "S", "0", "04", "0", "0", "D"}},
    {"P200", {vezes(3, "0")}},
    {"P230", {vezes(3, "0")}},
    {"P300", {vezes(3, "0")}},
    {"P400", {vezes(3, "0")}},
    {"P500", {vezes(3, "0")}},
    {"P990", {"0"}},
    {"Q001", {"0"}},
    {"Q100", {"8", "0", "0", vezes(3, "19")}},
    {"Q990", {"0"}},
    {"T001", {"0"}},
    {"T030", {"0", "0", "T01"}},
    {"T120", {vezes(3, "0")}},
    {"T150", {vezes(3, "0")}},
    {"T170", {vezes(3, "0")}},
    {"T181", {vezes(3, "0")}},
    {"T990", {"0"}},
    {"U001", {"0"}},
    {"U030", {"10/11/2016", "19/12/2016", "A00"}},
    {"U100", {"0", "0", "S", vezes(4, "0"), "D", "1", "2", "0", "D"}},
    {"U150", {"0", "0", "S", "0", "04", "0", "0", "D"}},
    {"U180", {vezes(3, "0")}},
    {"U182", {vezes(3, "0")}},
    {"U990", {"0"}},
    {"W001", {"0"}},
    {"W100", {"NOME DO GRUPO", "S", "NOME DA CONTROLADORA", "JU", numero_identificacao, "1", "2", "NOME DA ENTIDADE", "JU", numero_identificacao, "20/11/2016", "29/12/2016", "RS", "PT"}},
    {"W200", {"JU", vezes(18, "1234567890123456789"), "1234567"}},
    {"W250", {"TJ", "RAZÃO SOCIAL", "1234567890123456789", "TJ", "1234567890123456789", "TJ", "22", "OECD301", logradouro, telefone, email, vezes(6, "N"), "S", "S", "N", "S", "N", "N", "S", "", ""}},
    {"W300", {"TJ", "S", "S", "N", "N", "S", "S", "N", "S", "S", "N", "", ""}},
    {"W990", {"0"}},
    {"X001", {"0"}},
    {"X280", {"00", "00", vezes(3, "0")}},
    {"X291", {vezes(3, "0")}},
    {"X292", {vezes(3, "0")}},
    {"X300", {"0", "01", vezes(4, "0"), "01", "S", "PVE", vezes(8, "0")}},
    {"X310", {vezes(3, "0"), "01"}},
    {"X320", {"0", "01", vezes(4, "0"), "01", "PIC00", vezes(7, "0"), "001"}},
    {"X330", {"0", "1058", "0", "01"}},
    {"X340", {"255", "255", "10", "1058", "S", "S", "2", cnpj}},
    {"X350", {vezes(14, "0")}},
    {"X351", {vezes(14, "0")}},
    {"X352", {vezes(4, "0")}},
    {"X353", {vezes(6, "0")}},
    {"X354", {vezes(3, "0")}},
    {"X355", {vezes(7, "0")}},
    {"X356", {vezes(3, "0")}},
    {"X357", {"1055", "12345879754", "Razao Social", "12"}},
    {"X390", {vezes(3, "0")}},
    {"X400", {vezes(3, "0")}},
    {"X410", {"0", "S", "S"}},
    {"X420", {"R", vezes(8, "0")}},
    {"X430", {vezes(7, "0")}},
    {"X450", {vezes(9, "0")}},
    {"X460", {vezes(3, "0")}},
    {"X470", {vezes(3, "0")}},
    {"X480", {vezes(3, "0")}},
    {"X490", {vezes(3, "0")}},
    {"X500", {vezes(3, "0")}},
    {"X510", {vezes(3, "0")}},
    {"X990", {"0"}},
    {"Y001", {"0"}},
    {"Y520", {"R", "0", "1", "0", "0"}},
    {"Y540", {vezes(3, "0")}},
    {"Y550", {cnpj, "0", "0"}},
    {"Y560", {vezes(4, "0")}},
    {"Y570", {cnpj, "0", "S", vezes(4, "0")}},
    {"Y580", {"0", "01", "01", "0"}},
    {"Y590", {vezes(5, "0")}},
    {"Y600", {"30/12/2015", "30/03/2016", "1058", "PF", "0", "0", "01", vezes(3, "0"), "01", vezes(5, "0")}},
    {"Y612", {"0", "0", "10", vezes(3, "0")}},
    {"Y620", {vezes(11, "0"), "S", "0", "0", "S", "0"}},
    {"Y630", {vezes(6, "0")}},
    {"Y640", {cnpj, "1", "0", cnpj, "0"}},
    {"Y650", {"0", "0"}},
    {"Y660", {vezes(3, "0")}},
    {"Y671", {vezes(13, "0")}},
    {"Y672", {vezes(16, "0"), "1"}},
    {"Y680", {"01"}},
    {"Y681", {vezes(3, "0")}},
    {"Y682", {"01", "0"}},
    {"Y690", {"01", "0"}},
    {"Y720", {"01", "0", "0"}},
    {"Y800", {"001", "", "Hash do arquivo", "0", "Y800FIM"}},
    {"Y990", {"0"}},
    {"9001", {"0"}},
    {"9100", {vezes(6, "0"), "A00", "123", "234", "325", "456", "123", cnpj, "15785", "123", "1234"}},
    {"9900", {}},
    {"9990", {}},
    {"9999", {}},

};
// clang-format on

std::map<std::string, std::vector<std::string>> expande() {
  std::map<std::string, std::vector<std::string>> saida;
  for (const auto &linha : tabela) {
    // operator[] creates the entry even when the row has no runs, so 9900 maps to an empty list
    // instead of being absent. A code given twice would have the second row's fields appended to
    // the first's, hence one row per code.
    auto &campos = saida[linha.codigo];
    // Each run is appended vezes times, as std::string copies. For 0021, "S", "N", vezes(14, "S"),
    // the list grows to 1, 2 and then 16 fields. The total matters: chama turns down a list whose
    // size differs from the writer's field count.
    for (const auto &t : linha.trechos)
      campos.insert(campos.end(), t.vezes, t.valor);
  }
  return saida;
}

} // namespace

// Null means no row for the code, while a non-null result may still be an empty list, so callers
// must tell the two apart. The list stays owned by the map here.
const std::vector<std::string> *amostras(const std::string &codigo) {
  // Expanded once, on the first call; the map is never altered afterwards, so the addresses
  // returned below do not move.
  static const auto por_codigo = expande();
  const auto achado = por_codigo.find(codigo);
  return achado == por_codigo.end() ? nullptr : &achado->second;
}

} // namespace painel
