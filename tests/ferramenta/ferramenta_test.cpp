// The command-line tool, run in-process on files in each test's folder.
#include <iostream>
#include <sstream>

#include "apoio.h"
#include "comandos.h"
#include "ferramenta/apoio_ferramenta.h"
#include "leitor_linhas.h"
#include "linha_entrada.h"
#include "progresso.h"
#include "texto.h"

using namespace teste;
using namespace std::string_literals;

namespace {

// The 0004 in the 0000 is what sends these runs to the classic writers. The CNPJ has valid check
// digits, so this line is accepted and any refusal a test sees comes from the lines it adds.
const std::string abertura =
    "|0000|LECF|0004|11222333000181|EMPRESA EXEMPLO LTDA|0|0|||01012025|31122025|N||0||";

// A valid little return; the 0990 count is wrong on purpose.
const std::vector<std::string> entrada_curta = {abertura, "|0001|0|", "|0990|9|"};

// What the library writes for it: the count recomputed, block 9 appended.
const std::string sped_curto =
    linhas({abertura, "|0001|0|", "|0990|3|", "|9001|0|", "|9900|0000|1|||", "|9900|0001|1|||",
            "|9900|0990|1|||", "|9900|9001|1|||", "|9900|9900|7|||", "|9900|9990|1|||",
            "|9900|9999|1|||", "|9990|10|", "|9999|13|"});

class FerramentaGerar : public Execucao {
protected:
  // Each call overwrites the same entrada.txt and writes to the same output folder, so a test that
  // compares two runs must copy sped() before the second. The tables come from the fixture's own
  // folder, not from FISCAREL_TABELAS, and the extra options go last.
  Resultado gera(std::string_view conteudo, std::vector<std::string> extras = {}) {
    const auto arquivo = raiz / "entrada.txt";
    grava_arquivo(arquivo, conteudo);
    std::vector<std::string> argumentos = {"gerar",        arquivo.string(), "--saida",
                                           saida.string(), "--tabelas",      entrada.string()};
    argumentos.insert(argumentos.end(), extras.begin(), extras.end());
    return roda(argumentos);
  }
};

TEST_F(FerramentaGerar, ExemploDaEmpresaVoltaIgual) {
  // Literals are joined at compile time here, so FISCAREL_TABELAS has to be a string literal; the
  // example lies beside the tables folder.
  const std::filesystem::path exemplo = FISCAREL_TABELAS "/../empresa-exemplo.txt";
  const auto resultado =
      roda({"gerar", exemplo.string(), "--saida", saida.string(), "--tabelas", FISCAREL_TABELAS});
  EXPECT_EQ(resultado.codigo, 0) << resultado.erros;
  EXPECT_EQ(resultado.erros, "");
  // gerar recomputes the totals and block 9, so byte equality holds only while the example carries
  // the right counts. Whoever edits the example must update its 0990, 9900, 9990 and 9999 too.
  EXPECT_EQ(sped(), le_arquivo(exemplo));
}

TEST_F(FerramentaGerar, TotaisContamAsLinhasAceitasDoBloco) {
  // Line 3 is rejected (check digits), so block 0 holds four lines; the
  // input's 9900 and 9999 lines give way to the computed ones, and 9001
  // comes before the first 9100.
  const std::string nove_cem = "|9100|1|2|0000|CAMPO|1|2|A00||||||||||";
  // Both typed totals are wrong, 9 in the 0990 and 7 in the C990, so that a kept total can be told
  // from a computed one.
  const std::string conteudo = linhas({abertura, "|0001|0|", "|0930|MARIA|11111111112|203||||",
                                       "|0930|JOAO|52998224725|900||||", "|0990|9|", "|C001|1|",
                                       "|C990|7|", nove_cem, "|9900|0000|1|||", "|9999|99|"});
  struct Caso {
    std::vector<std::string> extras;
    std::string total_0, total_c;
  };
  // Computed, block 0 counts 0000, 0001, the accepted 0930 and the 0990 itself, which gives 4;
  // block C counts its two lines. With --manter-totais the typed 9 and 7 go through unchanged.
  const Caso casos[] = {{{}, "|0990|4|", "|C990|2|"},
                        {{"--manter-totais"}, "|0990|9|", "|C990|7|"}};
  for (const auto &caso : casos) {
    const auto resultado = gera(conteudo, caso.extras);
    EXPECT_EQ(resultado.codigo, 1);
    // Block 9 is the same in both cases because it counts written lines, not typed totals. Eleven
    // registers appear, hence eleven 9900 lines; with 9001, 9100, 9990 and 9999 that makes 15 in
    // the 9990, and the 6 lines before the block bring the 9999 to 21.
    EXPECT_EQ(sped(),
              linhas({abertura,          "|0001|0|",         "|0930|JOAO|52998224725|900||||",
                      caso.total_0,      "|C001|1|",         caso.total_c,
                      "|9001|0|",        nove_cem,           "|9900|0000|1|||",
                      "|9900|0001|1|||", "|9900|0930|1|||",  "|9900|0990|1|||",
                      "|9900|C001|1|||", "|9900|C990|1|||",  "|9900|9001|1|||",
                      "|9900|9100|1|||", "|9900|9900|11|||", "|9900|9990|1|||",
                      "|9900|9999|1|||", "|9990|15|",        "|9999|21|"}));
    EXPECT_TRUE(contem(resultado.erros, "linha 3: 0930: erro de importação: "));
    EXPECT_EQ(contem(resultado.erros, "linha 5: 0990: aviso: total do 0990 \"9\" recalculado "
                                      "para 4 (linhas aceitas no bloco)\n"),
              caso.extras.empty());
  }
}

TEST_F(FerramentaGerar, ResumoContaCadaDestinoDasLinhas) {
  // One line accepted with an observation (a name over 255 characters), one
  // rejected, one skipped, one replaced by the computed block 9.
  const auto resultado =
      gera(linhas({abertura, "|0001|0|", "|0930|" + std::string(300, 'A') + "|52998224725|900||||",
                   "|0930|MARIA|11111111112|203||||", "|X|", "|0990|4|", "|9990|4|"}));
  EXPECT_EQ(resultado.codigo, 1);
  // The summary prints absolute, normalised paths, so the expected text has to be built the same
  // way from the fixture's folder.
  const auto pasta = std::filesystem::absolute(saida).lexically_normal();
  std::string arquivos;
  for (const char *nome : {"SPEDECF.txt", "erro.txt", "log.txt"})
    arquivos += std::string(nome) + ": " + (pasta / nome).string() + "\n";
  // The destinations add up to the records read: 4 accepted, 1 rejected, 1 unreadable and 1
  // replaced make 7. The rejected 0930 and the unknown X are the two import errors. One of the 32
  // warnings belongs to the long name; the other 31 concern missing registers, so they do not
  // raise the count of accepted lines with warnings.
  EXPECT_EQ(resultado.saida,
            "Leiaute: 0004\n"
            "Registros lidos: 7\n"
            "  aceitos: 4 (com avisos: 1)\n"
            "  recusados: 1\n"
            "  ilegíveis: 1\n"
            "  9900, 9990 e 9999 da entrada (o bloco 9 é refeito): 1\n"
            "Erros de importação: 2\n"
            "Erros de validação: 0\n"
            "Avisos: 32\n" // the long name, and the registers the classic 9999 notes missing
            "Resultado: o programa oficial não importaria o arquivo (2 erros de importação).\n" +
                arquivos);
  EXPECT_TRUE(contem(resultado.erros, "linha 5: X: erro de importação: registro desconhecido no "
                                      "leiaute 0004: \"X\"\n"));
}

// Only a field over its maximum draws an observation; a longer text that
// normalises within it does not.
TEST_F(FerramentaGerar, ObservacaoSoComCampoAlemDoMaximo) {
  // The text "0.." has three characters but normalises to "0", which fits the maximum of 1. "00"
  // keeps its two digits and draws the observation.
  struct Caso {
    const char *indicador; // 0001's one field, maximum 1
    int observacoes;
  } casos[] = {{"0", 0}, {"0..", 0}, {"00", 1}};
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.indicador);
    // The s suffix makes the first operand a std::string; two C strings could not be joined with
    // +.
    const auto resultado = gera(linhas({abertura, "|0001|"s + caso.indicador + "|", "|0990|3|"}));
    // The three lines are accepted in each case: an observation marks a line but does not reject
    // it.
    EXPECT_TRUE(contem(resultado.saida,
                       "  aceitos: 3 (com avisos: " + std::to_string(caso.observacoes) + ")\n"))
        << resultado.saida;
  }
}

