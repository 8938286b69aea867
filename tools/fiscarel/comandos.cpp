#include "comandos.h"

#include "argumentos.h"
#include "campos.h"
#include "geracao.h"
#include "relato.h"
#include "validacao.h"

namespace ferramenta {

namespace {

constexpr const char *uso = R"(Uso:
  fiscarel gerar ENTRADA --saida PASTA --tabelas PASTA [--manter-totais]
      Gera SPEDECF.txt, erro.txt e log.txt em PASTA a partir de ENTRADA: um
      registro por linha, no leiaute do arquivo (|C050|campo 1|...|campo n|),
      em Windows-1252 ou UTF-8. O total de cada encerramento de bloco (X990) é
      recalculado com as linhas aceitas no bloco, salvo com --manter-totais; o
      bloco 9 é sempre calculado (as linhas 9900, 9990 e 9999 da entrada são
      substituídas). --tabelas é a pasta de cfop.res, municipio.res, ncm.res e
      pais.res.
  fiscarel validar NOME VALOR [VALOR2] [--tabelas PASTA]
      Confere VALOR com o validador NOME (vCNPJ, vCPF, vCOD_PAIS...), como o
      campo de uma linha, e responde "válido" ou "inválido". vCOD_CFOP,
      vCOD_NCM, vCod_Municipio e vCOD_PAIS precisam de --tabelas; vInscEst
      recebe dois valores.
  fiscarel campos REGISTRO
      Lista os campos do registro na ordem da linha: número, tipo, tamanho
      máximo e descrição.
  fiscarel ajuda

Código de saída: 0 tudo certo; 1 linhas recusadas ou ignoradas (gerar) ou
valor inválido (validar); 2 argumentos errados, pastas ou tabelas ausentes,
entrada que é um dos arquivos de saída ou saída que não pôde ser gravada.
)";

int argumentos_errados(Relato &relato, const std::string &erro) {
  relato.escreve("fiscarel: " + erro + "\nUse \"fiscarel ajuda\" para ver os comandos.");
  return 2;
}

int gerar(const std::vector<std::string> &brutos, Saidas &saidas, Relato &relato) {
  const auto argumentos =
      separa_argumentos(brutos, {{"--saida", "--tabelas"}, {"--manter-totais"}});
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
  return gera(opcoes, saidas, relato);
}

int validar(const std::vector<std::string> &brutos, Saidas &saidas, Relato &relato) {
  const auto argumentos = separa_argumentos(brutos, {{"--tabelas"}, {}});
  if (!argumentos.erro.empty()) return argumentos_errados(relato, argumentos.erro);
  const auto tabelas = argumentos.opcoes.find("--tabelas");
  return valida(argumentos.valores, tabelas == argumentos.opcoes.end() ? "" : tabelas->second,
                saidas, relato);
}

int campos(const std::vector<std::string> &brutos, Saidas &saidas, Relato &relato) {
  const auto argumentos = separa_argumentos(brutos, {});
  if (!argumentos.erro.empty()) return argumentos_errados(relato, argumentos.erro);
  if (argumentos.valores.size() != 1)
    return argumentos_errados(relato, "campos recebe um código de registro");
  return lista_campos(argumentos.valores[0], saidas, relato);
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
  if (comando == "campos") return campos(resto, saidas, relato);
  if (comando == "ajuda" || comando == "--ajuda" || comando == "-h" || comando == "--help") {
    saidas.saida << uso;
    return 0;
  }
  return argumentos_errados(relato, "comando desconhecido: " + comando);
}

} // namespace ferramenta
