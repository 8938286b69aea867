// What the tool reads and what it shows of it: the encoding of the input
// decided once per file, an input with no end, and the input's control
// characters kept off the terminal.
#include <algorithm>
#include <iostream>
#include <sstream>
#include <streambuf>

#include <nlohmann/json.hpp>

#include "apoio.h"
#include "ferramenta/apoio_ferramenta.h"
#include "leitor_linhas.h"
#include "leitor_registros.h"
#include "texto.h"

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace teste;
using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

const std::string abertura =
    "|0000|LECF|0004|11222333000181|EMPRESA EXEMPLO LTDA|0|0|||01012025|31122025|N||0||";
const std::vector<std::string> entrada_curta = {abertura, "|0001|0|", "|0990|3|"};

class FerramentaEntrada : public Execucao {
protected:
  Resultado gera(const fs::path &arquivo, std::string_view conteudo) {
    grava_arquivo(arquivo, conteudo);
    return roda(
        {"gerar", arquivo.string(), "--saida", saida.string(), "--tabelas", entrada.string()});
  }
  // `conferir` of what the stream gives, as standard input.
  Resultado confere_entrada_padrao(std::streambuf &fluxo) {
    auto *anterior = std::cin.rdbuf(&fluxo);
    auto resultado = roda({"conferir", "-", "--tabelas", entrada.string()});
    std::cin.rdbuf(anterior);
    return resultado;
  }
};

// A file whose encoding is decided by its first line outside ASCII (or its
// byte order mark) reads every other line in that encoding: a line that does
// not fit is an import error naming the byte or character, never a line
// quietly read in the other encoding.
TEST_F(FerramentaEntrada, CodificacaoDecididaUmaVezPorArquivo) {
  const std::string empresa = "GALPÃO Nº 3 COMÉRCIO LTDA";
  const std::string abertura_utf8 =
      "|0000|LECF|0004|11222333000181|" + empresa + "|0|0|||01012025|31122025|N||0||";
  const std::string signatario = "|0930|JOÃO DA SILVA|52998224725|900||||";
  // UTF-8 but for one Windows-1252 byte, the dash.
  const std::string misto = "|0930|JOÃO DA SILVA \x96 GALPÃO Nº 3|52998224725|900||||";
  const auto posicao = [](const std::string &linha, char byte) {
    return std::to_string(linha.find(byte) + 1);
  };
  struct Caso {
    std::string nome, conteudo, achado;
  } casos[] = {
      {"UTF-8 com uma linha Windows-1252", linhas({abertura_utf8, "|0001|0|", misto, "|0990|4|"}),
       "linha 3: 0930: erro de importação: a linha não é UTF-8 como o arquivo: byte 0x96 na "
       "posição " +
           posicao(misto, '\x96') + " (codificação decidida pela linha 1)\n"},
      {"UTF-8 pela marca, com uma linha Windows-1252",
       "\xEF\xBB\xBF" + linhas({abertura, "|0001|0|", cp(signatario), "|0990|4|"}),
       "linha 3: 0930: erro de importação: a linha não é UTF-8 como o arquivo: byte 0xC3 na "
       "posição " +
           posicao(cp(signatario), '\xC3') + " (codificação decidida pela marca BOM)\n"},
      {"Windows-1252 com uma linha UTF-8",
       linhas({cp(abertura_utf8), "|0001|0|", signatario, "|0990|4|"}),
       "linha 3: 0930: erro de importação: a linha é UTF-8 e o arquivo, Windows-1252: caractere "
       "U+00C3 na posição " +
           posicao(signatario, '\xC3') + " (codificação decidida pela linha 1)\n"},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.nome);
    const auto resultado = gera(raiz / "entrada.txt", caso.conteudo);
    EXPECT_EQ(resultado.codigo, 1);
    EXPECT_TRUE(contem(resultado.erros, caso.achado)) << resultado.erros;
    EXPECT_FALSE(contem(sped(), "|0930|")) << sped();
    EXPECT_TRUE(sped().starts_with("|0000|")) << sped();
  }
  // The lines that fit are read as before: the company's name in UTF-8 is
  // written in Windows-1252.
  const auto certo =
      gera(raiz / "entrada.txt", linhas({abertura_utf8, "|0001|0|", signatario, "|0990|4|"}));
  EXPECT_EQ(certo.codigo, 0) << certo.erros;
  EXPECT_TRUE(contem(sped(), cp(empresa))) << sped();
  EXPECT_TRUE(contem(sped(), cp(signatario))) << sped();
}

