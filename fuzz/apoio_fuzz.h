// What every fuzz target shares: a private output folder with small reference
// tables, the invariants' failure report, and a snapshot of the outputs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Reports the broken invariant and aborts, so that libFuzzer keeps the input.
[[noreturn]] void falha(const std::string &motivo);

// The message is built only when the condition fails.
#define FUZZ_EXIGE(condicao, motivo)                                                               \
  do {                                                                                             \
    if (!(condicao)) ::fuzz::falha(motivo);                                                        \
  } while (0)

// Folders made once per process under the system's temporary folder and
// removed at exit: `saida` for the outputs, `tabelas` with cfop.res,
// municipio.res, ncm.res and pais.res.
struct Pastas {
  std::string saida, tabelas;
};
const Pastas &pastas();

// Path of an output file (SPEDECF.txt, erro.txt, log.txt) in the output folder.
std::string saida(std::string_view nome);

// The library's messages go nowhere (they are counted): fuzzing makes many.
void silencia_mensagens();
extern long mensagens_recebidas;

// Size of a file, -1 when missing.
std::intmax_t tamanho(const std::string &arquivo);
// The bytes of a file from `posicao` on.
std::string le_desde(const std::string &arquivo, std::intmax_t posicao);

// Sizes of the three outputs: equal snapshots mean nothing was written.
struct Fotografia {
  std::intmax_t sped, erro, log;
  bool operator==(const Fotografia &) const = default;
};
Fotografia fotografa();

// Splits on every `separador`; an empty text gives one empty part.
std::vector<std::string> separa(std::string_view texto, char separador);

// The call an input line stands for, "CODE|f1|...|fn": each field decoded by
// `decodifica`; a field that is "\x1D" alone goes as a null pointer. Not
// copied, since `ponteiros` points into `campos`.
struct Chamada {
  Chamada(const std::string &linha, std::string (*decodifica)(const std::string &));
  Chamada(const Chamada &) = delete;
  Chamada &operator=(const Chamada &) = delete;

  std::string codigo;
  std::vector<std::string> campos;
  std::vector<const char *> ponteiros;
};

// True when `texto` is whole lines, each ended by CR LF with no CR or LF
// inside, and each starting with "|" + code + "|" and ending with "|".
bool linhas_bem_formadas(std::string_view texto);

} // namespace fuzz
