/*
 * Keeps the "|"-separated text of chosen records in memory and reads it back by id, record type,
 * ancestor or field number. Inicia sets what is kept, what is only counted under its parent and
 * what may be folded when repeated. Recebe then takes the records in file order, because parents
 * and repeats are worked out from the records just before. Text goes into large blocks through
 * copia, while a small entry holds its place, line and parent. Ids and the text views handed out
 * last until Encerra, which Inicia also calls.
 */
#include "acervo/acervo.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

namespace fiscarel::acervo {

namespace {

// Large blocks: a million records of a few dozen bytes take a few dozen
// blocks, and growing never copies what is kept.
constexpr std::size_t tamanho_bloco = std::size_t{1} << 20;

// Where the next "|" is in `texto` from `de`, or `fim`: eight bytes at a
// time, since the rules read most fields of a million records.
uint32_t proximo_separador(const char *texto, uint32_t de, uint32_t fim) {
  static_assert(std::endian::native == std::endian::little, "the first byte is the lowest");
  constexpr uint64_t uns = 0x0101010101010101u, altos = 0x8080808080808080u;
  constexpr uint64_t barras = uns * static_cast<uint8_t>('|');
  // With "AB|" in the first three bytes, the lowest flag is bit 23, and 23 / 8 gives offset 2. The
  // last bytes, fewer than eight, go one by one below, so nothing past `fim` is read.
  for (; de + 8 <= fim; de += 8) {
    uint64_t bytes;
    std::memcpy(&bytes, texto + de, 8);
    const uint64_t x = bytes ^ barras; // a zero byte where a "|" is
    const uint64_t zeros = (x - uns) & ~x & altos;
    // The lowest flagged byte is a "|" (a borrow only flags bytes above one).
    if (zeros != 0) return de + static_cast<uint32_t>(std::countr_zero(zeros)) / 8;
  }
  while (de < fim && texto[de] != '|')
    ++de;
  return de;
}

} // namespace

void Acervo::Inicia(const leiaute::Leiaute &leiaute, std::span<const std::string_view> codigos,
                    std::span<const std::string_view> contados,
                    std::span<const std::string_view> repetiveis) {
  Encerra();
  // Only the address is kept, so the layout must outlive its use here. It is set before escolhe,
  // which reads it.
  leiaute_ = &leiaute;
  escolhe(codigos, contados, repetiveis);
  ocorrencias_.assign(leiaute.quantidade_registros, 0);
  primeira_linha_.assign(leiaute.quantidade_registros, 0);
  por_registro_.assign(leiaute.quantidade_registros, {});
  int nivel_maximo = 0;
  for (const auto &registro : leiaute.Registros())
    nivel_maximo = std::max<int>(nivel_maximo, registro.nivel);
  // One slot for each level, zero included: a deepest level of 4 gives 5 slots.
  abertos_.assign(nivel_maximo + 1, nenhum);
}

void Acervo::escolhe(std::span<const std::string_view> codigos,
                     std::span<const std::string_view> contados,
                     std::span<const std::string_view> repetiveis) {
  const auto &leiaute = *leiaute_;
  guardar_.assign(leiaute.quantidade_registros, false);
  contar_.assign(leiaute.quantidade_registros, false);
  repetivel_.assign(leiaute.quantidade_registros, false);
  for (const auto codigo : repetiveis)
    if (const int indice = leiaute.Indice(codigo); indice >= 0) repetivel_[indice] = true;
  // Ancestors are kept too, since Recebe finds a parent only among the kept records in abertos_. A
  // negative index keeps nothing.
  const auto guarda = [&](int indice) {
    for (int i = indice; i >= 0; i = leiaute.registros[i].pai)
      guardar_[i] = true;
  };
  for (const auto codigo : codigos)
    guarda(leiaute.Indice(codigo));
  for (const auto codigo : contados)
    if (const int indice = leiaute.Indice(codigo); indice >= 0) {
      contar_[indice] = true;
      // The counted record itself need not be kept, but its parent must be, as the parent's entry
      // holds the count.
      guarda(leiaute.registros[indice].pai);
    }
}

// Changes what is kept from here on and turns counting and folding off. Records already kept, and
// their ids, stay as they are.
void Acervo::Restringe(std::span<const std::string_view> codigos) {
  if (leiaute_ != nullptr) escolhe(codigos, {}, {});
}

void Acervo::Encerra() {
  // Assigned from empty ones, so that the memory goes too.
  leiaute_ = nullptr;
  guardar_ = decltype(guardar_)();
  contar_ = decltype(contar_)();
  repetivel_ = decltype(repetivel_)();
  ocorrencias_ = decltype(ocorrencias_)();
  primeira_linha_ = decltype(primeira_linha_)();
  registros_ = decltype(registros_)();
  por_registro_ = decltype(por_registro_)();
  arena_ = decltype(arena_)();
  abertos_ = decltype(abertos_)();
  anterior_ = nenhum;
}

std::pair<uint32_t, uint32_t> Acervo::copia(std::string_view campos, bool &separados) {
  // A short record (most are) is kept with where each field ends, one byte
  // each, and their count just before its text: Campo then finds any field
  // at once, however many times the rules ask.
  std::array<uint8_t, 255> fins;
  std::size_t quantidade = 0;
  // Up to 255 bytes, every position (0 to 254) and the count of separators (at most 255) fit in
  // one byte.
  separados = campos.size() <= fins.size();
  if (separados) {
    const auto tamanho = static_cast<uint32_t>(campos.size());
    for (uint32_t i = proximo_separador(campos.data(), 0, tamanho); i < tamanho;
         i = proximo_separador(campos.data(), i + 1, tamanho))
      fins[quantidade++] = static_cast<uint8_t>(i);
  }
  const std::size_t prefixo = separados ? quantidade + 1 : 0;
  const std::size_t ocupa = prefixo + campos.size();
  // A record never spans two blocks: if it does not fit, the rest of the last block stays unused.
  // One larger than tamanho_bloco gets a block of its own size.
  if (arena_.empty() || arena_.back().capacidade - arena_.back().usado < ocupa) {
    Bloco bloco;
    bloco.capacidade = std::max(tamanho_bloco, ocupa);
    bloco.dados = std::make_unique_for_overwrite<char[]>(bloco.capacidade);
    arena_.push_back(std::move(bloco));
  }
  auto &bloco = arena_.back();
  char *destino = bloco.dados.get() + bloco.usado;
  if (separados) {
    std::memcpy(destino, fins.data(), quantidade);
    destino[quantidade] = static_cast<char>(quantidade);
  }
  if (!campos.empty()) std::memcpy(destino + prefixo, campos.data(), campos.size());
  // `inicio` points at the text, past the prefix. "A|BC|" is stored as the bytes 1, 4, 2 and then
  // the text, so Campo reads the prefix backwards from there.
  const auto inicio = static_cast<uint32_t>(bloco.usado + prefixo);
  bloco.usado += ocupa;
  return {static_cast<uint32_t>(arena_.size() - 1), inicio};
}

// Growing adds a page and leaves the entries where they are. The new entry's id is the size before
// the call, which is why callers read size() first.
void Acervo::Entradas::push_back(const Entrada &entrada) {
  if (tamanho_ == capacity())
    paginas_.push_back(std::make_unique_for_overwrite<Entrada[]>(por_pagina_));
  (*this)[static_cast<Id>(tamanho_++)] = entrada;
}

bool Acervo::repete(Id id, int indice, int32_t linha, Id pai, std::string_view campos,
                    bool recusado) const {
  const auto &entrada = registros_[id];
  return entrada.registro == indice && entrada.pai == pai && !recusado && !entrada.recusado &&
         entrada.contados == 0 &&
         static_cast<int64_t>(entrada.linha) + entrada.repeticoes + 1 == linha &&
         entrada.tamanho == campos.size() &&
         std::memcmp(arena_[entrada.bloco].dados.get() + entrada.inicio, campos.data(),
                     campos.size()) == 0;
}

// What comes under a repeated record comes under its last time: that one
// becomes a record of its own (the same text, not copied again).
Id Acervo::separa_ultima(Id id) {
  auto entrada = registros_[id];
  --registros_[id].repeticoes;
  entrada.linha += static_cast<int32_t>(entrada.repeticoes);
  entrada.repeticoes = 0;
  const auto ultima = static_cast<Id>(registros_.size());
  registros_.push_back(entrada);
  por_registro_[entrada.registro].push_back(ultima);
  return ultima;
}

Id Acervo::Recebe(int indice, int32_t linha, std::string_view campos, bool recusado) {
  if (leiaute_ == nullptr || indice < 0) return nenhum;
  // Cleared first and set again only when a record is kept, so one that is not kept also ends a
  // run.
  const Id anterior = std::exchange(anterior_, nenhum);
  const auto &registro = leiaute_->registros[indice];
  // A record closes every scope at its level and below.
  for (std::size_t nivel = registro.nivel; nivel < abertos_.size(); ++nivel)
    abertos_[nivel] = nenhum;
  if (ocorrencias_[indice]++ == 0) primeira_linha_[indice] = linha;
  Id pai = nenhum;
  if (registro.nivel > 0) {
    // The parent must be open exactly one level up and be of the type the layout names; otherwise
    // the record is left without one.
    const Id aberto = abertos_[registro.nivel - 1];
    if (aberto != nenhum && registros_[aberto].registro == registro.pai) {
      pai = registros_[aberto].repeticoes == 0 ? aberto : separa_ultima(aberto);
      abertos_[registro.nivel - 1] = pai;
    }
  }
  // Done before the test below, so that records which are not kept still count.
  if (contar_[indice] && pai != nenhum) ++registros_[pai].contados;
  if (!guardar_[indice]) return nenhum;
  if (repetivel_[indice] && anterior != nenhum &&
      repete(anterior, indice, linha, pai, campos, recusado)) {
    ++registros_[anterior].repeticoes;
    abertos_[registro.nivel] = anterior_ = anterior;
    return anterior;
  }
  bool separados = false;
  const auto [bloco, inicio] = copia(campos, separados);
  const auto id = static_cast<Id>(registros_.size());
  registros_.push_back(Entrada{bloco, inicio, static_cast<uint32_t>(campos.size()), linha, pai, 0,
                               0, static_cast<uint16_t>(indice), recusado, separados});
  por_registro_[indice].push_back(id);
  abertos_[registro.nivel] = anterior_ = id;
  return id;
}

// Ids come in order of arrival, and a folded run gives just one, so there can be fewer ids than
// occurrences. Receiving more records may invalidate the span.
std::span<const Id> Acervo::Do_Registro(int indice) const {
  if (leiaute_ == nullptr || indice < 0) return {};
  return por_registro_[indice];
}

Id Acervo::Primeiro(std::string_view codigo) const {
  const auto registros = Do_Registro(codigo);
  return registros.empty() ? nenhum : registros.front();
}

// The search starts at the record itself, so it is returned if it already has that type. Without a
// match it ends at nenhum.
Id Acervo::Ascendente(Id id, int indice) const {
  while (id != nenhum && registros_[id].registro != indice)
    id = registros_[id].pai;
  return id;
}

// Fields count from 1 and must end in "|": text after the last one is not a field. A missing field
// gives a null view, an empty one a view of size zero with a valid pointer. `id` must be a kept
// record's, not nenhum.
std::string_view Acervo::Campo(Id id, int numero) const {
  if (numero < 1) return {};
  const auto &entrada = registros_[id];
  const char *const texto = arena_[entrada.bloco].dados.get() + entrada.inicio;
  uint32_t de = 0, ate = 0;
  if (entrada.separados) {
    const auto quantidade = static_cast<uint8_t>(texto[-1]);
    if (numero > quantidade) return {};
    const auto *fins = reinterpret_cast<const uint8_t *>(texto - 1 - quantidade);
    // In "A|BC|" the ends are 1 and 4, so field 2 runs from 2 up to 4: "BC".
    de = numero == 1 ? 0 : fins[numero - 2] + 1u;
    ate = fins[numero - 1];
  } else {
    // A long record: its fields are counted from the start.
    for (int i = 1; i <= numero; ++i) {
      ate = proximo_separador(texto, i == 1 ? 0 : ate + 1, entrada.tamanho);
      if (ate == entrada.tamanho) return {};
      if (i < numero) de = ate + 1;
    }
  }
  return {texto + de, ate - de};
}

// Gives one view over the fields from `de` to `ate`, with the separators between them: 2 to 3 of
// "A|BC|D|" is "BC|D". If either end is missing, the result is empty.
std::string_view Acervo::Campos(Id id, int de, int ate) const {
  const auto primeiro = Campo(id, de), ultimo = Campo(id, ate);
  if (ate < de || primeiro.data() == nullptr || ultimo.data() == nullptr) return {};
  return {primeiro.data(),
          static_cast<std::size_t>(ultimo.data() + ultimo.size() - primeiro.data())};
}

// Adds up what is reserved rather than what is filled, so a block counts in full from its first
// record. The small per-type and per-level tables are left out.
std::size_t Acervo::Memoria() const {
  std::size_t bytes = registros_.capacity() * sizeof(Entrada);
  for (const auto &bloco : arena_)
    bytes += bloco.capacidade;
  for (const auto &lista : por_registro_)
    bytes += lista.capacity() * sizeof(Id);
  return bytes;
}

} // namespace fiscarel::acervo
