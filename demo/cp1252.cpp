/*
 * Converts between QString and Windows-1252 bytes through the shared tables of texto1252.h.
 */
#include "cp1252.h"

#include <QList>

#include "texto1252.h"

namespace painel {

std::string para_cp1252(const QString &texto) {
  std::string saida;
  // toUcs4 joins surrogate pairs, so an emoji gives one "?", not two.
  for (char32_t c : texto.toUcs4()) {
    const int byte = fiscarel::byte_cp1252(c);
    saida += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return saida;
}

QString de_cp1252(std::string_view texto) {
  return QString::fromStdString(fiscarel::cp1252_para_utf8(texto));
}

} // namespace painel