TEST_F(FerramentaGerar, LinhaRuimEIgnoradaComSeuNumeroEOMotivo) {
  struct Caso {
    std::string linha, achado;
  };
  // Positions count from 1 and in characters: in the line with the NUL, the bar, the four digits,
  // the bar, the tab and the 0 take places 1 to 8, so the NUL is at 9. The tab before it passes
  // without complaint. The s suffix keeps that NUL inside the string. The arrow is three bytes in
  // UTF-8 but is reported once, as one character. The last line has 3 MiB against a limit of 1
  // MiB, and its message carries no register code.
  const Caso casos[] = {
      {"|C999|1|", "C999: erro de importação: registro desconhecido no leiaute 0004: \"C999\""},
      {"|0001|0|1|", "0001: erro de importação: o registro 0001 tem 1 campo e a linha traz 2"},
      {"0001|0|", "0001: erro de importação: a linha não começa e termina com \"|\""},
      {"|0001|0", "0001: erro de importação: a linha não começa e termina com \"|\""},
      {"  |0001|0|", "0001: erro de importação: a linha não começa e termina com \"|\""},
      {"|0001|\t0\x00|"s, "0001: erro de importação: byte 0x00 na posição 9 não é texto"},
      {"|0001|\x1b|", "0001: erro de importação: byte 0x1B na posição 7 não é texto"},
      {"|0001|\x81|", "0001: erro de importação: byte 0x81 na posição 7 não é texto"},
      {"|0001|\xE2\x86\x92|",
       "0001: erro de importação: caractere U+2192 na posição 7 não existe em Windows-1252"},
      {"|" + std::string(3 << 20, 'A') + "|",
       "erro de importação: linha longa demais (mais de 1048576 bytes)"},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.achado);
    const auto resultado =
        gera(linhas({entrada_curta[0], entrada_curta[1], caso.linha, entrada_curta[2]}));
    EXPECT_EQ(resultado.codigo, 1);
    // Then the classic 9999's notes on the registers a return this small lacks.
    EXPECT_TRUE(resultado.erros.starts_with(
        "linha 3: " + caso.achado +
        "\n"
        "linha 4: 0990: aviso: total do 0990 \"9\" recalculado para 3 (linhas aceitas "
        "no bloco)\n9999: aviso: -4 Registro0010 obrigatório"))
        << resultado.erros;
    // The output must equal that of the input without the bad line: a refused line leaves no mark
    // on the 0990 or on the counts of block 9.
    EXPECT_EQ(sped(), sped_curto);
  }
  // A blank line is only a warning.
  const auto branca = gera(linhas({entrada_curta[0], entrada_curta[1], "", entrada_curta[2]}));
  EXPECT_EQ(branca.codigo, 0);
  EXPECT_TRUE(contem(branca.erros, "linha 3: aviso: linha em branco (desprezada)\n"));
  EXPECT_EQ(sped(), sped_curto);
}

