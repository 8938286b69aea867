// Tax incentives (X280) against the lines of the profit computation that
// take them: the exemptions and reductions of the lucro real (N610) and of
// the lucro presumido (P230), and the revenue they apply to (N600, P130),
// summed over the periods that close the year or a quarter (A00, T01 to T04;
// the months of an annual assessment are cumulative estimates).
#include <algorithm>

#include "texto1252.h"
#include "validacao/regra.h"
#include "validacao/valor.h"

namespace fiscarel::validacao {

using namespace literais;

namespace {

// One row is one rule: the sum of `valor` over the X280 records picked by `atividades` and
// `concedentes` must equal the sum of the computation lines in `linhas`. Each register named in
// `linhas` belongs in `registros` too, since the check uses its index in the layout without
// testing it.
struct Incentivo {
  const char *regra;
  const char *registros;
  Gravidade gravidade;
  const char *atividades;  // X280.IND_ATIV, comma-separated
  const char *concedentes; // X280.IND_CONCEDENTE, comma-separated; "" any
  const char *valor;       // the X280 amount summed
  const char *formas;      // 0010.FORMA_TRIB it applies to; "" any
  // Words are split at spaces, so the codes of one register are joined by commas alone; the
  // register takes exactly four characters and one separator follows it.
  const char *linhas;      // "N610:45 P230:11": register and line codes
  const char *contados = "";
};

// Compares whole elements: "5" is not found in "50,55". An empty list holds nothing, so a caller
// for whom "" means any has to test for it first.
bool na_lista(std::string_view lista, std::string_view valor) {
  while (!lista.empty()) {
    const auto fim = lista.find_first_of(", ");
    if (lista.substr(0, fim) == valor) return true;
    if (fim == std::string_view::npos) break;
    lista.remove_prefix(fim + 1);
  }
  return false;
}

// Adds up both sides in full and only then compares them. An amount that cannot be read or added
// ends the rule without a finding, because a partial sum would show a difference that may not
// exist.
void incentivo(Verificacao &v, const Incentivo &regra) {
  if (*regra.formas && !na_lista(regra.formas, v.Parametro("0010", "FORMA_TRIB"))) return;
  const int atividade = v.Campo("X280", "IND_ATIV");
  const int concedente = v.Campo("X280", "IND_CONCEDENTE");
  const int valor = v.Campo("X280", regra.valor);
  int64_t incentivos = 0;
  std::vector<int32_t> linhas_x280;
  for (const Id id : v.Registros("X280")) {
    if (!na_lista(regra.atividades, v.Valor(id, atividade)) ||
        (*regra.concedentes && !na_lista(regra.concedentes, v.Valor(id, concedente))))
      continue;
    const auto lido = Le_Decimal(v.Valor(id, valor));
    if (!lido || !Acumula(incentivos, *lido)) return;
    linhas_x280.push_back(v.acervo().Linha(id));
  }
  int64_t apurado = 0;
  std::vector<int32_t> linhas_apuracao;
  std::string_view registro_apuracao;
  std::string descricao;
  for (const auto registro_e_codigos : Palavras(regra.linhas)) {
    // "N610:10,15" gives the register "N610" and the codes "10,15".
    const auto codigo = registro_e_codigos.substr(0, 4), codigos = registro_e_codigos.substr(5);
    const int indice = v.acervo().Indice(codigo);
    // The line itself does not carry its period: PER_APUR is read from the record above it, whose
    // register is the parent the layout gives.
    const int periodo = v.acervo().Leiaute().registros[indice].pai;
    const int per_apur = v.Campo(v.acervo().Leiaute().registros[periodo].codigo, "PER_APUR");
    const int codigo_linha = v.Campo(codigo, "CODIGO"), valor_linha = v.Campo(codigo, "VALOR");
    for (const Id id : v.Registros(codigo)) {
      const Id acima = v.acervo().Pai(id);
      if (acima == nenhum || !na_lista("A00,T01,T02,T03,T04", v.Valor(acima, per_apur)) ||
          !na_lista(codigos, v.Valor(id, codigo_linha)))
        continue;
      const auto lido = Le_Decimal(v.Valor(id, valor_linha));
      if (!lido || !Acumula(apurado, *lido)) return;
      // Kept from the same record as the first line number, so the two agree in a finding placed
      // here: with "N610:50 P230:11" and lines only in P230, it is P230.
      if (linhas_apuracao.empty()) registro_apuracao = v.acervo().Codigo(id);
      linhas_apuracao.push_back(v.acervo().Linha(id));
    }
    if (!descricao.empty()) descricao += " e ";
    descricao += std::string(codigo) + " (linhas " + std::string(codigos) + ")";
  }
  if (incentivos == apurado) return;
  const bool com_x280 = !linhas_x280.empty();
  // Without X280 records `incentivos` is 0, so a difference means `apurado` is not, and at least
  // one computation line was read: front() has an element.
  v.Achado(com_x280 ? linhas_x280.front() : linhas_apuracao.front(),
           com_x280 ? "X280" : registro_apuracao,
           std::string("Soma de X280.") + regra.valor + " com IND_ATIV " + regra.atividades +
               (*regra.concedentes ? std::string(" e IND_CONCEDENTE ") + regra.concedentes : "") +
               " (" + Formata(incentivos) + (com_x280 ? ", " + Linhas(linhas_x280) : "") +
               ") difere de " + descricao + " nos períodos A00 e T01 a T04 ("_cp +
               Formata(apurado) +
               (linhas_apuracao.empty() ? std::string() : ", " + Linhas(linhas_apuracao)) + ")");
}

#define LUCRO "0010 X280 N030 N610 P030 P230"
constexpr auto erro = Gravidade::Erro;
// The form decides which lines the exemption is held against: N610 alone for "1,2", P230 alone for
// "5,7", both together for "3,4". Under form 3, an exemption of 100,00 agrees with 60,00 in N610
// and 40,00 in P230.
constexpr Incentivo incentivos[] = {
    {"REGRA_REDUCAO_100", LUCRO, erro, "02", "", "VL_INCENTIVO", "", "N610:45"},
    {"REGRA_REDUCAO_75", LUCRO, erro, "03", "", "VL_INCENTIVO", "", "N610:50 P230:11"},
    {"REGRA_REDUCAO_70", LUCRO, erro, "04", "", "VL_INCENTIVO", "", "N610:55 P230:16"},
    {"REGRA_REDUCAO_50", LUCRO, erro, "05", "", "VL_INCENTIVO", "", "N610:60 P230:21"},
    {"REGRA_REDUCAO_33", LUCRO, erro, "06", "", "VL_INCENTIVO", "", "N610:65 P230:26"},
    {"REGRA_REDUCAO_25", LUCRO, erro, "07", "", "VL_INCENTIVO", "", "N610:70 P230:31"},
    {"REGRA_REDUCAO_12", LUCRO, erro, "08", "", "VL_INCENTIVO", "", "N610:75 P230:36"},
    {"REGRA_REDUCAO_REINVESTIMENTO", LUCRO, erro, "09", "", "VL_INCENTIVO", "", "N610:77 P230:38"},
    {"REGRA_ISENCAO_AM_NE_REAL", LUCRO, erro, "01", "AM,NE", "VL_INCENTIVO", "1,2", "N610:10,15"},
    {"REGRA_ISENCAO_OU_REAL", LUCRO, erro, "01", "OU", "VL_INCENTIVO", "1,2",
     "N610:5,20,25,30,35,40"},
    {"REGRA_ISENCAO_MISTA", LUCRO, erro, "01", "", "VL_INCENTIVO", "3,4",
     "N610:5,20,25,30,35,40 P230:6"},
    {"REGRA_ISENCAO_PRESUMIDO", LUCRO, erro, "01", "", "VL_INCENTIVO", "5,7", "P230:6"},
    {"REGRA_RECEITA_ISENCAO", "0010 X280 N030 N600 P030 P130", Gravidade::Aviso, "01", "",
     "REC_LIQ_INCENTIVO", "", "N600:2,3,4,5,6,7,8,9 P130:2,3,4,5"},
};
#undef LUCRO

} // namespace

std::span<const Regra> Regras_Incentivos() {
  return Regras_Da_Tabela<incentivos, incentivo>::regras;
}

} // namespace fiscarel::validacao
