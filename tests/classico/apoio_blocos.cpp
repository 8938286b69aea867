/*
 * Runs tables of register calls against the library and compares the files and counters they leave
 * with what each table entry promises. An entry's expected line decides everything: when present
 * the call must answer 0 and add that line to SPEDECF.txt, when empty it must answer -1 and add
 * nothing. The parameterised tests are defined here once, and test files supply their tables as
 * instances. Text is converted to Windows-1252 before it is passed or compared, and the golden
 * files are read as they are.
 */
#include "classico/apoio_blocos.h"

#include <algorithm>
#include <array>
#include <map>
#include <ostream>

#include "classico/tabela_registros.h"

namespace teste {

namespace {

// Answers a reference into the library's own table, so the counts seen are those at the moment of
// reading, not of the call.
const fiscarel::classico::Registro_Info &contadores(std::string_view codigo) {
  return fiscarel::classico::Tabela_Registros[fiscarel::classico::Indice_Registro(codigo)];
}

std::filesystem::path arquivo_do_bloco(const std::string &bloco) {
  return std::filesystem::path(FISCAREL_FIXTURES) / "blocos" / ("erro_bloco_" + bloco + ".txt");
}

} // namespace

// Short: it also names the tests that ctest lists.
std::ostream &operator<<(std::ostream &saida, const Chamada_Bloco &chamada) {
  return saida << chamada.codigo << (chamada.linha.empty() ? " recusada" : " aceita");
}

std::ostream &operator<<(std::ostream &saida, const Diagnosticos_Bloco &diagnosticos) {
  return saida << "bloco " << diagnosticos.bloco;
}

std::vector<std::string> em_cp(const std::vector<std::string> &utf8) {
  std::vector<std::string> convertidos;
  for (const auto &texto : utf8)
    convertidos.push_back(cp(texto));
  return convertidos;
}

// A missing golden file fails here with its path, instead of showing up later as a puzzling
// difference from an empty text.
std::string erro_do_bloco(const std::string &bloco) {
  const auto caminho = arquivo_do_bloco(bloco);
  EXPECT_TRUE(std::filesystem::exists(caminho)) << caminho;
  return le_arquivo(caminho);
}

// The first letter of the code picks the golden file. From the heading, trace lines are read up to
// the blank line; in "\tDesc\t1 -> 1|" the last tab is at 5, so substr(1, 4) gives "Desc".
std::vector<std::string> descricoes_de(std::string_view codigo) {
  const auto linhas = linhas_de(erro_do_bloco(std::string(1, codigo.front())));
  std::vector<std::string> descricoes;
  auto linha = std::find(linhas.begin(), linhas.end(), " REGISTRO " + std::string(codigo));
  EXPECT_NE(linha, linhas.end()) << codigo << " sem bloco no arquivo de referência";
  // Stepping past end() would be undefined, so a register not found leaves with an empty list
  // after the failure above.
  if (linha == linhas.end()) return descricoes;
  // Each trace line is TAB description TAB received " -> " normalised.
  for (++linha; linha != linhas.end() && !linha->empty(); ++linha)
    descricoes.push_back(linha->substr(1, linha->rfind('\t') - 1));
  return descricoes;
}

std::string nome_do_caso(const ::testing::TestParamInfo<Chamada_Bloco> &caso) {
  return caso.param.codigo + "_" + std::to_string(caso.index); // a writer may have two samples
}

std::string nome_do_bloco(const ::testing::TestParamInfo<Diagnosticos_Bloco> &caso) {
  return "Bloco" + caso.param.bloco;
}

TEST_P(EscritorAceitaAmostra, GravaSuaLinha) {
  const auto &amostra = GetParam();
  inicia();
  EXPECT_EQ(escreve(amostra.codigo, em_cp(amostra.campos)), 0);
  EXPECT_EQ(sped(), cp(amostra.linha) + "\r\n");
  EXPECT_FALSE(existe("erro.txt")) << erro();
  EXPECT_EQ(contadores(amostra.codigo).Qtd_OK, 1);
  EXPECT_TRUE(mensagens.empty());
}

namespace {

// The calls of a block in the run opened, their results checked; answers
// the SPEDECF.txt they must leave and the counts of each register.
std::string executa_bloco(const Diagnosticos_Bloco &diagnosticos,
                          std::map<std::string, std::array<int, 3>> &contagem) {
  std::string sped_esperado;
  for (const auto &chamada : diagnosticos.chamadas) {
    SCOPED_TRACE(::testing::PrintToString(chamada));
    const bool aceita = !chamada.linha.empty();
    EXPECT_EQ(escreve(chamada.codigo, em_cp(chamada.campos)), aceita ? 0 : -1);
    if (aceita) sped_esperado += cp(chamada.linha) + "\r\n";
    // A code seen for the first time starts with three zeros. An observed call adds to the third
    // count besides the first or second.
    auto &conta = contagem[chamada.codigo]; // accepted, rejected, observed
    ++conta[aceita ? 0 : 1];
    if (chamada.observada) ++conta[2];
  }
  return sped_esperado;
}

} // namespace

void BlocoGravaDiagnosticos::confere_bloco(bool em_lote) {
  const auto &diagnosticos = GetParam();
  // The mode is set before the run opens. In batch mode the files are read only after
  // Finaliza_SPED; otherwise they are read with the run still open.
  if (em_lote) {
    ASSERT_EQ(Define_Modo_Gravacao(FISCAREL_GRAVACAO_LOTE), 0);
  }
  inicia();
  std::map<std::string, std::array<int, 3>> contagem;
  const auto sped_esperado = executa_bloco(diagnosticos, contagem);
  if (em_lote) Finaliza_SPED();
  EXPECT_EQ(sped(), sped_esperado);
  // Checked apart from the content: when every call is refused, the file must not exist at all,
  // not merely be empty.
  EXPECT_EQ(existe("SPEDECF.txt"), !sped_esperado.empty());
  EXPECT_EQ(erro(), erro_do_bloco(diagnosticos.bloco));
  for (const auto &[codigo, conta] : contagem) {
    const auto &info = contadores(codigo);
    EXPECT_EQ((std::array<int, 3>{info.Qtd_OK, info.Qtd_Erros, info.Qtd_Obs}), conta) << codigo;
  }
  EXPECT_TRUE(mensagens.empty());
}

TEST_P(BlocoGravaDiagnosticos, ArquivoDeErrosIgualAoDeReferencia) { confere_bloco(false); }

// Batched, the same calls answer the same and leave the same files once the
// run ends.
TEST_P(BlocoGravaDiagnosticos, EmLoteDeixaOsMesmosArquivos) { confere_bloco(true); }

} // namespace teste
