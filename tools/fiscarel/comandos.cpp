/*
 * Turns a command line into a call of the function that does the work. executa picks the command
 * by the first argument; the command's function answers a request for help, splits its arguments
 * against the options it accepts, checks what it requires and hands the result on. Wrong arguments
 * are told through relato and answered with 2, otherwise the exit code is the one the called
 * function returns. The help texts are kept here beside the code that reads the options, and the
 * two have to change together.
 */
#include "comandos.h"

#include <algorithm>
#include <charconv>

#include "argumentos.h"
#include "campos.h"
#include "execucao.h"
#include "fiscarel.h"
#include "leiaute_entrada.h"
#include "lista_leiautes.h"
#include "relato.h"
#include "tabela_dinamica.h"
#include "validacao.h"

namespace ferramenta {

namespace {

// Each help block starts with its indented command line and ends with a line break, so blocks can
// be joined in any order after "Uso:" without separators.
constexpr const char *uso_gerar =
    R"(  fiscarel gerar ENTRADA --saida PASTA --tabelas PASTA [--formato FORMATO]
                 [--relatorio ARQUIVO.html] [--max-erros N] [--manter-totais]
                 [--linha-a-linha] [--calcular]
      Gera SPEDECF.txt, erro.txt e log.txt em PASTA a partir de ENTRADA ("-": a
      entrada padrão): um registro por linha, no leiaute do arquivo
      (|C050|campo 1|...|campo n|), em Windows-1252 ou UTF-8 (uma só por
      arquivo), com fim de linha CR LF, LF ou CR. O leiaute é o COD_VER do
      0000, a primeira linha que não está em branco. O SPEDECF.txt leva toda
      linha certa em si mesma; cada achado (linha, registro, campo, regra,
      etapa e gravidade) é relatado e vai para erro.txt. O bloco 9 é sempre
      refeito. --tabelas é a pasta de cfop.res, municipio.res, ncm.res e
      pais.res. Os arquivos são gravados numa pasta temporária dentro de PASTA
      e só no fim da geração tomam o lugar dos anteriores. SPEDECF.txt e
      erro.txt são gravados em lotes de 64 KiB e no fim; com --linha-a-linha,
      cada linha é gravada assim que aceita. Com --calcular (leiautes 0011 e
      0012), as linhas de cada tabela dinâmica num período saem na ordem da
      tabela junto com todas as linhas calculadas (CA e CNA), com a descrição
      da tabela e o valor calculado: uma linha CA informada mantém o seu valor.
)";

// conferir takes no --saida and none of the switches of gerar; separa_argumentos rejects them as
// unknown options.
constexpr const char *uso_conferir =
    R"(  fiscarel conferir ENTRADA --tabelas PASTA [--formato FORMATO]
                    [--relatorio ARQUIVO.html] [--max-erros N]
      Confere ENTRADA ("-": a entrada padrão) como o programa oficial: na
      importação, a forma das linhas, os campos, a estrutura, os totais de
      bloco e, nos leiautes 0011 e 0012, as linhas das tabelas dinâmicas
      (código, descrição, ordem e valor calculado); na validação, os
      registros obrigatórios e, nos leiautes 0011 e 0012, as regras de
      conteúdo (registros que os parâmetros exigem, somas e saldos entre
      registros, signatários). Mostra os impostos a pagar de cada período.
      Não grava nada além do relatório, que sai na saída padrão.
)";

// Shared by gerar and conferir. It is printed after either one's own help, and once after both in
// the full help.
constexpr const char *uso_opcoes_relatorio =
    R"(      --formato texto (o padrão), json (um objeto JSON, esquema em
      docs/relatorio.schema.json) ou html (uma página); --relatorio grava
      também a página HTML em ARQUIVO.html; --max-erros N (padrão 1000) limita
      os achados listados, nunca os contados.
)";

