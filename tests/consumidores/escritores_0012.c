/* A program built against an installed Fiscarel that writes through the
 * typed writers of Leiaute 12 (fiscarel_0012.h, installed beside fiscarel.h):
 * the opening register and block 9, the 9900 lines and the counts computed.
 * The lines are written though the return lacks its other registers (those
 * are validation errors in erro.txt). Usage: escritores_0012 OUTPUT_FOLDER */
#include <stdio.h>
#include <string.h>

#include <fiscarel_0012.h>

static int falha(const char *motivo) {
  fprintf(stderr, "escritores_0012: %s\n", motivo);
  return 1;
}

int main(int argc, char **argv) {
  if (argc != 2) return falha("uso: escritores_0012 PASTA_DE_SAIDA");
  if (Inicia_ECF(argv[1], TABELAS, "0012") != FISCAREL_OK) return falha("a geração não abriu");
  int recusadas = 0;
  recusadas += Grava_0012_0000("LECF", "0012", "24513687000127", "EMPRESA EXEMPLO LTDA", "0", "0",
                               "", "", "01012025", "31122025", "N", "", "0", "", "") != 0;
  recusadas += Grava_0012_9001("0") != 0;
  recusadas += Grava_0012_9900() != 0;
  recusadas += Grava_0012_9990("") != 0;
  recusadas += Grava_0012_9999("") != 0;
  Finaliza_SPED();
  if (recusadas != 0) return falha("registro recusado");

  char caminho[4096];
  snprintf(caminho, sizeof caminho, "%s/SPEDECF.txt", argv[1]);
  FILE *arquivo = fopen(caminho, "rb");
  if (arquivo == NULL) return falha("SPEDECF.txt não foi criado");
  char conteudo[4096] = {0};
  size_t lidos = fread(conteudo, 1, sizeof conteudo - 1, arquivo);
  fclose(arquivo);
  const char *esperado = "|0000|LECF|0012|24513687000127|EMPRESA EXEMPLO LTDA|0|0|||01012025|"
                         "31122025|N||0|||\r\n"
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
  printf("escritores_0012: %zu bytes gravados\n", lidos);
  return 0;
}
