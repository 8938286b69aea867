// The accounting balances of each period (K155): in balance (debits equal
// credits, initial and final balances summing to zero), each account's
// initial balance carried from the period before, and its final balance
// covering what the Parte A entries of the period take from it. Every
// amount is read in exact cents; a value that cannot be read leaves its sum
// unchecked (the field check reports it).
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "acervo/grupos.h"
#include "base/datas.h"
#include "texto1252.h"
#include "validacao/contas_e_periodos.h"
#include "validacao/indice_textos.h"
#include "validacao/periodo.h"
#include "validacao/regra.h"
#include "validacao/valor.h"

namespace fiscarel::validacao {

using namespace literais;

namespace {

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
  const auto grupos = acervo::Grupos(v.acervo(), "K155", "K030");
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
  const auto grupos = acervo::Grupos(v.acervo(), "K155", "K030");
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
      const auto mensagem = Descreve_Conta(v.Valor(id, cta), v.Valor(id, ccus)) +
                            ": saldo inicial " + Formata_Saldo(*inicial) + " no período "_cp +
                            Descreve_Periodo(v, atual, per_apur) + " difere do saldo final "_cp +
                            Formata_Saldo(encontrado->first) + " do período "_cp +
                            Descreve_Periodo(v, anterior, per_apur) + ", K155 da linha " +
                            std::to_string(v.acervo().Linha(encontrado->second));
      const Verificacao::No_Campo campo{ini, v.Valor(id, ini)};
      v.acervo().Cada_Linha(id, [&](int32_t linha) { v.Achado(linha, "K155", campo, mensagem); });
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
  const auto contabeis = Periodos(v, "K030");
  const auto grupos_k155 = acervo::Grupos(v.acervo(), "K155", "K030");
  for (const auto &[detalhe, lancamento] : {std::pair{"M310", "M300"}, std::pair{"M360", "M350"}}) {
    const int d_cta = v.Campo(detalhe, "COD_CTA"), d_ccus = v.Campo(detalhe, "COD_CCUS");
    const int d_vl = v.Campo(detalhe, "VL_CTA"), d_ind = v.Campo(detalhe, "IND_VL_CTA");
    for (const auto &[periodo, lista] : acervo::Grupos(v.acervo(), detalhe, "M030")) {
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
        const auto mensagem = Descreve_Conta(v.Valor(id, cta), v.Valor(id, ccus)) +
                              ", período "_cp + Descreve_Periodo(v, contabil->second, per_k030) +
                              ": saldo final " + Formata(*saldo) + " " + std::string(indicador) +
                              " menor que a soma dos " + detalhe + " de " + lancamento + " (" +
                              Formata(uso->second.soma) + " " + std::string(indicador) + ", " +
                              Linhas(uso->second.linhas) + ")";
        const Verificacao::No_Campo campo{fin, v.Valor(id, fin)};
        v.acervo().Cada_Linha(id, [&](int32_t linha) { v.Achado(linha, "K155", campo, mensagem); });
      }
    }
  }
}

constexpr auto erro = Gravidade::Erro;
// Errors where the period is on lucro real, warnings otherwise (see
// gravidade_do_periodo): the row's severity is the stronger.
constexpr Somas_K155 somas_k155[] = {
    {"REGRA_VALIDACAO_DEB_DIF_CRED", "0010 K030 K155", erro, Soma_K155::Debito_Credito},
    {"REGRA_VALIDACAO_SOMA_SALDO_INICIAL", "0010 K030 K155", erro, Soma_K155::Inicial},
    {"REGRA_VALIDACAO_SOMA_SALDO_FINAL", "0010 K030 K155", erro, Soma_K155::Final},
};

constexpr std::array<Regra, 2> avulsas = {{
    {"REGRA_BATIMENTO_K155", "K030 K155", erro, batimento},
    {"REGRA_SALDO_CONTABIL_MENOR", "K030 K155 M030 M310 M360", erro, saldo_contabil_menor},
}};

constexpr auto regras = Junta(Regras_Da_Tabela<somas_k155, soma_k155>::regras, avulsas);

} // namespace

std::span<const Regra> Regras_Saldos_Contabeis() { return regras; }

} // namespace fiscarel::validacao
