// Catalogue runs (Leiaute 11 and 12): the layouts as data, the field rules,
// block totals and block 9, and the calls that describe the layouts.
#include "apoio.h"

using namespace teste;

namespace {

// Drives the exported calls through whole runs and compares return codes, file text and messages
// with literal expectations. The fixture opens a run, writes the ancestors a register needs and
// can start again in a cleaned folder, while grava turns strings into the pointer array that
// Grava_Registro takes. Field values come from a hand-made 0000 or are derived from the catalogue
// calls by valor_valido, so the catalogue is tested against its own description. Tests share one
// open run at a time and its output files, so the order matters: open, write parents before
// children, then finish before reading log.txt.
const std::string cnpj = "11222333000181";
// The check digits matter in both documents: the same numbers ending in 82 and 24 instead of 81
// and 25 are the refused cases further down.
const std::string cpf = "52998224725";

// The pointers refer to the strings in `campos`, which must stay alive and unchanged until
// Grava_Registro returns. A string holding a NUL is seen only up to it, and an empty list goes out
// as a count of 0.
int32_t grava(const std::string &codigo, const std::vector<std::string> &campos) {
  std::vector<const char *> textos;
  for (const auto &campo : campos)
    textos.push_back(campo.c_str());
  return Grava_Registro(codigo.c_str(), textos.data(), static_cast<int32_t>(textos.size()));
}

// Declared ahead because campos_validos calls it, while its definition stands after the 0000
// samples.
std::string valor_valido(const char *leiaute, const char *codigo, int campo);

// Every field of the register with a valid value.
std::vector<std::string> campos_validos(const char *leiaute, const char *codigo) {
  std::vector<std::string> campos;
  // 9900 takes no fields from the caller: passing one returns -3, so its list must stay empty. For
  // the others, fields are numbered from 1 and REG is not among them.
  if (std::string_view(codigo) != "9900")
    for (int campo = 1; campo <= Leiaute_Quantidade_Campos(leiaute, codigo); ++campo)
      campos.push_back(valor_valido(leiaute, codigo, campo));
  return campos;
}

// Fixture for catalogue runs, built on Execucao, whose folders and file readers the tests use. Its
// helpers assert inside themselves: a failed ASSERT leaves only the helper, so the test goes on
// and may show follow-on failures.
class GeracaoLeiaute : public Execucao {
protected:
  void inicia_ecf(const char *leiaute = "0012") {
    ASSERT_EQ(Inicia_ECF(saida.string().c_str(), entrada.string().c_str(), leiaute), 0);
  }
  // A run of its own, in an empty output folder.
  void nova_geracao(const char *leiaute = "0012") {
    // The old run must end before the removal, since finishing it writes log.txt again. Removing a
    // file that does not exist is no error, so this also works on the first pass of a loop.
    Finaliza_SPED();
    for (const char *nome : {"SPEDECF.txt", "erro.txt", "log.txt"})
      std::filesystem::remove(saida / nome);
    inicia_ecf(leiaute);
  }
  // The registers above `codigo`, from 0000, so that it may be written next.
  void caminho_ate(const char *codigo, const char *leiaute = "0012") {
    // Climbs parent by parent until the empty string that 0000 gives, inserting at the front to
    // turn the order round. For C040 it meets C001, then 0000, and writes 0000, C001. Only
    // ancestors are written, so required siblings stay missing and count as structure errors if
    // the run is finished.
    std::vector<std::string> acima;
    for (std::string pai = Leiaute_Pai_Registro(leiaute, codigo); !pai.empty();
         pai = Leiaute_Pai_Registro(leiaute, pai.c_str()))
      acima.insert(acima.begin(), pai);
    for (const auto &registro : acima)
      ASSERT_EQ(grava(registro, campos_validos(leiaute, registro.c_str())), 0) << registro;
  }
};

// 0000 of Leiaute 12 with every field valid; EVENTO_SCP left out.
std::vector<std::string> campos_0000() {
  // Field n sits at index n - 1: DT_INI, field 9, is element 8. Fourteen values are given for the
  // fifteen fields of the layout, which also exercises a short list.
  return {
      "LECF", "0012", cnpj, "EMPRESA EXEMPLO LTDA", "0", "0", "", "", "01012025", "31122025", "N",
      "",     "0",    ""};
}
// The file gets every field, the ones left out as empty.
const std::string linha_0000 =
    "|0000|LECF|0012|" + cnpj + "|EMPRESA EXEMPLO LTDA|0|0|||01012025|31122025|N||0|||";

// A valid value for every field of a layout, from what the catalogue calls
// tell of it: the whole catalogue must accept its own description.
std::string valor_valido(const char *leiaute, const char *codigo, int campo) {
  // The checks below run from the most specific rule to the most general, and the first match
  // wins; moving one changes the value that later fields get.
  const std::string nome = Leiaute_Nome_Campo(leiaute, codigo, campo);
  const std::string tipo = Leiaute_Tipo_Campo(leiaute, codigo, campo);
  const int tamanho = Leiaute_Tamanho_Campo(leiaute, codigo, campo);
  const int decimais = Leiaute_Decimais_Campo(leiaute, codigo, campo);
  // A closed list goes before the type and name rules, because nothing outside it is accepted:
  // COD_VER has to be "0012" in Leiaute 12, not a run of letters.
  if (Leiaute_Quantidade_Valores(leiaute, codigo, campo) > 0)
    return Leiaute_Valor_Campo(leiaute, codigo, campo, 0);
  // Start and end dates both get this day, so a period made of them is never reversed.
  if (Leiaute_Data_Campo(leiaute, codigo, campo) == 1) return "01012025";
  const std::string_view registro = codigo;
  if (registro.ends_with("990") || registro == "9999") return ""; // the computed count
  // This code and the country below are checked against resource tables, so an arbitrary number of
  // the right size would be refused.
  if (nome == "COD_MUN") return "3550308";
  // Only the numeric PAIS gets the table code; one declared with another type falls through to the
  // general rules.
  if (nome == "PAIS" && tipo == "N") return "249";
  // CPF_CNPJ also starts with "CPF_", so it is singled out here to receive the CNPJ.
  if (nome == "CPF" || nome.starts_with("CPF_")) return nome == "CPF_CNPJ" ? cnpj : cpf;
  // NIF/CNPJ is kept out although its name contains CNPJ; it takes a general value by type and
  // size.
  if (nome.find("CNPJ") != std::string::npos && nome != "NIF/CNPJ") return cnpj;
  // Numbers get as many zeros as the layout has decimal places: PAT_REMAN_CIS, with 4, becomes
  // "1,0000".
  if (tipo != "C") return decimais > 0 ? "1," + std::string(decimais, '0') : "1";
  // Fixed-size text must be filled exactly, so NUM_REC becomes 41 letters; elsewhere one letter is
  // enough, including for fields whose size is given as 0.
  return Leiaute_Tamanho_Fixo(leiaute, codigo, campo) == 1 ? std::string(tamanho, 'A') : "A";
}

// Layouts and registers are indexed from 0, so the last of 189 registers is 188 and 189 gives
// nullptr. Unknown layouts or codes give -1 from the calls that return numbers.
TEST(CatalogoLeiautes, LeiautesRegistrosECamposComoOCatalogoDescreve) {
  ASSERT_EQ(Info_Quantidade_Leiautes(), 2);
  EXPECT_STREQ(Info_Codigo_Leiaute(0), "0011");
  EXPECT_STREQ(Info_Codigo_Leiaute(1), "0012");
  EXPECT_EQ(Info_Codigo_Leiaute(2), nullptr);
  EXPECT_EQ(Leiaute_Quantidade_Registros("0012"), 189);
  EXPECT_EQ(Leiaute_Quantidade_Registros("0011"), 179);
  EXPECT_EQ(Leiaute_Quantidade_Registros("0013"), -1);
  EXPECT_STREQ(Leiaute_Codigo_Registro("0012", 0), "0000");
  EXPECT_STREQ(Leiaute_Codigo_Registro("0012", 188), "9999");
  EXPECT_EQ(Leiaute_Codigo_Registro("0012", 189), nullptr);

  int campos_0012 = 0;
  // The 1 stands for REG, which Leiaute_Quantidade_Campos leaves out: 0000 reports 15 and adds 16.
  // An unknown code would report -1 and add 0, so a lost register lowers the sum.
  for (int i = 0; i < 189; ++i)
    campos_0012 += 1 + Leiaute_Quantidade_Campos("0012", Leiaute_Codigo_Registro("0012", i));
  EXPECT_EQ(campos_0012, 1124); // REG included, as the catalogue counts

  EXPECT_EQ(Leiaute_Quantidade_Campos("0012", "0000"), 15);
  EXPECT_EQ(Leiaute_Quantidade_Campos("0011", "0000"), 14);
  EXPECT_EQ(Leiaute_Quantidade_Campos("0011", "S001"), -1);
  EXPECT_STREQ(Leiaute_Nome_Registro("0012", "J051"), cp("Plano de Contas Referencial").c_str());
  EXPECT_EQ(Leiaute_Nivel_Registro("0012", "J051"), 3);
  EXPECT_STREQ(Leiaute_Pai_Registro("0012", "J051"), "J050");
  // The root answers with an empty string, not nullptr; caminho_ate builds a std::string from it
  // and stops there.
  EXPECT_STREQ(Leiaute_Pai_Registro("0012", "0000"), "");
  // Minimum and maximum under one parent; the structure test below sees the thirteenth C040 under
  // a C001 refused.
  EXPECT_STREQ(Leiaute_Ocorrencia_Registro("0012", "C040"), "0:12");
  EXPECT_EQ(Leiaute_Nivel_Registro("0012", "Z999"), -1);
}

TEST(CatalogoLeiautes, AtributosDeUmCampoDeCadaLeiaute) {
  // One row holds what the eight calls must say of a field. `fixo`, `data` and `obrigatorio` are 1
  // or 0, and `valores` is the length of the closed list, 0 when there is none.
  struct Caso {
    const char *leiaute, *codigo;
    int campo;
    const char *nome, *tipo;
    int tamanho, fixo, decimais, data, obrigatorio, valores;
  };
  // The rows pair features that differ: CNPJ is text in 0012 but numeric in 0011, NS marks a
  // number that may carry a sign, and ARQ_RTF has size 0.
  const Caso casos[] = {
      {"0012", "0000", 12, "NUM_REC", "C", 41, 1, 0, 0, 0, 0},
      {"0012", "0000", 2, "COD_VER", "C", 4, 1, 0, 0, 1, 1},
      {"0012", "0000", 7, "PAT_REMAN_CIS", "N", 8, 0, 4, 0, 0, 0},
      {"0012", "0000", 9, "DT_INI", "N", 8, 0, 0, 1, 1, 0},
      {"0012", "0000", 3, "CNPJ", "C", 14, 0, 0, 0, 1, 0},
      {"0011", "0000", 3, "CNPJ", "N", 14, 0, 0, 0, 1, 0},
      {"0012", "M300", 5, "VALOR", "NS", 19, 0, 2, 0, 0, 0},
      {"0012", "Y800", 4, "ARQ_RTF", "C", 0, 0, 0, 0, 1, 0},
      {"0011", "X410", 1, "PAIS", "N", 3, 0, 0, 0, 1, 0},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(std::string(c.leiaute) + " " + c.codigo + " " + c.nome);
    EXPECT_STREQ(Leiaute_Nome_Campo(c.leiaute, c.codigo, c.campo), c.nome);
    EXPECT_STREQ(Leiaute_Tipo_Campo(c.leiaute, c.codigo, c.campo), c.tipo);
    EXPECT_EQ(Leiaute_Tamanho_Campo(c.leiaute, c.codigo, c.campo), c.tamanho);
    EXPECT_EQ(Leiaute_Tamanho_Fixo(c.leiaute, c.codigo, c.campo), c.fixo);
    EXPECT_EQ(Leiaute_Decimais_Campo(c.leiaute, c.codigo, c.campo), c.decimais);
    EXPECT_EQ(Leiaute_Data_Campo(c.leiaute, c.codigo, c.campo), c.data);
    EXPECT_EQ(Leiaute_Obrigatorio_Campo(c.leiaute, c.codigo, c.campo), c.obrigatorio);
    EXPECT_EQ(Leiaute_Quantidade_Valores(c.leiaute, c.codigo, c.campo), c.valores);
  }
  EXPECT_STREQ(Leiaute_Valor_Campo("0012", "0000", 2, 0), "0012");
  // Values are indexed from 0 while fields start at 1; COD_VER has a single value, so index 1 is
  // already outside.
  EXPECT_EQ(Leiaute_Valor_Campo("0012", "0000", 2, 1), nullptr);
  EXPECT_STREQ(Leiaute_Nome_Campo("0012", "W300", 12), cp("OBSERVAÇÃO").c_str());
  // Valid numbers for 0000 run from 1 to 15. On both sides of that range a text call gives
  // nullptr, and a numeric one gives -1.
  EXPECT_EQ(Leiaute_Nome_Campo("0012", "0000", 16), nullptr);
  EXPECT_EQ(Leiaute_Nome_Campo("0012", "0000", 0), nullptr);
  EXPECT_EQ(Leiaute_Tamanho_Campo("0012", "0000", 16), -1);
}

// Facts of the Leiaute 11 catalogue mended in the project's copy: a real
// return that the official program accepted breaks them as the manual's
// extraction gave them (the same facts were already adjusted in Leiaute 12).
TEST_F(GeracaoLeiaute, CorrecoesDoCatalogo0011) {
  EXPECT_STREQ(Leiaute_Ocorrencia_Registro("0011", "J051"), "0:N"); // only analytic accounts
  EXPECT_EQ(Leiaute_Obrigatorio_Campo("0011", "0020", 2), 0);       // IND_QTE_SCP
  EXPECT_STREQ(Leiaute_Tipo_Campo("0011", "9100", 1), "C");         // NOM_REGRA
  inicia_ecf("0011");
  caminho_ate("J050", "0011");
  EXPECT_EQ(grava("J050", campos_validos("0011", "J050")), 0);
  // Starting a second J050 closes the first, the moment when a required child would be reported as
  // missing.
  EXPECT_EQ(grava("J050", campos_validos("0011", "J050")), 0); // the first without J051
  EXPECT_EQ(grava("M001", {"0"}), 0);
  EXPECT_EQ(grava("M030", campos_validos("0011", "M030")), 0);
  // Only the first three fields are given; the others count as empty and are accepted.
  EXPECT_EQ(grava("M300", {"A1", "", "R"}), 0);
  EXPECT_EQ(grava("M350", {"A2", "", "R"}), 0);
  Finaliza_SPED();
  // The run is incomplete on purpose, so the number of errors is not checked. Finding this line
  // proves that the structure check ran, without which the absence of J051 below would prove
  // nothing.
  EXPECT_NE(log().find("Erros de estrutura do arquivo: "), std::string::npos);
  EXPECT_EQ(erro().find("J051"), std::string::npos) << erro();
}

TEST_F(GeracaoLeiaute, IniciaPorLeiaute) {
  inicia_ecf("0012");
  EXPECT_STREQ(Info_Leiaute_Geracao(), "0012");
  Finaliza_SPED();
  EXPECT_STREQ(Info_Leiaute_Geracao(), "");
  inicia_ecf("0011");
  EXPECT_STREQ(Info_Leiaute_Geracao(), "0011");
  Finaliza_SPED();
  // A classic run reports an empty layout, just as having no run does, so Info_Leiaute_Geracao
  // alone cannot tell the two apart.
  inicia_ecf("0004"); // the classic run, with the fixed writers
  EXPECT_STREQ(Info_Leiaute_Geracao(), "");
  EXPECT_EQ(Registro0001("0"), 0);
  Finaliza_SPED();
  EXPECT_TRUE(mensagens.empty());

  const std::string suportados = cp("\". Leiautes suportados: 0001, 0002, 0003, 0004, 0011, 0012.");
  // The code must match in full: "12" without its zeros is refused just like an empty one.
  for (const char *leiaute : {"0013", "0010", "", "12"}) {
    mensagens.clear();
    EXPECT_EQ(Inicia_ECF(saida.string().c_str(), entrada.string().c_str(), leiaute), -3);
    EXPECT_EQ(mensagens, std::vector<std::string>{cp("Erro. Leiaute não suportado: \"") + leiaute +
                                                  suportados});
  }
  EXPECT_EQ(Inicia_ECF(saida.string().c_str(), entrada.string().c_str(), nullptr), -3);
  // Cleared so that the count below covers only the message from Registro0001, not one from the
  // nullptr call.
  mensagens.clear();
  EXPECT_EQ(Registro0001("0"), -1); // no run was left open
  EXPECT_EQ(mensagens.size(), 1u);

  // A bad output folder has its own code, -2, apart from -3 for an unsupported layout, and it too
  // leaves no layout active.
  EXPECT_EQ(Inicia_ECF((raiz / "nada").string().c_str(), entrada.string().c_str(), "0012"), -2);
  EXPECT_STREQ(Info_Leiaute_Geracao(), "");
}

// Changes one field of a valid 0000 per case, so the refusal can only come from that field.
TEST_F(GeracaoLeiaute, CadaRegraDeCampoRecusaComSuaMensagem) {
  struct Caso {
    int campo; // of 0000, from 1 after REG
    std::string valor, erro;
  };
  // Messages have the form field, reason, " :: ", value. The value is shown after blanks are
  // trimmed: three spaces in RETIFICADORA count as not filled in, and nothing follows the colons.
  const Caso casos[] = {
      {4, std::string(256, 'A'),
       "NOME: mais caracteres que o permitido (máximo 255; informados 256) :: " +
           std::string(256, 'A')},
      {12, std::string(40, '1'),
       "NUM_REC: deve ter exatamente 41 caracteres :: " + std::string(40, '1')},
      {12, std::string(42, '1'),
       "NUM_REC: deve ter exatamente 41 caracteres :: " + std::string(42, '1')},
      {7, "1,23456", "PAT_REMAN_CIS: mais casas decimais que o permitido (máximo 4) :: 1,23456"},
      {7, "123456789", "PAT_REMAN_CIS: mais dígitos que o permitido (máximo 8) :: 123456789"},
      {7, "-1", "PAT_REMAN_CIS: valor negativo num campo sem sinal :: -1"},
      {7, "1.000",
       "PAT_REMAN_CIS: valor não numérico (dígitos, com \",\" antes das casas decimais) :: 1.000"},
      {7, "1,",
       "PAT_REMAN_CIS: valor não numérico (dígitos, com \",\" antes das casas decimais) "
       ":: 1,"},
      {7, ",5",
       "PAT_REMAN_CIS: valor não numérico (dígitos, com \",\" antes das casas decimais) "
       ":: ,5"},
      {13, "1,0", "TIP_ECF: o campo não tem casas decimais :: 1,0"},
      {9, "31022025", "DT_INI: data inválida (ddmmaaaa ou dd/mm/aaaa) :: 31022025"},
      {9, "2025-01-01", "DT_INI: data inválida (ddmmaaaa ou dd/mm/aaaa) :: 2025-01-01"},
      {9, "1/1/2025", "DT_INI: data inválida (ddmmaaaa ou dd/mm/aaaa) :: 1/1/2025"},
      {2, "0011", "COD_VER: valor fora da lista do leiaute (0012) :: 0011"},
      {11, "s", "RETIFICADORA: valor fora da lista do leiaute (S, N, F) :: s"},
      {11, "", "RETIFICADORA: campo obrigatório não preenchido :: "},
      {11, "   ", "RETIFICADORA: campo obrigatório não preenchido :: "},
      {3, "11222333000182", "CNPJ: CNPJ inválido :: 11222333000182"},
      {3, "12ABC34501DE36", "CNPJ: CNPJ inválido :: 12ABC34501DE36"},
      {3, "12abc34501de35", "CNPJ: CNPJ inválido :: 12abc34501de35"},
      {3, "11.222.333/0001-81",
       "CNPJ: mais caracteres que o permitido (máximo 14; informados 18) :: 11.222.333/0001-81"},
      {4, "EMPRESA|X", "NOME: caractere não permitido (\"|\" ou de controle) :: EMPRESA|X"},
      {4, "EMPRESA\tX", "NOME: caractere não permitido (\"|\" ou de controle) :: EMPRESA\tX"},
      {4, "EMPRESA\r\nX", "NOME: caractere não permitido (\"|\" ou de controle) :: EMPRESA\r\nX"},
  };
  // One run serves the whole table, because a refused 0000 does not use up its single occurrence
  // and may be tried again.
  inicia_ecf();
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.erro);
    auto campos = campos_0000();
    campos[caso.campo - 1] = caso.valor;
    // erro.txt grows through the run; remembering its size limits the search to the block of this
    // case, so an equal message from an earlier one cannot satisfy it.
    const auto antes = erro().size();
    EXPECT_EQ(grava("0000", campos), -1);
    const auto bloco = erro().substr(antes);
    // The heading before and the line break after pin the message as the first error of the block
    // and as a complete line.
    EXPECT_NE(bloco.find("\r\n\tErro(s) do Registro:\r\n\t  " + cp(caso.erro) + "\r\n"),
              std::string::npos)
        << bloco;
  }
  // With no register accepted, the output file is not even created.
  EXPECT_FALSE(existe("SPEDECF.txt"));
}

