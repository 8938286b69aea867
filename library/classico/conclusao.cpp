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
}

} // namespace fiscarel::classico
