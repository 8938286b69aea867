#include "comandos.h"

#include <algorithm>

#include "argumentos.h"
#include "campos.h"
#include "conferencia.h"
#include "geracao.h"
#include "leiaute_entrada.h"
#include "lista_leiautes.h"
#include "relato.h"
#include "validacao.h"

namespace ferramenta {

namespace {

constexpr const char *uso = R"(Uso:
  fiscarel gerar ENTRADA --saida PASTA --tabelas PASTA [--manter-totais]
                 [--linha-a-linha]
      Gera SPEDECF.txt, erro.txt e log.txt em PASTA a partir de ENTRADA: um
      registro por linha, no leiaute do arquivo (|C050|campo 1|...|campo n|),
      em Windows-1252 ou UTF-8. O leiaute é o COD_VER do 0000 da primeira
      linha: 0011 e 0012 são gerados pelo catálogo do leiaute (os textos do
      W300 e do Y800 podem ocupar várias linhas, até o campo final W300FIM ou
      Y800FIM); 0001 a 0004, pelos registros clássicos. O total de cada
      encerramento de bloco (X990) é recalculado com as linhas aceitas no
      bloco, salvo com --manter-totais; nos leiautes 0011 e 0012, um total
      informado diferente das linhas do bloco na entrada é um problema. O
      bloco 9 é sempre calculado (as linhas 9900, 9990 e 9999 da entrada são
      substituídas). --tabelas é a pasta de cfop.res, municipio.res, ncm.res
      e pais.res. SPEDECF.txt e erro.txt são gravados em lotes de 64 KiB e
      no fim; com --linha-a-linha, cada linha é gravada assim que aceita.
  fiscarel conferir ENTRADA --tabelas PASTA
      Confere ENTRADA como está, sem gravar nada: campos, estrutura, linhas,
      totais dos encerramentos de bloco e o 9900, o 9990 e o 9999 comparados
      com o bloco 9 calculado. O relatório sai na saída padrão.
  fiscarel validar NOME VALOR [VALOR2] [--tabelas PASTA]
      Confere VALOR com o validador NOME (vCNPJ, vCPF, vCOD_PAIS...), como o
      campo de uma linha, e responde "válido" ou "inválido". vCOD_CFOP,
      vCOD_NCM, vCod_Municipio e vCOD_PAIS precisam de --tabelas; vInscEst
      recebe dois valores.
  fiscarel campos [--leiaute LEIAUTE] REGISTRO
      Lista os campos do registro na ordem da linha: número, tipo, tamanho
      máximo e descrição. Com --leiaute 0011 ou 0012: nome, tipo, tamanho,
      decimais, obrigatoriedade e valores válidos de cada campo do leiaute.
  fiscarel leiautes [LEIAUTE]
      Lista os leiautes suportados; com LEIAUTE (0011 ou 0012), os seus
      registros na ordem do arquivo.
  fiscarel ajuda

Código de saída: 0 tudo certo; 1 linhas recusadas ou ignoradas, totais
errados ou erros de estrutura (gerar, conferir) ou valor inválido (validar);
2 argumentos errados, leiaute não suportado, pastas ou tabelas ausentes,
entrada que é um dos arquivos de saída ou saída que não pôde ser gravada.
)";

int argumentos_errados(Relato &relato, const std::string &erro) {
  relato.escreve("fiscarel: " + erro + "\nUse \"fiscarel ajuda\" para ver os comandos.");
  return 2;
}

int gerar(const std::vector<std::string> &brutos, Saidas &saidas, Relato &relato) {
  const auto argumentos =
      separa_argumentos(brutos, {{"--saida", "--tabelas"}, {"--manter-totais", "--linha-a-linha"}});
  if (!argumentos.erro.empty()) return argumentos_errados(relato, argumentos.erro);
  if (argumentos.valores.size() != 1)
    return argumentos_errados(relato, "gerar recebe um arquivo de entrada");
  for (const char *obrigatoria : {"--saida", "--tabelas"})
    if (!argumentos.opcoes.contains(obrigatoria))
      return argumentos_errados(relato, std::string("falta a opção ") + obrigatoria);
  Opcoes_Geracao opcoes;
  opcoes.entrada = argumentos.valores[0];
  opcoes.saida = argumentos.opcoes.find("--saida")->second;
  opcoes.tabelas = argumentos.opcoes.find("--tabelas")->second;
  opcoes.manter_totais = argumentos.chaves.contains("--manter-totais");
  opcoes.linha_a_linha = argumentos.chaves.contains("--linha-a-linha");
  return gera(opcoes, saidas, relato);
}

int validar(const std::vector<std::string> &brutos, Saidas &saidas, Relato &relato) {
  const auto argumentos = separa_argumentos(brutos, {{"--tabelas"}, {}});
  if (!argumentos.erro.empty()) return argumentos_errados(relato, argumentos.erro);
  const auto tabelas = argumentos.opcoes.find("--tabelas");
  return valida(argumentos.valores, tabelas == argumentos.opcoes.end() ? "" : tabelas->second,
                saidas, relato);
}

int conferir(const std::vector<std::string> &brutos, Saidas &saidas, Relato &relato) {
  const auto argumentos = separa_argumentos(brutos, {{"--tabelas"}, {}});
  if (!argumentos.erro.empty()) return argumentos_errados(relato, argumentos.erro);
  if (argumentos.valores.size() != 1)
    return argumentos_errados(relato, "conferir recebe um arquivo de entrada");
  // The library opens no run without the tables.
  const auto tabelas = argumentos.opcoes.find("--tabelas");
  if (tabelas == argumentos.opcoes.end())
    return argumentos_errados(relato, "falta a opção --tabelas");
  return confere({argumentos.valores[0], tabelas->second}, saidas, relato);
}

int campos(const std::vector<std::string> &brutos, Saidas &saidas, Relato &relato) {
  const auto argumentos = separa_argumentos(brutos, {{"--leiaute"}, {}});
  if (!argumentos.erro.empty()) return argumentos_errados(relato, argumentos.erro);
  if (argumentos.valores.size() != 1)
    return argumentos_errados(relato, "campos recebe um código de registro");
  const auto leiaute = argumentos.opcoes.find("--leiaute");
  if (leiaute == argumentos.opcoes.end() ||
      std::ranges::find(leiautes_classicos, leiaute->second) != std::end(leiautes_classicos))
    return lista_campos(argumentos.valores[0], saidas, relato);
  if (!leiaute_do_catalogo(leiaute->second))
    return argumentos_errados(relato, "leiaute não suportado: \"" + leiaute->second +
                                          "\"; leiautes suportados: " + nomes_dos_leiautes());
  return lista_campos_do_leiaute(leiaute->second, argumentos.valores[0], saidas, relato);
}

int leiautes(const std::vector<std::string> &brutos, Saidas &saidas, Relato &relato) {
  const auto argumentos = separa_argumentos(brutos, {});
  if (!argumentos.erro.empty()) return argumentos_errados(relato, argumentos.erro);
  if (argumentos.valores.size() > 1)
    return argumentos_errados(relato, "leiautes recebe no máximo um leiaute");
  return lista_leiautes(argumentos.valores.empty() ? "" : argumentos.valores[0], saidas, relato);
}

} // namespace

int executa(const std::vector<std::string> &argumentos, Saidas &saidas) {
  Relato relato(saidas.erros);
  if (argumentos.empty()) {
    saidas.erros << uso;
    return 2;
  }
  const std::string &comando = argumentos[0];
  const std::vector<std::string> resto(argumentos.begin() + 1, argumentos.end());
  if (comando == "gerar") return gerar(resto, saidas, relato);
  if (comando == "validar") return validar(resto, saidas, relato);
  if (comando == "conferir") return conferir(resto, saidas, relato);
  if (comando == "campos") return campos(resto, saidas, relato);
  if (comando == "leiautes") return leiautes(resto, saidas, relato);
  if (comando == "ajuda" || comando == "--ajuda" || comando == "-h" || comando == "--help") {
    saidas.saida << uso;
    return 0;
  }
  return argumentos_errados(relato, "comando desconhecido: " + comando);
}

} // namespace ferramenta