// Characters are read eight at a time while none of them can fail: a byte
// that fails is found wherever it stands, and the bytes next to the failing
// values pass wherever they stand.
TEST_F(GeracaoLeiaute, CaractereDeCadaValorEmQualquerPosicao) {
  // The accepted list holds the neighbours of these: "{" and "}" lie around "|", the blank follows
  // 1F, and "~" and 80 lie around 7F.
  const char proibidos[] = {'|', '\x00', '\x01', '\t', '\n', '\r', '\x1F', '\x7F'};
  const char permitidos[] = {' ', '!', '{', '}', '~', '\x80', '\x81', '\x9F', '\xFC', '\xFF'};
  // 24 positions make three groups of eight, so each value falls on each place of a first, a
  // middle and a last group.
  for (std::size_t posicao = 0; posicao < 24; ++posicao) {
    for (const char proibido : proibidos) {
      SCOPED_TRACE(std::to_string(posicao) + ": " + std::to_string(proibido & 0xFF));
      // A fresh run each time, since an accepted 0000 could not be written twice.
      nova_geracao();
      auto campos = campos_0000();
      campos[3] = std::string(24, 'A');
      campos[3][posicao] = proibido;
      std::vector<const char *> textos;
      for (const auto &campo : campos)
        textos.push_back(campo.c_str());
      // A NUL ends the text early: the field is then only what comes before it.
      const bool vazio_antes = proibido == '\0';
      // With the NUL at position 5 the name is "AAAAA" and passes; at position 0 it is empty, and
      // NOME is required, so the result is -1.
      EXPECT_EQ(Grava_Registro("0000", textos.data(), static_cast<int32_t>(textos.size())),
                vazio_antes && posicao > 0 ? 0 : -1);
      if (!vazio_antes) {
        EXPECT_NE(erro().find(cp("NOME: caractere não permitido")), std::string::npos);
      }
    }
    for (const char permitido : permitidos) {
      // The mask keeps bytes from 80 up readable where char is signed: FF prints as 255 instead of
      // -1.
      SCOPED_TRACE(std::to_string(posicao) + ": " + std::to_string(permitido & 0xFF));
      nova_geracao();
      auto campos = campos_0000();
      campos[3] = std::string(24, 'A');
      campos[3][posicao] = permitido;
      // Blanks at either end are dropped, not written.
      const bool aparado = permitido == ' ' && (posicao == 0 || posicao == 23);
      EXPECT_EQ(grava("0000", campos), 0);
      EXPECT_NE(sped().find("|" + (aparado ? std::string(23, 'A') : campos[3]) + "|"),
                std::string::npos);
    }
  }
}

