/*
 * Runs one of the library's validators on a typed value and prints the verdict. The name is
 * checked first, then the number of values, and only then are the values turned into fields.
 * Validators that need no tables are called directly; the others are called inside a library run
 * opened just for that call. Whatever stops the call before a judgement returns 2, so 1 means the
 * value was judged and found invalid.
 */
#include "validacao.h"

#include <string_view>

#include "fiscarel.h"
#include "pasta_temporaria.h"
#include "texto.h"

namespace ferramenta {

namespace {

constexpr std::string_view inscricao_estadual = "vInscEst"; // the one that takes two values

bool conhecido(const std::string &nome) { return Info_Validador_Tabelas(nome.c_str()) >= 0; }

bool consulta_tabelas(const std::string &nome) { return Info_Validador_Tabelas(nome.c_str()) == 1; }

// The library's names each bring a comma after them, so the name added by hand closes the list
// without a trailing one.
std::string nomes_disponiveis() {
  std::string nomes;
  for (int32_t i = 0; i < Info_Quantidade_Validadores(); ++i)
    nomes += std::string(Info_Nome_Validador(i)) + ", ";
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
  // A terminator the user typed is not doubled: "123" and "123|" both give "123|", and an empty
  // value gives "|" alone.
  if (!campo.ends_with('|')) campo += '|';
  return true;
}

// The lookups read the tables of an open run: one is opened for the call in a
// scratch folder, which takes its log.txt away with it.
bool consulta(const std::string &nome, const std::string &valor, const std::string &tabelas,
              Relato &relato, uint8_t &resposta) {
  const Pasta_Temporaria pasta("fiscarel-validar-");
  if (!pasta.criada()) {
    relato.escreve("fiscarel: não foi possível criar uma pasta temporária");
    return false;
  }
  const bool iniciada = Inicia_SPED(pasta.caminho().string().c_str(), tabelas.c_str()) == 0;
  if (iniciada) {
    resposta = static_cast<uint8_t>(Valida_Por_Nome(nome.c_str(), valor.c_str()));
    // The run ends here, before `pasta` goes out of scope and its folder with it.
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
  const bool inscricao = nome == inscricao_estadual;
  if (!conhecido(nome) && !inscricao) {
    relato.escreve("fiscarel: validador desconhecido: " + nome +
                   "\nValidadores: " + nomes_disponiveis());
    return 2;
  }
  const std::size_t esperados = inscricao ? 2 : 1;
  // The first element is the name, so it is left out of the count.
  if (valores.size() - 1 != esperados) {
    relato.escreve("fiscarel: " + nome + " recebe " + std::to_string(esperados) +
                   (esperados == 1 ? " valor" : " valores"));
    return 2;
  }
  std::string campos[2];
  for (std::size_t i = 0; i < esperados; ++i)
    if (!como_campo(valores[i + 1], campos[i], relato)) return 2;

  uint8_t resposta = 0;
  // Tested before the others because this validator takes two fields, while `Valida_Por_Nome` is
  // given only one.
  if (inscricao) {
    resposta = vInscEst(campos[0].c_str(), campos[1].c_str());
  } else if (!consulta_tabelas(nome)) {
    resposta = static_cast<uint8_t>(Valida_Por_Nome(nome.c_str(), campos[0].c_str()));
  } else if (tabelas.empty()) {
    relato.escreve("fiscarel: " + nome +
                   " consulta as tabelas de referência: informe --tabelas PASTA");
    return 2;
  } else if (!consulta(nome, campos[0], tabelas, relato, resposta)) {
    return 2;
  }
  saidas.saida << (resposta != 0 ? "válido" : "inválido") << '\n';
  return resposta != 0 ? 0 : 1;
}

} // namespace ferramenta