std::string utf16(std::string_view ascii, bool little_endian) {
  std::string texto;
  for (const char c : ascii) {
    texto += little_endian ? c : '\0';
    texto += little_endian ? '\0' : c;
  }
  return texto;
}

// UTF-16 is no line of text the tool reads: it says so and writes nothing.
TEST_F(FerramentaEntrada, Utf16DitoPeloNome) {
  const auto texto = linhas(entrada_curta);
  struct Caso {
    std::string conteudo, nome;
  } casos[] = {
      {"\xFF\xFE" + utf16(texto, true), "little-endian"},
      {"\xFE\xFF" + utf16(texto, false), "big-endian"},
      {utf16(texto, true), "little-endian"}, // no byte order mark
      {utf16(texto, false), "big-endian"},
  };
  const auto arquivo = raiz / "entrada.txt";
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.nome);
    const auto resultado = gera(arquivo, caso.conteudo);
    EXPECT_EQ(resultado.codigo, 2);
    EXPECT_EQ(resultado.erros, "fiscarel: o arquivo de entrada " + arquivo.string() +
                                   " está em UTF-16 (" + caso.nome +
                                   "); a ferramenta lê UTF-8 ou Windows-1252: salve-o numa "
                                   "dessas codificações.\n");
    EXPECT_EQ(resultado.saida, "");
    EXPECT_TRUE(fs::is_empty(saida));
  }
}

// A stream that gives `inicio`, then `c` with no line end, up to `teto`
// bytes in all (so that a reader that never stops still ends), counting what
// was taken from it.
class Sem_Fim : public std::streambuf {
public:
  Sem_Fim(std::string inicio, char c, std::size_t teto)
      : inicio_(std::move(inicio)), c_(c), teto_(teto) {}
  std::size_t tomados() const { return servidos_ - static_cast<std::size_t>(egptr() - gptr()); }

protected:
  int_type underflow() override {
    if (servidos_ >= teto_) return traits_type::eof();
    if (servidos_ < inicio_.size())
      bloco_.assign(inicio_.begin() + static_cast<std::ptrdiff_t>(servidos_), inicio_.end());
    else
      bloco_.assign(std::min<std::size_t>(std::size_t{1} << 16, teto_ - servidos_), c_);
    servidos_ += bloco_.size();
    setg(bloco_.data(), bloco_.data(), bloco_.data() + bloco_.size());
    return traits_type::to_int_type(bloco_[0]);
  }

private:
  std::string inicio_;
  char c_;
  std::size_t teto_, servidos_ = 0;
  std::string bloco_;
};

constexpr std::size_t mib_64 = std::size_t{64} << 20;

std::string sem_fim(long linha, std::size_t byte) {
  return "linha " + std::to_string(linha) +
         ": erro de importação: linha sem fim (mais de 67108864 bytes sem quebra de linha): a "
         "leitura parou no byte " +
         std::to_string(byte) + " do arquivo\n";
}

// A line longer than 64 MiB ends the reading there, with an import error
// that says where: the input may have no end at all.
TEST_F(FerramentaEntrada, LinhaSemFimParaALeitura) {
  const auto comeco = linhas({abertura, "|0001|0|"});
  struct Caso {
    std::string inicio;
    char c;
    std::string achado;
  } casos[] = {
      {"", '\0', sem_fim(1, mib_64)},
      {comeco, 'A', sem_fim(3, comeco.size() + mib_64)},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.achado);
    Sem_Fim fluxo(caso.inicio, caso.c, std::size_t{256} << 20);
    const auto resultado = confere_entrada_padrao(fluxo);
    EXPECT_EQ(resultado.codigo, 1);
    EXPECT_TRUE(contem(resultado.saida, caso.achado)) << resultado.saida;
    EXPECT_TRUE(contem(resultado.saida, "Resultado: o programa oficial não importaria o arquivo"))
        << resultado.saida;
    // The reading stopped at the bound, not at the stream's end.
    EXPECT_LE(fluxo.tomados(), caso.inicio.size() + mib_64 + (std::size_t{1} << 16));
  }
}

