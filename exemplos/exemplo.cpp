// Writes a small but complete ECF file of a fictitious company: block 0 with
// its identification registers, every other block opened and closed empty,
// and block 9. Usage: fiscarel_exemplo [output folder] [tables folder]
#include <cstdio>
#include <filesystem>
#include <string>

#include "fiscarel.h"

namespace {

// A refused register does not stop the run; it is counted here and turns the exit code into 1 at
// the end.
int rejeitadas = 0;

// Zero means accepted and anything else counts as a refusal. The name serves the message alone:
// for the empty blocks it is just the letter, so a refused opener and a refused closer of block C
// read the same.
void confere(const char *registro, int32_t resultado) {
  if (resultado == 0) return;
  ++rejeitadas;
  std::fprintf(stderr, "Registro %s rejeitado (veja erro.txt)\n", registro);
}

using Abertura = int32_t(FISCAREL_CALL *)(const char *);

struct Bloco {
  const char *nome;
  // Fits only writers with a single text field, which holds for the openers and closers listed
  // below.
  Abertura abre, fecha;
};

// Blocks without data: an opener with "1" and a closer counting two lines.
const Bloco blocos_vazios[] = {
    {"C", RegistroC001, RegistroC990}, {"E", RegistroE001, RegistroE990},
    {"J", RegistroJ001, RegistroJ990}, {"K", RegistroK001, RegistroK990},
    {"L", RegistroL001, RegistroL990}, {"M", RegistroM001, RegistroM990},
    {"N", RegistroN001, RegistroN990}, {"P", RegistroP001, RegistroP990},
    {"Q", RegistroQ001, RegistroQ990}, {"T", RegistroT001, RegistroT990},
    {"U", RegistroU001, RegistroU990}, {"W", RegistroW001, RegistroW990},
    {"X", RegistroX001, RegistroX990}, {"Y", RegistroY001, RegistroY990},
};

void escreve_bloco_0() {
  confere("0000", Registro0000("LECF", "0004", "11.222.333/0001-81", "EMPRESA EXEMPLO LTDA", "0",
                               "0", "", "", "01/01/2025", "31/12/2025", "N", "", "0", ""));
  confere("0001", Registro0001("0"));
  confere("0010", Registro0010("", "N", "N", "1", "A", "01", "", "", "C", "99", "D", "D", ""));
  confere("0020", Registro0020("N", "0", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N",
                               "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N",
                               "N", "N", "N"));
  confere("0030", Registro0030("2062", "4751201", "RUA DAS FLORES", "100", "SALA 1", "CENTRO", "SP",
                               "3550308", "01001-000", "1133334444", "contato@exemplo.com.br"));
  confere("0930", Registro0930("MARIA DIRETORA", "529.982.247-25", "203", "",
                               "maria@exemplo.com.br", "1133334444"));
  confere("0930", Registro0930("JOAO CONTADOR", "111.444.777-35", "900", "1SP123456",
                               "joao@exemplo.com.br", "1133335555"));
  // The count covers every line of the block, this one included: 0000, 0001, 0010, 0020, 0030,
  // 0930 twice and 0990 make 8. Adding or removing a call above must change it.
  confere("0990", Registro0990("8"));
}

} // namespace

int main(int argc, char **argv) {
  const std::string saida = argc > 1 ? argv[1] : "saida-exemplo";
  const std::string tabelas = argc > 2 ? argv[2] : "exemplos/tabelas";
  std::error_code erro;
  // The error_code overload keeps a failure from throwing; whether the run can start is decided by
  // the result of Inicia_SPED below.
  std::filesystem::create_directories(saida, erro);
  if (Inicia_SPED(saida.c_str(), tabelas.c_str()) != 0) {
    std::fprintf(stderr, "Não foi possível iniciar a geração.\n");
    return 2;
  }

  escreve_bloco_0();
  for (const auto &bloco : blocos_vazios) {
    confere(bloco.nome, bloco.abre("1"));
    confere(bloco.nome, bloco.fecha("2"));
  }
  confere("9001", Registro9001("0"));
  // Neither this call nor the next two pass a count, unlike 0990 and the block closers, so the
  // totals come from the library and the calls belong after all other blocks.
  confere("9900", Registro9900());
  confere("9990", Registro9990());
  confere("9999", Registro9999());
  // Closes the run before the output folder is inspected for erro.txt.
  Finaliza_SPED();

  const auto pasta = std::filesystem::absolute(saida);
  std::printf("SPEDECF.txt: %s\n", (pasta / "SPEDECF.txt").string().c_str());
  const bool com_diagnostico = std::filesystem::exists(pasta / "erro.txt", erro);
  std::printf("erro.txt:    %s%s\n", (pasta / "erro.txt").string().c_str(),
              com_diagnostico ? "" : " (não gerado: nenhuma recusa nem observação)");
  std::printf("log.txt:     %s\n", (pasta / "log.txt").string().c_str());
  return rejeitadas == 0 ? 0 : 1;
}
