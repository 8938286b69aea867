/*
 * Finds the value and indicator fields by name in the register's layout, reads the line's texts at
 * the same positions and turns the indicator into a sign.
 */
#include "dinamica/valor_linha.h"

namespace fiscarel::dinamica {

namespace {

// Position of the field named `nome` among `campos`; -1 when absent.
int posicao(const leiaute::Registro &registro, std::string_view nome) {
  for (int i = 0; i < registro.quantidade_campos; ++i)
    if (nome == registro.campos[i].nome) return i;
  return -1;
}

// A line may carry fewer fields than its layout, so an index past its end reads as empty instead
// of outside the span.
std::string_view campo(std::span<const std::string_view> campos, int indice) {
  return indice >= 0 && static_cast<std::size_t>(indice) < campos.size()
             ? campos[static_cast<std::size_t>(indice)]
             : std::string_view();
}

} // namespace

std::optional<Decimal> Valor_Linha(const leiaute::Registro &registro,
                                   std::span<const std::string_view> campos) {
  struct Par {
    const char *valor, *indicador;
  };
  static constexpr Par pares[] = {{"VALOR", "IND_VALOR"},
                                  {"VAL_CTA_REF_FIN", "IND_VAL_CTA_REF_FIN"}};
  for (const auto &par : pares) {
    const int valor = posicao(registro, par.valor);
    const int indicador = posicao(registro, par.indicador);
    // Both fields must exist: a register with VALOR alone falls through to the signed read below.
    if (valor < 0 || indicador < 0) continue;
    const auto numero = Decimal::Le(campo(campos, valor));
    const auto letra = campo(campos, indicador);
    // Stops here rather than falling through, which would return the amount without its sign.
    if (!numero || (letra != "D" && letra != "C")) return std::nullopt;
    return letra == "D" ? *numero : -*numero;
  }
  const int valor = posicao(registro, "VALOR");
  if (valor < 0) return std::nullopt;
  return Decimal::Le(campo(campos, valor));
}

} // namespace fiscarel::dinamica