constexpr const char *uso_validar = R"(  fiscarel validar NOME VALOR [VALOR2] [--tabelas PASTA]
      Confere VALOR com o validador NOME (vCNPJ, vCPF, vCOD_PAIS...), como o
      campo de uma linha, e responde "válido" ou "inválido". vCOD_CFOP,
      vCOD_NCM, vCod_Municipio e vCOD_PAIS precisam de --tabelas; vInscEst
      recebe dois valores.
)";

// The two forms described here are the two branches of campos: lista_campos and
// lista_campos_do_leiaute.
constexpr const char *uso_campos = R"(  fiscarel campos [--leiaute LEIAUTE] REGISTRO
      Lista os campos do registro na ordem da linha: número, tipo, tamanho
      máximo e descrição. Com --leiaute de um leiaute do catálogo: nome, tipo,
      tamanho, decimais, obrigatoriedade e valores válidos de cada campo.
)";

constexpr const char *uso_leiautes = R"(  fiscarel leiautes [LEIAUTE]
      Lista os leiautes suportados; com LEIAUTE, os seus registros na ordem
      do arquivo.
)";

constexpr const char *uso_tabela = R"(  fiscarel tabela [--leiaute LEIAUTE] [NOME [CODIGO]]
      As tabelas dinâmicas da Receita: planos referenciais, e-Lalur e e-Lacs,
      apuração do IRPJ e da CSLL, tabelas do bloco X. Sem NOME, as tabelas do
      leiaute; com NOME (L300A, M300A, P200...), um código por linha: código,
      tipo e descrição; com CODIGO, o que a tabela diz dele: tipo, vigência,
      fórmula e orientações. Sem --leiaute, o leiaute mais novo.
)";

// Scripts can rely on these exit codes, so a new return value in a command has to fit this list.
constexpr const char *uso_final =
    R"(  fiscarel ajuda | --help        esta ajuda; fiscarel COMANDO --help, a do comando
  fiscarel --version             a versão

Código de saída: 0 nenhum erro (avisos são mostrados); 1 erros de importação
ou de validação (gerar, conferir) ou valor inválido (validar); 2 argumentos
errados, entrada ilegível ou em UTF-16, leiaute não suportado, pastas ou
tabelas ausentes, entrada que é um dos arquivos de saída, relatório que é a
entrada, uma tabela ou um deles, ou saída que não pôde ser gravada.
)";

// Built at each call because the list of supported layouts comes from nomes_dos_leiautes, not from
// a fixed text.
std::string uso_completo() {
  return std::string("Uso:\n") + uso_gerar + uso_conferir + uso_opcoes_relatorio + uso_validar +
         uso_campos + uso_leiautes + uso_tabela + uso_final +
         "\nLeiautes suportados: " + nomes_dos_leiautes() + ".\n";
}

// Says the error with a pointer to the command's own help and answers 2, so that a caller can
// report and leave in one return statement.
int argumentos_errados(Relato &relato, const std::string &erro, const char *comando) {
  relato.escreve("fiscarel: " + erro + "\nUse \"fiscarel " + comando +
                 " --help\" para ver como usar o comando.");
  return 2;
}

// Looks at the raw arguments, before they are split, so help is given even when the rest is
// incomplete or wrong: "gerar --help" works without an input file. It also matches a "--help" that
// stands where an option's value would.
bool pede_ajuda(const std::vector<std::string> &brutos) {
  return std::any_of(brutos.begin(), brutos.end(),
                     [](const std::string &a) { return a == "--help" || a == "-h"; });
}

