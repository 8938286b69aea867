#include "linha_entrada.h"

namespace ferramenta {

void Campos_Entrada::separa(std::string_view campos) {
  texto_.assign(campos);
  campos_.clear();
  std::size_t inicio = 0;
  for (std::size_t i = 0; i < texto_.size(); ++i) {
    if (texto_[i] != '|') continue;
    texto_[i] = '\0';
    campos_.push_back({inicio, i - inicio});
    inicio = i + 1;
  }
  campos_.push_back({inicio, texto_.size() - inicio});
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
  lida.codigo.clear();
  lida.problema.clear();
  lida.campos.limpa();
  if (linha.empty()) {
    lida.problema = "linha vazia";
    return;
  }
  if (linha.size() < 2 || linha.front() != '|' || linha.back() != '|') {
    lida.problema = "a linha não começa e termina com \"|\"";
    return;
  }
  const auto miolo = linha.substr(1, linha.size() - 2);
  const auto fim_codigo = miolo.find('|');
  lida.codigo.assign(miolo.substr(0, fim_codigo));
  if (fim_codigo != std::string_view::npos) lida.campos.separa(miolo.substr(fim_codigo + 1));
  lida.valida = true;
}

} // namespace ferramenta