// A number the classic writers read otherwise than it was typed: the file as
// ever, and a warning that names the line and both texts.
TEST_F(FerramentaGerar, NumeroQueMudaDeSentidoDaAviso) {
  // Only the opening balance varies between runs, so a difference in output or messages can come
  // from nothing else.
  const auto k155 = [](const std::string &saldo) {
    return linhas({abertura, "|0001|0|", "|0990|3|", "|K001|0|",
                   "|K155|1.01||" + saldo + "|D|0,00|0,00|0,00|D|", "|K990|3|"});
  };
  const auto normal = gera(k155("1500000"));
  // Copied now because the next run overwrites the file that sped() reads.
  const auto sped_normal = sped();
  const auto alterado = gera(k155("15000.00"));
  EXPECT_EQ(sped(), sped_normal);
  // Compared with the plain run rather than with a fixed status: what matters is that the warning
  // does not change the outcome.
  EXPECT_EQ(alterado.codigo, normal.codigo);
  // Dropping the point turns "15000.00" into 1500000, a hundred times the amount it seems to mean,
  // yet the record is still written. The warning is the one sign the user gets.
  EXPECT_TRUE(contem(alterado.erros,
                     "linha 5: K155: aviso: Valor do Saldo Inicial do Período: \"15000.00\" "
                     "gravado como \"1500000\": o ponto foi desprezado (no arquivo, os decimais "
                     "vêm depois da vírgula)\n"))
      << alterado.erros;
  EXPECT_FALSE(contem(normal.erros, "K155: aviso"));
  EXPECT_TRUE(contem(alterado.saida, "  aceitos: 6 (com avisos: 1)\n")) << alterado.saida;
}

