// The return of the open catalogue run as the formulas read it: a Fonte over
// the records the validation stage's store keeps (acervo::Acervo), so
// that the dynamic tables need no second copy of the return.
//
// A line of a table register belongs to a period: the PER_APUR of the
// register above it (L030, M030, N030, P030, T030, U030), the month of a
// V030 or Y680 ("05" is A05), or the year (A00) for the X and Y tables,
// which have no period of their own. Lines repeated under several records
// of one period form groups: the V100 of each bank account (V010), the X375
// of each X370, the X366 of each X365, the X451 of each X450. Formulas read
// the lines of their own group.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "acervo/acervo.h"
#include "dinamica/avaliacao.h"

namespace fiscarel::dinamica {

// Where a table line sits.
struct Lugar {
  std::string periodo;               // "A00", "T01", "A05"; "" out of place
  acervo::Id grupo = acervo::nenhum; // the record of its group, or nenhum
};

// A table line the formulas read: a record whose code the applicable tables
// have, the first of its code in its period and group.
struct Linha_Indexada {
  acervo::Id id;
  acervo::Id grupo;
  std::string periodo;
  Linha_Aplicavel linha;
};

class Fonte_Da_Geracao : public Fonte {
public:
  // A run of a layout with dynamic tables begins; its records arrive in the
  // store as they are given.
  void Inicia(const acervo::Acervo &acervo, const Leiaute_Dinamico &tabelas);
  void Encerra();
  bool Ativa() const { return acervo_ != nullptr; }
  const Leiaute_Dinamico &Tabelas() const { return *tabelas_; }
  const acervo::Acervo &Acervo() const { return *acervo_; }

  // The period and group of a record of a table register.
  Lugar Lugar_De(acervo::Id id) const;
  // Whether 0000.DT_INI and DT_FIN make a period: without one no line has
  // dates to be in force in, and the fault is 0000's finding already.
  bool Escrituracao_Valida() const;
  // The fields of block 0 that choose the tables.
  Empresa Da_Empresa() const;
  // The tables of the register that apply to the record: for X375, by the
  // method of the X370 above it.
  Escolha Tabelas_Do_Registro(std::string_view registro, acervo::Id pai) const;

  // The row of the applicable tables for a record's code in force in its
  // period (tabela null when none), and its place in table order: the
  // table's among the applicable ones, then the row's; -1 when none.
  Linha_Aplicavel Linha_Da_Tabela(acervo::Id id, const Lugar &lugar, const Escolha &escolha,
                                  int &ordem) const;

  // Keeps a line for the formulas; a code already kept in the same period
  // and group stays the first (the official program drops the repeat).
  void Indexa(acervo::Id id, const Lugar &lugar, Linha_Aplicavel linha);
  const std::vector<Linha_Indexada> &Indexadas() const { return indexadas_; }
  // The first line of the code in the period and group; null when none.
  const Linha_Indexada *Procura(std::string_view registro, acervo::Id grupo,
                                std::string_view periodo, std::string_view codigo) const;

  // Whether the return has the period for the register: a record above its
  // lines whose PER_APUR (or month) is `periodo`; A00 for the registers with
  // no period of their own.
  bool Tem_Periodo(std::string_view registro, std::string_view periodo) const;
  // The group the formulas of a grouped register read: the one of the last
  // record of that kind the run has received, unless told otherwise.
  acervo::Id Grupo_Corrente(std::string_view registro) const;

  // The group the next evaluations read (nenhum: the lines of no group).
  void Le_Grupo(acervo::Id grupo) { grupo_ = grupo; }

  std::optional<Decimal> Valor(std::string_view registro, std::string_view periodo,
                               std::string_view codigo) const override;
  std::string_view Campo(std::string_view registro, std::string_view campo) const override;

  // The value a record carries (valor_linha.h); null when it has none.
  std::optional<Decimal> Valor_Do_Registro(acervo::Id id) const;

private:
  const acervo::Acervo *acervo_ = nullptr;
  const Leiaute_Dinamico *tabelas_ = nullptr;
  acervo::Id grupo_ = acervo::nenhum;
  std::vector<Linha_Indexada> indexadas_;
  std::unordered_map<std::string, std::size_t> por_chave_; // into indexadas_

  // Where the period of a record under a register comes from.
  enum class Origem_Periodo : uint8_t { Nenhuma, Per_Apur, Mes };
  std::vector<Origem_Periodo> origem_; // per register of the layout
  std::vector<int> campo_periodo_;     // the PER_APUR or MES field, per register
};

// The source of the open run; inactive outside a catalogue run of a layout
// with dynamic tables.
Fonte_Da_Geracao &Fonte_Ativa();

} // namespace fiscarel::dinamica
