#include "validadores/lista_codigos.h"

#include "base/normalizacao.h"

namespace fiscarel::validadores {

namespace {

// Byte by byte: the codes are a few characters, shorter than a memcmp call.
bool iguais(const char *a, const char *b, std::size_t tamanho) {
  for (std::size_t i = 0; i < tamanho; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

} // namespace

// The lists are a few short codes: a plain scan beats a search call per code.
// Checks of many writers ask on every call, so the codes are compared in
// place, by length first.
bool Na_Lista(std::string_view codigo, std::string_view codigos) {
  const char *inicio = codigos.data();
  const char *const fim = inicio + codigos.size();
  for (const char *atual = inicio;; ++atual) {
    if (atual != fim && *atual != ' ') continue;
    if (static_cast<std::size_t>(atual - inicio) == codigo.size() &&
        iguais(inicio, codigo.data(), codigo.size()))
      return true;
    if (atual == fim) return false;
    inicio = atual + 1;
  }
}

namespace {

unsigned char maiuscula(unsigned char c) { return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c; }

bool iguais_sem_caixa(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (maiuscula(a[i]) != maiuscula(b[i])) return false;
  return true;
}

} // namespace

bool Na_Lista_Sem_Caixa(std::string_view codigo, std::string_view codigos) {
  while (true) {
    const auto fim = codigos.find(' ');
    if (iguais_sem_caixa(codigos.substr(0, fim), codigo)) return true;
    if (fim == std::string_view::npos) return false;
    codigos.remove_prefix(fim + 1);
  }
}

std::size_t Largura_Codigos(std::string_view codigos) {
  std::size_t largura = 0;
  while (largura < codigos.size() && codigos[largura] != ' ')
    ++largura;
  return largura;
}

bool Prefixo_Na_Lista(std::string_view valor, std::string_view codigos) {
  const auto prefixo = valor.substr(0, Largura_Codigos(codigos));
  if (Apara(prefixo).empty()) return false;
  return Na_Lista(prefixo, codigos);
}

} // namespace fiscarel::validadores