// Expects the written line to equal the reference line with just one field replaced, so a change
// that shifts or alters a neighbour is caught too.
TEST_F(GeracaoLeiaute, ValoresAceitosComoOArquivoOsLeva) {
  struct Caso {
    int campo;
    std::string valor, gravado;
  };
  const Caso casos[] = {
      {9, "01/01/2025", "01012025"},           // the caller's date form
      {4, "  EMPRESA  ", "EMPRESA"},           // blanks at both ends
      {3, "12ABC34501DE35", "12ABC34501DE35"}, // alphanumeric CNPJ in a text CNPJ field
      {7, "1234,5678", "1234,5678"},
      {7, "0", "0"},
      {12, std::string(41, '9'), std::string(41, '9')},
      {11, "F", "F"},
  };
  for (const auto &caso : casos) {
    nova_geracao();
    auto campos = campos_0000();
    campos[caso.campo - 1] = caso.valor;
    EXPECT_EQ(grava("0000", campos), 0) << caso.valor;
    auto linha = linhas_de(linha_0000 + "\r\n").front();
    auto partes = std::vector<std::string>{};
    // Starts after the leading bar. Each later bar ends a part, so empty fields are kept and
    // nothing is left after the last one.
    std::size_t inicio = 1, fim;
    while ((fim = linha.find('|', inicio)) != std::string::npos)
      partes.push_back(linha.substr(inicio, fim - inicio)), inicio = fim + 1;
    // No - 1 here, unlike in `campos`: part 0 is the register code, so field 9 is part 9.
    partes[caso.campo] = caso.gravado;
    std::string montada = "|";
    for (const auto &parte : partes)
      montada += parte + "|";
    EXPECT_EQ(sped(), montada + "\r\n");
    // Its absence shows that the value was accepted without any remark.
    EXPECT_FALSE(existe("erro.txt"));
  }
}

