#include "execucao.h"

#include <filesystem>

#include "falhas_gravacao.h"
#include "fiscarel.h"
#include "leitor_registros.h"
#include "progresso.h"
#include "texto.h"

namespace ferramenta {

namespace fs = std::filesystem;

bool abre_entrada(const std::string &caminho, std::ifstream &entrada, Leiaute_Entrada &leiaute,
                  Relato &relato) {
  std::error_code erro;
  if (!fs::is_directory(caminho, erro)) entrada.open(caminho, std::ios::binary);
  if (!entrada.is_open() || !leiaute_da_entrada(caminho, leiaute)) {
    relato.escreve("fiscarel: não foi possível ler o arquivo de entrada " + caminho);
    return false;
  }
  if (leiaute.tipo == Leiaute_Entrada::Tipo::Nao_Suportado) {
    relato.escreve(
        "fiscarel: linha 1: leiaute " + citacao(leiaute.codigo) +
        " (COD_VER do 0000) não suportado; leiautes suportados: " + nomes_dos_leiautes());
    return false;
  }
  return true;
}

bool entrada_fora_das_saidas(const std::string &entrada, const std::string &saida, Relato &relato) {
  std::error_code erro;
  for (const char *nome : nomes_saidas) {
    if (fs::equivalent(entrada, fs::path(saida) / nome, erro)) {
      relato.escreve("fiscarel: o arquivo de entrada é o " + std::string(nome) +
                     " da pasta de saída, que a geração substituiria; use outra pasta de saída.");
      return false;
    }
  }
  return true;
}

bool inicia_execucao(const std::string &saida, const std::string &tabelas,
                     const Leiaute_Entrada &leiaute, int32_t modo) {
  if (Define_Modo_Gravacao(modo) != 0) return false;
  if (leiaute.tipo == Leiaute_Entrada::Tipo::Catalogo)
    return Inicia_ECF(saida.c_str(), tabelas.c_str(), leiaute.codigo.c_str()) == 0;
  return Inicia_SPED(saida.c_str(), tabelas.c_str()) == 0;
}

void le_registros(std::istream &entrada, const std::string &catalogo, Gerador &gerador,
                  Progresso *progresso, Relato &relato) {
  Leitor_Registros leitor(entrada, catalogo.empty() ? std::map<std::string, std::string>{}
                                                    : marcas_de_fim(catalogo));
  std::vector<std::string> partes;
  using Resultado = Leitor_Registros::Resultado;
  for (auto lido = leitor.proximo(partes); lido != Resultado::Fim; lido = leitor.proximo(partes)) {
    if (lido == Resultado::Longa_Demais)
      gerador.longo_demais(leitor.primeira_linha());
    else if (lido == Resultado::Sem_Fim)
      gerador.sem_fim(leitor.primeira_linha(), leitor.ultima_linha(), partes.front());
    else
      gerador.trata(leitor.primeira_linha(), partes);
    if (gerador.interrompida()) {
      relato.escreve("fiscarel: geração interrompida na linha " +
                     std::to_string(leitor.ultima_linha()) +
                     ": um arquivo de saída não pôde ser gravado.");
      break;
    }
    if (progresso != nullptr) progresso->avanca(leitor.ultima_linha(), leitor.bytes_lidos());
  }
}

std::uintmax_t tamanho_do_arquivo(const std::string &caminho) {
  std::error_code erro;
  const auto bytes = fs::file_size(caminho, erro);
  return erro ? 0 : bytes;
}

} // namespace ferramenta
