// The library speaks Windows-1252; the window speaks UTF-8 (QString).
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace painel {

// A character that Windows-1252 cannot hold becomes "?".
std::string para_cp1252(const QString &texto);

QString de_cp1252(std::string_view texto);

} // namespace painel