#ifndef _WIN32
// The fault as found: `conferir /dev/zero` ran forever. In a child process
// that an alarm ends, so that a reader that does not stop fails the test.
TEST_F(FerramentaEntrada, ConferirDevZeroTermina) {
  if (!fs::exists("/dev/zero")) GTEST_SKIP() << "sem /dev/zero";
  const auto relatorio = raiz / "relatorio.txt";
  const pid_t filho = fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    alarm(60);
    const auto resultado = roda({"conferir", "/dev/zero", "--tabelas", entrada.string()});
    grava_arquivo(relatorio, resultado.saida);
    _exit(resultado.codigo);
  }
  int estado = 0;
  ASSERT_EQ(waitpid(filho, &estado, 0), filho);
  ASSERT_TRUE(WIFEXITED(estado)) << "conferir /dev/zero não terminou";
  EXPECT_EQ(WEXITSTATUS(estado), 1);
  EXPECT_EQ(le_arquivo(relatorio), "Conferência de /dev/zero\n" + sem_fim(1, mib_64) +
                                       "Registros lidos: 1\n"
                                       "  aceitos: 0 (com avisos: 0)\n"
                                       "  recusados: 0\n"
                                       "  ilegíveis: 1\n"
                                       "Erros de importação: 1\n"
                                       "Erros de validação: 0\n"
                                       "Avisos: 0\n"
                                       "Resultado: o programa oficial não importaria o arquivo "
                                       "(1 erro de importação).\n");
}
#endif

bool sem_controles(const std::string &texto) {
  return std::none_of(texto.begin(), texto.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b < 0x20 && b != '\n' && b != '\t') || b == 0x7F;
  });
}

// A COD_VER or a file name holding terminal sequences (here: set the window
// title, clear the screen) is shown with its control characters escaped, on
// standard error and in the text report; JSON keeps the name as it is.
TEST_F(FerramentaEntrada, ControlesDaEntradaEscapadosNoTerminal) {
  const std::string sequencia = "\x1B]0;janela\x07\x1B[2J";
  const std::string escapada = "\\x1B]0;janela\\x07\\x1B[2J";
  const std::string t = entrada.string();

  const auto arquivo = raiz / "entrada.txt";
  grava_arquivo(arquivo, linhas({"|0000|LECF|" + sequencia + "|11222333000181|X|"}));
  const auto cod_ver = roda({"conferir", arquivo.string(), "--tabelas", t});
  EXPECT_EQ(cod_ver.codigo, 2);
  EXPECT_TRUE(cod_ver.erros.starts_with("fiscarel: linha 1: leiaute \"" + escapada +
                                        "\" (COD_VER do 0000) não suportado; "))
      << cod_ver.erros;
  EXPECT_TRUE(sem_controles(cod_ver.erros)) << cod_ver.erros;

#ifndef _WIN32 // Windows allows no control characters in file names
  const auto nome = raiz / ("declaracao" + sequencia + ".txt");
  const auto nome_escapado = raiz.string() + "/declaracao" + escapada + ".txt";
  grava_arquivo(nome, linhas(entrada_curta));
  const auto conferido = roda({"conferir", nome.string(), "--tabelas", t});
  EXPECT_EQ(conferido.codigo, 0) << conferido.erros;
  EXPECT_TRUE(
      conferido.saida.starts_with("Conferência de " + nome_escapado + " (leiaute clássico 0004)\n"))
      << conferido.saida;
  EXPECT_TRUE(sem_controles(conferido.saida)) << conferido.saida;

  const auto pasta = raiz / ("saida" + sequencia);
  fs::create_directory(pasta);
  const auto gerado = roda({"gerar", nome.string(), "--saida", pasta.string(), "--tabelas", t});
  EXPECT_EQ(gerado.codigo, 0) << gerado.erros;
  const auto pasta_escapada = fs::absolute(raiz).lexically_normal().string() + "/saida" + escapada;
  EXPECT_TRUE(contem(gerado.saida, "SPEDECF.txt: " + pasta_escapada + "/SPEDECF.txt\n"))
      << gerado.saida;
  EXPECT_TRUE(sem_controles(gerado.saida)) << gerado.saida;
  EXPECT_TRUE(sem_controles(gerado.erros)) << gerado.erros;

  const auto ausente = roda({"conferir", (raiz / ("x" + sequencia)).string(), "--tabelas", t});
  EXPECT_EQ(ausente.codigo, 2);
  EXPECT_TRUE(contem(ausente.erros, "não foi possível ler o arquivo de entrada " + raiz.string() +
                                        "/x" + escapada + ": o arquivo não existe"))
      << ausente.erros;

  const auto json = roda({"conferir", nome.string(), "--tabelas", t, "--formato", "json"});
  EXPECT_EQ(nlohmann::json::parse(json.saida)["arquivo"], nome.string());
#endif
}

