#include "gerador.h"

#include <fstream>

#include "fiscarel.h"
#include "leitor_linhas.h"
#include "linha_entrada.h"
#include "texto.h"

namespace ferramenta {

namespace fs = std::filesystem;
// Codes are compared as views: inline, with no call to compare on every line.
using namespace std::string_view_literals;

namespace {

std::uintmax_t tamanho(const fs::path &arquivo) {
  std::error_code erro;
  const auto bytes = fs::file_size(arquivo, erro);
  return erro ? 0 : bytes;
}

// X990 of blocks 0 to Y: the closers that carry their block's line count.
bool encerra_bloco(const std::string &codigo) {
  return codigo.size() == 4 && codigo[0] != '9' && codigo[1] == '9' && codigo[2] == '9' &&
         codigo[3] == '0';
}

// 9900, 9990 and 9999 are computed by the library from what it accepted.
bool calculado_pela_biblioteca(const std::string &codigo) {
  return codigo_igual(codigo, "9900") || codigo_igual(codigo, "9990") ||
         codigo_igual(codigo, "9999");
}

std::string campos(int quantidade) {
  return std::to_string(quantidade) + (quantidade == 1 ? " campo" : " campos");
}

Leiautes leiautes_da_execucao(const std::string &leiaute) {
  return leiaute.empty() ? Leiautes() : Leiautes(leiaute);
}

// The text of a record in Windows-1252, its physical lines joined by CR LF,
// into `registro` (kept by the caller).
void converte(const std::vector<std::string> &partes, Texto_Convertido &registro) {
  registro.cp1252.clear();
  registro.problema.clear();
  registro.valido = true;
  for (std::size_t i = 0; i < partes.size() && registro.valido; ++i) {
    if (i > 0) registro.cp1252 += "\r\n";
    anexa_cp1252(partes[i], registro);
    if (!registro.valido && partes.size() > 1)
      registro.problema += " (linha " + std::to_string(i + 1) + " do registro)";
  }
}

} // namespace

Gerador::Gerador(Opcoes_Gerador opcoes, Relato &relato, const Falhas_Gravacao &falhas)
    : opcoes_(std::move(opcoes)), relato_(relato), falhas_(falhas),
      leiautes_(leiautes_da_execucao(opcoes_.leiaute)) {
  resumo_.leiaute = opcoes_.leiaute;
  estrutura_vista_ = Info_Erros_Estrutura(); // of the run just opened
}

void Gerador::trata(long numero, const std::vector<std::string> &partes) {
  ++resumo_.lidas;
  auto &texto = texto_;
  converte(partes, texto);
  if (!texto.valido) return ignora(numero, texto.problema);
  auto &linha = linha_;
  separa_campos(texto.cp1252, linha);
  if (!linha.valida) return ignora(numero, linha.problema);
  if (!linha.codigo.empty()) ++lidas_no_bloco_[static_cast<unsigned char>(linha.codigo[0])];
  if (calculado_pela_biblioteca(linha.codigo)) {
    ++resumo_.substituidas;
    calculadas_.push_back({numero, linha.codigo, linha.campos.copia()});
    return;
  }
  const auto *leiaute = leiautes_.procura(linha.codigo);
  if (leiaute == nullptr) return ignora(numero, "registro desconhecido: " + citacao(linha.codigo));
  // A catalogue run reads missing trailing fields as empty.
  const auto trazidos = static_cast<int>(linha.campos.size());
  const bool catalogo = !opcoes_.leiaute.empty();
  if (trazidos > leiaute->quantidade_campos ||
      (!catalogo && trazidos != leiaute->quantidade_campos))
    return ignora(numero, "o registro " + linha.codigo + " tem " +
                              campos(leiaute->quantidade_campos) + " e a linha traz " +
                              std::to_string(trazidos));
  prepara_datas(*leiaute, linha.campos);
  grava(numero, linha.codigo, linha.campos, *leiaute);
}

void Gerador::longo_demais(long numero) {
  ++resumo_.lidas;
  ignora(numero, "linha longa demais (mais de " + std::to_string(tamanho_maximo_linha) + " bytes)");
}

void Gerador::sem_fim(long numero, long ultima, const std::string &primeira_linha) {
  ++resumo_.lidas;
  const auto codigo = primeira_linha.substr(1, 4);
  ignora(numero, "o registro " + codigo + " não termina: falta o campo final " + codigo +
                     "FIM até o fim do arquivo (linha " + std::to_string(ultima) + ")");
}

void Gerador::registra_falhas(Resumo &resumo) {
  conta_perdidas(resumo, false);
  for (const char *nome : nomes_saidas)
    if (falhas_.falhou(nome)) resumo.saidas_com_falha.insert(nome);
}

// The library counts the calls whose lines it could not write: line by line
// the call that answered -1 for it, batched also the calls accepted before
// it whose lines waited in the same write, which are the last accepted. The
// input lines among them move from accepted to not written.
void Gerador::conta_perdidas(Resumo &resumo, bool esta_incluida) {
  const auto total = Info_Registros_Nao_Gravados();
  const long perdidas = total - nao_gravados_vistos_ - (esta_incluida ? 1 : 0);
  nao_gravados_vistos_ = total;
  if (perdidas <= 0) return;
  long calculadas = 0;
  for (const auto indice : calculadas_aceitas_)
    if (indice >= chamadas_aceitas_ - perdidas) ++calculadas;
  if (calculadas > 0) resumo.bloco_9_completo = false;
  resumo.aceitas -= perdidas - calculadas;
  resumo.nao_gravadas += perdidas - calculadas;
}

Resumo Gerador::conclui() {
  if (!tem_9001_) bloco_9("9001", {"0"});
  for (const char *codigo : {"9900", "9990", "9999"})
    bloco_9(codigo, {});
  return resumo_;
}

void Gerador::ignora(long numero, const std::string &motivo) {
  ++resumo_.ignoradas;
  const auto texto = "linha " + std::to_string(numero) + ": " + motivo;
  relato_.escreve(texto + " (ignorada)");
  if (resumo_.primeiros_motivos.size() < motivos_no_resumo)
    resumo_.primeiros_motivos.push_back(texto);
}

int32_t Gerador::chama(const std::string &codigo, const char *const *argumentos,
                       std::size_t quantidade, std::uintmax_t &antes, bool medir) {
  // The library counts the diagnostics blocks it produces: a batched run has
  // not written them to erro.txt yet. Only what is shown is read from there.
  // Nothing happens between two calls, so what was counted after the last
  // one stands for before this one.
  if (medir) blocos_antes_ = blocos_conhecidos_ ? blocos_vistos_ : Info_Blocos_Diagnostico();
  blocos_conhecidos_ = false;
  antes = medir && opcoes_.mostra_diagnosticos ? tamanho(opcoes_.erro_txt) : 0;
  const int32_t resultado = Grava_Registro(codigo.c_str(), quantidade == 0 ? nullptr : argumentos,
                                           static_cast<int32_t>(quantidade));
  // Only catalogue runs check the structure; a classic run asks nothing.
  estrutura_na_chamada_ = 0;
  if (!opcoes_.leiaute.empty()) {
    const int32_t estrutura = Info_Erros_Estrutura();
    // A rejected line is counted as such, whatever the reason.
    if (resultado == 0) estrutura_na_chamada_ = estrutura - estrutura_vista_;
    estrutura_vista_ = estrutura;
  }
  resumo_.erros_estrutura += estrutura_na_chamada_;
  return resultado;
}

void Gerador::grava(long numero, const std::string &codigo, Campos_Entrada &campos,
                    const Leiaute &leiaute) {
  if (codigo_igual(codigo, "9100") && !tem_9001_) bloco_9("9001", {"0"});
  if (falhas_.alguma()) {
    resumo_.interrompida_na_linha = numero;
    ++resumo_.nao_gravadas;
    return;
  }
  if (encerra_bloco(codigo) && !opcoes_.manter_totais) {
    if (campos.empty()) campos.acrescenta(""); // a catalogue closer without its count
    campos.troca(0, confere_total(numero, codigo, campos[0]));
  }
  // When no field can draw an observation, the call's diagnostics need not
  // be counted. Catalogue runs always can draw one.
  const bool medir = !opcoes_.leiaute.empty() || opcoes_.mostra_diagnosticos ||
                     !cabe_sem_observacao(leiaute, campos);

  std::uintmax_t antes = 0;
  const auto falhas_antes = falhas_.quantas();
  const auto sped_antes = falhas_.falhou("SPEDECF.txt");
  const auto resultado = chama(codigo, campos.argumentos(), campos.size(), antes, medir);
  const bool nao_gravada = resultado != 0 && falhas_.falhou("SPEDECF.txt") && !sped_antes;
  if (falhas_.quantas() != falhas_antes) {
    resumo_.interrompida_na_linha = numero;
    conta_perdidas(resumo_, nao_gravada);
  }
  if (nao_gravada) {
    ++resumo_.nao_gravadas;
    relato_.escreve("linha " + std::to_string(numero) + ": registro " + codigo +
                    " não gravado: SPEDECF.txt não pôde ser gravado");
    return;
  }
  if (resultado != 0) {
    ++resumo_.recusadas;
    relato_.escreve("linha " + std::to_string(numero) + ": registro " + codigo + " recusado" +
                    onde_ver());
    mostra_diagnostico(antes);
    return;
  }
  ++resumo_.aceitas;
  if (estrutura_na_chamada_ > 0) {
    relato_.escreve("linha " + std::to_string(numero) + ": registro " + codigo + " aceito, com " +
                    std::to_string(estrutura_na_chamada_) + " erro(s) de estrutura" + onde_ver());
    if (resumo_.linhas_estrutura.size() < motivos_no_resumo)
      resumo_.linhas_estrutura.push_back(numero);
  }
  ++chamadas_aceitas_;
  // An accepted line writes to erro.txt only when it has observations.
  if (medir && diagnosticou()) {
    ++resumo_.com_observacoes;
    if (opcoes_.mostra_diagnosticos)
      relato_.escreve("linha " + std::to_string(numero) + ": registro " + codigo +
                      " aceito, com diagnósticos:");
    mostra_diagnostico(antes);
  }
  ++aceitas_no_bloco_[static_cast<unsigned char>(codigo[0])];
  if (codigo_igual(codigo, "9001")) tem_9001_ = true;
}

// The classic writers take the closer's count from the tool: the lines
// accepted in its block, itself included. A catalogue run computes it from an
// empty count, and the input's count is checked against the input's own
// lines of the block, so that a rejected line does not make it look wrong.
std::string Gerador::confere_total(long numero, const std::string &codigo, std::string_view total) {
  const auto bloco = static_cast<unsigned char>(codigo[0]);
  const bool catalogo = !opcoes_.leiaute.empty();
  const bool da_entrada = catalogo || opcoes_.exige_totais;
  const auto calculado =
      std::to_string(da_entrada ? lidas_no_bloco_[bloco] : aceitas_no_bloco_[bloco] + 1);
  const bool calcular = catalogo && total.empty() && !opcoes_.exige_totais;
  if (total != calculado && !calcular) {
    ++resumo_.totais_corrigidos;
    relato_.escreve(
        "linha " + std::to_string(numero) + ": total do " + codigo + " " + citacao(total) +
        (da_entrada ? " diferente do calculado, " + calculado + " (linhas do bloco na entrada)"
                    : " recalculado para " + calculado + " (linhas aceitas no bloco)"));
  }
  return catalogo ? "" : std::to_string(aceitas_no_bloco_[bloco] + 1);
}

void Gerador::bloco_9(const std::string &codigo, const std::vector<std::string> &campos) {
  if (falhas_.alguma()) {
    resumo_.bloco_9_completo = false;
    return;
  }
  std::vector<const char *> argumentos;
  for (const auto &campo : campos)
    argumentos.push_back(campo.c_str());
  std::uintmax_t antes = 0;
  const auto falhas_antes = falhas_.quantas();
  const auto sped_antes = falhas_.falhou("SPEDECF.txt");
  const auto resultado = chama(codigo, argumentos.data(), argumentos.size(), antes);
  if (falhas_.quantas() != falhas_antes)
    conta_perdidas(resumo_, resultado != 0 && falhas_.falhou("SPEDECF.txt") && !sped_antes);
  if (resultado != 0) {
    resumo_.bloco_9_completo = false;
    relato_.escreve("fiscarel: o registro " + codigo + " calculado não foi gravado" +
                    (falhas_.alguma() ? "" : onde_ver()));
    if (!falhas_.alguma()) mostra_diagnostico(antes);
  } else {
    calculadas_aceitas_.push_back(chamadas_aceitas_++);
  }
  if (resultado == 0 && diagnosticou()) {
    resumo_.bloco_9_com_observacoes = true;
    if (opcoes_.mostra_diagnosticos)
      relato_.escreve("registro " + codigo + " calculado, com diagnósticos:");
    mostra_diagnostico(antes);
  }
  if (codigo == "9001"sv) tem_9001_ = true;
}

bool Gerador::diagnosticou() {
  blocos_vistos_ = Info_Blocos_Diagnostico();
  blocos_conhecidos_ = true;
  return blocos_vistos_ != blocos_antes_;
}

// The diagnostics follow the message, or wait in erro.txt.
std::string Gerador::onde_ver() const {
  return opcoes_.mostra_diagnosticos ? ":" : " (veja erro.txt)";
}

// The error and observation lines the call appended to erro.txt, under the
// message about it; the header and the trace of each field are left out.
void Gerador::mostra_diagnostico(std::uintmax_t antes) {
  if (!opcoes_.mostra_diagnosticos) return;
  std::ifstream erro(opcoes_.erro_txt, std::ios::binary);
  erro.seekg(static_cast<std::streamoff>(antes));
  std::string linha;
  while (std::getline(erro, linha)) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    const auto inicio = linha.find_first_not_of(" \t");
    if (inicio == std::string::npos) continue;
    linha.erase(0, inicio);
    const bool rastro =
        linha.find('\t') != std::string::npos && linha.find(" -> ") != std::string::npos;
    if (!rastro && !linha.starts_with("REGISTRO ")) relato_.escreve("    " + para_utf8(linha));
  }
}

} // namespace ferramenta
