/*
 * Keeps the records of a return that the rules ask for and answers questions about them by Id.
 * Inicia fixes the layout and the selection, Recebe then takes the records in file order and finds
 * each one's parent among those still open at the level above, and the queries read what was kept.
 * Field text sits in blocks that only grow, while an entry holds block, offset and size. An Id is
 * an index into the entries and stays good until Encerra or the next Inicia. The layout is held by
 * pointer and must outlive its use here.
 */
#include "validacao/acervo.h"

#include <algorithm>
#include <cstring>

namespace fiscarel::validacao {

namespace {

// Large blocks: a million records of a few dozen bytes take a few dozen
// blocks, and growing never copies what is kept.
constexpr std::size_t tamanho_bloco = std::size_t{1} << 20;

} // namespace

void Acervo::Inicia(const leiaute::Leiaute &leiaute, std::span<const std::string_view> codigos,
                    std::span<const std::string_view> contados) {
  Encerra();
  leiaute_ = &leiaute;
  escolhe(codigos, contados);
  ocorrencias_.assign(leiaute.quantidade_registros, 0);
  primeira_linha_.assign(leiaute.quantidade_registros, 0);
  por_registro_.assign(leiaute.quantidade_registros, {});
  int nivel_maximo = 0;
  for (const auto &registro : leiaute.Registros())
    nivel_maximo = std::max<int>(nivel_maximo, registro.nivel);
  // One slot per level from 0 to the highest, so that Recebe can index by a register's own level.
  abertos_.assign(nivel_maximo + 1, nenhum);
}

void Acervo::escolhe(std::span<const std::string_view> codigos,
                     std::span<const std::string_view> contados) {
  const auto &leiaute = *leiaute_;
  guardar_.assign(leiaute.quantidade_registros, false);
  contar_.assign(leiaute.quantidade_registros, false);
  const auto guarda = [&](int indice) {
    // Ancestors are kept too, since Recebe can only link a child to a stored parent; a negative
    // index marks nothing.
    for (int i = indice; i >= 0; i = leiaute.registros[i].pai)
      guardar_[i] = true;
  };
  for (const auto codigo : codigos)
    guarda(leiaute.Indice(codigo));
  for (const auto codigo : contados)
    if (const int indice = leiaute.Indice(codigo); indice >= 0) {
      contar_[indice] = true;
      // The counter lives in the parent's entry, so the parent is kept even when the counted
      // register is not.
      guarda(leiaute.registros[indice].pai);
    }
}

void Acervo::Restringe(std::span<const std::string_view> codigos) {
  // Changes only what later calls to Recebe keep: entries already stored stay, and counting stops.
  if (leiaute_ != nullptr) escolhe(codigos, {});
}

void Acervo::Encerra() {
  // Assigned from empty ones, so that the memory goes too.
  leiaute_ = nullptr;
  guardar_ = decltype(guardar_)();
  contar_ = decltype(contar_)();
  ocorrencias_ = decltype(ocorrencias_)();
  primeira_linha_ = decltype(primeira_linha_)();
  registros_ = decltype(registros_)();
  por_registro_ = decltype(por_registro_)();
  arena_ = decltype(arena_)();
  abertos_ = decltype(abertos_)();
}

std::pair<uint32_t, uint32_t> Acervo::copia(std::string_view campos) {
  // The room left in a block is given up when a record does not fit, because its fields must be
  // contiguous for Campo to view them.
  if (arena_.empty() || arena_.back().capacidade - arena_.back().usado < campos.size()) {
    Bloco bloco;
    bloco.capacidade = std::max(tamanho_bloco, campos.size());
    bloco.dados = std::make_unique<char[]>(bloco.capacidade);
    arena_.push_back(std::move(bloco));
  }
  auto &bloco = arena_.back();
  if (!campos.empty()) std::memcpy(bloco.dados.get() + bloco.usado, campos.data(), campos.size());
  const auto inicio = static_cast<uint32_t>(bloco.usado);
  bloco.usado += campos.size();
  return {static_cast<uint32_t>(arena_.size() - 1), inicio};
}

Id Acervo::Recebe(int indice, int32_t linha, std::string_view campos, bool recusado) {
  if (leiaute_ == nullptr || indice < 0) return nenhum;
  const auto &registro = leiaute_->registros[indice];
  // A record closes every scope at its level and below.
  for (std::size_t nivel = registro.nivel; nivel < abertos_.size(); ++nivel)
    abertos_[nivel] = nenhum;
  if (ocorrencias_[indice]++ == 0) primeira_linha_[indice] = linha;
  Id pai = nenhum;
  if (registro.nivel > 0) {
    const Id aberto = abertos_[registro.nivel - 1];
    if (aberto != nenhum && registros_[aberto].registro == registro.pai) pai = aberto;
  }
  if (contar_[indice] && pai != nenhum) ++registros_[pai].contados;
  // Occurrences, first line and the parent's count are already updated here, so they also cover
  // records that are not kept.
  if (!guardar_[indice]) return nenhum;
  const auto [bloco, inicio] = copia(campos);
  const auto id = static_cast<Id>(registros_.size());
  registros_.push_back(Entrada{bloco, inicio, static_cast<uint32_t>(campos.size()), linha, pai, 0,
                               static_cast<uint16_t>(indice), recusado});
  por_registro_[indice].push_back(id);
  abertos_[registro.nivel] = id;
  return id;
}

std::span<const Id> Acervo::Do_Registro(int indice) const {
  if (leiaute_ == nullptr || indice < 0) return {};
  return por_registro_[indice];
}

Id Acervo::Primeiro(std::string_view codigo) const {
  const auto registros = Do_Registro(codigo);
  return registros.empty() ? nenhum : registros.front();
}

Id Acervo::Ascendente(Id id, int indice) const {
  while (id != nenhum && registros_[id].registro != indice)
    id = registros_[id].pai;
  return id;
}

std::string_view Acervo::Campo(Id id, int numero) const {
  const auto &entrada = registros_[id];
  std::string_view resto(arena_[entrada.bloco].dados.get() + entrada.inicio, entrada.tamanho);
  for (int i = 1; i < numero; ++i) {
    const auto separador = resto.find('|');
    if (separador == std::string_view::npos) return {};
    resto.remove_prefix(separador + 1);
  }
  const auto fim = resto.find('|');
  // A field must end in a separator: in A|B| field 2 is B and field 3 is missing. A missing field
  // has a null data pointer, unlike an empty one, and Campos relies on that.
  return fim == std::string_view::npos ? std::string_view() : resto.substr(0, fim);
}

std::string_view Acervo::Campos(Id id, int de, int ate) const {
  const auto primeiro = Campo(id, de), ultimo = Campo(id, ate);
  if (ate < de || primeiro.data() == nullptr || ultimo.data() == nullptr) return {};
  return {primeiro.data(),
          static_cast<std::size_t>(ultimo.data() + ultimo.size() - primeiro.data())};
}

std::size_t Acervo::Memoria() const {
  std::size_t bytes = registros_.capacity() * sizeof(Entrada);
  for (const auto &bloco : arena_)
    bytes += bloco.capacidade;
  for (const auto &lista : por_registro_)
    bytes += lista.capacity() * sizeof(Id);
  return bytes;
}

} // namespace fiscarel::validacao
