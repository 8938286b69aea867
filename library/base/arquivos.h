// File system access of a run: every write opens, appends and closes, all of
// it or nothing (gravacao.h decides when and what is written).
#pragma once

#include <string>
#include <string_view>

namespace fiscarel {

bool Diretorio_Existe(const std::string &caminho);
bool Arquivo_Existe(const std::string &caminho);
// A regular file (not a folder, FIFO, device or socket) stands at the path.
bool Arquivo_Comum(const std::string &caminho);
// Anything at all stands at the path (an output file that would be in the way).
bool Caminho_Ocupado(const std::string &caminho);
bool Remove_Arquivo(const std::string &caminho);

// Appends text (already holding its CR LF line ends), creating the file when
// missing: all of it or nothing. A write that stops short is taken back, so
// the file keeps the size it had; false then, and also when the file could
// not be opened or closed. A file whose partial write could not be taken
// back shows a message and takes no further text until the next run.
bool Anexa_Arquivo(const std::string &caminho, std::string_view texto);
// The file was left holding part of a write in this run: it takes nothing more.
bool Arquivo_Danificado(const std::string &caminho);

// A new run starts: files damaged in an earlier run are forgotten.
void Prepara_Arquivos_Da_Execucao();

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
