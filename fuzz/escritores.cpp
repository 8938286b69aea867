// The writers through Grava_Registro.
//
// Input: one call per line, "CODE|field 1|...|field n"; in a field the byte
// 0x1F stands for "|", 0x1E for a line feed, and a field that is exactly 0x1D
// is a null pointer. An input starting with "#" makes its calls without a run.
//
// After every call: the result is 0, -1 or -3; the arguments are unchanged;
// without a run, or with -3, no output grows; a refusal in a run adds to
// erro.txt and never to SPEDECF.txt; an accepted line is one
// well-formed line with the code, the writer's number of fields and each
// field within its maximum.
#include <cstring>
#include <string>
#include <vector>

#include "apoio_fuzz.h"
#include "fiscarel.h"

namespace {

constexpr std::size_t chamadas_por_entrada = 64;

std::string campo_da_entrada(const std::string &bruto) {
  std::string campo = bruto;
  for (auto &c : campo) {
    if (c == '\x1F') c = '|';
    if (c == '\x1E') c = '\n';
  }
  return campo;
}

// The line just appended for a writer with fields: "|CODE|f1|...|fn|" + CR LF.
void confere_linha_aceita(const std::string &codigo, int32_t aridade, std::string_view nova) {
  FUZZ_EXIGE(fuzz::linhas_bem_formadas(nova), "linha aceita malformada: " + std::string(nova));
  FUZZ_EXIGE(nova.find("\r\n") == nova.size() - 2, "a chamada gravou mais de uma linha");
  const auto campos = fuzz::separa(nova.substr(0, nova.size() - 2), '|');
  // "", code, the fields, "" after the last "|".
  FUZZ_EXIGE(static_cast<int32_t>(campos.size()) == aridade + 3,
             "quantidade de campos errada em " + std::string(nova));
  FUZZ_EXIGE(campos[1] == codigo, "código errado em " + std::string(nova));
  for (int32_t i = 1; i <= aridade; ++i) {
    const auto maximo = Info_Maximo_Campo(codigo.c_str(), i);
    FUZZ_EXIGE(static_cast<int32_t>(campos[i + 1].size()) <= maximo,
               "campo " + std::to_string(i) + " acima do máximo em " + std::string(nova));
  }
}

// `antes` is the outputs as the previous call left them; it becomes this
// call's.
void chama(const std::string &linha, bool em_execucao, fuzz::Fotografia &antes) {
  const fuzz::Chamada chamada(linha, campo_da_entrada);
  const auto &[codigo, campos, ponteiros] = chamada;
  const auto copia_campos = campos;
  const auto copia_ponteiros = ponteiros;
  const auto copia_codigo = codigo;

  const auto aridade = Info_Quantidade_Campos(codigo.c_str());
  const auto quantidade = static_cast<int32_t>(ponteiros.size());
  const auto resultado = Grava_Registro(codigo.c_str(), ponteiros.data(), quantidade);
  const auto depois = fuzz::fotografa();
  const auto anterior = antes;
  antes = depois;

  FUZZ_EXIGE(resultado == 0 || resultado == -1 || resultado == -3,
             "resultado " + std::to_string(resultado));
  FUZZ_EXIGE(campos == copia_campos && ponteiros == copia_ponteiros && codigo == copia_codigo,
             "a chamada alterou seus argumentos");
  FUZZ_EXIGE((resultado == -3) == (aridade < 0 || aridade != quantidade),
             "-3 só para código desconhecido ou quantidade errada");
  if (!em_execucao) {
    FUZZ_EXIGE(resultado != 0, "linha aceita sem geração aberta");
    FUZZ_EXIGE(anterior == depois, "arquivo gravado sem geração aberta");
  }
  if (resultado == -3)
    FUZZ_EXIGE(anterior == depois, "arquivo gravado numa chamada recusada com -3");
  if (resultado == -1) FUZZ_EXIGE(depois.sped == anterior.sped, "SPEDECF.txt mudou numa recusa");
  if (resultado == -1 && em_execucao)
    FUZZ_EXIGE(depois.erro > anterior.erro, "recusa sem diagnóstico em erro.txt");
  if (resultado != 0) return;

  FUZZ_EXIGE(depois.sped > anterior.sped, "linha aceita sem nada em SPEDECF.txt");
  const auto nova =
      fuzz::le_desde(fuzz::saida("SPEDECF.txt"), anterior.sped < 0 ? 0 : anterior.sped);
  if (aridade > 0) // the library reads the code up to its first NUL
    confere_linha_aceita(codigo.c_str(), aridade, nova);
  else // the block 9 counts write their own lines
    FUZZ_EXIGE(fuzz::linhas_bem_formadas(nova), "linhas do bloco 9 malformadas: " + nova);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
  static const bool preparado = (fuzz::silencia_mensagens(), true);
  (void)preparado;
  std::string_view entrada(reinterpret_cast<const char *>(dados), tamanho);
  const bool em_execucao = !entrada.starts_with("#");
  if (em_execucao) {
    const auto aberta = Inicia_SPED(fuzz::pastas().saida.c_str(), fuzz::pastas().tabelas.c_str());
    FUZZ_EXIGE(aberta == 0, "Inicia_SPED respondeu " + std::to_string(aberta));
  } else {
    entrada.remove_prefix(1);
  }
  const auto linhas = fuzz::separa(entrada, '\n');
  auto saidas = fuzz::fotografa();
  for (std::size_t i = 0; i < linhas.size() && i < chamadas_por_entrada; ++i)
    chama(linhas[i], em_execucao, saidas);
  Finaliza_SPED();
  return 0;
}
