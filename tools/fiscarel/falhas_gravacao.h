// The library tells of every write it could not make with one message naming
// the file; the tool reads them to tell a refused line from a line that was
// lost because an output could not be written.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace ferramenta {

inline constexpr const char *nomes_saidas[] = {"SPEDECF.txt", "erro.txt", "log.txt"};

// The output (one of nomes_saidas) that a library message (UTF-8) says could
// not be written; empty for any other message.
std::string saida_nao_gravada(std::string_view mensagem);

// The outputs that failed so far in a run.
class Falhas_Gravacao {
public:
  void ouve(std::string_view mensagem);
  bool alguma() const { return !saidas_.empty(); }
  bool falhou(std::string_view nome) const { return saidas_.contains(nome); }
  std::size_t quantas() const { return quantas_; } // failed writes, to see what a call added

private:
  std::set<std::string, std::less<>> saidas_;
  std::size_t quantas_ = 0;
};

} // namespace ferramenta