TEST_F(FerramentaGerar, Utf8DaOsMesmosBytesQueWindows1252) {
  // The accented letters exist in Latin-1, but the en dash is in Windows-1252 and not in Latin-1,
  // so a conversion that stopped at Latin-1 would fail here.
  const std::string nome = "AÇÚCAR & CAFÉ – COMÉRCIO LTDA";
  const std::string com_nome =
      "|0000|LECF|0004|11222333000181|" + nome + "|0|0|||01012025|31122025|N||0||";
  const std::string utf8 = com_nome + "\n|0001|0|\n|0990|3|\n";
  const auto em_utf8 = gera(utf8);
  const auto sped_utf8 = sped();
  // The byte order mark has to be dropped before the first line is read; left in place, that line
  // would not begin with a bar.
  const auto com_marca = gera("\xEF\xBB\xBF" + utf8);
  const auto sped_com_marca = sped();
  const auto em_cp1252 = gera(linhas({cp(com_nome), "|0001|0|", "|0990|3|"}));
  EXPECT_EQ(em_utf8.codigo, 0) << em_utf8.erros;
  EXPECT_EQ(com_marca.codigo, 0) << com_marca.erros;
  EXPECT_EQ(em_cp1252.codigo, 0) << em_cp1252.erros;
  // Ties the result to the expected bytes. Without it, three outputs that were equal but wrongly
  // encoded would pass the two comparisons below.
  EXPECT_TRUE(contem(sped(), cp(nome)));
  EXPECT_EQ(sped_utf8, sped());
  EXPECT_EQ(sped_com_marca, sped());
}

TEST_F(FerramentaGerar, SemComoComecarSai2) {
  const auto arquivo = (raiz / "entrada.txt").string();
  grava_arquivo(arquivo, linhas(entrada_curta));
  const auto ausente = (raiz / "ausente").string();
  // Spoils the fixture's own tables for the second case. The other cases that name a tables folder
  // use the complete one, so each fails for the reason it states.
  std::filesystem::remove(entrada / "pais.res");
  struct Caso {
    std::vector<std::string> argumentos;
    std::string mensagem;
  };
  const std::string s = saida.string(), t = FISCAREL_TABELAS;
  // Status 2 means the run could not start, as opposed to 1 for a return with errors. Except for
  // the empty call, which shows the usage, each case breaks one thing in an otherwise good
  // command.
  const Caso casos[] = {
      {{"gerar", arquivo, "--saida", ausente, "--tabelas", t}, "Diretório de saída"},
      {{"gerar", arquivo, "--saida", s, "--tabelas", entrada.string()}, "PAIS.RES"},
      {{"gerar", ausente, "--saida", s, "--tabelas", t}, "não foi possível ler"},
      {{"gerar", raiz.string(), "--saida", s, "--tabelas", t}, "não foi possível ler"},
      {{"gerar", arquivo, "--tabelas", t}, "falta a opção --saida"},
      {{"gerar", arquivo, "--saida=", "--tabelas", t}, "--saida precisa de um valor"},
      {{"gerar", arquivo, "--saida", s, "--saida", s, "--tabelas", t}, "--saida foi repetida"},
      {{"gerar", arquivo, "--saida", s, "--tabelas", t, "--total"}, "opção desconhecida: --total"},
      {{"gerar", arquivo, arquivo, "--saida", s, "--tabelas", t}, "um arquivo de entrada"},
      {{"gerir"}, "comando desconhecido: gerir"},
      {{}, "Uso:"},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.mensagem);
    const auto resultado = roda(caso.argumentos);
    EXPECT_EQ(resultado.codigo, 2);
    EXPECT_TRUE(contem(resultado.erros, caso.mensagem)) << resultado.erros;
    // An earlier case must not leave a file behind either, since the cases share the output
    // folder.
    EXPECT_FALSE(existe("SPEDECF.txt"));
  }
}