// --formato, --relatorio and --max-erros of gerar and conferir; false, with
// the message said, when one of them is wrong.
bool opcoes_de_relatorio(const Argumentos &argumentos, Opcoes_Execucao &opcoes, Relato &relato,
                         const char *comando) {
  // An option that was not given leaves its field of opcoes as it was, so the defaults are those
  // of Opcoes_Execucao. The value is matched exactly: "JSON" is refused.
  if (const auto formato = argumentos.opcoes.find("--formato");
      formato != argumentos.opcoes.end()) {
    opcoes.formato = formato->second;
    if (opcoes.formato != "texto" && opcoes.formato != "json" && opcoes.formato != "html") {
      argumentos_errados(
          relato, "formato desconhecido: " + opcoes.formato + " (texto, json ou html)", comando);
      return false;
    }
  }
  // The path is taken as given; nothing is opened or compared with other files at this point.
  if (const auto relatorio = argumentos.opcoes.find("--relatorio");
      relatorio != argumentos.opcoes.end())
    opcoes.relatorio = relatorio->second;
  if (const auto maximo = argumentos.opcoes.find("--max-erros");
      maximo != argumentos.opcoes.end()) {
    const auto &texto = maximo->second;
    // Starts below the valid range, so only a successful parse can bring it to 0 or more.
    long valor = -1;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    // All three tests are needed. from_chars reports a text without digits or a number too big for
    // long through erro, stops early at the x of "12x" without an error, and reads "-5" as a valid
    // negative number. It takes no leading plus sign, so "+5" is refused too.
    if (erro != std::errc() || fim != texto.data() + texto.size() || valor < 0) {
      argumentos_errados(relato, "--max-erros precisa de um número (0 ou mais): " + texto, comando);
      return false;
    }
    opcoes.maximo = valor;
  }
  return true;
}

// The report options that gerar and conferir have in common, all with a value. opcoes_de_relatorio
// reads these same three names, so a new one has to be added in both places.
const Opcoes_Aceitas opcoes_relatorio = {{"--formato", "--relatorio", "--max-erros"}, {}};

// Joins two sets of accepted options. base is a copy, so the shared opcoes_relatorio is never
// changed by a command that adds to it.
Opcoes_Aceitas com(Opcoes_Aceitas base, const Opcoes_Aceitas &mais) {
  base.com_valor.insert(base.com_valor.end(), mais.com_valor.begin(), mais.com_valor.end());
  base.chaves.insert(base.chaves.end(), mais.chaves.begin(), mais.chaves.end());
  return base;
}

// Checks go from the general to the particular: malformed options, the number of inputs, the
// required folders, then the report options. The user is told about the first problem only.
int gerar(const std::vector<std::string> &brutos, Saidas &saidas, Relato &relato) {
  // The comma operator writes the help and then makes 0 the value returned.
  if (pede_ajuda(brutos)) return saidas.saida << "Uso:\n" << uso_gerar << uso_opcoes_relatorio, 0;
  const auto argumentos = separa_argumentos(
      brutos, com({{"--saida", "--tabelas"}, {"--manter-totais", "--linha-a-linha", "--calcular"}},
                  opcoes_relatorio));
  // Has to come before the other checks: after an error the split stopped early, and a missing
  // value or option could be just one that was not reached.
  if (!argumentos.erro.empty()) return argumentos_errados(relato, argumentos.erro, "gerar");
  // Exactly one input. A lone "-" counts as a value here and stands for the standard input, as the
  // help says.
  if (argumentos.valores.size() != 1)
    return argumentos_errados(relato, "gerar recebe um arquivo de entrada", "gerar");
  // Both folders are required, and --saida is reported first when both are missing.
  for (const char *obrigatoria : {"--saida", "--tabelas"})
    if (!argumentos.opcoes.contains(obrigatoria))
      return argumentos_errados(relato, std::string("falta a opção ") + obrigatoria, "gerar");
  Opcoes_Execucao opcoes;
  opcoes.entrada = argumentos.valores[0];
  // The loop above has proved that both options are there, so find cannot give end() and its
  // result can be used directly.
  opcoes.saida = argumentos.opcoes.find("--saida")->second;
  opcoes.tabelas = argumentos.opcoes.find("--tabelas")->second;
  opcoes.manter_totais = argumentos.chaves.contains("--manter-totais");
  opcoes.linha_a_linha = argumentos.chaves.contains("--linha-a-linha");
  opcoes.calcular = argumentos.chaves.contains("--calcular");
  // The message has already been written by the function, so only the exit code is left to give.
  if (!opcoes_de_relatorio(argumentos, opcoes, relato, "gerar")) return 2;
  return executa_entrada(opcoes, saidas, relato);
}

