/*
 * Turns a condition written as text into alternatives, each a list of tests on record fields, then
 * evaluates it over the loaded records and words it for messages. Le splits at " ou ", then at " e
 * ", so " e " binds tighter, and turns record and field names into numbers once. Those numbers are
 * later used on the Acervo's own layout, so Le must be given a layout that numbers them alike.
 * Avalia returns the alternative that held, which Descreve takes to tell the values found, while
 * Exige words the requirement from the tests alone.
 */
#include "validacao/condicao.h"

#include <algorithm>

#include "texto1252.h"
#include "validacao/periodo.h"
#include "validacao/valor.h"

namespace fiscarel::validacao {

using namespace literais;

namespace {

// Returns at least one part: an empty text gives one empty part, and so do two separators in a
// row. The parts are views into texto.
std::vector<std::string_view> separa(std::string_view texto, std::string_view separador) {
  std::vector<std::string_view> partes;
  while (true) {
    const auto posicao = texto.find(separador);
    partes.push_back(texto.substr(0, posicao));
    if (posicao == std::string_view::npos) return partes;
    texto.remove_prefix(posicao + separador.size());
  }
}

// Fields are numbered from 1, which leaves 0 free to mean that the record has no such field.
int campo_de(const leiaute::Registro &registro, std::string_view nome) {
  for (int i = 0; i < registro.quantidade_campos; ++i)
    if (nome == registro.campos[i].nome) return i + 1;
  return 0;
}

// Climbs from de through pai until a negative index. A record counts as its own ancestor, so a
// context of the very record asked about is accepted.
bool ancestral(const leiaute::Leiaute &leiaute, int registro, int de) {
  for (int i = de; i >= 0; i = leiaute.registros[i].pai)
    if (i == registro) return true;
  return false;
}

// Takes the list by value because it erases from it. With 1, 2, 3 and " ou " the result is "1, 2
// ou 3"; a single value comes out alone.
std::string junta(std::vector<std::string> valores, std::string_view ultimo) {
  // Empty texts go first, so that the separators are counted over what remains. The tests that
  // descreve leaves unworded arrive here as such.
  std::erase(valores, std::string());
  std::string texto;
  for (std::size_t i = 0; i < valores.size(); ++i) {
    if (i > 0) texto += i + 1 == valores.size() ? ultimo : ", ";
    texto += valores[i];
  }
  return texto;
}

} // namespace

// An unknown code gives an empty view, on which descreve leaves the name out.
std::string_view Nome_Forma_Tributacao(std::string_view codigo) {
  static constexpr std::pair<const char *, const char *> nomes[] = {
      {"1", "lucro real"},
      {"2", "lucro real e arbitrado"},
      {"3", "lucro presumido e real"},
      {"4", "lucro presumido, real e arbitrado"},
      {"5", "lucro presumido"},
      {"6", "lucro arbitrado"},
      {"7", "lucro presumido e arbitrado"},
      {"8", "imune do IRPJ"},
      {"9", "isenta do IRPJ"},
      {"10", "tributação específica da SAF"_cp},
  };
  for (const auto &[valor, nome] : nomes)
    if (codigo == valor) return nome;
  return {};
}

// Reads texts such as "0010.FORMA_TRIB em 1,2 ou existe M300". The first mistake ends the reading
// with nullopt, so no half-read condition is returned.
std::optional<Condicao> Condicao::Le(std::string_view texto, const leiaute::Leiaute &leiaute,
                                     std::string *erro) {
  // The caller may pass no place for the message; otherwise it gets the reason followed by the
  // whole condition.
  const auto falha = [&](const std::string &motivo) -> std::optional<Condicao> {
    if (erro != nullptr) *erro = motivo + " em \"" + std::string(texto) + "\"";
    return std::nullopt;
  };
  Condicao condicao;
  // An empty text is valid and gives a condition without alternatives, which Avalia takes as met.
  if (texto.empty()) return condicao;
  for (const auto alternativa : separa(texto, " ou ")) {
    auto &testes = condicao.alternativas_.emplace_back();
    for (const auto parte : separa(alternativa, " e ")) {
      const auto palavras = separa(parte, " ");
      Teste teste;
      // Handled apart because here the operator comes first and there is no field or value to
      // read.
      if (palavras.size() == 2 && palavras[0] == "existe") {
        teste.operador = Operador::Existe;
        teste.registro = leiaute.Indice(palavras[1]);
        if (teste.registro < 0) return falha("registro desconhecido " + std::string(palavras[1]));
        testes.push_back(std::move(teste));
        continue;
      }
      // Four characters of code, the dot and at least one of the name make the minimum of six. The
      // size is tested before position 4 is read.
      if (palavras.size() < 2 || palavras[0].size() < 6 || palavras[0][4] != '.')
        return falha("teste malformado \"" + std::string(parte) + "\"");
      const auto codigo = palavras[0].substr(0, 4), nome = palavras[0].substr(5);
      teste.registro = leiaute.Indice(codigo);
      if (teste.registro < 0) return falha("registro desconhecido " + std::string(codigo));
      teste.campo = campo_de(leiaute.registros[teste.registro], nome);
      if (teste.campo == 0) return falha("campo desconhecido " + std::string(palavras[0]));
      teste.nome_campo = nome;
      const auto operador = palavras[1];
      const bool com_valores = operador != "vazio";
      // vazio takes two words and the other operators three, which also means that a value cannot
      // contain a space. The uses of palavras[2] below rely on this test.
      if (com_valores != (palavras.size() == 3))
        return falha("teste malformado \"" + std::string(parte) + "\"");
      if (com_valores)
        for (const auto valor : separa(palavras[2], ","))
          teste.valores.emplace_back(valor);
      if (operador == "em") {
        teste.operador = Operador::Em;
      } else if (operador == "fora") {
        teste.operador = Operador::Fora;
      } else if (operador == "contem") {
        teste.operador = Operador::Contem;
      } else if (operador == "vazio") {
        teste.operador = Operador::Vazio;
      } else if (operador == "maior") {
        teste.operador = Operador::Maior;
        // Read at the same default scale that vale uses for the field, so the two integers can be
        // compared directly.
        const auto limite = Le_Decimal(palavras[2]);
        if (!limite) return falha("número inválido "_cp + std::string(palavras[2]));
        teste.limite = *limite;
      } else if (operador == "mes") {
        teste.operador = Operador::Mes;
        // This operator needs two fields: the tested one gives the month, and 0010.MES_BAL_RED
        // gives the mark of that month. The second is resolved here as well, so that a layout
        // without it fails on reading and not on evaluation.
        teste.registro_mes = leiaute.Indice("0010");
        if (teste.registro_mes >= 0)
          teste.campo_mes = campo_de(leiaute.registros[teste.registro_mes], "MES_BAL_RED");
        if (teste.campo_mes == 0) return falha("o leiaute não tem 0010.MES_BAL_RED"_cp);
      } else {
        return falha("operador desconhecido " + std::string(operador));
      }
      testes.push_back(std::move(teste));
    }
  }
  return condicao;
}

// Lists what the condition depends on, including the 0010 record that a mes test reads without
// naming it.
std::vector<int> Condicao::Registros() const {
  std::vector<int> registros;
  for (const auto &testes : alternativas_)
    for (const auto &teste : testes) {
      registros.push_back(teste.registro);
      if (teste.registro_mes >= 0) registros.push_back(teste.registro_mes);
    }
  // unique removes only neighbours that are equal, so the sort has to come first.
  std::sort(registros.begin(), registros.end());
  registros.erase(std::unique(registros.begin(), registros.end()), registros.end());
  return registros;
}

// A record on the context's own line of ancestors is taken from there; others come from the first
// occurrence in the data. For a context of M305, M300 is the entry above it, while 0010 is the
// first one loaded.
Id Condicao::origem(const Acervo &acervo, int registro, Id contexto) {
  if (contexto != nenhum && ancestral(acervo.Leiaute(), registro, acervo.Registro(contexto)))
    return acervo.Ascendente(contexto, registro);
  const auto registros = acervo.Do_Registro(registro);
  return registros.empty() ? nenhum : registros.front();
}

bool Condicao::vale(const Teste &teste, const Acervo &acervo, Id contexto) const {
  if (teste.operador == Operador::Existe) {
    // Under a record of the register asked about, it is there.
    if (contexto != nenhum &&
        ancestral(acervo.Leiaute(), teste.registro, acervo.Registro(contexto)))
      return acervo.Ascendente(contexto, teste.registro) != nenhum;
    return acervo.Ocorrencias(teste.registro) > 0;
  }
  const Id id = origem(acervo, teste.registro, contexto);
  // Without the record there is no value to judge, so the test fails, even vazio and fora.
  if (id == nenhum) return false;
  const auto valor = acervo.Campo(id, teste.campo);
  const auto um_dos = [&](std::string_view v) {
    return std::find(teste.valores.begin(), teste.valores.end(), v) != teste.valores.end();
  };
  switch (teste.operador) {
  case Operador::Em:
    return um_dos(valor);
  case Operador::Fora:
    // An empty value does not count as being outside the list: fora 1,2 holds for 3 and fails for
    // 1 and for an empty field.
    return !valor.empty() && !um_dos(valor);
  case Operador::Contem:
    // Looks for the text anywhere in the value, so contem 12 holds for 0123.
    for (const auto &parte : teste.valores)
      if (valor.find(parte) != std::string_view::npos) return true;
    return false;
  case Operador::Vazio:
    return valor.empty();
  case Operador::Maior: {
    const auto numero = Le_Decimal(valor);
    // Strictly greater: a value equal to the limit fails, and so does one that cannot be read as a
    // number.
    return numero && *numero > teste.limite;
  }
  case Operador::Mes: {
    const int mes = Mes_Do_Periodo(valor);
    const Id parametros = origem(acervo, teste.registro_mes, nenhum);
    if (mes == 0 || parametros == nenhum) return false;
    const auto marcas = acervo.Campo(parametros, teste.campo_mes);
    // One character per month, counted from 1: month 3 reads marcas[2]. The length is tested
    // first, so a text too short for the month fails the test instead of being read past its end.
    return static_cast<std::size_t>(mes) <= marcas.size() &&
           um_dos(std::string_view(&marcas[mes - 1], 1));
  }
  case Operador::Existe:
    break;
  }
  return false;
}

// Returns the index of the first alternative whose tests all hold, or -1. The first alternative
// and the empty condition both give 0, so callers must compare with 0 and not use the result as a
// truth value.
int Condicao::Avalia(const Acervo &acervo, Id contexto) const {
  if (alternativas_.empty()) return 0;
  for (std::size_t i = 0; i < alternativas_.size(); ++i) {
    bool todos = true;
    for (const auto &teste : alternativas_[i])
      if (!vale(teste, acervo, contexto)) {
        todos = false;
        break;
      }
    if (todos) return static_cast<int>(i);
  }
  return -1;
}

std::string Condicao::descreve(const Teste &teste, const Acervo &acervo, Id contexto) const {
  const auto &registro = acervo.Leiaute().registros[teste.registro];
  // A guard, not a reason: the message names the record it is under.
  if (teste.operador == Operador::Existe) return {};
  const std::string referencia = std::string(registro.codigo) + "." + teste.nome_campo;
  const Id id = origem(acervo, teste.registro, contexto);
  // A missing record leaves the value empty in the message, since descreve may word a test without
  // knowing that it held.
  const auto valor = id == nenhum ? std::string_view() : acervo.Campo(id, teste.campo);
  if (teste.operador == Operador::Vazio) return referencia + " vazio";
  std::string texto = referencia + " = " + std::string(valor);
  if (teste.operador == Operador::Mes) {
    // The letter is the month's, in the company's parameters.
    const int mes = Mes_Do_Periodo(valor);
    const Id parametros = origem(acervo, teste.registro_mes, nenhum);
    const auto marcas =
        parametros == nenhum ? std::string_view() : acervo.Campo(parametros, teste.campo_mes);
    // Same bounds as in vale, needed again because the letter is read directly here.
    if (mes > 0 && static_cast<std::size_t>(mes) <= marcas.size())
      texto += ", mês marcado "_cp + std::string(1, marcas[mes - 1]) + " em 0010.MES_BAL_RED";
    return texto;
  }
  // Only this field gets its code spelled out, as in "0010.FORMA_TRIB = 5 (lucro presumido)".
  if (referencia == "0010.FORMA_TRIB") {
    const auto nome = Nome_Forma_Tributacao(valor);
    if (!nome.empty()) texto += " (" + std::string(nome) + ")";
  }
  return texto;
}

// Takes the result of Avalia as it is: -1, or the 0 of an empty condition, falls outside the list
// and gives an empty text.
std::string Condicao::Descreve(const Acervo &acervo, Id contexto, int alternativa) const {
  if (alternativa < 0 || static_cast<std::size_t>(alternativa) >= alternativas_.size()) return {};
  std::vector<std::string> partes;
  for (const auto &teste : alternativas_[alternativa])
    partes.push_back(descreve(teste, acervo, contexto));
  return junta(partes, " e ");
}

// Needs no records, so it can word a condition that did not hold. An existe test adds nothing, and
// an alternative made only of such tests comes out empty and is dropped by the last junta.
std::string Condicao::Exige() const {
  std::vector<std::string> alternativas;
  for (const auto &testes : alternativas_) {
    std::vector<std::string> partes;
    for (const auto &teste : testes) {
      switch (teste.operador) {
      case Operador::Em:
        partes.push_back(teste.nome_campo + " = " + junta(teste.valores, " ou "));
        break;
      case Operador::Fora:
        partes.push_back(teste.nome_campo + " diferente de " + junta(teste.valores, " e "));
        break;
      case Operador::Contem:
        partes.push_back(teste.nome_campo + " com " + junta(teste.valores, " ou "));
        break;
      case Operador::Vazio:
        partes.push_back(teste.nome_campo + " vazio");
        break;
      case Operador::Maior:
        partes.push_back(teste.nome_campo + " maior que " + Formata(teste.limite));
        break;
      case Operador::Mes:
        partes.push_back(teste.nome_campo + " num mês marcado "_cp + junta(teste.valores, " ou "));
        break;
      case Operador::Existe:
        break;
      }
    }
    alternativas.push_back(junta(partes, " e "));
  }
  return junta(alternativas, " ou ");
}

} // namespace fiscarel::validacao
