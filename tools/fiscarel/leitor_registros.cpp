#include "leitor_registros.h"

#include <utility>

namespace ferramenta {

namespace {

// Byte by byte: the codes and markers are a few characters, and most lines
// differ at the first one.
bool iguais(const char *a, std::string_view b) {
  for (const char c : b)
    if (*a++ != c) return false;
  return true;
}

// Compared in place: every line of a catalogue return is asked both.
bool abre_registro_de(std::string_view linha, std::string_view codigo) {
  return linha.size() > codigo.size() + 1 && linha[0] == '|' && iguais(linha.data() + 1, codigo) &&
         linha[codigo.size() + 1] == '|';
}

bool termina_com_campo(std::string_view linha, std::string_view valor) {
  return linha.size() > valor.size() + 1 && linha.back() == '|' &&
         linha[linha.size() - valor.size() - 2] == '|' &&
         iguais(linha.data() + linha.size() - valor.size() - 1, valor);
}

bool em_branco(const std::string &linha) {
  return linha.find_first_not_of(" \t") == std::string::npos;
}

} // namespace

const std::string *Leitor_Registros::marca_pendente(const std::string &linha) const {
  for (const auto &[codigo, marca] : marcas_)
    if (abre_registro_de(linha, codigo) && !termina_com_campo(linha, marca)) return &marca;
  return nullptr;
}

bool Leitor_Registros::abre_registro(const std::string &linha) const {
  if (linha.size() < 6 || linha[0] != '|' || linha[5] != '|') return false;
  return codigos_.contains(linha.substr(1, 4));
}

Leitor_Linhas::Resultado Leitor_Registros::proxima_linha(std::string &linha, long &numero) {
  if (guardada_) {
    guardada_ = false;
    linha.swap(linha_guardada_);
    numero = numero_guardada_;
    return Leitor_Linhas::Resultado::Linha;
  }
  const auto lido = linhas_.proxima(linha);
  numero = linhas_.numero();
  return lido;
}

Leitor_Registros::Resultado Leitor_Registros::proximo(std::vector<std::string> &partes) {
  // The first line goes through a buffer kept between calls and is swapped
  // into `partes`, so that a record of one line allocates nothing.
  partes.resize(1);
  if (interrompida_ > 0) {
    primeira_ = std::exchange(interrompida_, 0);
    partes.clear();
    return Resultado::Interrompida;
  }
  auto &linha = linha_;
  auto lido = proxima_linha(linha, primeira_);
  if (lido == Leitor_Linhas::Resultado::Fim) {
    partes.clear();
    return Resultado::Fim;
  }
  if (lido == Leitor_Linhas::Resultado::Longa_Demais ||
      lido == Leitor_Linhas::Resultado::Interrompida) {
    partes.clear();
    return lido == Leitor_Linhas::Resultado::Longa_Demais ? Resultado::Longa_Demais
                                                          : Resultado::Interrompida;
  }
  if (em_branco(linha)) {
    partes[0].swap(linha);
    return Resultado::Em_Branco;
  }
  const auto *marca = marca_pendente(linha);
  std::size_t tamanho = linha.size();
  bool longo = false;
  partes[0].swap(linha);
  if (marca == nullptr) return Resultado::Registro;

  // Line breaks inside the record count towards the limit as CR LF.
  for (;;) {
    long numero = 0;
    lido = proxima_linha(linha, numero);
    if (lido == Leitor_Linhas::Resultado::Fim) {
      fim_sem_marca_ = 0;
      return longo ? Resultado::Longa_Demais : Resultado::Sem_Fim;
    }
    if (lido == Leitor_Linhas::Resultado::Interrompida) {
      // The text ends where the reading stopped; that line is told next.
      interrompida_ = numero;
      fim_sem_marca_ = numero;
      return longo ? Resultado::Longa_Demais : Resultado::Sem_Fim;
    }
    if (lido == Leitor_Linhas::Resultado::Linha && abre_registro(linha) &&
        !termina_com_campo(linha, *marca)) {
      // A text without its marker ends where the next record begins.
      guardada_ = true;
      linha_guardada_.swap(linha);
      numero_guardada_ = numero;
      fim_sem_marca_ = numero;
      return longo ? Resultado::Longa_Demais : Resultado::Sem_Fim;
    }
    const bool fim = lido == Leitor_Linhas::Resultado::Linha && termina_com_campo(linha, *marca);
    tamanho += 2 + linha.size();
    if (lido == Leitor_Linhas::Resultado::Longa_Demais || tamanho > limite_) {
      longo = true;
      partes.clear();
      partes.shrink_to_fit();
    }
    if (!longo) partes.push_back(linha);
    if (fim) return longo ? Resultado::Longa_Demais : Resultado::Registro;
  }
}

} // namespace ferramenta
