/* The physical floor of a generation: what any program that reads a return,
 * splits every line at "|" and writes the same lines back must do. It reads
 * the input in 64 KiB blocks, finds each line, notes where each of its fields
 * starts and ends (as a reader that hands them on would), and writes the
 * line through a 64 KiB buffer. No check, no conversion, no second file.
 *
 * Usage: fiscarel_piso_fisico INPUT OUTPUT; exit status 0 when every byte was
 * read and written. */
#define _POSIX_C_SOURCE 200809L
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

enum { bloco = 1 << 16, maximo_linha = 1 << 20, maximo_campos = 4096 };

static char entrada[bloco], saida[bloco], linha[maximo_linha];
static const char *campos[maximo_campos];
static size_t usados;

static int grava_tudo(int arquivo, const char *dados, size_t tamanho) {
  while (tamanho > 0) {
    const ssize_t escritos = write(arquivo, dados, tamanho);
    if (escritos <= 0) return 0;
    dados += escritos;
    tamanho -= (size_t)escritos;
  }
  return 1;
}

static int acrescenta(int arquivo, const char *dados, size_t tamanho) {
  if (usados + tamanho > sizeof saida) {
    if (!grava_tudo(arquivo, saida, usados)) return 0;
    usados = 0;
  }
  if (tamanho > sizeof saida) return grava_tudo(arquivo, dados, tamanho);
  memcpy(saida + usados, dados, tamanho);
  usados += tamanho;
  return 1;
}

/* The fields of one line: the start of each, the "|" that ends it. */
static size_t separa(const char *inicio, const char *fim) {
  size_t quantos = 0;
  for (const char *barra; (barra = memchr(inicio, '|', (size_t)(fim - inicio))) != NULL;
       inicio = barra + 1)
    if (quantos < maximo_campos) campos[quantos++] = inicio;
  return quantos;
}

int main(int argc, char **argv) {
  if (argc != 3) {
    fprintf(stderr, "uso: fiscarel_piso_fisico ENTRADA SAIDA\n");
    return 2;
  }
  const int de = open(argv[1], O_RDONLY);
  const int para = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (de < 0 || para < 0) return 1;
  size_t na_linha = 0, total_campos = 0;
  ssize_t lidos;
  while ((lidos = read(de, entrada, sizeof entrada)) > 0) {
    const char *atual = entrada, *fim = entrada + lidos;
    while (atual < fim) {
      const char *quebra = memchr(atual, '\n', (size_t)(fim - atual));
      const size_t trecho = (size_t)((quebra != NULL ? quebra + 1 : fim) - atual);
      if (na_linha + trecho > sizeof linha) return 1;
      memcpy(linha + na_linha, atual, trecho);
      na_linha += trecho;
      atual += trecho;
      if (quebra == NULL) break;
      total_campos += separa(linha, linha + na_linha);
      if (!acrescenta(para, linha, na_linha)) return 1;
      na_linha = 0;
    }
  }
  if (lidos < 0 || !acrescenta(para, linha, na_linha) || !grava_tudo(para, saida, usados)) return 1;
  close(de);
  /* The fields are used, so that the compiler keeps the splitting. */
  return close(para) == 0 && total_campos > 0 ? 0 : 1;
}