// Ends in the same executa_entrada as gerar. The difference lies in opcoes: saida, manter_totais,
// linha_a_linha and calcular are not set here and keep their defaults.
int conferir(const std::vector<std::string> &brutos, Saidas &saidas, Relato &relato) {
  if (pede_ajuda(brutos))
    return saidas.saida << "Uso:\n" << uso_conferir << uso_opcoes_relatorio, 0;
  const auto argumentos = separa_argumentos(brutos, com({{"--tabelas"}, {}}, opcoes_relatorio));
  if (!argumentos.erro.empty()) return argumentos_errados(relato, argumentos.erro, "conferir");
  if (argumentos.valores.size() != 1)
    return argumentos_errados(relato, "conferir recebe um arquivo de entrada", "conferir");
  // The library opens no run without the tables.
  const auto tabelas = argumentos.opcoes.find("--tabelas");
  // Keeps the iterator from the search, so the folder is looked up once and used further down.
  if (tabelas == argumentos.opcoes.end())
    return argumentos_errados(relato, "falta a opção --tabelas", "conferir");
  Opcoes_Execucao opcoes;
  opcoes.entrada = argumentos.valores[0];
  opcoes.tabelas = tabelas->second;
  if (!opcoes_de_relatorio(argumentos, opcoes, relato, "conferir")) return 2;
  return executa_entrada(opcoes, saidas, relato);
}

// Does not count the values itself: the list goes whole to valida, since the help has validators
// with one value and one, vInscEst, with two.
int validar(const std::vector<std::string> &brutos, Saidas &saidas, Relato &relato) {
  if (pede_ajuda(brutos)) return saidas.saida << "Uso:\n" << uso_validar, 0;
  const auto argumentos = separa_argumentos(brutos, {{"--tabelas"}, {}});
  if (!argumentos.erro.empty()) return argumentos_errados(relato, argumentos.erro, "validar");
  const auto tabelas = argumentos.opcoes.find("--tabelas");
  // --tabelas is optional for this command; without it valida receives an empty folder name.
  return valida(argumentos.valores, tabelas == argumentos.opcoes.end() ? "" : tabelas->second,
                saidas, relato);
}

// Chooses between two sources for the field list. Without --leiaute, or with a layout in
// leiautes_classicos, lista_campos asks the library; another layout has to be in the catalogue and
// goes to lista_campos_do_leiaute.
int campos(const std::vector<std::string> &brutos, Saidas &saidas, Relato &relato) {
  if (pede_ajuda(brutos)) return saidas.saida << "Uso:\n" << uso_campos, 0;
  const auto argumentos = separa_argumentos(brutos, {{"--leiaute"}, {}});
  if (!argumentos.erro.empty()) return argumentos_errados(relato, argumentos.erro, "campos");
  if (argumentos.valores.size() != 1)
    return argumentos_errados(relato, "campos recebe um código de registro", "campos");
  const auto leiaute = argumentos.opcoes.find("--leiaute");
  // The test for end() comes first because the second half reads leiaute->second, which does not
  // exist when the option is absent.
  if (leiaute == argumentos.opcoes.end() ||
      std::ranges::find(leiautes_classicos, leiaute->second) != std::end(leiautes_classicos))
    return lista_campos(argumentos.valores[0], saidas, relato);
  // Checked before the listing, so that an unsupported layout is answered with the names of the
  // supported ones.
  if (!leiaute_do_catalogo(leiaute->second))
    return argumentos_errados(relato,
                              "leiaute não suportado: \"" + leiaute->second +
                                  "\"; leiautes suportados: " + nomes_dos_leiautes(),
                              "campos");
  return lista_campos_do_leiaute(leiaute->second, argumentos.valores[0], saidas, relato);
}

