#include "saidas_provisorias.h"

#include <fstream>
#include <random>

#include "falhas_gravacao.h"

namespace ferramenta {

namespace fs = std::filesystem;

namespace {

// The file a path leads to, its links followed as far as they go (a link to
// a file not there yet leads to that file's name).
fs::path destino(fs::path caminho) {
  std::error_code erro;
  for (int saltos = 0; saltos < 40 && fs::is_symlink(fs::symlink_status(caminho, erro)); ++saltos) {
    const auto alvo = fs::read_symlink(caminho, erro);
    if (erro) break;
    caminho = alvo.is_absolute() ? alvo : caminho.parent_path() / alvo;
  }
  auto absoluto = fs::absolute(caminho, erro);
  if (erro) absoluto = caminho;
  const auto canonico = fs::weakly_canonical(absoluto, erro);
  return (erro ? absoluto : canonico).lexically_normal();
}

bool dentro_de(const fs::path &caminho, const fs::path &pasta) {
  const auto relativo = destino(caminho).lexically_relative(destino(pasta));
  return !relativo.empty() && *relativo.begin() != "..";
}

// What runs that did not end left in the folder.
void remove_restos(const fs::path &pasta, const std::vector<fs::path> &poupar) {
  std::error_code erro;
  std::vector<fs::path> restos;
  for (fs::directory_iterator item(pasta, erro), fim; !erro && item != fim; item.increment(erro))
    if (item->path().filename().string().starts_with(prefixo_temporario)) {
      bool poupado = false;
      for (const auto &caminho : poupar)
        poupado = poupado || dentro_de(caminho, item->path());
      if (!poupado) restos.push_back(item->path());
    }
  for (const auto &resto : restos)
    fs::remove_all(resto, erro);
}

// In the temporary folder, what stands for an output already in `pasta`.
bool cria_substituto(const fs::path &final, const fs::path &substituto) {
  std::error_code erro;
  const auto situacao = fs::symlink_status(final, erro);
  if (fs::is_symlink(situacao)) {
    // The same link, from the temporary folder.
    const auto alvo = fs::read_symlink(final, erro);
    if (erro) return false;
    fs::create_symlink(alvo.is_absolute() ? alvo : final.parent_path() / alvo, substituto, erro);
    return !erro;
  }
  if (!fs::exists(situacao)) return true;
  std::ofstream vazio(substituto, std::ios::binary);
  return vazio.is_open();
}

} // namespace

bool mesmo_arquivo(const fs::path &a, const fs::path &b) {
  std::error_code erro;
  return fs::equivalent(a, b, erro) || destino(a) == destino(b);
}

Saidas_Provisorias::Saidas_Provisorias(const std::string &pasta,
                                       const std::vector<fs::path> &poupar)
    : pasta_(pasta), da_biblioteca_(pasta) {
  std::error_code erro;
  if (!fs::is_directory(pasta, erro)) return;
  remove_restos(pasta, poupar);
  std::random_device aleatorio;
  std::string provisoria;
  bool criada = false;
  for (int tentativa = 0; tentativa < 8 && !criada; ++tentativa) {
    // As the library joins a folder and a name.
    provisoria = pasta + static_cast<char>(fs::path::preferred_separator) +
                 std::string(prefixo_temporario) + std::to_string(aleatorio()) +
                 std::to_string(aleatorio());
    criada = fs::create_directory(provisoria, erro);
    if (erro) return;
  }
  if (!criada) return;
  for (const char *nome : nomes_saidas)
    if (!cria_substituto(fs::path(pasta) / nome, fs::path(provisoria) / nome)) {
      fs::remove_all(provisoria, erro);
      return;
    }
  da_biblioteca_ = provisoria;
}

Saidas_Provisorias::~Saidas_Provisorias() {
  std::error_code ignorado;
  if (provisoria()) fs::remove_all(da_biblioteca_, ignorado);
}

std::vector<Saidas_Provisorias::Falha> Saidas_Provisorias::conclui() {
  std::vector<Falha> falhas;
  if (!provisoria()) return falhas;
  for (const char *nome : nomes_saidas) {
    const auto final = fs::path(pasta_) / nome, novo = fs::path(da_biblioteca_) / nome;
    std::error_code sem_novo, sem_final, erro;
    const auto situacao = fs::symlink_status(novo, sem_novo);
    if (fs::is_symlink(situacao)) continue; // the stand-in link, written through
    if (fs::exists(situacao))
      fs::rename(novo, final, erro);
    else if (fs::exists(fs::symlink_status(final, sem_final)))
      fs::remove(final, erro);
    if (erro) falhas.push_back({nome, erro.message()});
  }
  if (falhas.empty()) {
    std::error_code ignorado;
    fs::remove_all(da_biblioteca_, ignorado);
  }
  da_biblioteca_ = pasta_; // what could not be moved stays for the user
  return falhas;
}

} // namespace ferramenta
