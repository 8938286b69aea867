// The layout a return declares: COD_VER, the second field of the 0000 that
// opens the file, chooses between a catalogue run and the classic one.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ferramenta {

struct Leiaute_Entrada {
  enum class Tipo { Sem_0000, Classico, Catalogo, Nao_Suportado };
  Tipo tipo = Tipo::Sem_0000;
  std::string codigo; // COD_VER as read (Windows-1252), blanks trimmed
};

// The layout declared by the first line of a return that is not blank: a
// 0000 (read as far as its COD_VER, whatever else is wrong with the line).
Leiaute_Entrada leiaute_da_linha(const std::string &primeira);

// "0008" ... "0012": the library's catalogue layouts, oldest first.
std::vector<std::string> leiautes_do_catalogo();
inline constexpr const char *leiautes_classicos[] = {"0001", "0002", "0003", "0004"};

// For messages: "0008, ..., 0012" and "0008, ..., 0012 e os clássicos 0001 a 0004".
std::string nomes_do_catalogo();
std::string nomes_dos_leiautes();

// Whether the library checks the official program's validation rules in a
// run of the layout, and the layouts where it does: "0011 e 0012".
bool tem_regras_de_validacao(const std::string &codigo);
std::string nomes_com_validacao();
// Whether the library has the Receita's dynamic tables of the layout, and
// the layouts that have both them and the validation rules.
bool tem_tabelas_dinamicas(const std::string &codigo);
std::string nomes_com_validacao_e_tabelas();

} // namespace ferramenta
