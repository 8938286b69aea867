#include "validacao/valor.h"

#include "base/regional.h"

namespace fiscarel::validacao {

std::optional<int64_t> Le_Decimal(std::string_view texto, int casas) {
  bool negativo = false;
  if (!texto.empty() && texto.front() == '-') {
    negativo = true;
    texto.remove_prefix(1);
  }
  if (texto.empty()) return std::nullopt;
  int64_t valor = 0;
  int decimais = -1; // digits read after the ","; -1 before it
  for (const char c : texto) {
    if (c == regional::separador_decimal && decimais < 0) {
      decimais = 0;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    if (decimais >= casas) {
      if (c != '0') return std::nullopt; // finer than the unit: not this field's value
      continue;
    }
    if (decimais >= 0) ++decimais;
    if (__builtin_mul_overflow(valor, 10, &valor) || __builtin_add_overflow(valor, c - '0', &valor))
      return std::nullopt;
  }
  for (int i = decimais < 0 ? 0 : decimais; i < casas; ++i)
    if (__builtin_mul_overflow(valor, 10, &valor)) return std::nullopt;
  return negativo ? -valor : valor;
}

std::optional<int64_t> Le_Saldo(std::string_view valor, std::string_view indicador) {
  const auto lido = Le_Decimal(valor);
  if (!lido || *lido < 0) return std::nullopt;
  // One character, compared as one: every balance of the return asks.
  if (indicador.size() != 1) return std::nullopt;
  if (indicador[0] == 'D') return *lido;
  if (indicador[0] == 'C') return -*lido;
  return std::nullopt;
}

bool Acumula(int64_t &soma, int64_t parcela, uint32_t vezes) {
  // Adding the same amount again and again overflows only when the total does.
  int64_t total = 0, resultado = 0;
  if (__builtin_mul_overflow(parcela, static_cast<int64_t>(vezes), &total) ||
      __builtin_add_overflow(soma, total, &resultado))
    return false;
  soma = resultado;
  return true;
}

namespace {

// The most negative sum has no positive; it is shown one cent short.
int64_t absoluto(int64_t centavos) {
  return centavos >= 0 ? centavos : centavos == INT64_MIN ? INT64_MAX : -centavos;
}

} // namespace

std::string Formata(int64_t centavos) {
  auto texto = regional::formata_centesimos(absoluto(centavos));
  if (centavos < 0) texto.insert(texto.begin(), '-');
  return texto;
}

std::string Formata_Saldo(int64_t centavos) {
  if (centavos == 0) return "0,00";
  return regional::formata_centesimos(absoluto(centavos)) + (centavos < 0 ? " C" : " D");
}

} // namespace fiscarel::validacao
