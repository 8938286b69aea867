/*
 * Supplies the fuzz targets with their folders, their view of the output files and the parsing of
 * input lines. The first use of pastas() creates the temporary folder and its small tables, and
 * later uses return the same paths. A target takes a snapshot with fotografa(), makes a call,
 * takes another, and reads what was appended with le_desde() from the earlier size; a size of -1
 * marks a missing file and is read from the start.
 */
#include "apoio_fuzz.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "fiscarel.h"

namespace fuzz {

namespace fs = std::filesystem;

long mensagens_recebidas = 0;

void falha(const std::string &motivo) {
  std::fprintf(stderr, "\n*** invariante violada: %s\n", motivo.c_str());
  std::abort();
}

namespace {

void grava(const fs::path &caminho, std::string_view conteudo) {
  std::ofstream arquivo(caminho, std::ios::binary);
  arquivo.write(conteudo.data(), static_cast<std::streamsize>(conteudo.size()));
}

fs::path raiz;

void remove_raiz() {
  std::error_code ignorado;
  fs::remove_all(raiz, ignorado);
}

Pastas cria_pastas() {
  std::string modelo = (fs::temp_directory_path() / "fiscarel-fuzz-XXXXXX").string();
  if (mkdtemp(modelo.data()) == nullptr) falha("não foi possível criar a pasta temporária");
  raiz = modelo;
  // Registered once raiz holds the path. A broken invariant ends in std::abort, which runs no exit
  // handlers, so the folder then stays on disk.
  std::atexit(remove_raiz);
  const auto saida = raiz / "saida", tabelas = raiz / "tabelas";
  fs::create_directories(saida);
  fs::create_directories(tabelas);
  grava(tabelas / "cfop.res", "CFOP;DESCRICAO\r\n5101;Venda\r\n1101;Compra\r\n");
  grava(tabelas / "ncm.res", "NCM;DESCRICAO\r\n01012100;Cavalos\r\n");
  grava(tabelas / "municipio.res", "COD_MUN;MUNICIPIO;UF\r\n3550308;Sao Paulo;SP\r\n");
  grava(tabelas / "pais.res", "PAIS;NOME\r\n105 ;BRASIL\r\n249 ;ESTADOS UNIDOS\r\n");
  return {saida.string(), tabelas.string()};
}

void FISCAREL_CALL conta(const char *) { ++mensagens_recebidas; }

} // namespace

const Pastas &pastas() {
  static const Pastas criadas = cria_pastas();
  return criadas;
}

std::string saida(std::string_view nome) { return (fs::path(pastas().saida) / nome).string(); }

void silencia_mensagens() { Define_Tratador_Mensagem(conta); }

std::intmax_t tamanho(const std::string &arquivo) {
  struct stat info {};
  return stat(arquivo.c_str(), &info) == 0 ? static_cast<std::intmax_t>(info.st_size) : -1;
}

std::string le_desde(const std::string &arquivo, std::intmax_t posicao) {
  std::ifstream entrada(arquivo, std::ios::binary);
  entrada.seekg(posicao < 0 ? 0 : posicao);
  return std::string(std::istreambuf_iterator<char>(entrada), {});
}

Fotografia fotografa() {
  return {tamanho(saida("SPEDECF.txt")), tamanho(saida("erro.txt")), tamanho(saida("log.txt"))};
}

std::vector<std::string> separa(std::string_view texto, char separador) {
  std::vector<std::string> partes;
  for (;;) {
    const auto fim = texto.find(separador);
    partes.emplace_back(texto.substr(0, fim));
    if (fim == std::string_view::npos) return partes;
    // Skips the separator too, so "a||b" gives "a", "", "b" and "a|" gives "a", "".
    texto.remove_prefix(fim + 1);
  }
}

bool linhas_bem_formadas(std::string_view texto) {
  while (!texto.empty()) {
    const auto fim = texto.find("\r\n");
    if (fim == std::string_view::npos) return false;
    const auto linha = texto.substr(0, fim);
    if (linha.find_first_of("\r\n") != std::string_view::npos) return false;
    // Seven is "|", a code of four characters and two more bars: "|0001||" passes, "|0001|" does
    // not. The size test comes first, which keeps index 5 in range.
    if (linha.size() < 7 || linha[0] != '|' || linha[5] != '|' || linha.back() != '|') return false;
    texto.remove_prefix(fim + 2);
  }
  return true;
}

Chamada::Chamada(const std::string &linha, std::string (*decodifica)(const std::string &)) {
  auto partes = separa(linha, '|');
  codigo = std::move(partes[0]);
  for (std::size_t i = 1; i < partes.size(); ++i)
    campos.push_back(decodifica(partes[i]));
  // Needs its own loop after campos is complete, since a growing vector moves its strings and
  // would leave earlier pointers dangling.
  for (const auto &campo : campos)
    ponteiros.push_back(campo == "\x1D" ? nullptr : campo.c_str());
}

} // namespace fuzz