// What a new user tries first: the help of each command, the version, a
// return on standard input, and messages that say why.
TEST_F(FerramentaGerar, AjudaVersaoEntradaPadraoEMotivos) {
  for (const char *comando : {"gerar", "conferir", "validar", "campos", "leiautes"}) {
    SCOPED_TRACE(comando);
    // Help that was asked for goes to standard output with status 0; the usage shown for an empty
    // command line goes to the error output with status 2.
    const auto ajuda = roda({comando, "--help"});
    EXPECT_EQ(ajuda.codigo, 0);
    EXPECT_TRUE(ajuda.saida.starts_with("Uso:\n  fiscarel "s + comando + " ")) << ajuda.saida;
  }
  const auto versao = roda({"--version"});
  EXPECT_EQ(versao.codigo, 0);
  EXPECT_EQ(versao.saida, "fiscarel " + std::to_string(FISCAREL_VERSAO_MAIOR) + "." +
                              std::to_string(FISCAREL_VERSAO_MENOR) + "\n");

  std::istringstream entrada_padrao(linhas({abertura, "|0001|0|", "|0990|3|"}));
  // roda runs in this same process, so lending std::cin another buffer is enough to feed it
  // standard input.
  auto *anterior = std::cin.rdbuf(entrada_padrao.rdbuf());
  const auto lida = roda({"conferir", "-", "--tabelas", FISCAREL_TABELAS});
  // std::cin outlives this test and the borrowed buffer does not, so the old one has to be back
  // before entrada_padrao is destroyed.
  std::cin.rdbuf(anterior);
  EXPECT_EQ(lida.codigo, 0) << lida.erros;
  // The report names the input as it was given, here the dash.
  EXPECT_TRUE(lida.saida.starts_with("Conferência de - (leiaute clássico 0004)\n")) << lida.saida;
  EXPECT_TRUE(contem(lida.saida, "Registros lidos: 3\n"));

  const auto arquivo = raiz / "entrada.txt";
  grava_arquivo(arquivo, linhas({abertura}));
  const std::string t = FISCAREL_TABELAS;
  // Each message must say why, not merely that the run failed: a missing file, a folder in place
  // of a file and a file in place of a folder are told apart.
  struct Caso {
    std::vector<std::string> argumentos;
    std::string mensagem;
  } casos[] = {
      {{"conferir", (raiz / "ausente.txt").string(), "--tabelas", t},
       "não foi possível ler o arquivo de entrada " + (raiz / "ausente.txt").string() +
           ": o arquivo não existe"},
      {{"conferir", raiz.string(), "--tabelas", t}, ": é uma pasta, não um arquivo"},
      {{"gerar", arquivo.string(), "--saida", arquivo.string(), "--tabelas", t},
       "--saida " + arquivo.string() + " é um arquivo, não uma pasta"},
      {{"conferir", arquivo.string(), "--tabelas", t, "--formato", "xml"},
       "formato desconhecido: xml"},
      {{"conferir", arquivo.string(), "--tabelas", t, "--max-erros", "muitos"},
       "--max-erros precisa de um número"},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.mensagem);
    const auto resultado = roda(caso.argumentos);
    EXPECT_EQ(resultado.codigo, 2);
    EXPECT_TRUE(contem(resultado.erros, caso.mensagem)) << resultado.erros;
  }
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class FerramentaValidar : public Execucao {};

