// The writer skeleton shared by every table-described register.
#include <string>
#include <unordered_map>
#include <vector>

#include "arquivos.h"
#include "catalogo.h"
#include "emissao.h"
#include "estado.h"
#include "leiaute/geracao.h"
#include "listas.h"
#include "normalizacao.h"
#include "registro.h"
#include "validation/lista_codigos.h"
#include "validation/tabelas_referencia.h"

namespace fiscarel {

using namespace literais;

namespace {

bool tem_caractere_numerico(std::string_view valor) {
  for (unsigned char c : valor)
    if (Caracteres_Numericos(c)) return true;
  return false;
}

bool regra_falha(const Regra &regra, const Registro &registro, const Registro_Info &info,
                 std::string_view valor) {
  switch (regra.tipo) {
  case Tipo_Regra::Unica_Ocorrencia:
    return Ocorrencia_Maxima_Um(registro.ocorrencia) && info.Qtd_OK > 0;
  case Tipo_Regra::Um_De:
    return !validacao::Prefixo_Na_Lista(valor, regra.codigos);
  case Tipo_Regra::Um_De_Se_Preenchido:
    return valor != "|" && !validacao::Prefixo_Na_Lista(valor, regra.codigos);
  case Tipo_Regra::Data_Valida:
    return !Valida_Data(valor);
  case Tipo_Regra::Data_Valida_Se_Preenchida:
    return valor != "|" && !Valida_Data(valor);
  case Tipo_Regra::Cnpj_Ou_Cpf:
    return tem_caractere_numerico(valor) && !validacao::vCNPJ(valor) && !validacao::vCPF(valor);
  case Tipo_Regra::Validador_Rejeita:
    return !regra.validador(valor);
  case Tipo_Regra::Validador_Rejeita_Numerico:
    return tem_caractere_numerico(valor) && !regra.validador(valor);
  case Tipo_Regra::Metodo: {
    // The list mixes three- and five-character codes: five are compared only
    // when the field holds exactly five characters before its "|".
    const auto largura = valor.size() == 6 ? 5 : 3;
    const auto prefixo = valor.substr(0, largura);
    return Apara(prefixo).empty() || !validacao::Na_Lista(prefixo, regra.codigos);
  }
  }
  return false;
}

void normaliza(const Campo &campo, std::string &valor) {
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

std::string erro_da_regra(const Regra &regra, std::string_view valor) {
  const auto *tabela = validacao::Tabela_Nao_Lida();
  std::string erro = tabela != nullptr ? erro_tabela_nao_lida(regra.mensagem, *tabela)
                                       : std::string(regra.mensagem);
  if (regra.anexa_valor) erro += valor;
  return erro;
}

} // namespace

// Remembered per register and checked, so that the catalog is not searched
// on every call; a return writes its registers in runs, so the last one is
// kept at hand.
Registro_Info &Info_Registro(const Registro &registro) {
  static const Registro *ultimo = nullptr;
  static int posicao_ultimo = 0;
  if (&registro == ultimo) return Tabela_Registros[posicao_ultimo];
  static std::unordered_map<const Registro *, int> posicoes;
  auto &posicao = posicoes[&registro];
  if (Tabela_Registros[posicao].Codigo != registro.codigo)
    posicao = Indice_Registro(registro.codigo);
  ultimo = &registro;
  posicao_ultimo = posicao;
  return Tabela_Registros[posicao];
}

void Confere_Regras(const Registro &registro, const Registro_Info &info,
                    const std::string_view *valores) {
  for (const auto &regra : registro.regras) {
    const std::string_view valor = regra.campo > 0 ? valores[regra.campo - 1] : std::string_view();
    validacao::Esquece_Tabela_Nao_Lida();
    if (regra_falha(regra, registro, info, valor))
      Lista_Erros.push_back(erro_da_regra(regra, valor));
  }
}

namespace {

const char *argumento(const char *const *argumentos, std::size_t i) {
  return argumentos[i] != nullptr ? argumentos[i] : "";
}

// Traced: every field from its argument, normalised in the register's order.
void normaliza_campos(const Registro &registro, const char *const *argumentos,
                      std::vector<std::string> &valores) {
  const auto quantidade = registro.campos.size();
  for (std::size_t i = 0; i < quantidade; ++i)
    valores[i].assign(argumento(argumentos, i));
  if (registro.ordem_normalizacao.size() == 0) {
    for (std::size_t i = 0; i < quantidade; ++i)
      normaliza(registro.campo(i + 1), valores[i]);
  } else {
    for (auto numero : registro.ordem_normalizacao)
      normaliza(registro.campo(numero), valores[numero - 1]);
  }
}

// Untraced, straight from the argument to `destino` (room for the value as
// received and its "|"): the same field and observation as `normaliza`.
char *normaliza_sem_rastro(const Campo &campo, std::string_view recebido, char *destino) {
  switch (campo.normalizador) {
  case Normalizador::Texto:
    return Normaliza_Texto(recebido, destino, campo.maximo, campo.descricao);
  case Normalizador::Numero:
    return Normaliza_Numero(recebido, destino, campo.maximo, campo.descricao);
  case Normalizador::Numero_Com_Sinal:
    return Normaliza_Numero_Com_Sinal(recebido, destino, campo.maximo, campo.descricao);
  }
  return destino;
}

// The line of an accepted call, built once, untraced, while the fields are
// normalised: "|" + code + "|" + fields + CR LF, and each field (with its
// "|") seen in it for the checks. The buffer only grows, so a call allocates
// nothing once it has held the longest line.
class Linha_Montada {
public:
  void monta(const Registro &registro, const char *const *argumentos) {
    const std::string_view codigo = registro.codigo;
    tamanho_ = 0;
    reserva(codigo.size() + 2);
    anexa("|");
    anexa(codigo);
    anexa("|");
    const auto quantidade = registro.campos.size();
    if (fins_.size() < quantidade) fins_.resize(quantidade);
    for (std::size_t i = 0; i < quantidade; ++i) {
      const auto &campo = registro.campo(i + 1);
      std::string_view recebido = argumento(argumentos, i);
      if (campo.data) {
        data_.assign(recebido);
        Converte_Data(data_);
        recebido = data_;
      }
      reserva(recebido.size() + 1);
      tamanho_ = static_cast<std::size_t>(
          normaliza_sem_rastro(campo, recebido, buffer_.data() + tamanho_) - buffer_.data());
      fins_[i] = tamanho_;
    }
    reserva(fim_de_linha.size());
    anexa(fim_de_linha);
    inicio_campos_ = codigo.size() + 2;
    valores_.resize(quantidade);
    auto inicio = inicio_campos_;
    for (std::size_t i = 0; i < quantidade; ++i) {
      valores_[i] = texto().substr(inicio, fins_[i] - inicio);
      inicio = fins_[i];
    }
  }

