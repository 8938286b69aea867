// Sums and balances across registers: the balance sheet (L100, P100, U100)
// balanced, the accounting balances of each period (K155) in balance and
// carried from one period to the next, the Parte A entries (M300, M350)
// equal to their detail, the cash book (Q100) running, and the accounts the
// LALUR and the export profit (N605) take from the balances. Every amount is
// read in exact cents; a value that cannot be read leaves its sum unchecked
// (the field check reports it).
#include <algorithm>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "texto1252.h"
#include "validacao/acervo_grupos.h"
#include "validacao/indice_textos.h"
#include "validacao/periodo.h"
#include "validacao/regra.h"
#include "validacao/valor.h"

namespace fiscarel::validacao {

using namespace literais;

namespace {

std::string periodo_de(Verificacao &v, Id periodo, int per_apur) {
  return std::string(v.Valor(periodo, per_apur)) + " (" + v.acervo().Codigo(periodo) +
         " da linha " + std::to_string(v.acervo().Linha(periodo)) + ")";
}

// The periods of a register (K030, M030, N030...) by PER_APUR.
std::unordered_map<std::string_view, Id> periodos(Verificacao &v, std::string_view codigo) {
  const int per_apur = v.Campo(codigo, "PER_APUR");
  std::unordered_map<std::string_view, Id> lista;
  for (const Id id : v.Registros(codigo))
    lista.emplace(v.Valor(id, per_apur), id);
  return lista;
}

// ---- the balance sheet: assets equal liabilities and equity ------------

struct Balanco {
  const char *regra, *registros;
  Gravidade gravidade;
  const char *registro;  // the balance sheet lines: L100, P100, U100
  const char *periodo;   // their period: L030, P030, U030
  const char *periodos;  // the periods the rule applies to, space-separated
  const char *valor;     // VAL_CTA_REF_INI or VAL_CTA_REF_FIN
  const char *indicador; // its D/C
  const char *saldo;     // "iniciais" or "finais", for the message
  const char *contados = "";
};

// Over the analytic lines of each period: the assets (nature 01) equal the
// liabilities and equity (02 and 03), their balances signed D and C.
void balanco(Verificacao &v, const Balanco &b) {
  const int tipo = v.Campo(b.registro, "TIPO"), natureza = v.Campo(b.registro, "COD_NAT");
  const int valor = v.Campo(b.registro, b.valor), indicador = v.Campo(b.registro, b.indicador);
  const int per_apur = v.Campo(b.periodo, "PER_APUR");
  for (const auto &[periodo, linhas] : Grupos(v.acervo(), b.registro, b.periodo)) {
    const auto codigo = v.Valor(periodo, per_apur);
    if (codigo.size() != 3 || std::string_view(b.periodos).find(codigo) == std::string_view::npos)
      continue;
    int64_t ativo = 0, passivo = 0;
    bool legivel = true;
    for (const Id id : linhas) {
      if (v.Valor(id, tipo) != "A") continue;
      const auto nat = v.Valor(id, natureza);
      if (nat != "01" && nat != "02" && nat != "03") continue;
      const auto saldo = Le_Saldo(v.Valor(id, valor), v.Valor(id, indicador));
      legivel =
          legivel && saldo && (nat == "01" ? Acumula(ativo, *saldo) : Acumula(passivo, -*saldo));
    }
    if (legivel && ativo != passivo)
      v.Achado(v.acervo().Linha(periodo), v.acervo().Codigo(periodo),
               "Período "_cp + std::string(codigo) + ": ativo " + Formata(ativo) +
                   " difere do passivo e patrimônio líquido "_cp + Formata(passivo) + " (saldos " +
                   b.saldo + " das linhas analíticas do "_cp + b.registro + ")");
  }
}

// ---- the accounting balances of each period (K155) ----------------------

// A K155 period's balances, from VL_SLD_INI, VL_DEB and VL_CRED, VL_SLD_FIN.
enum class Soma_K155 { Debito_Credito, Inicial, Final };
struct Somas_K155 {
  const char *regra, *registros;
  Gravidade gravidade;
  Soma_K155 qual;
  const char *contados = "";
};

// Errors where the period is assessed on lucro real (R in its quarter of
// 0010.FORMA_TRIB_PER; the year when any quarter is), warnings otherwise.
Gravidade gravidade_do_periodo(std::string_view forma_trib_per, std::string_view periodo) {
  const int trimestre = Trimestre_Do_Periodo(periodo);
  const bool real = trimestre == 0 ? forma_trib_per.find('R') != std::string_view::npos
                                   : static_cast<std::size_t>(trimestre) <= forma_trib_per.size() &&
                                         forma_trib_per[trimestre - 1] == 'R';
  return real ? Gravidade::Erro : Gravidade::Aviso;
}

void soma_k155(Verificacao &v, const Somas_K155 &linha) {
  const auto qual = linha.qual;
  const int ini = v.Campo("K155", "VL_SLD_INI"), ind_ini = v.Campo("K155", "IND_VL_SLD_INI");
  const int deb = v.Campo("K155", "VL_DEB"), cred = v.Campo("K155", "VL_CRED");
  const int fin = v.Campo("K155", "VL_SLD_FIN"), ind_fin = v.Campo("K155", "IND_VL_SLD_FIN");
  const int per_apur = v.Campo("K030", "PER_APUR");
  const auto forma_trib_per = v.Parametro("0010", "FORMA_TRIB_PER");
  const auto grupos = Grupos(v.acervo(), "K155", "K030");
  for (const Id periodo : v.Registros("K030")) {
    const auto grupo = grupos.find(periodo);
    if (grupo == grupos.end()) continue;
    int64_t a = 0, b = 0;
    bool legivel = true;
    for (const Id id : grupo->second) {
      const auto vezes = v.acervo().Vezes(id);
      if (qual == Soma_K155::Debito_Credito) {
        const auto d = Le_Decimal(v.Valor(id, deb)), c = Le_Decimal(v.Valor(id, cred));
        legivel = legivel && d && c && Acumula(a, *d, vezes) && Acumula(b, *c, vezes);
      } else {
        const auto saldo = qual == Soma_K155::Inicial
                               ? Le_Saldo(v.Valor(id, ini), v.Valor(id, ind_ini))
                               : Le_Saldo(v.Valor(id, fin), v.Valor(id, ind_fin));
        legivel = legivel && saldo && Acumula(a, *saldo, vezes);
      }
      if (!legivel) break;
    }
    if (!legivel || a == b) continue;
    const auto gravidade = gravidade_do_periodo(forma_trib_per, v.Valor(periodo, per_apur));
    const auto onde = "Período "_cp + std::string(v.Valor(periodo, per_apur)) + ": ";
    if (qual == Soma_K155::Debito_Credito)
      v.Achado(v.acervo().Linha(periodo), "K030",
               onde + "soma dos débitos dos K155 ("_cp + Formata(a) +
                   ") difere da soma dos créditos ("_cp + Formata(b) + ")",
               gravidade);
    else
      v.Achado(v.acervo().Linha(periodo), "K030",
               onde + "soma dos saldos " + (qual == Soma_K155::Inicial ? "iniciais" : "finais") +
                   " dos K155 é "_cp + Formata_Saldo(a) + ", e deve ser zero",
               gravidade);
  }
}

// The key of an account's balance: account and cost centre.
std::string conta_ccus(std::string_view conta, std::string_view ccus) {
  std::string chave(conta);
  chave += '|';
  chave += ccus;
  return chave;
}
std::string descreve_conta(std::string_view conta, std::string_view ccus) {
  return "Conta " + std::string(conta) +
         (ccus.empty() ? std::string() : ", centro de custos " + std::string(ccus));
}

// Each account's initial balance is its final balance of the period just
// before (the one that ends the day before it starts). Periods that start
// together (the cumulative months of an annual assessment) have none before.
void batimento(Verificacao &v) {
  const int dt_ini = v.Campo("K030", "DT_INI"), dt_fin = v.Campo("K030", "DT_FIN");
  const int per_apur = v.Campo("K030", "PER_APUR");
  const int cta = v.Campo("K155", "COD_CTA"), ccus = v.Campo("K155", "COD_CCUS");
  const int ini = v.Campo("K155", "VL_SLD_INI"), ind_ini = v.Campo("K155", "IND_VL_SLD_INI");
  const int fin = v.Campo("K155", "VL_SLD_FIN"), ind_fin = v.Campo("K155", "IND_VL_SLD_FIN");
  std::unordered_map<int32_t, Id> por_fim;
  for (const Id periodo : v.Registros("K030"))
    if (const auto dia = Dia(v.Valor(periodo, dt_fin))) por_fim.emplace(*dia, periodo);
  const auto grupos = Grupos(v.acervo(), "K155", "K030");
  for (const Id atual : v.Registros("K030")) {
    const auto dia = Dia(v.Valor(atual, dt_ini));
    const auto antes = dia ? por_fim.find(*dia - 1) : por_fim.end();
    const auto de_atual = grupos.find(atual);
    if (antes == por_fim.end() || de_atual == grupos.end() || !grupos.contains(antes->second))
      continue;
    const Id anterior = antes->second;
    // The final balances of the period before, by account and cost centre
    // (COD_CTA|COD_CCUS, one text in the record).
    const auto de_antes = grupos.at(anterior);
    Indice_Textos contas(de_antes.size());
    std::vector<std::pair<int64_t, Id>> finais;
    finais.reserve(de_antes.size());
    for (const Id id : de_antes)
      if (const auto saldo = Le_Saldo(v.Valor(id, fin), v.Valor(id, ind_fin));
          saldo && contas.Acrescenta(v.acervo().Campos(id, cta, ccus)) == finais.size())
        finais.emplace_back(*saldo, id);
    for (const Id id : de_atual->second) {
      const auto numero = contas.Procura(v.acervo().Campos(id, cta, ccus));
      const auto inicial = Le_Saldo(v.Valor(id, ini), v.Valor(id, ind_ini));
      if (numero == Indice_Textos::ausente || !inicial || *inicial == finais[numero].first)
        continue;
      const auto encontrado = &finais[numero];
      const auto mensagem = descreve_conta(v.Valor(id, cta), v.Valor(id, ccus)) +
                            ": saldo inicial " + Formata_Saldo(*inicial) + " no período "_cp +
                            periodo_de(v, atual, per_apur) + " difere do saldo final "_cp +
                            Formata_Saldo(encontrado->first) + " do período "_cp +
                            periodo_de(v, anterior, per_apur) + ", K155 da linha " +
                            std::to_string(v.acervo().Linha(encontrado->second));
      v.acervo().Cada_Linha(id, [&](int32_t linha) { v.Achado(linha, "K155", mensagem); });
    }
  }
}

// An account's final balance (K155) covers what the Parte A entries of the
// same period take from it (M310 for the IRPJ, M360 for the CSLL), with
// the same indicator.
void saldo_contabil_menor(Verificacao &v) {
  const int cta = v.Campo("K155", "COD_CTA"), ccus = v.Campo("K155", "COD_CCUS");
  const int fin = v.Campo("K155", "VL_SLD_FIN"), ind_fin = v.Campo("K155", "IND_VL_SLD_FIN");
  const int per_k030 = v.Campo("K030", "PER_APUR"), per_m030 = v.Campo("M030", "PER_APUR");
  const auto contabeis = periodos(v, "K030");
  const auto grupos_k155 = Grupos(v.acervo(), "K155", "K030");
  for (const auto &[detalhe, lancamento] : {std::pair{"M310", "M300"}, std::pair{"M360", "M350"}}) {
    const int d_cta = v.Campo(detalhe, "COD_CTA"), d_ccus = v.Campo(detalhe, "COD_CCUS");
    const int d_vl = v.Campo(detalhe, "VL_CTA"), d_ind = v.Campo(detalhe, "IND_VL_CTA");
    for (const auto &[periodo, lista] : Grupos(v.acervo(), detalhe, "M030")) {
      const auto contabil = contabeis.find(v.Valor(periodo, per_m030));
      if (contabil == contabeis.end() || !grupos_k155.contains(contabil->second)) continue;
      struct Uso {
        int64_t soma = 0;
        std::vector<int32_t> linhas;
        bool legivel = true;
      };
      std::unordered_map<std::string, Uso> usos; // by account, cost centre and indicator
      std::string chave;
      const auto chave_de = [&chave](std::string_view conta, std::string_view ccus,
                                     std::string_view indicador) -> const std::string & {
        chave.assign(conta);
        chave += '|';
        chave += ccus;
        chave += '|';
        chave += indicador;
        return chave;
      };
      // Few accounts have entries: most balances are passed over by account.
      std::unordered_set<std::string_view> contas;
      for (const Id id : lista) {
        contas.insert(v.Valor(id, d_cta));
        auto &uso = usos[chave_de(v.Valor(id, d_cta), v.Valor(id, d_ccus), v.Valor(id, d_ind))];
        const auto valor = Le_Decimal(v.Valor(id, d_vl));
        uso.legivel = uso.legivel && valor && Acumula(uso.soma, *valor);
        uso.linhas.push_back(v.acervo().Linha(id));
      }
      for (const Id id : grupos_k155.at(contabil->second)) {
        if (!contas.contains(v.Valor(id, cta))) continue;
        const auto indicador = v.Valor(id, ind_fin);
        const auto uso = usos.find(chave_de(v.Valor(id, cta), v.Valor(id, ccus), indicador));
        const auto saldo = Le_Decimal(v.Valor(id, fin));
        if (uso == usos.end() || !uso->second.legivel || !saldo || uso->second.soma <= *saldo)
          continue;
        const auto mensagem = descreve_conta(v.Valor(id, cta), v.Valor(id, ccus)) +
                              ", período "_cp + periodo_de(v, contabil->second, per_k030) +
                              ": saldo final " + Formata(*saldo) + " " + std::string(indicador) +
                              " menor que a soma dos " + detalhe + " de " + lancamento + " (" +
                              Formata(uso->second.soma) + " " + std::string(indicador) + ", " +
                              Linhas(uso->second.linhas) + ")";
        v.acervo().Cada_Linha(id, [&](int32_t linha) { v.Achado(linha, "K155", mensagem); });
      }
    }
  }
}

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
  const auto de_b = Grupos(v.acervo(), d.parte_b, d.lancamento);
  const auto de_c = Grupos(v.acervo(), d.contabil, d.lancamento);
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
  const auto contabeis = Grupos(v.acervo(), l.contabil, "M030");
  for (const auto &[periodo, lista] : contabeis)
    for (const Id id : lista)
      if (v.acervo().Filhos_Contados(id) == 0)
        figuras.try_emplace(std::string(v.Valor(periodo, per_m030)) + '|' +
                            conta_ccus(v.Valor(id, m_cta), v.Valor(id, m_ccus)));
  if (figuras.empty()) return;
  const auto anota = [&](const char *codigo, bool com_movimento) {
    const int cta = v.Campo(codigo, "COD_CTA"), ccus = v.Campo(codigo, "COD_CCUS");
    const int fin = v.Campo(codigo, "VL_SLD_FIN"), ind_fin = v.Campo(codigo, "IND_VL_SLD_FIN");
    const int ini = com_movimento ? v.Campo(codigo, "VL_SLD_INI") : 0;
    const int ind_ini = com_movimento ? v.Campo(codigo, "IND_VL_SLD_INI") : 0;
    const int deb = com_movimento ? v.Campo(codigo, "VL_DEB") : 0;
    const int cred = com_movimento ? v.Campo(codigo, "VL_CRED") : 0;
    std::string chave;
    for (const auto &[periodo, lista] : Grupos(v.acervo(), codigo, "K030"))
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
                                            conta_ccus(v.Valor(id, m_cta), v.Valor(id, m_ccus)));
      const auto valor = Le_Decimal(v.Valor(id, m_vl));
      const auto &valores = encontradas->second;
      if (valores.empty() || !valor) continue; // nothing to compare with
      if (std::find(valores.begin(), valores.end(), *valor) != valores.end()) continue;
      v.Achado(v.acervo().Linha(id), l.contabil,
               std::string(l.detalhe) + " esperado sob o " + l.contabil + ": " +
                   descreve_conta(v.Valor(id, m_cta), v.Valor(id, m_ccus)) + ", VL_CTA " +
                   Formata(*valor) +
                   " não é o saldo final, o movimento, os débitos nem os créditos da conta no "
                   "período "_cp +
                   periodo_de(v, periodo, per_m030));
    }
}

