// Each balance line's own arithmetic (the final balance is the initial plus
// the debits less the credits: K155 by account, L100, P100 and U100 by
// referential line), the K155 and K355 final balances against their
// mapping (K156, K356), and the referential statements' debits and credits
// against the accounts mapped to each line. Amounts in exact cents; one that
// cannot be read leaves its check undone (the field check reports it).
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "acervo/grupos.h"
#include "texto1252.h"
#include "validacao/contas_e_periodos.h"
#include "validacao/periodo.h"
#include "validacao/regra.h"
#include "validacao/valor.h"

namespace fiscarel::validacao {

using namespace literais;

namespace {

// The fields of a balance record: initial, debits, credits, final.
struct Campos_Saldo {
  const char *registro, *ini, *ind_ini, *deb, *cred, *fin, *ind_fin;
};
constexpr Campos_Saldo k155{"K155",    "VL_SLD_INI", "IND_VL_SLD_INI", "VL_DEB",
                            "VL_CRED", "VL_SLD_FIN", "IND_VL_SLD_FIN"};

struct Saldo_Calculado {
  const char *regra, *registros;
  Gravidade gravidade;
  Campos_Saldo campos;
  const char *identifica; // the field that names the line in a message
  const char *contados = "";
};

// Errors where the period is assessed on lucro real (R or E in its quarter
// of 0010.FORMA_TRIB_PER; the year when any quarter is), warnings otherwise,
// as the other K155 sums (saldos_contabeis.cpp).
Gravidade gravidade_k155(Verificacao &v, Id id) {
  const auto forma_trib_per = v.Parametro("0010", "FORMA_TRIB_PER");
  const Id periodo = v.acervo().Ascendente(id, v.acervo().Indice("K030"));
  const auto per_apur =
      periodo == nenhum ? std::string_view() : v.Valor(periodo, v.Campo("K030", "PER_APUR"));
  const int trimestre = Trimestre_Do_Periodo(per_apur);
  const auto real = [](char c) { return c == 'R' || c == 'E'; };
  const bool em_real = trimestre == 0
                           ? std::any_of(forma_trib_per.begin(), forma_trib_per.end(), real)
                           : static_cast<std::size_t>(trimestre) <= forma_trib_per.size() &&
                                 real(forma_trib_per[trimestre - 1]);
  return em_real ? Gravidade::Erro : Gravidade::Aviso;
}

void saldo_calculado(Verificacao &v, const Saldo_Calculado &linha) {
  const auto &c = linha.campos;
  const int ini = v.Campo(c.registro, c.ini), ind_ini = v.Campo(c.registro, c.ind_ini);
  const int deb = v.Campo(c.registro, c.deb), cred = v.Campo(c.registro, c.cred);
  const int fin = v.Campo(c.registro, c.fin), ind_fin = v.Campo(c.registro, c.ind_fin);
  const int nome = v.Campo(c.registro, linha.identifica);
  const bool contabil = std::string_view(c.registro) == "K155";
  const int ccus = contabil ? v.Campo("K155", "COD_CCUS") : 0;
  for (const Id id : v.Registros(c.registro)) {
    const auto inicial = Le_Saldo(v.Valor(id, ini), v.Valor(id, ind_ini));
    const auto d = Le_Decimal(v.Valor(id, deb)), cr = Le_Decimal(v.Valor(id, cred));
    const auto final_ = Le_Saldo(v.Valor(id, fin), v.Valor(id, ind_fin));
    if (!inicial || !d || !cr || !final_) continue;
    int64_t esperado = *inicial;
    if (!Acumula(esperado, *d) || !Acumula(esperado, -*cr) || esperado == *final_) continue;
    const auto quem = contabil
                          ? Descreve_Conta(v.Valor(id, nome), v.Valor(id, ccus))
                          : std::string(linha.identifica) + " " + std::string(v.Valor(id, nome));
    const auto mensagem = quem + ": saldo final " + Formata_Saldo(*final_) +
                          " difere do saldo inicial mais os débitos menos os créditos ("_cp +
                          Formata_Saldo(*inicial) + " + " + Formata(*d) + " - " + Formata(*cr) +
                          " = " + Formata_Saldo(esperado) + ")";
    const auto gravidade = contabil ? gravidade_k155(v, id) : linha.gravidade;
    const Verificacao::No_Campo campo{fin, v.Valor(id, fin)};
    v.acervo().Cada_Linha(id, [&](int32_t numero) {
      v.Achado(numero, c.registro, campo, mensagem);
      v.Achados().back().gravidade = gravidade;
    });
  }
}

// An account's final balance (K155, K355) is the sum of its mapping's
// (K156, K356), when it has one.
struct Mapeamento {
  const char *regra, *registros;
  Gravidade gravidade;
  const char *conta, *mapa;
  const char *contados = "";
};

void mapeamento(Verificacao &v, const Mapeamento &linha) {
  const int cta = v.Campo(linha.conta, "COD_CTA"), ccus = v.Campo(linha.conta, "COD_CCUS");
  const int fin = v.Campo(linha.conta, "VL_SLD_FIN"), ind = v.Campo(linha.conta, "IND_VL_SLD_FIN");
  const int m_fin = v.Campo(linha.mapa, "VL_SLD_FIN"),
            m_ind = v.Campo(linha.mapa, "IND_VL_SLD_FIN");
  const auto grupos = acervo::Grupos(v.acervo(), linha.mapa, linha.conta);
  for (const auto &[conta, mapas] : grupos) {
    const auto saldo = Le_Saldo(v.Valor(conta, fin), v.Valor(conta, ind));
    if (!saldo) continue;
    int64_t soma = 0;
    bool legivel = true;
    for (const Id id : mapas) {
      const auto parcela = Le_Saldo(v.Valor(id, m_fin), v.Valor(id, m_ind));
      legivel = legivel && parcela && Acumula(soma, *parcela, v.acervo().Vezes(id));
    }
    if (!legivel || soma == *saldo) continue;
    const auto mensagem = Descreve_Conta(v.Valor(conta, cta), v.Valor(conta, ccus)) +
                          ": saldo final " + Formata_Saldo(*saldo) + " difere da soma dos " +
                          linha.mapa + " (" + Formata_Saldo(soma) + ")";
    const Verificacao::No_Campo campo{fin, v.Valor(conta, fin)};
    v.acervo().Cada_Linha(conta,
                          [&](int32_t numero) { v.Achado(numero, linha.conta, campo, mensagem); });
  }
}

// The referential statements' debits (or credits) are those of the accounts
// mapped to each line in the same period: by K156 where the account has it,
// else by its one referential account in J051 for its cost centre (the
// program fills the K156 then). A period with an account mapped neither way
// cannot be summed, and is passed over.
struct Comparacao {
  const char *regra, *registros;
  Gravidade gravidade;
  bool debitos;
  const char *contados = "";
};

// J051's referential accounts by account and cost centre; "" when several.
std::unordered_map<std::string, std::string> referenciais(Verificacao &v) {
  const int cta = v.Campo("J050", "COD_CTA");
  const int ccus = v.Campo("J051", "COD_CCUS"), ref = v.Campo("J051", "COD_CTA_REF");
  std::unordered_map<std::string, std::string> mapa;
  for (const auto &[conta, filhos] : acervo::Grupos(v.acervo(), "J051", "J050"))
    for (const Id id : filhos) {
      const auto chave = Chave_Conta(v.Valor(conta, cta), v.Valor(id, ccus));
      const auto [lugar, novo] = mapa.emplace(chave, std::string(v.Valor(id, ref)));
      if (!novo && lugar->second != v.Valor(id, ref)) lugar->second.clear();
    }
  return mapa;
}

void compara_cont_ref(Verificacao &v, const Comparacao &linha) {
  const char *campo_k = linha.debitos ? "VL_DEB" : "VL_CRED";
  const int cta = v.Campo("K155", "COD_CTA"), ccus = v.Campo("K155", "COD_CCUS");
  const int k155_vl = v.Campo("K155", campo_k);
  const int k156_ref = v.Campo("K156", "COD_CTA_REF"), k156_vl = v.Campo("K156", campo_k);
  const int per_k030 = v.Campo("K030", "PER_APUR");
  const auto mapa = referenciais(v);
  const auto contas = acervo::Grupos(v.acervo(), "K155", "K030");
  const auto mapas = acervo::Grupos(v.acervo(), "K156", "K155");
  // The sums by referential account of each K030 period; none for a period
  // that cannot be summed.
  std::unordered_map<std::string_view, std::optional<std::map<std::string, int64_t>>> por_periodo;
  for (const auto &[periodo, lista] : contas) {
    auto &somas = por_periodo[v.Valor(periodo, per_k030)].emplace();
    for (const Id id : lista) {
      const auto acumula = [&](const std::string &ref, std::string_view valor, uint32_t vezes) {
        const auto parcela = Le_Decimal(valor);
        return !ref.empty() && parcela && Acumula(somas[ref], *parcela, vezes);
      };
      bool somou = true;
      if (const auto proprios = mapas.find(id); proprios != mapas.end()) {
        for (const Id m : proprios->second)
          somou = somou && acumula(std::string(v.Valor(m, k156_ref)), v.Valor(m, k156_vl),
                                   v.acervo().Vezes(m));
      } else {
        auto ref = mapa.find(Chave_Conta(v.Valor(id, cta), v.Valor(id, ccus)));
        if (ref == mapa.end()) ref = mapa.find(Chave_Conta(v.Valor(id, cta), ""));
        somou =
            ref != mapa.end() && acumula(ref->second, v.Valor(id, k155_vl), v.acervo().Vezes(id));
      }
      if (!somou) {
        por_periodo[v.Valor(periodo, per_k030)].reset();
        break;
      }
    }
  }
  for (const auto &[demonstracao, abertura] :
       {std::pair{"L100", "L030"}, std::pair{"P100", "P030"}, std::pair{"U100", "U030"}}) {
    if (v.acervo().Indice(demonstracao) < 0) continue;
    const int codigo = v.Campo(demonstracao, "CODIGO"), tipo = v.Campo(demonstracao, "TIPO");
    const int valor = v.Campo(demonstracao, linha.debitos ? "VAL_CTA_REF_DEB" : "VAL_CTA_REF_CRED");
    const int per = v.Campo(abertura, "PER_APUR");
    for (const auto &[periodo, linhas] : acervo::Grupos(v.acervo(), demonstracao, abertura)) {
      const auto somas = por_periodo.find(v.Valor(periodo, per));
      if (somas == por_periodo.end() || !somas->second) continue;
      for (const Id id : linhas) {
        if (v.Valor(id, tipo) != "A") continue;
        const auto declarado = Le_Decimal(v.Valor(id, valor));
        const auto soma = somas->second->find(std::string(v.Valor(id, codigo)));
        const int64_t esperado = soma == somas->second->end() ? 0 : soma->second;
        if (!declarado || *declarado == esperado) continue;
        v.Achado(v.acervo().Linha(id), demonstracao,
                 Verificacao::No_Campo{valor, v.Valor(id, valor)},
                 std::string(demonstracao) + " " + std::string(v.Valor(id, codigo)) +
                     ", período "_cp + std::string(v.Valor(periodo, per)) + ": " +
                     (linha.debitos ? "débitos "_cp : "créditos "_cp) + Formata(*declarado) +
                     " diferem da soma dos " + campo_k +
                     " das contas mapeadas a ela nos K155/K156 (" + Formata(esperado) + ")");
      }
    }
  }
}

constexpr auto erro = Gravidade::Erro;
constexpr Saldo_Calculado saldos[] = {
    {"REGRA_VALIDACAO_SALDO_FINAL", "0010 K030 K155", erro, k155, "COD_CTA"},
    {"REGRA_VALIDACAO_SALDO_FINAL_BAL",
     "L100",
     erro,
     {"L100", "VAL_CTA_REF_INI", "IND_VAL_CTA_REF_INI", "VAL_CTA_REF_DEB", "VAL_CTA_REF_CRED",
      "VAL_CTA_REF_FIN", "IND_VAL_CTA_REF_FIN"},
     "CODIGO"},
    {"REGRA_VALIDACAO_SALDO_FINAL_BAL",
     "P100",
     erro,
     {"P100", "VAL_CTA_REF_INI", "IND_VAL_CTA_REF_INI", "VAL_CTA_REF_DEB", "VAL_CTA_REF_CRED",
      "VAL_CTA_REF_FIN", "IND_VAL_CTA_REF_FIN"},
     "CODIGO"},
    {"REGRA_VALIDACAO_SALDO_FINAL_BAL",
     "U100",
     erro,
     {"U100", "VAL_CTA_REF_INI", "IND_VAL_CTA_REF_INI", "VAL_CTA_REF_DEB", "VAL_CTA_REF_CRED",
      "VAL_CTA_REF_FIN", "IND_VAL_CTA_REF_FIN"},
     "CODIGO"},
};
constexpr Mapeamento mapeamentos[] = {
    {"REGRA_MAPEAMENTO", "K155 K156", erro, "K155", "K156"},
    {"REGRA_MAPEAMENTO", "K355 K356", erro, "K355", "K356"},
};
constexpr Comparacao comparacoes[] = {
    {"REGRA_COMPARA_CONT_REF_DEB", "J050 J051 K030 K155 K156 L030 L100 P030 P100 U030 U100", erro,
     true},
    {"REGRA_COMPARA_CONT_REF_CRED", "J050 J051 K030 K155 K156 L030 L100 P030 P100 U030 U100", erro,
     false},
};

constexpr auto regras = Junta(Regras_Da_Tabela<saldos, saldo_calculado>::regras,
                              Regras_Da_Tabela<mapeamentos, mapeamento>::regras,
                              Regras_Da_Tabela<comparacoes, compara_cont_ref>::regras);

} // namespace

std::span<const Regra> Regras_Saldos_Referenciais() { return regras; }

} // namespace fiscarel::validacao
