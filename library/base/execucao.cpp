/*
 * Holds the state of the run that the library shares, and the guard that shows a message when no
 * run is open.
 */
#include "base/execucao.h"

#include "base/mensagens.h"
#include "texto1252.h"

namespace fiscarel {

using namespace literais;

bool Iniciado = false;

std::string Arquivo_SPED;
std::string Arquivo_Erro;
std::string Arquivo_Log;
std::string Arquivo_CFOP;
std::string Arquivo_Municipio;
std::string Arquivo_NCM;
std::string Arquivo_Pais;

// Only reports: the caller must stop on false.
bool Verifica_Inicio() {
  if (!Iniciado)
    Mostra_Mensagem(
        "-0   Função Inicia_SPED não foi chamada antes de chamar uma função de registro"_cp);
  return Iniciado;
}

} // namespace fiscarel
