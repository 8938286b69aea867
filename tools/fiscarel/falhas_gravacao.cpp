/*
 * Recognises the library's failed-write messages by their fixed opening and the output name that
 * ends them.
 */
#include "falhas_gravacao.h"

namespace ferramenta {

std::string saida_nao_gravada(std::string_view mensagem) {
  constexpr std::string_view aviso = "Erro ao tentar escrever no arquivo ";
  if (!mensagem.starts_with(aviso)) return {};
  for (const char *nome : nomes_saidas)
    if (mensagem.ends_with(std::string_view(nome))) return nome;
  return {};
}

void Falhas_Gravacao::ouve(std::string_view mensagem) {
  auto nome = saida_nao_gravada(mensagem);
  if (nome.empty()) return;
  saidas_.insert(std::move(nome));
  // A repeated failure leaves the set unchanged but still counts here.
  ++quantas_;
}

} // namespace ferramenta
