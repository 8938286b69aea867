// The exported validators: those of one text by name, through the library's
// own list (Info_Nome_Validador, Valida_Por_Nome), and vInscEst.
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

namespace {

constexpr std::size_t chamadas_por_entrada = 64;

// The validators of one text, by name, as the library lists them; vInscEst,
// the one with two arguments, stands after them.
int32_t validadores() { return Info_Quantidade_Validadores(); }

int32_t escolhe(std::string_view nome) {
  for (int32_t i = 0; i < validadores(); ++i)
    if (nome == Info_Nome_Validador(i)) return i;
  if (nome == "vInscEst") return validadores();
  std::size_t soma = 0;
  for (unsigned char c : nome)
    soma += c;
  return static_cast<int32_t>(soma % static_cast<std::size_t>(validadores() + 1));
}

void chama(const std::string &linha, bool em_execucao) {
  const auto partes = fuzz::separa(linha, '|');
  const std::string valor = partes.size() > 1 ? partes[1] : "";
  const std::string outro = partes.size() > 2 ? partes[2] : "";
  const auto copia_valor = valor, copia_outro = outro;
  const auto indice = escolhe(partes[0]);

  const auto antes = fuzz::fotografa();
  int32_t resposta;
  if (indice == validadores()) {
    resposta = vInscEst(valor.c_str(), outro.c_str());
  } else {
    const char *nome = Info_Nome_Validador(indice);
    resposta = Valida_Por_Nome(nome, valor.c_str());
    if (!em_execucao && Info_Validador_Tabelas(nome) == 1)
      FUZZ_EXIGE(resposta == 0, std::string(nome) + " respondeu 1 sem geração aberta");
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
