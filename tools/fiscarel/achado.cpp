/*
 * Copies the findings that the library exposes through its Info_Achado functions into Achado
 * values, and names stages and severities for reports and for people. The library answers one
 * property of one finding per call, by an index that starts at 0.
 */
#include "achado.h"

#include "fiscarel.h"
#include "texto.h"

namespace ferramenta {

void le_achados(std::vector<Achado> &achados) {
  const int32_t quantidade = Info_Quantidade_Achados();
  // resize keeps the elements already there, so the loop has to assign every field or an old
  // finding would show through.
  achados.resize(static_cast<std::size_t>(quantidade));
  for (int32_t i = 0; i < quantidade; ++i) {
    auto &achado = achados[static_cast<std::size_t>(i)];
    achado.linha = Info_Achado_Linha(i);
    achado.registro = para_utf8(Info_Achado_Registro(i));
    achado.campo = para_utf8(Info_Achado_Campo(i));
    achado.numero_campo = Info_Achado_Numero_Campo(i);
    achado.valor = para_utf8(Info_Achado_Valor(i));
    achado.regra = para_utf8(Info_Achado_Regra(i));
    achado.mensagem = para_utf8(Info_Achado_Mensagem(i));
    // A stage other than FISCAREL_ETAPA_VALIDACAO reads as Importacao, and a severity other than
    // FISCAREL_GRAVIDADE_AVISO as Erro, so an unexpected severity counts as an error.
    achado.etapa =
        Info_Achado_Etapa(i) == FISCAREL_ETAPA_VALIDACAO ? Etapa::Validacao : Etapa::Importacao;
    achado.gravidade =
        Info_Achado_Gravidade(i) == FISCAREL_GRAVIDADE_AVISO ? Gravidade::Aviso : Gravidade::Erro;
    achado.causa = Info_Achado_Causa(i);
  }
}

const char *nome(Etapa etapa) { return etapa == Etapa::Validacao ? "validacao" : "importacao"; }
const char *nome(Gravidade gravidade) { return gravidade == Gravidade::Aviso ? "aviso" : "erro"; }

std::string descricao(const Achado &achado) {
  if (!achado.erro()) return "aviso";
  return achado.etapa == Etapa::Validacao ? "erro de validação" : "erro de importação";
}

} // namespace ferramenta