// Covers rules that 0000 cannot show: signed numbers, where a minus counts only once and in front,
// the country and municipality tables, and the CPF with a wrong digit or only ten digits.
TEST_F(GeracaoLeiaute, CamposComSinalTabelasEDocumentos) {
  struct Caso {
    std::string codigo;
    std::vector<std::string> campos;
    int32_t resultado;
  };
  const std::vector<std::string> y612 = {cpf, "SOCIO", "10"};
  const Caso casos[] = {
      {"M300", {"A1", "", "", "", "-1500,25"}, 0},
      {"M300", {"A1", "", "", "", "--1"}, -1},
      {"M300", {"A1", "", "", "", "1-"}, -1},
      {"X410", {"249", "S", "N"}, 0},
      {"X410", {"250", "S", "N"}, -1},
      {"X410", {"A49", "S", "N"}, -1},
      {"0030",
       {"2062", "4711302", "RUA", "1", "", "CENTRO", "SP", "3550308", "13000000", "", "a@b.c"},
       0},
      {"0030",
       {"2062", "4711302", "RUA", "1", "", "CENTRO", "SP", "3509502", "13000000", "", "a@b.c"},
       -1},
      {"Y612", y612, 0},
      {"Y612", {"52998224724", "SOCIO", "10"}, -1},
      {"Y612", {"5299822472", "SOCIO", "10"}, -1},
  };
  std::string texto;
  for (const auto &caso : casos) {
    nova_geracao();
    // The register must have its parents in place, or -1 could come from its position instead of
    // its fields.
    caminho_ate(caso.codigo.c_str());
    EXPECT_EQ(grava(caso.codigo, caso.campos), caso.resultado)
        << caso.codigo << " " << caso.campos.front();
    // Collected inside the loop because the next nova_geracao deletes erro.txt.
    texto += erro();
  }
  for (const char *erro : {"VALOR: valor não numérico (dígitos, com \",\" antes das casas "
                           "decimais) :: --1",
                           "PAIS: código de país ausente da tabela pais.res :: 250",
                           "COD_MUN: código de município ausente da tabela municipio.res :: "
                           "3509502",
                           "CPF: CPF inválido :: 52998224724", "CPF: CPF inválido :: 5299822472"})
    EXPECT_NE(texto.find(cp(erro)), std::string::npos) << erro;
}

