// The layout of every register, read once from the library's public API:
// how many fields a line carries, which of them are dates and their maxima.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ferramenta {

struct Leiaute {
  int quantidade_campos = 0;
  std::vector<bool> data; // per field, from field 1
  std::vector<int> maximo;
};

class Leiautes {
public:
  Leiautes();
  // Null for a code that has no writer.
  const Leiaute *procura(const std::string &codigo) const;

private:
  std::unordered_map<std::string, Leiaute> leiautes_;
};

// A date of the file's layout ("31122025") becomes the form the writers read
// ("31/12/2025"); any other value is left for the library to judge.
void prepara_datas(const Leiaute &leiaute, std::vector<std::string> &campos);

// False when a field is longer than its maximum, the only way a described
// register gets an observation: normalising never lengthens a field, and a
// date becomes eight characters at most.
bool cabe_sem_observacao(const Leiaute &leiaute, const std::vector<std::string> &campos);

} // namespace ferramenta
