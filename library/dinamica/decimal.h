// Exact decimal numbers for the formulas of the dynamic tables: amounts in
// reais, rates (0,15), their products and quotients. Never binary floating
// point: a tax computed by the formulas must come out to the cent.
//
// Sums, differences and products are exact. A quotient is taken to
// `casas_divisao` decimal places, rounded half away from zero; rounding to
// the cent is explicit (Arredonda), as the program shows a line's value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fiscarel::dinamica {

class Decimal {
public:
  static constexpr int casas_divisao = 30;

  Decimal() = default; // zero
  static Decimal Inteiro(int64_t valor);
  // mantissa × 10^-casas: De(15, 2) is 0,15.
  static Decimal De(int64_t mantissa, int casas);
  // "1234,56", "-0,5", "20000", with the decimal comma of the file; blanks
  // at both ends are dropped. Null for anything else (thousands separators
  // included: the file never writes them).
  static std::optional<Decimal> Le(std::string_view texto);

  friend Decimal operator+(const Decimal &a, const Decimal &b);
  friend Decimal operator-(const Decimal &a, const Decimal &b);
  friend Decimal operator*(const Decimal &a, const Decimal &b);
  Decimal operator-() const;
  // Null when `divisor` is zero.
  static std::optional<Decimal> Divide(const Decimal &dividendo, const Decimal &divisor);

  // To `casas` decimal places, ties away from zero (2,345 -> 2,35; -2,345 -> -2,35).
  Decimal Arredonda(int casas) const;

  bool Zero() const { return digitos_ == "0"; }
  bool Negativo() const { return negativo_; }
  friend int Compara(const Decimal &a, const Decimal &b); // -1, 0, 1
  friend bool operator==(const Decimal &a, const Decimal &b) { return Compara(a, b) == 0; }

  // "1234,56", "-0,5", "0": the file's form, with no trailing zeros unless
  // `casas` asks for that many places (Texto(2): "1234,50"; rounds first).
  std::string Texto(int casas = -1) const;

private:
  // The magnitude's digits without leading zeros ("0" for zero) and the
  // number of them after the decimal point.
  std::string digitos_ = "0";
  int casas_ = 0;
  bool negativo_ = false;

  void Normaliza();
  Decimal Com_Casas(int casas) const; // only more places: exact
};

} // namespace fiscarel::dinamica
