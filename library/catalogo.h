// The register catalog: every register code of the file, in file order,
// with the counters of the run in progress.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace fiscarel {

struct Registro_Info {
  std::string Codigo;
  std::string Bloco;
  int32_t Qtd_OK = 0;
  int32_t Qtd_Erros = 0;
  int32_t Qtd_Obs = 0;
  bool Obrigatorio = false;
  std::string Ocorrencia;
};

inline constexpr int Tamanho_Tabela_Registros = 177;

// Entry 0 is the sink for codes that no other entry holds.
extern std::array<Registro_Info, Tamanho_Tabela_Registros> Tabela_Registros;

// First position whose code equals the given one (case-sensitive); 0 if none.
int Indice_Registro(std::string_view codigo);

// Fills codes, blocks, occurrences and mandatory flags, and zeroes counters.
void Configura_Tabela_Registros();

// True when the register may appear only once in a file (its maximum
// occurrence is 1), which the single-occurrence check relies on.
bool Ocorrencia_Unica(const Registro_Info &registro);

} // namespace fiscarel