TEST(FerramentaTexto, Visivel) {
  EXPECT_EQ(ferramenta::visivel("Ação: 0012 –\tfim"), "Ação: 0012 –\tfim");
  EXPECT_EQ(ferramenta::visivel("\x1B[2J\x07\x7F\r\n"), "\\x1B[2J\\x07\\x7F\\x0D\\x0A");
  EXPECT_EQ(ferramenta::visivel("a\nb\rc", true), "a\nb\\x0Dc");
  // C1 controls, which some terminals obey (U+009B opens a sequence), and
  // bytes that are not UTF-8.
  EXPECT_EQ(ferramenta::visivel("\xC2\x9B"
                                "31m \x9B"
                                "31m \xFF"),
            "\\u009B31m \\x9B31m \\xFF");
  EXPECT_EQ(ferramenta::visivel(""), "");
}

// The first line outside ASCII decides; ASCII lines, and lines that are not
// text, before it decide nothing.
TEST(FerramentaTexto, CodificacaoDoArquivo) {
  using Tipo = ferramenta::Codificacao_Entrada::Tipo;
  const auto le = [](ferramenta::Codificacao_Entrada &codificacao, std::string_view texto,
                     long numero) {
    ferramenta::Texto_Convertido convertido;
    codificacao.anexa(texto, numero, convertido);
    return convertido;
  };
  ferramenta::Codificacao_Entrada utf8;
  EXPECT_TRUE(le(utf8, "|0000|LECF|", 1).valido);
  EXPECT_FALSE(le(utf8, "|0001|\x1B|", 2).valido);
  EXPECT_EQ(utf8.tipo(), Tipo::Indecisa);
  auto lida = le(utf8, "|0005|AÇÃO|", 3);
  EXPECT_EQ(utf8.tipo(), Tipo::Utf8);
  EXPECT_EQ(utf8.linha_da_decisao(), 3);
  EXPECT_EQ(lida.cp1252, cp("|0005|AÇÃO|"));
  lida = le(utf8, "|0005|A\xC7\xC3O|", 4);
  EXPECT_FALSE(lida.valido);
  EXPECT_TRUE(lida.fora_da_codificacao);
  EXPECT_EQ(lida.problema, "a linha não é UTF-8 como o arquivo: byte 0xC7 na posição 8 "
                           "(codificação decidida pela linha 3)");
  // Not text in the file's own encoding: no word of another encoding.
  lida = le(utf8, "|0005|→|", 5);
  EXPECT_FALSE(lida.fora_da_codificacao);
  EXPECT_EQ(lida.problema, "caractere U+2192 na posição 7 não existe em Windows-1252");

  ferramenta::Codificacao_Entrada cp1252;
  EXPECT_TRUE(le(cp1252, "|0005|A\xC7\xC3O|", 7).valido);
  EXPECT_EQ(cp1252.tipo(), Tipo::Windows1252);
  EXPECT_EQ(cp1252.linha_da_decisao(), 7);
  lida = le(cp1252, "|0005|x € y|", 8);
  EXPECT_TRUE(lida.fora_da_codificacao);
  EXPECT_EQ(lida.problema, "a linha é UTF-8 e o arquivo, Windows-1252: caractere U+20AC na "
                           "posição 9 (codificação decidida pela linha 7)");
  lida = le(cp1252, "|0005|\x81|", 9);
  EXPECT_FALSE(lida.fora_da_codificacao);
  EXPECT_EQ(lida.problema, "byte 0x81 na posição 7 não é texto");

  ferramenta::Codificacao_Entrada marcada;
  marcada.pela_marca_utf8();
  lida = le(marcada, "|0005|\xE9|", 1);
  EXPECT_EQ(lida.problema, "a linha não é UTF-8 como o arquivo: byte 0xE9 na posição 7 "
                           "(codificação decidida pela marca BOM)");
}

