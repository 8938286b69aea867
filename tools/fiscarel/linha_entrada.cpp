#include "linha_entrada.h"

#include <cstring>

namespace ferramenta {

// Every line of a return passes here: each "|" is found with memchr, not
// byte by byte.
void Campos_Entrada::separa(std::string_view campos) {
  texto_.assign(campos);
  campos_.clear();
  char *const comeco = texto_.data();
  char *const fim = comeco + texto_.size();
  char *inicio = comeco;
  for (;;) {
    auto *barra =
        static_cast<char *>(std::memchr(inicio, '|', static_cast<std::size_t>(fim - inicio)));
    if (barra == nullptr) break;
    *barra = '\0';
    campos_.push_back(
        {static_cast<std::size_t>(inicio - comeco), static_cast<std::size_t>(barra - inicio)});
    inicio = barra + 1;
  }
  campos_.push_back(
      {static_cast<std::size_t>(inicio - comeco), static_cast<std::size_t>(fim - inicio)});
}

// The new text starts after a NUL that ends the text before it; the string
// itself ends it.
Campos_Entrada::Campo Campos_Entrada::anexa(std::string_view valor) {
  texto_ += '\0';
  const Campo campo{texto_.size(), valor.size()};
  texto_ += valor;
  return campo;
}

void Campos_Entrada::troca(std::size_t i, std::string_view valor) { campos_[i] = anexa(valor); }

void Campos_Entrada::acrescenta(std::string_view valor) { campos_.push_back(anexa(valor)); }

const char *const *Campos_Entrada::argumentos() {
  argumentos_.resize(campos_.size());
  for (std::size_t i = 0; i < campos_.size(); ++i)
    argumentos_[i] = texto_.data() + campos_[i].inicio;
  return argumentos_.data();
}

std::vector<std::string> Campos_Entrada::copia() const {
  std::vector<std::string> copia;
  for (std::size_t i = 0; i < size(); ++i)
    copia.emplace_back((*this)[i]);
  return copia;
}

Linha_Entrada separa_campos(std::string_view linha) {
  Linha_Entrada lida;
  separa_campos(linha, lida);
  return lida;
}

void separa_campos(std::string_view linha, Linha_Entrada &lida) {
  lida.valida = false;
  lida.problema.clear();
  lida.campos.limpa();
  if (linha.empty()) {
    lida.codigo.clear();
    lida.problema = "linha vazia";
    return;
  }
  if (linha.size() < 2 || linha.front() != '|' || linha.back() != '|') {
    lida.codigo.clear();
    lida.problema = "a linha não começa e termina com \"|\"";
    return;
  }
  const auto miolo = linha.substr(1, linha.size() - 2);
  const auto fim_codigo = miolo.find('|');
  // A code of the same length as the last one (always, in a return) is
  // overwritten in place: assign() would take the general path every line.
  const auto codigo = miolo.substr(0, fim_codigo);
  lida.codigo.resize(codigo.size());
  codigo.copy(lida.codigo.data(), codigo.size());
  if (fim_codigo != std::string_view::npos) lida.campos.separa(miolo.substr(fim_codigo + 1));
  lida.valida = true;
}

} // namespace ferramenta