TEST_F(GeracaoLeiaute, BlocoDeDiagnosticoComOsNomesDosCampos) {
  inicia_ecf();
  caminho_ate("X410");
  // Two of three fields are given, the first with a leading blank. The block shows each as
  // received and as it would be written, lists the omitted one as empty, and reports both errors:
  // checking does not stop at the first.
  EXPECT_EQ(grava("X410", {" 250", "S"}), -1);
  EXPECT_EQ(erro(), cp("\r\n"
                       " REGISTRO X410\r\n"
                       "\tPAIS\t 250 -> 250|\r\n"
                       "\tIND_HOME_DISP\tS -> S|\r\n"
                       "\tIND_SERV_DISP\t -> |\r\n"
                       "\r\n"
                       "\tErro(s) do Registro:\r\n"
                       "\t  PAIS: código de país ausente da tabela pais.res :: 250\r\n"
                       "\t  IND_SERV_DISP: campo obrigatório não preenchido :: \r\n"));
}

TEST_F(GeracaoLeiaute, TextosLongosDeW300EY800AceitamQuebrasDeLinha) {
  inicia_ecf();
  caminho_ate("W300");
  // Ten flags, then the country in front and two texts behind make 13 values; the long text lands
  // in field 12, OBSERVAÇÃO.
  auto w300 = std::vector<std::string>(10, "N");
  w300.insert(w300.begin(), "BR");
  w300.push_back("Primeira linha\r\nsegunda linha");
  w300.push_back("W300FIM");
  EXPECT_EQ(grava("W300", w300), 0);
  w300[0] = "B\r\nR"; // only the long text may break
  EXPECT_EQ(grava("W300", w300), -1);
  // The count comes out as 3, for W001, W300 and W990: neither the refused W300 nor the line break
  // inside the text adds to it.
  EXPECT_EQ(grava("W990", {""}), 0);
  EXPECT_EQ(grava("Y001", {"0"}), 0);
  EXPECT_EQ(grava("Y800", {"001", "Notas", "", "{\\rtf1\r\n\\par texto}", "Y800FIM"}), 0);
  const auto texto = sped();
  EXPECT_NE(texto.find("\r\n|W300|BR|N|N|N|N|N|N|N|N|N|N|Primeira linha\r\nsegunda "
                       "linha|W300FIM|\r\n|W990|3|\r\n|Y001|0|\r\n"
                       "|Y800|001|Notas||{\\rtf1\r\n\\par texto}|Y800FIM|\r\n"),
            std::string::npos)
      << texto;
}

