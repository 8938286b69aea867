// The 69 exported validators.
//
// Input: one call per line, "NAME|value" ("vInscEst|value|other"); a name
// that is no validator picks one by the sum of its bytes. An input starting
// with "#" makes its calls without a run (the table lookups then answer 0).
//
// After every call: the answer is 0 or 1, the argument is unchanged and no
// output file is written.
#include <string>
#include <vector>

#include "apoio_fuzz.h"
#include "fiscarel.h"
#include "validation/lista_validadores.h"

namespace {

constexpr std::size_t chamadas_por_entrada = 64;

struct Validador {
  std::string_view nome;
  uint8_t(FISCAREL_CALL *funcao)(const char *);
  bool consulta_tabela;
};

#define FUZZ_VALIDADOR(nome) {#nome, &nome, false},
#define FUZZ_VALIDADOR_TABELA(nome) {#nome, &nome, true},
const Validador validadores[] = {FISCAREL_VALIDADORES_IDENTIFICACAO(FUZZ_VALIDADOR)
                                     FISCAREL_VALIDADORES_TABELAS(FUZZ_VALIDADOR_TABELA)
                                         FISCAREL_VALIDADORES_CODIFICADOS(FUZZ_VALIDADOR)};
#undef FUZZ_VALIDADOR
#undef FUZZ_VALIDADOR_TABELA

// vInscEst, the one with two arguments, stands after the others.
constexpr std::size_t quantidade = std::size(validadores) + 1;
static_assert(quantidade == 69);

std::size_t escolhe(std::string_view nome) {
  for (std::size_t i = 0; i < std::size(validadores); ++i)
    if (validadores[i].nome == nome) return i;
  if (nome == "vInscEst") return std::size(validadores);
  std::size_t soma = 0;
  for (unsigned char c : nome)
    soma += c;
  return soma % quantidade;
}

void chama(const std::string &linha, bool em_execucao) {
  const auto partes = fuzz::separa(linha, '|');
  const std::string valor = partes.size() > 1 ? partes[1] : "";
  const std::string outro = partes.size() > 2 ? partes[2] : "";
  const auto copia_valor = valor, copia_outro = outro;
  const auto indice = escolhe(partes[0]);

  const auto antes = fuzz::fotografa();
  uint8_t resposta;
  if (indice == std::size(validadores)) {
    resposta = vInscEst(valor.c_str(), outro.c_str());
  } else {
    const auto &validador = validadores[indice];
    resposta = validador.funcao(valor.c_str());
    if (!em_execucao && validador.consulta_tabela)
      FUZZ_EXIGE(resposta == 0, std::string(validador.nome) + " respondeu 1 sem geração aberta");
  }
  FUZZ_EXIGE(resposta == 0 || resposta == 1, "resposta " + std::to_string(resposta));
  FUZZ_EXIGE(valor == copia_valor && outro == copia_outro, "o validador alterou o argumento");
  FUZZ_EXIGE(fuzz::fotografa() == antes, "um validador gravou um arquivo");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
  static const bool preparado = (fuzz::silencia_mensagens(), true);
  (void)preparado;
  std::string_view entrada(reinterpret_cast<const char *>(dados), tamanho);
  const bool em_execucao = !entrada.starts_with("#");
  if (em_execucao)
    FUZZ_EXIGE(Inicia_SPED(fuzz::pastas().saida.c_str(), fuzz::pastas().tabelas.c_str()) == 0,
               "Inicia_SPED falhou");
  else
    entrada.remove_prefix(1);
  const auto linhas = fuzz::separa(entrada, '\n');
  for (std::size_t i = 0; i < linhas.size() && i < chamadas_por_entrada; ++i)
    chama(linhas[i], em_execucao);
  Finaliza_SPED();
  return 0;
}
