/*
 * Follows a catalogue run record by record and reports where it departs from the layout's
 * structure. Inicia derives tables per register from the layout and resets the run's state. For
 * each record Confere_Posicao tests the place, Fecha_Escopos ends the scopes the record leaves,
 * and Registra opens its own scope; Conclui ends what is still open. Closing has to come before
 * Registra, which zeroes the counts that closing reads. Position errors go into the caller's list
 * and missing children go out through relata, but both add to the same total.
 */
#include "leiaute/estrutura.h"

#include "emissao.h"
#include "listas.h"
#include "texto1252.h"

namespace fiscarel::leiaute {

using namespace literais;

namespace {

bool abertura(const Registro &registro) {
  return registro.nivel == 1 && std::string_view(registro.codigo).substr(1) == "001";
}
bool encerramento(const Registro &registro) {
  return registro.nivel == 1 && std::string_view(registro.codigo).substr(1) == "990";
}
bool final_do_arquivo(const Registro &registro) {
  return std::string_view(registro.codigo) == "9999";
}

// What each register opens or closes, known from the start of the run: every
// record asks, and the code need not be read again.
enum Papel : uint8_t { abre_bloco = 1, fecha_bloco = 2, fecha_arquivo = 4 };

// At level 1, C001 gives 1 and C990 gives 2; 9999 gives 4, and its last three characters, 999,
// keep it from passing for a block closer. Other registers give 0.
uint8_t papel_de(const Registro &registro) {
  return (abertura(registro) ? abre_bloco : 0) | (encerramento(registro) ? fecha_bloco : 0) |
         (final_do_arquivo(registro) ? fecha_arquivo : 0);
}

// Returned as a std::string so that the messages can be joined with +, which two plain character
// pointers do not allow.
std::string codigo_de(const Registro &registro) { return registro.codigo; }

} // namespace

void Estrutura::Inicia(const Leiaute &leiaute) {
  leiaute_ = &leiaute;
  const auto registros = leiaute.Registros();
  int nivel_maximo = 0;
  for (const auto &registro : registros)
    nivel_maximo = std::max<int>(nivel_maximo, registro.nivel);
  abertos_.assign(nivel_maximo + 1, -1);
  no_pai_.assign(registros.size(), 0);
  fim_escopo_.assign(registros.size(), 0);
  ordem_bloco_.assign(registros.size(), 0);
  papel_.resize(registros.size());
  // Descendants follow their ancestor in file order, up to the next register
  // at its level or above.
  for (std::size_t i = 0; i < registros.size(); ++i) {
    std::size_t fim = i + 1;
    // With levels 0, 1, 2, 2, 1 the register at index 1 gets the end 4: indices 2 and 3 are its
    // descendants.
    while (fim < registros.size() && registros[fim].nivel > registros[i].nivel)
      ++fim;
    fim_escopo_[i] = static_cast<uint16_t>(fim);
    papel_[i] = papel_de(registros[i]);
    // The position grows by one where the block letter changes, so comparing two positions tells
    // which block comes first.
    ordem_bloco_[i] =
        i == 0 ? 0
               : ordem_bloco_[i - 1] + (registros[i].Bloco() != registros[i - 1].Bloco() ? 1 : 0);
  }
  bloco_atual_ = -1;
  abertura_bloco_ = -1;
  encerrado_ = false;
  erros_ = 0;
}

void Estrutura::Confere_Posicao(int indice, std::vector<std::string> &erros) {
  const auto &registro = leiaute_->registros[indice];
  const auto antes = erros.size();
  // The tests form one chain, so a misplaced register gets a single position error, the first that
  // applies.
  if (encerrado_) {
    erros.push_back(codigo_de(registro) + " fora de lugar: nenhum registro vem depois do 9999");
  } else if (registro.pai < 0) {
    if (abertos_[0] >= 0) erros.emplace_back("O registro deve ocorrer uma única vez no arquivo"_cp);
  } else if (abertos_[registro.nivel - 1] != registro.pai) {
    // The parent must be the register open one level above. Until 0000 is written that slot holds
    // -1, so its children are refused.
    erros.push_back(codigo_de(registro) + " fora de lugar: deve vir sob " +
                    codigo_de(leiaute_->registros[registro.pai]));
  } else if (ordem_bloco_[indice] < bloco_atual_) {
    erros.push_back(codigo_de(registro) + " fora de lugar: o bloco " + registro.Bloco() +
                    " vem antes no arquivo");
  } else if (ordem_bloco_[indice] > bloco_atual_ &&
             (papel_[indice] & (abre_bloco | fecha_arquivo)) == 0) {
    // A later block is entered through its 001 register; 9999 is exempt and may come without one.
    erros.push_back(codigo_de(registro) + " fora de lugar: o bloco " + registro.Bloco() +
                    " começa pelo "_cp + registro.Bloco() + "001");
  }
  // The limit is tested only when the position is right, because no_pai_ counts under the parent
  // now open. With a maximum of 3 and 3 already written, the next one is refused.
  if (erros.size() == antes && registro.pai >= 0 && registro.maximo > 0 &&
      no_pai_[indice] >= registro.maximo) {
    const auto &pai = leiaute_->registros[registro.pai];
    if (registro.maximo == 1 && pai.pai < 0)
      erros.emplace_back("O registro deve ocorrer uma única vez no arquivo"_cp);
    else
      erros.push_back(codigo_de(registro) + ": ocorrência máxima atingida ("_cp +
                      std::to_string(registro.maximo) + " sob o " + codigo_de(pai) + ")");
  }
  // Each of these is a structure error of the file.
  erros_ += static_cast<int32_t>(erros.size() - antes);
}

void Estrutura::relata(const Registro &pai, const std::vector<std::string> &erros,
                       const std::vector<std::string> &observacoes) {
  erros_ += static_cast<int32_t>(erros.size());
  Grava_Bloco_Registro(pai.codigo, erros, observacoes);
}

// The scope of a register ends: each required child that never came under
// it is reported under its code.
void Estrutura::fecha(int indice) {
  const auto &pai = leiaute_->registros[indice];
  std::vector<std::string> faltas;
  // The scope also holds deeper descendants; the parent test skips them, as they are judged when
  // their own parent closes.
  for (int filho = indice + 1; filho < fim_escopo_[indice]; ++filho) {
    const auto &registro = leiaute_->registros[filho];
    // Whole blocks may be absent: the official program fills them itself.
    if (registro.pai != indice || registro.minimo == 0 || registro.nivel <= 1) continue;
    if (no_pai_[filho] == 0)
      faltas.push_back("Registro " + codigo_de(registro) +
                       " obrigatório ausente: deve haver pelo menos um sob o "_cp + pai.codigo);
  }
  if (!faltas.empty()) relata(pai, faltas, {});
}

void Estrutura::Fecha_Escopos(int indice) {
  const auto &registro = leiaute_->registros[indice];
  // Deepest level first, down to the register's own: a new level 2 register ends an open level 3
  // scope, then the level 2 one before it.
  for (int nivel = static_cast<int>(abertos_.size()) - 1; nivel >= registro.nivel; --nivel) {
    if (abertos_[nivel] >= 0) fecha(abertos_[nivel]);
    abertos_[nivel] = -1;
  }
  // Entering a later block with the opener still set means the closer never came. This is an
  // observation, so it does not add to erros_.
  if (ordem_bloco_[indice] > bloco_atual_ && abertura_bloco_ >= 0) {
    const auto &aberta = leiaute_->registros[abertura_bloco_];
    Lista_Obs.push_back(std::string("Bloco ") + aberta.Bloco() +
                        " sem o registro de encerramento " + aberta.Bloco() + "990");
    abertura_bloco_ = -1;
  }
}

void Estrutura::Registra(int indice, int32_t linhas) {
  const auto &registro = leiaute_->registros[indice];
  abertos_[registro.nivel] = indice;
  no_pai_[indice] += linhas;
  // A new parent instance: its descendants start counting again.
  for (int i = indice + 1; i < fim_escopo_[indice]; ++i)
    no_pai_[i] = 0;
  bloco_atual_ = std::max<int>(bloco_atual_, ordem_bloco_[indice]);
  if (papel_[indice] & abre_bloco) abertura_bloco_ = indice;
  if (papel_[indice] & fecha_bloco) abertura_bloco_ = -1;
  if (papel_[indice] & fecha_arquivo) encerrado_ = true;
}

void Estrutura::Conclui() {
  // Level 0 keeps its slot, which the 9999 test below needs to tell a started file from an empty
  // run.
  for (int nivel = static_cast<int>(abertos_.size()) - 1; nivel >= 1; --nivel)
    if (abertos_[nivel] >= 0) fecha(abertos_[nivel]), abertos_[nivel] = -1;
  std::vector<std::string> faltas, observacoes;
  if (abertura_bloco_ >= 0) {
    const auto bloco = leiaute_->registros[abertura_bloco_].Bloco();
    observacoes.push_back(std::string("Bloco ") + bloco + " sem o registro de encerramento " +
                          bloco + "990");
  }
  if (abertos_[0] >= 0 && !encerrado_) faltas.emplace_back("Arquivo sem o registro 9999");
  if (!faltas.empty() || !observacoes.empty()) relata(leiaute_->registros[0], faltas, observacoes);
}

} // namespace fiscarel::leiaute
