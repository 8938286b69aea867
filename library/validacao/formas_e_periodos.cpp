// The taxation form and its periods: each period register (L030, M030,
// N030, P030, T030, U030) carries the periods the form of 0010 calls for
// within the return's dates (dinamica/periodos_da_forma.h), each one of
// them, and no other. Both are warnings, the project's own rules: the
// manual's obligations say only that the register is required while the
// form has periods of it, and how the official program takes a period its
// parameters do not open is not known. A period the form does not have has
// no taxes due either way.
#include <algorithm>
#include <string>

#include "dinamica/periodos_da_forma.h"
#include "texto1252.h"
#include "validacao/regra.h"

namespace fiscarel::validacao {

using namespace literais;

namespace {

constexpr const char *registros_de_periodo[] = {"L030", "M030", "N030", "P030", "T030", "U030"};

dinamica::Parametros_Da_Forma parametros(Verificacao &v) {
  return {v.Parametro("0010", "FORMA_TRIB"), v.Parametro("0010", "FORMA_TRIB_PER"),
          v.Parametro("0010", "FORMA_APUR"), v.Parametro("0010", "MES_BAL_RED"),
          v.Parametro("0010", "APUR_CSLL"),  v.Parametro("0000", "DT_INI"),
          v.Parametro("0000", "DT_FIN")};
}

bool contem(const std::vector<std::string> &lista, std::string_view periodo) {
  return std::find(lista.begin(), lista.end(), periodo) != lista.end();
}

// A period the form does not call for. One outside the return's dates,
// which the form would have in a whole year, is REGRA_PERIODO_DESPREZADO's.
void periodo_nao_previsto(Verificacao &v) {
  const auto dados = parametros(v);
  auto no_ano = dados;
  no_ano.dt_ini = no_ano.dt_fin = {};
  for (const char *registro : registros_de_periodo) {
    const int campo = v.Campo(registro, "PER_APUR");
    const auto periodos = dinamica::Periodos_Do_Registro(registro, dados);
    if (!periodos) continue;
    const auto do_ano = dinamica::Periodos_Do_Registro(registro, no_ano);
    for (const Id id : v.Registros(registro)) {
      const auto periodo = v.Valor(id, campo);
      if (contem(periodos->aceitos, periodo) || (do_ano && contem(do_ano->aceitos, periodo)))
        continue;
      v.Achado(v.acervo().Linha(id), registro, {campo, periodo},
               std::string(registro) + " " + std::string(periodo) +
                   " fora dos períodos da forma de tributação ("_cp + periodos->porque +
                   "): sem impostos calculados");
    }
  }
}

// A period the form calls for, missing from a register that has others
// (without any, the register's own obligation says so).
void periodo_esperado(Verificacao &v) {
  const auto dados = parametros(v);
  for (const char *registro : registros_de_periodo) {
    const int campo = v.Campo(registro, "PER_APUR");
    const auto periodos = dinamica::Periodos_Do_Registro(registro, dados);
    const auto registros = v.Registros(registro);
    if (!periodos || registros.empty()) continue;
    for (const auto &exigido : periodos->exigidos) {
      if (std::any_of(registros.begin(), registros.end(),
                      [&](Id id) { return v.Valor(id, campo) == exigido; }))
        continue;
      v.Achado(v.acervo().Primeira_Linha(v.acervo().Indice(registro)), registro,
               std::string(registro) + " " + exigido + " esperado: " + periodos->porque);
    }
  }
}

constexpr Regra regras[] = {
    {"PERIODO_NAO_PREVISTO", "0000 0010 L030 M030 N030 P030 T030 U030", Gravidade::Aviso,
     periodo_nao_previsto},
    {"PERIODO_ESPERADO", "0000 0010 L030 M030 N030 P030 T030 U030", Gravidade::Aviso,
     periodo_esperado},
};

} // namespace

std::span<const Regra> Regras_Formas_E_Periodos() { return regras; }

} // namespace fiscarel::validacao
