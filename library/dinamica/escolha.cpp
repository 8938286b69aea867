#include "dinamica/escolha.h"

#include "texto1252.h"

namespace fiscarel::dinamica {

namespace {

using namespace literais;

// What chooses among a register's tables.
enum class Criterio : uint8_t {
  // 0010.COD_QUALIF_PJ. INDICE: L100A ... "PJ em Geral", L100B "Financeiras",
  // L100C "Seguradoras ou Entidades Abertas de Previdência Complementar";
  // the same letters in L300, M300, M350, N630, P100 and P150 (P has no C).
  Qualificacao,
  // The same, and for the PJ em geral with rural activity
  // (0020.IND_ATIV_RURAL = S) the rural table too. INDICE: M300A "PJ em
  // Geral - Atividade Geral", M300R "PJ em Geral - Atividade Rural": the
  // two share one e-Lalur (M300A 170 and M300R 344 compensate each other's
  // losses, N500 1 adds M300(175) and M300(349)).
  Qualificacao_Rural,
  // 0010.TIP_ENT, for the immune and exempt. INDICE: U100B "Associação de
  // Poupança e Empréstimo" (TIP_ENT 11), U100C "Entidades Abertas de
  // Previdência Complementar (Sem Fins Lucrativos)" (12), U100D "Entidades
  // Fechadas de Previdência Complementar" (06), U100E "Partidos Políticos"
  // (15), U100A "PJ em Geral" (every other kind). The TIP_ENT codes are
  // those of the manual's 0010.
  Tipo_Entidade,
  // X370.METODO. INDICE: X375A "Método PRL", B "MCL", C "MLT", D "MDL", E
  // "PIC"; OUT has no table.
  Metodo,
};

struct Regra_Escolha {
  const char *registro;
  Criterio criterio;
};

constexpr Regra_Escolha regras[] = {
    {"L100", Criterio::Qualificacao},       {"L300", Criterio::Qualificacao},
    {"M300", Criterio::Qualificacao_Rural}, {"M350", Criterio::Qualificacao_Rural},
    {"N630", Criterio::Qualificacao},       {"P100", Criterio::Qualificacao},
    {"P150", Criterio::Qualificacao},       {"U100", Criterio::Tipo_Entidade},
    {"U150", Criterio::Tipo_Entidade},      {"X375", Criterio::Metodo},
};

const Regra_Escolha *regra_de(std::string_view registro) {
  for (const auto &regra : regras)
    if (registro == regra.registro) return &regra;
  return nullptr;
}

struct Opcao {
  const char *valor;
  char variante;
  const char *motivo;
};

constexpr Opcao qualificacoes[] = {
    {"01", 'A', "0010.COD_QUALIF_PJ 01: PJ em geral"_cp},
    {"02", 'B', "0010.COD_QUALIF_PJ 02: financeiras"_cp},
    {"03", 'C', "0010.COD_QUALIF_PJ 03: seguradoras e entidades abertas de previdência"_cp},
};

constexpr Opcao entidades[] = {
    {"11", 'B', "0010.TIP_ENT 11: associação de poupança e empréstimo"_cp},
    {"12", 'C', "0010.TIP_ENT 12: entidade aberta de previdência complementar"_cp},
    {"06", 'D', "0010.TIP_ENT 06: entidade fechada de previdência complementar"_cp},
    {"15", 'E', "0010.TIP_ENT 15: partido político"_cp},
};

constexpr Opcao metodos[] = {
    {"PRL", 'A', "X370.METODO PRL"_cp}, {"MCL", 'B', "X370.METODO MCL"_cp},
    {"MLT", 'C', "X370.METODO MLT"_cp}, {"MDL", 'D', "X370.METODO MDL"_cp},
    {"PIC", 'E', "X370.METODO PIC"_cp},
};

template <std::size_t N> const Opcao *opcao_de(const Opcao (&opcoes)[N], std::string_view valor) {
  for (const auto &opcao : opcoes)
    if (valor == opcao.valor) return &opcao;
  return nullptr;
}

const Tabela *variante(const Leiaute_Dinamico &leiaute, std::string_view registro, char letra) {
  std::string nome(registro);
  nome += letra;
  return leiaute.Procura(nome);
}

Escolha uma(const Tabela *tabela, const char *motivo) {
  Escolha escolha;
  if (tabela != nullptr) escolha.tabelas[escolha.quantidade++] = tabela;
  escolha.motivo = motivo;
  return escolha;
}

} // namespace

Escolha Tabelas_Aplicaveis(const Leiaute_Dinamico &leiaute, std::string_view registro,
                           const Empresa &empresa, std::string_view metodo) {
  if (const auto *unica = leiaute.Procura(registro); unica != nullptr)
    return uma(unica, "tabela única do registro"_cp);
  const auto *regra = regra_de(registro);
  if (regra == nullptr) return uma(nullptr, "o leiaute não tem tabela do registro"_cp);
  switch (regra->criterio) {
  case Criterio::Qualificacao:
  case Criterio::Qualificacao_Rural: {
    const auto *opcao = opcao_de(qualificacoes, empresa.cod_qualif_pj);
    if (opcao == nullptr)
      return uma(nullptr, "0010.COD_QUALIF_PJ não escolhe tabela (01, 02 ou 03)"_cp);
    auto escolha = uma(variante(leiaute, registro, opcao->variante), opcao->motivo);
    if (escolha.quantidade == 0)
      escolha.motivo = "o leiaute não tem tabela para a qualificação da pessoa jurídica"_cp;
    if (regra->criterio == Criterio::Qualificacao_Rural && opcao->variante == 'A' &&
        empresa.ind_ativ_rural == "S") {
      if (const auto *rural = variante(leiaute, registro, 'R'); rural != nullptr) {
        escolha.tabelas[escolha.quantidade++] = rural;
        escolha.motivo = "0010.COD_QUALIF_PJ 01 e 0020.IND_ATIV_RURAL S: atividade geral e "
                         "atividade rural"_cp;
      }
    }
    return escolha;
  }
  case Criterio::Tipo_Entidade: {
    if (empresa.tip_ent.empty()) return uma(nullptr, "0010.TIP_ENT vazio não escolhe tabela"_cp);
    const auto *opcao = opcao_de(entidades, empresa.tip_ent);
    return opcao != nullptr ? uma(variante(leiaute, registro, opcao->variante), opcao->motivo)
                            : uma(variante(leiaute, registro, 'A'),
                                  "0010.TIP_ENT: imunes e isentas em geral"_cp);
  }
  case Criterio::Metodo: {
    const auto *opcao = opcao_de(metodos, metodo);
    return opcao != nullptr ? uma(variante(leiaute, registro, opcao->variante), opcao->motivo)
                            : uma(nullptr, "X370.METODO sem tabela (OUT ou vazio)"_cp);
  }
  }
  return uma(nullptr, "");
}

bool Variante_Conhecida(std::string_view registro, char variante) {
  const auto *regra = regra_de(registro);
  if (regra == nullptr) return variante == 0;
  const auto existe = [variante](const auto &opcoes) {
    for (const auto &opcao : opcoes)
      if (opcao.variante == variante) return true;
    return false;
  };
  switch (regra->criterio) {
  case Criterio::Qualificacao:
    return existe(qualificacoes);
  case Criterio::Qualificacao_Rural:
    return variante == 'R' || existe(qualificacoes);
  case Criterio::Tipo_Entidade:
    return variante == 'A' || existe(entidades);
  case Criterio::Metodo:
    return existe(metodos);
  }
  return false;
}

} // namespace fiscarel::dinamica
