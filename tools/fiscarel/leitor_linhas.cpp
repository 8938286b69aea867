/*
 * Cuts the input stream into lines, holding one block and the current line in memory. Each call to
 * proxima() resumes at inicio_ in the block and calls enche_bloco() when inicio_ reaches fim_, so
 * a line may span several blocks. The count in bytes_ moves with inicio_. The flags depois_de_cr_
 * and interrompida_ carry a pending line end, or the end of the reading, over to the next call.
 */
#include "leitor_linhas.h"

#include <cstring>
#include <string_view>

namespace ferramenta {

namespace {

constexpr std::string_view marca_utf8 = "\xEF\xBB\xBF";

Marca_Codificacao marca_de(std::string_view inicio) {
  if (inicio.starts_with(marca_utf8)) return Marca_Codificacao::Utf8;
  if (inicio.starts_with("\xFF\xFE")) return Marca_Codificacao::Utf16_Little_Endian;
  if (inicio.starts_with("\xFE\xFF")) return Marca_Codificacao::Utf16_Big_Endian;
  // Without a mark, exactly one NUL in the first two bytes tells the byte order: "|" then NUL is
  // little endian, NUL then "|" big endian. Two NULs, or none, tell nothing.
  if (inicio.size() < 2 || (inicio[0] == '\0') == (inicio[1] == '\0'))
    return Marca_Codificacao::Nenhuma;
  return inicio[1] == '\0' ? Marca_Codificacao::Utf16_Little_Endian
                           : Marca_Codificacao::Utf16_Big_Endian;
}

} // namespace

std::string motivo_linha_sem_fim(std::uintmax_t byte) {
  return "linha sem fim (mais de " + std::to_string(limite_leitura_linha) +
         " bytes sem quebra de linha): a leitura parou no byte " + std::to_string(byte) +
         " do arquivo";
}

bool Leitor_Linhas::enche_bloco() {
  if (bloco_.empty()) bloco_.resize(tamanho_bloco);
  const auto lidos =
      entrada_.rdbuf()->sgetn(bloco_.data(), static_cast<std::streamsize>(bloco_.size()));
  inicio_ = 0;
  fim_ = lidos > 0 ? static_cast<std::size_t>(lidos) : 0;
  if (primeiro_bloco_) {
    primeiro_bloco_ = false;
    marca_ = marca_de({bloco_.data(), fim_});
  }
  return fim_ > 0;
}

Leitor_Linhas::Resultado Leitor_Linhas::proxima(std::string &linha) {
  linha.clear();
  if (interrompida_) return Resultado::Fim;
  bool longa = false, algum = false;
  std::size_t tamanho = 0; // of the line so far, past the limit too
  for (;;) {
    if (inicio_ == fim_ && !enche_bloco()) break;
    // A CR that closed the previous block may have its LF here. It is skipped before `algum` is
    // set, so a file ending in that LF answers Fim and not one more empty line.
    if (depois_de_cr_) {
      depois_de_cr_ = false;
      if (bloco_[inicio_] == '\n') {
        ++inicio_;
        ++bytes_;
        continue;
      }
    }
    algum = true;
    const char *comeco = bloco_.data() + inicio_;
    const auto disponivel = fim_ - inicio_;
    const auto *lf = static_cast<const char *>(std::memchr(comeco, '\n', disponivel));
    const auto ate_lf = lf != nullptr ? static_cast<std::size_t>(lf - comeco) : disponivel;
    // The CR is sought only before the LF, so the earlier break wins: in "ab\rcd\n" the line is
    // "ab".
    const auto *cr = static_cast<const char *>(std::memchr(comeco, '\r', ate_lf));
    const char *quebra = cr != nullptr ? cr : lf;
    const auto trecho = quebra != nullptr ? static_cast<std::size_t>(quebra - comeco) : disponivel;
    // `tamanho` never passes limite_leitura_, so this subtraction cannot wrap around.
    if (trecho > limite_leitura_ - tamanho) {
      // Read up to the bound and no further: the input may never end.
      const auto ate_o_limite = limite_leitura_ - tamanho;
      inicio_ += ate_o_limite;
      bytes_ += ate_o_limite;
      interrompida_ = true;
      ++numero_;
      linha.clear();
      linha.shrink_to_fit();
      return Resultado::Interrompida;
    }
    tamanho += trecho;
    auto consumido = trecho + (quebra != nullptr ? 1 : 0);
    if (cr != nullptr) {
      if (trecho + 1 < disponivel)
        consumido += comeco[trecho + 1] == '\n' ? 1 : 0;
      else
        depois_de_cr_ = true; // the LF, if any, opens the next block
    }
    inicio_ += consumido;
    bytes_ += consumido;
    if (!longa) {
      if (linha.size() + trecho > limite_) {
        longa = true;
        linha.clear();
        linha.shrink_to_fit();
      } else {
        linha.append(comeco, trecho);
      }
    }
    if (quebra != nullptr) break;
  }
  if (!algum) return Resultado::Fim;
  ++numero_;
  if (longa) return Resultado::Longa_Demais;
  if (numero_ == 1 && linha.starts_with(marca_utf8)) linha.erase(0, marca_utf8.size());
  return Resultado::Linha;
}

} // namespace ferramenta
