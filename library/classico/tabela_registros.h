// The register catalog: every register code of the file, in file order,
// with the counters of the run in progress. Derived from the list of writers
// and their rows (registers/registros.h), plus three positions without a writer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "classico/lista_escritores.h"

namespace fiscarel::classico {

struct Registro_Info {
  std::string Codigo;
  std::string Bloco;
  int32_t Qtd_OK = 0;
  int32_t Qtd_Erros = 0;
  int32_t Qtd_Obs = 0;
  bool Obrigatorio = false;
  std::string Ocorrencia;
};

#define FISCAREL_CONTA_ESCRITOR(codigo, ...) +1
inline constexpr int Quantidade_Escritores =
    0 FISCAREL_ESCRITORES(FISCAREL_CONTA_ESCRITOR, FISCAREL_CONTA_ESCRITOR);
#undef FISCAREL_CONTA_ESCRITOR

// K357, 9099 and a second U100 hold positions of their own (catalogo.cpp).
inline constexpr int Posicoes_Sem_Escritor = 3;
inline constexpr int Tamanho_Tabela_Registros = 1 + Quantidade_Escritores + Posicoes_Sem_Escritor;

// Entry 0 is the sink for codes that no other entry holds.
extern std::array<Registro_Info, Tamanho_Tabela_Registros> Tabela_Registros;

// First position whose code equals the given one (case-sensitive); 0 if none.
int Indice_Registro(std::string_view codigo);

// Fills codes, blocks, occurrences and mandatory flags (from the rows), and
// zeroes counters.
void Configura_Tabela_Registros();

// True when the register may appear only once in a file (its maximum
// occurrence is 1).
bool Ocorrencia_Unica(const Registro_Info &registro);

} // namespace fiscarel::classico