// ---- the cash book (Q100) ------------------------------------------------

struct Caixa {
  int32_t linha;
  int64_t entrada, saida, saldo;
};
// Its lines as read; nothing when any amount cannot be read.
std::optional<std::vector<Caixa>> livro_caixa(Verificacao &v) {
  const int entrada = v.Campo("Q100", "VL_ENTRADA"), saida = v.Campo("Q100", "VL_SAIDA");
  const int saldo = v.Campo("Q100", "SLD_FIN");
  std::vector<Caixa> linhas;
  for (const Id id : v.Registros("Q100")) {
    const auto zero_se_vazio = [](std::string_view texto) {
      return texto.empty() ? std::optional<int64_t>(0) : Le_Decimal(texto);
    };
    const auto e = zero_se_vazio(v.Valor(id, entrada)), s = zero_se_vazio(v.Valor(id, saida));
    const auto f = Le_Decimal(v.Valor(id, saldo));
    if (!e || !s || !f) return std::nullopt;
    linhas.push_back({v.acervo().Linha(id), *e, *s, *f});
  }
  return linhas;
}

// A line moves cash one way: an entry or an exit, not both.
void entrada_ou_saida(Verificacao &v) {
  const auto linhas = livro_caixa(v);
  if (!linhas) return;
  for (const auto &linha : *linhas)
    if (linha.entrada != 0 && linha.saida != 0)
      v.Achado(linha.linha, "Q100",
               "VL_ENTRADA " + Formata(linha.entrada) + " e VL_SAIDA " + Formata(linha.saida) +
                   ": só um dos dois pode ser informado"_cp);
}

