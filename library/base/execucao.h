// The open run as every room sees it: whether a run is open, the files it
// writes and the reference tables it reads. The run's lifecycle
// (geracao/ciclo.h) sets them.
#pragma once

#include <string>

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

} // namespace fiscarel
