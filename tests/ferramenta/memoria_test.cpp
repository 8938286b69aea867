// `conferir` and `gerar` when the library runs out of memory (an
// address-space limit, a 32-bit caller): never "nenhum erro", exit 2 and
// "geração não concluída", and the next run is whole.
#include "apoio.h"
#include "falhas_memoria.h"
#include "ferramenta/apoio_ferramenta.h"

using namespace teste;

namespace {

const std::string exemplo = FISCAREL_TABELAS "/../lucro-real-anual-0012.txt";

class FerramentaMemoria : public Execucao {
protected:
  std::vector<std::string> argumentos(bool gerar) const {
    if (gerar) return {"gerar", exemplo, "--saida", saida.string(), "--tabelas", FISCAREL_TABELAS};
    return {"conferir", exemplo, "--tabelas", FISCAREL_TABELAS};
  }

  // What a run that did not end must say, and must not.
  static void confere_nao_concluida(const Resultado &resultado) {
    EXPECT_EQ(resultado.codigo, 2);
    EXPECT_TRUE(contem(resultado.saida, "Resultado: geração não concluída")) << resultado.saida;
    EXPECT_FALSE(contem(resultado.saida, "nenhum erro")) << resultado.saida;
    EXPECT_TRUE(contem(resultado.erros, "fiscarel: Erro. Memória insuficiente: a geração foi "
                                        "interrompida e encerrada sem ser concluída"))
        << resultado.erros;
  }
};

// The store's first block (1 MiB) does not fit: the run stops at line 1.
TEST_F(FerramentaMemoria, FaltaNoMeioParaALeitura) {
  for (const bool gerar : {false, true}) {
    SCOPED_TRACE(gerar ? "gerar" : "conferir");
    const auto argumentos_da_rodada = argumentos(gerar);
    roda(argumentos_da_rodada); // so that the folder holds what a run leaves, as below
    const auto inteira = roda(argumentos_da_rodada);
    ASSERT_EQ(inteira.codigo, 0) << inteira.erros;
    Resultado resultado;
    {
      const Falha_Memoria memoria(1, std::size_t{1} << 20);
      resultado = roda(argumentos_da_rodada);
      ASSERT_TRUE(memoria.ocorreu());
    }
    confere_nao_concluida(resultado);
    EXPECT_TRUE(contem(resultado.erros,
                       "fiscarel: geração interrompida na linha 1: uma chamada da biblioteca "
                       "falhou.\n"))
        << resultado.erros;
    EXPECT_TRUE(contem(resultado.saida, "Etapa de validação: não feita: a leitura parou na "
                                        "linha 1, onde a geração foi interrompida.\n"))
        << resultado.saida;
    EXPECT_EQ(
        contem(resultado.saida,
               "log.txt: " +
                   (std::filesystem::absolute(saida) / "log.txt").lexically_normal().string() +
                   " (não criado)\n"),
        gerar)
        << resultado.saida;
    // Nothing stayed open: the same run again is whole.
    const auto seguinte = roda(argumentos_da_rodada);
    EXPECT_EQ(seguinte.codigo, 0);
    EXPECT_EQ(seguinte.saida, inteira.saida);
  }
}

// At the end of the run (the validation stage, log.txt), once every line was
// read: the figures are partial, and so says the summary.
TEST_F(FerramentaMemoria, FaltaNoFimNaoDaVeredito) {
  const auto argumentos_da_rodada = argumentos(false);
  roda(argumentos_da_rodada); // the first run also fills what is kept for the process
  uint64_t alocacoes = 0;
  {
    const Falha_Memoria contagem(0);
    ASSERT_EQ(roda(argumentos_da_rodada).codigo, 0);
    alocacoes = contagem.contadas();
  }
  // The end of the run allocates most of what a run of this short return
  // does; an allocation of the tool's own that fails ends the tool instead.
  int na_biblioteca = 0;
  for (const uint64_t n :
       {alocacoes / 2, alocacoes * 2 / 3, alocacoes * 3 / 4, alocacoes * 5 / 6}) {
    SCOPED_TRACE(n);
    Resultado resultado;
    bool na_ferramenta = false;
    {
      const Falha_Memoria memoria(n);
      try {
        resultado = roda(argumentos_da_rodada);
      } catch (const std::bad_alloc &) {
        na_ferramenta = true;
      }
      ASSERT_TRUE(memoria.ocorreu());
    }
    if (na_ferramenta) {
      Finaliza_SPED();
      continue;
    }
    ++na_biblioteca;
    confere_nao_concluida(resultado);
    EXPECT_TRUE(contem(resultado.saida, "Etapa de validação: não concluída: a geração foi "
                                        "interrompida no fim.\n"))
        << resultado.saida;
  }
  EXPECT_GE(na_biblioteca, 2);
}

} // namespace
