/*
 * Puts scripted functions between the library and the system's file calls by filling
 * Sistema_Arquivos with those of Chamadas_Falsas, which reach the one installed object through
 * `ativo`. Opening a file ties its descriptor to the scripted name that ends its path. Later
 * reads, writes and closes find the script through that descriptor and take its next step, or go
 * straight to Chamadas_Do_Sistema. A name must therefore be scripted or observed before the file
 * is opened.
 */
#include "falhas_arquivo.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "base/chamadas_arquivo.h"

namespace teste {

using fiscarel::Abertura;
using fiscarel::Chamadas_Do_Sistema;
using fiscarel::Descritor;
using fiscarel::Sistema_Arquivos;

namespace {

Falhas_Arquivo *ativo = nullptr;

bool termina_com(const std::string &texto, const std::string &fim) {
  return texto.size() >= fim.size() &&
         texto.compare(texto.size() - fim.size(), fim.size(), fim) == 0;
}

// Runs a scripted step around the real call `chamada(limite)`.
template <typename Chamada>
intptr_t executa(std::deque<Passo> *passos, std::size_t tamanho, Chamada chamada) {
  // A file without a script, or one whose steps have run out, gets the real call with the full
  // size.
  if (passos == nullptr || passos->empty()) return chamada(tamanho);
  // The step is copied because removing it from the queue destroys the original.
  const Passo passo = passos->front();
  passos->pop_front();
  switch (passo.tipo) {
  case Passo::Tipo::parcial:
    // The step is an upper bound: parcial(10) moves 10 bytes of a 4096-byte request, but 4 of a
    // 4-byte one.
    return chamada(std::min(tamanho, static_cast<std::size_t>(passo.valor)));
  case Passo::Tipo::erro:
    errno = static_cast<int>(passo.valor);
    return -1;
  case Passo::Tipo::nada:
    break;
  }
  return 0;
}

} // namespace

struct Chamadas_Falsas {
  static Descritor abre(const char *caminho, Abertura modo) {
    const auto arquivo = Chamadas_Do_Sistema.abre(caminho, modo);
    for (auto &[nome, roteiro] : ativo->roteiros_) {
      if (!termina_com(caminho, nome)) continue;
      // Counted before the descriptor is checked, so a failed open counts too.
      ++roteiro.aberturas;
      if (arquivo != fiscarel::descritor_invalido) ativo->abertos_[arquivo] = nome;
    }
    return arquivo;
  }

  static intptr_t escreve(Descritor arquivo, const void *dados, std::size_t tamanho) {
    auto *roteiro = ativo->roteiro_de(arquivo);
    return executa(roteiro ? &roteiro->escritas : nullptr, tamanho, [&](std::size_t limite) {
      return Chamadas_Do_Sistema.escreve(arquivo, dados, limite);
    });
  }

  static intptr_t le(Descritor arquivo, void *destino, std::size_t tamanho) {
    auto *roteiro = ativo->roteiro_de(arquivo);
    return executa(roteiro ? &roteiro->leituras : nullptr, tamanho, [&](std::size_t limite) {
      return Chamadas_Do_Sistema.le(arquivo, destino, limite);
    });
  }

  static int fecha(Descritor arquivo) {
    auto *roteiro = ativo->roteiro_de(arquivo);
    const bool falha = roteiro != nullptr && roteiro->fechamento_falha;
    if (falha) roteiro->fechamento_falha = false;
    // The system may give the same number to the next file opened, which must not inherit this
    // script.
    ativo->abertos_.erase(arquivo);
    // The real close runs even when a failure is then reported, so no descriptor is leaked.
    const int resultado = Chamadas_Do_Sistema.fecha(arquivo);
    if (!falha) return resultado;
    errno = EIO;
    return -1;
  }

  static int trunca(Descritor arquivo, int64_t tamanho) {
    if (!ativo->trunca_falha_) return Chamadas_Do_Sistema.trunca(arquivo, tamanho);
    errno = EIO;
    return -1;
  }
};

Falhas_Arquivo::Falhas_Arquivo() {
  // The replacement functions are static and share one pointer, so two objects could not be told
  // apart.
  if (ativo != nullptr) throw std::logic_error("Falhas_Arquivo já instalada");
  ativo = this;
  Sistema_Arquivos.abre = Chamadas_Falsas::abre;
  Sistema_Arquivos.escreve = Chamadas_Falsas::escreve;
  Sistema_Arquivos.le = Chamadas_Falsas::le;
  Sistema_Arquivos.fecha = Chamadas_Falsas::fecha;
  Sistema_Arquivos.trunca = Chamadas_Falsas::trunca;
}

Falhas_Arquivo::~Falhas_Arquivo() {
  Sistema_Arquivos = Chamadas_Do_Sistema;
  ativo = nullptr;
}

void Falhas_Arquivo::escritas(const std::string &arquivo, std::vector<Passo> passos) {
  roteiros_[arquivo].escritas.assign(passos.begin(), passos.end());
}

void Falhas_Arquivo::leituras(const std::string &arquivo, std::vector<Passo> passos) {
  roteiros_[arquivo].leituras.assign(passos.begin(), passos.end());
}

void Falhas_Arquivo::fechamento_falha(const std::string &arquivo) {
  roteiros_[arquivo].fechamento_falha = true;
}

int Falhas_Arquivo::aberturas(const std::string &arquivo) const {
  const auto roteiro = roteiros_.find(arquivo);
  return roteiro == roteiros_.end() ? 0 : roteiro->second.aberturas;
}

void Falhas_Arquivo::esquece() {
  // Only the open count is carried over; descriptors already open keep their link to the file
  // name.
  for (auto &[nome, roteiro] : roteiros_)
    roteiro = {{}, {}, false, roteiro.aberturas};
  trunca_falha_ = false;
}

Falhas_Arquivo::Roteiro *Falhas_Arquivo::roteiro_de(Descritor descritor) {
  const auto aberto = abertos_.find(descritor);
  return aberto == abertos_.end() ? nullptr : &roteiros_[aberto->second];
}

} // namespace teste