// Calls that do not fit the layout return -3 and leave erro.txt alone; -1 is for registers that
// the layout knows but whose content or place is refused.
TEST_F(GeracaoLeiaute, ChamadasForaDoLeiauteNaoGravamNada) {
  inicia_ecf();
  const char *um[] = {"0"};
  EXPECT_EQ(Grava_Registro("Z999", um, 1), -3);
  // The array has one element, so the count must be refused before a second pointer is read.
  EXPECT_EQ(Grava_Registro("0001", um, 2), -3); // more fields than 0001 has
  EXPECT_EQ(Grava_Registro("0001", nullptr, 1), -3);
  EXPECT_EQ(Grava_Registro("0001", um, -1), -3);
  EXPECT_EQ(Grava_Registro("9900", um, 1), -3);
  EXPECT_FALSE(existe("erro.txt"));
  EXPECT_EQ(grava("0000", campos_0000()), 0);
  EXPECT_EQ(Grava_Registro("S001", um, 1), 0); // block S exists in Leiaute 12 only
  Finaliza_SPED();
  inicia_ecf("0011");
  // No 0000 was written in this run, and the result is still -3: the layout is consulted before
  // the place in the file.
  EXPECT_EQ(Grava_Registro("S001", um, 1), -3);
}

// The refusal goes to the message sink alone and names the call to use instead; neither output
// file is created.
TEST_F(GeracaoLeiaute, EscritoresFixosRecusamNumaGeracaoDeCatalogo) {
  inicia_ecf();
  EXPECT_EQ(Registro0001("0"), -1);
  EXPECT_EQ(Registro9999(), -1);
  EXPECT_EQ(mensagens,
            (std::vector<std::string>{
                cp("Registro0001: esta geração segue o leiaute 0012; grave os registros com "
                   "Grava_Registro(codigo, campos, quantidade)"),
                cp("Registro9999: esta geração segue o leiaute 0012; grave os registros com "
                   "Grava_Registro(codigo, campos, quantidade)")}));
  EXPECT_FALSE(existe("SPEDECF.txt"));
  EXPECT_FALSE(existe("erro.txt"));
}

