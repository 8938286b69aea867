/* A program built against an installed Fiscarel: opens a run with the
 * installed reference tables (their folder, TABELAS, comes from the package
 * metadata at build time), writes the opening register and block 9, and
 * checks the file it got. Usage: consumidor OUTPUT_FOLDER */
#include <stdio.h>
#include <string.h>

#include <fiscarel.h>

static int falha(const char *motivo) {
  fprintf(stderr, "consumidor: %s\n", motivo);
  return 1;
}

int main(int argc, char **argv) {
  if (argc != 2) return falha("uso: consumidor PASTA_DE_SAIDA");
  if (Info_Versao() != FISCAREL_VERSAO) return falha("a biblioteca instalada não é a do cabeçalho instalado");
  if (vCNPJ("24.513.687/0001-27") != 1 || vCNPJ("24.513.687/0001-28") != 0)
    return falha("vCNPJ respondeu errado");
  if (Inicia_SPED(argv[1], TABELAS) != 0) return falha("a geração não abriu");
  int recusadas = 0;
  recusadas += Registro0000("LECF", "0004", "24513687000127", "EMPRESA EXEMPLO LTDA", "0", "0", "",
                            "", "01/01/2024", "31/12/2024", "N", "", "1", "") != 0;
  recusadas += Registro9001("0") != 0;
  recusadas += Registro9900() != 0;
  recusadas += Registro9990() != 0;
  recusadas += Registro9999() != 0;
  Finaliza_SPED();
  if (recusadas != 0) return falha("registro recusado");

  char caminho[4096];
  snprintf(caminho, sizeof caminho, "%s/SPEDECF.txt", argv[1]);
  FILE *arquivo = fopen(caminho, "rb");
  if (arquivo == NULL) return falha("SPEDECF.txt não foi criado");
  char conteudo[4096] = {0};
  size_t lidos = fread(conteudo, 1, sizeof conteudo - 1, arquivo);
  fclose(arquivo);
  const char *esperado = "|0000|LECF|0004|24513687000127|EMPRESA EXEMPLO LTDA|0|0|||01012024|"
                         "31122024|N||1||\r\n"
                         "|9001|0|\r\n"
                         "|9900|0000|1|||\r\n"
                         "|9900|9001|1|||\r\n"
                         "|9900|9900|5|||\r\n"
                         "|9900|9990|1|||\r\n"
                         "|9900|9999|1|||\r\n"
                         "|9990|8|\r\n"
                         "|9999|9|\r\n";
  if (lidos != strlen(esperado) || memcmp(conteudo, esperado, lidos) != 0)
    return falha("SPEDECF.txt diferente do esperado");
  printf("consumidor: Fiscarel %d, %zu bytes gravados\n", Info_Versao(), lidos);
  return 0;
}
