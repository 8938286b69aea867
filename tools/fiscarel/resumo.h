// The figures of a `gerar` or `conferir` run, their summaries for the user and
// the exit status.
#pragma once

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace ferramenta {

// A tax due the library computed for a period of the return (texts UTF-8;
// `valor` in the file's form, "-11550,00").
struct Imposto_Calculado {
  std::string registro, periodo, codigo, descricao, valor;
};

// Every record read ends in exactly one of aceitas, recusadas, nao_gravadas,
// ilegiveis and substituidas.
struct Resumo {
  std::string arquivo;
  std::string leiaute; // the COD_VER of the input's 0000; empty when it has none
  bool catalogo = false;
  // The layout has the official program's validation rules (Leiautes 11 and
  // 12); a catalogue layout without them (0008 to 0010) gets a note.
  bool regras_de_validacao = false;
  // The layout has the Receita's dynamic tables (Leiautes 11 and 12): its
  // table lines are checked and its taxes computed.
  bool tabelas_dinamicas = false;
  long lidas = 0;           // records (a long text over several lines is one)
  long aceitas = 0;         // by the library
  long com_observacoes = 0; // accepted, with a warning of their own
  long recusadas = 0;       // by the library: an import error
  long nao_gravadas = 0;    // lost because SPEDECF.txt could not be written
  long ilegiveis = 0;       // lines the tool could not give as records
  long em_branco = 0;       // blank lines (not records)
  long substituidas = 0;    // the input's 9900, 9990 and 9999: block 9 is rebuilt
  // The run's findings (the library's and the tool's), and how many were listed.
  long erros_importacao = 0, erros_validacao = 0, avisos = 0;
  long achados = 0, achados_listados = 0;
  bool bloco_9_completo = true; // every block 9 line the tool asked for was written
  // gerar --calcular: the calculated lines the library added to the file.
  bool calcular = false;
  long linhas_calculadas = 0;
  // The taxes due of each period, as the library computed them.
  std::vector<Imposto_Calculado> calculados;
  // An output could not be written, or a library call failed inside (memory
  // exhausted, `falha_da_biblioteca`): the run stopped at that input line (0
  // when it happened after the last one), and these outputs are incomplete.
  long interrompida_na_linha = 0;
  std::set<std::string> saidas_com_falha;
  bool falha_da_biblioteca = false;      // the library ended the run unconcluded
  std::filesystem::path sped, erro, log; // of `gerar`
};

// The summary of `gerar`: the records, the findings by stage, the outputs.
void imprime_resumo(const Resumo &resumo, std::ostream &saida);
// The summary of `conferir`: the same figures and the verdict.
void imprime_resumo_conferencia(const Resumo &resumo, std::ostream &saida);
// Every record was read and the library concluded the run, writing every
// output: only then do the figures tell what the official program would do.
bool concluida(const Resumo &resumo);
// The content rules ran over the whole return.
bool validacao_feita(const Resumo &resumo);
// One line on what the official program would do with the file, or on why
// that cannot be said.
std::string veredito(const Resumo &resumo);
// The note of a catalogue layout without validation rules or dynamic
// tables; empty otherwise.
std::string nota_validacao(const Resumo &resumo);
// Why the run stopped at `interrompida_na_linha`: "um arquivo de saída não
// pôde ser gravado".
std::string motivo_da_interrupcao(const Resumo &resumo);
// "-11550,00" as people read it: "-11.550,00".
std::string valor_para_mostrar(const std::string &valor);

// 0 no error (warnings allowed); 1 any error of import or validation, or
// block 9 left incomplete; 2 an output could not be written, or the library
// could not conclude the run.
int codigo_de_saida(const Resumo &resumo);

} // namespace ferramenta