int leiautes(const std::vector<std::string> &brutos, Saidas &saidas, Relato &relato) {
  if (pede_ajuda(brutos)) return saidas.saida << "Uso:\n" << uso_leiautes, 0;
  // No options are accepted, so anything that starts with two dashes, except a bare "--", is an
  // unknown option.
  const auto argumentos = separa_argumentos(brutos, {});
  if (!argumentos.erro.empty()) return argumentos_errados(relato, argumentos.erro, "leiautes");
  if (argumentos.valores.size() > 1)
    return argumentos_errados(relato, "leiautes recebe no máximo um leiaute", "leiautes");
  // An empty name stands for no layout given, which asks for the list of layouts instead of the
  // registers of one.
  return lista_leiautes(argumentos.valores.empty() ? "" : argumentos.valores[0], saidas, relato);
}

// The three optional parts reach mostra_tabela as texts, empty when not given. "tabela M300A"
// passes an empty layout, "M300A" and an empty code.
int tabela(const std::vector<std::string> &brutos, Saidas &saidas, Relato &relato) {
  if (pede_ajuda(brutos)) return saidas.saida << "Uso:\n" << uso_tabela, 0;
  const auto argumentos = separa_argumentos(brutos, {{"--leiaute"}, {}});
  if (!argumentos.erro.empty()) return argumentos_errados(relato, argumentos.erro, "tabela");
  if (argumentos.valores.size() > 2)
    return argumentos_errados(relato, "tabela recebe no máximo uma tabela e um código", "tabela");
  const auto leiaute = argumentos.opcoes.find("--leiaute");
  // Positions past the end give an empty text, so valor(0) and valor(1) can be called without
  // first checking how many values there are.
  const auto valor = [&](std::size_t i) {
    return i < argumentos.valores.size() ? argumentos.valores[i] : std::string();
  };
  return mostra_tabela(leiaute == argumentos.opcoes.end() ? "" : leiaute->second, valor(0),
                       valor(1), saidas, relato);
}

} // namespace

// The first argument is the command itself, not the name of the program. Commands are compared
// exactly, with upper and lower case distinct.
int executa(const std::vector<std::string> &argumentos, Saidas &saidas) {
  Relato relato(saidas.erros);
  if (argumentos.empty()) {
    // No command at all is a usage error: the same text that "ajuda" prints goes to the error
    // output, with exit code 2 instead of 0.
    saidas.erros << uso_completo();
    return 2;
  }
  const std::string &comando = argumentos[0];
  // The commands see only what follows their name, so their first value has index 0. With the
  // command alone, the range is empty and so is resto.
  const std::vector<std::string> resto(argumentos.begin() + 1, argumentos.end());
  if (comando == "gerar") return gerar(resto, saidas, relato);
  if (comando == "validar") return validar(resto, saidas, relato);
  if (comando == "conferir") return conferir(resto, saidas, relato);
  if (comando == "campos") return campos(resto, saidas, relato);
  if (comando == "leiautes") return leiautes(resto, saidas, relato);
  if (comando == "tabela") return tabela(resto, saidas, relato);
  // Reached only when no command name matched above; "fiscarel gerar --help" is answered inside
  // gerar with that command's help alone.
  if (comando == "ajuda" || comando == "--ajuda" || comando == "-h" || comando == "--help") {
    saidas.saida << uso_completo();
    return 0;
  }
  // The version numbers are macros or constants of the library's header, so the tool shows the
  // version it was compiled against.
  if (comando == "--version" || comando == "--versao" || comando == "versao") {
    saidas.saida << "fiscarel " << FISCAREL_VERSAO_MAIOR << '.' << FISCAREL_VERSAO_MENOR << '\n';
    return 0;
  }
  // Options are not looked for before the command: "fiscarel --saida X gerar" ends here, with
  // "--saida" as the unknown command.
  relato.escreve("fiscarel: comando desconhecido: " + comando +
                 "\nUse \"fiscarel ajuda\" para ver os comandos.");
  return 2;
}

} // namespace ferramenta
