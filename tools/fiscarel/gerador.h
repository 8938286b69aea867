// Feeds the records of a return to an open run of the library, one call per
// record, and keeps the count of where each one went.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "falhas_gravacao.h"
#include "leiautes.h"
#include "linha_entrada.h"
#include "relato.h"
#include "resumo.h"
#include "texto.h"

namespace ferramenta {

struct Opcoes_Gerador {
  std::string leiaute;              // the catalogue layout of the run; empty in a classic run
  std::filesystem::path erro_txt;   // the run's erro.txt, read for the diagnostics shown
  bool manter_totais = false;       // pass the block closers' counts through unchanged
  bool mostra_diagnosticos = false; // repeat each call's erro.txt text in the messages
  bool exige_totais = false; // an empty closer count is a mistake, not a request to compute it
};

// An input line of block 9 that the library computes (9900, 9990, 9999).
struct Linha_Calculada {
  long numero = 0;
  std::string codigo;
  std::vector<std::string> campos;
};

class Gerador {
public:
  Gerador(Opcoes_Gerador opcoes, Relato &relato, const Falhas_Gravacao &falhas);

  // Once an output could not be written, later lines would only make a
  // damaged file look complete: the run stops.
  bool interrompida() const { return resumo_.interrompida_na_linha > 0; }

  // One record: its physical lines (more than one only for a long text).
  void trata(long numero, const std::vector<std::string> &partes);
  void longo_demais(long numero);
  // The input ended inside a long-text record opened at line `numero`.
  void sem_fim(long numero, long ultima, const std::string &primeira_linha);

  // Block 9 as the library computes it, after the input's own 9001 and 9100.
  Resumo conclui();

  // After the library's last writes (what waited in memory, then log.txt),
  // which may fail too.
  void registra_falhas(Resumo &resumo);

  const std::vector<Linha_Calculada> &calculadas_da_entrada() const { return calculadas_; }

private:
  void ignora(long numero, const std::string &motivo);
  void grava(long numero, const std::string &codigo, Campos_Entrada &campos,
             const Leiaute &leiaute);
  // The count a block closer is written with.
  std::string confere_total(long numero, const std::string &codigo, std::string_view total);
  void bloco_9(const std::string &codigo, const std::vector<std::string> &campos);
  int32_t chama(const std::string &codigo, const char *const *argumentos, std::size_t quantidade,
                std::uintmax_t &antes, bool medir = true);
  // The call (measured) produced a diagnostics block.
  bool diagnosticou();
  void mostra_diagnostico(std::uintmax_t antes);
  // Accepted calls taken back by a batch that could not be written.
  void conta_perdidas(Resumo &resumo, bool esta_incluida);
  std::string onde_ver() const;

  Opcoes_Gerador opcoes_;
  Relato &relato_;
  const Falhas_Gravacao &falhas_;
  Leiautes leiautes_;
  Resumo resumo_;
  int32_t estrutura_na_chamada_ = 0; // structure errors the last accepted call drew
  int32_t blocos_antes_ = 0;         // the library's diagnostics blocks before the call
  int32_t blocos_vistos_ = 0;        // and after the last call that asked,
  bool blocos_conhecidos_ = false;   // if no call came since
  int32_t estrutura_vista_ = 0;      // the run's structure errors after the last call
  // Batched, a failed write takes back the last calls accepted: these count
  // the accepted calls and note which of them were block 9's.
  long chamadas_aceitas_ = 0;
  std::vector<long> calculadas_aceitas_;
  int32_t nao_gravados_vistos_ = 0;
  std::array<long, 256> aceitas_no_bloco_{}, lidas_no_bloco_{}; // by the code's first character
  bool tem_9001_ = false;
  std::vector<Linha_Calculada> calculadas_;
  // Reused from record to record: once grown, reading a line allocates nothing.
  Texto_Convertido texto_;
  Linha_Entrada linha_;
};

} // namespace ferramenta
