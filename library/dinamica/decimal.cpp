/*
 * Does exact decimal arithmetic on numbers held as a string of digits, a count of decimal places
 * and a sign. The helpers at the top work on bare magnitudes and know nothing of sign or point.
 * The operators bring both sides to the same places where needed, pick the sign, call a helper and
 * end in Normaliza, which leaves one form for each value: no trailing decimal zeros, and a zero
 * with neither places nor sign. Zero and Compara depend on that form. Divide goes one place beyond
 * its limit and leaves the rounding to Arredonda.
 */
#include "dinamica/decimal.h"

#include <algorithm>
#include <vector>

namespace fiscarel::dinamica {

namespace {

// The magnitudes are strings of decimal digits, most significant first. The
// formulas are short and their numbers a few dozen digits long: schoolbook
// arithmetic is plenty.

int compara_magnitudes(const std::string &a, const std::string &b) {
  // With no leading zeros on either side, the longer string is the larger number, so "9" comes
  // before "10". At equal length the order of the characters is the order of the numbers.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int resultado = a.compare(b);
  return resultado < 0 ? -1 : resultado > 0 ? 1 : 0;
}

std::string sem_zeros_a_esquerda(std::string digitos) {
  // A string of zeros alone, or an empty one, becomes "0", so a magnitude is not left without
  // digits.
  const auto primeiro = digitos.find_first_not_of('0');
  return primeiro == std::string::npos ? "0" : digitos.substr(primeiro);
}

std::string soma_magnitudes(const std::string &a, const std::string &b) {
  std::string resultado;
  int vai = 0;
  // Runs from the units up, past the longer number while a carry remains: "95" + "7" gives 2, then
  // 0, then the carried 1, pushed in reverse and turned round to "102".
  for (std::size_t i = 0; i < std::max(a.size(), b.size()) || vai != 0; ++i) {
    int digito = vai;
    if (i < a.size()) digito += a[a.size() - 1 - i] - '0';
    if (i < b.size()) digito += b[b.size() - 1 - i] - '0';
    resultado.push_back(static_cast<char>('0' + digito % 10));
    vai = digito / 10;
  }
  std::reverse(resultado.begin(), resultado.end());
  return sem_zeros_a_esquerda(resultado);
}

// a - b, with a >= b.
std::string subtrai_magnitudes(const std::string &a, const std::string &b) {
  // If a were smaller, the last borrow would be lost and the digits would be wrong, so operator+
  // compares the magnitudes first. In "100" - "1" the borrow passes through two zeros and gives
  // "099", trimmed to "99".
  std::string resultado;
  int emprestimo = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    int digito = a[a.size() - 1 - i] - '0' - emprestimo;
    if (i < b.size()) digito -= b[b.size() - 1 - i] - '0';
    emprestimo = digito < 0 ? 1 : 0;
    resultado.push_back(static_cast<char>('0' + digito + 10 * emprestimo));
  }
  std::reverse(resultado.begin(), resultado.end());
  return sem_zeros_a_esquerda(resultado);
}

std::string multiplica_magnitudes(const std::string &a, const std::string &b) {
  // A product has at most as many digits as both factors together. Cells gather plain sums first
  // and carries are settled afterwards: "12" × "34" gives 0, 3, 10, 8, and then 0, 4, 0, 8,
  // trimmed to "408".
  std::vector<int> produto(a.size() + b.size(), 0);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j)
      produto[i + j + 1] += (a[i] - '0') * (b[j] - '0');
  // Goes from the last cell to the first so that each carry reaches a cell not yet reduced to one
  // digit.
  for (std::size_t k = produto.size() - 1; k > 0; --k) {
    produto[k - 1] += produto[k] / 10;
    produto[k] %= 10;
  }
  std::string resultado;
  for (const int digito : produto)
    resultado.push_back(static_cast<char>('0' + digito));
  return sem_zeros_a_esquerda(resultado);
}

// Integer quotient and remainder of a / b, b not zero: long division, one
// digit at a time.
std::string divide_magnitudes(const std::string &a, const std::string &b, std::string &resto) {
  std::string quociente;
  resto = "0";
  for (const char digito : a) {
    // The remainder is below b before each digit comes down, so it then stays below ten times b.
    // At most nine subtractions follow and `vezes` cannot pass '9'. For 100 / 7 the digits are 0,
    // 1, 4 and the remainder is 2.
    resto = sem_zeros_a_esquerda(resto + digito);
    char vezes = '0';
    while (compara_magnitudes(resto, b) >= 0) {
      resto = subtrai_magnitudes(resto, b);
      ++vezes;
    }
    quociente.push_back(vezes);
  }
  return sem_zeros_a_esquerda(quociente);
}

} // namespace

