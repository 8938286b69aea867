// The layout of every register, read once from the library's public API:
// how many fields a line carries, which of them are dates and their maxima.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "linha_entrada.h"

namespace ferramenta {

struct Leiaute {
  int quantidade_campos = 0;
  std::vector<bool> data; // per field, from field 1; only the classic writers read dates converted
  std::vector<std::size_t> datas; // the fields `data` marks (from 0), for a line to visit only them
  std::vector<int> maximo;        // per field; empty for a catalogue layout
  // Per field, the longest value that draws no observation: a date field
  // takes any value, or none when it is shorter than a date (classic only).
  std::vector<int64_t> sem_observacao;
};

class Leiautes {
public:
  // The classic writers.
  Leiautes();
  // The registers of a catalogue layout ("0012").
  explicit Leiautes(const std::string &catalogo);
  // Null for a code that has no writer.
  const Leiaute *procura(const std::string &codigo) const;

private:
  std::unordered_map<std::string, Leiaute> leiautes_;
  // A return holds its registers in runs: the last one found is kept at hand.
  mutable std::string ultimo_codigo_;
  mutable const Leiaute *ultimo_ = nullptr;
};

// A date of the file's layout ("31122025") becomes the form the writers read
// ("31/12/2025"); any other value is left for the library to judge.
void prepara_datas(const Leiaute &leiaute, Campos_Entrada &campos);

// False when a field is longer than its maximum, the only way a described
// register gets an observation: normalising never lengthens a field, and a
// date becomes eight characters at most. For the classic writers only.
bool cabe_sem_observacao(const Leiaute &leiaute, const Campos_Entrada &campos);

// The long-text registers of a catalogue layout: those whose last field holds
// only their end marker ("W300" -> "W300FIM").
std::map<std::string, std::string> marcas_de_fim(const std::string &catalogo);
// Every register code of a catalogue layout.
std::set<std::string> codigos_do_leiaute(const std::string &catalogo);

} // namespace ferramenta
