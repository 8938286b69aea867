// Run state: whether a run is open and the paths it writes and reads.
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
int32_t Inicia_SPED(std::string_view saida, std::string_view entrada);
void Finaliza_SPED();

} // namespace fiscarel
