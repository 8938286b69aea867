// File system access of a run: every write opens, appends and closes.
#pragma once

#include <string>
#include <string_view>

namespace fiscarel {

bool Diretorio_Existe(const std::string &caminho);
bool Arquivo_Existe(const std::string &caminho);
// Anything at all stands at the path (an output file that would be in the way).
bool Caminho_Ocupado(const std::string &caminho);
bool Remove_Arquivo(const std::string &caminho);

// Appends text (already holding its CR LF line ends), creating the file when
// missing. False when the file could not be opened, written or closed.
bool Anexa_Arquivo(const std::string &caminho, std::string_view texto);

// Joins a caller's directory text, unchanged, with a file name.
std::string Junta_Caminho(std::string_view diretorio, std::string_view nome);

inline constexpr char separador_caminho =
#ifdef _WIN32
    '\\';
#else
    '/';
#endif

inline constexpr std::string_view fim_de_linha = "\r\n";

} // namespace fiscarel