// Each line's balance is the one before plus its entry less its exit.
void saldo_lc(Verificacao &v) {
  const auto linhas = livro_caixa(v);
  if (!linhas) return;
  for (std::size_t i = 1; i < linhas->size(); ++i) {
    const auto &antes = (*linhas)[i - 1], &linha = (*linhas)[i];
    int64_t esperado = antes.saldo;
    if (!Acumula(esperado, linha.entrada) || !Acumula(esperado, -linha.saida)) continue;
    if (linha.saldo != esperado)
      v.Achado(linha.linha, "Q100",
               "SLD_FIN " + Formata(linha.saldo) + " difere do saldo da linha " +
                   std::to_string(antes.linha) + " (" + Formata(antes.saldo) +
                   ") mais a entrada menos a saída ("_cp + Formata(esperado) + ")");
  }
}

// The last balance is the entries less the exits, give or take R$ 1,00.
void saldo_lc_folga(Verificacao &v) {
  const auto linhas = livro_caixa(v);
  if (!linhas || linhas->empty()) return;
  int64_t movimento = 0;
  for (const auto &linha : *linhas)
    if (!Acumula(movimento, linha.entrada) || !Acumula(movimento, -linha.saida)) return;
  const auto &ultima = linhas->back();
  int64_t diferenca = ultima.saldo;
  if (!Acumula(diferenca, -movimento)) return;
  if (diferenca >= -100 && diferenca <= 100) return;
  v.Achado(ultima.linha, "Q100",
           "SLD_FIN da última linha (" + Formata(ultima.saldo) +
               ") difere das entradas menos as saídas ("_cp + Formata(movimento) +
               ") em mais de R$ 1,00");
}

