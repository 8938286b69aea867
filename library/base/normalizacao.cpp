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

namespace {

int dias_no_mes(int mes, int ano) {
  static constexpr int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
  return mes == 2 && bissexto ? 29 : dias[mes - 1];
}

bool data_existe(int dia, int mes, int ano) {
  return ano >= 1 && ano <= 9999 && mes >= 1 && mes <= 12 && dia >= 1 &&
         dia <= dias_no_mes(mes, ano);
}

// Reads one to `maximo` digits at `pos`; returns how many were read.
std::size_t le_digitos(std::string_view texto, std::size_t pos, std::size_t maximo, int &valor) {
  std::size_t lidos = 0;
  valor = 0;
  while (pos + lidos < texto.size() && lidos < maximo) {
    const unsigned char c = texto[pos + lidos];
    if (c < '0' || c > '9') break;
    valor = valor * 10 + (c - '0');
    ++lidos;
  }
  return lidos;
}

// "hh:mm" or "hh:mm:ss", the whole of the text.
bool hora_valida(std::string_view texto) {
  int partes[3] = {0, 0, 0};
  const int limites[3] = {23, 59, 59};
  std::size_t pos = 0;
  int lidas = 0;
  while (lidas < 3) {
    const auto n = le_digitos(texto, pos, 2, partes[lidas]);
    if (n == 0 || partes[lidas] > limites[lidas]) return false;
    pos += n;
    ++lidas;
    if (pos == texto.size()) break;
    if (texto[pos] != ':') return false;
    ++pos;
  }
  return lidas >= 2 && pos == texto.size();
}

// dd/mm[/yy|/yyyy], then optionally blanks and a time of day.
bool le_data(std::string_view texto, int &dia, int &mes, int &ano) {
  std::size_t pos = 0;
  auto n = le_digitos(texto, pos, 2, dia);
  if (n == 0 || pos + n >= texto.size() || texto[pos + n] != regional::separador_data) return false;
  pos += n + 1;
  n = le_digitos(texto, pos, 2, mes);
  if (n == 0) return false;
  pos += n;
  ano = regional::ano_corrente();
  if (pos < texto.size() && texto[pos] == regional::separador_data) {
    ++pos;
    n = le_digitos(texto, pos, 4, ano);
    if (n == 2)
      ano += ano < regional::pivo_ano_dois_digitos ? 2000 : 1900;
    else if (n != 4)
      return false;
    pos += n;
  }
  if (pos == texto.size()) return data_existe(dia, mes, ano);
  if (texto[pos] != ' ') return false;
  while (pos < texto.size() && texto[pos] == ' ')
    ++pos;
  return hora_valida(texto.substr(pos)) && data_existe(dia, mes, ano);
}

void anexa_dois_digitos(std::string &saida, int valor) {
  saida += static_cast<char>('0' + valor / 10);
  saida += static_cast<char>('0' + valor % 10);
}

} // namespace

void Converte_Data(std::string &valor) {
  const auto aparado = Apara(valor);
  if (aparado.empty()) return;
  int dia = 0, mes = 0, ano = 0;
  if (!le_data(aparado, dia, mes, ano)) {
    valor.clear();
    return;
  }
  std::string data;
  anexa_dois_digitos(data, dia);
  anexa_dois_digitos(data, mes);
  anexa_dois_digitos(data, ano / 100);
  anexa_dois_digitos(data, ano % 100);
  valor = std::move(data);
}

bool Valida_Data(std::string_view valor) {
  if (Apara(valor).empty() || valor.size() < 8) return false;
  auto parte = [&](std::size_t inicio, std::size_t tamanho, int &numero) {
    return Le_Inteiro(valor.substr(inicio, tamanho), numero);
  };
  int dia = 0, mes = 0, ano = 0;
  if (!parte(4, 4, ano) || !parte(2, 2, mes) || !parte(0, 2, dia)) return false;
  return data_existe(dia, mes, ano);
}

} // namespace fiscarel