  std::string_view texto() const { return {buffer_.data(), tamanho_}; }
  const std::string_view *valores() const { return valores_.data(); }

private:
  void reserva(std::size_t mais) {
    if (buffer_.size() < tamanho_ + mais) buffer_.resize(2 * (tamanho_ + mais));
  }
  void anexa(std::string_view parte) {
    parte.copy(buffer_.data() + tamanho_, parte.size());
    tamanho_ += parte.size();
  }

  std::vector<char> buffer_;
  std::size_t tamanho_ = 0, inicio_campos_ = 0;
  std::vector<std::size_t> fins_; // where each field ends, after its "|"
  std::vector<std::string_view> valores_;
  std::string data_; // a date field while it is converted
};

} // namespace

int32_t Escreve_Registro(const Registro &registro, const char *const *argumentos) {
  if (!Verifica_Inicio() || !leiaute::Escritor_Fixo_Permitido(registro.codigo)) return -1;

  // Kept from call to call: once grown, an accepted call allocates nothing.
  static Linha_Montada linha;
  static std::vector<std::string> rastreados;

  // Most calls are accepted without a diagnostics block, and then the trace
  // is never read: the fields are normalised without it, into the line.
  const auto observacoes_anteriores = Lista_Obs.size(); // left by the start of the run
  linha.monta(registro, argumentos);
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

  return Conclui_Chamada({info.Qtd_OK, info.Qtd_Erros, info.Qtd_Obs},
                         [&] { return Emite_Linha(linha.texto()); });
}

} // namespace fiscarel