TEST_F(FerramentaValidar, RespondeValidoOuInvalido) {
  struct Caso {
    std::vector<std::string> argumentos;
    int codigo;
    std::string saida;
  };
  const std::string t = entrada.string();
  // Status 0 is valid, 1 invalid and 2 no answer, in which case standard output stays empty. The 2
  // covers a lookup without tables or with a missing folder, a missing value, a vInscEst without
  // its state and an unknown rule. Options may stand between the rule and the value.
  const Caso casos[] = {
      {{"vCNPJ", "11.222.333/0001-81"}, 0, "válido\n"},
      {{"vCNPJ", "11.222.333/0001-82"}, 1, "inválido\n"},
      {{"vCPF", "529.982.247-25"}, 0, "válido\n"},
      {{"vUF", "sp"}, 0, "válido\n"},
      {{"vMovimento", "2"}, 1, "inválido\n"},
      {{"vInscEst", "123", "SP"}, 0, "válido\n"},
      // A lookup judges the value as a field: the terminator is added once.
      {{"vCOD_CFOP", "5101", "--tabelas", t}, 0, "válido\n"},
      {{"vCOD_CFOP", "5101|", "--tabelas", t}, 0, "válido\n"},
      {{"vCOD_PAIS", "--tabelas", t, "249"}, 0, "válido\n"},
      {{"vCod_Municipio", "9999999", "--tabelas", t}, 1, "inválido\n"},
      {{"vCOD_PAIS", "105"}, 2, ""},
      {{"vCOD_PAIS", "105", "--tabelas", (raiz / "ausente").string()}, 2, ""},
      {{"vCNPJ"}, 2, ""},
      {{"vInscEst", "123"}, 2, ""},
      {{"vNADA", "1"}, 2, ""},
  };
  for (const auto &caso : casos) {
    std::vector<std::string> argumentos = {"validar"};
    argumentos.insert(argumentos.end(), caso.argumentos.begin(), caso.argumentos.end());
    const auto resultado = roda(argumentos);
    // Set after the run so that a failure also shows what the tool wrote to its error output.
    SCOPED_TRACE(caso.argumentos[0] + " " + resultado.erros);
    EXPECT_EQ(resultado.codigo, caso.codigo);
    EXPECT_EQ(resultado.saida, caso.saida);
  }
}

TEST(FerramentaCampos, ListaOsCamposNaOrdemDaLinha) {
  const auto resultado = roda({"campos", "9001"});
  EXPECT_EQ(resultado.codigo, 0);
  EXPECT_EQ(resultado.saida, "Registro 9001: 1 campo, na ordem da linha |9001|campo 1|...|\n"
                             "nº  tipo    máx.  descrição\n"
                             " 1  número     1  Indicador de movimento:\n");
  // Descriptions padded with blanks are shown trimmed, in UTF-8.
  EXPECT_TRUE(
      contem(roda({"campos", "9100"}).saida,
             " 5  número    19  Conteúdo: Conteúdo do campo – Valor preenchido pelo usuário\n"));
  EXPECT_TRUE(contem(roda({"campos", "0000"}).saida, "Datas como no arquivo: ddmmaaaa"));
  // The register code is accepted in lower case.
  EXPECT_EQ(roda({"campos", "c050"}).codigo, 0);
  EXPECT_EQ(roda({"campos", "9900"}).codigo, 0);
  EXPECT_EQ(roda({"campos", "C999"}).codigo, 2);
  EXPECT_EQ(roda({"campos"}).codigo, 2);
}

TEST(FerramentaTexto, DetectaUtf8OuWindows1252) {
  struct Caso {
    std::string entrada;
    bool valido;
    std::string cp1252;
  };
  // The text is judged as a whole: valid UTF-8 is converted, anything else is taken byte by byte
  // as Windows-1252. So C3 A7 alone would become one letter, but followed by FF the three bytes
  // stay as they are. An invalid text yields an empty result.
  const Caso casos[] = {
      {"Ação", true, "A\xE7\xE3o"},           // UTF-8
      {"A\xE7\xE3o", true, "A\xE7\xE3o"},     // already Windows-1252
      {"€ 1", true, "\x80 1"},                // outside Latin-1 but in Windows-1252
      {"\x80 1", true, "\x80 1"},             //
      {"\xC3\xA7\xFF", true, "\xC3\xA7\xFF"}, // not UTF-8 as a whole: read as Windows-1252
      {"\xC0\xAF", true, "\xC0\xAF"},         // an overlong form is not UTF-8
      {"a\tb", true, "a\tb"},
      {"\xC2\x85", false, ""}, // U+0085, a control character
      {"\x8D", false, ""},     // unassigned in Windows-1252
      {"\x7F", false, ""},
      {"\xF0\x9F\x98\x80", false, ""}, // an emoji
  };
  for (const auto &caso : casos) {
    const auto convertido = ferramenta::para_cp1252(caso.entrada);
    EXPECT_EQ(convertido.valido, caso.valido) << caso.entrada;
    EXPECT_EQ(convertido.cp1252, caso.cp1252) << caso.entrada;
  }
  EXPECT_EQ(ferramenta::para_utf8("A\xE7\xE3o \x80\x96"), "Ação €–");
}

