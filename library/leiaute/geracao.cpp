/*
 * Writes the records of a run that follows a catalogue layout. Inicia_Geracao sets the active
 * layout, the counts per register and the structure, which the other functions share as file-level
 * state. Grava checks position and fields while building one line, and termina_registro closes
 * scopes, adds the trace, hands the line over and registers it if accepted. Conclui_Geracao and
 * Erros_Estrutura have to be called before Encerra_Geracao, since without an active layout the
 * first does nothing and the second gives 0.
 */
#include "leiaute/geracao.h"

#include <cstring>
#include <string>
#include <vector>

#include "arquivos.h"
#include "emissao.h"
#include "leiaute/estrutura.h"
#include "leiaute/verificacao_campo.h"
#include "listas.h"
#include "mensagens.h"
#include "protecao.h"
#include "texto1252.h"

namespace fiscarel::leiaute {

using namespace literais;

namespace {

// Null while no catalogue run is active. Indices into `contagens` are those of this layout's
// registers.
const Leiaute *ativo = nullptr;
std::vector<Contagem> contagens;
Estrutura estrutura;

// Reused from call to call, so that an accepted record allocates nothing
// once the run has warmed up.
std::string linha;
std::vector<std::size_t> inicios; // where each field starts in `linha`

// Codes have four characters: compared in place, as every record asks.
bool codigo_e(const Registro &registro, const char (&codigo)[5]) {
  return std::memcmp(registro.codigo, codigo, 4) == 0;
}
bool encerramento_de_bloco(const Registro &registro) {
  return registro.nivel == 1 && std::memcmp(registro.codigo + 1, "990", 3) == 0;
}
bool encerramento_do_arquivo(const Registro &registro) { return codigo_e(registro, "9999"); }

// The count a closer must carry: the block's records (the closer included)
// or, for 9999, every record of the file.
int64_t total_calculado(const Registro &registro) {
  // Starts at 1 for the closer itself, which is not yet counted. With one C001 and four other
  // records accepted in block C, C990 must carry 6.
  int64_t total = 1;
  const auto registros = ativo->Registros();
  for (std::size_t i = 0; i < registros.size(); ++i)
    if (encerramento_do_arquivo(registro) || registros[i].Bloco() == registro.Bloco())
      total += contagens[i].ok;
  return total;
}

// An empty count takes the computed one; any other must equal it.
bool confere_total(const Registro &registro, const Campo &campo, std::string_view valor) {
  const auto calculado = std::to_string(total_calculado(registro));
  if (valor.empty()) {
    linha += calculado;
    return true;
  }
  const auto inicio = linha.size();
  const auto falha = Verifica_Campo(campo, valor, linha);
  if (falha != Falha::Nenhuma) {
    Lista_Erros.push_back(Descreve_Falha(campo, falha, valor));
    return false;
  }
  auto informado = std::string_view(linha).substr(inicio);
  // Leading zeros are dropped for the comparison only: 007 matches 7 and stays 007 in the line.
  // The last digit is kept, so 000 compares as 0.
  while (informado.size() > 1 && informado.front() == '0')
    informado.remove_prefix(1);
  if (informado == calculado) return true;
  Lista_Erros.push_back(std::string(campo.nome) + ": quantidade informada difere da calculada (" +
                        calculado + ") :: " + std::string(valor));
  return false;
}

void rastro(const Registro &registro, const char *const *campos, int32_t quantidade) {
  Lista_Campos.Adiciona_Cabecalho(registro.codigo);
  for (std::size_t i = 0; i < registro.quantidade_campos; ++i) {
    const auto recebido =
        static_cast<int32_t>(i) < quantidade ? Argumento(campos[i]) : std::string_view();
    const auto fim = i + 1 < inicios.size() ? inicios[i + 1] : linha.size();
    Lista_Campos.Adiciona_Campo(registro.campos[i].nome, std::string(recebido),
                                linha.substr(inicios[i], fim - inicios[i]));
  }
}

// Ends a record: the structure's scopes and the trace, then the end every
// writer shares (the diagnostics block, or the line of `linhas` records and
// its count); an accepted record takes its place in the structure.
int32_t termina_registro(int indice, bool com_rastro, const char *const *campos, int32_t quantidade,
                         int32_t linhas = 1) {
  const auto &registro = ativo->registros[indice];
  auto &contagem = contagens[indice];
  // Scopes are closed only for a record without errors, and before the diagnostics test, since
  // closing can add an observation to Lista_Obs.
  if (Lista_Erros.empty()) estrutura.Fecha_Escopos(indice);
  const bool com_diagnostico = !Lista_Erros.empty() || !Lista_Obs.empty();
  // The trace cuts its values out of `linha`, so it must come before the line end is added.
  if (com_rastro && com_diagnostico) rastro(registro, campos, quantidade);
  linha += fim_de_linha;
  const auto resultado =
      Conclui_Chamada({contagem.ok, contagem.erros, contagem.obs}, linha, linhas);
  // A record that was not accepted must not open a scope or use up an occurrence.
  if (resultado == 0) estrutura.Registra(indice, linhas);
  return resultado;
}

// The 9900 lines: one per register written so far, in file order, then the
// lines of 9900, 9990 and 9999 themselves.
int32_t escreve_9900(int indice) {
  const auto &registro = ativo->registros[indice];
  linha.clear();
  Lista_Campos.Adiciona_Cabecalho(registro.codigo);
  // The whole set is written by one call; a second would repeat it, so it is refused.
  if (contagens[indice].ok > 0) {
    Lista_Erros.emplace_back(
        "As linhas 9900 já foram gravadas nesta geração: a função foi chamada mais de uma vez"_cp);
    return termina_registro(indice, false, nullptr, 0);
  }
  estrutura.Confere_Posicao(indice, Lista_Erros);
  int32_t linhas = 0;
  const auto registros = ativo->Registros();
  for (std::size_t i = 0; i < registros.size(); ++i) {
    const std::string_view codigo = registros[i].codigo;
    if (contagens[i].ok <= 0 || codigo == "9900" || codigo == "9990" || codigo == "9999") continue;
    linha += "|9900|";
    linha += codigo;
    linha += '|';
    linha += std::to_string(contagens[i].ok);
    linha += "|||\r\n";
    ++linhas;
  }
  linha += "|9900|9900|";
  // With 40 registers listed, the 9900 line counts 43: the 40 plus those of 9900, 9990 and 9999.
  // The last two are announced as 1 each before they are written.
  linha += std::to_string(linhas + 3);
  linha += "|||\r\n";
  // No line end here, because termina_registro adds the last one.
  linha += "|9900|9990|1|||\r\n|9900|9999|1|||";
  return termina_registro(indice, false, nullptr, 0, linhas + 3);
}

} // namespace

const Leiaute *Leiaute_Geracao() { return ativo; }

void Inicia_Geracao(const Leiaute &leiaute) {
  ativo = &leiaute;
  contagens.assign(leiaute.quantidade_registros, Contagem{});
  estrutura.Inicia(leiaute);
}

void Conclui_Geracao() {
  if (ativo != nullptr) estrutura.Conclui();
}

int32_t Erros_Estrutura() { return ativo == nullptr ? 0 : estrutura.Erros(); }

void Encerra_Geracao() {
  ativo = nullptr;
  contagens = {};
  linha = {};
  inicios = {};
}

// The span points into `contagens`, so it must not be kept across Inicia_Geracao or
// Encerra_Geracao.
std::span<const Contagem> Contagens() { return contagens; }

// Needs an active run, as `ativo` is used untested. A malformed call returns -3 before any list or
// count is touched. Fewer fields than the register has are accepted, and the missing ones are
// checked as empty.
int32_t Grava(std::string_view codigo, const char *const *campos, int32_t quantidade) {
  const int indice = ativo->Indice(codigo);
  if (indice < 0 || quantidade < 0 || (quantidade > 0 && campos == nullptr)) return -3;
  const auto &registro = ativo->registros[indice];
  if (quantidade > registro.quantidade_campos) return -3;
  if (codigo_e(registro, "9900")) return quantidade > 0 ? -3 : escreve_9900(indice);

  // A position error does not stop the field checks, so one call reports all the errors of the
  // record.
  estrutura.Confere_Posicao(indice, Lista_Erros);
  const bool com_total = encerramento_de_bloco(registro) || encerramento_do_arquivo(registro);
  linha.clear();
  linha += '|';
  linha += registro.codigo;
  linha += '|';
  inicios.clear();
  for (std::size_t i = 0; i < registro.quantidade_campos; ++i) {
    const auto &campo = registro.campos[i];
    const auto recebido =
        static_cast<int32_t>(i) < quantidade ? Argumento(campos[i]) : std::string_view();
    const auto valor = Sem_Brancos(recebido);
    inicios.push_back(linha.size());
    if (com_total && i == 0) {
      if (!confere_total(registro, campo, valor)) linha.resize(inicios[i]), linha += valor;
    } else if (const auto falha = Verifica_Campo(campo, valor, linha); falha != Falha::Nenhuma) {
      Lista_Erros.push_back(Descreve_Falha(campo, falha, valor));
      // Verifica_Campo may have appended part of a value; the line goes back to the field's start
      // and takes the value as given.
      linha.resize(inicios[i]);
      linha += valor;
    }
    linha += '|';
  }
  return termina_registro(indice, true, campos, quantidade);
}

bool Escritor_Fixo_Permitido(const char *codigo) {
  // Holds only while no catalogue run is active; otherwise the user is told which call to use.
  if (ativo == nullptr) return true;
  Mostra_Mensagem("Registro" + std::string(codigo) + ": esta geração segue o leiaute "_cp +
                  ativo->codigo +
                  "; grave os registros com Grava_Registro(codigo, campos, quantidade)");
  return false;
}

} // namespace fiscarel::leiaute
