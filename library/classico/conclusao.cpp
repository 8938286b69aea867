/*
 * Turns what one classic call left in its lists into findings, one for each error and observation;
 * number changes are added only when the error list is empty, and their list is then emptied.
 */
#include "classico/conclusao.h"

#include "base/rastro.h"

namespace fiscarel::classico {

void Registra_Achados_Classicos(std::string_view codigo, int32_t linha) {
  using achados::Etapa, achados::Gravidade;
  for (const auto &erro : Lista_Erros)
    achados::Adiciona(linha, codigo, "ERRO_DO_REGISTRO", erro, Etapa::Importacao, Gravidade::Erro);
  for (const auto &observacao : Lista_Obs)
    achados::Adiciona(linha, codigo, "OBSERVACAO_DO_REGISTRO", observacao, Etapa::Importacao,
                      Gravidade::Aviso);
  auto &alteracoes = Alteracoes_Da_Chamada();
  if (Lista_Erros.empty())
    for (const auto &alteracao : alteracoes) {
      auto &achado =
          achados::Adiciona(linha, codigo, "VALOR_ALTERADO", Mensagem_Alteracao(alteracao),
                            Etapa::Importacao, Gravidade::Aviso);
      achado.numero_campo = alteracao.campo;
      achado.valor = alteracao.recebido;
    }
  // Runs also when errors skipped the loop, so that a refused line's changes do not show up in a
  // later call.
  alteracoes.clear();
}

} // namespace fiscarel::classico
