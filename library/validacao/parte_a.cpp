// The Parte A entries of the e-Lalur and e-Lacs (M300, M350) against their
// detail: each entry equal to the sum of its Parte B and accounting
// accounts, and an accounting account's value that is none of its period's
// figures detailed by the entries it takes (M312, M362). Every amount is
// read in exact cents; a value that cannot be read leaves its sum unchecked
// (the field check reports it).
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "acervo/grupos.h"
#include "texto1252.h"
#include "validacao/contas_e_periodos.h"
#include "validacao/regra.h"
#include "validacao/valor.h"

namespace fiscarel::validacao {

using namespace literais;

namespace {

// ---- Parte A entries and their detail -----------------------------------

// A Parte A entry (M300, M350) equals the sum of its detail: the Parte B
// accounts (M305, M355) when IND_RELACAO is 1, the accounting accounts
// (M310, M360) when 2, either or both when 3. An addition (A) or a Parte A
// entry (L) counts debits up, and credits down, save the credits of balance
// sheet accounts; an exclusion (E) or a loss offset (P) the reverse. An
// account whose nature the chart does not give leaves its entry unchecked.
struct Detalhado {
  const char *regra, *registros;
  Gravidade gravidade;
  const char *lancamento, *parte_b, *contabil;
  const char *contados = "";
};
void valor_detalhado(Verificacao &v, const Detalhado &d) {
  const int codigo = v.Campo(d.lancamento, "CODIGO"),
            tipo = v.Campo(d.lancamento, "TIPO_LANCAMENTO");
  const int relacao = v.Campo(d.lancamento, "IND_RELACAO"), valor = v.Campo(d.lancamento, "VALOR");
  const int b_vl = v.Campo(d.parte_b, "VL_CTA"), b_ind = v.Campo(d.parte_b, "IND_VL_CTA");
  const int c_cta = v.Campo(d.contabil, "COD_CTA"), c_vl = v.Campo(d.contabil, "VL_CTA");
  const int c_ind = v.Campo(d.contabil, "IND_VL_CTA");
  const int j_cta = v.Campo("J050", "COD_CTA"), j_nat = v.Campo("J050", "COD_NAT");
  if (v.Registros(d.lancamento).empty()) return;
  // The natures of the accounts the detail names.
  std::unordered_map<std::string_view, std::string_view> naturezas;
  for (const Id id : v.Registros(d.contabil))
    naturezas.emplace(v.Valor(id, c_cta), std::string_view());
  for (const Id id : v.Registros("J050"))
    if (const auto conta = naturezas.find(v.Valor(id, j_cta)); conta != naturezas.end())
      conta->second = v.Valor(id, j_nat);
  const auto de_b = acervo::Grupos(v.acervo(), d.parte_b, d.lancamento);
  const auto de_c = acervo::Grupos(v.acervo(), d.contabil, d.lancamento);
  for (const Id id : v.Registros(d.lancamento)) {
    const auto t = v.Valor(id, tipo), r = v.Valor(id, relacao);
    const bool soma_debitos = t == "A" || t == "L";
    if ((!soma_debitos && t != "E" && t != "P") || (r != "1" && r != "2" && r != "3")) continue;
    const auto informado = Le_Decimal(v.Valor(id, valor));
    if (!informado) continue;
    bool legivel = true;
    // Debits count up for A and L, down for E and P.
    const auto sinal = [&](std::string_view indicador, bool patrimonial) -> int64_t {
      const bool debito = indicador == "D";
      return (debito != patrimonial) == soma_debitos ? 1 : -1;
    };
    int64_t soma_b = 0, soma_c = 0;
    std::vector<int32_t> linhas_b, linhas_c;
    if (const auto filhos = de_b.find(id); filhos != de_b.end())
      for (const Id filho : filhos->second) {
        const auto vl = Le_Decimal(v.Valor(filho, b_vl));
        legivel = legivel && vl && Acumula(soma_b, sinal(v.Valor(filho, b_ind), false) * *vl);
        linhas_b.push_back(v.acervo().Linha(filho));
      }
    if (const auto filhos = de_c.find(id); filhos != de_c.end())
      for (const Id filho : filhos->second) {
        const auto vl = Le_Decimal(v.Valor(filho, c_vl));
        const auto natureza = naturezas.find(v.Valor(filho, c_cta));
        if (natureza == naturezas.end() || natureza->second.empty()) {
          legivel = false; // the chart does not tell
          break;
        }
        const bool patrimonial = natureza->second != "04";
        legivel = legivel && vl && Acumula(soma_c, sinal(v.Valor(filho, c_ind), patrimonial) * *vl);
        linhas_c.push_back(v.acervo().Linha(filho));
      }
    // Without the detail the relation asks for, the register's obligation
    // says it (REGISTRO_OBRIGATORIO_CONDICIONAL), not this rule.
    if (!legivel || (r == "1" && linhas_b.empty()) || (r == "2" && linhas_c.empty()) ||
        (linhas_b.empty() && linhas_c.empty()))
      continue;
    int64_t ambas = soma_b;
    if (!Acumula(ambas, soma_c)) continue;
    const bool confere = r == "1" ? *informado == soma_b
                         : r == "2"
                             ? *informado == soma_c
                             : *informado == soma_b || *informado == soma_c || *informado == ambas;
    if (confere) continue;
    std::string detalhe =
        r == "1"   ? "da soma dos " + std::string(d.parte_b) + " (" + Formata(soma_b) + ")"
        : r == "2" ? "da soma dos " + std::string(d.contabil) + " (" + Formata(soma_c) + ")"
                   : "das somas dos " + std::string(d.parte_b) + " (" + Formata(soma_b) +
                         "), dos " + d.contabil + " (" + Formata(soma_c) + ") e das duas";
    v.Achado(v.acervo().Linha(id), d.lancamento,
             std::string(d.lancamento) + " código "_cp + std::string(v.Valor(id, codigo)) +
                 ": VALOR " + Formata(*informado) + " difere " + detalhe);
  }
}

// ---- the detail of an accounting account's value (M312, M362) ------------

// An accounting account of a Parte A entry (M310, M360) whose value is none
// of its period's figures (K155: final balance, its movement, debits or
// credits; K355: final balance) lists the entries it takes (M312, M362).
// Optional for financial institutions (COD_QUALIF_PJ 02 and 03) and for
// immune or exempt companies (REGRA_FINANCEIRAS_NAO_OBRIGATORIO).
struct Lancamentos {
  const char *regra, *registros;
  Gravidade gravidade;
  const char *contabil, *detalhe;
  const char *contados; // the detail, only counted
};
void lancamentos_obrigatorios(Verificacao &v, const Lancamentos &l) {
  const auto qualificacao = v.Parametro("0010", "COD_QUALIF_PJ");
  const auto forma = v.Parametro("0010", "FORMA_TRIB");
  if (qualificacao == "02" || qualificacao == "03" || forma == "8" || forma == "9") return;
  const int m_cta = v.Campo(l.contabil, "COD_CTA"), m_ccus = v.Campo(l.contabil, "COD_CCUS");
  const int m_vl = v.Campo(l.contabil, "VL_CTA");
  const int per_m030 = v.Campo("M030", "PER_APUR"), per_k030 = v.Campo("K030", "PER_APUR");
  // The figures each account's value may be, by period, account and cost
  // centre: only for the accounts an entry without its detail names.
  std::unordered_map<std::string, std::vector<int64_t>> figuras;
  const auto contabeis = acervo::Grupos(v.acervo(), l.contabil, "M030");
  for (const auto &[periodo, lista] : contabeis)
    for (const Id id : lista)
      if (v.acervo().Filhos_Contados(id) == 0)
        figuras.try_emplace(std::string(v.Valor(periodo, per_m030)) + '|' +
                            Chave_Conta(v.Valor(id, m_cta), v.Valor(id, m_ccus)));
  if (figuras.empty()) return;
  const auto anota = [&](const char *codigo, bool com_movimento) {
    const int cta = v.Campo(codigo, "COD_CTA"), ccus = v.Campo(codigo, "COD_CCUS");
    const int fin = v.Campo(codigo, "VL_SLD_FIN"), ind_fin = v.Campo(codigo, "IND_VL_SLD_FIN");
    const int ini = com_movimento ? v.Campo(codigo, "VL_SLD_INI") : 0;
    const int ind_ini = com_movimento ? v.Campo(codigo, "IND_VL_SLD_INI") : 0;
    const int deb = com_movimento ? v.Campo(codigo, "VL_DEB") : 0;
    const int cred = com_movimento ? v.Campo(codigo, "VL_CRED") : 0;
    std::string chave;
    for (const auto &[periodo, lista] : acervo::Grupos(v.acervo(), codigo, "K030"))
      for (const Id id : lista) {
        chave.assign(v.Valor(periodo, per_k030));
        chave += '|';
        chave += v.Valor(id, cta);
        chave += '|';
        chave += v.Valor(id, ccus);
        const auto procurada = figuras.find(chave);
        if (procurada == figuras.end()) continue;
        auto &valores = procurada->second;
        const auto final_ = Le_Saldo(v.Valor(id, fin), v.Valor(id, ind_fin));
        if (final_) valores.push_back(*final_ < 0 ? -*final_ : *final_);
        if (!com_movimento) continue;
        const auto inicial = Le_Saldo(v.Valor(id, ini), v.Valor(id, ind_ini));
        if (final_ && inicial)
          valores.push_back(*final_ - *inicial < 0 ? *inicial - *final_ : *final_ - *inicial);
        for (const int campo : {deb, cred})
          if (const auto valor = Le_Decimal(v.Valor(id, campo))) valores.push_back(*valor);
      }
  };
  anota("K155", true);
  anota("K355", false);
  for (const auto &[periodo, lista] : contabeis)
    for (const Id id : lista) {
      if (v.acervo().Filhos_Contados(id) > 0) continue;
      const auto encontradas = figuras.find(std::string(v.Valor(periodo, per_m030)) + '|' +
                                            Chave_Conta(v.Valor(id, m_cta), v.Valor(id, m_ccus)));
      const auto valor = Le_Decimal(v.Valor(id, m_vl));
      const auto &valores = encontradas->second;
      if (valores.empty() || !valor) continue; // nothing to compare with
      if (std::find(valores.begin(), valores.end(), *valor) != valores.end()) continue;
      v.Achado(v.acervo().Linha(id), l.contabil,
               std::string(l.detalhe) + " esperado sob o " + l.contabil + ": " +
                   Descreve_Conta(v.Valor(id, m_cta), v.Valor(id, m_ccus)) + ", VL_CTA " +
                   Formata(*valor) +
                   " não é o saldo final, o movimento, os débitos nem os créditos da conta no "
                   "período "_cp +
                   Descreve_Periodo(v, periodo, per_m030));
    }
}

constexpr auto aviso = Gravidade::Aviso;
// The manual does not declare their type: the milder.
constexpr Detalhado detalhados[] = {
    {"REGRA_VALOR_DETALHADO", "J050 M300 M305 M310", aviso, "M300", "M305", "M310"},
    {"REGRA_VALOR_DETALHADO_CSLL", "J050 M350 M355 M360", aviso, "M350", "M355", "M360"},
};
constexpr Lancamentos lancamentos[] = {
    {"REGRA_REGISTRO_M312_OBRIGATORIO", "0010 K030 K155 K355 M030 M310", aviso, "M310", "M312",
     "M312"},
    {"REGRA_REGISTRO_M362_OBRIGATORIO", "0010 K030 K155 K355 M030 M360", aviso, "M360", "M362",
     "M362"},
};

constexpr auto regras = Junta(Regras_Da_Tabela<detalhados, valor_detalhado>::regras,
                              Regras_Da_Tabela<lancamentos, lancamentos_obrigatorios>::regras);

} // namespace

std::span<const Regra> Regras_Parte_A() { return regras; }

} // namespace fiscarel::validacao
