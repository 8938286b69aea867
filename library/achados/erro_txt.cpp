/*
 * Turns the findings of a call into blocks of text and hands them over in a single write.
 * Grava_Achados first walks the list for findings about other records, printing each run of them
 * as a block, then gathers those of the record in progress for the last block. Each block goes
 * through anexa_achados, which sorts it into titled sections by stage and severity.
 */
#include "achados/erro_txt.h"

#include "achados/achados.h"
#include "base/arquivos.h"
#include "base/rastro.h"
#include "gravacao/gravacao.h"
#include "texto1252.h"

namespace fiscarel::achados {

using namespace literais;

namespace {

bool do_registro(const Achado &achado, int32_t linha, std::string_view registro) {
  return achado.linha == linha && achado.registro == registro;
}

void anexa_secao(std::string &bloco, const char *titulo, std::span<const Achado> achados,
                 Etapa etapa, Gravidade gravidade) {
  // The title waits for the first match, so a section without findings adds nothing, not even a
  // blank line.
  bool com_titulo = false;
  for (const auto &achado : achados) {
    if (achado.etapa != etapa || achado.gravidade != gravidade) continue;
    if (!com_titulo) {
      bloco += fim_de_linha;
      bloco += titulo;
      bloco += fim_de_linha;
      com_titulo = true;
    }
    bloco += "\t  ";
    bloco += achado.mensagem;
    if (achado.causa > 0)
      bloco += " (consequência da linha "_cp + std::to_string(achado.causa) + ")";
    bloco += fim_de_linha;
  }
}

void anexa_achados(std::string &bloco, std::span<const Achado> achados) {
  anexa_secao(bloco, "\tErro(s) do Registro:", achados, Etapa::Importacao, Gravidade::Erro);
  anexa_secao(bloco, "\tErro(s) de validação:"_cp, achados, Etapa::Validacao, Gravidade::Erro);
  // Warnings of the two stages share a title, which appears twice when both have some.
  anexa_secao(bloco, "\tObservação do Registro:"_cp, achados, Etapa::Importacao, Gravidade::Aviso);
  anexa_secao(bloco, "\tObservação do Registro:"_cp, achados, Etapa::Validacao, Gravidade::Aviso);
}

} // namespace

std::string Identificacao(std::string_view registro, int32_t linha) {
  std::string texto(registro);
  // An empty register gives "- linha 49" with no leading space, since " REGISTRO " already ends in
  // one.
  if (linha > 0) texto += (texto.empty() ? "- linha " : " - linha ") + std::to_string(linha);
  return texto;
}

void Grava_Achados(int32_t linha, std::string_view registro, bool com_rastro) {
  const auto achados = Da_Chamada();
  // With the trace asked for, the block is written even when nothing was found.
  if (achados.empty() && !com_rastro) return;
  std::string texto;
  // Findings about other lines (scopes the record closed), grouped as they came.
  for (std::size_t inicio = 0; inicio < achados.size();) {
    const auto &primeiro = achados[inicio];
    std::size_t fim = inicio + 1;
    while (fim < achados.size() && do_registro(achados[fim], primeiro.linha, primeiro.registro))
      ++fim;
    if (!do_registro(primeiro, linha, registro)) {
      texto += fim_de_linha;
      texto += " REGISTRO " + Identificacao(primeiro.registro, primeiro.linha);
      texto += fim_de_linha;
      anexa_achados(texto, achados.subspan(inicio, fim - inicio));
    }
    inicio = fim;
  }
  // Unlike the others, the record's own findings are gathered from anywhere in the list into one
  // block.
  std::vector<Achado> do_proprio;
  for (const auto &achado : achados)
    if (do_registro(achado, linha, registro)) do_proprio.push_back(achado);
  if (com_rastro || !do_proprio.empty()) {
    texto += fim_de_linha;
    if (com_rastro) {
      Lista_Campos.Escreve(texto);
    } else {
      texto += " REGISTRO " + Identificacao(registro, linha);
      texto += fim_de_linha;
    }
    anexa_achados(texto, do_proprio);
  }
  gravacao::Grava_Erro(texto);
}

} // namespace fiscarel::achados
