// The chart of accounts (J050, with its referential mapping J051 and its
// subaccounts J053) and the balances that name its accounts (K155, K355).
#include <unordered_map>
#include <unordered_set>

#include "texto1252.h"
#include "validacao/indice_textos.h"
#include "validacao/regra.h"

namespace fiscarel::validacao {

using namespace literais;

namespace {

constexpr Obrigacao obrigacoes[] = {
    {"REGRA_REGISTRO_OBRIGATORIO_J051", "J051", "J050.IND_CTA em A e J050.COD_NAT em 01,02,03,04",
     Obrigatorio},
    // The occurrence of J051 under a synthetic account is none.
    {"REGISTRO_NAO_PERMITIDO", "J051", "J050.IND_CTA em S", Nao_Permitido},
    {"REGRA_REGISTRO_PARA_CONTA_ANALITICA", "J053", "J050.IND_CTA em S", Nao_Permitido},
};

struct Conta {
  bool analitica = false;
  std::string_view natureza;
  Id id = nenhum; // its (last) J050
};

// The accounts of the J050 records by code. An account may come once per
// change date (DT_ALT): analytic when any of its records is.
struct Plano {
  Indice_Textos codigos;
  std::vector<Conta> contas; // by the code's number
  const Conta *Procura(std::string_view codigo) const {
    const auto numero = codigos.Procura(codigo);
    return numero == Indice_Textos::ausente ? nullptr : &contas[numero];
  }
};
Plano plano(Verificacao &v) {
  const int cod_cta = v.Campo("J050", "COD_CTA"), ind_cta = v.Campo("J050", "IND_CTA");
  const int cod_nat = v.Campo("J050", "COD_NAT");
  const auto registros = v.Registros("J050");
  Plano plano{Indice_Textos(registros.size()), {}};
  plano.contas.reserve(registros.size());
  for (const Id id : registros) {
    const auto numero = plano.codigos.Acrescenta(v.Valor(id, cod_cta));
    if (numero == plano.contas.size()) plano.contas.emplace_back();
    auto &conta = plano.contas[numero];
    conta.analitica |= v.Valor(id, ind_cta) == "A";
    conta.natureza = v.Valor(id, cod_nat);
    conta.id = id;
  }
  return plano;
}

// One finding per account (its lines named), in the order of first lines.
struct Por_Conta {
  std::vector<std::string_view> ordem;
  std::unordered_map<std::string_view, std::vector<int32_t>> linhas;
  // Every line of the record (a balance may repeat on the lines after it).
  void Anota(std::string_view conta, const Acervo &acervo, Id id) {
    auto &lista = linhas[conta];
    if (lista.empty()) ordem.push_back(conta);
    acervo.Cada_Linha(id, [&lista](int32_t linha) { lista.push_back(linha); });
  }
};

// K155 and K355 name analytic accounts of the chart.
void conta_analitica(Verificacao &v) {
  const auto contas = plano(v);
  if (v.Registros("J050").empty()) return; // no chart: J050's obligation says it
  for (const char *codigo : {"K155", "K355"}) {
    const int cod_cta = v.Campo(codigo, "COD_CTA");
    Por_Conta fora, sinteticas;
    for (const Id id : v.Registros(codigo)) {
      const auto conta = v.Valor(id, cod_cta);
      const auto *achada = contas.Procura(conta);
      if (achada == nullptr)
        fora.Anota(conta, v.acervo(), id);
      else if (!achada->analitica)
        sinteticas.Anota(conta, v.acervo(), id);
    }
    for (const auto conta : fora.ordem)
      v.Achado(fora.linhas[conta].front(), codigo, {cod_cta, conta},
               "Conta " + std::string(conta) + " do " + codigo +
                   " não está no plano de contas (J050): "_cp + Linhas(fora.linhas[conta]));
    for (const auto conta : sinteticas.ordem)
      v.Achado(sinteticas.linhas[conta].front(), codigo, {cod_cta, conta},
               "Conta " + std::string(conta) + " do " + codigo +
                   " é sintética no plano de contas (J050, linha "_cp +
                   std::to_string(v.acervo().Linha(contas.Procura(conta)->id)) +
                   "): " + Linhas(sinteticas.linhas[conta]));
  }
}

// K155 holds balance-sheet accounts: natures 01, 02 and 03.
void natureza_patrimonial(Verificacao &v) {
  const auto contas = plano(v);
  const int cod_cta = v.Campo("K155", "COD_CTA");
  Por_Conta outras;
  for (const Id id : v.Registros("K155")) {
    const auto conta = v.Valor(id, cod_cta);
    const auto *achada = contas.Procura(conta);
    if (achada == nullptr) continue; // REGRA_CONTA_ANALITICA's finding
    const auto natureza = achada->natureza;
    if (natureza != "01" && natureza != "02" && natureza != "03")
      outras.Anota(conta, v.acervo(), id);
  }
  for (const auto conta : outras.ordem)
    v.Achado(outras.linhas[conta].front(), "K155", {cod_cta, conta},
             "Conta " + std::string(conta) + " de natureza " +
                 std::string(contas.Procura(conta)->natureza) +
                 " no K155, que só aceita contas patrimoniais (01, 02 e 03): "_cp +
                 Linhas(outras.linhas[conta]));
}

// A balance whose account maps to more than one referential account for its
// cost centre (J051) says how it splits among them: K156 under K155, K356
// under K355. With one, the program fills it.
void detalhe_referencial(Verificacao &v) {
  const int cod_cta = v.Campo("J050", "COD_CTA");
  const int ccus_j051 = v.Campo("J051", "COD_CCUS");
  // Referential accounts per (account, cost centre); only those with more
  // than one are looked for.
  std::unordered_map<std::string, int32_t> mapeadas;
  std::string chave;
  const auto chave_de = [&chave](std::string_view conta, std::string_view ccus) {
    chave.assign(conta);
    chave += '|';
    chave += ccus;
    return chave;
  };
  for (const Id id : v.Registros("J051")) {
    const Id conta = v.acervo().Pai(id);
    if (conta == nenhum) continue;
    ++mapeadas[chave_de(v.Valor(conta, cod_cta), v.Valor(id, ccus_j051))];
  }
  std::erase_if(mapeadas, [](const auto &mapeada) { return mapeada.second < 2; });
  if (mapeadas.empty()) return;
  for (const auto &[saldo, detalhe] : {std::pair{"K155", "K156"}, std::pair{"K355", "K356"}}) {
    const int conta = v.Campo(saldo, "COD_CTA"), ccus = v.Campo(saldo, "COD_CCUS");
    for (const Id id : v.Registros(saldo)) {
      const auto encontrada = mapeadas.find(chave_de(v.Valor(id, conta), v.Valor(id, ccus)));
      if (encontrada == mapeadas.end() || v.acervo().Filhos_Contados(id) > 0) continue;
      const auto mensagem = std::string(detalhe) + " obrigatório sob o "_cp + saldo + ": a conta " +
                            std::string(v.Valor(id, conta)) + " tem " +
                            std::to_string(encontrada->second) +
                            " contas referenciais no J051 para o centro de custos \"" +
                            std::string(v.Valor(id, ccus)) + "\"";
      v.acervo().Cada_Linha(id, [&](int32_t linha) { v.Achado(linha, saldo, mensagem); });
    }
  }
}

// A subaccount (J053.COD_CNT_CORR) belongs to one account only.
void subconta_unica(Verificacao &v) {
  const int corr = v.Campo("J053", "COD_CNT_CORR"), cod_cta = v.Campo("J050", "COD_CTA");
  std::unordered_map<std::string_view, std::vector<std::pair<std::string_view, int32_t>>> donos;
  std::vector<std::string_view> ordem;
  for (const Id id : v.Registros("J053")) {
    const Id conta = v.acervo().Pai(id);
    if (conta == nenhum) continue;
    const auto subconta = v.Valor(id, corr);
    auto &lista = donos[subconta];
    if (lista.empty()) ordem.push_back(subconta);
    lista.push_back({v.Valor(conta, cod_cta), v.acervo().Linha(id)});
  }
  for (const auto subconta : ordem) {
    const auto &lista = donos[subconta];
    std::vector<int32_t> linhas;
    bool outra_conta = false;
    for (const auto &[conta, linha] : lista) {
      linhas.push_back(linha);
      outra_conta |= conta != lista.front().first;
    }
    if (outra_conta)
      v.Achado(linhas[1], "J053",
               "Subconta " + std::string(subconta) +
                   " ligada a mais de uma conta do J050: " + Linhas(linhas));
  }
}

// A subaccount has no subaccounts of its own.
void subconta_sem_filhas(Verificacao &v) {
  const int corr = v.Campo("J053", "COD_CNT_CORR"), cod_cta = v.Campo("J050", "COD_CTA");
  std::unordered_set<std::string_view> subcontas;
  for (const Id id : v.Registros("J053"))
    subcontas.insert(v.Valor(id, corr));
  std::unordered_set<Id> relatadas;
  for (const Id id : v.Registros("J053")) {
    const Id conta = v.acervo().Pai(id);
    if (conta == nenhum || !subcontas.contains(v.Valor(conta, cod_cta)) ||
        !relatadas.insert(conta).second)
      continue;
    v.Achado(v.acervo().Linha(conta), "J050",
             "Conta " + std::string(v.Valor(conta, cod_cta)) +
                 " é subconta de outra (J053) e não pode ter subcontas: J053 da "_cp +
                 Linhas(std::vector<int32_t>{v.acervo().Linha(id)}));
  }
}

constexpr Regra regras[] = {
    {"REGRA_CONTA_ANALITICA", "J050 K155 K355", Gravidade::Erro, conta_analitica},
    {"REGRA_NATUREZA_PERMITIDA_PATRIMONIAL", "J050 K155", Gravidade::Erro, natureza_patrimonial},
    {"REGISTRO_OBRIGATORIO_CONDICIONAL", "J050 J051 K155 K355", Gravidade::Erro,
     detalhe_referencial, "K156 K356"},
    {"REGRA_COD_CTA_DUPLICIDADE", "J050 J053", Gravidade::Erro, subconta_unica},
    {"REGRA_SUB_CONTA_PAI", "J050 J053", Gravidade::Erro, subconta_sem_filhas},
};

} // namespace

std::span<const Obrigacao> Obrigacoes_Contas() { return obrigacoes; }
std::span<const Regra> Regras_Contas() { return regras; }

} // namespace fiscarel::validacao
