#include "classico/sentido_numerico.h"

#include "base/normalizacao.h"
#include "texto1252.h"

namespace fiscarel::classico {

using namespace literais;

namespace {

// Characters that format a code or a document between its digits.
bool separador(char c) {
  return c == ' ' || c == '.' || c == '/' || c == '-' || c == '(' || c == ')';
}

} // namespace

Mudanca Mudanca_De_Sentido(std::string_view recebido, bool com_sinal) {
  const auto valor = Apara(recebido);
  const auto primeiro = valor.find_first_of("0123456789");
  if (primeiro == std::string_view::npos) return Mudanca::Nenhuma;
  const auto ultimo = valor.find_last_of("0123456789");
  // A minus before the number, where the field drops it, or after it.
  const auto menos = valor.find('-');
  if ((!com_sinal && menos < primeiro) || valor.find('-', ultimo) != std::string_view::npos)
    return Mudanca::Sinal;
  // A point is a decimal separator after a comma, or as the last point of a
  // number without one when the digits after it are not a group of three.
  const auto virgula = valor.find(',');
  const auto ponto = valor.rfind('.');
  if (ponto != std::string_view::npos && ponto > primeiro) {
    if (virgula != std::string_view::npos) {
      if (ponto > virgula) return Mudanca::Ponto_Decimal;
    } else if (ponto < ultimo) {
      const auto depois = valor.substr(ponto + 1);
      const bool so_algarismos = depois.find_first_not_of("0123456789") == std::string_view::npos;
      if (so_algarismos && depois.size() != 3) return Mudanca::Ponto_Decimal;
    }
  }
  for (std::size_t i = primeiro; i < ultimo; ++i)
    if (!Caracteres_Numericos(static_cast<unsigned char>(valor[i])) && !separador(valor[i]))
      return Mudanca::Entre_Algarismos;
  return Mudanca::Nenhuma;
}

std::vector<Alteracao> &Alteracoes_Da_Chamada() {
  static std::vector<Alteracao> alteracoes;
  return alteracoes;
}

void Confere_Sentido(const Registro_Fixo &registro, const std::string_view *recebidos,
                     const std::string_view *gravados) {
  for (std::size_t i = 0; i < registro.campos.size(); ++i) {
    const auto &campo = registro.campo(i + 1);
    // Only a value that lost characters can have changed; most lose none.
    if (campo.normalizador == Normalizador::Texto || campo.data ||
        gravados[i].size() > recebidos[i].size())
      continue;
    const auto mudanca =
        Mudanca_De_Sentido(recebidos[i], campo.normalizador == Normalizador::Numero_Com_Sinal);
    if (mudanca == Mudanca::Nenhuma) continue;
    const auto gravado = gravados[i].substr(0, gravados[i].size() - 1);
    Alteracoes_Da_Chamada().push_back({static_cast<int>(i) + 1, campo.descricao, mudanca,
                                       std::string(recebidos[i]), std::string(gravado)});
  }
}

std::string Mensagem_Alteracao(const Alteracao &alteracao) {
  auto descricao = Apara(alteracao.descricao);
  if (descricao.ends_with('.')) descricao.remove_suffix(1);
  std::string mensagem(descricao);
  mensagem += ": \"" + alteracao.recebido + "\" gravado como \"" + alteracao.gravado + "\": ";
  switch (alteracao.mudanca) {
  case Mudanca::Sinal:
    mensagem += "o sinal de menos foi desprezado"_cp;
    break;
  case Mudanca::Ponto_Decimal:
    mensagem += "o ponto foi desprezado (no arquivo, os decimais vêm depois da vírgula)"_cp;
    break;
  case Mudanca::Entre_Algarismos:
  case Mudanca::Nenhuma:
    mensagem += "o que havia entre os algarismos foi desprezado"_cp;
    break;
  }
  return mensagem;
}

} // namespace fiscarel::classico
