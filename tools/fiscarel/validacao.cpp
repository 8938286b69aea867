#include "validacao.h"

#include <algorithm>
#include <string_view>

#include "fiscarel.h"
#include "pasta_temporaria.h"
#include "texto.h"
#include "validation/lista_validadores.h"

namespace ferramenta {

namespace {

using Funcao = uint8_t(FISCAREL_CALL *)(const char *);

struct Validador {
  std::string_view nome;
  Funcao funcao;
};

#define FERRAMENTA_VALIDADOR(nome) {#nome, &nome},
const Validador validadores[] = {FISCAREL_VALIDADORES(FERRAMENTA_VALIDADOR)};
#undef FERRAMENTA_VALIDADOR

#define FERRAMENTA_NOME(nome) #nome,
constexpr std::string_view consultas_a_tabelas[] = {FISCAREL_VALIDADORES_TABELAS(FERRAMENTA_NOME)};
#undef FERRAMENTA_NOME

constexpr std::string_view inscricao_estadual = "vInscEst"; // the one that takes two values

bool consulta_tabelas(std::string_view nome) {
  return std::find(std::begin(consultas_a_tabelas), std::end(consultas_a_tabelas), nome) !=
         std::end(consultas_a_tabelas);
}

const Validador *procura(std::string_view nome) {
  for (const auto &validador : validadores)
    if (validador.nome == nome) return &validador;
  return nullptr;
}

std::string nomes_disponiveis() {
  std::string nomes;
  for (const auto &validador : validadores)
    nomes += std::string(validador.nome) + ", ";
  return nomes + std::string(inscricao_estadual);
}

// The writers judge normalised fields, which end in the terminator "|".
bool como_campo(const std::string &digitado, std::string &campo, Relato &relato) {
  const auto convertido = para_cp1252(digitado);
  if (!convertido.valido) {
    relato.escreve("fiscarel: o valor " + digitado + " não serve: " + convertido.problema);
    return false;
  }
  campo = convertido.cp1252;
  if (!campo.ends_with('|')) campo += '|';
  return true;
}

// The lookups read the tables of an open run: one is opened for the call in a
// scratch folder, which takes its log.txt away with it.
bool consulta(Funcao funcao, const std::string &valor, const std::string &tabelas, Relato &relato,
              uint8_t &resposta) {
  const Pasta_Temporaria pasta("fiscarel-validar-");
  if (!pasta.criada()) {
    relato.escreve("fiscarel: não foi possível criar uma pasta temporária");
    return false;
  }
  const bool iniciada = Inicia_SPED(pasta.caminho().string().c_str(), tabelas.c_str()) == 0;
  if (iniciada) {
    resposta = funcao(valor.c_str());
    Finaliza_SPED();
  }
  return iniciada;
}

} // namespace

int valida(const std::vector<std::string> &valores, const std::string &tabelas, Saidas &saidas,
           Relato &relato) {
  if (valores.empty()) {
    relato.escreve("fiscarel: informe o nome do validador e o valor");
    return 2;
  }
  const std::string &nome = valores[0];
  const Validador *validador = procura(nome);
  const bool inscricao = nome == inscricao_estadual;
  if (validador == nullptr && !inscricao) {
    relato.escreve("fiscarel: validador desconhecido: " + nome +
                   "\nValidadores: " + nomes_disponiveis());
    return 2;
  }
  const std::size_t esperados = inscricao ? 2 : 1;
  if (valores.size() - 1 != esperados) {
    relato.escreve("fiscarel: " + nome + " recebe " + std::to_string(esperados) +
                   (esperados == 1 ? " valor" : " valores"));
    return 2;
  }
  std::string campos[2];
  for (std::size_t i = 0; i < esperados; ++i)
    if (!como_campo(valores[i + 1], campos[i], relato)) return 2;

  uint8_t resposta = 0;
  if (inscricao) {
    resposta = vInscEst(campos[0].c_str(), campos[1].c_str());
  } else if (!consulta_tabelas(nome)) {
    resposta = validador->funcao(campos[0].c_str());
  } else if (tabelas.empty()) {
    relato.escreve("fiscarel: " + nome +
                   " consulta as tabelas de referência: informe --tabelas PASTA");
    return 2;
  } else if (!consulta(validador->funcao, campos[0], tabelas, relato, resposta)) {
    return 2;
  }
  saidas.saida << (resposta != 0 ? "válido" : "inválido") << '\n';
  return resposta != 0 ? 0 : 1;
}

} // namespace ferramenta
