// Reads the input line by line with a bounded buffer: a line of many
// megabytes is skipped over, never held whole, and a line with no end in
// sight ends the reading.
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
// A line longer than this ends the reading: the input may have no end at all
// (/dev/zero), and no return holds such a line.
inline constexpr std::size_t limite_leitura_linha = std::size_t{64} << 20;

// What the first bytes of the input say of its encoding: a byte order mark,
// or a NUL beside the first character, as UTF-16 writes "|".
enum class Marca_Codificacao { Nenhuma, Utf8, Utf16_Little_Endian, Utf16_Big_Endian };

class Leitor_Linhas {
public:
  enum class Resultado { Linha, Longa_Demais, Interrompida, Fim };

  explicit Leitor_Linhas(std::istream &entrada, std::size_t limite = tamanho_maximo_linha,
                         std::size_t limite_leitura = limite_leitura_linha)
      : entrada_(entrada), limite_(limite), limite_leitura_(limite_leitura) {}

  // The next line without its end (LF, CR LF or a CR alone, as the official
  // program reads them) and without the byte order mark that may open a
  // UTF-8 file. A line over `limite` is consumed up to its end and answered
  // with Longa_Demais. A line over `limite_leitura` is read no further than
  // that bound and answered with Interrompida: the reading is over, and
  // every call after it answers Fim.
  Resultado proxima(std::string &linha);

  long numero() const { return numero_; }               // of the line last read
  std::uintmax_t bytes_lidos() const { return bytes_; } // for the progress indicator
  // Known once the first line was asked for.
  Marca_Codificacao marca() const { return marca_; }

private:
  // The input is read in blocks and each line found with memchr: the stream's
  // own character-by-character reading costs more than the rest of a line.
  static constexpr std::size_t tamanho_bloco = std::size_t{1} << 16;
  bool enche_bloco();

  std::istream &entrada_;
  std::size_t limite_, limite_leitura_;
  long numero_ = 0;
  std::uintmax_t bytes_ = 0;
  std::vector<char> bloco_;
  std::size_t inicio_ = 0, fim_ = 0; // what of the block is still to be read
  bool depois_de_cr_ = false;        // the last line ended in CR: an LF next is its end too
  bool primeiro_bloco_ = true, interrompida_ = false;
  Marca_Codificacao marca_ = Marca_Codificacao::Nenhuma;
};

// Why a line ended the reading at byte `byte` of the input, for its finding.
std::string motivo_linha_sem_fim(std::uintmax_t byte);

} // namespace ferramenta
