// Lookups of a code in the reference tables of the run's input folder.
#include "validadores/tabelas_referencia.h"

#include "base/execucao.h"
#include "base/mensagens.h"
#include "texto1252.h"
#include "validadores/tabela_codigos.h"
#include "validadores/validadores.h"

namespace fiscarel::validadores {

using namespace literais;

namespace {

struct Referencia {
  const std::string &caminho;
  Tabela_Codigos tabela;
  bool avisada = false; // its message was shown in this run
};

Referencia cfop{Arquivo_CFOP, {4, Coluna::exata}};
Referencia ncm{Arquivo_NCM, {8, Coluna::exata}};
Referencia municipio{Arquivo_Municipio, {7, Coluna::exata}};
Referencia pais{Arquivo_Pais, {4, Coluna::aparada}};

const std::string *nao_lida = nullptr;

const char *motivo(Falha_Tabela falha) {
  switch (falha) {
  case Falha_Tabela::ausente:
    return "o arquivo não existe"_cp;
  case Falha_Tabela::sem_permissao:
    return "sem permissão de leitura"_cp;
  case Falha_Tabela::nao_comum:
    return "não é um arquivo comum"_cp;
  case Falha_Tabela::grande:
    return "o arquivo passa de 16 MiB"_cp;
  case Falha_Tabela::leitura:
  case Falha_Tabela::nenhuma:
    break;
  }
  return "erro de leitura";
}

// True when a data line of the table begins with the code. `valor` is a
// normalised field: its last character, whatever it is, is the terminator.
bool consta_na_tabela(std::string_view valor, Referencia &referencia) {
  nao_lida = nullptr;
  if (!Verifica_Inicio()) return false;
  const auto codigo = valor.substr(0, valor.empty() ? 0 : valor.size() - 1);
  const auto falha = referencia.tabela.Atualiza(referencia.caminho);
  if (falha == Falha_Tabela::nenhuma) return referencia.tabela.Contem(codigo);
  nao_lida = &referencia.caminho;
  if (!referencia.avisada) {
    referencia.avisada = true;
    Mostra_Mensagem("Erro. Não foi possível ler a tabela de referência "_cp + referencia.caminho +
                    ": " + motivo(falha));
  }
  return false;
}

} // namespace

const std::string *Tabela_Nao_Lida() { return nao_lida; }

void Esquece_Tabela_Nao_Lida() { nao_lida = nullptr; }

void Prepara_Tabelas_Da_Execucao() {
  for (auto *referencia : {&cfop, &ncm, &municipio, &pais})
    referencia->avisada = false;
}

bool vCOD_CFOP(std::string_view valor) { return consta_na_tabela(valor, cfop); }

bool vCOD_NCM(std::string_view valor) { return consta_na_tabela(valor, ncm); }

bool vCod_Municipio(std::string_view valor) { return consta_na_tabela(valor, municipio); }

bool vCOD_PAIS(std::string_view valor) { return consta_na_tabela(valor, pais); }

} // namespace fiscarel::validadores