TEST_F(GeracaoLeiaute, TotaisCalculadosEBloco9) {
  inicia_ecf();
  EXPECT_EQ(grava("0000", campos_0000()), 0);
  EXPECT_EQ(grava("J001", {"0"}), 0);
  // A count that is given is compared with the computed one. The refusal leaves the block open, so
  // the closer can be written again with an empty field.
  EXPECT_EQ(grava("J990", {"5"}), -1); // the block has 2 lines with its closer
  EXPECT_EQ(grava("J990", {""}), 0);
  EXPECT_EQ(grava("9001", {"0"}), 0);
  // One call writes the whole set: seven lines for seven distinct codes, counting 9900 itself and
  // the 9990 and 9999 still to come.
  EXPECT_EQ(Grava_Registro("9900", nullptr, 0), 0);
  EXPECT_EQ(Grava_Registro("9900", nullptr, 0), -1); // a second set would break the counts
  // Block 9 has 9001, seven 9900 and 9990 itself, so 9; 9999 is not counted in it. The text goes
  // to the file as given, zeros included.
  EXPECT_EQ(grava("9990", {"0009"}), 0);             // leading zeros read as the number
  EXPECT_EQ(grava("9999", {}), 0);                   // an absent count is computed too
  Finaliza_SPED();
  // The total of 13 is 0000, J001, J990, 9001, seven 9900, 9990 and 9999. The refused J990 and the
  // second 9900 call leave no line.
  EXPECT_EQ(sped(),
            linhas({linha_0000, "|J001|0|", "|J990|2|", "|9001|0|", "|9900|0000|1|||",
                    "|9900|J001|1|||", "|9900|J990|1|||", "|9900|9001|1|||", "|9900|9900|7|||",
                    "|9900|9990|1|||", "|9900|9999|1|||", "|9990|0009|", "|9999|13|"}));
  EXPECT_EQ(erro(), cp("\r\n"
                       " REGISTRO J990\r\n"
                       "\tQTD_LIN\t5 -> 5|\r\n"
                       "\r\n"
                       "\tErro(s) do Registro:\r\n"
                       "\t  QTD_LIN: quantidade informada difere da calculada (2) :: 5\r\n"
                       "\r\n"
                       " REGISTRO 9900\r\n"
                       "\r\n"
                       "\tErro(s) do Registro:\r\n"
                       "\t  As linhas 9900 já foram gravadas nesta geração: a função foi "
                       "chamada mais de uma vez\r\n"));
  // Refused calls enter the statistics though not the file: J990 has 1 good and 1 bad, 50%, and
  // the whole run 2 bad in 15, 13.33%. They are field or call errors, so the structure count stays
  // 0.
  EXPECT_EQ(log(), cp("Estastísticas dos Registros:\r\n"
                      "\r\n"
                      "REGISTROS\tOK\tOBS\tERROS\t%ERRO\tTOTAL\r\n"
                      "-----------------------------------------------------\r\n"
                      "Registro 0000\t1\t0\t0\t0,00%\t1\r\n"
                      "Registro J001\t1\t0\t0\t0,00%\t1\r\n"
                      "Registro J990\t1\t0\t1\t50,00%\t2\r\n"
                      "Registro 9001\t1\t0\t0\t0,00%\t1\r\n"
                      "Registro 9900\t7\t0\t1\t12,50%\t8\r\n"
                      "Registro 9990\t1\t0\t0\t0,00%\t1\r\n"
                      "Registro 9999\t1\t0\t0\t0,00%\t1\r\n"
                      "-----------------------------------------------------\r\n"
                      "Total\t\t13\t0\t2\t13,33%\t15\r\n"
                      "Erros de estrutura do arquivo: 0\r\n"));
}

