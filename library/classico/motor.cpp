// The writer skeleton shared by every table-described register.
#include <string>
#include <unordered_map>
#include <vector>

#include "base/datas.h"
#include "base/execucao.h"
#include "base/normalizacao.h"
#include "base/rastro.h"
#include "classico/conclusao.h"
#include "classico/linha_montada.h"
#include "classico/registro.h"
#include "classico/sentido_numerico.h"
#include "classico/tabela_registros.h"
#include "importacao/importacao.h"
#include "validadores/lista_codigos.h"
#include "validadores/tabelas_referencia.h"

namespace fiscarel::classico {

using namespace literais;

namespace {

bool tem_caractere_numerico(std::string_view valor) {
  for (unsigned char c : valor)
    if (Caracteres_Numericos(c)) return true;
  return false;
}

bool regra_falha(const Conferencia &regra, const Registro_Fixo &registro, const Registro_Info &info,
                 std::string_view valor) {
  switch (regra.tipo) {
  case Tipo_Conferencia::Unica_Ocorrencia:
    return Ocorrencia_Maxima_Um(registro.ocorrencia) && info.Qtd_OK > 0;
  case Tipo_Conferencia::Um_De:
    return !validadores::Prefixo_Na_Lista(valor, regra.codigos);
  case Tipo_Conferencia::Um_De_Se_Preenchido:
    return valor != "|" && !validadores::Prefixo_Na_Lista(valor, regra.codigos);
  case Tipo_Conferencia::Data_Valida:
    return !Valida_Data(valor);
  case Tipo_Conferencia::Data_Valida_Se_Preenchida:
    return valor != "|" && !Valida_Data(valor);
  case Tipo_Conferencia::Cnpj_Ou_Cpf:
    return tem_caractere_numerico(valor) && !validadores::vCNPJ(valor) && !validadores::vCPF(valor);
  case Tipo_Conferencia::Validador_Rejeita:
    return !regra.validador(valor);
  case Tipo_Conferencia::Validador_Rejeita_Numerico:
    return tem_caractere_numerico(valor) && !regra.validador(valor);
  case Tipo_Conferencia::Metodo: {
    // The list mixes three- and five-character codes: five are compared only
    // when the field holds exactly five characters before its "|".
    const auto largura = valor.size() == 6 ? 5 : 3;
    const auto prefixo = valor.substr(0, largura);
    return Apara(prefixo).empty() || !validadores::Na_Lista(prefixo, regra.codigos);
  }
  }
  return false;
}

void normaliza(const Campo_Fixo &campo, std::string &valor) {
  if (campo.data) Converte_Data(valor);
  switch (campo.normalizador) {
  case Normalizador::Texto:
    Formata_Texto(valor, campo.maximo, campo.descricao);
    break;
  case Normalizador::Numero:
    Formata_Numero(valor, campo.maximo, campo.descricao);
    break;
  case Normalizador::Numero_Com_Sinal:
    Formata_Numero_Com_Sinal(valor, campo.maximo, campo.descricao);
    break;
  }
}

// The error line of a lookup whose table could not be read: the field could
// not be checked, which is not the same as an invalid code.
// "-2   Código do País Inválido :: " becomes
// "-2   Código do País não conferido: não foi possível ler a tabela <path> :: ".
std::string erro_tabela_nao_lida(std::string_view mensagem, const std::string &tabela) {
  const auto invalido = mensagem.rfind(" Inválido"_cp);
  std::string erro(mensagem.substr(0, invalido));
  erro += " não conferido: não foi possível ler a tabela "_cp;
  erro += tabela;
  erro += " :: ";
  return erro;
}

std::string erro_da_regra(const Conferencia &regra, std::string_view valor) {
  const auto *tabela = validadores::Tabela_Nao_Lida();
  std::string erro = tabela != nullptr ? erro_tabela_nao_lida(regra.mensagem, *tabela)
                                       : std::string(regra.mensagem);
  if (regra.anexa_valor) erro += valor;
  return erro;
}

} // namespace

// Remembered per register and checked, so that the catalog is not searched
// on every call; a return writes its registers in runs, so the last one is
// kept at hand.
Registro_Info &Info_Registro(const Registro_Fixo &registro) {
  static const Registro_Fixo *ultimo = nullptr;
  static int posicao_ultimo = 0;
  if (&registro == ultimo) return Tabela_Registros[posicao_ultimo];
  static std::unordered_map<const Registro_Fixo *, int> posicoes;
  auto &posicao = posicoes[&registro];
  if (Tabela_Registros[posicao].Codigo != registro.codigo)
    posicao = Indice_Registro(registro.codigo);
  ultimo = &registro;
  posicao_ultimo = posicao;
  return Tabela_Registros[posicao];
}

void Confere_Regras(const Registro_Fixo &registro, const Registro_Info &info,
                    const std::string_view *valores) {
  for (const auto &regra : registro.regras) {
    const std::string_view valor = regra.campo > 0 ? valores[regra.campo - 1] : std::string_view();
    validadores::Esquece_Tabela_Nao_Lida();
    if (regra_falha(regra, registro, info, valor))
      Lista_Erros.push_back(erro_da_regra(regra, valor));
  }
}

namespace {

// Traced: every field from its argument, normalised in the register's order.
void normaliza_campos(const Registro_Fixo &registro, const char *const *argumentos,
                      std::vector<std::string> &valores) {
  const auto quantidade = registro.campos.size();
  for (std::size_t i = 0; i < quantidade; ++i)
    valores[i].assign(argumentos[i] != nullptr ? argumentos[i] : "");
  if (registro.ordem_normalizacao.size() == 0) {
    for (std::size_t i = 0; i < quantidade; ++i)
      normaliza(registro.campo(i + 1), valores[i]);
  } else {
    for (auto numero : registro.ordem_normalizacao)
      normaliza(registro.campo(numero), valores[numero - 1]);
  }
}

} // namespace

int32_t Escreve_Registro(const Registro_Fixo &registro, const char *const *argumentos) {
  if (!Verifica_Inicio() || !importacao::Escritor_Fixo_Permitido(registro.codigo)) return -1;

  // Kept from call to call: once grown, an accepted call allocates nothing.
  static Linha_Montada linha;
  static std::vector<std::string> rastreados;

  // Most calls are accepted without a diagnostics block, and then the trace
  // is never read: the fields are normalised without it, into the line.
  const auto observacoes_anteriores = Lista_Obs.size(); // left by the start of the run
  linha.monta(registro, argumentos);
  Alteracoes_Da_Chamada().clear();
  Confere_Sentido(registro, linha.recebidos(), linha.valores());
  auto &info = Info_Registro(registro);
  Confere_Regras(registro, info, linha.valores());

  // A diagnostics block follows: normalising again from the same arguments
  // traces every field and gives the same values and observations.
  if (!Lista_Erros.empty() || !Lista_Obs.empty()) {
    Lista_Obs.resize(observacoes_anteriores);
    Lista_Campos.Adiciona_Cabecalho(registro.codigo);
    if (rastreados.size() < registro.campos.size()) rastreados.resize(registro.campos.size());
    normaliza_campos(registro, argumentos, rastreados);
  }

  return Conclui_Chamada({info.Qtd_OK, info.Qtd_Erros, info.Qtd_Obs, registro.codigo},
                         [&] { return gravacao::Emite_Linha(linha.texto()); });
}

} // namespace fiscarel::classico
