#include "base/arquivos.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include "base/chamadas_arquivo.h"
#include "base/mensagens.h"
#include "texto1252.h"

namespace fiscarel {

using namespace literais;

#ifdef _WIN32
// The folder is tested with a separator appended, so a caller's "C:\saida\"
// arrives as "C:\saida\\": GetFileAttributesA accepts that, the C runtime's
// stat does not.
namespace {
DWORD atributos(const std::string &caminho) { return GetFileAttributesA(caminho.c_str()); }
} // namespace

bool Diretorio_Existe(const std::string &caminho) {
  const DWORD info = atributos(caminho);
  return info != INVALID_FILE_ATTRIBUTES && (info & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool Arquivo_Existe(const std::string &caminho) {
  const DWORD info = atributos(caminho);
  return info != INVALID_FILE_ATTRIBUTES && (info & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Caminho_Ocupado(const std::string &caminho) {
  return atributos(caminho) != INVALID_FILE_ATTRIBUTES;
}
#else
bool Diretorio_Existe(const std::string &caminho) {
  struct stat info {};
  return stat(caminho.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Arquivo_Existe(const std::string &caminho) {
  struct stat info {};
  return stat(caminho.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool Caminho_Ocupado(const std::string &caminho) {
  struct stat info {};
  return stat(caminho.c_str(), &info) == 0;
}
#endif

bool Arquivo_Comum(const std::string &caminho) {
  Situacao situacao;
  return Sistema_Arquivos.situacao(caminho.c_str(), &situacao) == 0 &&
         situacao.tipo == Situacao::Tipo::comum;
}

bool Remove_Arquivo(const std::string &caminho) { return std::remove(caminho.c_str()) == 0; }

namespace {

// Files left holding part of a write in this run: they take nothing more.
std::vector<std::string> danificados;

// Writes until every byte is out, through partial writes and interruptions.
// `escritos` tells how far it got.
bool escreve_tudo(Descritor arquivo, std::string_view texto, std::size_t &escritos) {
  while (escritos < texto.size()) {
    const auto resultado =
        Sistema_Arquivos.escreve(arquivo, texto.data() + escritos, texto.size() - escritos);
    if (resultado > 0)
      escritos += static_cast<std::size_t>(resultado);
    else if (resultado == 0 || errno != EINTR)
      return false;
  }
  return true;
}

// Cuts the last `escritos` bytes, the part of a failed write that reached the
// file. Only a failure pays for this: the size before the write is the size
// now less what went in.
bool desfaz(const std::string &caminho, std::size_t escritos) {
  const auto arquivo = Sistema_Arquivos.abre(caminho.c_str(), Abertura::reescrever);
  if (arquivo == descritor_invalido) return false;
  Situacao situacao;
  bool desfeito = Sistema_Arquivos.situacao_aberto(arquivo, &situacao) == 0 &&
                  situacao.tamanho >= static_cast<int64_t>(escritos);
  if (desfeito) {
    int resultado;
    do
      resultado =
          Sistema_Arquivos.trunca(arquivo, situacao.tamanho - static_cast<int64_t>(escritos));
    while (resultado != 0 && errno == EINTR);
    desfeito = resultado == 0;
  }
  // The cut is done once the truncation succeeds, whatever the close says.
  Sistema_Arquivos.fecha(arquivo);
  return desfeito;
}

} // namespace

bool Arquivo_Danificado(const std::string &caminho) {
  return !danificados.empty() &&
         std::find(danificados.begin(), danificados.end(), caminho) != danificados.end();
}

bool Anexa_Arquivo(const std::string &caminho, std::string_view texto) {
  if (Arquivo_Danificado(caminho)) return false;
  const auto arquivo = Sistema_Arquivos.abre(caminho.c_str(), Abertura::anexar);
  if (arquivo == descritor_invalido) return false;
  std::size_t escritos = 0;
  const bool escrito = escreve_tudo(arquivo, texto, escritos);
  // A close that fails may have lost what was written: a failed write too.
  const bool fechado = Sistema_Arquivos.fecha(arquivo) == 0;
  if (escrito && fechado) return true;
  if (escritos > 0 && !desfaz(caminho, escritos)) {
    danificados.push_back(caminho);
    Mostra_Mensagem("Erro. Não foi possível desfazer a gravação incompleta no arquivo "_cp +
                    caminho + "; ele não recebe mais nada nesta geração."_cp);
  }
  return false;
}

void Prepara_Arquivos_Da_Execucao() { danificados.clear(); }

std::string Junta_Caminho(std::string_view diretorio, std::string_view nome) {
  std::string caminho(diretorio);
  caminho += separador_caminho;
  caminho += nome;
  return caminho;
}

} // namespace fiscarel
