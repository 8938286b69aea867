#include "leitor_registros.h"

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
bool abre_registro(std::string_view linha, std::string_view codigo) {
  return linha.size() > codigo.size() + 1 && linha[0] == '|' && iguais(linha.data() + 1, codigo) &&
         linha[codigo.size() + 1] == '|';
}

bool termina_com_campo(std::string_view linha, std::string_view valor) {
  return linha.size() > valor.size() + 1 && linha.back() == '|' &&
         linha[linha.size() - valor.size() - 2] == '|' &&
         iguais(linha.data() + linha.size() - valor.size() - 1, valor);
}

} // namespace

const std::string *Leitor_Registros::marca_pendente(const std::string &linha) const {
  for (const auto &[codigo, marca] : marcas_)
    if (abre_registro(linha, codigo) && !termina_com_campo(linha, marca)) return &marca;
  return nullptr;
}

Leitor_Registros::Resultado Leitor_Registros::proximo(std::vector<std::string> &partes) {
  // The first line goes through a buffer kept between calls and is swapped
  // into `partes`, so that a record of one line allocates nothing.
  partes.resize(1);
  auto &linha = linha_;
  auto lido = linhas_.proxima(linha);
  if (lido == Leitor_Linhas::Resultado::Fim) {
    partes.clear();
    return Resultado::Fim;
  }
  primeira_ = linhas_.numero();
  if (lido == Leitor_Linhas::Resultado::Longa_Demais) {
    partes.clear();
    return Resultado::Longa_Demais;
  }
  const auto *marca = marca_pendente(linha);
  std::size_t tamanho = linha.size();
  bool longo = false;
  partes[0].swap(linha);
  if (marca == nullptr) return Resultado::Registro;

  // Line breaks inside the record count towards the limit as CR LF.
  for (;;) {
    lido = linhas_.proxima(linha);
    if (lido == Leitor_Linhas::Resultado::Fim)
      return longo ? Resultado::Longa_Demais : Resultado::Sem_Fim;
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
