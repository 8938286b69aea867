/*
 * Checks one return by running the library over it in a temporary folder and reading back the
 * SPEDECF.txt left there. Records go from the input stream through a Gerador, while the library's
 * messages also reach Falhas_Gravacao, which notes the outputs that could not be written. The
 * 9900, 9990 and 9999 of the input are then compared with block 9 as computed from the written
 * file. The order matters: conclui, Finaliza_SPED, the comparison, and last the sum of problems
 * that decides the exit status.
 */
#include "conferencia.h"

#include <fstream>
#include <iterator>

#include "bloco_9.h"
#include "execucao.h"
#include "falhas_gravacao.h"
#include "fiscarel.h"
#include "gerador.h"
#include "pasta_temporaria.h"

namespace ferramenta {

namespace {

// A file that cannot be opened reads as an empty string, just like an empty file. Binary mode
// keeps the line ends as they were written.
std::string le_tudo(const std::filesystem::path &arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
}

} // namespace

int confere(const Opcoes_Conferencia &opcoes, Saidas &saidas, Relato &relato) {
  Leiaute_Entrada leiaute;
  std::ifstream entrada;
  if (!abre_entrada(opcoes.entrada, entrada, leiaute, relato)) return 2;
  const Pasta_Temporaria pasta("fiscarel-conferir-");
  if (!pasta.criada()) {
    relato.escreve("fiscarel: não foi possível criar uma pasta temporária");
    return 2;
  }
  const auto saida = pasta.caminho().string();
  if (!inicia_execucao(saida, opcoes.tabelas, leiaute)) {
    relato.escreve("fiscarel: a conferência não pôde começar.");
    return 2;
  }

  auto &relatorio = saidas.saida;
  const bool catalogo = leiaute.tipo == Leiaute_Entrada::Tipo::Catalogo;
  // A catalogue layout prints its bare code, a classic one "clássico " and its code, and a layout
  // with no code just "clássico".
  relatorio << "Conferência de " << opcoes.entrada << " (leiaute "
            << (catalogo || leiaute.codigo.empty() ? "" : "clássico ")
            << (leiaute.codigo.empty() ? "clássico" : leiaute.codigo) << ")\n";
  Falhas_Gravacao falhas;
  Resumo resumo;
  std::vector<std::string> diferencas;
  bool comparado = false;
  {
    // From here on the library's messages and the tool's are the report.
    Relato do_relatorio(relatorio);
    Opcoes_Gerador do_gerador;
    do_gerador.leiaute = catalogo ? leiaute.codigo : "";
    do_gerador.erro_txt = pasta.caminho() / "erro.txt";
    do_gerador.mostra_diagnosticos = true;
    do_gerador.exige_totais = true;
    do_relatorio.ouve_biblioteca([&falhas](std::string_view mensagem) { falhas.ouve(mensagem); });
    Gerador gerador(do_gerador, do_relatorio, falhas);
    le_registros(entrada, do_gerador.leiaute, gerador, nullptr, do_relatorio);
    resumo = gerador.conclui();
    // SPEDECF.txt is read back below, so the library has to finish first. The listener stays
    // attached until after this call, so that a write failing here is still noted.
    Finaliza_SPED();
    do_relatorio.ouve_biblioteca({});
    gerador.registra_falhas(resumo);
    // The computed block 9 counts the accepted records only: with any record
    // left out, every count would differ for that reason alone.
    comparado = resumo.recusadas == 0 && resumo.ignoradas == 0;
    if (comparado)
      diferencas =
          diferencas_do_bloco_9(gerador.calculadas_da_entrada(),
                                bloco_9_calculado(le_tudo(pasta.caminho() / "SPEDECF.txt")));
    for (const auto &diferenca : diferencas)
      do_relatorio.escreve(diferenca);
  }

  // The check needs the whole run written in its folder.
  if (!resumo.saidas_com_falha.empty()) {
    relato.escreve("fiscarel: a conferência não pôde gravar na pasta temporária " + saida);
    return 2;
  }
  // One refused record, two corrected totals and an incomplete block 9 give 1 + 2 + 1 = 4 problems
  // and status 1. A skipped comparison leaves diferencas empty, but then recusadas or ignoradas is
  // already above zero, so it cannot end in status 0.
  const long problemas = resumo.recusadas + resumo.ignoradas + resumo.totais_corrigidos +
                         resumo.erros_estrutura + static_cast<long>(diferencas.size()) +
                         (resumo.bloco_9_completo ? 0 : 1);
  relatorio << "Registros lidos: " << resumo.lidas << '\n'
            << "  aceitos: " << resumo.aceitas << " (com observações: " << resumo.com_observacoes
            << ")\n"
            << "  recusados: " << resumo.recusadas << '\n'
            << "  ignorados: " << resumo.ignoradas << '\n'
            << "  9900, 9990 e 9999: " << resumo.substituidas << '\n'
            << "Erros de estrutura sem recusa da linha: " << resumo.erros_estrutura << '\n'
            << "Totais de bloco diferentes do calculado: " << resumo.totais_corrigidos << '\n'
            << "Diferenças no bloco 9 (9900, 9990, 9999): "
            << (comparado ? std::to_string(diferencas.size())
                          : "não comparado (há registros recusados ou ignorados)")
            << '\n'
            << (problemas == 0 ? "Nenhum problema encontrado."
                               : "Problemas encontrados: " + std::to_string(problemas) + ".")
            << '\n';
  return problemas == 0 ? 0 : 1;
}

} // namespace ferramenta
