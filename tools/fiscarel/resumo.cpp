/*
 * Turns the figures of a finished or interrupted run into text for the user and an exit status.
 * Nothing here changes the Resumo: each function derives its answer from the same counters and
 * flags, so the verdict, the notes and the status follow from one state. The two printing
 * functions share the helpers for records, findings and taxes, and the full one adds the
 * interruption and the state of each output file. The figures have to be final before any of this
 * is called.
 */
#include "resumo.h"

#include <algorithm>

#include "falhas_gravacao.h"
#include "leiaute_entrada.h"
#include "texto.h"

namespace ferramenta {

namespace {

// What the user should know about an output beyond its path.
std::string situacao(const Resumo &resumo, const std::string &nome,
                     const std::filesystem::path &caminho) {
  // With an error_code, exists does not throw: a path that cannot be examined counts as absent,
  // and the summary still gets printed.
  std::error_code erro;
  const bool existe = std::filesystem::exists(caminho, erro);
  // The recorded failure is looked at before mere existence, since a file that was cut short
  // exists too and would otherwise pass for a good one.
  if (resumo.saidas_com_falha.contains(nome))
    return existe ? " (incompleto: não pôde ser gravado)" : " (não pôde ser gravado)";
  if (existe) return {};
  return nome == "erro.txt" ? " (não criado: nenhum diagnóstico)" : " (não criado)";
}

void imprime_registros(const Resumo &resumo, std::ostream &saida) {
  saida << "Registros lidos: " << resumo.lidas << '\n'
        << "  aceitos: " << resumo.aceitas << " (com avisos: " << resumo.com_observacoes << ")\n"
        << "  recusados: " << resumo.recusadas << '\n';
  // Lines for rarer cases appear only when their count is not zero; read, accepted, refused and
  // unreadable records are shown even at 0.
  if (resumo.nao_gravadas > 0) saida << "  não gravados: " << resumo.nao_gravadas << '\n';
  saida << "  ilegíveis: " << resumo.ilegiveis << '\n';
  if (resumo.substituidas > 0)
    saida << "  9900, 9990 e 9999 da entrada (o bloco 9 é refeito): " << resumo.substituidas
          << '\n';
  if (resumo.em_branco > 0) saida << "Linhas em branco: " << resumo.em_branco << '\n';
}

// The taxes due of each period, one line each.
void imprime_calculados(const Resumo &resumo, std::ostream &saida) {
  if (resumo.calculados.empty()) return;
  saida << "Impostos a pagar calculados (como o programa oficial os calcula):\n";
  for (const auto &imposto : resumo.calculados)
    saida << "  " << imposto.periodo << "  " << imposto.registro << " " << imposto.codigo << "  "
          << imposto.descricao << ": " << valor_para_mostrar(imposto.valor) << '\n';
}

void imprime_achados(const Resumo &resumo, std::ostream &saida) {
  saida << "Erros de importação: " << resumo.erros_importacao << '\n'
        << "Erros de validação: " << resumo.erros_validacao << '\n'
        << "Avisos: " << resumo.avisos << '\n';
  if (const auto nota = nota_validacao(resumo); !nota.empty()) saida << nota << '\n';
  // Says that the list was cut: with 250 findings and a limit of 100 it reads "100 de 250". Equal
  // counts print nothing.
  if (resumo.achados_listados < resumo.achados)
    saida << "Achados listados: " << resumo.achados_listados << " de " << resumo.achados
          << " (--max-erros)\n";
}

} // namespace

bool concluida(const Resumo &resumo) {
  return resumo.saidas_com_falha.empty() && !resumo.falha_da_biblioteca;
}

// Having the rules is not enough: an import error, a stop at some line or a failed library call
// each make this false.
bool validacao_feita(const Resumo &resumo) {
  return resumo.regras_de_validacao && resumo.erros_importacao == 0 &&
         resumo.interrompida_na_linha == 0 && !resumo.falha_da_biblioteca;
}

std::string veredito(const Resumo &resumo) {
  // Picks the singular for exactly 1, so 0 would take the plural; the callers below pass counts
  // above 0.
  const auto vezes = [](long n, const char *um, const char *varios) {
    return std::to_string(n) + " " + (n == 1 ? um : varios);
  };
  // A run that did not end says nothing of the file as a whole.
  if (!resumo.saidas_com_falha.empty())
    return "a geração não foi concluída: um arquivo de saída não pôde ser gravado.";
  // Failures that leave the figures partial come before the counts, and import errors before
  // validation errors, because the first match decides the sentence.
  if (resumo.falha_da_biblioteca)
    return "geração não concluída: uma chamada da biblioteca falhou (a mensagem dela diz por quê); "
           "os números acima são parciais.";
  if (resumo.erros_importacao > 0)
    return "o programa oficial não importaria o arquivo (" +
           vezes(resumo.erros_importacao, "erro de importação", "erros de importação") + ").";
  if (resumo.erros_validacao > 0)
    return "o arquivo seria importado, mas não poderia ser transmitido (" +
           vezes(resumo.erros_validacao, "erro de validação", "erros de validação") + ").";
  if (resumo.avisos > 0) return "nenhum erro; " + vezes(resumo.avisos, "aviso", "avisos") + ".";
  return "nenhum erro.";
}

// Also explains why a layout that has the rules did not get its validation stage completed. The
// causes are tried in order, import errors first, and an empty result makes imprime_achados print
// no line.
std::string nota_validacao(const Resumo &resumo) {
  if (!resumo.catalogo) return {};
  if (resumo.regras_de_validacao) {
    if (resumo.erros_importacao > 0)
      return "Etapa de validação: não feita, como no programa oficial, que não importaria o "
             "arquivo.";
    if (resumo.interrompida_na_linha > 0)
      return "Etapa de validação: não feita: a leitura parou na linha " +
             std::to_string(resumo.interrompida_na_linha) + ", onde a geração foi interrompida.";
    if (resumo.falha_da_biblioteca)
      return "Etapa de validação: não concluída: a geração foi interrompida no fim.";
    return {};
  }
  if (!resumo.tabelas_dinamicas)
    return "Regras de validação e tabelas dinâmicas: não se aplicam ao leiaute " + resumo.leiaute +
           " (só aos leiautes " + nomes_com_validacao_e_tabelas() + ").";
  return "Regras de validação: não se aplicam ao leiaute " + resumo.leiaute + " (só aos leiautes " +
         nomes_com_validacao() + ").";
}

std::string valor_para_mostrar(const std::string &valor) {
  // Without a comma find gives npos, and min turns that into the length, so the whole text is the
  // integer part and the final substr is empty.
  const auto virgula = std::min(valor.find(','), valor.size());
  const std::size_t inicio = valor.starts_with('-') ? 1 : 0;
  std::string saida = valor.substr(0, inicio);
  for (std::size_t i = inicio; i < virgula; ++i) {
    // A point goes before a digit when the digits left up to the comma are a multiple of three. In
    // "-11550,00" the comma is at 6, so the point falls before index 3: "-11.550,00". The first
    // test keeps "-550,00" from becoming "-.550,00".
    if (i > inicio && (virgula - i) % 3 == 0) saida += '.';
    saida += valor[i];
  }
  return saida + valor.substr(virgula);
}

void imprime_resumo(const Resumo &resumo, std::ostream &saida) {
  if (!resumo.leiaute.empty()) saida << "Leiaute: " << resumo.leiaute << '\n';
  imprime_registros(resumo, saida);
  imprime_achados(resumo, saida);
  if (resumo.calcular)
    saida << "Linhas calculadas acrescentadas ao arquivo: " << resumo.linhas_calculadas << '\n';
  imprime_calculados(resumo, saida);
  // A line of 0 means that no input line was being handled when the run failed, so the failed
  // output is reported without a line number.
  if (resumo.interrompida_na_linha > 0)
    saida << "A geração foi interrompida na linha " << resumo.interrompida_na_linha << ": "
          << motivo_da_interrupcao(resumo) << ".\n";
  else if (!resumo.saidas_com_falha.empty())
    saida << "Um arquivo de saída não pôde ser gravado.\n";
  if (!resumo.bloco_9_completo) saida << "O bloco 9 não foi gravado por completo.\n";
  saida << "Resultado: " << veredito(resumo) << '\n';
  const std::filesystem::path *caminhos[] = {&resumo.sped, &resumo.erro, &resumo.log};
  // The index pairs each path with its name in `nomes_saidas`, so both lists must keep the same
  // order. An empty path is skipped.
  for (std::size_t i = 0; i < std::size(caminhos); ++i) {
    if (caminhos[i]->empty()) continue;
    const std::string nome = nomes_saidas[i];
    saida << nome << ": " << visivel(caminhos[i]->string()) << situacao(resumo, nome, *caminhos[i])
          << '\n';
  }
}

void imprime_resumo_conferencia(const Resumo &resumo, std::ostream &saida) {
  imprime_registros(resumo, saida);
  imprime_achados(resumo, saida);
  imprime_calculados(resumo, saida);
  saida << "Resultado: " << veredito(resumo) << '\n';
}

std::string motivo_da_interrupcao(const Resumo &resumo) {
  return resumo.falha_da_biblioteca ? "uma chamada da biblioteca falhou"
                                    : "um arquivo de saída não pôde ser gravado";
}

int codigo_de_saida(const Resumo &resumo) {
  // Status 2 wins over 1: a run that did not conclude returns 2 even when it also found errors.
  if (!concluida(resumo)) return 2;
  return resumo.erros_importacao == 0 && resumo.erros_validacao == 0 && resumo.bloco_9_completo ? 0
                                                                                                : 1;
}

} // namespace ferramenta