Decimal Decimal::Inteiro(int64_t valor) { return De(valor, 0); }

Decimal Decimal::De(int64_t mantissa, int casas) {
  Decimal resultado;
  resultado.negativo_ = mantissa < 0;
  // The magnitude of INT64_MIN does not fit an int64: take it unsigned.
  uint64_t magnitude =
      mantissa < 0 ? 0 - static_cast<uint64_t>(mantissa) : static_cast<uint64_t>(mantissa);
  resultado.digitos_ = std::to_string(magnitude);
  resultado.casas_ = casas;
  // Brings De(150, 2) to the digits "15" with one place, the same form that De(15, 1) has.
  resultado.Normaliza();
  return resultado;
}

std::optional<Decimal> Decimal::Le(std::string_view texto) {
  const auto inicio = texto.find_first_not_of(" \t");
  if (inicio == std::string_view::npos) return std::nullopt;
  // The view is known to hold a character that is not blank, so the last one exists and front()
  // below has something to read.
  texto = texto.substr(inicio, texto.find_last_not_of(" \t") - inicio + 1);
  Decimal resultado;
  if (texto.front() == '-' || texto.front() == '+') {
    resultado.negativo_ = texto.front() == '-';
    texto.remove_prefix(1);
  }
  // The first comma splits the number; a second one stays in the fraction and fails the digit
  // test. A sign with no digits, ",5" and "1," are refused as well.
  const auto virgula = texto.find(',');
  const auto inteira = texto.substr(0, virgula);
  const auto fracao =
      virgula == std::string_view::npos ? std::string_view() : texto.substr(virgula + 1);
  const auto so_digitos = [](std::string_view parte) {
    return std::all_of(parte.begin(), parte.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (inteira.empty() || !so_digitos(inteira) || !so_digitos(fracao) ||
      (virgula != std::string_view::npos && fracao.empty()))
    return std::nullopt;
  // Joining both parts drops the comma, and the length of the fraction remembers where it stood:
  // "0,05" becomes "5" with two places.
  resultado.digitos_ = sem_zeros_a_esquerda(std::string(inteira) + std::string(fracao));
  resultado.casas_ = static_cast<int>(fracao.size());
  resultado.Normaliza();
  return resultado;
}

void Decimal::Normaliza() {
  // Trailing zeros after the point carry nothing.
  while (casas_ > 0 && digitos_.size() > 1 && digitos_.back() == '0') {
    digitos_.pop_back();
    --casas_;
  }
  // Without this a result such as 1 - 1, or the text "-0", could keep a sign and compare as
  // different from zero.
  if (digitos_ == "0") {
    casas_ = 0;
    negativo_ = false;
  }
}

Decimal Decimal::Com_Casas(int casas) const {
  Decimal resultado = *this;
  // Zero stays "0" whatever its places: with zeros appended it would be longer than "5", and
  // compara_magnitudes would take it for the larger.
  if (casas > casas_ && digitos_ != "0") resultado.digitos_.append(casas - casas_, '0');
  resultado.casas_ = std::max(casas, casas_);
  return resultado;
}

Decimal operator+(const Decimal &a, const Decimal &b) {
  const int casas = std::max(a.casas_, b.casas_);
  // With equal places the digit strings can be added as whole numbers: 1,5 and 0,25 become "150"
  // and "25".
  const auto x = a.Com_Casas(casas), y = b.Com_Casas(casas);
  Decimal resultado;
  resultado.casas_ = casas;
  // Equal signs add the magnitudes. Otherwise the smaller is taken from the larger, whose sign the
  // result keeps; a tie gives "0", and Normaliza clears the sign.
  if (x.negativo_ == y.negativo_) {
    resultado.digitos_ = soma_magnitudes(x.digitos_, y.digitos_);
    resultado.negativo_ = x.negativo_;
  } else if (compara_magnitudes(x.digitos_, y.digitos_) >= 0) {
    resultado.digitos_ = subtrai_magnitudes(x.digitos_, y.digitos_);
    resultado.negativo_ = x.negativo_;
  } else {
    resultado.digitos_ = subtrai_magnitudes(y.digitos_, x.digitos_);
    resultado.negativo_ = y.negativo_;
  }
  resultado.Normaliza();
  return resultado;
}

Decimal Decimal::operator-() const {
  Decimal resultado = *this;
  resultado.negativo_ = !negativo_;
  resultado.Normaliza();
  return resultado;
}

Decimal operator-(const Decimal &a, const Decimal &b) { return a + -b; }

Decimal operator*(const Decimal &a, const Decimal &b) {
  Decimal resultado;
  resultado.digitos_ = multiplica_magnitudes(a.digitos_, b.digitos_);
  // Places add up: 0,15 × 0,2 is "15" × "2" with three places, "30", which Normaliza shortens to
  // 0,03.
  resultado.casas_ = a.casas_ + b.casas_;
  resultado.negativo_ = a.negativo_ != b.negativo_;
  resultado.Normaliza();
  return resultado;
}

std::optional<Decimal> Decimal::Divide(const Decimal &dividendo, const Decimal &divisor) {
  if (divisor.Zero()) return std::nullopt;
  // a/10^p ÷ b/10^q to one place more than asked, then rounded: the integer
  // quotient of a·10^(q-p+casas+1) by b.
  const int expoente = divisor.casas_ - dividendo.casas_ + casas_divisao + 1;
  std::string numerador = dividendo.digitos_, denominador = divisor.digitos_;
  if (expoente >= 0)
    numerador.append(static_cast<std::size_t>(expoente), '0');
  else
    denominador.append(static_cast<std::size_t>(-expoente), '0');
  std::string resto;
  Decimal resultado;
  resultado.digitos_ = divide_magnitudes(numerador, denominador, resto);
  resultado.casas_ = casas_divisao + 1;
  resultado.negativo_ = dividendo.negativo_ != divisor.negativo_;
  // Truncated to one place more, the quotient rounds as the exact one would:
  // its last digit is 5 or more exactly when the exact value is a tie or
  // beyond it.
  resultado.Normaliza();
  // For 2 / 3 the 31 places are all 6, and the last one rounds the thirtieth up to 7. A quotient
  // that Normaliza has cut to thirty places or fewer returns unchanged.
  return resultado.Arredonda(casas_divisao);
}

Decimal Decimal::Arredonda(int casas) const {
  if (casas_ <= casas) return *this;
  const auto cortadas = static_cast<std::size_t>(casas_ - casas);
  Decimal resultado = *this;
  // Pads on the left so that at least one digit survives the cut. Rounding 0,005 to two places
  // turns "5" into "05": the 5 decides, the "0" left over becomes "1", and the result is 0,01.
  std::string digitos = digitos_.size() > cortadas
                            ? digitos_
                            : std::string(cortadas + 1 - digitos_.size(), '0') + digitos_;
  const char decisivo = digitos[digitos.size() - cortadas];
  digitos.resize(digitos.size() - cortadas);
  resultado.digitos_ = sem_zeros_a_esquerda(digitos);
  // Adds to the magnitude, not to the signed value, which is what sends negative ties away from
  // zero.
  if (decisivo >= '5') resultado.digitos_ = soma_magnitudes(resultado.digitos_, "1");
  resultado.casas_ = casas;
  resultado.Normaliza();
  return resultado;
}

int Compara(const Decimal &a, const Decimal &b) {
  // Differing signs settle the order at once; this holds because Normaliza leaves no negative
  // zero.
  if (a.negativo_ != b.negativo_) return a.negativo_ ? -1 : 1;
  const int casas = std::max(a.casas_, b.casas_);
  const auto x = a.Com_Casas(casas), y = b.Com_Casas(casas);
  const int magnitude = compara_magnitudes(x.digitos_, y.digitos_);
  // Among negatives the larger magnitude is the smaller number, so the result is turned over.
  return a.negativo_ ? -magnitude : magnitude;
}

std::string Decimal::Texto(int casas) const {
  // Arredonda drops trailing zeros and Com_Casas puts them back, so 1234,5 asked for two places
  // keeps both digits.
  const Decimal valor = casas >= 0 ? Arredonda(casas).Com_Casas(casas) : *this;
  std::string digitos = valor.digitos_;
  if (valor.digitos_ == "0" && valor.casas_ > 0)
    digitos.assign(static_cast<std::size_t>(valor.casas_), '0');
  const auto casas_texto = static_cast<std::size_t>(valor.casas_);
  // Guarantees a digit before the comma: "5" with two places is padded to "005" and written as
  // 0,05.
  if (digitos.size() <= casas_texto) digitos.insert(0, casas_texto + 1 - digitos.size(), '0');
  std::string texto = valor.negativo_ ? "-" : "";
  texto += digitos.substr(0, digitos.size() - casas_texto);
  if (casas_texto > 0) {
    texto += ',';
    texto += digitos.substr(digitos.size() - casas_texto);
  }
  return texto;
}

} // namespace fiscarel::dinamica
