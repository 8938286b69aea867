// The reference tables of the run's input folder, kept in memory between
// lookups. A table that cannot be read answers "not found", shows a message
// naming it (once per run and table) and is reported to the engine, so that
// the field's error line says so instead of blaming the code.
#pragma once

#include <string>

namespace fiscarel::validadores {

// The table the last lookup could not read; null when it read it, or when no
// lookup ran since Esquece_Tabela_Nao_Lida.
const std::string *Tabela_Nao_Lida();
void Esquece_Tabela_Nao_Lida();

// A new run starts: each table may show its message again.
void Prepara_Tabelas_Da_Execucao();

} // namespace fiscarel::validadores
