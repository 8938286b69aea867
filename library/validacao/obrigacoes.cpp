// Conditional obligations: the registers the company's parameters (0000,
// 0010, 0020) or a parent record require or forbid, each a row of the
// manual's "Entrada/Saída" column and occurrence notes; and the registers
// the official program fills itself, which the return should not carry.
#include <optional>

#include "texto1252.h"
#include "validacao/manual.h"
#include "validacao/regra.h"
#include "validacao/valor.h"

namespace fiscarel::validacao {

using namespace literais;

namespace {

// These names are the rule codes the table's rows carry, so many registers share one code and the
// register column tells the findings apart. A register may have both an obligation and a
// prohibition under different conditions, as V010 does: required when 0020.IND_DEREX is S,
// forbidden when it is N.
constexpr auto obrigatorio = "REGISTRO_OBRIGATORIO_CONDICIONAL";
constexpr auto esperado = "REGISTRO_ESPERADO"; // required where the return cannot tell: a warning
constexpr auto nao_permitido = "REGISTRO_NAO_PERMITIDO";

// Bookkeeping kept by the company: J, K and the referential plan.
#define COM_ESCRITURACAO                                                                           \
  "0010.FORMA_TRIB em 1,2,3,4,10 ou 0010.FORMA_TRIB em 5,7,8,9 e 0010.TIP_ESC_PRE em C"
// Conditions are written without parentheses, as alternatives joined by "ou", each a chain of "e".
// A macro with no "ou" in it, like this one, can be joined to further "e" terms; one that has an
// "ou" cannot, since the added term would reach only the nearest alternative.
#define LUCRO_REAL "0010.FORMA_TRIB em 1,2,3,4"
// REG must be a string literal, as the pieces are joined by literal concatenation: "L030" yields
// "L030.PER_APUR em A00,... ou L030.PER_APUR mes B". Because of that "ou", L200, L300, N600 and
// N615 do not use the macro but write their extra term out on both sides.
#define PERIODO_COM_BALANCO(REG) REG ".PER_APUR em A00,T01,T02,T03,T04 ou " REG ".PER_APUR mes B"
// A00 is left out here and listed in ANUAL_OU_TRIMESTRAL, so the two lists share no period: an
// N030 of A03 asks for N620 and N660, one of A00 or T02 for N630 and N670.
#define MENSAL(REG) REG ".PER_APUR em A01,A02,A03,A04,A05,A06,A07,A08,A09,A10,A11,A12"
#define ANUAL_OU_TRIMESTRAL(REG) REG ".PER_APUR em A00,T01,T02,T03,T04"
#define OPERACOES_VINCULADAS "0020.IND_OP_EXT em S e 0020.IND_OP_VINC em S"

// Each row gives the rule's code, the register it is about, the condition and the kind; severity
// and the closing note are written only where a row departs from the usual. A row counts for a
// layout only when the layout has its registers and fields, so names in the conditions must match
// the layout's exactly, hyphens included (IND_E-COM_TI). Values listed in two rows trigger both:
// M300.IND_RELACAO 3 asks for M305 and M310, while 1 asks for M305 alone. With OPT_REFIS S,
// FORMA_TRIB 1 asks for Y680 and Y681, and 8 for Y682 instead.
constexpr Obrigacao obrigacoes[] = {
    {obrigatorio, "0021", "0020.IND_PJ_HAB em S", Obrigatorio},
    {obrigatorio, "0035", "0000.TIP_ECF em 1", Obrigatorio},
    {obrigatorio, "J050", COM_ESCRITURACAO, Obrigatorio},
    {obrigatorio, "K030", COM_ESCRITURACAO, Obrigatorio},
    {obrigatorio, "K155", COM_ESCRITURACAO, Obrigatorio},
    {obrigatorio, "L030", LUCRO_REAL, Obrigatorio},
    {obrigatorio, "L100", PERIODO_COM_BALANCO("L030"), Obrigatorio},
    {obrigatorio, "L200",
     "0010.COD_QUALIF_PJ em 01 e L030.PER_APUR em A00,T01,T02,T03,T04 ou "
     "0010.COD_QUALIF_PJ em 01 e L030.PER_APUR mes B",
     Obrigatorio},
    {obrigatorio, "L300",
     "0010.COD_QUALIF_PJ em 01 e L030.PER_APUR em A00,T01,T02,T03,T04 ou "
     "0010.COD_QUALIF_PJ em 01 e L030.PER_APUR mes B",
     Obrigatorio},
    {obrigatorio, "M030", LUCRO_REAL, Obrigatorio},
    {obrigatorio, "M300", "0010.FORMA_TRIB_PER contem R,E", Obrigatorio},
    {obrigatorio, "M305", "M300.IND_RELACAO em 1,3", Obrigatorio},
    {obrigatorio, "M310", "M300.IND_RELACAO em 2,3", Obrigatorio},
    {obrigatorio, "M350", "0010.FORMA_TRIB_PER contem R,E", Obrigatorio},
    {obrigatorio, "M355", "M350.IND_RELACAO em 1,3", Obrigatorio},
    {obrigatorio, "M360", "M350.IND_RELACAO em 2,3", Obrigatorio},
    {obrigatorio, "N030", LUCRO_REAL, Obrigatorio},
    {obrigatorio, "N500", LUCRO_REAL, Obrigatorio},
    {obrigatorio, "N600",
     "0020.IND_LUC_EXP em S e N030.PER_APUR em A00,T01,T02,T03,T04 ou "
     "0020.IND_LUC_EXP em S e N030.PER_APUR mes B",
     Obrigatorio},
    {obrigatorio, "N610", "0020.IND_LUC_EXP em S", Obrigatorio},
    {nao_permitido, "N610", "N030.PER_APUR mes E", Nao_Permitido},
    {obrigatorio, "N615",
     "0020.IND_FIN em S e N030.PER_APUR em A00,T01,T02,T03,T04 ou "
     "0020.IND_FIN em S e N030.PER_APUR mes B",
     Obrigatorio},
    {nao_permitido, "N615", "N030.PER_APUR mes E", Nao_Permitido},
    {obrigatorio, "N620", MENSAL("N030"), Obrigatorio},
    {obrigatorio, "N630", ANUAL_OU_TRIMESTRAL("N030"), Obrigatorio},
    {obrigatorio, "N650", LUCRO_REAL, Obrigatorio},
    {obrigatorio, "N660", MENSAL("N030"), Obrigatorio},
    {obrigatorio, "N670", ANUAL_OU_TRIMESTRAL("N030"), Obrigatorio},
    {obrigatorio, "P030", "0010.FORMA_TRIB em 3,4,5,7 e 0010.FORMA_TRIB_PER contem P", Obrigatorio},
    {obrigatorio, "P100", "0010.TIP_ESC_PRE em C e 0010.IND_REC_RECEITA em 2", Obrigatorio},
    {obrigatorio, "P130", "0020.IND_RED_ISEN em S e 0010.OPT_REFIS em S", Obrigatorio},
    {obrigatorio, "P150", "0010.TIP_ESC_PRE em C e 0010.IND_REC_RECEITA em 2", Obrigatorio},
    {obrigatorio, "P200", "existe P030", Obrigatorio},
    {obrigatorio, "P230", "0020.IND_RED_ISEN em S e 0010.OPT_REFIS em S", Obrigatorio},
    {obrigatorio, "P300", "existe P030", Obrigatorio},
    {obrigatorio, "P400", "existe P030", Obrigatorio},
    {obrigatorio, "P500", "existe P030", Obrigatorio},
    {obrigatorio, "T030", "0010.FORMA_TRIB em 2,4,6,7 e 0010.FORMA_TRIB_PER contem A", Obrigatorio},
    {obrigatorio, "T120", "0010.FORMA_TRIB_PER contem A", Obrigatorio},
    {obrigatorio, "T150", "0010.FORMA_TRIB_PER contem A", Obrigatorio},
    {obrigatorio, "T170", "0010.FORMA_TRIB_PER contem A", Obrigatorio},
    {obrigatorio, "T181", "0010.FORMA_TRIB_PER contem A", Obrigatorio},
    {obrigatorio, "U030", "0010.FORMA_TRIB em 8,9", Obrigatorio},
    {obrigatorio, "U100", "0010.FORMA_TRIB em 8,9 e 0010.TIP_ESC_PRE em C", Obrigatorio},
    {obrigatorio, "U150", "0010.FORMA_TRIB em 8,9 e 0010.TIP_ESC_PRE em C", Obrigatorio},
    {obrigatorio, "U180", "0010.FORMA_TRIB em 8,9 e 0010.FORMA_APUR_I em A,T", Obrigatorio},
    {obrigatorio, "U182",
     "0010.FORMA_TRIB em 8,9 e 0010.APUR_CSLL em A,T ou "
     "0010.FORMA_TRIB em 8,9 e 0010.FORMA_APUR_I em A,T",
     Obrigatorio},
    {obrigatorio, "V010", "0020.IND_DEREX em S", Obrigatorio},
    {nao_permitido, "V010", "0020.IND_DEREX em N", Nao_Permitido},
    {obrigatorio, "X280", "0020.IND_LUC_EXP em S ou 0020.IND_RED_ISEN em S", Obrigatorio},
    {obrigatorio, "X292", "0020.IND_OP_EXT em S e 0020.IND_OP_VINC em N", Obrigatorio},
    {obrigatorio, "X340", "0020.IND_PART_EXT em S", Obrigatorio},
    {obrigatorio, "X350", "0020.IND_PART_EXT em S", Obrigatorio},
    {nao_permitido, "X351", "X340.IND_CONTROLE em 6", Nao_Permitido},
    {obrigatorio, "X352", "X340.IND_CONTROLE em 4,6,10,11", Obrigatorio},
    {obrigatorio, "X353", "X340.IND_CONTROLE em 1,2,3 e X340.IND_CONSOL em S", Obrigatorio},
    {nao_permitido, "X354", "X340.IND_CONTROLE em 6", Nao_Permitido},
    {nao_permitido, "X355", "X340.IND_CONTROLE em 6,11", Nao_Permitido},
    {nao_permitido, "X356", "X340.IND_CONTROLE em 6,11", Nao_Permitido},
    {obrigatorio, "X360", OPERACOES_VINCULADAS, Obrigatorio},
    {obrigatorio, "X365", OPERACOES_VINCULADAS, Obrigatorio},
    {obrigatorio, "X366", OPERACOES_VINCULADAS, Obrigatorio},
    {obrigatorio, "X370", OPERACOES_VINCULADAS, Obrigatorio},
    {obrigatorio, "X371", "X370.VL_COMPENSATORIO maior 0", Obrigatorio},
    {obrigatorio, "X390", "0010.FORMA_TRIB em 8,9", Obrigatorio},
    {obrigatorio, "X400", "0020.IND_E-COM_TI em S", Obrigatorio},
    {obrigatorio, "X410", "0020.IND_E-COM_TI em S", Obrigatorio},
    {obrigatorio, "X430", "0020.IND_REND_SERV em S", Obrigatorio},
    {obrigatorio, "X450", "0020.IND_PGTO_REM em S", Obrigatorio},
    {obrigatorio, "X451", "0020.IND_PGTO_REM em S", Obrigatorio},
    {obrigatorio, "X460", "0020.IND_INOV_TEC em S", Obrigatorio},
    {obrigatorio, "X470", "0020.IND_CAP_INF em S", Obrigatorio},
    {obrigatorio, "X480", "0020.IND_PJ_HAB em S", Obrigatorio},
    {obrigatorio, "X485", "0020.IND_PJ_HAB em S", Obrigatorio},
    {obrigatorio, "X490", "0020.IND_POLO_AM em S", Obrigatorio},
    {obrigatorio, "X500", "0020.IND_ZON_EXP em S", Obrigatorio},
    {obrigatorio, "X510", "0020.IND_AREA_COM em S", Obrigatorio},
    {obrigatorio, "Y520", "0020.IND_REC_EXT em S ou 0020.IND_PGTO_EXT em S", Obrigatorio},
    {nao_permitido, "Y570", "0010.FORMA_APUR_I em D e 0010.APUR_CSLL em D", Nao_Permitido},
    // Dispensed below R$ 100,000.00 of assets abroad, which the return does
    // not state: a warning.
    {esperado, "Y590", "0020.IND_ATIV_EXT em S", Obrigatorio, Gravidade::Aviso, "",
     "dispensado com ativos no exterior abaixo de R$ 100.000,00"},
    {"REGRA_IND_PART_EXT_Y590", "Y590", "0020.IND_PART_EXT em S e 0020.IND_ATIV_EXT em N",
     Obrigatorio, Gravidade::Aviso, "", "confira se há ativos no exterior a declarar"_cp},
    {obrigatorio, "Y600", "0010.FORMA_TRIB em 1,2,3,4,5,6,7", Obrigatorio},
    {obrigatorio, "Y612", "0010.FORMA_TRIB em 8,9", Obrigatorio},
    {obrigatorio, "Y620", "0020.IND_PART_COLIG em S", Obrigatorio},
    {"REGRA_IND_PART_COLIG_Y620", "Y620", "0020.IND_PART_EXT em S e 0020.IND_PART_COLIG em N",
     Obrigatorio, Gravidade::Aviso, "", "confira se há participações a declarar"_cp},
    {obrigatorio, "Y630", "0020.IND_ADM_FUN_CLU em S", Obrigatorio},
    {obrigatorio, "Y640", "0020.IND_PART_CONS em S", Obrigatorio},
    {obrigatorio, "Y650", "Y640.COND_DECL em 1", Obrigatorio},
    {obrigatorio, "Y660", "0000.SIT_ESPECIAL em 2,3,5,6", Obrigatorio},
    {obrigatorio, "Y672", "0010.FORMA_TRIB em 6 ou 0010.FORMA_TRIB em 5,7 e 0010.TIP_ESC_PRE em L",
     Obrigatorio},
    {obrigatorio, "Y680", "0010.OPT_REFIS em S e 0010.FORMA_TRIB fora 8,9", Obrigatorio},
    {obrigatorio, "Y681", "0010.OPT_REFIS em S e 0010.FORMA_TRIB fora 8,9", Obrigatorio},
    {obrigatorio, "Y682", "0010.OPT_REFIS em S e 0010.FORMA_TRIB em 8,9", Obrigatorio},
};

#undef COM_ESCRITURACAO
#undef LUCRO_REAL
#undef PERIODO_COM_BALANCO
#undef MENSAL
#undef ANUAL_OU_TRIMESTRAL
#undef OPERACOES_VINCULADAS

// 0020.IND_QTE_SCP, the number of SCPs of a sócia ostensiva (0000.TIP_ECF
// 1): given then, and equal to its 0035 records; empty otherwise. A field
// against a count: code.
struct Scp {
  // Both are views and own no text, so the struct must not outlive the data the Verificacao handed
  // out; each rule keeps it as a local.
  std::string_view tipo, informado;
  // The line of the 0020 record, where all three rules place their finding, even when the
  // disagreement is with the 0035 records.
  int32_t linha = 0;
};
// Gathers what the three SCP rules share. An empty result means there is nothing to judge, and
// each of them then stays silent.
std::optional<Scp> scp(Verificacao &v) {
  const int campo = v.Campo("0020", "IND_QTE_SCP");
  const Id id = v.acervo().Primeiro("0020");
  // Only the type can be read at this point; the other two members wait until the record is known
  // to exist.
  Scp dados{v.Parametro("0000", "TIP_ECF"), {}, 0};
  // A field number of 0 is taken as no such field. The empty type has to stop here too: it differs
  // from "1", so scp_nao_preencher_qtd would otherwise report a filled count on a return whose
  // type is unknown.
  if (campo == 0 || id == nenhum || dados.tipo.empty()) return std::nullopt;
  dados.informado = v.Valor(id, campo);
  dados.linha = v.acervo().Linha(id);
  return dados;
}

// The three rules split the cases so that a return gets at most one finding from them: type 1 with
// an empty count falls here, another type with a filled count in scp_nao_preencher_qtd, and type 1
// with a filled count in qtd_scp.
void scp_obrigatorio_qtd(Verificacao &v) {
  const auto dados = scp(v);
  if (dados && dados->tipo == "1" && dados->informado.empty())
    v.Achado(dados->linha, "0020",
             "IND_QTE_SCP obrigatório: 0000.TIP_ECF = 1 (sócia ostensiva de SCP)"_cp);
}

void scp_nao_preencher_qtd(Verificacao &v) {
  const auto dados = scp(v);
  // Only emptiness is tested, not the number, so a count of 0 is reported as well. Type 0 with a
  // count of 3 ends the message in "= 0 :: 3".
  if (dados && dados->tipo != "1" && !dados->informado.empty())
    v.Achado(dados->linha, "0020",
             "IND_QTE_SCP deve ficar vazio: 0000.TIP_ECF = " + std::string(dados->tipo) +
                 " :: " + std::string(dados->informado));
}

void qtd_scp(Verificacao &v) {
  const auto dados = scp(v);
  // An empty count is left to scp_obrigatorio_qtd, so that one omission is not reported twice.
  if (!dados || dados->tipo != "1" || dados->informado.empty()) return;
  const auto scps = v.acervo().Ocorrencias(v.acervo().Indice("0035"));
  // Read with 0 decimals, so that "3" is 3 and compares directly with a number of records; the
  // default used for amounts counts in cents.
  const auto informado = Le_Decimal(dados->informado, 0);
  // An unreadable count is reported as a difference too, and testing it first keeps the empty
  // optional from being dereferenced. With "3" given and two 0035 records, the message shows 3
  // against (2).
  if (!informado || *informado != scps)
    v.Achado(dados->linha, "0020",
             "IND_QTE_SCP = " + std::string(dados->informado) +
                 " difere da quantidade de registros 0035 (" + std::to_string(scps) + ")");
}

// The registers the official program fills itself: those it never imports
// (C040 to C355 and E010 to E355, from the recovered bookkeeping and the
// previous return), and those it computes from what it imported. Block
// closers are not among them: their counts are checked on import.
constexpr const char *calculados[] = {"M500", "M510", "Y750", "9100"};

// Gives one warning per register code, not per record, so a block repeated thousands of times
// yields a single finding at its first line.
void preenchidos_pelo_programa(Verificacao &v) {
  const auto &acervo = v.acervo();
  const auto aviso = [&](const char *codigo, const char *efeito) {
    const int indice = acervo.Indice(codigo);
    const auto quantidade = acervo.Ocorrencias(indice);
    // This must come before Primeira_Linha below, as a register that does not occur has no line to
    // point at.
    if (quantidade == 0) return;
    std::string mensagem = std::string(codigo) + " é preenchido pelo programa; "_cp + efeito;
    // The count is added only from two records on; a single one is already identified by the
    // finding's line.
    if (quantidade > 1) mensagem += " (" + std::to_string(quantidade) + " registros)";
    v.Achado(acervo.Primeira_Linha(indice), codigo, std::move(mensagem));
  };
  for (const auto &registro : Registros_Manual()) {
    const std::string_view codigo = registro.codigo;
    // The string_view makes this compare the text and not the pointers. The suffix test skips
    // block closers such as C990 even when their entry column says N.
    if (std::string_view(registro.entrada) == "N" && !codigo.ends_with("990"))
      aviso(registro.codigo, "a linha será desprezada"_cp);
  }
  // This pass does not look at what the first one reported: a code added to calculados must not
  // also be marked N in the manual's table, or it would be warned about twice.
  for (const char *calculado : calculados)
    aviso(calculado, "o que a linha informa será refeito"_cp);
}

// The second column names the registers whose fields a rule reads. The last rule names none: it
// works from counts and first lines alone, just as qtd_scp uses 0035 only through its count.
constexpr Regra regras[] = {
    {"REGRA_SCP_OBRIGATORIO_QTD", "0000 0020", Gravidade::Erro, scp_obrigatorio_qtd},
    {"REGRA_SCP_NAO_PREENCHER_QTD", "0000 0020", Gravidade::Erro, scp_nao_preencher_qtd},
    {"REGRA_QTD_SCP", "0000 0020", Gravidade::Erro, qtd_scp},
    {"PREENCHIDO_PELO_PROGRAMA", "", Gravidade::Aviso, preenchidos_pelo_programa},
};

} // namespace

// The span points into the constant table above, which lives as long as the program, so callers
// may keep it without copying.
std::span<const Obrigacao> Obrigacoes_Parametros() { return obrigacoes; }
std::span<const Regra> Regras_Obrigacoes() { return regras; }

} // namespace fiscarel::validacao
