// One varied run through the public API alone, built for Linux and for
// Windows: the files it leaves must be the same bytes on both. It writes a
// first run, then a second one in the same folder that replaces the first's
// files, with accepted, rejected and observed lines and Windows-1252 text.
// Prints each call's result, one per line, so that those can be compared too.
// Usage: fiscarel_execucao_variada OUTPUT_FOLDER TABLES_FOLDER [WRITE_MODE]
// (Define_Modo_Gravacao's: 0 line by line, the default; 1 batched): both
// modes must leave the same files and print the same results.
#include <cstdio>
#include <cstdlib>

#include "fiscarel.h"
#include "texto1252.h"

namespace {

using namespace fiscarel::literais;

int mensagens = 0;

void FISCAREL_CALL conta_mensagem(const char *) { ++mensagens; }

void resultado(const char *chamada, int valor) { std::printf("%s %d\n", chamada, valor); }

void primeira_execucao() {
  resultado("0000", Registro0000("LECF", "0004", "11.222.333/0001-81", "PRIMEIRA EXECUÇÃO LTDA"_cp,
                                 "0", "0", "", "", "01/01/2025", "31/12/2025", "N", "", "0", ""));
  resultado("0001", Registro0001("0"));
  resultado("0990", Registro0990("3"));
  Finaliza_SPED();
}

void bloco_0() {
  // Rejected: check digits of the CNPJ, then accepted with accented text,
  // characters the file cannot hold and a name past its length.
  resultado("0000", Registro0000("LECF", "0004", "11.222.333/0001-82", "EMPRESA", "0", "0", "", "",
                                 "01/01/2025", "31/12/2025", "N", "", "0", ""));
  resultado("0000", Registro0000("LECF", "0004", "11.222.333/0001-81",
                                 "AÇÚCAR & CAFÉ|DO SERTÃO\t€ LTDA — COMÉRCIO, INDÚSTRIA E "
                                 "EXPORTAÇÃO DE PRODUTOS AGRÍCOLAS DO NORDESTE BRASILEIRO "
                                 "E DO CENTRO-OESTE, COM FILIAIS EM SÃO PAULO E BRASÍLIA"_cp,
                                 "0", "0", "", "", "01/01/2025", "31/12/2025", "N", "", "0", ""));
  resultado("0001", Registro0001("0"));
  resultado("0010", Registro0010("", "N", "N", "1", "A", "01", "", "", "C", "99", "D", "D", ""));
  resultado("0020", Registro0020("N", "0", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N",
                                 "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N",
                                 "N", "N", "N", "N", "N"));
  resultado("0030", Registro0030("2062", "4751201", "RUA DA CONCEIÇÃO"_cp, "100", "SALA 1",
                                 "JARDIM SÃO JOSÉ"_cp, "SP", "3550308", "01001-000", "1133334444",
                                 "contato@exemplo.com.br"));
  // Rejected: an unknown municipality; then an unknown state and a bad CPF.
  resultado("0030", Registro0030("2062", "4751201", "RUA B", "1", "", "CENTRO", "SP", "9999999",
                                 "01001-000", "", ""));
  resultado("0930", Registro0930("JOSÉ DA SILVA"_cp, "529.982.247-26", "203", "", "", ""));
  resultado("0930", Registro0930("MARIA JOÃO"_cp, "529.982.247-25", "203", "", "", "1133334444"));
  resultado("0990", Registro0990("9"));
}

void blocos_seguintes() {
  resultado("C001", RegistroC001("1"));
  resultado("C990", RegistroC990("2"));
  resultado("Y001", RegistroY001("0"));
  resultado("Y520", RegistroY520("P", "249", "01", "1.234,56", "VENDAS AO EXTERIOR"));
  resultado("Y520", RegistroY520("X", "999", "01", "abc", ""));
  resultado("Y990", RegistroY990("3"));
  Trata_SPED("|9100|linha pronta, gravada como veio|");
  resultado("9001", Registro9001("0"));
  resultado("9900", Registro9900());
  resultado("9990", Registro9990());
  resultado("9999", Registro9999());
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr,
                 "uso: fiscarel_execucao_variada PASTA_DE_SAIDA PASTA_DAS_TABELAS [MODO]\n");
    return 2;
  }
  Define_Tratador_Mensagem(conta_mensagem);
  if (argc == 4 && Define_Modo_Gravacao(std::atoi(argv[3])) != 0) return 2;
  resultado("Inicia_SPED", Inicia_SPED(argv[1], argv[2]));
  primeira_execucao();
  resultado("Inicia_SPED", Inicia_SPED(argv[1], argv[2]));
  resultado("Inicia_SPED", Inicia_SPED(argv[1], argv[2])); // already open
  bloco_0();
  blocos_seguintes();
  resultado("vCOD_PAIS", vCOD_PAIS("105|"));
  resultado("vCNPJ", vCNPJ("24.513.687/0001-27"));
  Finaliza_SPED();
  Registro0001("0"); // no run open: one message
  resultado("mensagens", mensagens);
  return 0;
}
