// A number whose normalisation changes its meaning: the classic file keeps
// the form the classic writers always gave it, byte for byte, and the call
// gets a warning naming the field and both texts.
#include "apoio.h"

using namespace teste;

namespace {

class SentidoNumerico : public Execucao {
protected:
  // One call in a run of its own; the run's three files and the call's findings.
  struct Rodada {
    int32_t resposta;
    std::string sped, erro, log;
    std::vector<std::string> achados; // "field value rule severity: message"
  };
  Rodada roda(const char *codigo, const std::vector<std::string> &campos) {
    for (const char *nome : {"SPEDECF.txt", "erro.txt", "log.txt"})
      std::filesystem::remove(saida / nome);
    inicia();
    Rodada rodada{escreve(codigo, campos), {}, {}, {}, {}};
    for (int32_t i = 0; i < Info_Quantidade_Achados(); ++i)
      rodada.achados.push_back(
          std::to_string(Info_Achado_Numero_Campo(i)) + " " + Info_Achado_Valor(i) + " " +
          Info_Achado_Regra(i) +
          (Info_Achado_Gravidade(i) == FISCAREL_GRAVIDADE_AVISO ? " aviso: " : " erro: ") +
          Info_Achado_Mensagem(i));
    Finaliza_SPED();
    rodada.sped = existe("SPEDECF.txt") ? sped() : "";
    rodada.erro = existe("erro.txt") ? erro() : "";
    rodada.log = log();
    return rodada;
  }
};

std::vector<std::string> k155(const std::string &saldo_inicial,
                              const std::string &indicador = "D") {
  return {"1.01", "CC", saldo_inicial, indicador, "0,00", "0,00", "0,00", "D"};
}

// X351's first field keeps a leading minus (a result, positive or negative).
std::vector<std::string> x351(const std::string &resultado) {
  auto campos = repete(14, "0,00");
  campos[0] = resultado;
  return campos;
}

TEST_F(SentidoNumerico, ArquivoDeSempreEUmAvisoComOsDoisTextos) {
  const std::string saldo = cp("Valor do Saldo Inicial do Período: \"");
  const std::string resultado =
      cp("Resultado (positivo ou negativo) da Própria Investida em Moeda do País de Domicílio: \"");
  struct Caso {
    const char *codigo;
    std::vector<std::string> campos, gravados; // as given; as the file has them
    std::vector<std::string> achados;
  };
  const Caso casos[] = {
      {"K155",
       k155("-150,00"),
       k155("150,00"),
       {"3 -150,00 VALOR_ALTERADO aviso: " + saldo +
        "-150,00\" gravado como \"150,00\": o sinal de menos foi desprezado"}},
      {"K155",
       k155("15000.00"),
       k155("1500000"),
       {"3 15000.00 VALOR_ALTERADO aviso: " + saldo + "15000.00\" gravado como \"1500000\": " +
        cp("o ponto foi desprezado (no arquivo, os decimais vêm depois da vírgula)")}},
      {"K155",
       k155("1,500.25"),
       k155("1,50025"),
       {"3 1,500.25 VALOR_ALTERADO aviso: " + saldo + "1,500.25\" gravado como \"1,50025\": " +
        cp("o ponto foi desprezado (no arquivo, os decimais vêm depois da vírgula)")}},
      {"K155",
       k155("1,5e3"),
       k155("1,53"),
       {"3 1,5e3 VALOR_ALTERADO aviso: " + saldo +
        "1,5e3\" gravado como \"1,53\": o que havia entre os algarismos foi desprezado"}},
      {"X351",
       x351("150,00-"),
       x351("150,00"),
       {"1 150,00- VALOR_ALTERADO aviso: " + resultado +
        "150,00-\" gravado como \"150,00\": o sinal de menos foi desprezado"}},
      // What only formats a number says the same once dropped.
      {"X351", x351("-150,00"), x351("-150,00"), {}},
      {"K155", k155("1.500,00"), k155("1500,00"), {}},
      {"K155", k155("1.500"), k155("1500"), {}},
      {"K155", k155(" 1 500,00 "), k155("1500,00"), {}},
      {"K155", k155("R$ 10,00"), k155("10,00"), {}},
      {"K155", k155("11.222.333/0001-81"), k155("11222333000181"), {}},
      {"K155", k155("-"), k155(""), {}},
      // A line rejected is written nowhere (its trace shows what was given):
      // its errors are its findings.
      {"K155",
       k155("-150,00", "X"),
       k155("-150,00", "X"),
       {"0  ERRO_DO_REGISTRO erro: " +
        cp("-1   Indicador da Situação do Saldo Inicial Inválida:: X|")}},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.campos[caso.codigo == std::string("K155") ? 2 : 0]);
    const auto dado = roda(caso.codigo, caso.campos);
    const auto como_gravado = roda(caso.codigo, caso.gravados);
    EXPECT_EQ(dado.resposta, como_gravado.resposta);
    EXPECT_EQ(dado.sped, como_gravado.sped);
    EXPECT_EQ(dado.erro, como_gravado.erro);
    EXPECT_EQ(dado.log, como_gravado.log);
    EXPECT_EQ(dado.achados, caso.achados);
  }
}

} // namespace
