/* A C caller bound to the library by its import library, as C and C++
 * programs link it on Windows (32-bit: the decorated names, _imp__vCNPJ@4),
 * or by -lfiscarel elsewhere. Trata_SPED goes through its own convention.
 * Usage: fiscarel_chamador OUTPUT_FOLDER TABLES_FOLDER; exit 0 when every
 * answer is right. */
#include <stdio.h>
#include <string.h>

#include "fiscarel.h"

#ifdef _WIN32
#include <windows.h>
#endif

static int falhas = 0;

static void confere(const char *o_que, long obtido, long esperado) {
  if (obtido == esperado) return;
  ++falhas;
  fprintf(stderr, "%s: %ld, esperado %ld\n", o_que, obtido, esperado);
}

static void FISCAREL_CALL descarta(const char *texto) { (void)texto; }

/* The whole of SPEDECF.txt must be `esperado`. */
static void confere_arquivo(const char *pasta, const char *esperado) {
  char caminho[1024], conteudo[256] = {0};
  FILE *arquivo;
  size_t lidos = 0;
#ifdef _WIN32
  snprintf(caminho, sizeof caminho, "%s\\SPEDECF.txt", pasta);
#else
  snprintf(caminho, sizeof caminho, "%s/SPEDECF.txt", pasta);
#endif
  arquivo = fopen(caminho, "rb");
  if (arquivo != NULL) {
    lidos = fread(conteudo, 1, sizeof conteudo - 1, arquivo);
    fclose(arquivo);
  }
  confere("SPEDECF.txt como esperado",
          lidos == strlen(esperado) && memcmp(conteudo, esperado, lidos) == 0, 1);
}

#ifdef _WIN32
/* What Delphi, VB6 and C# do: look the export up by its plain name. */
static void confere_nomes(void) {
  HMODULE dll = GetModuleHandleA("fiscarel.dll");
  const char *nomes[] = {"Info_Versao", "Registro0000", "Trata_SPED", "vCNPJ", "Registro9999"};
  size_t i;
  for (i = 0; i < sizeof nomes / sizeof nomes[0]; ++i)
    confere(nomes[i], GetProcAddress(dll, nomes[i]) != NULL, 1);
#if defined(__i386__)
  confere("Registro0000@56", GetProcAddress(dll, "Registro0000@56") != NULL, 1);
#endif
}
#endif

int main(int argc, char **argv) {
  if (argc != 3) {
    fprintf(stderr, "uso: fiscarel_chamador PASTA_DE_SAIDA PASTA_DAS_TABELAS\n");
    return 2;
  }
  Define_Tratador_Mensagem(descarta);
  confere("Info_Versao", Info_Versao(), FISCAREL_VERSAO);
  confere("vCNPJ valido", vCNPJ("11.222.333/0001-81"), 1);
  confere("vCNPJ invalido", vCNPJ("11.222.333/0001-82"), 0);
  confere("Info_Quantidade_Campos 0000", Info_Quantidade_Campos("0000"), 14);
  confere("Registro0001 sem execucao", Registro0001("0"), -1);
  confere("Inicia_SPED", Inicia_SPED(argv[1], argv[2]), 0);
  Trata_SPED("|0000|linha de um chamador C|");
  confere("Registro0001", Registro0001("0"), 0);
  Finaliza_SPED();
  confere_arquivo(argv[1], "|0000|linha de um chamador C|\r\n|0001|0|\r\n");
#ifdef _WIN32
  confere_nomes();
#endif
  if (falhas == 0) printf("chamador C: todas as respostas conferem\n");
  return falhas == 0 ? 0 : 1;
}
