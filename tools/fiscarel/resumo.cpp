#include "resumo.h"

namespace ferramenta {

void imprime_resumo(const Resumo &resumo, std::ostream &saida) {
  if (!resumo.leiaute.empty()) saida << "Leiaute: " << resumo.leiaute << '\n';
  saida << "Linhas lidas: " << resumo.lidas << '\n'
        << "  aceitas: " << resumo.aceitas << '\n'
        << "  com observações: " << resumo.com_observacoes << '\n'
        << "  recusadas: " << resumo.recusadas << '\n'
        << "  ignoradas: " << resumo.ignoradas << '\n';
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
  if (resumo.erros_estrutura > 0)
    saida << "  erros de estrutura sem recusa da linha (veja erro.txt): " << resumo.erros_estrutura
          << '\n';
  if (!resumo.bloco_9_completo) saida << "  O bloco 9 não foi gravado por completo.\n";
  if (resumo.bloco_9_com_observacoes) saida << "  O bloco 9 tem observações (veja erro.txt).\n";

  saida << "SPEDECF.txt: " << resumo.sped.string() << '\n' << "erro.txt: " << resumo.erro.string();
  std::error_code erro;
  if (!std::filesystem::exists(resumo.erro, erro)) saida << " (não criado: nenhum diagnóstico)";
  saida << '\n' << "log.txt: " << resumo.log.string() << '\n';
}

int codigo_de_saida(const Resumo &resumo) {
  const bool totais_certos = resumo.leiaute.empty() || resumo.totais_corrigidos == 0;
  return resumo.recusadas == 0 && resumo.ignoradas == 0 && resumo.bloco_9_completo &&
                 totais_certos && resumo.erros_estrutura == 0
             ? 0
             : 1;
}

} // namespace ferramenta
