#include "dinamica/periodos_da_forma.h"

#include <algorithm>
#include <array>

#include "base/datas.h"
#include "texto1252.h"

namespace fiscarel::dinamica {

using namespace literais;

namespace {

bool um_de(std::string_view valor, std::initializer_list<std::string_view> lista) {
  return std::find(lista.begin(), lista.end(), valor) != lista.end();
}

std::string codigo(char tipo, int numero) {
  return std::string(1, tipo) + static_cast<char>('0' + numero / 10) +
         static_cast<char>('0' + numero % 10);
}

// The months of the calendar year the return covers: all twelve when its
// dates cannot be read (the field checks say so).
std::array<bool, 12> meses_cobertos(const Parametros_Da_Forma &p) {
  std::array<bool, 12> cobertos{};
  const uint32_t inicio = Data_Numerica(p.dt_ini), fim = Data_Numerica(p.dt_fin);
  if (inicio == 0 || fim == 0 || inicio > fim || inicio / 10000 != fim / 10000) {
    cobertos.fill(true);
    return cobertos;
  }
  for (uint32_t mes = inicio / 100 % 100; mes <= fim / 100 % 100 && mes <= 12; ++mes)
    if (mes >= 1) cobertos[mes - 1] = true;
  return cobertos;
}

bool trimestre_coberto(const std::array<bool, 12> &meses, int trimestre) {
  return meses[3 * trimestre - 3] || meses[3 * trimestre - 2] || meses[3 * trimestre - 1];
}

// The quarters FORMA_TRIB_PER marks with `marca`, within the return's dates.
std::vector<std::string> trimestres(const Parametros_Da_Forma &p, char marca,
                                    const std::array<bool, 12> &meses) {
  std::vector<std::string> periodos;
  for (int trimestre = 1; trimestre <= 4; ++trimestre)
    if (p.forma_trib_per[trimestre - 1] == marca && trimestre_coberto(meses, trimestre))
      periodos.push_back(codigo('T', trimestre));
  return periodos;
}

std::string forma(const Parametros_Da_Forma &p) {
  return "0010.FORMA_TRIB = " + std::string(p.forma_trib);
}

} // namespace

std::optional<Periodos_Da_Forma> Periodos_Do_Registro(std::string_view registro,
                                                      const Parametros_Da_Forma &p) {
  const bool lucro_real = um_de(p.forma_trib, {"1", "2", "3", "4"});
  const bool presumido = um_de(p.forma_trib, {"3", "4", "5", "7"});
  const bool arbitrado = um_de(p.forma_trib, {"2", "4", "6", "7"});
  const bool imune_ou_isenta = um_de(p.forma_trib, {"8", "9"});
  if (!lucro_real && !presumido && !arbitrado && !imune_ou_isenta && p.forma_trib != "6" &&
      p.forma_trib != "10")
    return std::nullopt;
  const auto meses = meses_cobertos(p);
  const bool trimestral_legivel = p.forma_trib_per.size() == 4;
  Periodos_Da_Forma periodos;

  if (registro == "L030" || registro == "M030" || registro == "N030") {
    if (!lucro_real) {
      periodos.porque = forma(p);
      return periodos;
    }
    if (p.forma_apur == "A") {
      // The year's adjustment; the months MES_BAL_RED marks with a balance
      // sheet (B), and for N030 also those paid by estimate (E), may come:
      // their lines are mostly the program's own computation, so a return
      // that leaves them out is taken as it is.
      if (p.mes_bal_red.size() != 12) return std::nullopt;
      periodos.exigidos.push_back("A00");
      for (int mes = 1; mes <= 12; ++mes) {
        const char marca = p.mes_bal_red[mes - 1];
        if (meses[mes - 1] && (marca == 'B' || (registro == "N030" && marca == 'E')))
          periodos.aceitos.push_back(codigo('A', mes));
      }
      periodos.porque = registro == "N030"
                            ? "0010.FORMA_APUR = A: A00 e os meses B ou E de 0010.MES_BAL_RED = "_cp
                            : "0010.FORMA_APUR = A: A00 e os meses B de 0010.MES_BAL_RED = "_cp;
      periodos.porque += p.mes_bal_red;
    } else if (p.forma_apur == "T") {
      if (!trimestral_legivel) return std::nullopt;
      periodos.exigidos = trimestres(p, 'R', meses);
      periodos.porque =
          "0010.FORMA_APUR = T: os trimestres R de 0010.FORMA_TRIB_PER = " + std::string(p.forma_trib_per);
    } else {
      return std::nullopt;
    }
  } else if (registro == "P030" || registro == "T030") {
    const bool e_p = registro == "P030";
    if (!(e_p ? presumido : arbitrado)) {
      periodos.porque = forma(p);
      return periodos;
    }
    if (!trimestral_legivel) return std::nullopt;
    periodos.exigidos = trimestres(p, e_p ? 'P' : 'A', meses);
    periodos.porque = std::string("os trimestres ") + (e_p ? "P" : "A") +
                      " de 0010.FORMA_TRIB_PER = " + std::string(p.forma_trib_per);
  } else if (registro == "U030") {
    if (!imune_ou_isenta) {
      periodos.porque = forma(p);
      return periodos;
    }
    // Quarters when the CSLL is assessed quarterly; the year and its months
    // when annually, which months the manual does not say: all accepted.
    if (p.apur_csll == "T") {
      for (int trimestre = 1; trimestre <= 4; ++trimestre)
        if (trimestre_coberto(meses, trimestre))
          periodos.exigidos.push_back(codigo('T', trimestre));
      periodos.porque = "0010.APUR_CSLL = T";
    } else if (p.apur_csll == "A") {
      periodos.aceitos.push_back("A00");
      for (int mes = 1; mes <= 12; ++mes)
        if (meses[mes - 1]) periodos.aceitos.push_back(codigo('A', mes));
      periodos.porque = "0010.APUR_CSLL = A";
    } else {
      return std::nullopt;
    }
  } else {
    return std::nullopt;
  }
  periodos.aceitos.insert(periodos.aceitos.begin(), periodos.exigidos.begin(),
                          periodos.exigidos.end());
  // The presumido's year: its balance sheet and income statement (P100,
  // P150) may come for A00 as well.
  if (registro == "P030" && !periodos.exigidos.empty()) periodos.aceitos.push_back("A00");
  return periodos;
}

} // namespace fiscarel::dinamica
