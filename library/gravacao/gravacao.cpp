#include "gravacao/gravacao.h"

#include <string>
#include <vector>

#include "base/arquivos.h"
#include "base/execucao.h"
#include "base/mensagens.h"
#include "texto1252.h"

namespace fiscarel::gravacao {

using namespace literais;

namespace {

Modo_Gravacao modo = Modo_Gravacao::Linha;
int32_t nao_gravados = 0;
int32_t blocos = 0;
bool houve_falha = false;

void falha_ao_gravar(const std::string &caminho) {
  houve_falha = true;
  Mostra_Mensagem(std::string("Erro ao tentar escrever no arquivo ") + caminho);
}

// One write, all or nothing, told to the caller when it fails.
bool anexa(const std::string &caminho, std::string_view texto) {
  if (Anexa_Arquivo(caminho, texto)) return true;
  falha_ao_gravar(caminho);
  return false;
}

// A writer call whose lines wait in the batch of SPEDECF.txt, and the
// counters they raised.
struct Pendente {
  int32_t *ok;
  int32_t *erros;
  int32_t linhas;
};

// The text waiting for one file. Its memory is kept from batch to batch, so
// that a run allocates nothing once the first batch has been written.
std::string lote_sped, lote_erro;
std::vector<Pendente> pendentes;

// Writes SPEDECF.txt's batch. When it fails, nothing of it stays in the
// file and every call it held becomes an error instead of its lines.
bool grava_lote_sped() {
  bool gravado = true;
  if (!lote_sped.empty()) {
    gravado = Anexa_Arquivo(Arquivo_SPED, lote_sped);
    lote_sped.clear();
  }
  if (!gravado) {
    for (const auto &pendente : pendentes) {
      *pendente.ok -= pendente.linhas;
      ++*pendente.erros;
    }
    nao_gravados += static_cast<int32_t>(pendentes.size());
    falha_ao_gravar(Arquivo_SPED);
    // Lines given ready (Trata_SPED) are no writer's: only the message tells of them.
    if (!pendentes.empty())
      Mostra_Mensagem(std::to_string(pendentes.size()) +
                      " registro(s) aceito(s) desde a gravação anterior não foram gravados em "_cp +
                      Arquivo_SPED + " e contam como erros em log.txt."_cp);
  }
  pendentes.clear();
  return gravado;
}

bool grava_lote_erro() {
  if (lote_erro.empty()) return true;
  const bool gravado = anexa(Arquivo_Erro, lote_erro);
  lote_erro.clear();
  return gravado;
}

} // namespace

void Define_Modo_Gravacao(Modo_Gravacao novo) { modo = novo; }
Modo_Gravacao Modo_Gravacao_Atual() { return modo; }

bool Grava_SPED(std::string_view texto) {
  switch (modo) {
  case Modo_Gravacao::Linha:
    return anexa(Arquivo_SPED, texto);
  case Modo_Gravacao::Lote:
    // A file left holding part of a write takes nothing more: its calls fail now.
    if (Arquivo_Danificado(Arquivo_SPED)) {
      falha_ao_gravar(Arquivo_SPED);
      return false;
    }
    lote_sped += texto;
    return true;
  case Modo_Gravacao::Nenhuma:
    break;
  }
  return true;
}

bool Confirma_Registro(int32_t &ok, int32_t &erros, int32_t linhas) {
  if (modo != Modo_Gravacao::Lote) return true;
  pendentes.push_back({&ok, &erros, linhas});
  return lote_sped.size() < tamanho_lote || grava_lote_sped();
}

void Registro_Nao_Gravado(int32_t &erros) {
  ++erros;
  ++nao_gravados;
}

void Confirma_Texto() {
  if (modo == Modo_Gravacao::Lote && lote_sped.size() >= tamanho_lote) grava_lote_sped();
}

bool Grava_Erro(std::string_view bloco) {
  ++blocos;
  switch (modo) {
  case Modo_Gravacao::Linha:
    return anexa(Arquivo_Erro, bloco);
  case Modo_Gravacao::Lote:
    lote_erro += bloco;
    return lote_erro.size() < tamanho_lote || grava_lote_erro();
  case Modo_Gravacao::Nenhuma:
    break;
  }
  return true;
}

bool Grava_Log(std::string_view texto) {
  return modo == Modo_Gravacao::Nenhuma || anexa(Arquivo_Log, texto);
}

void Conclui_Lotes() {
  grava_lote_sped();
  grava_lote_erro();
  // The memory of a large batch goes back once the run ends.
  lote_sped = {};
  lote_erro = {};
  pendentes = {};
}

void Prepara_Gravacao() {
  lote_sped.clear();
  lote_erro.clear();
  pendentes.clear();
  nao_gravados = 0;
  blocos = 0;
  houve_falha = false;
}

bool Houve_Falha() { return houve_falha; }

int32_t Registros_Nao_Gravados() { return nao_gravados; }
int32_t Blocos_Diagnostico() { return blocos; }

} // namespace fiscarel::gravacao
