// The coded-value validators, one table row each: how the argument is
// prepared into a code, which test the code must pass and the allowed codes.
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "base/normalizacao.h"
#include "validadores/lista_codigos.h"
#include "validadores/validadores.h"

namespace fiscarel::validadores {

namespace {

// How a row turns the argument into the code it tests. A blank argument
// answers 0, except on a first-digit row that accepts an empty code.
enum class Preparo {
  terminador,         // "|" appended when missing; the code is what precedes it
  prefixo,            // the first N characters, N = the width of the listed codes
  digitos,            // only "0"-"9" and "," kept, the whole result
  digitos_prefixo,    // the same, then its first N characters
  primeiro_caractere, // the argument's own first character, even a blank
  primeiro_digito,    // the first of the kept "0"-"9" and ","; no blank test of its own
  sem_ultimo,         // the last character dropped, whatever it is
  argumento,          // the whole argument
};

// What a row answers when the argument holds none of "0"-"9" and ",", so
// that keeping only those leaves an empty code.
enum class Vazio { invalido, valido };

// A test of the prepared code against the row's codes.
using Teste = bool (*)(std::string_view codigo, std::string_view codigos);

struct Codificado {
  std::string_view nome;
  Preparo preparo;
  Teste teste;
  // Blank-separated. A set of characters is written as a list of
  // one-character codes, a set of integers as their decimal forms.
  std::string_view codigos;
  Vazio vazio = Vazio::invalido;
};

// The prepared code read as an integer (a sign and leading blanks allowed;
// "01" is 1) and looked up in its canonical decimal form.
bool inteiro_na_lista(std::string_view codigo, std::string_view inteiros) {
  int numero = 0;
  return Le_Inteiro(codigo, numero) && Na_Lista(std::to_string(numero), inteiros);
}

// Regular regime: an origin 0-7 and a two-digit situation, only the first
// three characters looked at. Simplified regime: the whole argument.
bool cst_icms_valido(std::string_view codigo, std::string_view) {
  const unsigned char origem = codigo.empty() ? 0 : codigo.front();
  if (codigo.size() >= 3 && origem >= '0' && origem <= '7' &&
      Na_Lista(codigo.substr(1, 2), "00 10 20 30 40 41 50 51 60 70 90"))
    return true;
  return Na_Lista(codigo, "101 102 103 201 202 203 300 400 500 900");
}

constexpr Teste lista = Na_Lista;
constexpr Teste lista_sem_caixa = Na_Lista_Sem_Caixa;
constexpr Teste inteiro = inteiro_na_lista;
constexpr Teste cst_icms = cst_icms_valido;

using enum Preparo;
constexpr auto aceita_vazio = Vazio::valido;

constexpr std::string_view cst_pis_cofins = "01 02 03 04 05 06 07 08 09 49 50 51 52 53 54 55 56 "
                                            "60 61 62 63 64 65 66 67 70 71 72 73 74 75 98 99";

// clang-format off
constexpr Codificado codificados[] = {
  {"vCod_Leiaute",                        terminador,         lista,    "0001 0002 0003 0004"},
  {"vInd_tipo_titulo_credito",            terminador,         lista,    "00 01 02 03 99"},
  {"vInd_emitente_titulo",                primeiro_caractere, lista,    "0 1"},
  {"vIND_ATIV",                           prefixo,            lista,
      "00 01 02 03 04 05 06 07 08 09"},
  {"vCod_situacao_documento_fiscal",      sem_ultimo,         inteiro,  "0 1 2 3 4 5 6 7 8"},
  {"vInd_tipo_transporte",                sem_ultimo,         inteiro,  "0 1 2 3 4 5 9"},
  {"vInd_tipo_operacao",                  primeiro_caractere, lista,    "0 1"},
  {"vInd_emitente_documento_fiscal",      digitos,            inteiro,  "0 1"},
  {"vInd_origem_processo",                primeiro_digito,    lista,    "0 1 2 9", aceita_vazio},
  {"vInd_tipo_referencia_base",           primeiro_caractere, lista,    "0 1 2 3"},
  {"vInd_tipo_receita",                   terminador,         inteiro,  "0 1"},
  {"vCod_classific_item_4_4_2",           terminador,         lista,
      "00 01 02 03 04 18 19 20 21 22 23 24 25 39 40 41 59"},
  {"vCod_modelo_documento_fiscal_4_1_1",  prefixo,            lista_sem_caixa,
      "01 1B 02 2D 2E 04 06 07 08 8B 09 10 11 13 14 15 17 16 18 19 20 21 22 23 24 25 "
      "26 27 28 29 55 57 59 60 65"},
  {"vInd_tipo_veiculo_transportador",     primeiro_caractere, lista,    "0 1"},
  {"vInd_natureza_frete",                 primeiro_digito,    lista,    "0 1"},
  {"vInd_tipo_frete",                     digitos,            lista,    "0 1 2 9", aceita_vazio},
  {"vInd_tipo_transporte_carga_coletada", primeiro_caractere, lista,    "0 1 2 3 4 5 9"},
  {"vInd_tipo_servico_prestado",          primeiro_caractere, lista,    "0 1 2 3 4 9"},
  {"vInd_origem",                         sem_ultimo,         inteiro,  "0 1 2 3"},
  {"vIND_PERFIL",                         primeiro_caractere, lista,    "A B C"},
  {"vCOD_FIN",                            primeiro_caractere, lista,    "0 1"},
  {"vIDENT_MERC",                         primeiro_digito,    lista,    "1 2"},
  {"vTIPO_ITEM",                          digitos_prefixo,    lista,
      "00 01 02 03 04 05 06 07 08 09 10 99"},
  {"vIND_OPER",                           digitos,            inteiro,  "0 1"},
  {"vIND_PGTO",                           digitos,            lista,    "0 1 2", aceita_vazio},
  {"vIND_PGTO_ANT",                       digitos,            lista,    "0 1 9", aceita_vazio},
  {"vCOD_DOC_IMP",                        primeiro_caractere, lista,    "0 1"},
  {"vIND_APUR",                           primeiro_digito,    lista,    "0 1"},
  {"vTP_PROD",                            primeiro_caractere, lista,    "0 1 2"},
  {"vIND_ARM",                            primeiro_caractere, lista,    "0 1"},
  {"vIND_VEIC_OPER",                      primeiro_caractere, lista,    "0 1 2 3 9"},
  {"vIND_FRT_RED",                        primeiro_caractere, lista,    "0 1 2 9"},
  {"vIND_NAV",                            primeiro_caractere, lista,    "0 1"},
  {"vIND_TFA",                            primeiro_digito,    lista,    "0 1 2 9"},
  {"vIND_REC",                            terminador,         inteiro,  "0 1 2 3 4 5 9"},
  {"vIND_MOV_ST",                         primeiro_digito,    lista,    "0 1"},
  {"vIND_MOV",                            primeiro_digito,    lista,    "0 1"},
  {"vIND_AJ",                             primeiro_digito,    lista,    "0 1"},
  {"vIND_DOC",                            primeiro_digito,    lista,    "0 1 2 9"},
  {"vIND_PROP",                           primeiro_caractere, lista,    "0 1 2"},
  {"vIND_DOC_Informe_tipo_documento",     primeiro_caractere, lista,    "0 1"},
  {"vTP_CHC",                             digitos,            lista,
      "01 02 03 04 06 07 08 09 10 11 12 13 14 16 17 18 19 20 91 92 93 99"},
  {"vTIPO_MEDICAO",                       digitos,            inteiro,  "0 1"},
  {"vCOD_NAT_CC",                         digitos_prefixo,    lista,    "01 02 03 04 05 09"},
  {"vIND_CTA",                            primeiro_caractere, lista,    "A S"},
  {"vTIPO_MOV",                           prefixo,            lista,
      "SI IM IA CI MC BA AT PE OT"},
  {"vCOD_DISP",                           prefixo,            lista,    "00 01 02 03 04 05"},
  {"vTP_LIGACAO",                         prefixo,            lista,    "1 2 3"},
  {"vCOD_GRUPO_TENSAO",                   prefixo,            lista,
      "01 02 03 04 05 06 07 08 09 10 11 12 13 14"},
  {"vTP_ASSINANTE",                       prefixo,            lista,    "1 2 3 4 5 6"},
  {"vOPER",                               digitos,            inteiro,  "0 1"},
  {"vIND_APUR_ICMS",                      digitos,            inteiro,  "3 4 5 6 7 8"},
  {"vCST_ICMS",                           argumento,          cst_icms, ""},
  {"vCST_IPI",                            prefixo,            lista,
      "00 01 02 03 04 05 49 50 51 52 53 54 55 99"},
  {"vCST_PIS",                            prefixo,            lista,    cst_pis_cofins},
  {"vCST_COFINS",                         prefixo,            lista,    cst_pis_cofins},
  {"vCOD_PROD",                           sem_ultimo,         inteiro,  "1 2 3"},
  {"vIND_SIT",                            prefixo,            lista,    "D C"},
};
// clang-format on

#define FISCAREL_CONTA(nome) +1
static_assert(std::size(codificados) == 0 FISCAREL_VALIDADORES_CODIFICADOS(FISCAREL_CONTA));
#undef FISCAREL_CONTA

// Position of a validator's row, found while compiling: a validator without
// its row does not build.
consteval std::size_t linha_de(std::string_view nome) {
  for (std::size_t i = 0; i < std::size(codificados); ++i)
    if (codificados[i].nome == nome) return i;
  throw "validador sem linha na tabela";
}

bool em_branco(std::string_view valor) { return Apara(valor).empty(); }

// The code the row's test receives, or the answer when the preparation
// already decides it.
struct Preparado {
  std::optional<bool> resposta;
  std::string codigo;
};

Preparado prepara(const Codificado &linha, std::string_view valor) {
  const auto invalido = Preparado{false, {}};
  const auto sem_codigo = Preparado{linha.vazio == Vazio::valido, {}};
  switch (linha.preparo) {
  case terminador:
    if (em_branco(valor)) return invalido;
    if (valor.back() == '|') valor.remove_suffix(1);
    return {std::nullopt, std::string(valor)};
  case prefixo: {
    const auto codigo = valor.substr(0, Largura_Codigos(linha.codigos));
    if (em_branco(codigo)) return invalido;
    return {std::nullopt, std::string(codigo)};
  }
  case digitos: {
    if (em_branco(valor)) return invalido;
    auto codigo = Filtra_Numero(valor);
    if (codigo.empty()) return sem_codigo;
    return {std::nullopt, std::move(codigo)};
  }
  case digitos_prefixo: {
    auto codigo = Filtra_Numero(valor);
    if (codigo.empty()) return sem_codigo;
    codigo.resize(std::min(codigo.size(), Largura_Codigos(linha.codigos)));
    return {std::nullopt, std::move(codigo)};
  }
  case primeiro_caractere:
    if (em_branco(valor)) return invalido;
    return {std::nullopt, std::string(valor.substr(0, 1))};
  case primeiro_digito: {
    auto codigo = Filtra_Numero(valor);
    if (codigo.empty()) return sem_codigo;
    codigo.resize(1);
    return {std::nullopt, std::move(codigo)};
  }
  case sem_ultimo:
    if (em_branco(valor)) return invalido;
    return {std::nullopt, std::string(valor.substr(0, valor.size() - 1))};
  case argumento:
    if (em_branco(valor)) return invalido;
    return {std::nullopt, std::string(valor)};
  }
  return invalido;
}

bool avalia(const Codificado &linha, std::string_view valor) {
  const auto preparado = prepara(linha, valor);
  if (preparado.resposta) return *preparado.resposta;
  return linha.teste(preparado.codigo, linha.codigos);
}

} // namespace

#define FISCAREL_DEFINE_CODIFICADO(nome)                                                           \
  bool nome(std::string_view valor) { return avalia(codificados[linha_de(#nome)], valor); }
FISCAREL_VALIDADORES_CODIFICADOS(FISCAREL_DEFINE_CODIFICADO)
#undef FISCAREL_DEFINE_CODIFICADO

} // namespace fiscarel::validadores
