// The manual's field rules that compare a field with other records: the
// chart of accounts' superior account and subaccounts (J050, J053), a
// result account's nature (K355), what a Lalur entry relates to (M300,
// M350), a Parte B entry's counterpart (M410), an opening balance (M010),
// the sums of X370/X371, N615 and Y660, and values that must not repeat
// (W250 TIN) or combine (X340 IND_CONTROLE).
#include <array>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "acervo/grupos.h"
#include "base/datas.h"
#include "texto1252.h"
#include "validacao/regra.h"
#include "validacao/valor.h"

namespace fiscarel::validacao {

using namespace literais;

namespace {

// The J050 records by account.
std::unordered_map<std::string_view, Id> contas_j050(Verificacao &v) {
  // Keys are views of the text Valor returns, not copies, so the map is for use within one rule's
  // run.
  const int cta = v.Campo("J050", "COD_CTA");
  std::unordered_map<std::string_view, Id> contas;
  // emplace keeps the entry already there, so when two J050 records carry the same code the first
  // one read answers for it.
  for (const Id id : v.Registros("J050"))
    contas.emplace(v.Valor(id, cta), id);
  return contas;
}

// The superior account is synthetic, of a lower level and, from level 3 on,
// of the same nature.
struct Superior {
  // The rule's name, then the codes of the records it reads, separated by spaces when there are
  // several.
  const char *regra, *registros;
  Gravidade gravidade;
  bool nivel; // the level and nature; else, the kind
  const char *contados = "";
};
// Runs for one row of the table: linha.nivel decides whether this pass checks the kind of the
// superior account or its level and nature. Each J050 record finds its superior through the map of
// contas_j050, so the superior may come before or after it.
void conta_superior(Verificacao &v, const Superior &linha) {
  const int sup = v.Campo("J050", "COD_CTA_SUP"), ind = v.Campo("J050", "IND_CTA");
  const int nivel = v.Campo("J050", "NÍVEL"_cp), nat = v.Campo("J050", "COD_NAT");
  const auto contas = contas_j050(v);
  for (const Id id : v.Registros("J050")) {
    const auto codigo = v.Valor(id, sup);
    // An empty code is not looked up, since a J050 record with an empty COD_CTA would otherwise be
    // taken as the superior.
    const auto achada = codigo.empty() ? contas.end() : contas.find(codigo);
    // An account without a superior, or whose superior has no J050 record, gets no finding from
    // either row.
    if (achada == contas.end()) continue;
    const Id superior = achada->second;
    const auto linha_sup = std::to_string(v.acervo().Linha(superior));
    if (!linha.nivel) {
      if (v.Valor(superior, ind) != "S")
        v.Achado(v.acervo().Linha(id), "J050", Verificacao::No_Campo{sup, codigo},
                 "COD_CTA_SUP " + std::string(codigo) + ": a conta superior (linha " + linha_sup +
                     ") não é sintética (IND_CTA = "_cp + std::string(v.Valor(superior, ind)) +
                     ")");
      continue;
    }
    // Levels are read with no decimal places, so the integers compared are the levels themselves
    // and can go into the message as they are. If either cannot be read, neither comparison is
    // made.
    const auto proprio = Le_Decimal(v.Valor(id, nivel), 0);
    const auto acima = Le_Decimal(v.Valor(superior, nivel), 0);
    if (!proprio || !acima) continue;
    // Level comes first, and the nature is looked at only when the level is right, so an account
    // gets at most one finding here. Level 3 under level 3 is reported for its level; level 4
    // under level 3 with another nature is reported for its nature; level 2 under level 1 may
    // differ in nature.
    if (*acima >= *proprio)
      v.Achado(v.acervo().Linha(id), "J050", Verificacao::No_Campo{sup, codigo},
               "COD_CTA_SUP " + std::string(codigo) + ": a conta superior (linha " + linha_sup +
                   ") é do nível "_cp + std::to_string(*acima) + ", não abaixo do "_cp +
                   std::to_string(*proprio));
    else if (*proprio > 2 && v.Valor(superior, nat) != v.Valor(id, nat))
      v.Achado(v.acervo().Linha(id), "J050", Verificacao::No_Campo{sup, codigo},
               "COD_CTA_SUP " + std::string(codigo) + ": a conta superior (linha " + linha_sup +
                   ") é da natureza "_cp + std::string(v.Valor(superior, nat)) + ", não da "_cp +
                   std::string(v.Valor(id, nat)));
  }
}

// A result balance (K355) is of an account of nature 04.
void natureza_permitida_4(Verificacao &v) {
  const int cta = v.Campo("K355", "COD_CTA"), nat = v.Campo("J050", "COD_NAT");
  const auto contas = contas_j050(v);
  for (const Id id : v.Registros("K355")) {
    const auto conta = contas.find(v.Valor(id, cta));
    // A balance whose account is not in J050 is skipped here, and this test must come first
    // because the second half reads through the iterator.
    if (conta == contas.end() || v.Valor(conta->second, nat) == "04") continue;
    const Verificacao::No_Campo campo{cta, v.Valor(id, cta)};
    const auto mensagem = "COD_CTA " + std::string(v.Valor(id, cta)) +
                          ": conta de resultado com natureza " +
                          std::string(v.Valor(conta->second, nat)) + " no J050 da linha " +
                          std::to_string(v.acervo().Linha(conta->second)) + " (deve ser 04)";
    // The message is built once and reported for each line number that Cada_Linha hands over for
    // this record.
    v.acervo().Cada_Linha(id, [&](int32_t numero) { v.Achado(numero, "K355", campo, mensagem); });
  }
}

// An account's subaccounts (J053) share one COD_IDT, and at most two of them
// are of the natures 90, 91, 92, 93 or 95.
struct Subcontas {
  const char *regra, *registros;
  Gravidade gravidade;
  // True compares the COD_IDT of the subaccounts; false counts their natures.
  bool identificacao;
  const char *contados = "";
};
// Grupos pairs each J050 record with the J053 records under it, so the comparison and the count
// stay within one account.
void subcontas(Verificacao &v, const Subcontas &linha) {
  const int idt = v.Campo("J053", "COD_IDT"), nat = v.Campo("J053", "NAT_SUB_CNT");
  for (const auto &[conta, lista] : acervo::Grupos(v.acervo(), "J053", "J050")) {
    // Starts again at zero for each account, which is what makes the limit of two apply per
    // account.
    int naturezas = 0;
    for (const Id id : lista) {
      if (linha.identificacao) {
        // The first subaccount is the reference for the rest. With the codes A, B, A only the
        // second is reported; with A, B, B the second and third are, both citing the first one's
        // line.
        if (v.Valor(id, idt) != v.Valor(lista.front(), idt))
          v.Achado(v.acervo().Linha(id), "J053", Verificacao::No_Campo{idt, v.Valor(id, idt)},
                   "COD_IDT " + std::string(v.Valor(id, idt)) + " difere do " +
                       std::string(v.Valor(lista.front(), idt)) + " da linha " +
                       std::to_string(v.acervo().Linha(lista.front())) + ", da mesma conta");
        continue;
      }
      const auto natureza = v.Valor(id, nat);
      if (natureza == "90" || natureza == "91" || natureza == "92" || natureza == "93" ||
          natureza == "95")
        if (++naturezas == 3)
          v.Achado(v.acervo().Linha(id), "J053", Verificacao::No_Campo{nat, natureza},
                   "Terceira subconta de natureza 90, 91, 92, 93 ou 95 da conta da linha " +
                       std::to_string(v.acervo().Linha(conta)) + " (no máximo duas)"_cp);
    }
  }
}

// What a Lalur or Lacs entry relates to (IND_RELACAO) is what it has under
// it: 1 Parte B only, 2 accounts only, 3 both, 4 neither.
void relacao_inexistente(Verificacao &v) {
  // The same check serves both families of records; each tuple holds the entry, its Parte B child
  // and its accounting child, in the order the loop unpacks them.
  for (const auto &[lancamento, parte_b, contabil] :
       {std::tuple{"M300", "M305", "M310"}, std::tuple{"M350", "M355", "M360"}}) {
    const int rel = v.Campo(lancamento, "IND_RELACAO");
    // These groups are used only to ask whether an entry has children of each kind, not to read
    // the children.
    const auto com_b = acervo::Grupos(v.acervo(), parte_b, lancamento);
    const auto com_conta = acervo::Grupos(v.acervo(), contabil, lancamento);
    for (const Id id : v.Registros(lancamento)) {
      const auto relacao = v.Valor(id, rel);
      const bool b = com_b.contains(id), conta = com_conta.contains(id);
      // Only what the code rules out is tested: 1 fails with an accounting child, 2 with a Parte B
      // child, 4 with either. Code 3 and codes not listed pass whatever is under the entry.
      const bool cabe = relacao == "1"   ? !conta
                        : relacao == "2" ? !b
                        : relacao == "4" ? !b && !conta
                                         : true;
      if (cabe) continue;
      // At least one kind of child is present when this is reached, so when b is false the one to
      // name is the accounting child.
      v.Achado(v.acervo().Linha(id), lancamento, Verificacao::No_Campo{rel, relacao},
               "IND_RELACAO " + std::string(relacao) + " com " +
                   (b && conta ? std::string(parte_b) + " e " + contabil
                               : std::string(b ? parte_b : contabil)) +
                   " sob ele");
    }
  }
}

// A Parte B entry's counterpart is an account of the same tax (M010).
void mesmo_tributo(Verificacao &v) {
  const int ctp = v.Campo("M410", "COD_CTA_B_CTP"), trib = v.Campo("M410", "COD_TRIBUTO");
  const int cta_b = v.Campo("M010", "COD_CTA_B"), trib_b = v.Campo("M010", "COD_TRIBUTO");
  // A multimap, because one Parte B account may have several M010 records with different taxes,
  // and all of them must be kept for the comparison.
  std::multimap<std::string_view, std::string_view> tributos;
  for (const Id id : v.Registros("M010"))
    tributos.emplace(v.Valor(id, cta_b), v.Valor(id, trib_b));
  for (const Id id : v.Registros("M410")) {
    const auto conta = v.Valor(id, ctp);
    const auto [de, ate] = tributos.equal_range(conta);
    // An entry without a counterpart, or with one that M010 does not list, is passed over: there
    // is no tax to compare.
    if (conta.empty() || de == ate) continue;
    // One matching M010 record is enough. An account listed under two taxes accepts entries of
    // either.
    bool mesmo = false;
    for (auto i = de; i != ate; ++i)
      mesmo = mesmo || i->second == v.Valor(id, trib);
    // With no match the range still has at least one record, so de can be read; the message cites
    // the tax of the first.
    if (!mesmo)
      v.Achado(v.acervo().Linha(id), "M410", Verificacao::No_Campo{ctp, conta},
               "COD_CTA_B_CTP " + std::string(conta) + ": conta de outro tributo no M010 (" +
                   std::string(de->second) + "), e o lançamento é do "_cp +
                   std::string(v.Valor(id, trib)));
  }
}

// An account opened within the period starts at zero.
void dt_ap_zero(Verificacao &v) {
  const auto de = Data_Numerica(v.Parametro("0000", "DT_INI"));
  const auto ate = Data_Numerica(v.Parametro("0000", "DT_FIN"));
  const int dt = v.Campo("M010", "DT_AP_LAL"), ini = v.Campo("M010", "VL_SALDO_INI");
  // Stops when the period has no usable start or end. With de at 0, an account whose date also
  // comes out as 0 would count as opened within the period.
  if (de == 0 || ate == 0 || de > ate) return;
  for (const Id id : v.Registros("M010")) {
    const auto data = Data_Numerica(v.Valor(id, dt));
    const auto saldo = Le_Decimal(v.Valor(id, ini));
    // Both ends belong to the period, so an account opened on DT_INI or on DT_FIN itself is
    // checked. A balance that cannot be read is skipped, not taken as zero.
    if (data < de || data > ate || !saldo || *saldo == 0) continue;
    v.Achado(v.acervo().Linha(id), "M010", Verificacao::No_Campo{ini, v.Valor(id, ini)},
             "VL_SALDO_INI " + std::string(v.Valor(id, ini)) + ": a conta foi aberta em " +
                 Data_Com_Barras(v.Valor(id, dt)) + ", dentro do período: deve ser 0,00"_cp);
  }
}

// The compensatory adjustment (X370) is the sum of its accounts (X371).
void vl_compensatorio_mapeado(Verificacao &v) {
  const int vl = v.Campo("X370", "VL_COMPENSATORIO"), valor = v.Campo("X371", "VALOR");
  for (const auto &[transacao, contas] : acervo::Grupos(v.acervo(), "X371", "X370")) {
    const auto declarado = Le_Decimal(v.Valor(transacao, vl));
    // Declared value and parts are read at the same scale and summed as integers, so the
    // comparison below is exact and needs no tolerance.
    int64_t soma = 0;
    bool legivel = declarado.has_value();
    for (const Id id : contas) {
      const auto parcela = Le_Decimal(v.Valor(id, valor));
      // One unreadable part, or a sum that Acumula refuses, leaves legivel false for good, and the
      // short circuit stops further adding. A partial sum is therefore never compared.
      legivel = legivel && parcela && Acumula(soma, *parcela);
    }
    // legivel is tested first because it also vouches that declarado holds a value.
    if (!legivel || soma == *declarado) continue;
    v.Achado(v.acervo().Linha(transacao), "X370", Verificacao::No_Campo{vl, v.Valor(transacao, vl)},
             "VL_COMPENSATORIO " + Formata(*declarado) + " difere da soma dos X371 (" +
                 Formata(soma) + ")");
  }
}

// Incentives (N615): FINOR and FINAM together at most 6%.
void percentual_maior_6_geral(Verificacao &v) {
  const int finor = v.Campo("N615", "PER_INCEN_FINOR"), finam = v.Campo("N615", "PER_INCEN_FINAM");
  for (const Id id : v.Registros("N615")) {
    // Read with four decimal places, so 1% is 10000 and the 6% limit is 60000.
    const auto a = Le_Decimal(v.Valor(id, finor), 4), b = Le_Decimal(v.Valor(id, finam), 4);
    int64_t soma = a.value_or(0);
    // Both values must be present before *b is read. Exactly 6% passes: 3,5 and 2,5 give 35000 +
    // 25000 = 60000, while 3,5 and 2,6 give 61000 and are reported.
    if (!a || !b || !Acumula(soma, *b) || soma <= 60000) continue;
    v.Achado(v.acervo().Linha(id), "N615", Verificacao::No_Campo{finam, v.Valor(id, finam)},
             "PER_INCEN_FINOR + PER_INCEN_FINAM acima de 6%");
  }
}

// A split's heirs (Y660) take the whole equity (total split: SIT_ESPECIAL
// 2, 3 or 5) or what the partial split does not keep (6: PAT_REMAN_CIS).
struct Cisao {
  const char *regra, *registros;
  Gravidade gravidade;
  // True for the partial split, which expects 100% less PAT_REMAN_CIS; false for the total split,
  // which expects 100%.
  bool parcial;
  const char *contados = "";
};
// Both rows of the table call this, and the test on SIT_ESPECIAL lets at most one of them go on
// for a given declaration.
void perc_pat_cisao(Verificacao &v, const Cisao &linha) {
  const auto sit = v.Parametro("0000", "SIT_ESPECIAL");
  // The conditional binds more loosely than the comparisons, so this reads as: for the partial
  // row, leave unless 6; for the total row, leave unless 2, 3 or 5.
  if (linha.parcial ? sit != "6" : sit != "2" && sit != "3" && sit != "5") return;
  // 100% at four decimal places, the scale at which the shares are read below.
  int64_t esperado = 100 * 10000;
  if (linha.parcial) {
    const auto remanescente = Le_Decimal(v.Parametro("0000", "PAT_REMAN_CIS"), 4);
    if (!remanescente) return;
    // If 40% remains, 1000000 - 400000 leaves 600000 to be shared, so heirs with 35% and 25%
    // match.
    esperado -= *remanescente;
  }
  const int perc = v.Campo("Y660", "PERC_PAT_LIQ");
  int64_t soma = 0;
  const auto lista = v.Registros("Y660");
  if (lista.empty()) return; // the Y660's obligation speaks
  for (const Id id : lista) {
    const auto parcela = Le_Decimal(v.Valor(id, perc), 4);
    // One unreadable share ends the check, since the sum of the others would prove nothing.
    if (!parcela || !Acumula(soma, *parcela)) return;
  }
  if (soma == esperado) return;
  // The sum belongs to no single heir, so the finding goes on the first Y660. In the message,
  // adding 10000 to the fraction and dropping its first digit keeps the leading zeros: 600500
  // gives 60 and 10500, written 60,0500.
  v.Achado(v.acervo().Linha(lista.front()), "Y660",
           Verificacao::No_Campo{perc, v.Valor(lista.front(), perc)},
           "Soma dos PERC_PAT_LIQ dos Y660 difere de " + std::to_string(esperado / 10000) + "," +
               std::to_string(esperado % 10000 + 10000).substr(1) +
               "% quando 0000.SIT_ESPECIAL = " + std::string(sit));
}

// A W250 per TIN, save the entities without one (NOTIN).
void tin_unico(Verificacao &v) {
  const int tin = v.Campo("W250", "TIN");
  // Holds, for each TIN, the line where it first appeared.
  std::unordered_map<std::string_view, int32_t> vistos;
  for (const Id id : v.Registros("W250")) {
    const auto valor = v.Valor(id, tin);
    if (valor.empty() || valor == "NOTIN") continue;
    // emplace both looks up and records. On a repeat it leaves the stored line alone, so a second
    // and a third repetition both cite the first occurrence.
    const auto [lugar, novo] = vistos.emplace(valor, v.acervo().Linha(id));
    if (!novo)
      v.Achado(v.acervo().Linha(id), "W250", Verificacao::No_Campo{tin, valor},
               "TIN " + std::string(valor) + " já informado no W250 da linha "_cp +
                   std::to_string(lugar->second));
  }
}

// A controlled company under IND_CONTROLE 10 excludes others under 4 or 6.
void opcao_regime(Verificacao &v) {
  const int ind = v.Campo("X340", "IND_CONTROLE");
  // Zero stands for no record with code 10 found yet, and is also what keeps the first one's line
  // from being replaced.
  int32_t linha_10 = 0;
  // A pass of its own, because the record with 10 may come after those with 4 or 6.
  for (const Id id : v.Registros("X340"))
    if (v.Valor(id, ind) == "10" && linha_10 == 0) linha_10 = v.acervo().Linha(id);
  if (linha_10 == 0) return;
  // Each record with 4 or 6 gets its own finding, on its own line, citing the first record with
  // 10.
  for (const Id id : v.Registros("X340")) {
    const auto valor = v.Valor(id, ind);
    if (valor == "4" || valor == "6")
      v.Achado(v.acervo().Linha(id), "X340", Verificacao::No_Campo{ind, valor},
               "IND_CONTROLE " + std::string(valor) + " com IND_CONTROLE 10 no X340 da linha " +
                   std::to_string(linha_10));
  }
}

// A Parte A entry on an account (M310, M360) takes the indicator of the
// account's final balance in the same period (K155 or K355), when the
// account has one there.
void indicador_contabil_diferente(Verificacao &v) {
  const int per_k030 = v.Campo("K030", "PER_APUR"), per_m030 = v.Campo("M030", "PER_APUR");
  // The keys are joined from three fields and so own their text; the indicators stay as views.
  std::unordered_map<std::string, std::string_view> indicadores; // period|account|cost centre
  // Order matters: emplace keeps the first entry, so when K155 and K355 give the same key the K155
  // indicator is the one used.
  for (const char *saldo : {"K155", "K355"}) {
    const int cta = v.Campo(saldo, "COD_CTA"), ccus = v.Campo(saldo, "COD_CCUS");
    const int ind = v.Campo(saldo, "IND_VL_SLD_FIN");
    for (const auto &[periodo, lista] : acervo::Grupos(v.acervo(), saldo, "K030"))
      for (const Id id : lista)
        indicadores.emplace(std::string(v.Valor(periodo, per_k030)) + "|" +
                                std::string(v.Valor(id, cta)) + "|" +
                                std::string(v.Valor(id, ccus)),
                            v.Valor(id, ind));
  }
  // Starts only once both kinds of balance are in the map, since each detail is checked against
  // either.
  for (const char *detalhe : {"M310", "M360"}) {
    const int cta = v.Campo(detalhe, "COD_CTA"), ccus = v.Campo(detalhe, "COD_CCUS");
    const int ind = v.Campo(detalhe, "IND_VL_CTA");
    for (const auto &[periodo, lista] : acervo::Grupos(v.acervo(), detalhe, "M030"))
      for (const Id id : lista) {
        // The key must be put together exactly as in the first loop, with the period now taken
        // from M030 instead of K030. The bars keep neighbouring fields apart: without them, 1 and
        // 23 would read the same as 12 and 3.
        const auto saldo =
            indicadores.find(std::string(v.Valor(periodo, per_m030)) + "|" +
                             std::string(v.Valor(id, cta)) + "|" + std::string(v.Valor(id, ccus)));
        // The cost centre is part of the match, so a detail without one is compared only with a
        // balance without one. Where no balance matches there is no finding.
        if (saldo == indicadores.end() || saldo->second == v.Valor(id, ind)) continue;
        v.Achado(v.acervo().Linha(id), detalhe, Verificacao::No_Campo{ind, v.Valor(id, ind)},
                 "IND_VL_CTA " + std::string(v.Valor(id, ind)) +
                     " difere do indicador do saldo final da conta " +
                     std::string(v.Valor(id, cta)) + " no período ("_cp +
                     std::string(saldo->second) + ")");
      }
  }
}

constexpr auto erro = Gravidade::Erro;
// Both rows run conta_superior; the last value picks the check, false for the kind and true for
// level and nature.
constexpr Superior superiores[] = {
    {"REGRA_CONTA_NIVEL_SUPERIOR_NAO_SINTETICA", "J050", erro, false},
    {"REGRA_NIVEL_DE_CONTA_NIVEL_SUPERIOR_INVALIDO", "J050", erro, true},
};
// Both rows run subcontas; the last value is true for the COD_IDT comparison and false for the
// count of natures.
constexpr Subcontas de_subcontas[] = {
    {"REGRA_COD_IDT_UNICO_POR_CONTA", "J050 J053", erro, true},
    {"REGRA_NAT_090_UNICA_POR_CONTA", "J050 J053", erro, false},
};
constexpr Cisao cisoes[] = {
    {"REGRA_PERC_PAT_CISAO_TOTAL", "0000 Y660", erro, false},
    {"REGRA_PERC_PAT_CISAO_PARCIAL", "0000 Y660", erro, true},
};
// Rules whose function needs no table row. The size is written out, so it has to change along with
// the number of entries.
constexpr std::array<Regra, 9> avulsas = {{
    {"REGRA_INDICADOR_CONTABIL_DIFERENTE", "K030 K155 K355 M030 M310 M360", Gravidade::Aviso,
     indicador_contabil_diferente},
    {"REGRA_NATUREZA_PERMITIDA_4", "J050 K355", erro, natureza_permitida_4},
    {"REGRA_RELACAO_INEXISTENTE", "M300 M305 M310 M350 M355 M360", erro, relacao_inexistente},
    {"REGRA_MESMO_TRIBUTO", "M010 M410", erro, mesmo_tributo},
    {"REGRA_DT_AP_ZERO", "0000 M010", erro, dt_ap_zero},
    {"REGRA_VL_COMPENSATORIO_MAPEADO", "X370 X371", erro, vl_compensatorio_mapeado},
    {"REGRA_PERCENTUAL_MAIOR_6_GERAL", "N615", Gravidade::Aviso, percentual_maior_6_geral},
    {"REGRA_TIN_UNICO", "W250", erro, tin_unico},
    {"REGRA_OPCAO_REGIME", "X340", erro, opcao_regime},
}};

// Each table is bound to the function that takes its rows, and the resulting rules are joined with
// the single ones into one constant array. A new row in a table becomes a rule without further
// change here.
constexpr auto regras = Junta(Regras_Da_Tabela<superiores, conta_superior>::regras,
                              Regras_Da_Tabela<de_subcontas, subcontas>::regras,
                              Regras_Da_Tabela<cisoes, perc_pat_cisao>::regras, avulsas);

} // namespace

// The span refers to the constant array above, which lasts as long as the program, so the caller
// may keep it.
std::span<const Regra> Regras_Campos_Entre_Registros() { return regras; }

} // namespace fiscarel::validacao
