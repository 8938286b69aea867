/*
 * Counts every finding, then forwards only the first `maximo_` to each registered view, so the
 * totals stay complete when the listing is cut.
 */
#include "relatorio.h"

namespace ferramenta {

void Relatorio::inicio(const std::string &arquivo, const std::string &leiaute) {
  for (auto *visao : visoes_)
    visao->inicio(arquivo, leiaute);
}

void Relatorio::recebe(const std::vector<Achado> &achados, long linha,
                       std::string_view texto_linha) {
  for (const auto &achado : achados) {
    ++recebidos_;
    if (achado.erro()) ++erros_;
    if (achado.erro() && achado.etapa == Etapa::Importacao) ++erros_importacao_;
    // Tested after the counting: with a limit of 1 and three errors, `erros_` reaches 3 and one is
    // listed.
    if (listados_ >= maximo_) continue;
    ++listados_;
    const auto texto = achado.linha == linha && linha > 0 ? texto_linha : std::string_view();
    for (auto *visao : visoes_)
      visao->achado(achado, texto);
  }
}

void Relatorio::fim(Resumo &resumo) {
  resumo.achados_listados = listados_;
  resumo.achados = recebidos_;
  for (auto *visao : visoes_)
    visao->fim(resumo);
}

} // namespace ferramenta
