// Test support: a run in a temporary folder, captured messages, file bytes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fiscarel.h"

namespace teste {

// Windows-1252 from a UTF-8 literal, for expectations.
std::string cp(std::string_view utf8);

std::string le_arquivo(const std::filesystem::path &caminho);
void grava_arquivo(const std::filesystem::path &caminho, std::string_view conteudo);
// `vezes` copies of a value, and several lists joined into one.
std::vector<std::string> repete(std::size_t vezes, const std::string &valor);
std::vector<std::string> junta(std::initializer_list<std::vector<std::string>> partes);
// The CR LF-ended lines of a file's text, without their line ends.
std::vector<std::string> linhas_de(const std::string &texto);
// Joins lines with CR LF, each line ended.
std::string linhas(const std::vector<std::string> &linhas);
// A return's records, each as one text (a W300 or Y800 over several lines
// is one), block 9 left for a run to write and every closer's count left
// empty for it to compute, so that a test's change leaves nothing else wrong.
std::vector<std::string> registros_de(const std::string &texto);

// Calls the exported writer of a register code (e.g. "C040") with these
// field texts (given as Windows-1252); the count must be the writer's arity.
int32_t escreve(std::string_view codigo, const std::vector<std::string> &campos);
// The writer's number of arguments, or -1 for an unknown code.
int aridade(std::string_view codigo);
// The code of every classic writer, in the list's order.
std::vector<std::string_view> codigos_escritores();

// Messages the library showed since the fixture began.
extern std::vector<std::string> mensagens;

// Each test gets its own folders: `saida` for output, `entrada` with small
// reference tables. Messages are captured; no run is left open, and runs
// write line by line unless a test chooses otherwise.
class Execucao : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Starts a run in the fixture's folders and asserts it opened.
  void inicia();
  std::string sped() const { return le_arquivo(saida / "SPEDECF.txt"); }
  std::string erro() const { return le_arquivo(saida / "erro.txt"); }
  std::string log() const { return le_arquivo(saida / "log.txt"); }
  bool existe(const char *nome) const { return std::filesystem::exists(saida / nome); }

  std::filesystem::path raiz, saida, entrada;
};

} // namespace teste
