// The tool's line reader and its reading of the input's encoding, then a
// whole `fiscarel gerar` on the same bytes.
//
// Input: the bytes of an input file. The reader runs with a small line limit
// taken from the first byte and a small bound of the reading from the
// second; every line it answers must be the input's line without its end
// (and the first one without a UTF-8 byte order mark), a line over the limit
// must be reported as such, the first line over the bound must end the
// reading right at the bound, and the lines and bytes counted must match the
// input; the byte order mark (or UTF-16) must be the one the first bytes
// show. Each line read is then given to the file's encoding, which must be
// decided once, by the mark or the first line outside ASCII, and must read
// every line in it or say that it does not fit. `gerar` must then count every
// record read exactly once (accepted, refused, not written, unreadable or
// replaced), exit with 0 exactly when it found no error, and leave only
// well-formed lines.
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "apoio_fuzz.h"
#include "comandos.h"
#include "leitor_linhas.h"
#include "texto.h"
#include "texto1252.h"

namespace {

using Resultado = ferramenta::Leitor_Linhas::Resultado;
using Marca = ferramenta::Marca_Codificacao;
using Tipo = ferramenta::Codificacao_Entrada::Tipo;

struct Linha {
  std::size_t inicio; // offset in the input
  std::string_view texto;
};

// The input's lines as the official program reads them: each ends at LF,
// CR LF or a CR alone; a final end opens no other line.
std::vector<Linha> linhas_de(std::string_view entrada) {
  std::vector<Linha> linhas;
  std::size_t inicio = 0;
  for (std::size_t i = 0; i < entrada.size(); ++i) {
    if (entrada[i] != '\n' && entrada[i] != '\r') continue;
    linhas.push_back({inicio, entrada.substr(inicio, i - inicio)});
    if (entrada[i] == '\r' && i + 1 < entrada.size() && entrada[i + 1] == '\n') ++i;
    inicio = i + 1;
  }
  if (inicio < entrada.size()) linhas.push_back({inicio, entrada.substr(inicio)});
  return linhas;
}

// What the first bytes say, told apart here on their own.
Marca marca_esperada(std::string_view entrada) {
  if (entrada.starts_with("\xEF\xBB\xBF")) return Marca::Utf8;
  if (entrada.starts_with("\xFF\xFE")) return Marca::Utf16_Little_Endian;
  if (entrada.starts_with("\xFE\xFF")) return Marca::Utf16_Big_Endian;
  if (entrada.size() >= 2 && entrada[0] != '\0' && entrada[1] == '\0')
    return Marca::Utf16_Little_Endian;
  if (entrada.size() >= 2 && entrada[0] == '\0' && entrada[1] != '\0')
    return Marca::Utf16_Big_Endian;
  return Marca::Nenhuma;
}

bool utf8(std::string_view texto) {
  for (std::size_t i = 0; i < texto.size();)
    if (!fiscarel::le_utf8(texto, i)) return false;
  return true;
}

bool fora_do_ascii(std::string_view texto) {
  for (const char c : texto)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

// The file's encoding over the lines read: decided once, each line read in
// it or said not to fit.
class Confere_Codificacao {
public:
  explicit Confere_Codificacao(Marca marca) {
    if (marca == Marca::Utf8) {
      codificacao_.pela_marca_utf8();
      decidida_ = Tipo::Utf8;
    }
  }

  void linha(std::string_view texto, long numero) {
    ferramenta::Texto_Convertido convertido;
    convertido.cp1252 = "antes|";
    codificacao_.anexa(texto, numero, convertido);
    if (decidida_ == Tipo::Indecisa && fora_do_ascii(texto)) {
      decidida_ = utf8(texto) ? Tipo::Utf8 : Tipo::Windows1252;
      linha_ = numero;
    }
    FUZZ_EXIGE(codificacao_.tipo() == decidida_, "codificação decidida fora da sua linha");
    FUZZ_EXIGE(codificacao_.linha_da_decisao() == linha_, "linha da decisão errada");
    if (convertido.valido) {
      FUZZ_EXIGE(convertido.cp1252.starts_with("antes|"), "texto anterior perdido");
      const auto lido = std::string_view(convertido.cp1252).substr(6);
      if (decidida_ == Tipo::Utf8)
        FUZZ_EXIGE(fiscarel::cp1252_para_utf8(lido) == texto, "linha UTF-8 lida diferente");
      else
        FUZZ_EXIGE(lido == texto, "linha Windows-1252 lida diferente");
      return;
    }
    FUZZ_EXIGE(!convertido.problema.empty(), "linha recusada sem motivo");
    if (convertido.fora_da_codificacao) {
      FUZZ_EXIGE(decidida_ != Tipo::Indecisa && fora_do_ascii(texto),
                 "linha ASCII fora da codificação");
      FUZZ_EXIGE(utf8(texto) == (decidida_ == Tipo::Windows1252),
                 "linha que cabe na codificação dada como fora dela");
    } else {
      // Not text in either: a control character, an unassigned byte, a
      // character Windows-1252 does not have.
      FUZZ_EXIGE(!fora_do_ascii(texto) || utf8(texto) == (decidida_ == Tipo::Utf8),
                 "linha de outra codificação recusada como não texto");
    }
  }

private:
  ferramenta::Codificacao_Entrada codificacao_;
  Tipo decidida_ = Tipo::Indecisa;
  long linha_ = 0;
};

// Runs the reader and answers how many lines it found.
long confere_leitor(std::string_view entrada, std::size_t limite, std::size_t limite_leitura) {
  std::istringstream fluxo{std::string(entrada)};
  ferramenta::Leitor_Linhas leitor(fluxo, limite, limite_leitura);
  const auto esperadas = linhas_de(entrada);
  const auto quantas = static_cast<long>(esperadas.size());
  Confere_Codificacao codificacao(marca_esperada(entrada));
  std::string linha;
  long lidas = 0;
  bool interrompida = false;
  for (auto resultado = leitor.proxima(linha); resultado != Resultado::Fim;
       resultado = leitor.proxima(linha)) {
    FUZZ_EXIGE(leitor.marca() == marca_esperada(entrada), "marca de codificação errada");
    FUZZ_EXIGE(!interrompida, "o leitor seguiu depois de parar");
    FUZZ_EXIGE(lidas < quantas, "o leitor achou linhas demais");
    const auto [inicio, texto] = esperadas[lidas];
    std::string_view bruta = texto;
    ++lidas;
    FUZZ_EXIGE(leitor.numero() == lidas, "número da linha errado");
    if (resultado == Resultado::Interrompida) {
      FUZZ_EXIGE(bruta.size() > limite_leitura, "linha dentro do limite parou a leitura");
      FUZZ_EXIGE(leitor.bytes_lidos() == inicio + limite_leitura, "leitura parada fora do limite");
      FUZZ_EXIGE(linha.empty(), "linha sem fim com texto");
      interrompida = true;
      continue;
    }
    FUZZ_EXIGE(bruta.size() <= limite_leitura, "linha além do limite não parou a leitura");
    if (resultado == Resultado::Longa_Demais) {
      FUZZ_EXIGE(bruta.size() > limite, "linha curta dada como longa demais");
      FUZZ_EXIGE(linha.empty(), "linha longa demais com texto");
      continue;
    }
    FUZZ_EXIGE(bruta.size() <= limite, "linha longa demais não percebida");
    if (lidas == 1 && bruta.starts_with("\xEF\xBB\xBF")) bruta.remove_prefix(3);
    FUZZ_EXIGE(linha == bruta, "linha lida diferente da entrada: " + linha);
    codificacao.linha(linha, lidas);
  }
  if (!interrompida) {
    FUZZ_EXIGE(lidas == quantas, "o leitor perdeu linhas");
    FUZZ_EXIGE(leitor.bytes_lidos() == entrada.size(), "bytes lidos diferentes do tamanho");
  }
  return lidas;
}

// The number after `rotulo` at the start of a line of the summary; 0 when
// the line is absent (the summary omits some zero counts).
long conta(const std::string &resumo, const std::string &rotulo) {
  const auto posicao = resumo.find("\n" + rotulo);
  if (posicao == std::string::npos) return 0;
  return std::stol(resumo.substr(posicao + 1 + rotulo.size()));
}

void confere_geracao(std::string_view entrada, long linhas) {
  const auto arquivo = fuzz::pastas().saida + "/../entrada.txt";
  {
    std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
    saida.write(entrada.data(), static_cast<std::streamsize>(entrada.size()));
  }
  std::ostringstream saida_padrao, erros;
  ferramenta::Saidas saidas{saida_padrao, erros, false};
  const int codigo = ferramenta::executa(
      {"gerar", arquivo, "--saida", fuzz::pastas().saida, "--tabelas", fuzz::pastas().tabelas},
      saidas);
  fuzz::silencia_mensagens(); // the command restored the default sink
  const auto resumo = "\n" + saida_padrao.str();
  // A 0000 naming a layout the tool does not write, or UTF-16, stops it
  // before any file.
  if (codigo == 2 && erros.str().find("(COD_VER do 0000)") != std::string::npos) return;
  if (codigo == 2 && erros.str().find(" está em UTF-16 (") != std::string::npos) {
    FUZZ_EXIGE(marca_esperada(entrada) == Marca::Utf16_Little_Endian ||
                   marca_esperada(entrada) == Marca::Utf16_Big_Endian,
               "entrada dada como UTF-16 sem o ser");
    return;
  }
  FUZZ_EXIGE(codigo == 0 || codigo == 1,
             "gerar saiu com " + std::to_string(codigo) + ": " + erros.str());
  // A return that does not start with a 0000 is one import error, and no run.
  if (resumo.find("\nNenhum arquivo foi gerado.\n") != std::string::npos) {
    FUZZ_EXIGE(codigo == 1, "uma entrada sem 0000 saiu com 0");
    return;
  }
  // A catalogue run counts records (a W300 or Y800 may take several lines).
  const auto leiaute = resumo.substr(std::string_view("\nLeiaute: ").size(), 4);
  const bool catalogo = leiaute < "0001" || leiaute > "0004";

  const auto lidas = conta(resumo, "Registros lidos: "), aceitas = conta(resumo, "  aceitos: "),
             recusadas = conta(resumo, "  recusados: "),
             nao_gravadas = conta(resumo, "  não gravados: "),
             ilegiveis = conta(resumo, "  ilegíveis: "),
             substituidas = conta(resumo, "  9900, 9990 e 9999 da entrada (o bloco 9 é refeito): "),
             em_branco = conta(resumo, "Linhas em branco: ");
  FUZZ_EXIGE(catalogo ? lidas + em_branco <= linhas : lidas + em_branco == linhas,
             "o resumo conta " + std::to_string(lidas) + " registros lidos de " +
                 std::to_string(linhas) + " linhas" + resumo);
  FUZZ_EXIGE(aceitas + recusadas + nao_gravadas + ilegiveis + substituidas == lidas,
             "as contas do resumo não fecham:" + resumo);
  FUZZ_EXIGE(nao_gravadas == 0, "linha não gravada numa pasta que aceita gravação");
  // Exit 0 exactly when the run found no error, of import or validation.
  const bool sem_erros = conta(resumo, "Erros de importação: ") == 0 &&
                         conta(resumo, "Erros de validação: ") == 0 &&
                         resumo.find("O bloco 9 não foi gravado") == std::string::npos;
  FUZZ_EXIGE((codigo == 0) == sem_erros,
             "código de saída " + std::to_string(codigo) + " para o resumo" + resumo);
  FUZZ_EXIGE(recusadas + ilegiveis == 0 || codigo == 1, "linhas recusadas com saída 0");

  const auto sped = fuzz::le_desde(fuzz::saida("SPEDECF.txt"), 0);
  FUZZ_EXIGE(fuzz::linhas_bem_formadas(sped), "SPEDECF.txt malformado");
  long gravadas = 0;
  for (auto fim = sped.find("\r\n"); fim != std::string::npos; fim = sped.find("\r\n", fim + 2))
    ++gravadas;
  FUZZ_EXIGE(gravadas >= aceitas, "menos linhas em SPEDECF.txt que as aceitas");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
  static const bool preparado = (fuzz::silencia_mensagens(), true);
  (void)preparado;
  const std::string_view entrada(reinterpret_cast<const char *>(dados), tamanho);
  const std::size_t limite = tamanho == 0 ? 1 : 1 + dados[0] % 64;
  const std::size_t limite_leitura = tamanho < 2 ? 1 : 1 + dados[1] % 128;
  confere_leitor(entrada, limite, limite_leitura);
  // With the tool's own limits, far above any input the fuzzer makes.
  const auto linhas =
      confere_leitor(entrada, ferramenta::tamanho_maximo_linha, ferramenta::limite_leitura_linha);
  confere_geracao(entrada, linhas);
  return 0;
}
