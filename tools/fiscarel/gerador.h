// Feeds the records of a return to an open run of the library, one call per
// record, reports every finding of each call and keeps the count of where
// each record went.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "achado.h"
#include "falhas_gravacao.h"
#include "leiautes.h"
#include "linha_entrada.h"
#include "relato.h"
#include "relatorio.h"
#include "resumo.h"
#include "texto.h"

namespace ferramenta {

struct Opcoes_Gerador {
  std::string leiaute;        // the input's COD_VER
  bool catalogo = false;      // a catalogue layout (the others are classic)
  bool manter_totais = false; // classic: pass the block closers' counts through unchanged
  bool conferencia = false;   // checking a file as it stands: an empty closer count is a fault
  bool calcular = false;      // the library adds the calculated lines of the dynamic tables
  bool marca_utf8 = false;    // the input opens with UTF-8's byte order mark
};

// An input line of block 9 that the library computes (9900, 9990, 9999).
struct Linha_Calculada {
  long numero = 0;
  std::string codigo;
  std::vector<std::string> campos;
};

class Gerador {
public:
  // `relato` takes what is not a finding of the input: an output that could
  // not be written.
  Gerador(Opcoes_Gerador opcoes, Relatorio &relatorio, Relato &relato,
          const Falhas_Gravacao &falhas);

  // Once an output could not be written, later lines would only make a
  // damaged file look complete: the run stops. So it does when a library
  // call failed inside (memory exhausted): the library has ended the run.
  bool interrompida() const { return resumo_.interrompida_na_linha > 0; }
  // Why, for the user: "um arquivo de saída não pôde ser gravado".
  std::string motivo_da_interrupcao() const { return ferramenta::motivo_da_interrupcao(resumo_); }

  // One record: its physical lines (more than one only for a long text).
  void trata(long numero, const std::vector<std::string> &partes);
  void em_branco(long numero);
  void longo_demais(long numero);
  // A long text opened at line `numero` that did not end before line `fim`
  // (the next record, or the end of the input when `fim` is 0).
  void sem_fim(long numero, long fim, const std::string &primeira_linha);
  // A line with no end in sight, which ended the reading at byte `byte`.
  void sem_fim_de_linha(long numero, std::uintmax_t byte);

  // Block 9 as the library computes it, after the input's own 9001 and
  // 9100, compared with the input's; then the end of the run.
  Resumo conclui();

private:
  void ilegivel(long numero, std::string_view bruto, const char *regra, const std::string &motivo);
  void grava(long numero, const std::string &codigo, Campos_Entrada &campos);
  // The count a classic block closer is written with.
  std::string total_classico(long numero, const std::string &codigo, std::string_view total);
  void bloco_9(const std::string &codigo, const std::vector<std::string> &campos);
  void compara_bloco_9();
  // The calculated lines the library added, which its block 9 counts.
  void conta_acrescentadas();
  // A finding of the tool's own, into the run's.
  void registra(long numero, const std::string &registro, int numero_campo,
                const std::string &valor, const char *regra, const std::string &mensagem,
                Gravidade gravidade);
  // The library counts the calls whose lines it could not write; batched,
  // those are also the last accepted before a failed write. The input lines
  // among them move from accepted to not written.
  void conta_perdidas(bool esta_incluida);
  // After a library call that did not answer 0: whether it failed inside
  // and the library ended the run there (at input line `numero`).
  bool encerrada_pela_biblioteca(long numero);
  // The findings of the library's last call into the report, with the text
  // of line `numero` (Windows-1252 when `cp1252`, else the raw input bytes);
  // answers whether one of them is a warning about that line.
  bool drena(long numero, std::string_view texto, bool cp1252);

  Opcoes_Gerador opcoes_;
  Relatorio &relatorio_;
  Relato &relato_;
  const Falhas_Gravacao &falhas_;
  Leiautes leiautes_;
  Resumo resumo_;
  std::array<long, 256> aceitas_no_bloco_{}; // classic: by the code's first character
  std::map<std::string, long> aceitas_por_registro_;
  // The codes of the run's layout, for the lines the library adds.
  std::set<std::string> codigos_;
  bool tem_9001_ = false;
  long chamadas_aceitas_ = 0;            // accepted calls, the tool's block 9 included
  std::vector<long> calculadas_aceitas_; // which of them were the tool's block 9
  int32_t nao_gravados_vistos_ = 0;
  std::vector<Linha_Calculada> calculadas_;
  Codificacao_Entrada codificacao_;
  // Reused from record to record: once grown, reading a line allocates nothing.
  Texto_Convertido texto_;
  Linha_Entrada linha_;
  std::vector<Achado> achados_;
  std::string texto_utf8_;
};

} // namespace ferramenta
