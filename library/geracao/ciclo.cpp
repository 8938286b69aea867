#include "geracao/ciclo.h"

#include "achados/achados.h"
#include "base/arquivos.h"
#include "classico/tabela_registros.h"
#include "dinamica/calculo.h"
#include "dinamica/retencao.h"
#include "classico/conclusao.h"
#include "geracao/estatisticas.h"
#include "gravacao/gravacao.h"
#include "importacao/importacao.h"
#include "base/rastro.h"
#include "base/mensagens.h"
#include "base/remocao.h"
#include "texto1252.h"
#include "validadores/tabelas_referencia.h"

namespace fiscarel {

using namespace literais;

bool Iniciado = false;

std::string Arquivo_SPED;
std::string Arquivo_Erro;
std::string Arquivo_Log;
std::string Arquivo_CFOP;
std::string Arquivo_Municipio;
std::string Arquivo_NCM;
std::string Arquivo_Pais;

bool Verifica_Inicio() {
  if (!Iniciado)
    Mostra_Mensagem(
        "-0   Função Inicia_SPED não foi chamada antes de chamar uma função de registro"_cp);
  return Iniciado;
}

namespace {

struct Tabela_Entrada {
  const std::string &caminho;
  const char *mensagem;
};

// An empty folder text is no folder: joined with a file name it would name
// a file at the root of the file system.
bool diretorio_presente(std::string_view diretorio, const char *mensagem,
                        const char *mensagem_vazio) {
  if (diretorio.empty()) {
    Mostra_Mensagem(mensagem_vazio);
    return false;
  }
  const std::string com_barra = std::string(diretorio) + separador_caminho;
  if (Diretorio_Existe(com_barra)) return true;
  Mostra_Mensagem(mensagem + com_barra);
  return false;
}

bool tabelas_presentes() {
  const Tabela_Entrada tabelas[] = {
      {Arquivo_CFOP, "Erro. O arquivo de entrada CFOP.RES não foi encontrado em "_cp},
      {Arquivo_Municipio, "Erro. O arquivo de entrada MUNICIPIO.RES não foi encontrado em "_cp},
      {Arquivo_NCM, "Erro. O arquivo de entrada NCM.RES não foi encontrado em "_cp},
      {Arquivo_Pais, "Erro. O arquivo de entrada PAIS.RES não foi encontrado em "_cp},
  };
  for (const auto &tabela : tabelas) {
    if (!Arquivo_Existe(tabela.caminho)) {
      Mostra_Mensagem(tabela.mensagem + tabela.caminho);
      return false;
    }
    // A FIFO or a device would hang or flood the lookups.
    if (!Arquivo_Comum(tabela.caminho)) {
      Mostra_Mensagem("Erro. A tabela de entrada "_cp + tabela.caminho +
                      " não é um arquivo comum"_cp);
      return false;
    }
  }
  return true;
}

// Removes what an earlier run left, noting each replaced file. Every file is
// checked before the first is removed: false, with nothing removed, when one
// of them cannot be.
bool remove_saidas_anteriores(std::string_view saida) {
  const Tabela_Entrada saidas[] = {
      {Arquivo_SPED,
       "\tO arquivo de SPED previamente existente foi substituído pelo novo arquivo gerado."_cp},
      {Arquivo_Erro,
       "\tO arquivo de ERRO previamente existente foi substituído pelo novo arquivo gerado."_cp},
      {Arquivo_Log,
       "\tO arquivo de LOG previamente existente foi substituído pelo novo arquivo gerado."_cp},
  };
  const auto nao_removido = [](const std::string &caminho) {
    Mostra_Mensagem("Erro. Não foi possível remover o arquivo "_cp + caminho);
    return false;
  };
  const std::string pasta = std::string(saida) + separador_caminho;
  for (const auto &anterior : saidas)
    if (Caminho_Ocupado(anterior.caminho) && !Pode_Remover(pasta, anterior.caminho))
      return nao_removido(anterior.caminho);
  for (const auto &anterior : saidas) {
    if (!Caminho_Ocupado(anterior.caminho)) continue;
    if (!Remove_Arquivo(anterior.caminho)) return nao_removido(anterior.caminho);
    Lista_Obs.emplace_back(anterior.mensagem);
  }
  return true;
}

} // namespace

int32_t Inicia_SPED(std::string_view saida, std::string_view entrada) {
  if (Iniciado) return -1;
  Limpa_Listas();

  Arquivo_SPED = Junta_Caminho(saida, "SPEDECF.txt");
  Arquivo_Erro = Junta_Caminho(saida, "erro.txt");
  Arquivo_Log = Junta_Caminho(saida, "log.txt");
  Arquivo_CFOP = Junta_Caminho(entrada, "cfop.res");
  Arquivo_Municipio = Junta_Caminho(entrada, "municipio.res");
  Arquivo_NCM = Junta_Caminho(entrada, "ncm.res");
  Arquivo_Pais = Junta_Caminho(entrada, "pais.res");

  // A start that cannot be completed leaves no run open, so that the caller
  // sees the failure in the result and old files stay where they were.
  const bool grava = Modo_Gravacao_Atual() != Modo_Gravacao::Nenhuma;
  if ((grava && !diretorio_presente(saida, "Erro. Diretório de saída informado inexistente. "_cp,
                                    "Erro. Diretório de saída não informado."_cp)) ||
      !diretorio_presente(entrada, "Erro. Diretório de entrada informado inexistente. "_cp,
                          "Erro. Diretório de entrada não informado."_cp) ||
      !tabelas_presentes())
    return -2;
  if (grava && !remove_saidas_anteriores(saida)) {
    Limpa_Listas();
    return -2;
  }

  Iniciado = true;
  achados::Inicia_Geracao();
  // What the last catalogue run computed or added is no longer this run's.
  dinamica::Limpa_Calculados();
  dinamica::Inicia_Retencao();
  Prepara_Arquivos_Da_Execucao();
  Prepara_Gravacao();
  validacao::Prepara_Tabelas_Da_Execucao();
  if (!Lista_Obs.empty()) Grava_Erros();
  Configura_Tabela_Registros();
  return 0;
}

void Finaliza_SPED() {
  achados::Inicia_Chamada();
  if (Iniciado) {
    leiaute::Conclui_Geracao();
    // Before log.txt, whose counts must tell any batch that could not be written.
    Conclui_Lotes();
    Gera_Estatisticas();
    Libera_Listas();
  }
  leiaute::Encerra_Geracao();
  Iniciado = false;
}

int32_t Define_Modo(int32_t modo) {
  if (modo < static_cast<int32_t>(Modo_Gravacao::Linha) ||
      modo > static_cast<int32_t>(Modo_Gravacao::Nenhuma)) {
    Mostra_Mensagem("Erro. Modo de gravação desconhecido: "_cp + std::to_string(modo) +
                    "; os modos são 0 (linha a linha), 1 (em lote) e 2 (sem gravar nada)."_cp);
    return -3;
  }
  // The files of an open run are already being written in its own mode.
  if (Iniciado) {
    Mostra_Mensagem(
        "Erro. O modo de gravação não muda durante uma geração: chame Define_Modo_Gravacao antes de Inicia_SPED ou depois de Finaliza_SPED."_cp);
    return -1;
  }
  Define_Modo_Gravacao(static_cast<Modo_Gravacao>(modo));
  return 0;
}

} // namespace fiscarel
