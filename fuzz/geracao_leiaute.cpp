// Catalogue runs (Leiaute 8 to 12) through Grava_Registro.
//
// Input: a first line naming the layout (a catalogue layout's code, or
// anything else for "0012"),
// then one call per line, "CODE|field 1|...|field n"; in a field the byte
// 0x1F stands for "|", 0x1E for CR LF (the long texts may hold it), and a
// field that is exactly 0x1D is a null pointer.
//
// After every call: the result is 0, -1 or -3; the arguments are unchanged;
// -3 writes nothing; a refusal adds to erro.txt and never to SPEDECF.txt; an
// accepted record is "|CODE|" and the register's number of fields, none with
// a "|", each text within its size and each number within its digits (but for
// the fields whose inferred attributes a warning of the call names: they
// are written as given); every finding has a known stage and severity, and a
// refusal has an import error. At the end, the 9999 (when written) counts
// the file's records.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "apoio_fuzz.h"
#include "fiscarel.h"

namespace {

constexpr std::size_t chamadas_por_entrada = 64;

std::string campo_da_entrada(const std::string &bruto) {
  std::string campo;
  for (char c : bruto) {
    if (c == '\x1F')
      campo += '|';
    else if (c == '\x1E')
      campo += "\r\n";
    else
      campo += c;
  }
  return campo;
}

std::size_t digitos(std::string_view valor) {
  std::size_t quantos = 0;
  for (char c : valor)
    quantos += c >= '0' && c <= '9';
  return quantos;
}

// The call's findings: each of a known stage and severity; a refused call
// has an import error, an accepted one none about its own record. Answers
// the fields whose inferred attributes a warning names.
std::vector<std::string> confere_achados(int32_t resultado, const char *leiaute) {
  const std::string marca = " (atributo inferido para o leiaute " + std::string(leiaute) + ")";
  std::vector<std::string> inferidos;
  bool erro_de_importacao = false;
  for (int32_t i = 0; i < Info_Quantidade_Achados(); ++i) {
    const auto etapa = Info_Achado_Etapa(i), gravidade = Info_Achado_Gravidade(i);
    FUZZ_EXIGE(etapa == FISCAREL_ETAPA_IMPORTACAO || etapa == FISCAREL_ETAPA_VALIDACAO,
               "achado de etapa " + std::to_string(etapa));
    FUZZ_EXIGE(gravidade == FISCAREL_GRAVIDADE_ERRO || gravidade == FISCAREL_GRAVIDADE_AVISO,
               "achado de gravidade " + std::to_string(gravidade));
    const std::string mensagem = Info_Achado_Mensagem(i);
    FUZZ_EXIGE(!mensagem.empty(), "achado sem mensagem");
    // The call's own record is the one of the highest line (scopes it closed
    // are about earlier lines).
    const bool proprio = Info_Achado_Linha(i) == Info_Achado_Linha(Info_Quantidade_Achados() - 1);
    if (proprio && etapa == FISCAREL_ETAPA_IMPORTACAO && gravidade == FISCAREL_GRAVIDADE_ERRO)
      erro_de_importacao = true;
    if (gravidade == FISCAREL_GRAVIDADE_AVISO && mensagem.ends_with(marca))
      inferidos.emplace_back(Info_Achado_Campo(i));
  }
  if (resultado == -1) FUZZ_EXIGE(erro_de_importacao, "recusa sem erro de importação");
  if (resultado == 0) FUZZ_EXIGE(!erro_de_importacao, "registro gravado com erro de importação");
  return inferidos;
}

void confere_registro(const char *leiaute, const std::string &codigo, std::string_view nova,
                      const std::vector<std::string> &inferidos) {
  FUZZ_EXIGE(nova.ends_with("\r\n"), "registro sem CR LF: " + std::string(nova));
  const auto campos = fuzz::separa(nova.substr(0, nova.size() - 2), '|');
  const auto quantidade = Leiaute_Quantidade_Campos(leiaute, codigo.c_str());
  FUZZ_EXIGE(static_cast<int32_t>(campos.size()) == quantidade + 3,
             "quantidade de campos errada em " + std::string(nova));
  FUZZ_EXIGE(campos.front().empty() && campos.back().empty() && campos[1] == codigo,
             "registro malformado: " + std::string(nova));
  for (int32_t i = 1; i <= quantidade; ++i) {
    const auto tamanho = Leiaute_Tamanho_Campo(leiaute, codigo.c_str(), i);
    const std::string_view valor = campos[i + 1];
    const bool texto = std::strcmp(Leiaute_Tipo_Campo(leiaute, codigo.c_str(), i), "C") == 0;
    const bool inferido =
        std::find(inferidos.begin(), inferidos.end(),
                  Leiaute_Nome_Campo(leiaute, codigo.c_str(), i)) != inferidos.end();
    if (tamanho > 0 && !inferido)
      FUZZ_EXIGE((texto ? valor.size() : digitos(valor)) <= static_cast<std::size_t>(tamanho),
                 "campo " + std::to_string(i) + " acima do tamanho em " + std::string(nova));
  }
}

void chama(const char *leiaute, const std::string &linha, fuzz::Fotografia &antes,
           int32_t &registros) {
  const fuzz::Chamada chamada(linha, campo_da_entrada);
  const auto &[codigo, campos, ponteiros] = chamada;
  const auto copia_campos = campos;
  const auto copia_ponteiros = ponteiros;

  const auto resultado =
      Grava_Registro(codigo.c_str(), ponteiros.data(), static_cast<int32_t>(ponteiros.size()));
  const auto depois = fuzz::fotografa();
  const auto anterior = antes;
  antes = depois;

  FUZZ_EXIGE(resultado == 0 || resultado == -1 || resultado == -3,
             "resultado " + std::to_string(resultado));
  FUZZ_EXIGE(campos == copia_campos && ponteiros == copia_ponteiros,
             "a chamada alterou seus argumentos");
  if (resultado == -3) FUZZ_EXIGE(anterior == depois, "arquivo gravado numa chamada com -3");
  if (resultado == -1) {
    FUZZ_EXIGE(depois.sped == anterior.sped, "SPEDECF.txt mudou numa recusa");
    FUZZ_EXIGE(depois.erro > anterior.erro, "recusa sem diagnóstico em erro.txt");
  }
  const auto inferidos =
      resultado == -3 ? std::vector<std::string>{} : confere_achados(resultado, leiaute);
  if (resultado != 0) return;
  const auto nova =
      fuzz::le_desde(fuzz::saida("SPEDECF.txt"), anterior.sped < 0 ? 0 : anterior.sped);
  if (codigo.c_str() == std::string_view("9900")) {
    FUZZ_EXIGE(fuzz::linhas_bem_formadas(nova), "linhas 9900 malformadas: " + nova);
    for (std::size_t fim = nova.find("\r\n"); fim != std::string::npos;
         fim = nova.find("\r\n", fim + 2))
      ++registros;
    return;
  }
  confere_registro(leiaute, codigo.c_str(), nova, inferidos);
  ++registros;
  if (codigo.c_str() == std::string_view("9999"))
    FUZZ_EXIGE(nova == "|9999|" + std::to_string(registros) + "|\r\n",
               "9999 não conta os registros: " + nova);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
  static const bool preparado = (fuzz::silencia_mensagens(), true);
  (void)preparado;
  const auto linhas =
      fuzz::separa(std::string_view(reinterpret_cast<const char *>(dados), tamanho), '\n');
  std::string leiaute = "0012";
  for (int32_t i = 0; i < Info_Quantidade_Leiautes(); ++i)
    if (linhas.front() == Info_Codigo_Leiaute(i)) leiaute = Info_Codigo_Leiaute(i);
  const auto aberta =
      Inicia_ECF(fuzz::pastas().saida.c_str(), fuzz::pastas().tabelas.c_str(), leiaute.c_str());
  FUZZ_EXIGE(aberta == 0, "Inicia_ECF respondeu " + std::to_string(aberta));
  auto saidas = fuzz::fotografa();
  int32_t registros = 0;
  for (std::size_t i = 1; i < linhas.size() && i <= chamadas_por_entrada; ++i)
    chama(leiaute.c_str(), linhas[i], saidas, registros);
  Finaliza_SPED();
  FUZZ_EXIGE(fuzz::tamanho(fuzz::saida("log.txt")) > 0, "log.txt ausente no fim da geração");
  return 0;
}
