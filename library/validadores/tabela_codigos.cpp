#include "validadores/tabela_codigos.h"

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "base/normalizacao.h"

namespace fiscarel::validadores {

namespace {

// A file's modification time has the grain of the system's clock tick (or
// of the file system): a copy read this close to the table's last change may
// miss a second change with the same time and size, so it is read again at
// the next lookup until it is older than this.
constexpr int64_t margem_mudanca_ns = 2'000'000'000;

int64_t agora_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

Falha_Tabela falha_do_sistema() {
  switch (errno) {
  case ENOENT:
  case ENOTDIR:
    return Falha_Tabela::ausente;
  case EACCES:
  case EPERM:
    return Falha_Tabela::sem_permissao;
  default:
    return Falha_Tabela::leitura;
  }
}

bool mesma(const Situacao &a, const Situacao &b) {
  return a.tipo == b.tipo && a.dispositivo == b.dispositivo && a.inode == b.inode &&
         a.tamanho == b.tamanho && a.modificacao_ns == b.modificacao_ns;
}

Falha_Tabela confere(const Situacao &situacao) {
  if (situacao.tipo != Situacao::Tipo::comum) return Falha_Tabela::nao_comum;
  if (situacao.tamanho > tamanho_maximo_tabela) return Falha_Tabela::grande;
  return Falha_Tabela::nenhuma;
}

} // namespace

Falha_Tabela Tabela_Codigos::Atualiza(const std::string &caminho) {
  Situacao situacao;
  auto falha = Sistema_Arquivos.situacao(caminho.c_str(), &situacao) == 0 ? confere(situacao)
                                                                          : falha_do_sistema();
  if (falha == Falha_Tabela::nenhuma) {
    if (carregada_ && confiavel_ && caminho == caminho_ && mesma(situacao, situacao_))
      return Falha_Tabela::nenhuma;
    falha = carrega(caminho);
  }
  if (falha != Falha_Tabela::nenhuma) {
    carregada_ = false;
    codigos_.clear();
  }
  return falha;
}

// Reads from the open file, so that what is kept describes what was read.
Falha_Tabela Tabela_Codigos::carrega(const std::string &caminho) {
  const auto arquivo = Sistema_Arquivos.abre(caminho.c_str(), Abertura::ler);
  if (arquivo == descritor_invalido) return falha_do_sistema();
  Situacao situacao;
  auto falha = Sistema_Arquivos.situacao_aberto(arquivo, &situacao) == 0 ? confere(situacao)
                                                                         : falha_do_sistema();
  if (falha == Falha_Tabela::nenhuma) falha = le_linhas(arquivo);
  Sistema_Arquivos.fecha(arquivo);
  if (falha != Falha_Tabela::nenhuma) return falha;

  carregada_ = true;
  confiavel_ = agora_ns() - situacao.modificacao_ns >= margem_mudanca_ns;
  caminho_ = caminho;
  situacao_ = situacao;
  return Falha_Tabela::nenhuma;
}

// Splits at "\n" as a line reader does: a last line without its line end
// counts, an empty end after the last "\n" does not. Only the first bytes of
// each line are kept, so a block of the file is all the memory reading takes.
Falha_Tabela Tabela_Codigos::le_linhas(Descritor arquivo) {
  codigos_.clear();
  cabecalho_ = true;
  inicio_linha_.clear();
  comprimento_linha_ = 0;
  int64_t total = 0;
  char bloco[32 * 1024];
  while (true) {
    const auto lidos = Sistema_Arquivos.le(arquivo, bloco, sizeof bloco);
    if (lidos < 0 && errno == EINTR) continue;
    if (lidos < 0) return Falha_Tabela::leitura;
    if (lidos == 0) break;
    total += lidos;
    // The file may have grown since it was measured.
    if (total > tamanho_maximo_tabela) return Falha_Tabela::grande;
    std::string_view resto(bloco, static_cast<std::size_t>(lidos));
    while (!resto.empty()) {
      const auto fim = resto.find('\n');
      const auto parte = resto.substr(0, fim);
      if (!parte.empty()) {
        if (!cabecalho_ && inicio_linha_.size() <= largura_)
          inicio_linha_.append(parte.substr(0, largura_ + 1 - inicio_linha_.size()));
        comprimento_linha_ += parte.size();
        ultimo_byte_ = parte.back();
      }
      if (fim == std::string_view::npos) break;
      termina_linha();
      resto.remove_prefix(fim + 1);
    }
  }
  if (comprimento_linha_ > 0) termina_linha();
  return Falha_Tabela::nenhuma;
}

// The code column: the first `largura_` bytes of the line without its "\r".
void Tabela_Codigos::termina_linha() {
  if (cabecalho_) {
    cabecalho_ = false;
  } else {
    const auto comprimento = comprimento_linha_ - (ultimo_byte_ == '\r' ? 1 : 0);
    auto coluna = std::string_view(inicio_linha_).substr(0, std::min(largura_, comprimento));
    if (comparacao_ == Coluna::aparada) coluna = Apara(coluna);
    if (codigos_.find(coluna) == codigos_.end()) codigos_.emplace(coluna);
  }
  inicio_linha_.clear();
  comprimento_linha_ = 0;
  ultimo_byte_ = 0;
}

} // namespace fiscarel::validadores