// The shortcut for plain ASCII reads eight bytes at a time: whatever byte
// stands at whatever offset, appending gives what the full reading gives.
TEST(FerramentaTexto, AtalhoAsciiIgualALeituraCompleta) {
  // The NUL is built by count, because a string made from a C literal would end before it and be
  // empty.
  const std::string especiais[] = {
      std::string(1, '\0'), "\t",          "\x1F", " ", "~", "\x7F", "\x80", "\xE7", "\xFF",
      "\xC3\xA7",           "\xE2\x82\xAC"};
  // The lengths surround the eight-byte step: less than one step, exactly one, one byte over, two
  // steps, and two steps with seven bytes left.
  for (std::size_t tamanho : {1u, 7u, 8u, 9u, 16u, 23u}) {
    for (std::size_t posicao = 0; posicao < tamanho; ++posicao) {
      for (const auto &especial : especiais) {
        std::string texto(tamanho, 'a');
        // One letter gives way to the whole sequence, so a special of several bytes lengthens the
        // text: 7 letters with the euro sign become 9 bytes. This also makes sequences straddle
        // the end of a step.
        texto.replace(posicao, 1, especial);
        const auto completa = ferramenta::para_cp1252(texto);
        ferramenta::Texto_Convertido anexada;
        // Text already in the buffer must survive, as appending adds to what earlier calls left
        // there.
        anexada.cp1252 = "antes|";
        ferramenta::anexa_cp1252(texto, anexada);
        SCOPED_TRACE(testing::Message() << tamanho << " bytes, posição " << posicao);
        EXPECT_EQ(anexada.valido, completa.valido);
        // For an invalid text only the reported problem is compared; callers should not count on
        // what the buffer then holds.
        if (completa.valido) {
          EXPECT_EQ(anexada.cp1252, "antes|" + completa.cp1252);
        } else {
          EXPECT_EQ(anexada.problema, completa.problema);
        }
      }
    }
  }
}

TEST(FerramentaLeitor, SeparaLinhasComLimite) {
  // One stream gathers the edge cases: a byte order mark, both line endings, 40 characters against
  // a limit of 16, a blank line and a last line without an ending.
  std::istringstream entrada("\xEF\xBB\xBF|a|\r\n|b|\n" + std::string(40, 'x') + "\n\r\n|c|");
  ferramenta::Leitor_Linhas leitor(entrada, 16);
  using R = ferramenta::Leitor_Linhas::Resultado;
  const std::pair<R, std::string> esperadas[] = {{R::Linha, "|a|"},     {R::Linha, "|b|"},
                                                 {R::Longa_Demais, ""}, {R::Linha, ""},
                                                 {R::Linha, "|c|"},     {R::Fim, ""}};
  long numero = 0;
  for (const auto &[resultado, texto] : esperadas) {
    std::string linha;
    EXPECT_EQ(leitor.proxima(linha), resultado);
    EXPECT_EQ(linha, texto);
    if (resultado != R::Fim) {
      EXPECT_EQ(leitor.numero(), ++numero);
    }
  }
}

