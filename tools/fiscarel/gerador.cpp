#include "gerador.h"

#include <algorithm>
#include <climits>

#include "bloco_9.h"
#include "fiscarel.h"
#include "leiaute_entrada.h"
#include "leitor_linhas.h"
#include "linha_entrada.h"
#include "texto.h"

namespace ferramenta {

// Codes are compared as views: inline, with no call to compare on every line.
using namespace std::string_view_literals;

namespace {

// X990 of blocks 0 to Y: the closers that carry their block's line count.
bool encerra_bloco(const std::string &codigo) {
  return codigo.size() == 4 && codigo[0] != '9' && codigo.ends_with("990"sv);
}

// Block 9's codes are told apart by their first character first: every
// other line of the input leaves at that one comparison.
bool do_bloco_9(const std::string &codigo) { return !codigo.empty() && codigo[0] == '9'; }

// 9900, 9990 and 9999 are computed by the library from what it accepted.
bool calculado_pela_biblioteca(const std::string &codigo) {
  return do_bloco_9(codigo) && (codigo == "9900"sv || codigo == "9990"sv || codigo == "9999"sv);
}

std::string campos(int quantidade) {
  return std::to_string(quantidade) + (quantidade == 1 ? " campo" : " campos");
}

Leiautes leiautes_da_execucao(const Opcoes_Gerador &opcoes) {
  return opcoes.catalogo ? Leiautes(opcoes.leiaute) : Leiautes();
}

// The text of the record of line `numero` in Windows-1252, its physical
// lines joined by CR LF, into `registro` (kept by the caller).
void converte(const std::vector<std::string> &partes, long numero, Codificacao_Entrada &codificacao,
              Texto_Convertido &registro) {
  registro.cp1252.clear();
  registro.problema.clear();
  registro.valido = true;
  registro.fora_da_codificacao = false;
  for (std::size_t i = 0; i < partes.size() && registro.valido; ++i) {
    if (i > 0) registro.cp1252 += "\r\n";
    codificacao.anexa(partes[i], numero + static_cast<long>(i), registro);
    if (!registro.valido && partes.size() > 1)
      registro.problema += " (linha " + std::to_string(i + 1) + " do registro)";
  }
}

// The library's texts are Windows-1252; the tool's are UTF-8 and hold only
// characters Windows-1252 has.
std::string cp1252(const std::string &utf8) { return para_cp1252(utf8).cp1252; }

// The register a line that cannot be read as a record seems to be about:
// what stands between its first "|" and the next, blanks dropped, in capitals
// when it is a plain code ("k155" was meant as K155).
std::string codigo_provavel(std::string_view linha) {
  while (!linha.empty() && (linha.front() == ' ' || linha.front() == '\t'))
    linha.remove_prefix(1);
  if (!linha.empty() && linha.front() == '|') linha.remove_prefix(1);
  auto codigo = std::string(linha.substr(0, std::min(linha.find('|'), std::size_t{4})));
  for (auto &c : codigo) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z')
      c = static_cast<char>(u - 'a' + 'A');
    else if (!((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')))
      return {};
  }
  return codigo;
}

} // namespace

Gerador::Gerador(Opcoes_Gerador opcoes, Relatorio &relatorio, Relato &relato,
                 const Falhas_Gravacao &falhas)
    : opcoes_(std::move(opcoes)), relatorio_(relatorio), relato_(relato), falhas_(falhas),
      leiautes_(leiautes_da_execucao(opcoes_)) {
  resumo_.leiaute = opcoes_.leiaute;
  resumo_.catalogo = opcoes_.catalogo;
  resumo_.regras_de_validacao = opcoes_.catalogo && tem_regras_de_validacao(opcoes_.leiaute);
  resumo_.tabelas_dinamicas = opcoes_.catalogo && tem_tabelas_dinamicas(opcoes_.leiaute);
  resumo_.calcular = opcoes_.calcular && resumo_.tabelas_dinamicas;
  if (resumo_.calcular) codigos_ = codigos_do_leiaute(opcoes_.leiaute);
  if (opcoes_.marca_utf8) codificacao_.pela_marca_utf8();
}

bool Gerador::drena(long numero, std::string_view texto, bool cp1252) {
  if (Info_Quantidade_Achados() == 0) return false;
  le_achados(achados_);
  texto_utf8_ = cp1252 ? para_utf8(texto) : texto_para_mostrar(texto);
  relatorio_.recebe(achados_, numero, texto_utf8_);
  for (const auto &achado : achados_)
    if (achado.gravidade == Gravidade::Aviso && achado.linha == numero) return true;
  return false;
}

bool Gerador::encerrada_pela_biblioteca(long numero) {
  if (resumo_.falha_da_biblioteca) return true;
  if (Info_Geracao_Concluida() >= 0) return false;
  resumo_.falha_da_biblioteca = true;
  resumo_.interrompida_na_linha = numero;
  resumo_.bloco_9_completo = false;
  return true;
}

void Gerador::registra(long numero, const std::string &registro, int numero_campo,
                       const std::string &valor, const char *regra, const std::string &mensagem,
                       Gravidade gravidade) {
  if (Registra_Achado(static_cast<int32_t>(numero), cp1252(registro).c_str(), "", numero_campo,
                      cp1252(valor).c_str(), regra, cp1252(mensagem).c_str(),
                      FISCAREL_ETAPA_IMPORTACAO, static_cast<int32_t>(gravidade), 0) != 0)
    encerrada_pela_biblioteca(numero);
  drena(numero, texto_.cp1252, true);
}

void Gerador::trata(long numero, const std::vector<std::string> &partes) {
  ++resumo_.lidas;
  auto &texto = texto_;
  converte(partes, numero, codificacao_, texto);
  if (!texto.valido)
    return ilegivel(numero, partes.front(),
                    texto.fora_da_codificacao ? "LINHA_CODIFICACAO" : "LINHA_TEXTO",
                    texto.problema);
  auto &linha = linha_;
  separa_campos(texto.cp1252, linha);
  if (!linha.valida) return ilegivel(numero, partes.front(), "LINHA_FORMATO", linha.problema);
  if (calculado_pela_biblioteca(linha.codigo)) {
    ++resumo_.substituidas;
    calculadas_.push_back({numero, linha.codigo, linha.campos.copia()});
    return;
  }
  const auto *leiaute = leiautes_.procura(linha.codigo);
  if (leiaute == nullptr)
    return ilegivel(numero, partes.front(), "REGISTRO_DESCONHECIDO",
                    "registro desconhecido no leiaute " + opcoes_.leiaute + ": " +
                        citacao(linha.codigo));
  // A catalogue run reads missing trailing fields as empty.
  const auto trazidos = static_cast<int>(linha.campos.size());
  if (trazidos > leiaute->quantidade_campos ||
      (!opcoes_.catalogo && trazidos != leiaute->quantidade_campos))
    return ilegivel(numero, partes.front(), "QUANTIDADE_CAMPOS",
                    "o registro " + linha.codigo + " tem " + campos(leiaute->quantidade_campos) +
                        " e a linha traz " + std::to_string(trazidos));
  prepara_datas(*leiaute, linha.campos);
  grava(numero, linha.codigo, linha.campos);
}

void Gerador::em_branco(long numero) {
  ++resumo_.em_branco;
  texto_.cp1252.clear();
  registra(numero, "", 0, "", "LINHA_EM_BRANCO", "linha em branco (desprezada)", Gravidade::Aviso);
}

void Gerador::longo_demais(long numero) {
  ++resumo_.lidas;
  ilegivel(numero, {}, "LINHA_LONGA",
           "linha longa demais (mais de " + std::to_string(tamanho_maximo_linha) + " bytes)");
}

void Gerador::sem_fim(long numero, long fim, const std::string &primeira_linha) {
  ++resumo_.lidas;
  const auto codigo = codigo_provavel(primeira_linha);
  ilegivel(numero, primeira_linha, "TEXTO_SEM_FIM",
           "o texto do " + codigo + " que começa nesta linha não termina: falta o campo final " +
               codigo + "FIM " +
               (fim > 0 ? "antes da linha " + std::to_string(fim) : "até o fim do arquivo"));
}

void Gerador::sem_fim_de_linha(long numero, std::uintmax_t byte) {
  ++resumo_.lidas;
  ilegivel(numero, {}, "LINHA_SEM_FIM", motivo_linha_sem_fim(byte));
}

void Gerador::ilegivel(long numero, std::string_view bruto, const char *regra,
                       const std::string &motivo) {
  ++resumo_.ilegiveis;
  if (Registra_Linha_Ilegivel(static_cast<int32_t>(numero), codigo_provavel(bruto).c_str(), regra,
                              cp1252(motivo).c_str()) != 0)
    encerrada_pela_biblioteca(numero);
  drena(numero, bruto, false);
}

void Gerador::grava(long numero, const std::string &codigo, Campos_Entrada &campos) {
  if (do_bloco_9(codigo) && codigo == "9100"sv && !tem_9001_) bloco_9("9001", {"0"});
  if (falhas_.alguma()) {
    resumo_.interrompida_na_linha = numero;
    ++resumo_.nao_gravadas;
    return;
  }
  if (encerra_bloco(codigo)) {
    if (campos.empty()) campos.acrescenta(""); // a catalogue closer without its count
    if (!opcoes_.catalogo && !opcoes_.manter_totais)
      campos.troca(0, total_classico(numero, codigo, campos[0]));
    else if (opcoes_.catalogo && opcoes_.conferencia && campos[0].empty())
      registra(numero, codigo, 1, "", "CAMPO_OBRIGATORIO",
               "QTD_LIN: campo obrigatório não preenchido", Gravidade::Erro);
  }
  const auto falhas_antes = falhas_.quantas();
  const auto sped_antes = falhas_.falhou("SPEDECF.txt");
  const int32_t resultado =
      Grava_Registro_Linha(codigo.c_str(), campos.argumentos(), static_cast<int32_t>(campos.size()),
                           static_cast<int32_t>(numero));
  // A call the library could not conclude is neither accepted nor rejected.
  if (resultado != 0 && encerrada_pela_biblioteca(numero)) {
    ++resumo_.nao_gravadas;
    drena(numero, texto_.cp1252, true);
    return;
  }
  const bool nao_gravada = resultado != 0 && falhas_.falhou("SPEDECF.txt") && !sped_antes;
  if (falhas_.quantas() != falhas_antes) {
    resumo_.interrompida_na_linha = numero;
    conta_perdidas(nao_gravada);
  }
  const bool com_aviso = drena(numero, texto_.cp1252, true);
  if (nao_gravada) {
    ++resumo_.nao_gravadas;
    relato_.escreve("linha " + std::to_string(numero) + ": registro " + codigo +
                    " não gravado: SPEDECF.txt não pôde ser gravado");
    return;
  }
  if (resultado != 0) {
    ++resumo_.recusadas;
    return;
  }
  ++resumo_.aceitas;
  ++chamadas_aceitas_;
  if (com_aviso) ++resumo_.com_observacoes;
  ++aceitas_no_bloco_[static_cast<unsigned char>(codigo[0])];
  ++aceitas_por_registro_[codigo];
  if (do_bloco_9(codigo) && codigo == "9001"sv) tem_9001_ = true;
}

// The classic writers take the closer's count from the tool: the lines
// accepted in its block, itself included; a count that differs is a warning.
std::string Gerador::total_classico(long numero, const std::string &codigo,
                                    std::string_view total) {
  const auto calculado =
      std::to_string(aceitas_no_bloco_[static_cast<unsigned char>(codigo[0])] + 1);
  if (total != calculado)
    registra(numero, codigo, 1, std::string(total), "TOTAL_BLOCO",
             "total do " + codigo + " " + citacao(total) + " recalculado para " + calculado +
                 " (linhas aceitas no bloco)",
             Gravidade::Aviso);
  return calculado;
}

void Gerador::bloco_9(const std::string &codigo, const std::vector<std::string> &campos) {
  if (falhas_.alguma() || resumo_.falha_da_biblioteca) {
    resumo_.bloco_9_completo = false;
    return;
  }
  std::vector<const char *> argumentos;
  for (const auto &campo : campos)
    argumentos.push_back(campo.c_str());
  // The tool's own records: no line of the input.
  const auto falhas_antes = falhas_.quantas();
  const auto sped_antes = falhas_.falhou("SPEDECF.txt");
  const int32_t resultado =
      Grava_Registro_Linha(codigo.c_str(), argumentos.empty() ? nullptr : argumentos.data(),
                           static_cast<int32_t>(argumentos.size()), -1);
  if (falhas_.quantas() != falhas_antes)
    conta_perdidas(resultado != 0 && falhas_.falhou("SPEDECF.txt") && !sped_antes);
  drena(0, {}, true);
  if (resultado != 0) {
    // After the last line of the input: the run ended there.
    if (encerrada_pela_biblioteca(0)) resumo_.interrompida_na_linha = 0;
    resumo_.bloco_9_completo = false;
    return;
  }
  calculadas_aceitas_.push_back(chamadas_aceitas_++);
  ++aceitas_por_registro_[codigo];
  if (codigo == "9001"sv) tem_9001_ = true;
}

// The official program rebuilds block 9: an input block 9 that differs from
// the computed one is one warning, naming the first differences. Compared
// only when every record was imported: a record left out would change every
// count.
void Gerador::conta_acrescentadas() {
  for (const auto &codigo : codigos_)
    if (const auto acrescentadas = Info_Linhas_Calculadas(codigo.c_str()); acrescentadas > 0) {
      aceitas_por_registro_[codigo] += acrescentadas;
      resumo_.linhas_calculadas += acrescentadas;
    }
  codigos_.clear();
}

void Gerador::compara_bloco_9() {
  if (calculadas_.empty() || relatorio_.erros_importacao() > 0) return;
  const auto esperado = bloco_9_esperado(aceitas_por_registro_);
  auto diferencas = diferencas_do_bloco_9(calculadas_, esperado);
  if (diferencas.empty()) return;
  // In the order of the input's lines; what the input lacks, last.
  std::stable_sort(diferencas.begin(), diferencas.end(), [](const auto &a, const auto &b) {
    return (a.linha == 0 ? LONG_MAX : a.linha) < (b.linha == 0 ? LONG_MAX : b.linha);
  });
  constexpr std::size_t citadas = 3;
  std::string mensagem = "o bloco 9 da entrada difere do calculado, que o programa oficial refaz: ";
  for (std::size_t i = 0; i < diferencas.size() && i < citadas; ++i)
    mensagem += (i > 0 ? "; " : "") + diferencas[i].mensagem;
  if (diferencas.size() > citadas)
    mensagem += "; e mais " + std::to_string(diferencas.size() - citadas);
  const auto &primeira = diferencas.front();
  registra(primeira.linha, primeira.registro, primeira.numero_campo, primeira.valor, "BLOCO_9",
           mensagem, Gravidade::Aviso);
}

void Gerador::conta_perdidas(bool esta_incluida) {
  const auto total = Info_Registros_Nao_Gravados();
  const long perdidas = total - nao_gravados_vistos_ - (esta_incluida ? 1 : 0);
  nao_gravados_vistos_ = total;
  if (perdidas <= 0) return;
  long calculadas = 0;
  for (const auto indice : calculadas_aceitas_)
    if (indice >= chamadas_aceitas_ - perdidas) ++calculadas;
  if (calculadas > 0) resumo_.bloco_9_completo = false;
  resumo_.aceitas -= perdidas - calculadas;
  resumo_.nao_gravadas += perdidas - calculadas;
}

Resumo Gerador::conclui() {
  if (!tem_9001_) bloco_9("9001", {"0"});
  // Every table line has left by now: the 9001 came after them.
  conta_acrescentadas();
  if (!falhas_.alguma()) compara_bloco_9();
  for (const char *codigo : {"9900", "9990", "9999"})
    bloco_9(codigo, {});
  Finaliza_SPED();
  // A failure inside Finaliza_SPED (memory exhausted) left the run unconcluded.
  if (!resumo_.falha_da_biblioteca && Info_Geracao_Concluida() < 0 && !falhas_.alguma())
    resumo_.falha_da_biblioteca = true;
  // The batches still in memory are written at the end of the run.
  conta_perdidas(false);
  drena(0, {}, true);
  resumo_.erros_importacao = Info_Total_Achados(FISCAREL_ETAPA_IMPORTACAO, FISCAREL_GRAVIDADE_ERRO);
  resumo_.erros_validacao = Info_Total_Achados(FISCAREL_ETAPA_VALIDACAO, FISCAREL_GRAVIDADE_ERRO);
  resumo_.avisos = Info_Total_Achados(0, FISCAREL_GRAVIDADE_AVISO);
  return resumo_;
}

} // namespace ferramenta