TEST_F(GeracaoLeiaute, CatalogoInteiroEmOrdemAceitoSemRecusa) {
  for (const char *leiaute : {"0011", "0012"}) {
    SCOPED_TRACE(leiaute);
    inicia_ecf(leiaute);
    const int registros = Leiaute_Quantidade_Registros(leiaute);
    // The order of the catalogue is itself a valid file: each parent comes before its children,
    // and one of each register satisfies the required ones.
    for (int i = 0; i < registros; ++i) {
      const char *codigo = Leiaute_Codigo_Registro(leiaute, i);
      EXPECT_EQ(grava(codigo, campos_validos(leiaute, codigo)), 0) << codigo;
    }
    Finaliza_SPED();
    EXPECT_FALSE(existe("erro.txt")) << erro();
    EXPECT_TRUE(log().ends_with("\r\nErros de estrutura do arquivo: 0\r\n"));
    const auto linhas_arquivo = linhas_de(sped());
    // Checks the computed total against the lines really in the file, 9900 set included. It holds
    // because valor_valido puts no line break inside a text.
    EXPECT_EQ(linhas_arquivo.back(), "|9999|" + std::to_string(linhas_arquivo.size()) + "|");
    // erro.txt is not listed, as the check above already requires it to be absent.
    for (const char *nome : {"SPEDECF.txt", "log.txt"})
      std::filesystem::remove(saida / nome);
  }
}

// Small returns, each with the result of every line and what erro.txt must
// say: registers out of place, beyond their occurrence, required ones
// missing; absent blocks and an unclosed block are accepted.
TEST_F(GeracaoLeiaute, EstruturaDoArquivo) {
  struct Caso {
    const char *nome;
    std::vector<std::pair<std::string, int32_t>> linhas; // code (valid fields) and result
    std::vector<std::string> erros;                      // lines erro.txt must hold
    int32_t erros_estrutura;
  };
  // Twelve accepted C040 fill the 0:12 limit, so the thirteenth, added below, must be refused.
  const auto c040 = std::vector<std::pair<std::string, int32_t>>(12, {"C040", 0});
  auto maximo = std::vector<std::pair<std::string, int32_t>>{{"0000", 0}, {"C001", 0}};
  maximo.insert(maximo.end(), c040.begin(), c040.end());
  maximo.push_back({"C040", -1});
  // The expected number adds refused placements and missing required registers. "segundo registro
  // 1:1" gives 7: two refusals plus 0010, 0020, 0030, 0930 and 9999. A missing closer is only an
  // observation, hence 0 in the last case.
  const Caso casos[] = {
      {"filho antes do pai",
       {{"0000", 0}, {"J001", 0}, {"J051", -1}},
       {"J051 fora de lugar: deve vir sob J050"},
       2}, // with the missing 9999
      {"filho sob outro pai",
       {{"0000", 0}, {"0001", 0}, {"C040", -1}},
       {"C040 fora de lugar: deve vir sob C001"},
       6}, // with 0010, 0020, 0030, 0930 and 9999 missing
      {"segundo registro 1:1",
       {{"0000", 0}, {"0001", 0}, {"0001", -1}, {"0000", -1}},
       {"O registro deve ocorrer uma única vez no arquivo"},
       7},
      {"máximo numerado", maximo, {"C040: ocorrência máxima atingida (12 sob o C001)"}, 2},
      {"obrigatório ausente ao fechar o pai",
       {{"0000", 0}, {"V001", 0}, {"V010", 0}, {"V010", 0}},
       {" REGISTRO V010", "Registro V020 obrigatório ausente: deve haver pelo menos um sob o V010",
        "Registro V030 obrigatório ausente: deve haver pelo menos um sob o V010"},
       5}, // the second V010 is closed at the end of the run; no 9999
      {"obrigatório ausente no fim do bloco",
       {{"0000", 0}, {"0001", 0}, {"0010", 0}, {"0020", 0}, {"0930", 0}, {"0990", 0}},
       {" REGISTRO 0001", "Registro 0030 obrigatório ausente: deve haver pelo menos um sob o 0001"},
       2}, // and no 9999
      {"bloco fora de ordem",
       {{"0000", 0}, {"J001", 0}, {"J990", 0}, {"C001", -1}},
       {"C001 fora de lugar: o bloco C vem antes no arquivo"},
       2},
      {"bloco sem abertura",
       {{"0000", 0}, {"C990", -1}},
       {"C990 fora de lugar: o bloco C começa pelo C001"},
       2},
      {"depois do 9999",
       {{"0000", 0}, {"9999", 0}, {"0001", -1}},
       {"0001 fora de lugar: nenhum registro vem depois do 9999"},
       1},
      {"antes do 0000", {{"0001", -1}}, {"0001 fora de lugar: deve vir sob 0000"}, 1},
      {"blocos ausentes e abertura sem encerramento",
       {{"0000", 0}, {"E001", 0}, {"J001", 0}, {"J990", 0}, {"9999", 0}},
       {" REGISTRO J001",
        "\tObservação do Registro:", "Bloco E sem o registro de encerramento E990"},
       0},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.nome);
    nova_geracao();
    for (const auto &[codigo, resultado] : caso.linhas)
      EXPECT_EQ(grava(codigo, campos_validos("0012", codigo.c_str())), resultado) << codigo;
    // Must come before erro.txt is read: parents still open are closed here, and their missing
    // children are reported only then.
    Finaliza_SPED();
    const auto texto = erro();
    for (const auto &esperado : caso.erros)
      EXPECT_NE(texto.find(cp(esperado) + "\r\n"), std::string::npos) << esperado << "\n" << texto;
    EXPECT_TRUE(log().ends_with(
        "\r\nErros de estrutura do arquivo: " + std::to_string(caso.erros_estrutura) + "\r\n"))
        << log();
  }
}

} // namespace
