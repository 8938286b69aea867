#include "importacao/importacao.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "achados/achados.h"
#include "achados/erro_txt.h"
#include "base/arquivos.h"
#include "base/mensagens.h"
#include "base/protecao.h"
#include "base/rastro.h"
#include "dinamica/calculo.h"
#include "dinamica/conferencia_linhas.h"
#include "dinamica/retencao.h"
#include "gravacao/emissao.h"
#include "gravacao/gravacao.h"
#include "importacao/estrutura.h"
#include "importacao/verificacao_campo.h"
#include "texto1252.h"
#include "validacao/motor.h"

namespace fiscarel::importacao {

using namespace literais;
using achados::Etapa, achados::Gravidade;

namespace {

const Leiaute *ativo = nullptr;
std::vector<Contagem> contagens;
Estrutura estrutura;
// Records given per block (by the code's first character), whatever became
// of them: what a block closer's count must say.
std::array<int32_t, 256> dados_no_bloco{};
unsigned char bloco_corrente = 0; // of the last record given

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
unsigned char bloco_de(std::string_view codigo) {
  return codigo.empty() ? 0 : static_cast<unsigned char>(codigo.front());
}

// The count a closer is written with: the block's records written (the
// closer included) or, for 9999, every record of the file. Block 9's own
// closer counts the 9999 that follows it.
int64_t total_calculado(const Registro &registro) {
  int64_t total = 1;
  const auto registros = ativo->Registros();
  for (std::size_t i = 0; i < registros.size(); ++i)
    if (encerramento_do_arquivo(registro) || registros[i].Bloco() == registro.Bloco())
      total += contagens[i].ok;
  if (registro.Bloco() == '9' && !encerramento_do_arquivo(registro)) ++total;
  return total;
}

achados::Achado &achado_de_campo(int32_t numero_linha, const Registro &registro, int numero,
                                 std::string_view valor, const char *regra,
                                 const std::string &mensagem, Etapa etapa, Gravidade gravidade) {
  auto &achado =
      achados::Adiciona(numero_linha, registro.codigo, regra, mensagem, etapa, gravidade);
  achado.campo = registro.campos[numero - 1].nome;
  achado.numero_campo = numero;
  achado.valor.assign(valor);
  return achado;
}

// An empty count takes the computed one. A block closer's count must be the
// number of records given for the block, as the official program counts the
// lines of the block in the file; block 9 is rebuilt by the program, so a
// count of its own that differs is only a warning. The file always gets the
// computed count: the records written.
bool confere_total(int32_t numero_linha, const Registro &registro, std::string_view valor) {
  const auto &campo = registro.campos[0];
  const auto calculado = std::to_string(total_calculado(registro));
  if (valor.empty()) {
    linha += calculado;
    return true;
  }
  const auto inicio = linha.size();
  if (const auto falha = Verifica_Campo(campo, valor, linha); falha != Falha::Nenhuma) {
    achado_de_campo(numero_linha, registro, 1, valor, Regra_Da_Falha(falha),
                    Descreve_Falha(campo, falha, valor), Etapa::Importacao, Gravidade::Erro);
    return false;
  }
  auto informado = std::string_view(linha).substr(inicio);
  while (informado.size() > 1 && informado.front() == '0')
    informado.remove_prefix(1);
  const bool reconstruido = registro.Bloco() == '9';
  const auto dados = std::to_string(dados_no_bloco[bloco_de(registro.codigo)]);
  const bool certo = reconstruido ? informado == calculado : informado == dados;
  linha.resize(inicio);
  linha += calculado;
  if (certo) return true;
  if (reconstruido) {
    achado_de_campo(numero_linha, registro, 1, valor, "BLOCO_9",
                    std::string(campo.nome) + ": quantidade informada difere da calculada (" +
                        calculado + "), que é a gravada :: "_cp + std::string(valor),
                    Etapa::Importacao, Gravidade::Aviso);
    return true;
  }
  achado_de_campo(numero_linha, registro, 1, valor, "TOTAL_BLOCO",
                  std::string(campo.nome) +
                      ": quantidade informada difere da quantidade de linhas do bloco (" + dados +
                      ") :: " + std::string(valor),
                  Etapa::Importacao, Gravidade::Erro);
  return false;
}

// The register's period: a start after its end is a validation error of the
// line, which is still written (the official program imports it).
void confere_periodo(int32_t numero_linha, const Registro &registro) {
  if (registro.data_inicial < 0) return;
  const auto data = [&](int numero) {
    const auto inicio = inicios[numero - 1];
    const auto valor = std::string_view(linha).substr(inicio, inicios[numero] - 1 - inicio);
    return valor.size() == 8 ? std::string(valor.substr(4, 4)) + std::string(valor.substr(2, 2)) +
                                   std::string(valor.substr(0, 2))
                             : std::string();
  };
  const auto inicial = data(registro.data_inicial), final_ = data(registro.data_final);
  if (inicial.empty() || final_.empty() || inicial <= final_) return;
  const auto &campo = registro.campos[registro.data_inicial - 1];
  achado_de_campo(numero_linha, registro, registro.data_inicial,
                  std::string_view(linha).substr(inicios[registro.data_inicial - 1], 8),
                  "REGRA_DATA_INI_MAIOR",
                  std::string(campo.nome) + ": data posterior a " +
                      registro.campos[registro.data_final - 1].nome,
                  Etapa::Validacao, Gravidade::Erro);
}

// Where the layout's manual could not be read, a field's attributes were
// inferred (`incerto`) and the official program may have accepted what they
// refuse: the value is written as given, with a warning, so that no
// good return is refused on a guess. A "|" or control character stays an
// error: the line could not hold it.
bool so_observacao(const Campo &campo, Falha falha) {
  return campo.incerto && falha != Falha::Caractere;
}

void rastro(const Registro &registro, int32_t numero_linha, const char *const *campos,
            int32_t quantidade) {
  Lista_Campos.Adiciona_Cabecalho(achados::Identificacao(registro.codigo, numero_linha));
  for (std::size_t i = 0; i < registro.quantidade_campos; ++i) {
    const auto recebido =
        static_cast<int32_t>(i) < quantidade ? Argumento(campos[i]) : std::string_view();
    const auto fim = i + 1 < inicios.size() ? inicios[i + 1] : linha.size();
    Lista_Campos.Adiciona_Campo(registro.campos[i].nome, std::string(recebido),
                                linha.substr(inicios[i], fim - inicios[i]));
  }
}

// Ends a record: a record with an import error is rejected; any other is
// written, `linhas` records of it. Its findings go to erro.txt, with the
// trace of its fields.
int32_t termina_registro(int indice, int32_t numero_linha, bool rejeitado,
                         const char *const *campos, int32_t quantidade, int32_t linhas = 1) {
  const auto &registro = ativo->registros[indice];
  auto &contagem = contagens[indice];
  // The validation stage keeps what its rules read: written or rejected, the
  // record was in the return (a rejected one counts as present).
  // `linha` is "|CODE|f1|...|fn|" (empty when 9900 is refused before it is built).
  const auto depois_do_codigo = linha.size() > 6 ? std::string_view(linha).substr(6) : "";
  const auto id = validacao::Recebe(indice, numero_linha, depois_do_codigo, rejeitado);
  // A line of a dynamic table, against its table: findings of its own.
  const bool de_tabela = dinamica::Com_Tabela(indice);
  if (de_tabela && !rejeitado) dinamica::Confere_Linha(id);
  bool com_aviso = false, com_achado = rejeitado;
  for (const auto &achado : achados::Da_Chamada()) {
    if (achado.linha != numero_linha || achado.registro != registro.codigo) continue;
    com_achado = true;
    com_aviso |= achado.gravidade == Gravidade::Aviso;
  }
  if (com_aviso) ++contagem.obs;
  // The block of a record with findings of its own traces its fields.
  const bool com_rastro = com_achado && campos != nullptr;
  if (com_rastro) rastro(registro, numero_linha, campos, quantidade);
  achados::Grava_Achados(numero_linha, registro.codigo, com_rastro);
  Limpa_Listas();
  if (rejeitado) {
    validacao::Abandona();
    ++contagem.erros;
    return -1;
  }
  linha += fim_de_linha;
  // Computing the calculated lines, a table's lines wait for the rest of
  // their period (dinamica/retencao.h).
  if ((de_tabela || dinamica::Retendo()) && dinamica::Retem(indice, id, linha)) return 0;
  if (!gravacao::Emite_Linha(linha)) {
    gravacao::Registro_Nao_Gravado(contagem.erros);
    return -1;
  }
  contagem.ok += linhas;
  // Batched, a full batch is written now; this record may be among those
  // taken back.
  return gravacao::Confirma_Registro(contagem.ok, contagem.erros, linhas) ? 0 : -1;
}

// A line that waited for its period's calculated lines (or one of them),
// counted for its register as it is written.
void escreve_retida(int indice, std::string_view texto, bool dada) {
  auto &contagem = contagens[indice];
  if (!gravacao::Emite_Linha(texto)) {
    // A line of the program's was no caller's call.
    if (dada)
      gravacao::Registro_Nao_Gravado(contagem.erros);
    else
      ++contagem.erros;
    return;
  }
  ++contagem.ok;
  gravacao::Confirma_Registro(contagem.ok, contagem.erros, 1);
}

void libera_retidas() { dinamica::Libera(escreve_retida); }

// The 9900 lines: one per register written so far, in file order, then the
// lines of 9900, 9990 and 9999 themselves.
int32_t escreve_9900(int indice, int32_t numero_linha) {
  const auto &registro = ativo->registros[indice];
  linha.clear();
  if (contagens[indice].ok > 0) {
    achados::Adiciona(
        numero_linha, registro.codigo, "BLOCO_9",
        "As linhas 9900 já foram gravadas nesta geração: a função foi chamada mais de uma vez"_cp,
        Etapa::Importacao, Gravidade::Erro);
    return termina_registro(indice, numero_linha, true, nullptr, 0);
  }
  const auto antes = achados::Da_Chamada().size();
  estrutura.Posiciona(indice, numero_linha);
  if (achados::Ha_Erro_De_Importacao_Desde(antes))
    return termina_registro(indice, numero_linha, true, nullptr, 0);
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
  linha += std::to_string(linhas + 3);
  linha += "|||\r\n";
  linha += "|9900|9990|1|||\r\n|9900|9999|1|||";
  estrutura.Acrescenta_Ocorrencias(indice, linhas + 2);
  return termina_registro(indice, numero_linha, false, nullptr, 0, linhas + 3);
}

} // namespace

const Leiaute *Leiaute_Geracao() { return ativo; }

void Inicia_Geracao(const Leiaute &leiaute) {
  ativo = &leiaute;
  contagens.assign(leiaute.quantidade_registros, Contagem{});
  dados_no_bloco.fill(0);
  bloco_corrente = 0;
  estrutura.Inicia(leiaute);
}

bool Conclui_Geracao() {
  if (ativo == nullptr) return true;
  libera_retidas();
  if (gravacao::Houve_Falha()) return false;
  estrutura.Conclui();
  return true;
}

const std::vector<bool> &Presentes() { return estrutura.Presentes(); }

int32_t Erros_Estrutura() { return ativo == nullptr ? 0 : estrutura.Erros(); }

void Encerra_Geracao() {
  ativo = nullptr;
  contagens = {};
  linha = {};
  inicios = {};
}

std::span<const Contagem> Contagens() { return contagens; }

int32_t Grava(std::string_view codigo, const char *const *campos, int32_t quantidade) {
  const int indice = ativo->Indice(codigo);
  if (indice < 0 || quantidade < 0 || (quantidade > 0 && campos == nullptr)) return -3;
  const auto &registro = ativo->registros[indice];
  if (quantidade > registro.quantidade_campos) return -3;
  const bool e_9900 = codigo_e(registro, "9900");
  if (e_9900 && quantidade > 0) return -3;
  // Lines that waited for their period's calculated lines leave before a
  // record that is not theirs.
  if (dinamica::Retendo() && !dinamica::Continua(indice)) libera_retidas();
  const int32_t numero_linha = achados::Linha_Do_Registro();
  bloco_corrente = bloco_de(codigo);
  ++dados_no_bloco[bloco_corrente];
  if (e_9900) return escreve_9900(indice, numero_linha);

  const auto antes = achados::Da_Chamada().size();
  estrutura.Posiciona(indice, numero_linha);
  const bool com_total = encerramento_de_bloco(registro) || encerramento_do_arquivo(registro);
  bool rejeitado = achados::Ha_Erro_De_Importacao_Desde(antes);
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
      if (!confere_total(numero_linha, registro, valor)) {
        rejeitado = true;
        linha.resize(inicios[i]);
        linha += valor;
      }
    } else if (const auto falha = Verifica_Campo(campo, valor, linha); falha != Falha::Nenhuma) {
      if (so_observacao(campo, falha)) {
        achado_de_campo(numero_linha, registro, static_cast<int>(i) + 1, valor,
                        Regra_Da_Falha(falha),
                        Descreve_Falha(campo, falha, valor) +
                            " (atributo inferido para o leiaute " + ativo->codigo + ")",
                        Etapa::Importacao, Gravidade::Aviso);
      } else {
        achado_de_campo(numero_linha, registro, static_cast<int>(i) + 1, valor,
                        Regra_Da_Falha(falha), Descreve_Falha(campo, falha, valor),
                        Etapa::Importacao, Gravidade::Erro);
        rejeitado = true;
      }
      linha.resize(inicios[i]);
      linha += valor;
    }
    linha += '|';
  }
  inicios.push_back(linha.size());
  if (!rejeitado) confere_periodo(numero_linha, registro);
  inicios.pop_back();
  return termina_registro(indice, numero_linha, rejeitado, campos, quantidade);
}

void Linha_Ilegivel(int32_t numero_linha, std::string_view codigo) {
  // A line that tells no code (one too long to read) stands in the block
  // being read, and its closer's count holds it.
  ++dados_no_bloco[codigo.empty() ? bloco_corrente : bloco_de(codigo)];
  estrutura.Linha_Sem_Lugar(numero_linha, codigo.empty() ? -1 : ativo->Indice(codigo));
  validacao::Abandona();
}

bool Escritor_Fixo_Permitido(const char *codigo) {
  if (ativo == nullptr) return true;
  Mostra_Mensagem("Registro" + std::string(codigo) + ": esta geração segue o leiaute "_cp +
                  ativo->codigo +
                  "; grave os registros com Grava_Registro(codigo, campos, quantidade)");
  return false;
}

} // namespace fiscarel::importacao