TEST(FerramentaLeitor, LimiteDaLeituraEMarca) {
  using R = ferramenta::Leitor_Linhas::Resultado;
  // Lines over 4 bytes are skipped; a line over 8 ends the reading right
  // at the bound, whether or not it has an end.
  std::istringstream entrada("|a|\n|bbbbb|\r\n" + std::string(12, 'c') + "\n|d|\n");
  ferramenta::Leitor_Linhas leitor(entrada, 4, 8);
  std::string linha;
  EXPECT_EQ(leitor.proxima(linha), R::Linha);
  EXPECT_EQ(leitor.proxima(linha), R::Longa_Demais);
  EXPECT_EQ(leitor.proxima(linha), R::Interrompida);
  EXPECT_EQ(leitor.numero(), 3);
  EXPECT_EQ(leitor.bytes_lidos(), 4u + 9u + 8u);
  EXPECT_EQ(leitor.proxima(linha), R::Fim);
  EXPECT_EQ(leitor.proxima(linha), R::Fim);
  EXPECT_EQ(leitor.numero(), 3);

  using M = ferramenta::Marca_Codificacao;
  const std::pair<std::string, M> marcas[] = {
      {"\xEF\xBB\xBF|a|"s, M::Utf8},
      {"\xFF\xFE|\0"s, M::Utf16_Little_Endian},
      {"\xFE\xFF\0|"s, M::Utf16_Big_Endian},
      {"|\0"
       "0\0"s,
       M::Utf16_Little_Endian},
      {"\0|\0"
       "0"s,
       M::Utf16_Big_Endian},
      {"\0\0\0"s, M::Nenhuma},
      {"|0000|"s, M::Nenhuma},
      {""s, M::Nenhuma},
  };
  for (const auto &[inicio, marca] : marcas) {
    std::istringstream fluxo(inicio);
    ferramenta::Leitor_Linhas com_marca(fluxo);
    com_marca.proxima(linha);
    EXPECT_EQ(com_marca.marca(), marca) << inicio;
  }
}

// A long text cut short by the end of the reading is a text without its
// end, and the line that ended the reading comes next.
TEST(FerramentaLeitorRegistros, TextoLongoCortadoPeloFimDaLeitura) {
  using R = ferramenta::Leitor_Registros::Resultado;
  std::istringstream entrada("|A|\n|W300|a\nb\n" + std::string(40, 'x') + "\n|B|\n");
  ferramenta::Leitor_Registros leitor(entrada, 16, 32);
  leitor.textos_longos({{"W300", "W300FIM"}}, {"W300", "B"});
  std::vector<std::string> partes;
  EXPECT_EQ(leitor.proximo(partes), R::Registro);
  EXPECT_EQ(leitor.proximo(partes), R::Sem_Fim);
  EXPECT_EQ(partes, (std::vector<std::string>{"|W300|a", "b"}));
  EXPECT_EQ(leitor.primeira_linha(), 2);
  EXPECT_EQ(leitor.fim_sem_marca(), 4);
  EXPECT_EQ(leitor.proximo(partes), R::Interrompida);
  EXPECT_EQ(leitor.primeira_linha(), 4);
  EXPECT_EQ(leitor.proximo(partes), R::Fim);
}

} // namespace