// ---- the accounts of the export profit (N605) ----------------------------

// For an account and cost centre, a period and an indicator, what N605 uses
// is the sum of its result balances (K355).
void somatorio_n605(Verificacao &v) {
  const int n_cta = v.Campo("N605", "COD_CTA"), n_ccus = v.Campo("N605", "COD_CCUS");
  const int n_vl = v.Campo("N605", "VALOR"), n_ind = v.Campo("N605", "IND_VALOR");
  const int k_cta = v.Campo("K355", "COD_CTA"), k_ccus = v.Campo("K355", "COD_CCUS");
  const int k_vl = v.Campo("K355", "VL_SLD_FIN"), k_ind = v.Campo("K355", "IND_VL_SLD_FIN");
  const int per_n030 = v.Campo("N030", "PER_APUR");
  const auto contabeis = periodos(v, "K030");
  const auto grupos_k355 = Grupos(v.acervo(), "K355", "K030");
  struct Soma {
    int64_t valor = 0;
    bool legivel = true;
    std::vector<int32_t> linhas;
    std::string_view conta, ccus, indicador;
  };
  for (const auto &[periodo, lista] : Grupos(v.acervo(), "N605", "N030")) {
    const auto contabil = contabeis.find(v.Valor(periodo, per_n030));
    if (contabil == contabeis.end()) continue;
    std::vector<std::string> ordem;
    std::unordered_map<std::string, Soma> usados, saldos;
    for (const Id id : lista) {
      const auto chave = conta_ccus(v.Valor(id, n_cta), v.Valor(id, n_ccus)) + '|' +
                         std::string(v.Valor(id, n_ind));
      auto &soma = usados[chave];
      if (soma.linhas.empty()) {
        ordem.push_back(chave);
        soma.conta = v.Valor(id, n_cta);
        soma.ccus = v.Valor(id, n_ccus);
        soma.indicador = v.Valor(id, n_ind);
      }
      const auto valor = Le_Decimal(v.Valor(id, n_vl));
      soma.legivel = soma.legivel && valor && Acumula(soma.valor, *valor);
      soma.linhas.push_back(v.acervo().Linha(id));
    }
    if (const auto k355 = grupos_k355.find(contabil->second); k355 != grupos_k355.end())
      for (const Id id : k355->second) {
        const auto chave = conta_ccus(v.Valor(id, k_cta), v.Valor(id, k_ccus)) + '|' +
                           std::string(v.Valor(id, k_ind));
        if (!usados.contains(chave)) continue;
        auto &soma = saldos[chave];
        const auto valor = Le_Decimal(v.Valor(id, k_vl));
        soma.legivel = soma.legivel && valor && Acumula(soma.valor, *valor, v.acervo().Vezes(id));
        v.acervo().Cada_Linha(id, [&soma](int32_t linha) { soma.linhas.push_back(linha); });
      }
    for (const auto &chave : ordem) {
      const auto &usado = usados[chave];
      const auto &saldo = saldos[chave];
      if (!usado.legivel || !saldo.legivel || usado.valor == saldo.valor) continue;
      v.Achado(usado.linhas.front(), "N605",
               descreve_conta(usado.conta, usado.ccus) + ", período "_cp +
                   periodo_de(v, periodo, per_n030) + ": N605 soma " + Formata(usado.valor) + " " +
                   std::string(usado.indicador) + " e os K355 do período somam "_cp +
                   Formata(saldo.valor) +
                   (saldo.linhas.empty() ? std::string(" (nenhum)")
                                         : " (" + Linhas(saldo.linhas) + ")"));
    }
  }
}