// The input is read in blocks: lines that straddle a block's end, and a line
// over the limit that spans several blocks, come out as if read byte by byte.
TEST(FerramentaLeitor, LinhasQueAtravessamBlocos) {
  std::string entrada;
  std::vector<std::string> esperadas;
  // Lengths step by 37 modulo 1500, so line ends fall at ever different offsets within the blocks,
  // and the endings alternate so that a CR LF pair can be split too.
  for (int i = 0; entrada.size() < 300'000; ++i) {
    esperadas.push_back("|" + std::string(static_cast<std::size_t>(i * 37 % 1500), 'a' + i % 26) +
                        "|");
    entrada += esperadas.back() + (i % 2 ? "\r\n" : "\n");
  }
  // Twice the limit of 100,000, and followed by a good line to show that the reader finds its
  // place again.
  entrada += std::string(200'000, 'z') + "\n|fim|";
  std::istringstream fluxo(entrada);
  ferramenta::Leitor_Linhas leitor(fluxo, 100'000);
  using R = ferramenta::Leitor_Linhas::Resultado;
  std::string linha;
  for (const auto &esperada : esperadas) {
    // Stops at the first mismatch; once the reader is out of step, thousands of later lines would
    // fail as well.
    ASSERT_EQ(leitor.proxima(linha), R::Linha);
    ASSERT_EQ(linha, esperada);
  }
  EXPECT_EQ(leitor.proxima(linha), R::Longa_Demais);
  EXPECT_EQ(leitor.proxima(linha), R::Linha);
  EXPECT_EQ(linha, "|fim|");
  EXPECT_EQ(leitor.proxima(linha), R::Fim);
  // The two extra lines are the one over the limit and |fim|.
  EXPECT_EQ(leitor.numero(), static_cast<long>(esperadas.size()) + 2);
  // The byte count includes the line endings and the skipped line, so it reaches the full size of
  // the input.
  EXPECT_EQ(leitor.bytes_lidos(), entrada.size());
}

// Fields are cut in place and handed to the library as C texts: each must
// end where its field ends, also after another value replaced one of them and
// when one line's buffers are reused for the next.
TEST(FerramentaLinha, CamposSaoTextosCDaLinha) {
  struct Caso {
    std::string linha, codigo;
    std::vector<std::string> campos;
  };
  // The bar after the code closes the code itself: |C100| has no fields, while |C100|| has one,
  // empty. An empty code still makes a valid line; judging it is not the splitter's task.
  const Caso casos[] = {{"|C100|", "C100", {}},
                        {"|C100||", "C100", {""}},
                        {"|0000|LECF|0012||x|", "0000", {"LECF", "0012", "", "x"}},
                        {"||a|", "", {"a"}}};
  // Shared by the cases on purpose: after the line with four fields comes one with a single field,
  // and nothing of the former may remain.
  ferramenta::Linha_Entrada lida;
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.linha);
    ferramenta::separa_campos(caso.linha, lida);
    ASSERT_TRUE(lida.valida);
    EXPECT_EQ(lida.codigo, caso.codigo);
    EXPECT_EQ(lida.campos.copia(), caso.campos);
    const auto *argumentos = lida.campos.argumentos();
    for (std::size_t i = 0; i < caso.campos.size(); ++i)
      EXPECT_EQ(std::string(argumentos[i]), caso.campos[i]);
  }

  ferramenta::separa_campos("|J100|31122025|CC|Nome|", lida);
  // The new text has 10 characters where the field had 8. Written in place it would run over the
  // next field, so the neighbours are checked afterwards.
  lida.campos.troca(0, "31/12/2025");
  lida.campos.troca(1, "Outro centro");
  lida.campos.acrescenta("x");
  // Asked for again after the replacements and the added field, so that the pointers reflect them.
  const auto *argumentos = lida.campos.argumentos();
  const std::vector<std::string> esperados = {"31/12/2025", "Outro centro", "Nome", "x"};
  EXPECT_EQ(lida.campos.copia(), esperados);
  for (std::size_t i = 0; i < esperados.size(); ++i)
    EXPECT_EQ(std::string(argumentos[i]), esperados[i]);

  // Neither an empty line nor a lone bar holds a code, and the other two lack the opening or the
  // closing bar. lida still holds four fields from above, so a refusal must also empty it.
  for (const char *ruim : {"", "|", "x|a|", "|a|b"}) {
    ferramenta::separa_campos(ruim, lida);
    EXPECT_FALSE(lida.valida) << ruim;
    EXPECT_TRUE(lida.campos.empty()) << ruim;
  }
}

TEST(FerramentaProgresso, Texto) {
  EXPECT_EQ(ferramenta::texto_progresso(12345, 37, 100), "linha 12.345 (37%)");
  // With a total of 0 the size is unknown: no percentage is shown, and nothing is divided by zero.
  EXPECT_EQ(ferramenta::texto_progresso(7, 5, 0), "linha 7");
}

} // namespace
