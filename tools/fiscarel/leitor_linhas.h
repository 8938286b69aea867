// Reads the input line by line with a bounded buffer: a line of many
// megabytes is skipped over, never held whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace ferramenta {

// Far above the longest line a register can make (about 4,300 characters),
// so only garbage reaches it.
inline constexpr std::size_t tamanho_maximo_linha = std::size_t{1} << 20;

class Leitor_Linhas {
public:
  enum class Resultado { Linha, Longa_Demais, Fim };

  explicit Leitor_Linhas(std::istream &entrada, std::size_t limite = tamanho_maximo_linha)
      : entrada_(entrada), limite_(limite) {}

  // The next line without its end (LF, CR LF or a CR alone, as the official
  // program reads them) and without the byte order mark that may open a
  // UTF-8 file. A line over the limit is consumed up to its end and answered
  // with Longa_Demais.
  Resultado proxima(std::string &linha);

  long numero() const { return numero_; }               // of the line last read
  std::uintmax_t bytes_lidos() const { return bytes_; } // for the progress indicator

private:
  // The input is read in blocks and each line found with memchr: the stream's
  // own character-by-character reading costs more than the rest of a line.
  static constexpr std::size_t tamanho_bloco = std::size_t{1} << 16;
  bool enche_bloco();

  std::istream &entrada_;
  std::size_t limite_;
  long numero_ = 0;
  std::uintmax_t bytes_ = 0;
  std::vector<char> bloco_;
  std::size_t inicio_ = 0, fim_ = 0; // what of the block is still to be read
  bool depois_de_cr_ = false;        // the last line ended in CR: an LF next is its end too
};

} // namespace ferramenta
