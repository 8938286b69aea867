#include "resumo.h"

#include "falhas_gravacao.h"

namespace ferramenta {

namespace {

// What the user should know about an output beyond its path.
std::string situacao(const Resumo &resumo, const std::string &nome,
                     const std::filesystem::path &caminho) {
  std::error_code erro;
  const bool existe = std::filesystem::exists(caminho, erro);
  if (resumo.saidas_com_falha.contains(nome))
    return existe ? " (incompleto: não pôde ser gravado)" : " (não pôde ser gravado)";
  if (existe) return {};
  return nome == "erro.txt" ? " (não criado: nenhum diagnóstico)" : " (não criado)";
}

} // namespace

void imprime_resumo(const Resumo &resumo, std::ostream &saida) {
  if (!resumo.leiaute.empty()) saida << "Leiaute: " << resumo.leiaute << '\n';
  saida << "Linhas lidas: " << resumo.lidas << '\n'
        << "  aceitas: " << resumo.aceitas << '\n'
        << "  com observações: " << resumo.com_observacoes << '\n'
        << "  recusadas: " << resumo.recusadas << '\n';
  if (resumo.nao_gravadas > 0) saida << "  não gravadas: " << resumo.nao_gravadas << '\n';
  saida << "  ignoradas: " << resumo.ignoradas << '\n';
  for (const auto &motivo : resumo.primeiros_motivos)
    saida << "    " << motivo << '\n';
  const auto restantes = resumo.ignoradas - static_cast<long>(resumo.primeiros_motivos.size());
  if (restantes > 0) saida << "    e mais " << restantes << " (veja as mensagens acima)\n";
  if (resumo.substituidas > 0)
    saida << "  9900, 9990 e 9999 da entrada, substituídos pelo bloco 9 calculado: "
          << resumo.substituidas << '\n';
  if (resumo.totais_corrigidos > 0)
    saida << (resumo.leiaute.empty()
                  ? "  totais de bloco recalculados com valor diferente do informado: "
                  : "  totais de bloco diferentes do calculado (gravado o calculado): ")
          << resumo.totais_corrigidos << '\n';
  if (resumo.erros_estrutura > 0) {
    saida << "  erros de estrutura sem recusa da linha (veja erro.txt): " << resumo.erros_estrutura;
    const char *separador = " (linhas ";
    for (const auto linha : resumo.linhas_estrutura) {
      saida << separador << linha;
      separador = ", ";
    }
    saida << (resumo.linhas_estrutura.empty() ? "\n" : ")\n");
  }
  if (resumo.interrompida_na_linha > 0)
    saida << "  A geração foi interrompida na linha " << resumo.interrompida_na_linha
          << ": um arquivo de saída não pôde ser gravado.\n";
  else if (!resumo.saidas_com_falha.empty())
    saida << "  Um arquivo de saída não pôde ser gravado.\n";
  if (!resumo.bloco_9_completo) saida << "  O bloco 9 não foi gravado por completo.\n";
  if (resumo.bloco_9_com_observacoes) saida << "  O bloco 9 tem observações (veja erro.txt).\n";

  const std::filesystem::path *caminhos[] = {&resumo.sped, &resumo.erro, &resumo.log};
  for (std::size_t i = 0; i < std::size(caminhos); ++i) {
    const std::string nome = nomes_saidas[i];
    saida << nome << ": " << caminhos[i]->string() << situacao(resumo, nome, *caminhos[i]) << '\n';
  }
}

int codigo_de_saida(const Resumo &resumo) {
  if (!resumo.saidas_com_falha.empty()) return 2;
  const bool totais_certos = resumo.leiaute.empty() || resumo.totais_corrigidos == 0;
  return resumo.recusadas == 0 && resumo.ignoradas == 0 && resumo.bloco_9_completo &&
                 totais_certos && resumo.erros_estrutura == 0
             ? 0
             : 1;
}

} // namespace ferramenta
