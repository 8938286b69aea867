// The registry of the validation stage's rows: which concern's rows run, in
// what order, and for which layouts. The engine (motor.cpp) reads the rows
// only through it, the tests enumerate them through it, and whether a
// layout has rules at all (Tem_Regras) is whether some row here applies.
#include <algorithm>

#include "validacao/regra.h"

namespace fiscarel::validacao {

namespace {

// The manual's rules are Leiaute 12's; Leiaute 11 takes them where its
// registers and fields are the same, a row reading what it lacks passing
// it over. A layout the manual's rules hold for is one more code here.
constexpr auto leiautes_do_manual = "0011 0012";

constexpr Conjunto_De_Regras conjuntos[] = {
    {"obrigacoes", Obrigacoes_Parametros, Regras_Obrigacoes, leiautes_do_manual},
    {"formas_e_periodos", nullptr, Regras_Formas_E_Periodos, leiautes_do_manual},
    {"assinaturas", Obrigacoes_Assinaturas, nullptr, leiautes_do_manual},
    {"contas", Obrigacoes_Contas, Regras_Contas, leiautes_do_manual},
    {"balanco", nullptr, Regras_Balanco, leiautes_do_manual},
    {"saldos_contabeis", nullptr, Regras_Saldos_Contabeis, leiautes_do_manual},
    {"livro_caixa", nullptr, Regras_Livro_Caixa, leiautes_do_manual},
    {"lucro_exploracao", nullptr, Regras_Lucro_Exploracao, leiautes_do_manual},
    {"parte_a", nullptr, Regras_Parte_A, leiautes_do_manual},
    {"incentivos", nullptr, Regras_Incentivos, leiautes_do_manual},
    {"exterior", Obrigacoes_Exterior, Regras_Exterior, leiautes_do_manual},
    {"repeticoes", nullptr, Regras_Repeticoes, leiautes_do_manual},
    {"calculos", nullptr, Regras_Calculos, leiautes_do_manual},
    {"campos", nullptr, Regras_Campos, leiautes_do_manual},
    {"campos_calculados", nullptr, Regras_Campos_Calculados, leiautes_do_manual},
    {"saldos_referenciais", nullptr, Regras_Saldos_Referenciais, leiautes_do_manual},
    {"campos_entre_registros", nullptr, Regras_Campos_Entre_Registros, leiautes_do_manual},
};

} // namespace

bool Conjunto_De_Regras::Aplica(std::string_view leiaute) const {
  const auto lista = Palavras(leiautes);
  return std::find(lista.begin(), lista.end(), leiaute) != lista.end();
}

std::span<const Conjunto_De_Regras> Conjuntos_De_Regras() { return conjuntos; }

} // namespace fiscarel::validacao
