// A query of the record store (acervo.h) that most rules across registers
// ask: the records of a register by the record of an ancestor register they
// are under ("every K155 of each K030").
#pragma once

#include <deque>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "acervo/acervo.h"

namespace fiscarel::acervo {

// The records of `codigo` by the record of `pai` they are under, each group
// in file order. A parent's records follow one another in the return, so
// each group is a stretch of the register's list and costs nothing per
// record; a parent whose records come apart (one placed elsewhere between
// them) gets them gathered. Records under no record of `pai` are left out.
class Grupos {
public:
  Grupos(const Acervo &acervo, std::string_view codigo, std::string_view pai);
  // The groups gathered point into `juntados_`: a copy would point into the
  // original's; a move keeps them where they are.
  Grupos(const Grupos &) = delete;
  Grupos &operator=(const Grupos &) = delete;
  Grupos(Grupos &&) = default;
  Grupos &operator=(Grupos &&) = default;

  using Mapa = std::unordered_map<Id, std::span<const Id>>;
  Mapa::const_iterator begin() const { return grupos_.begin(); }
  Mapa::const_iterator end() const { return grupos_.end(); }
  Mapa::const_iterator find(Id pai) const { return grupos_.find(pai); }
  bool contains(Id pai) const { return grupos_.contains(pai); }
  std::span<const Id> at(Id pai) const { return grupos_.at(pai); }

private:
  Mapa grupos_;
  std::deque<std::vector<Id>> juntados_; // stays put as it grows
};

} // namespace fiscarel::acervo
