#include "leiaute_entrada.h"

#include <algorithm>
#include <fstream>

#include "fiscarel.h"
#include "leitor_linhas.h"
#include "linha_entrada.h"
#include "texto.h"

namespace ferramenta {

namespace {

std::string sem_brancos(const std::string &texto) {
  const auto inicio = texto.find_first_not_of(' ');
  if (inicio == std::string::npos) return {};
  return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

bool consta(const auto &lista, const std::string &codigo) {
  return std::find(std::begin(lista), std::end(lista), codigo) != std::end(lista);
}

} // namespace

std::vector<std::string> leiautes_do_catalogo() {
  std::vector<std::string> codigos;
  for (int32_t i = 0; i < Info_Quantidade_Leiautes(); ++i)
    codigos.emplace_back(Info_Codigo_Leiaute(i));
  return codigos;
}

std::string nomes_do_catalogo() {
  std::string nomes;
  for (const auto &codigo : leiautes_do_catalogo())
    nomes += (nomes.empty() ? "" : ", ") + codigo;
  return nomes;
}

std::string nomes_dos_leiautes() {
  return nomes_do_catalogo() + " e os clássicos " + leiautes_classicos[0] + " a " +
         std::end(leiautes_classicos)[-1];
}

bool leiaute_da_entrada(const std::filesystem::path &arquivo, Leiaute_Entrada &leiaute) {
  std::ifstream entrada(arquivo, std::ios::binary);
  if (!entrada.is_open()) return false;
  leiaute = {};
  Leitor_Linhas leitor(entrada);
  std::string primeira;
  if (leitor.proxima(primeira) != Leitor_Linhas::Resultado::Linha) return true;
  const auto texto = para_cp1252(primeira);
  const auto linha = separa_campos(texto.cp1252);
  if (!texto.valido || !linha.valida || linha.codigo != "0000" || linha.campos.size() < 2)
    return true;
  leiaute.codigo = sem_brancos(std::string(linha.campos[1]));
  if (consta(leiautes_do_catalogo(), leiaute.codigo))
    leiaute.tipo = Leiaute_Entrada::Tipo::Catalogo;
  else if (!consta(leiautes_classicos, leiaute.codigo))
    leiaute.tipo = Leiaute_Entrada::Tipo::Nao_Suportado;
  return true;
}

} // namespace ferramenta
