#include "geracao/ciclo.h"

#include "base/execucao.h"

#include "achados/achados.h"
#include "achados/erro_txt.h"
#include "base/arquivos.h"
#include "base/mensagens.h"
#include "base/protecao.h"
#include "base/rastro.h"
#include "base/remocao.h"
#include "classico/tabela_registros.h"
#include "dinamica/calculo.h"
#include "dinamica/conferencia_linhas.h"
#include "dinamica/retencao.h"
#include "geracao/estatisticas.h"
#include "gravacao/emissao.h"
#include "gravacao/gravacao.h"
#include "importacao/importacao.h"
#include "leiaute/leiaute.h"
#include "texto1252.h"
#include "validacao/motor.h"
#include "validadores/tabelas_referencia.h"

namespace fiscarel::geracao {

using namespace literais;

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

int32_t situacao = 0; // Situacao()

// Each room ends, highest first: what the run held goes back.
void encerra_salas() {
  importacao::Encerra_Geracao();
  dinamica::Encerra_Retencao();
  dinamica::Encerra_Geracao();
  validacao::Encerra_Geracao();
}

// A call failed inside (memory exhausted): the run ends where it stopped,
// so that nothing stays half open and its memory goes back. The batches are
// written, so that every call that answered 0 has its lines in the files;
// log.txt is not: its counts would be those of a run that did not end.
void interrompe() {
  situacao = -1;
  Iniciado = false;
  try {
    encerra_salas();
  } catch (...) {
  }
  try {
    gravacao::Conclui_Lotes();
  } catch (...) {
  }
  Libera_Listas();
}

} // namespace

int32_t Situacao() { return situacao; }

int32_t Inicia(std::string_view saida, std::string_view entrada, const leiaute::Leiaute *leiaute) {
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
  const bool grava = gravacao::Modo_Gravacao_Atual() != gravacao::Modo_Gravacao::Nenhuma;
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

  // Each room starts, lowest first.
  Iniciado = true;
  situacao = 0;
  Define_Interrupcao(interrompe);
  Prepara_Arquivos_Da_Execucao();
  validadores::Prepara_Tabelas_Da_Execucao();
  gravacao::Prepara_Gravacao();
  achados::Inicia_Geracao();
  // What the last catalogue run computed or added is no longer this run's.
  dinamica::Limpa_Calculados();
  if (leiaute != nullptr) {
    // The store keeps what the rules and the dynamic tables read; the
    // tables' line checks read the same store.
    validacao::Inicia_Geracao(*leiaute);
    dinamica::Inicia_Geracao(*leiaute, validacao::Acervo_Da_Geracao());
    importacao::Inicia_Geracao(*leiaute);
  }
  dinamica::Inicia_Retencao();
  classico::Configura_Tabela_Registros();
  // The notes on the files the run replaced.
  if (!Lista_Obs.empty()) gravacao::Grava_Erros();
  return 0;
}

void Finaliza() {
  achados::Inicia_Chamada();
  if (Iniciado && importacao::Leiaute_Geracao() != nullptr) {
    // The lines still waiting; then the structure still open, and, as in
    // the official program, only a file that would be imported has its
    // calculated lines redone and its content validated: anything else
    // would only repeat the import's faults. A file that could not be
    // written whole (a full disk) is not checked as a whole: its caller may
    // have stopped there, and what it misses is what was not given.
    const bool inteiro = importacao::Conclui_Geracao();
    const auto importacao = achados::Etapa::Importacao;
    const auto erro = achados::Gravidade::Erro;
    if (inteiro && achados::Total(&importacao, &erro) == 0) {
      dinamica::Conclui_Geracao();
      validacao::Conclui_Geracao(importacao::Presentes());
    }
    achados::Grava_Achados(0, "", false);
  }
  if (Iniciado) {
    // Before log.txt, whose counts must tell any batch that could not be written.
    gravacao::Conclui_Lotes();
    Gera_Estatisticas();
    Libera_Listas();
    situacao = gravacao::Houve_Falha() ? -1 : 1;
  }
  encerra_salas();
  Iniciado = false;
}

int32_t Define_Modo(int32_t modo) {
  if (modo < static_cast<int32_t>(gravacao::Modo_Gravacao::Linha) ||
      modo > static_cast<int32_t>(gravacao::Modo_Gravacao::Nenhuma)) {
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
  gravacao::Define_Modo_Gravacao(static_cast<gravacao::Modo_Gravacao>(modo));
  return 0;
}

} // namespace fiscarel::geracao
