#include "botoes_registro.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace painel {

QString legenda_do_registro(const std::string &codigo) {
  const char *prefixo = codigo == "X292" ? "Registro  " : "Registro ";
  return QString::fromLatin1(prefixo) + QString::fromStdString(codigo);
}

Estilo estilo_do_registro(const std::string &codigo) {
  // Not every block closer is marked (C990, E990, J990, L990, Q990 and 0990
  // are plain, Q001 too): the legend follows the window as it always was.
  static constexpr std::array<std::string_view, 25> sublinhados = {
      "0001", "C001", "E001", "J001", "K001", "K990", "L001", "M001", "M990",
      "N001", "N990", "P001", "P990", "T001", "T990", "U001", "U990", "W001",
      "W990", "X001", "X990", "Y001", "Y990", "9001", "9990"};
  const bool sublinhado =
      std::find(sublinhados.begin(), sublinhados.end(), codigo) != sublinhados.end();
  return {codigo == "0000" || codigo == "9999", sublinhado};
}

} // namespace painel
