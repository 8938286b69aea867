#include "base/normalizacao.h"

#include <array>
#include <cstdint>

#include "base/rastro.h"
#include "base/regional.h"

namespace fiscarel {

namespace {

// Which bytes a field keeps, one table per kind of field: every byte of every
// field passes here, and a table answers in one load where the tests take
// several comparisons.
using Tabela_Mantidos = std::array<uint8_t, 256>;

template <typename Mantem> constexpr Tabela_Mantidos tabela_de(Mantem mantem) {
  Tabela_Mantidos tabela{};
  for (int c = 0; c < 256; ++c)
    tabela[c] = mantem(static_cast<unsigned char>(c)) ? 1 : 0;
  return tabela;
}

constexpr auto mantem_texto = tabela_de([](unsigned char c) { return !Caracteres_Proibidos(c); });
constexpr auto mantem_numero = tabela_de(Caracteres_Numericos);

// Copies the characters of `valor` that `mantem` keeps to `destino`, which
// has room for all of them; answers the end of the copy. Every character is
// stored and only the kept ones advance, so the loop does not branch on them.
char *copia_filtrado(std::string_view valor, char *destino, const Tabela_Mantidos &mantem) {
  for (unsigned char c : valor) {
    *destino = static_cast<char>(c);
    destino += mantem[c];
  }
  return destino;
}

void anexa_filtrado(std::string_view valor, std::string &destino, const Tabela_Mantidos &mantem) {
  const auto inicio = destino.size();
  destino.resize(inicio + valor.size());
  const char *fim = copia_filtrado(valor, destino.data() + inicio, mantem);
  destino.resize(static_cast<std::size_t>(fim - destino.data()));
}

} // namespace

std::string Filtra_Texto(std::string_view valor) {
  std::string saida;
  anexa_filtrado(valor, saida, mantem_texto);
  return saida;
}

std::string Filtra_Numero(std::string_view valor) {
  std::string saida;
  anexa_filtrado(valor, saida, mantem_numero);
  return saida;
}

std::string_view Apara(std::string_view valor) {
  while (!valor.empty() && static_cast<unsigned char>(valor.front()) <= ' ')
    valor.remove_prefix(1);
  while (!valor.empty() && static_cast<unsigned char>(valor.back()) <= ' ')
    valor.remove_suffix(1);
  return valor;
}

bool Le_Inteiro(std::string_view texto, int &valor) {
  std::size_t i = 0;
  while (i < texto.size() && texto[i] == ' ')
    ++i;
  bool negativo = false;
  if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) negativo = texto[i++] == '-';
  if (i == texto.size()) return false;
  int64_t acumulado = 0;
  for (; i < texto.size(); ++i) {
    const unsigned char c = texto[i];
    if (c < '0' || c > '9') return false;
    acumulado = acumulado * 10 + (c - '0');
    if (acumulado > int64_t{INT32_MAX} + 1) return false;
  }
  if (negativo) acumulado = -acumulado;
  if (acumulado > INT32_MAX || acumulado < INT32_MIN) return false;
  valor = static_cast<int>(acumulado);
  return true;
}

namespace {

void observa_excesso(int maximo, std::size_t passados, const char *descricao) {
  std::string obs(descricao);
  obs += "\tQuantidade de caracteres maior que o permitido - Permitido: ";
  obs += std::to_string(maximo);
  obs += "; Passados: ";
  obs += std::to_string(passados);
  Lista_Obs.push_back(std::move(obs));
}

// The value as received moves to the trace, which the normaliser then reads
// while it writes `valor` anew: no allocation once the trace's entries have
// grown to the size of the values.
const std::string &recebe(std::string &valor, const char *descricao) {
  return Lista_Campos.Recebe_Campo(descricao, valor);
}

// Cuts the field written from `inicio` to `fim` to the maximum (noting the
// excess) and ends it with "|".
char *fecha_campo(char *inicio, char *fim, int maximo, const char *descricao) {
  const auto limite = static_cast<std::size_t>(maximo < 0 ? 0 : maximo);
  const auto tamanho = static_cast<std::size_t>(fim - inicio);
  if (tamanho > limite) {
    observa_excesso(maximo, tamanho, descricao);
    fim = inicio + limite;
  }
  *fim++ = '|';
  return fim;
}

// A traced normaliser: `normaliza` writes the value as received into `valor`.
template <typename Normaliza>
void formata(std::string &valor, const char *descricao, Normaliza normaliza) {
  const std::string &recebido = recebe(valor, descricao);
  valor.resize(recebido.size() + 1);
  const char *fim = normaliza(recebido, valor.data());
  valor.resize(static_cast<std::size_t>(fim - valor.data()));
  Lista_Campos.Normaliza_Campo(valor);
}

} // namespace

char *Normaliza_Texto(std::string_view recebido, char *destino, int maximo, const char *descricao) {
  while (!recebido.empty() && static_cast<unsigned char>(recebido.front()) <= ' ')
    recebido.remove_prefix(1);
  return fecha_campo(destino, copia_filtrado(recebido, destino, mantem_texto), maximo, descricao);
}

char *Normaliza_Numero(std::string_view recebido, char *destino, int maximo,
                       const char *descricao) {
  return fecha_campo(destino, copia_filtrado(recebido, destino, mantem_numero), maximo, descricao);
}

char *Normaliza_Numero_Com_Sinal(std::string_view recebido, char *destino, int maximo,
                                 const char *descricao) {
  char *fim = destino;
  for (unsigned char c : recebido) {
    if (c >= '0' && c <= '9') break;
    if (c == '-') {
      *fim++ = '-'; // the sign itself is not copied by the filter below
      break;
    }
  }
  return fecha_campo(destino, copia_filtrado(recebido, fim, mantem_numero), maximo, descricao);
}

void Formata_Texto(std::string &valor, int maximo, const char *descricao) {
  formata(valor, descricao, [&](std::string_view recebido, char *destino) {
    return Normaliza_Texto(recebido, destino, maximo, descricao);
  });
}

void Formata_Numero(std::string &valor, int maximo, const char *descricao) {
  formata(valor, descricao, [&](std::string_view recebido, char *destino) {
    return Normaliza_Numero(recebido, destino, maximo, descricao);
  });
}

void Formata_Numero_Com_Sinal(std::string &valor, int maximo, const char *descricao) {
  formata(valor, descricao, [&](std::string_view recebido, char *destino) {
    return Normaliza_Numero_Com_Sinal(recebido, destino, maximo, descricao);
  });
}

} // namespace fiscarel
