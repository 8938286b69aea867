// The manual's field rules on the return's identity and period that a
// condition cannot say: the layout in force for the period, the dates of
// 0000 against each other, the letters of 0010.FORMA_TRIB_PER and
// MES_BAL_RED by quarter, an e-mail's shape, a month within the period.
#include <algorithm>
#include <cctype>

#include "base/datas.h"
#include "leiaute/leiaute.h"
#include "texto1252.h"
#include "validacao/regra.h"

namespace fiscarel::validacao {

using namespace literais;

namespace {

// The calendar year each ECF layout of the catalogue is for (COD_VER 0001
// for 2014, one a year since; layouts.json's "ano_calendario").
constexpr int primeiro_ano = 2014;
int ano_do_leiaute(std::string_view cod_ver) {
  int numero = 0;
  for (const char c : cod_ver) {
    if (c < '0' || c > '9') return 0;
    numero = numero * 10 + (c - '0');
  }
  return numero > 0 ? primeiro_ano + numero - 1 : 0;
}
int ano(std::string_view ddmmaaaa) {
  const auto data = Data_Numerica(ddmmaaaa);
  return data == 0 ? 0 : static_cast<int>(data / 10000);
}

// A field of 0000 as a finding names it.
struct Campo_0000 {
  Verificacao &v;
  Id id;
  int numero;
  std::string_view valor() const { return id == nenhum ? std::string_view() : v.Valor(id, numero); }
  Verificacao::No_Campo campo() const { return {numero, valor()}; }
  int32_t linha() const { return v.acervo().Linha(id); }
};
Campo_0000 campo_0000(Verificacao &v, std::string_view nome) {
  return {v, v.acervo().Primeiro("0000"), v.Campo("0000", nome)};
}

// The return's period, when it is one: a start after the end
// (REGRA_DATA_INI_MAIOR, at import) leaves what depends on it undecided, as
// the program leaves it.
bool periodo_legivel(Verificacao &v) {
  const auto de = Data_Numerica(campo_0000(v, "DT_INI").valor());
  const auto ate = Data_Numerica(campo_0000(v, "DT_FIN").valor());
  return de != 0 && ate != 0 && de <= ate;
}

// The layout is the one for the period's year. A year after the newest
// layout's takes the newest (a special situation of the year still open);
// a classic run (0004) has no validation stage, so this is said only of
// the catalogue's layouts.
void leiaute_vigente(Verificacao &v) {
  const auto cod_ver = campo_0000(v, "COD_VER"), dt_fin = campo_0000(v, "DT_FIN");
  if (cod_ver.id == nenhum) return;
  const int do_leiaute = ano_do_leiaute(cod_ver.valor()), do_periodo = ano(dt_fin.valor());
  if (do_leiaute == 0 || do_periodo == 0 || do_periodo == do_leiaute) return;
  const bool mais_novo = leiaute::Leiautes().back().codigo == cod_ver.valor();
  if (do_periodo > do_leiaute && mais_novo) return;
  v.Achado(cod_ver.linha(), "0000", cod_ver.campo(),
           "COD_VER " + std::string(cod_ver.valor()) + " é o leiaute do ano-calendário "_cp +
               std::to_string(do_leiaute) + ", e o período termina em "_cp +
               Data_Com_Barras(dt_fin.valor()) + " (ano " + std::to_string(do_periodo) + ")");
}

// A period starting before the first year of the ECF has no layout.
void sem_leiaute(Verificacao &v) {
  const auto dt_ini = campo_0000(v, "DT_INI");
  if (dt_ini.id == nenhum) return;
  const int de = ano(dt_ini.valor());
  if (de == 0 || de >= primeiro_ano) return;
  v.Achado(dt_ini.linha(), "0000", dt_ini.campo(),
           "DT_INI " + Data_Com_Barras(dt_ini.valor()) + ": não há leiaute da ECF para o ano "_cp +
               std::to_string(de) + " (o primeiro é de "_cp + std::to_string(primeiro_ano) + ")");
}

// The manual says "after 01/01/2014"; a return for 2014 starts on that very
// day, so only a date before it is an error.
void data_minima(Verificacao &v) {
  const auto dt_ini = campo_0000(v, "DT_INI");
  const auto data = dt_ini.id == nenhum ? 0 : Data_Numerica(dt_ini.valor());
  if (data == 0 || data >= 20140101) return;
  v.Achado(dt_ini.linha(), "0000", dt_ini.campo(),
           "DT_INI " + Data_Com_Barras(dt_ini.valor()) + " anterior a 01/01/2014");
}

void ano_diferente(Verificacao &v) {
  if (!periodo_legivel(v)) return;
  const auto dt_ini = campo_0000(v, "DT_INI"), dt_fin = campo_0000(v, "DT_FIN");
  if (dt_ini.id == nenhum) return;
  const int de = ano(dt_ini.valor()), ate = ano(dt_fin.valor());
  if (de == 0 || ate == 0 || de == ate) return;
  v.Achado(dt_ini.linha(), "0000", dt_ini.campo(),
           "DT_INI " + Data_Com_Barras(dt_ini.valor()) + " e DT_FIN " +
               Data_Com_Barras(dt_fin.valor()) + " em anos diferentes");
}

// A period begun as a normal one (IND_SIT_INI_PER 0) starts on 1 January.
void inicio_escrituracao(Verificacao &v) {
  if (!periodo_legivel(v)) return;
  const auto dt_ini = campo_0000(v, "DT_INI"), ind = campo_0000(v, "IND_SIT_INI_PER");
  if (dt_ini.id == nenhum || ind.valor() != "0" || Data_Numerica(dt_ini.valor()) == 0 ||
      dt_ini.valor().starts_with("0101"))
    return;
  v.Achado(dt_ini.linha(), "0000", dt_ini.campo(),
           "DT_INI " + Data_Com_Barras(dt_ini.valor()) +
               ": deve ser 01/01 quando 0000.IND_SIT_INI_PER = 0 (período normal)"_cp);
}

// A period without a special situation (and, for an SCP, without its
// event) ends on 31 December. The manual joins the two with "or"; read as
// both, the milder.
void final_escrituracao(Verificacao &v) {
  if (!periodo_legivel(v)) return;
  const auto dt_fin = campo_0000(v, "DT_FIN"), sit = campo_0000(v, "SIT_ESPECIAL");
  const auto evento = campo_0000(v, "EVENTO_SCP");
  if (dt_fin.id == nenhum || sit.valor() != "0" ||
      !(evento.valor().empty() || evento.valor() == "0") || Data_Numerica(dt_fin.valor()) == 0 ||
      dt_fin.valor().starts_with("3112"))
    return;
  v.Achado(dt_fin.linha(), "0000", dt_fin.campo(),
           "DT_FIN " + Data_Com_Barras(dt_fin.valor()) +
               ": deve ser 31/12 quando 0000.SIT_ESPECIAL = 0 (sem situação especial)"_cp);
}

// A special situation ends the period on its date (1 to 6) or the day
// before (7 to 9).
void evento_acontecimento(Verificacao &v) {
  if (!periodo_legivel(v)) return;
  const auto dt_fin = campo_0000(v, "DT_FIN"), sit = campo_0000(v, "SIT_ESPECIAL");
  const auto dt_sit = campo_0000(v, "DT_SIT_ESP");
  if (dt_fin.id == nenhum || sit.valor().size() != 1 || sit.valor() < "1" || sit.valor() > "9")
    return;
  const auto fim = Dia(dt_fin.valor()), evento = Dia(dt_sit.valor());
  if (!fim || !evento) return;
  const bool vespera = sit.valor() >= "7";
  if (*fim == *evento - (vespera ? 1 : 0)) return;
  v.Achado(dt_fin.linha(), "0000", dt_fin.campo(),
           "DT_FIN " + Data_Com_Barras(dt_fin.valor()) + ": deve ser " +
               (vespera ? "o dia anterior a " : "igual a ") + "DT_SIT_ESP (" +
               Data_Com_Barras(dt_sit.valor()) +
               ") quando 0000.SIT_ESPECIAL = " + std::string(sit.valor()));
}

// An address with no blank, something before and after one "@", and after
// it a dot and two to four letters at the end.
void valida_email(Verificacao &v) {
  const int email = v.Campo("0030", "EMAIL");
  for (const Id id : v.Registros("0030")) {
    const auto valor = v.Valor(id, email);
    if (valor.empty()) continue;
    const auto arroba = valor.find('@');
    const auto ponto = valor.rfind('.');
    const auto letras =
        ponto == std::string_view::npos ? std::string_view() : valor.substr(ponto + 1);
    const bool valido =
        valor.find(' ') == std::string_view::npos && arroba != std::string_view::npos &&
        arroba > 0 && valor.find('@', arroba + 1) == std::string_view::npos &&
        ponto != std::string_view::npos && ponto > arroba + 1 && letras.size() >= 2 &&
        letras.size() <= 4 && std::all_of(letras.begin(), letras.end(), [](char c) {
          return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        });
    if (!valido)
      v.Achado(v.acervo().Linha(id), "0030", Verificacao::No_Campo{email, valor},
               "EMAIL " + std::string(valor) + ": endereço de e-mail inválido"_cp);
  }
}

// A month (01 to 12) within the months of the return's period.
void mes_no_periodo(Verificacao &v) {
  if (!periodo_legivel(v)) return;
  const auto dt_ini = campo_0000(v, "DT_INI"), dt_fin = campo_0000(v, "DT_FIN");
  const auto de = Data_Numerica(dt_ini.valor()), ate = Data_Numerica(dt_fin.valor());
  if (dt_ini.id == nenhum || de == 0 || ate == 0 || de / 10000 != ate / 10000) return;
  for (const char *codigo : {"V030", "Y680", "Y682"}) {
    const int mes = v.Campo(codigo, "MES");
    for (const Id id : v.Registros(codigo)) {
      const auto valor = v.Valor(id, mes);
      if (valor.size() != 2 || !std::isdigit(static_cast<unsigned char>(valor[0])) ||
          !std::isdigit(static_cast<unsigned char>(valor[1])))
        continue;
      const uint32_t numero = static_cast<uint32_t>((valor[0] - '0') * 10 + (valor[1] - '0'));
      if (numero >= de / 100 % 100 && numero <= ate / 100 % 100) continue;
      v.Achado(v.acervo().Linha(id), codigo, Verificacao::No_Campo{mes, valor},
               "MES " + std::string(valor) + " fora do período da declaração ("_cp +
                   Data_Com_Barras(dt_ini.valor()) + " a " + Data_Com_Barras(dt_fin.valor()) + ")");
    }
  }
}

// The quarters of 0010.FORMA_TRIB_PER.
struct Parametros_0010 {
  Id id;
  int forma_trib_per, mes_bal_red;
};
Parametros_0010 parametros_0010(Verificacao &v) {
  return {v.acervo().Primeiro("0010"), v.Campo("0010", "FORMA_TRIB_PER"),
          v.Campo("0010", "MES_BAL_RED")};
}

// Lucro real (R) and its monthly estimate (E) are one or the other in a year.
void tribut_per_r_e(Verificacao &v) {
  const auto p = parametros_0010(v);
  if (p.id == nenhum) return;
  const auto valor = v.Valor(p.id, p.forma_trib_per);
  if (valor.find('R') == std::string_view::npos || valor.find('E') == std::string_view::npos)
    return;
  v.Achado(v.acervo().Linha(p.id), "0010", Verificacao::No_Campo{p.forma_trib_per, valor},
           "FORMA_TRIB_PER " + std::string(valor) + ": R e E no mesmo ano");
}

// Presumed profit (P) comes before any quarter on lucro real (R or E).
void presumido_primeiro(Verificacao &v) {
  const auto p = parametros_0010(v);
  if (p.id == nenhum) return;
  const auto valor = v.Valor(p.id, p.forma_trib_per);
  const auto real = valor.find_first_of("RE");
  if (real == std::string_view::npos || valor.find('P', real) == std::string_view::npos) return;
  v.Achado(v.acervo().Linha(p.id), "0010", Verificacao::No_Campo{p.forma_trib_per, valor},
           "FORMA_TRIB_PER " + std::string(valor) +
               ": um trimestre do lucro presumido (P) depois de um do lucro real (R ou E)");
}

// The months of 0000's period, 1 to 12; nothing when it spans years.
std::pair<int, int> meses_do_periodo(Verificacao &v) {
  const auto de = Data_Numerica(campo_0000(v, "DT_INI").valor());
  const auto ate = Data_Numerica(campo_0000(v, "DT_FIN").valor());
  if (de == 0 || ate == 0 || de / 10000 != ate / 10000) return {0, 0};
  return {static_cast<int>(de / 100 % 100), static_cast<int>(ate / 100 % 100)};
}

// A quarter outside the return's period is 0.
void forma_trib_fora_periodo(Verificacao &v) {
  if (!periodo_legivel(v)) return;
  const auto p = parametros_0010(v);
  const auto [de, ate] = meses_do_periodo(v);
  if (p.id == nenhum || de == 0) return;
  const auto valor = v.Valor(p.id, p.forma_trib_per);
  for (std::size_t i = 0; i < valor.size() && i < 4; ++i) {
    const int primeiro = static_cast<int>(i) * 3 + 1, ultimo = primeiro + 2;
    if (valor[i] == '0' || (ultimo >= de && primeiro <= ate)) continue;
    v.Achado(v.acervo().Linha(p.id), "0010", Verificacao::No_Campo{p.forma_trib_per, valor},
             "FORMA_TRIB_PER " + std::string(valor) + ": o " + std::to_string(i + 1) +
                 "º trimestre está fora do período da declaração e deve ser 0"_cp);
    return;
  }
}

// A month of a quarter not on lucro real (R or E) is 0; of one on it, 0, E
// or B.
void mes_bal_red_invalido(Verificacao &v) {
  const auto p = parametros_0010(v);
  if (p.id == nenhum) return;
  const auto formas = v.Valor(p.id, p.forma_trib_per), meses = v.Valor(p.id, p.mes_bal_red);
  if (formas.size() != 4) return;
  for (std::size_t i = 0; i < meses.size() && i < 12; ++i) {
    const char forma = formas[i / 3], mes = meses[i];
    const bool real = forma == 'R' || forma == 'E';
    if (real ? (mes == '0' || mes == 'E' || mes == 'B') : mes == '0') continue;
    v.Achado(v.acervo().Linha(p.id), "0010", Verificacao::No_Campo{p.mes_bal_red, meses},
             "MES_BAL_RED " + std::string(meses) + ": o mês "_cp + std::to_string(i + 1) +
                 " está marcado "_cp + std::string(1, mes) +
                 ", e o seu trimestre em FORMA_TRIB_PER " +
                 (real ? "(lucro real) admite 0, E ou B" : "não é de lucro real: admite só 0"_cp));
    return;
  }
}

// The country-by-country report covers at most a year (366 days).
void data_menor_um_ano(Verificacao &v) {
  const int ini = v.Campo("W100", "DT_INI"), fin = v.Campo("W100", "DT_FIN");
  for (const Id id : v.Registros("W100")) {
    const auto de = Dia(v.Valor(id, ini)), ate = Dia(v.Valor(id, fin));
    if (!de || !ate || *ate - *de <= 366) continue;
    v.Achado(v.acervo().Linha(id), "W100", Verificacao::No_Campo{ini, v.Valor(id, ini)},
             "DT_INI " + Data_Com_Barras(v.Valor(id, ini)) + " a DT_FIN " +
                 Data_Com_Barras(v.Valor(id, fin)) + ": mais de um ano");
  }
}

constexpr auto erro = Gravidade::Erro;
constexpr Regra regras[] = {
    {"REGRA_LEIAUTE_VIGENTE", "0000", erro, leiaute_vigente},
    {"REGRA_SEM_LEIAUTE", "0000", erro, sem_leiaute},
    {"REGRA_DATA_MINIMA", "0000", erro, data_minima},
    {"REGRA_ANO_DIFERENTE", "0000", erro, ano_diferente},
    {"REGRA_DT_INICIO_ESCRITURACAO", "0000", erro, inicio_escrituracao},
    {"REGRA_DT_FINAL_ESCRITURACAO", "0000", erro, final_escrituracao},
    {"REGRA_EVENTO_ACONTECIMENTO", "0000", erro, evento_acontecimento},
    {"REGRA_VALIDA_EMAIL", "0030", erro, valida_email},
    {"REGRA_MES_FORA_PERIODO", "0000 V030 Y680 Y682", erro, mes_no_periodo},
    {"REGRA_TRIBUT_PER_R_E", "0010", erro, tribut_per_r_e},
    {"REGRA_PRESUMIDO_PRIMEIRO", "0010", erro, presumido_primeiro},
    {"REGRA_FORM_TRIB_FORA_PERIODO", "0000 0010", erro, forma_trib_fora_periodo},
    {"REGRA_MES_BAL_RED_INVALIDO", "0010", erro, mes_bal_red_invalido},
    {"REGRA_DATA_MENOR_UM_ANO", "W100", erro, data_menor_um_ano},
};

} // namespace

std::span<const Regra> Regras_Campos_Calculados() { return regras; }

} // namespace fiscarel::validacao