constexpr auto erro = Gravidade::Erro, aviso = Gravidade::Aviso;
constexpr Balanco balancos[] = {
    {"REGRA_BALANCO_SALDO_FINAL", "L030 L100", erro, "L100", "L030", "A00 A12 T04",
     "VAL_CTA_REF_FIN", "IND_VAL_CTA_REF_FIN", "finais"},
    {"REGRA_BALANCO_SALDO_INICIAL", "L030 L100", erro, "L100", "L030",
     "A00 A01 A02 A03 A04 A05 A06 A07 A08 A09 A10 A11 A12 T01", "VAL_CTA_REF_INI",
     "IND_VAL_CTA_REF_INI", "iniciais"},
    {"REGRA_BALANCO_SALDO_FINAL", "P030 P100", erro, "P100", "P030", "T04", "VAL_CTA_REF_FIN",
     "IND_VAL_CTA_REF_FIN", "finais"},
    {"REGRA_BALANCO_SALDO_INICIAL", "P030 P100", erro, "P100", "P030", "T01", "VAL_CTA_REF_INI",
     "IND_VAL_CTA_REF_INI", "iniciais"},
    {"REGRA_BALANCO_SALDO_FINAL", "U030 U100", erro, "U100", "U030", "T04", "VAL_CTA_REF_FIN",
     "IND_VAL_CTA_REF_FIN", "finais"},
    {"REGRA_BALANCO_SALDO_INICIAL", "U030 U100", erro, "U100", "U030", "T01", "VAL_CTA_REF_INI",
     "IND_VAL_CTA_REF_INI", "iniciais"},
};
// Errors where the period is on lucro real, warnings otherwise (see
// gravidade_do_periodo): the row's severity is the stronger.
constexpr Somas_K155 somas_k155[] = {
    {"REGRA_VALIDACAO_DEB_DIF_CRED", "0010 K030 K155", erro, Soma_K155::Debito_Credito},
    {"REGRA_VALIDACAO_SOMA_SALDO_INICIAL", "0010 K030 K155", erro, Soma_K155::Inicial},
    {"REGRA_VALIDACAO_SOMA_SALDO_FINAL", "0010 K030 K155", erro, Soma_K155::Final},
};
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

constexpr std::array<Regra, 6> avulsas = {{
    {"REGRA_BATIMENTO_K155", "K030 K155", erro, batimento},
    {"REGRA_SALDO_CONTABIL_MENOR", "K030 K155 M030 M310 M360", erro, saldo_contabil_menor},
    {"REGRA_ENTRADA_SAIDA", "Q100", erro, entrada_ou_saida},
    {"REGRA_SALDO_LC", "Q100", erro, saldo_lc},
    {"REGRA_SALDO_LC_FOLGA", "Q100", erro, saldo_lc_folga},
    {"REGRA_SOMATORIO_N605_K355", "K030 K355 N030 N605", erro, somatorio_n605},
}};

constexpr auto regras = Junta(Regras_Da_Tabela<balancos, balanco>::regras,
                              Regras_Da_Tabela<somas_k155, soma_k155>::regras, avulsas,
                              Regras_Da_Tabela<detalhados, valor_detalhado>::regras,
                              Regras_Da_Tabela<lancamentos, lancamentos_obrigatorios>::regras);

} // namespace

std::span<const Regra> Regras_Somas() { return regras; }

} // namespace fiscarel::validacao
