// Run state: whether a run is open, the paths it writes and reads, and the
// write mode it was opened with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fiscarel {

extern bool Iniciado;

extern std::string Arquivo_SPED;
extern std::string Arquivo_Erro;
extern std::string Arquivo_Log;
extern std::string Arquivo_CFOP;
extern std::string Arquivo_Municipio;
extern std::string Arquivo_NCM;
extern std::string Arquivo_Pais;

// True when a run is open; otherwise shows the guard message.
bool Verifica_Inicio();

// 0 when the run was opened, -1 when one is already open, -2 when a folder
// or reference table is missing or an old output file cannot be removed.
// A run that writes nothing needs no output folder and removes nothing.
int32_t Inicia_SPED(std::string_view saida, std::string_view entrada);
// Writes what waits in memory, then log.txt.
void Finaliza_SPED();

// The write mode of the runs to come (gravacao.h): 0 set; -1, with a
// message, while a run is open; -3, with a message, for an unknown mode.
int32_t Define_Modo(int32_t modo);

} // namespace fiscarel
