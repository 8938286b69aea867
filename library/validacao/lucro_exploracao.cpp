// The accounts of the export profit (N605) against the result balances
// (K355) of their period. Every amount is read in exact cents; a value that cannot
// be read leaves its sum unchecked (the field check reports it).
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

// For an account and cost centre, a period and an indicator, what N605 uses
// is the sum of its result balances (K355).
void somatorio_n605(Verificacao &v) {
  const int n_cta = v.Campo("N605", "COD_CTA"), n_ccus = v.Campo("N605", "COD_CCUS");
  const int n_vl = v.Campo("N605", "VALOR"), n_ind = v.Campo("N605", "IND_VALOR");
  const int k_cta = v.Campo("K355", "COD_CTA"), k_ccus = v.Campo("K355", "COD_CCUS");
  const int k_vl = v.Campo("K355", "VL_SLD_FIN"), k_ind = v.Campo("K355", "IND_VL_SLD_FIN");
  const int per_n030 = v.Campo("N030", "PER_APUR");
  // Two steps lead from N605 to its balances: the PER_APUR of N030 finds the accounting period
  // with the same value, and that K030 record finds its K355 group.
  const auto contabeis = Periodos(v, "K030");
  const auto grupos_k355 = acervo::Grupos(v.acervo(), "K355", "K030");
  struct Soma {
    int64_t valor = 0;
    bool legivel = true;
    std::vector<int32_t> linhas;
    std::string_view conta, ccus, indicador;
  };
  for (const auto &[periodo, lista] : acervo::Grupos(v.acervo(), "N605", "N030")) {
    const auto contabil = contabeis.find(v.Valor(periodo, per_n030));
    // Without a matching accounting period there is nothing to compare with, so the N605 lines of
    // this period are left alone.
    if (contabil == contabeis.end()) continue;
    // The hash maps have no useful order; this keeps the keys as N605 first names them, so
    // findings come out in a stable order.
    std::vector<std::string> ordem;
    std::unordered_map<std::string, Soma> usados, saldos;
    for (const Id id : lista) {
      // The indicator is part of the key, so amounts with different indicators are summed apart
      // and never offset each other.
      const auto chave = Chave_Conta(v.Valor(id, n_cta), v.Valor(id, n_ccus)) + '|' +
                         std::string(v.Valor(id, n_ind));
      auto &soma = usados[chave];
      if (soma.linhas.empty()) {
        ordem.push_back(chave);
        soma.conta = v.Valor(id, n_cta);
        soma.ccus = v.Valor(id, n_ccus);
        soma.indicador = v.Valor(id, n_ind);
      }
      const auto valor = Le_Decimal(v.Valor(id, n_vl));
      // Once false it stays false, and the sum is no longer used. The line is still recorded
      // below, since an empty `linhas` is what marks a key as new.
      soma.legivel = soma.legivel && valor && Acumula(soma.valor, *valor);
      soma.linhas.push_back(v.acervo().Linha(id));
    }
    if (const auto k355 = grupos_k355.find(contabil->second); k355 != grupos_k355.end())
      for (const Id id : k355->second) {
        const auto chave = Chave_Conta(v.Valor(id, k_cta), v.Valor(id, k_ccus)) + '|' +
                           std::string(v.Valor(id, k_ind));
        // Only accounts that N605 uses are checked; other result balances need no counterpart.
        if (!usados.contains(chave)) continue;
        auto &soma = saldos[chave];
        const auto valor = Le_Decimal(v.Valor(id, k_vl));
        // A balance stored once for several equal lines is added as many times: 75,00 with a count
        // of 2 gives 150,00, which agrees with N605 lines of 100,00 and 50,00.
        soma.legivel = soma.legivel && valor && Acumula(soma.valor, *valor, v.acervo().Vezes(id));
        v.acervo().Cada_Linha(id, [&soma](int32_t linha) { soma.linhas.push_back(linha); });
      }
    for (const auto &chave : ordem) {
      const auto &usado = usados[chave];
      // A key without K355 records gets an empty sum here: it is readable and zero, so a nonzero
      // N605 sum is reported with "(nenhum)".
      const auto &saldo = saldos[chave];
      if (!usado.legivel || !saldo.legivel || usado.valor == saldo.valor) continue;
      v.Achado(usado.linhas.front(), "N605",
               Descreve_Conta(usado.conta, usado.ccus) + ", período "_cp +
                   Descreve_Periodo(v, periodo, per_n030) + ": N605 soma " + Formata(usado.valor) +
                   " " + std::string(usado.indicador) + " e os K355 do período somam "_cp +
                   Formata(saldo.valor) +
                   (saldo.linhas.empty() ? std::string(" (nenhum)")
                                         : " (" + Linhas(saldo.linhas) + ")"));
    }
  }
}

constexpr Regra regras[] = {
    {"REGRA_SOMATORIO_N605_K355", "K030 K355 N030 N605", Gravidade::Erro, somatorio_n605},
};

} // namespace

std::span<const Regra> Regras_Lucro_Exploracao() { return regras; }

} // namespace fiscarel::validacao
