// Dealings abroad: the country-by-country report (W100 to W250) and the
// royalties received or paid (X420).
#include "texto1252.h"
#include "validacao/regra.h"
#include "validacao/valor.h"

namespace fiscarel::validacao {

using namespace literais;

namespace {

#define ENTREGA_COMPLETA                                                                           \
  "W100.IND_CONTROLADORA em S e W100.IND_ENTREGA em 2 ou W100.IND_ENTREGA em 3"

constexpr Obrigacao obrigacoes[] = {
    {"REGISTRO_OBRIGATORIO_CONDICIONAL", "W100", "0020.IND_PAIS_A_PAIS em S", Obrigatorio},
    {"REGISTRO_OBRIGATORIO_CONDICIONAL", "W200", ENTREGA_COMPLETA, Pelo_Menos(2)},
    {"REGISTRO_OBRIGATORIO_CONDICIONAL", "W250", ENTREGA_COMPLETA, Obrigatorio},
    {"REGRA_X420_OBRIGATORIO_R", "X420", "0020.IND_ROY_REC em S", Obrigatorio, Gravidade::Erro,
     "X420.TIP_ROY em R"},
    {"REGRA_X420_OBRIGATORIO_P", "X420", "0020.IND_ROY_PAG em S", Obrigatorio, Gravidade::Erro,
     "X420.TIP_ROY em P"},
};

#undef ENTREGA_COMPLETA

// A W100 delivered by a substitute entity (IND_ENTREGA 3) lists its
// controller among the entities (W250), by its TIN.
void w100_w250(Verificacao &v) {
  const int entrega = v.Campo("W100", "IND_ENTREGA"), tin = v.Campo("W100", "TIN_CONTROLADORA");
  const int tin_w250 = v.Campo("W250", "TIN");
  for (const Id w100 : v.Registros("W100")) {
    if (v.Valor(w100, entrega) != "3") continue;
    const auto procurado = v.Valor(w100, tin);
    bool achado = false;
    for (const Id w250 : v.Registros("W250"))
      achado |= v.acervo().Ascendente(w250, v.acervo().Registro(w100)) == w100 &&
                v.Valor(w250, tin_w250) == procurado;
    if (!achado)
      v.Achado(v.acervo().Linha(w100), "W100",
               "IND_ENTREGA = 3: nenhum W250 com o TIN da controladora (" + std::string(procurado) +
                   ")");
  }
}

// A group whose controller is the declarant (IND_CONTROLADORA S) is not
// held for half or more by foreign companies (Y600: partners PJ abroad).
void w100_y600(Verificacao &v) {
  const int controladora = v.Campo("W100", "IND_CONTROLADORA");
  const int pais = v.Campo("Y600", "PAIS"), qualificacao = v.Campo("Y600", "IND_QUALIF");
  const int total = v.Campo("Y600", "PERC_CAP_TOT"), votante = v.Campo("Y600", "PERC_CAP_VOT");
  const Id w100 = v.acervo().Primeiro("W100");
  if (w100 == nenhum || v.Valor(w100, controladora) != "S") return;
  int64_t soma_total = 0, soma_votante = 0;
  std::vector<int32_t> linhas;
  constexpr auto brasil = "105";
  for (const Id id : v.Registros("Y600")) {
    if (v.Valor(id, qualificacao) != "PJ" || v.Valor(id, pais) == brasil) continue;
    const auto t = Le_Decimal(v.Valor(id, total), 4), c = Le_Decimal(v.Valor(id, votante), 4);
    if (!t || !c || !Acumula(soma_total, *t) || !Acumula(soma_votante, *c)) return;
    linhas.push_back(v.acervo().Linha(id));
  }
  constexpr int64_t metade = 50 * 10000; // percentages in ten-thousandths
  if (soma_total < metade && soma_votante < metade) return;
  const auto percentual = [](int64_t valor) {
    return std::to_string(valor / 10000) + "," + std::to_string(valor % 10000 / 1000) +
           std::to_string(valor % 1000 / 100) + std::to_string(valor % 100 / 10) +
           std::to_string(valor % 10) + "%";
  };
  v.Achado(v.acervo().Linha(w100), "W100",
           "IND_CONTROLADORA = S, mas sócios pessoas jurídicas do exterior têm "_cp +
               percentual(soma_total) + " do capital total e " + percentual(soma_votante) +
               " do capital votante (Y600, " + Linhas(linhas) + ")");
}

// When entities are listed (W250), the declarant is among them: a TIN whose
// first eight characters are its CNPJ's.
void declarante_integrante(Verificacao &v) {
  const int tin = v.Campo("W250", "TIN");
  const auto cnpj = v.Parametro("0000", "CNPJ");
  const auto entidades = v.Registros("W250");
  if (entidades.empty() || cnpj.size() < 8) return;
  for (const Id id : entidades)
    if (v.Valor(id, tin).substr(0, 8) == cnpj.substr(0, 8)) return;
  v.Achado(v.acervo().Linha(entidades.front()), "W250",
           "Nenhum W250 é o declarante: nenhum TIN começa pela raiz do CNPJ "_cp +
               std::string(cnpj.substr(0, 8)));
}

// Each entity has at least one of its activities (ATIV_1 to ATIV_13) marked S.
void campos_w250(Verificacao &v) {
  int primeira = v.Campo("W250", "ATIV_1"), ultima = v.Campo("W250", "ATIV_13");
  if (primeira == 0 || ultima < primeira) return;
  for (const Id id : v.Registros("W250")) {
    bool alguma = false;
    for (int campo = primeira; campo <= ultima && !alguma; ++campo)
      alguma = v.Valor(id, campo) == "S";
    if (!alguma)
      v.Achado(v.acervo().Linha(id), "W250", "Nenhuma atividade (ATIV_1 a ATIV_13) marcada S"_cp);
  }
}

// A royalties line informs at least one of its amounts.
void x420_preenchido(Verificacao &v) {
  const char *valores[] = {"VL_EXPL_DIR_SW", "VL_EXPL_DIR_AUT", "VL_EXPL_MARCA", "VL_EXPL_PAT",
                           "VL_EXPL_KNOW",   "VL_EXPL_FRANQ",   "VL_EXPL_INT"};
  std::vector<int> campos;
  for (const char *nome : valores)
    campos.push_back(v.Campo("X420", nome));
  for (const Id id : v.Registros("X420")) {
    bool algum = false;
    for (const int campo : campos)
      algum |= !v.Valor(id, campo).empty();
    if (!algum)
      v.Achado(v.acervo().Linha(id), "X420",
               "Nenhum valor informado (VL_EXPL_DIR_SW a VL_EXPL_INT)");
  }
}

constexpr Regra regras[] = {
    {"REGRA_W100_W250", "W100 W250", Gravidade::Erro, w100_w250},
    {"REGRA_W100_Y600", "W100 Y600", Gravidade::Aviso, w100_y600},
    // The manual does not declare its type: the milder.
    {"REGRA_DECLARANTE_INTEGRANTE_PAIS_A_PAIS", "0000 W250", Gravidade::Aviso,
     declarante_integrante},
    {"REGRA_OBRIGATORIO_CAMPOS_W250", "W250", Gravidade::Erro, campos_w250},
    {"REGRA_X420_PREENCHIDO", "X420", Gravidade::Erro, x420_preenchido},
};

} // namespace

std::span<const Obrigacao> Obrigacoes_Exterior() { return obrigacoes; }
std::span<const Regra> Regras_Exterior() { return regras; }

} // namespace fiscarel::validacao
