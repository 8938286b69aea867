// The record store of a catalogue run: the records that the validation rules
// (and any later check over the whole return) need, kept as they were
// written, so that a rule can ask "every K155 under this K030", "the L030
// period that holds this L100" or "the 0010's FORMA_TRIB" once the run ends.
//
// Which registers are kept is chosen when the run starts; the choice is
// closed under ancestors, so that every kept record reaches its parents.
// Memory grows only with the records kept: the fields of all of them sit in
// one arena of large blocks, as the line wrote them ("f1|f2|...|fn|"), with
// one small entry per record; nothing is allocated per record.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "leiaute/leiaute.h"

namespace fiscarel::acervo {

// A record's number in the store, in the order the run gave them.
using Id = uint32_t;
inline constexpr Id nenhum = UINT32_MAX;

class Acervo {
public:
  // A run of `leiaute` begins: the registers of `codigos` (and their
  // ancestors) are kept; those of `contados` are only counted under their
  // parent records, which are kept. A record of `repetiveis` that repeats
  // word for word the one received just before it (same register, parent
  // and text, on the next line) is kept as that one's repetition: one
  // record, `Vezes` times. Codes the layout lacks are passed over.
  void Inicia(const leiaute::Leiaute &leiaute, std::span<const std::string_view> codigos,
              std::span<const std::string_view> contados = {},
              std::span<const std::string_view> repetiveis = {});
  // The run ended: everything is let go.
  void Encerra();
  bool Ativo() const { return leiaute_ != nullptr; }
  const leiaute::Leiaute &Leiaute() const { return *leiaute_; }

  // Every record the run was given, in order, written or rejected: the store
  // follows the scopes through all of them and keeps the ones chosen.
  // `campos` is the record's line after its code: "f1|f2|...|fn|". The
  // record's number, or `nenhum` when it is not kept.
  Id Recebe(int indice, int32_t linha, std::string_view campos, bool recusado);
  // From now on only the registers of `codigos` (and their ancestors) are
  // kept, none counted; what is kept already stays.
  void Restringe(std::span<const std::string_view> codigos);

  // The layout's index of a register; -1 when the layout has no such code.
  int Indice(std::string_view codigo) const { return leiaute_->Indice(codigo); }
  bool Guardado(int indice) const { return indice >= 0 && guardar_[indice]; }
  // The kept records of a register, in file order (none when not kept);
  // valid until the next record is received.
  std::span<const Id> Do_Registro(int indice) const;
  std::span<const Id> Do_Registro(std::string_view codigo) const {
    return Do_Registro(Indice(codigo));
  }
  // How many records of a register the run was given (kept or not), and the
  // input line of the first; 0 when none.
  int32_t Ocorrencias(int indice) const { return indice < 0 ? 0 : ocorrencias_[indice]; }
  int32_t Primeira_Linha(int indice) const { return indice < 0 ? 0 : primeira_linha_[indice]; }
  // The first record of a register, or `nenhum`: the company's parameters
  // (0000, 0010, 0020) occur once.
  Id Primeiro(std::string_view codigo) const;

  int Registro(Id id) const { return registros_[id].registro; }
  const char *Codigo(Id id) const { return leiaute_->registros[Registro(id)].codigo; }
  // The input line of the record; of its first time, when it repeats.
  int32_t Linha(Id id) const { return registros_[id].linha; }
  // How many times the record came, one after the other: lines Linha(id) to
  // Linha(id) + Vezes(id) - 1. Always 1 outside the repeatable registers.
  uint32_t Vezes(Id id) const { return registros_[id].repeticoes + 1; }
  // Calls `f` with each of the record's lines, in order.
  template <class F> void Cada_Linha(Id id, F &&f) const {
    const auto &entrada = registros_[id];
    for (uint32_t vez = 0; vez <= entrada.repeticoes; ++vez)
      f(entrada.linha + static_cast<int32_t>(vez));
  }
  bool Recusado(Id id) const { return registros_[id].recusado; }
  // The record it was written under, or `nenhum` (0000, or a record out of
  // place whose parent register was not the one open above it).
  Id Pai(Id id) const { return registros_[id].pai; }
  // The record's nearest ancestor of register `indice`, the record itself
  // when it is of that register; `nenhum` when it has none.
  Id Ascendente(Id id, int indice) const;
  // How many records of the counted registers came right under the record.
  uint32_t Filhos_Contados(Id id) const { return registros_[id].contados; }
  // Field `numero` (1 = the first after REG) as written; empty beyond the
  // register's fields.
  std::string_view Campo(Id id, int numero) const;
  // Fields `de` to `ate` as one text, as written ("1.01|CC001"): a key of
  // several fields that costs no copy.
  std::string_view Campos(Id id, int de, int ate) const;

  std::size_t Quantidade() const { return registros_.size(); }
  // Bytes held for the records kept (arena, entries and indices).
  std::size_t Memoria() const;

private:
  struct Entrada {
    uint32_t bloco;  // the arena block holding its fields
    uint32_t inicio; // where they start in it
    uint32_t tamanho;
    int32_t linha;
    Id pai;
    uint32_t contados;   // its children of the counted registers
    uint32_t repeticoes; // the times it came again right after itself
    uint16_t registro;
    bool recusado;
    bool separados; // its fields' ends precede its text (short records)
  };
  struct Bloco {
    std::unique_ptr<char[]> dados;
    std::size_t capacidade = 0, usado = 0;
  };
  // The entries in pages of a fixed size: growing never moves the entries
  // kept, nor holds an old and a new copy of them at once.
  class Entradas {
  public:
    Entrada &operator[](Id id) { return paginas_[id >> bits_][id & (por_pagina_ - 1)]; }
    const Entrada &operator[](Id id) const { return paginas_[id >> bits_][id & (por_pagina_ - 1)]; }
    void push_back(const Entrada &entrada);
    std::size_t size() const { return tamanho_; }
    std::size_t capacity() const { return paginas_.size() * por_pagina_; }

  private:
    static constexpr unsigned bits_ = 15;
    static constexpr std::size_t por_pagina_ = std::size_t{1} << bits_;
    std::vector<std::unique_ptr<Entrada[]>> paginas_;
    std::size_t tamanho_ = 0;
  };

  const leiaute::Leiaute *leiaute_ = nullptr;
  std::vector<bool> guardar_, contar_, repetivel_;    // per register
  std::vector<int32_t> ocorrencias_, primeira_linha_; // per register
  Entradas registros_;                                // per record kept
  std::vector<std::vector<Id>> por_registro_;         // per register: its records
  std::vector<Bloco> arena_;
  std::vector<Id> abertos_; // per level: the kept record open there, or nenhum
  Id anterior_ = nenhum;    // the record received last, when it was kept

  bool repete(Id id, int indice, int32_t linha, Id pai, std::string_view campos,
              bool recusado) const;
  Id separa_ultima(Id id);

  std::pair<uint32_t, uint32_t> copia(std::string_view campos, bool &separados);
  void escolhe(std::span<const std::string_view> codigos,
               std::span<const std::string_view> contados,
               std::span<const std::string_view> repetiveis);
};

} // namespace fiscarel::acervo
