#include "leitor_linhas.h"

#include <string_view>

namespace ferramenta {

Leitor_Linhas::Resultado Leitor_Linhas::proxima(std::string &linha) {
  linha.clear();
  auto *buffer = entrada_.rdbuf();
  using Tracos = std::char_traits<char>;
  bool longa = false, algum = false;
  for (;;) {
    const auto c = buffer->sbumpc();
    if (Tracos::eq_int_type(c, Tracos::eof())) break;
    ++bytes_;
    algum = true;
    if (c == '\n') break;
    if (longa) continue;
    if (linha.size() == limite_) {
      longa = true;
      linha.clear();
      linha.shrink_to_fit();
      continue;
    }
    linha += Tracos::to_char_type(c);
  }
  if (!algum) return Resultado::Fim;
  ++numero_;
  if (longa) return Resultado::Longa_Demais;
  if (!linha.empty() && linha.back() == '\r') linha.pop_back();
  constexpr std::string_view marca_utf8 = "\xEF\xBB\xBF";
  if (numero_ == 1 && linha.starts_with(marca_utf8)) linha.erase(0, marca_utf8.size());
  return Resultado::Linha;
}

} // namespace ferramenta
