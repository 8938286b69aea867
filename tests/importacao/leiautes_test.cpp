// Catalogue runs (Leiautes 8 to 12): the layouts as data, the field rules,
// block totals and block 9, and the calls that describe the layouts.
#include <cctype>

#include "apoio.h"

using namespace teste;

namespace {

const std::string cnpj = "11222333000181";
const std::string cpf = "52998224725";

int32_t grava(const std::string &codigo, const std::vector<std::string> &campos) {
  std::vector<const char *> textos;
  for (const auto &campo : campos)
    textos.push_back(campo.c_str());
  return Grava_Registro(codigo.c_str(), textos.data(), static_cast<int32_t>(textos.size()));
}

std::string valor_valido(const char *leiaute, const char *codigo, int campo);

// A register of a dynamic table takes a row of the table that the values
// below choose (COD_QUALIF_PJ 01, TIP_ENT 01, IND_ATIV_RURAL S, METODO PIC:
// each the first the catalogue lists): the first one the company types
// (E, or an analytic account) and still in force, with its description and
// type. Null when the register has no table.
const char *tabela_valida(const char *leiaute, const char *codigo, int &linha) {
  const char *tabela = Tabela_Dinamica_Aplicavel(
      leiaute, codigo, valor_valido(leiaute, "0010", 5).c_str(),
      valor_valido(leiaute, "0010", 9).c_str(), valor_valido(leiaute, "0020", 9).c_str(),
      Leiaute_Valor_Campo(leiaute, "X370", 13, 0), 0);
  if (tabela == nullptr) return nullptr;
  for (linha = 0; linha < Tabela_Dinamica_Quantidade_Linhas(leiaute, tabela); ++linha) {
    const std::string_view tipo = Tabela_Dinamica_Valor(leiaute, tabela, linha, "TIPO");
    const std::string_view fim = Tabela_Dinamica_Valor(leiaute, tabela, linha, "DT_FIM");
    if ((tipo == "E" || tipo == "A") && (fim.empty() || fim.substr(4) >= "2025")) return tabela;
  }
  return nullptr;
}

// Every field of the register with a valid value.
std::vector<std::string> campos_validos(const char *leiaute, const char *codigo) {
  std::vector<std::string> campos;
  if (std::string_view(codigo) != "9900")
    for (int campo = 1; campo <= Leiaute_Quantidade_Campos(leiaute, codigo); ++campo)
      campos.push_back(valor_valido(leiaute, codigo, campo));
  int linha = 0;
  if (const char *tabela = tabela_valida(leiaute, codigo, linha); tabela != nullptr)
    for (int campo = 1; campo <= Leiaute_Quantidade_Campos(leiaute, codigo); ++campo) {
      const std::string nome = Leiaute_Nome_Campo(leiaute, codigo, campo);
      if (nome == "CODIGO" || nome == "DESCRICAO" || nome == "TIPO")
        campos[campo - 1] = Tabela_Dinamica_Valor(leiaute, tabela, linha, nome.c_str());
    }
  return campos;
}

class GeracaoLeiaute : public Execucao {
protected:
  void inicia_ecf(const char *leiaute = "0012") {
    ASSERT_EQ(Inicia_ECF(saida.string().c_str(), entrada.string().c_str(), leiaute), 0);
  }
  // A run of its own, in an empty output folder.
  void nova_geracao(const char *leiaute = "0012") {
    Finaliza_SPED();
    for (const char *nome : {"SPEDECF.txt", "erro.txt", "log.txt"})
      std::filesystem::remove(saida / nome);
    inicia_ecf(leiaute);
  }
  // The registers above `codigo`, from 0000, so that it may be written next.
  void caminho_ate(const char *codigo, const char *leiaute = "0012") {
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
  const std::string nome = Leiaute_Nome_Campo(leiaute, codigo, campo);
  const std::string tipo = Leiaute_Tipo_Campo(leiaute, codigo, campo);
  const int tamanho = Leiaute_Tamanho_Campo(leiaute, codigo, campo);
  const int decimais = Leiaute_Decimais_Campo(leiaute, codigo, campo);
  if (Leiaute_Quantidade_Valores(leiaute, codigo, campo) > 0)
    return Leiaute_Valor_Campo(leiaute, codigo, campo, 0);
  if (Leiaute_Data_Campo(leiaute, codigo, campo) == 1) return "01012025";
  const std::string_view registro = codigo;
  if (registro.ends_with("990") || registro == "9999") return ""; // the computed count
  if (nome == "COD_MUN") return "3550308";
  if (nome == "UF") return "SP";
  if (nome == "PAIS" && tipo == "N") return "249";
  if (nome == "CPF" || nome.starts_with("CPF_")) return nome == "CPF_CNPJ" ? cnpj : cpf;
  if (nome.find("CNPJ") != std::string::npos && nome != "NIF/CNPJ") return cnpj;
  if (tipo != "C") return decimais > 0 ? "1," + std::string(decimais, '0') : "1";
  return Leiaute_Tamanho_Fixo(leiaute, codigo, campo) == 1 ? std::string(tamanho, 'A') : "A";
}

TEST(CatalogoLeiautes, LeiautesRegistrosECamposComoOCatalogoDescreve) {
  // Oldest first; registers and fields (REG included) as each catalogue counts them.
  struct Caso {
    const char *leiaute;
    int registros, campos;
  };
  const Caso casos[] = {{"0008", 176, 1099},
                        {"0009", 177, 1103},
                        {"0010", 185, 1160},
                        {"0011", 179, 1067},
                        {"0012", 189, 1124}};
  ASSERT_EQ(Info_Quantidade_Leiautes(), 5);
  for (int i = 0; i < 5; ++i) {
    const auto &caso = casos[i];
    SCOPED_TRACE(caso.leiaute);
    EXPECT_STREQ(Info_Codigo_Leiaute(i), caso.leiaute);
    ASSERT_EQ(Leiaute_Quantidade_Registros(caso.leiaute), caso.registros);
    EXPECT_STREQ(Leiaute_Codigo_Registro(caso.leiaute, 0), "0000");
    EXPECT_STREQ(Leiaute_Codigo_Registro(caso.leiaute, caso.registros - 1), "9999");
    EXPECT_EQ(Leiaute_Codigo_Registro(caso.leiaute, caso.registros), nullptr);
    int campos = 0;
    for (int r = 0; r < caso.registros; ++r)
      campos +=
          1 + Leiaute_Quantidade_Campos(caso.leiaute, Leiaute_Codigo_Registro(caso.leiaute, r));
    EXPECT_EQ(campos, caso.campos);
  }
  EXPECT_EQ(Info_Codigo_Leiaute(5), nullptr);
  EXPECT_EQ(Leiaute_Quantidade_Registros("0013"), -1);
  EXPECT_EQ(Leiaute_Quantidade_Registros("0007"), -1);

  EXPECT_EQ(Leiaute_Quantidade_Campos("0012", "0000"), 15);
  EXPECT_EQ(Leiaute_Quantidade_Campos("0011", "0000"), 14);
  EXPECT_EQ(Leiaute_Quantidade_Campos("0011", "S001"), -1);
  EXPECT_STREQ(Leiaute_Nome_Registro("0012", "J051"), cp("Plano de Contas Referencial").c_str());
  EXPECT_EQ(Leiaute_Nivel_Registro("0012", "J051"), 3);
  EXPECT_STREQ(Leiaute_Pai_Registro("0012", "J051"), "J050");
  EXPECT_STREQ(Leiaute_Pai_Registro("0012", "0000"), "");
  EXPECT_STREQ(Leiaute_Ocorrencia_Registro("0012", "C040"), "0:12");
  EXPECT_EQ(Leiaute_Nivel_Registro("0012", "Z999"), -1);
}

TEST(CatalogoLeiautes, AtributosDeUmCampoDeCadaLeiaute) {
  struct Caso {
    const char *leiaute, *codigo;
    int campo;
    const char *nome, *tipo;
    int tamanho, fixo, decimais, data, obrigatorio, valores;
  };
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
  EXPECT_EQ(Leiaute_Valor_Campo("0012", "0000", 2, 1), nullptr);
  EXPECT_STREQ(Leiaute_Nome_Campo("0012", "W300", 12), cp("OBSERVAÇÃO").c_str());
  EXPECT_EQ(Leiaute_Nome_Campo("0012", "0000", 16), nullptr);
  EXPECT_EQ(Leiaute_Nome_Campo("0012", "0000", 0), nullptr);
  EXPECT_EQ(Leiaute_Tamanho_Campo("0012", "0000", 16), -1);
}

// What changed from year to year: the registers and fields each layout has
// (the fields after REG; -1, a register the layout does not have).
TEST(CatalogoLeiautes, DiferencasEntreLeiautes) {
  const char *leiautes[] = {"0008", "0009", "0010", "0011", "0012"};
  struct Registro_Caso {
    const char *codigo;
    int campos[5];
  };
  const Registro_Caso registros[] = {
      {"0020", {29, 29, 30, 30, 31}}, // IND_PR_TRANSF from 10, CEBAS from 12
      {"0021", {16, 16, 16, 16, 17}}, // other programmes from 10, IND_REDATA from 12
      {"Y750", {-1, 3, 3, 3, 3}},     {"N605", {-1, -1, 4, 4, 4}},
      {"X360", {-1, -1, 3, 3, 3}},    {"X375", {-1, -1, 3, 3, 3}},
      {"X485", {-1, -1, 10, 10, 10}}, {"X291", {3, 3, 3, -1, -1}},
      {"X300", {31, 31, 31, -1, -1}}, {"X330", {4, 4, 4, -1, -1}},
      {"X450", {9, 9, 9, 1, 1}}, // the detail columns until 10
      {"X451", {-1, -1, -1, 3, 3}},   {"S001", {-1, -1, -1, -1, 1}},
      {"Y730", {-1, -1, -1, -1, 7}},
  };
  for (const auto &registro : registros)
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(Leiaute_Quantidade_Campos(leiautes[i], registro.codigo), registro.campos[i])
          << leiautes[i] << " " << registro.codigo;

  struct Campo_Caso {
    const char *leiaute, *codigo;
    int campo;
    const char *nome; // null: the register has no such field
  };
  const Campo_Caso campos[] = {
      {"0009", "0020", 29, "IND_DEREX"},
      {"0009", "0020", 30, nullptr},
      {"0010", "0020", 30, "IND_PR_TRANSF"},
      // The indicators of 2021 and 2022; from 2023 the programmes in force.
      {"0008", "0021", 4, "IND_PATVD"},
      {"0009", "0021", 4, "IND_PATVD"},
      {"0009", "0021", 16, "IND_OLIMPIADAS"},
      {"0010", "0021", 4, "IND_REIDI"},
      {"0010", "0021", 7, "IND_OLEO_BUNKER"},
      {"0010", "0021", 16, "IND_REPETRO_TEMPORARIO"},
      {"0010", "X450", 9, "VL_DIVID_PJ"},
  };
  for (const auto &c : campos) {
    SCOPED_TRACE(std::string(c.leiaute) + " " + c.codigo + " " + std::to_string(c.campo));
    const char *nome = Leiaute_Nome_Campo(c.leiaute, c.codigo, c.campo);
    if (c.nome == nullptr)
      EXPECT_EQ(nome, nullptr);
    else
      EXPECT_STREQ(nome, c.nome);
  }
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
  EXPECT_EQ(grava("J050", campos_validos("0011", "J050")), 0); // the first without J051
  EXPECT_EQ(grava("M001", {"0"}), 0);
  EXPECT_EQ(grava("M030", campos_validos("0011", "M030")), 0);
  EXPECT_EQ(grava("M300", {"A1", "", "R"}), 0);
  EXPECT_EQ(grava("M350", {"A2", "", "R"}), 0);
  Finaliza_SPED();
  EXPECT_NE(log().find("Erros de estrutura do arquivo: "), std::string::npos);
  EXPECT_EQ(erro().find("J051"), std::string::npos) << erro();
}

TEST_F(GeracaoLeiaute, IniciaPorLeiaute) {
  for (const char *leiaute : {"0008", "0009", "0010", "0011", "0012"}) {
    inicia_ecf(leiaute);
    EXPECT_STREQ(Info_Leiaute_Geracao(), leiaute);
    Finaliza_SPED();
    EXPECT_STREQ(Info_Leiaute_Geracao(), "");
  }
  inicia_ecf("0004"); // the classic run, with the fixed writers
  EXPECT_STREQ(Info_Leiaute_Geracao(), "");
  EXPECT_EQ(Registro0001("0"), 0);
  Finaliza_SPED();
  EXPECT_TRUE(mensagens.empty());

  const std::string suportados =
      cp("\". Leiautes suportados: 0001, 0002, 0003, 0004, 0008, 0009, 0010, 0011, 0012.");
  for (const char *leiaute : {"0013", "0007", "0005", "", "12"}) {
    mensagens.clear();
    EXPECT_EQ(Inicia_ECF(saida.string().c_str(), entrada.string().c_str(), leiaute), -3);
    EXPECT_EQ(mensagens, std::vector<std::string>{cp("Erro. Leiaute não suportado: \"") + leiaute +
                                                  suportados});
  }
  EXPECT_EQ(Inicia_ECF(saida.string().c_str(), entrada.string().c_str(), nullptr), -3);
  mensagens.clear();
  EXPECT_EQ(Registro0001("0"), -1); // no run was left open
  EXPECT_EQ(mensagens.size(), 1u);

  EXPECT_EQ(Inicia_ECF((raiz / "nada").string().c_str(), entrada.string().c_str(), "0012"), -2);
  EXPECT_STREQ(Info_Leiaute_Geracao(), "");
}

TEST_F(GeracaoLeiaute, CadaRegraDeCampoRecusaComSuaMensagem) {
  struct Caso {
    int campo; // of 0000, from 1 after REG
    std::string valor, erro;
  };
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
      {3, "00000000000000", "CNPJ: CNPJ inválido :: 00000000000000"}, // digits all equal
      {3, "12ABC34501DE36", "CNPJ: CNPJ inválido :: 12ABC34501DE36"},
      {3, "12abc34501de35", "CNPJ: CNPJ inválido :: 12abc34501de35"},
      {3, "11.222.333/0001-81",
       "CNPJ: mais caracteres que o permitido (máximo 14; informados 18) :: 11.222.333/0001-81"},
      {4, "EMPRESA|X", "NOME: caractere não permitido (\"|\" ou de controle) :: EMPRESA|X"},
      {4, "EMPRESA\tX", "NOME: caractere não permitido (\"|\" ou de controle) :: EMPRESA\tX"},
      {4, "EMPRESA\r\nX", "NOME: caractere não permitido (\"|\" ou de controle) :: EMPRESA\r\nX"},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.erro);
    nova_geracao();
    auto campos = campos_0000();
    campos[caso.campo - 1] = caso.valor;
    EXPECT_EQ(grava("0000", campos), -1);
    const auto bloco = erro();
    EXPECT_NE(bloco.find("\r\n\tErro(s) do Registro:\r\n\t  " + cp(caso.erro) + "\r\n"),
              std::string::npos)
        << bloco;
    EXPECT_FALSE(existe("SPEDECF.txt"));
  }
}

// Characters are read eight at a time while none of them can fail: a byte
// that fails is found wherever it stands, and the bytes next to the failing
// values pass wherever they stand.
TEST_F(GeracaoLeiaute, CaractereDeCadaValorEmQualquerPosicao) {
  const char proibidos[] = {'|', '\x00', '\x01', '\t', '\n', '\r', '\x1F', '\x7F'};
  const char permitidos[] = {' ', '!', '{', '}', '~', '\x80', '\x81', '\x9F', '\xFC', '\xFF'};
  for (std::size_t posicao = 0; posicao < 24; ++posicao) {
    for (const char proibido : proibidos) {
      SCOPED_TRACE(std::to_string(posicao) + ": " + std::to_string(proibido & 0xFF));
      nova_geracao();
      auto campos = campos_0000();
      campos[3] = std::string(24, 'A');
      campos[3][posicao] = proibido;
      std::vector<const char *> textos;
      for (const auto &campo : campos)
        textos.push_back(campo.c_str());
      // A NUL ends the text early: the field is then only what comes before it.
      const bool vazio_antes = proibido == '\0';
      EXPECT_EQ(Grava_Registro("0000", textos.data(), static_cast<int32_t>(textos.size())),
                vazio_antes && posicao > 0 ? 0 : -1);
      if (!vazio_antes) {
        EXPECT_NE(erro().find(cp("NOME: caractere não permitido")), std::string::npos);
      }
    }
    for (const char permitido : permitidos) {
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
    std::size_t inicio = 1, fim;
    while ((fim = linha.find('|', inicio)) != std::string::npos)
      partes.push_back(linha.substr(inicio, fim - inicio)), inicio = fim + 1;
    partes[caso.campo] = caso.gravado;
    std::string montada = "|";
    for (const auto &parte : partes)
      montada += parte + "|";
    EXPECT_EQ(sped(), montada + "\r\n");
    EXPECT_FALSE(existe("erro.txt"));
  }
}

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
    caminho_ate(caso.codigo.c_str());
    EXPECT_EQ(grava(caso.codigo, caso.campos), caso.resultado)
        << caso.codigo << " " << caso.campos.front();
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
  EXPECT_EQ(grava("X410", {" 250", "S"}), -1);
  EXPECT_EQ(erro(), cp("\r\n"
                       " REGISTRO X410 - linha 3\r\n"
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
  auto w300 = std::vector<std::string>(10, "N");
  w300.insert(w300.begin(), "BR");
  w300.push_back("Primeira linha\r\nsegunda linha");
  w300.push_back("W300FIM");
  EXPECT_EQ(grava("W300", w300), 0);
  w300[0] = "B\r\nR"; // only the long text may break
  EXPECT_EQ(grava("W300", w300), -1);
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

TEST_F(GeracaoLeiaute, ChamadasForaDoLeiauteNaoGravamNada) {
  inicia_ecf();
  const char *um[] = {"0"};
  EXPECT_EQ(Grava_Registro("Z999", um, 1), -3);
  EXPECT_EQ(Grava_Registro("0001", um, 2), -3); // more fields than 0001 has
  EXPECT_EQ(Grava_Registro("0001", nullptr, 1), -3);
  EXPECT_EQ(Grava_Registro("0001", um, -1), -3);
  EXPECT_EQ(Grava_Registro("9900", um, 1), -3);
  EXPECT_FALSE(existe("erro.txt"));
  EXPECT_EQ(grava("0000", campos_0000()), 0);
  EXPECT_EQ(Grava_Registro("S001", um, 1), 0); // block S exists in Leiaute 12 only
  Finaliza_SPED();
  inicia_ecf("0011");
  EXPECT_EQ(Grava_Registro("S001", um, 1), -3);
}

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
  auto j050 = campos_validos("0012", "J050");
  j050[0] = "32012025";
  EXPECT_EQ(grava("J050", j050), -1); // rejected, and still a record of the block
  EXPECT_EQ(grava("J990", {"3"}), 0); // the records given; the file gets those written
  EXPECT_EQ(grava("9001", {"0"}), 0);
  EXPECT_EQ(Grava_Registro("9900", nullptr, 0), 0);
  EXPECT_EQ(Grava_Registro("9900", nullptr, 0), -1); // a second set would break the counts
  EXPECT_EQ(grava("9990", {"0005"}), 0);             // rebuilt as the official program does
  EXPECT_EQ(grava("9999", {}), 0);                   // an absent count is computed too
  Finaliza_SPED();
  EXPECT_EQ(sped(),
            linhas({linha_0000, "|J001|0|", "|J990|2|", "|9001|0|", "|9900|0000|1|||",
                    "|9900|J001|1|||", "|9900|J990|1|||", "|9900|9001|1|||", "|9900|9900|7|||",
                    "|9900|9990|1|||", "|9900|9999|1|||", "|9990|10|", "|9999|13|"}));
  const auto texto = erro();
  for (const char *bloco :
       {"\r\n REGISTRO 9900 - linha 7\r\n\r\n\tErro(s) do Registro:\r\n\t  As linhas 9900 já "
        "foram gravadas nesta geração: a função foi chamada mais de uma vez\r\n",
        "\r\n REGISTRO 9990 - linha 8\r\n\tQTD_LIN\t0005 -> 10|\r\n\r\n\tObservação do "
        "Registro:\r\n\t  QTD_LIN: "
        "quantidade informada difere da calculada (10), que é a gravada :: 0005\r\n"})
    EXPECT_NE(texto.find(cp(bloco)), std::string::npos) << bloco << texto;
  EXPECT_EQ(grava("J990", {"3"}), -1); // no run open
  nova_geracao();
  EXPECT_EQ(grava("0000", campos_0000()), 0);
  EXPECT_EQ(grava("J001", {"0"}), 0);
  EXPECT_EQ(grava("J990", {"1"}), -1); // two records were given
  EXPECT_NE(erro().find(cp("QTD_LIN: quantidade informada difere da quantidade de linhas do "
                           "bloco (2) :: 1")),
            std::string::npos);
  Finaliza_SPED();
  EXPECT_TRUE(log().ends_with(cp("Erros de estrutura do arquivo: 0\r\n"
                                 "Erros de importação: 1\r\n"
                                 "Erros de validação: 5\r\n" // block 0 is missing
                                 "Avisos: 1\r\n"             // and so is 9999
                                 "\r\n"
                                 "Validação por regra:\r\n"
                                 "REGRA\tERROS\tAVISOS\r\n"
                                 "REGISTRO_OBRIGATORIO\t5\t0\r\n")))
      << log();
}

// Every register of a layout once, each field with the first value the
// catalogue allows: the import accepts it all. Leiautes 11 and 12 then
// validate it as a return (a lucro real company with every indicator S and
// every amount 1,00): what the rules find in it, rule by rule.
TEST_F(GeracaoLeiaute, CatalogoInteiroEmOrdemAceitoSemRecusa) {
  // The field rules see what the first allowed values make of the
  // parameters: 0000 with a partial split's remainder but no special
  // situation, an SCP code of one character, an e-mail without a domain,
  // quarterly months of balance, every amount 1,00 that no sum adds up to.
  std::vector<std::string> esperados = {
      "0930 REGRA_OBRIGATORIO_ASSIN_CONTADOR", // no signatory qualified 900
      "X420 REGRA_X420_OBRIGATORIO_P",         // IND_ROY_PAG S, the X420 is TIP_ROY R
      "0000 REGRA_NAO_PREENCHER_SIT_ESP_CISAO_PARCIAL",
      "0000 REGRA_NAO_PREENCHER_SIT_ESP_NORMAL",
      "0000 REGRA_SCP_NAO_PREENCHER",
      "0000 REGRA_VALIDA_TAM_SCP",
      "0000 REGRA_EVENTO_SCP_NAO_PREENCHER",
      "0000 REGRA_DT_FINAL_ESCRITURACAO",
      "0010 REGRA_NAO_PREENCHER_TRIMESTRAL",
      "0020 REGRA_SCP_NAO_PREENCHER_QTD", // TIP_ECF 0 with IND_QTE_SCP 1
      "0020 REGRA_PREENCHIMENTO_IND_RED_ISEN",
      "0020 REGRA_HABILITA\xC7\xC3O_POSSUI_CEBAS", // Windows-1252, as the manual names it
      "0030 REGRA_VALIDA_EMAIL",
      "0035 REGRA_VALIDA_TAM_SCP",
  };
  for (const char *codigo : {"C040", "C050", "C051", "C053", "C100", "C150", "C155", "C157", "C350",
                             "C355", "E010", "E015", "E020", "E030", "E155", "E355"})
    esperados.push_back(std::string(codigo) + " PREENCHIDO_PELO_PROGRAMA");
  for (const char *achado : {"J050 REGRA_SUB_CONTA_PAI", // its J053 names the account itself
                             "J050 REGRA_CONTA_SUPERIOR_NAO_SE_APLICA",
                             "J050 REGRA_NIVEL_DE_CONTA_NIVEL_SUPERIOR_INVALIDO",
                             "J051 REGISTRO_NAO_PERMITIDO",              // under a synthetic J050
                             "J053 REGRA_REGISTRO_PARA_CONTA_ANALITICA", // likewise
                             "K030 REGRA_VALIDACAO_SOMA_SALDO_INICIAL",
                             "K030 REGRA_VALIDACAO_SOMA_SALDO_FINAL",
                             "K155 REGRA_CONTA_ANALITICA",
                             "K355 REGRA_CONTA_ANALITICA", // the J050 is synthetic
                             "K355 REGRA_NATUREZA_PERMITIDA_4",
                             "K915 REGRA_K915_JUSTIFICATIVA",
                             "K935 REGRA_K935_JUSTIFICATIVA",
                             "L100 REGRA_COMPARA_CONT_REF_DEB",
                             "L100 REGRA_COMPARA_CONT_REF_CRED",
                             "M300 REGRA_RELACAO_INEXISTENTE",
                             "M350 REGRA_RELACAO_INEXISTENTE",
                             "M500 PREENCHIDO_PELO_PROGRAMA",
                             "M510 PREENCHIDO_PELO_PROGRAMA",
                             "N615 REGRA_TOTAL_DIFERENTE",
                             "P030 PERIODO_NAO_PREVISTO", // presumido in a lucro real return
                             "P100 REGRA_COMPARA_CONT_REF_DEB",
                             "P100 REGRA_COMPARA_CONT_REF_CRED",
                             "Q100 REGRA_ENTRADA_SAIDA",  // an entry and an exit
                             "T030 PERIODO_NAO_PREVISTO", // arbitrado, likewise
                             "U030 PERIODO_NAO_PREVISTO", // imune, likewise
                             "U100 REGRA_COMPARA_CONT_REF_DEB",
                             "U100 REGRA_COMPARA_CONT_REF_CRED",
                             "W100 REGRA_NOME_SUBSTITUTA_OBRIGATORIO",
                             "W100 REGRA_JURISDICAO_SUBSTITUTA_OBRIGATORIA",
                             "W100 REGRA_TIN_SUBSTITUTA_OBRIGATORIO",
                             "W250 REGRA_DECLARANTE_INTEGRANTE_PAIS_A_PAIS",
                             "X340 REGRA_MOTIVO_NAO_CONSOL_PREENCHER",
                             "X340 REGRA_NAO_PREENCHER_CNPJ",
                             "X350 REGRA_LUC_BRUTO_VALOR",
                             "X350 REGRA_LUC_LIQ_ANT_IR_VALOR",
                             "X350 REGRA_LUC_LIQ_VALOR",
                             "X355 REGRA_ATIV_PROP_VALOR",
                             "X355 REGRA_ATIV_PROP_VALOR",
                             "X370 REGRA_TIPO_DEMAIS_OBRIGATORIO",
                             "X485 REGRA_INCORP_OBRIGATORIO",
                             "X485 REGRA_INCORP_OBRIGATORIO",
                             "X485 REGRA_ID_OBRA_2018_OBRIGATORIO",
                             "X485 REGRA_ID_OBRA_2018_OBRIGATORIO",
                             "X485 REGRA_ID_OBRA_EEI_OBRIGATORIO",
                             "X485 REGRA_PORT_CEBAS_OBRIGATORIO",
                             "Y600 REGRA_OBRIGATORIO_BRASIL",
                             "Y600 REGRA_CPF_IND_QUALIF_PJ_FI",
                             "Y620 REGRA_OBRIGATORIO_BRASIL",
                             "Y620 REGRA_OBRIGATORIO_BRASIL",
                             "Y730 REGRA_CPF_IND_QUALIF_PJ_Y730",
                             "Y750 PREENCHIDO_PELO_PROGRAMA",
                             "9100 PREENCHIDO_PELO_PROGRAMA"})
    esperados.push_back(achado);
  // Leiaute 11 has no 0000.EVENTO_SCP, 0020.POSSUI_CEBRAS nor Y730, and its
  // return of 2025 is in the wrong layout for the year.
  auto esperados_11 = esperados;
  std::erase_if(esperados_11, [](const std::string &achado) {
    return achado == "0000 REGRA_EVENTO_SCP_NAO_PREENCHER" ||
           achado == "0000 REGRA_DT_FINAL_ESCRITURACAO" ||
           achado.starts_with("0020 REGRA_HABILITA") || achado.starts_with("Y730 ");
  });
  esperados_11.insert(esperados_11.begin() + 6, "0000 REGRA_LEIAUTE_VIGENTE");
  for (const char *leiaute : {"0008", "0009", "0010", "0011", "0012"}) {
    SCOPED_TRACE(leiaute);
    inicia_ecf(leiaute);
    const int registros = Leiaute_Quantidade_Registros(leiaute);
    for (int i = 0; i < registros; ++i) {
      const char *codigo = Leiaute_Codigo_Registro(leiaute, i);
      EXPECT_EQ(grava(codigo, campos_validos(leiaute, codigo)), 0) << codigo;
    }
    Finaliza_SPED();
    std::vector<std::string> validacao;
    for (int32_t i = 0; i < Info_Quantidade_Achados(); ++i) {
      EXPECT_EQ(Info_Achado_Etapa(i), FISCAREL_ETAPA_VALIDACAO);
      validacao.push_back(std::string(Info_Achado_Registro(i)) + " " + Info_Achado_Regra(i));
    }
    const bool com_regras = Leiaute_Quantidade_Regras_Validacao(leiaute) > 0;
    EXPECT_EQ(validacao, !com_regras                           ? std::vector<std::string>{}
                         : std::string_view(leiaute) == "0011" ? esperados_11
                                                               : esperados);
    EXPECT_EQ(existe("erro.txt"), com_regras) << erro();
    const bool onze = std::string_view(leiaute) == "0011";
    const auto erros = com_regras ? (onze ? 53 : 55) : 0,
               avisos = com_regras ? (onze ? 26 : 27) : 0;
    EXPECT_NE(log().find(cp("\r\nErros de estrutura do arquivo: 0\r\n"
                            "Erros de importação: 0\r\nErros de validação: ") +
                         std::to_string(erros) + "\r\nAvisos: " + std::to_string(avisos) + "\r\n"),
              std::string::npos)
        << log();
    EXPECT_EQ(log().find("\r\nPREENCHIDO_PELO_PROGRAMA\t0\t20\r\n") != std::string::npos,
              com_regras)
        << log();
    const auto linhas_arquivo = linhas_de(sped());
    EXPECT_EQ(linhas_arquivo.back(), "|9999|" + std::to_string(linhas_arquivo.size()) + "|");
    for (const char *nome : {"SPEDECF.txt", "erro.txt", "log.txt"})
      std::filesystem::remove(saida / nome);
  }
}

// Each run writes the registers of its own layout: a line of another year's
// layout is refused before anything is checked.
TEST_F(GeracaoLeiaute, CadaLeiauteGravaOsSeusRegistros) {
  struct Caso {
    const char *leiaute, *codigo;
    const char *leiaute_dos_campos; // whose fields the line carries
    int32_t resultado;
  };
  const Caso casos[] = {
      {"0009", "0020", "0010", -3}, // IND_PR_TRANSF is one field too many in 2022
      {"0010", "0020", "0010", 0},  {"0008", "Y750", "0009", -3}, {"0009", "Y750", "0009", 0},
      {"0011", "X291", "0010", -3}, {"0010", "X291", "0010", 0},  {"0010", "X300", "0010", 0},
      {"0010", "X451", "0011", -3}, {"0011", "X451", "0011", 0},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(std::string(caso.leiaute) + " " + caso.codigo);
    nova_geracao(caso.leiaute);
    const char *caminho = Leiaute_Quantidade_Campos(caso.leiaute, caso.codigo) < 0
                              ? caso.leiaute_dos_campos
                              : caso.leiaute;
    std::vector<std::string> acima;
    for (std::string pai = Leiaute_Pai_Registro(caminho, caso.codigo); !pai.empty();
         pai = Leiaute_Pai_Registro(caminho, pai.c_str()))
      acima.insert(acima.begin(), pai);
    for (const auto &registro : acima)
      ASSERT_EQ(grava(registro, campos_validos(caso.leiaute, registro.c_str())), 0) << registro;
    EXPECT_EQ(grava(caso.codigo, campos_validos(caso.leiaute_dos_campos, caso.codigo)),
              caso.resultado);
    EXPECT_FALSE(existe("erro.txt")) << erro();
  }
}

// A field whose attributes were inferred for the layout (Leiautes 9 and 10)
// is never stricter than the official program may have been: a value that
// fails them is written, with an observation that says so. Where the layout
// was read (8) or is known (11), the same value is refused.
TEST_F(GeracaoLeiaute, AtributoInferidoSoObserva) {
  // X280 of the example company, IND_ATIV first: 10 and 99 came in some year
  // between Leiaute 8 (00 to 09) and 11.
  const auto x280 = [](const char *ind_ativ) {
    return std::vector<std::string>{ind_ativ,
                                    "AM",
                                    "01",
                                    "ADE SUDAM 123/2021",
                                    "01012021",
                                    "31122030",
                                    "24513687000127",
                                    "09012100",
                                    "350000,00",
                                    "87500,00"};
  };
  inicia_ecf("0009");
  caminho_ate("X280", "0009");
  EXPECT_EQ(grava("X280", x280("11")), 0);
  // What this call left, before the end of the run notes the missing closers.
  EXPECT_TRUE(sped().ends_with("|X280|11|AM|01|ADE SUDAM 123/2021|01012021|31122030|"
                               "24513687000127|09012100|350000,00|87500,00|\r\n"))
      << sped();
  EXPECT_EQ(erro(),
            cp("\r\n"
               " REGISTRO X280 - linha 3\r\n"
               "\tIND_ATIV\t11 -> 11|\r\n"
               "\tIND_CONCEDENTE\tAM -> AM|\r\n"
               "\tIND_PROJ\t01 -> 01|\r\n"
               "\tATO_CONC\tADE SUDAM 123/2021 -> ADE SUDAM 123/2021|\r\n"
               "\tVIG_INI\t01012021 -> 01012021|\r\n"
               "\tVIG_FIM\t31122030 -> 31122030|\r\n"
               "\tCNPJ_INCENTIVO\t24513687000127 -> 24513687000127|\r\n"
               "\tNCM_INCENTIVO\t09012100 -> 09012100|\r\n"
               "\tREC_LIQ_INCENTIVO\t350000,00 -> 350000,00|\r\n"
               "\tVL_INCENTIVO\t87500,00 -> 87500,00|\r\n"
               "\r\n"
               "\tObservação do Registro:\r\n"
               "\t  IND_ATIV: valor fora da lista do leiaute (00, 01, 02, 03, 04, 05, 06, 07, "
               "08, 09, 10, 99) :: 11 (atributo inferido para o leiaute 0009)\r\n"));
  Finaliza_SPED();
  EXPECT_NE(log().find("Registro X280\t1\t1\t0\t"), std::string::npos) << log();

  struct Caso {
    const char *leiaute;
    std::vector<std::string> campos;
    const char *codigo = "X280";
    int32_t resultado;
    std::string diagnostico; // the last line of erro.txt; empty: none
  };
  const Caso casos[] = {
      {"0010", x280("11"), "X280", 0,
       "IND_ATIV: valor fora da lista do leiaute (00, 01, 02, 03, 04, 05, 06, 07, 08, 09, 10, 99) "
       ":: 11 (atributo inferido para o leiaute 0010)"},
      {"0009", x280("10"), "X280", 0, ""}, // in the lists of both neighbours taken together
      {"0011", x280("11"), "X280", -1,
       "IND_ATIV: valor fora da lista do leiaute (00, 01, 02, 03, 04, 05, 06, 07, 08, 09, 10, 99) "
       ":: 11"},
      {"0008", x280("10"), "X280", -1,
       "IND_ATIV: valor fora da lista do leiaute (00, 01, 02, 03, 04, 05, 06, 07, 08, 09) :: 10"},
      // Numbers where the neighbours disagree on the decimals, or on whether
      // a value is required: noted, written as given.
      {"0009",
       {"BR", "0", "1", "0", "1", "0", "1", "0", "1", "0",
        "1",  "0", "1", "0", "1", "0", "1", "0", "1", "1,5"},
       "W200",
       0,
       "NUM_EMP: o campo não tem casas decimais :: 1,5 (atributo inferido para o leiaute 0009)"},
      // A "|" would break the line: refused even where the attributes are inferred.
      {"0010",
       {"1", "A", "1|0"},
       "X292",
       -1,
       "VALOR: caractere não permitido (\"|\" ou de controle) :: 1|0"},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(std::string(caso.leiaute) + " " + caso.codigo);
    nova_geracao(caso.leiaute);
    caminho_ate(caso.codigo, caso.leiaute);
    EXPECT_EQ(grava(caso.codigo, caso.campos), caso.resultado);
    if (caso.diagnostico.empty()) {
      EXPECT_FALSE(existe("erro.txt")) << erro();
    } else {
      EXPECT_TRUE(erro().ends_with("\t  " + cp(caso.diagnostico) + "\r\n")) << erro();
      EXPECT_EQ(sped().find("|" + std::string(caso.codigo) + "|") != std::string::npos,
                caso.resultado == 0);
    }
  }
}

// erro.txt as a view of the findings: each block names its register and
// input line; a finding that follows from another names that line; the
// scopes a record closes are reported before it; the end of the run adds
// what it finds.
TEST_F(GeracaoLeiaute, ErroTxtNomeiaALinhaEACausa) {
  inicia_ecf();
  const auto grava_linha = [](const char *codigo, std::vector<std::string> campos, int32_t linha) {
    std::vector<const char *> textos;
    for (const auto &campo : campos)
      textos.push_back(campo.c_str());
    return Grava_Registro_Linha(codigo, textos.data(), static_cast<int32_t>(textos.size()), linha);
  };
  EXPECT_EQ(grava_linha("0000", campos_0000(), 3), 0);
  EXPECT_EQ(grava_linha("K001", {"0"}, 5), 0);
  EXPECT_EQ(grava_linha("K030", {"31122025", "01012025", "A00"}, 6), 0); // ends before it starts
  EXPECT_EQ(Registra_Linha_Ilegivel(7, "K155", "LINHA_FORMATO", "linha sem o \"|\" final"), 0);
  EXPECT_EQ(grava_linha("K156", campos_validos("0012", "K156"), 8), -1);
  EXPECT_EQ(grava_linha("K990", {"5"}, 9), 0);
  EXPECT_EQ(Registra_Achado(10, "", "", 0, "", "LINHA_EM_BRANCO", "linha em branco",
                            FISCAREL_ETAPA_IMPORTACAO, FISCAREL_GRAVIDADE_AVISO, 0),
            0);
  EXPECT_EQ(Registra_Achado(1, "", "", 0, "", "X", "x", 3, FISCAREL_GRAVIDADE_AVISO, 0), -3);
  Finaliza_SPED();
  EXPECT_EQ(erro(),
            cp("\r\n"
               " REGISTRO K030 - linha 6\r\n"
               "\tDT_INI\t31122025 -> 31122025|\r\n"
               "\tDT_FIN\t01012025 -> 01012025|\r\n"
               "\tPER_APUR\tA00 -> A00|\r\n"
               "\r\n"
               "\tErro(s) de validação:\r\n"
               "\t  DT_INI: data posterior a DT_FIN\r\n"
               "\r\n"
               " REGISTRO K155 - linha 7\r\n"
               "\r\n"
               "\tErro(s) do Registro:\r\n"
               "\t  linha sem o \"|\" final\r\n"
               "\r\n"
               " REGISTRO K156 - linha 8\r\n"
               "\tCOD_CTA_REF\tA -> A|\r\n"
               "\tVL_SLD_INI\t1,00 -> 1,00|\r\n"
               "\tIND_VL_SLD_INI\tD -> D|\r\n"
               "\tVL_DEB\t1,00 -> 1,00|\r\n"
               "\tVL_CRED\t1,00 -> 1,00|\r\n"
               "\tVL_SLD_FIN\t1,00 -> 1,00|\r\n"
               "\tIND_VL_SLD_FIN\tD -> D|\r\n"
               "\r\n"
               "\tErro(s) do Registro:\r\n"
               "\t  K156 fora de lugar: deve vir sob K155 (consequência da linha 7)\r\n"
               "\r\n"
               " REGISTRO - linha 10\r\n"
               "\r\n"
               "\tObservação do Registro:\r\n"
               "\t  linha em branco\r\n"
               "\r\n"
               " REGISTRO 0001\r\n"
               "\r\n"
               "\tErro(s) de validação:\r\n"
               "\t  Registro 0001 obrigatório ausente: o bloco 0 traz os parâmetros da "
               "escrituração\r\n"
               "\r\n"
               " REGISTRO 0010\r\n"
               "\r\n"
               "\tErro(s) de validação:\r\n"
               "\t  Registro 0010 obrigatório ausente: deve haver pelo menos um sob o 0001\r\n"
               "\r\n"
               " REGISTRO 0020\r\n"
               "\r\n"
               "\tErro(s) de validação:\r\n"
               "\t  Registro 0020 obrigatório ausente: deve haver pelo menos um sob o 0001\r\n"
               "\r\n"
               " REGISTRO 0030\r\n"
               "\r\n"
               "\tErro(s) de validação:\r\n"
               "\t  Registro 0030 obrigatório ausente: deve haver pelo menos um sob o 0001\r\n"
               "\r\n"
               " REGISTRO 0930\r\n"
               "\r\n"
               "\tErro(s) de validação:\r\n"
               "\t  Registro 0930 obrigatório ausente: deve haver pelo menos um sob o 0001\r\n"
               "\r\n"
               " REGISTRO 9999\r\n"
               "\r\n"
               "\tObservação do Registro:\r\n"
               "\t  Arquivo sem o registro 9999\r\n"));
  EXPECT_EQ(Info_Total_Achados(FISCAREL_ETAPA_IMPORTACAO, FISCAREL_GRAVIDADE_ERRO), 2);
  EXPECT_EQ(Info_Total_Achados(FISCAREL_ETAPA_VALIDACAO, 0), 6);
  EXPECT_EQ(Info_Total_Achados(0, FISCAREL_GRAVIDADE_AVISO), 2);
  EXPECT_EQ(Info_Total_Achados(0, 0), 10);
  EXPECT_EQ(Info_Total_Achados(3, 0), -1);
  // Finaliza_SPED's own findings stay readable after it.
  ASSERT_EQ(Info_Quantidade_Achados(), 6);
  EXPECT_STREQ(Info_Achado_Registro(0), "0001");
  EXPECT_EQ(Info_Achado_Linha(0), 0);
  EXPECT_STREQ(Info_Achado_Regra(5), "BLOCO_9");
  EXPECT_EQ(Info_Achado_Registro(6), nullptr); // out of range
}

// Small returns, each with every finding it must give (line, rule, stage,
// severity, cause): one per fault, the structure recovering as a compiler
// does. "*" before a code gives the record an invalid field; "!" makes it a
// line the caller could not give as a record. Unless a case gives the whole
// return, its lines stand between a complete block 0 (lines 1 to 7) and
// block 9. The company is an exempt association (0010 and 0020 below): a
// return with its parameters also misses the U030, X390 and Y612 they
// require, three findings of the validation stage before those the rules
// find in the case's own lines (`validacao`).
TEST_F(GeracaoLeiaute, EstruturaDoArquivo) {
  struct Caso {
    const char *nome;
    std::vector<std::string> linhas;
    std::vector<std::string> achados; // "line rule stage severity cause"
    bool inteiro = false;
    std::vector<std::string> validacao = {};
  };
  const std::vector<std::string> bloco_0 = {"0000", "0001", "0010", "0020", "0030", "0930", "0990"};
  const std::vector<std::string> c040(13, "C040");
  std::vector<std::string> maximo = {"C001"};
  maximo.insert(maximo.end(), c040.begin(), c040.end());
  maximo.push_back("C990");
  const Caso casos[] = {
      {"registro recusado por um campo: os filhos seguem sob ele",
       {"K001", "*K030", "K155", "K156", "K990"},
       {"9 CAMPO_DATA importacao erro 0"},
       false,
       // Its K155 (1,00 D) is the period's only balance.
       {"9 REGRA_VALIDACAO_SOMA_SALDO_INICIAL validacao aviso 0",
        "9 REGRA_VALIDACAO_SOMA_SALDO_FINAL validacao aviso 0"}},
      {"linha ilegível: o filho é consequência, os irmãos não se repetem",
       {"K001", "K030", "!K155", "K156", "K156", "K990"},
       {"10 LINHA_FORMATO importacao erro 0", "11 ESTRUTURA_HIERARQUIA importacao erro 10"}},
      {"linha ilegível de um obrigatório: a falta dele é consequência dela",
       {"0000", "0001", "0010", "0020", "!0030", "0930", "0990", "9999"},
       {"5 LINHA_FORMATO importacao erro 0", "0 REGISTRO_OBRIGATORIO validacao erro 5"},
       true},
      // A line too long to read has no code: it counts in the block it
      // stands in, and explains what is missing there.
      {"linha ilegível sem código: conta no bloco em que está",
       {"0000", "0001", "0010", "0020", "!", "0930", "=0990", "9999"},
       {"5 LINHA_FORMATO importacao erro 0", "0 REGISTRO_OBRIGATORIO validacao erro 5"},
       true},
      {"linha ilegível de outro registro não explica a falta",
       {"0000", "0001", "0010", "0020", "!0930", "0990", "9999"},
       {"5 LINHA_FORMATO importacao erro 0", "0 REGISTRO_OBRIGATORIO validacao erro 0",
        "0 REGISTRO_OBRIGATORIO validacao erro 5"},
       true},
      {"pai ausente: um achado, o resto fica sob ele",
       {"K001", "K030", "K156", "K156", "K990"},
       {"10 ESTRUTURA_HIERARQUIA importacao erro 0"}},
      {"abertura ausente",
       {"K030", "K155", "K990"},
       {"8 ESTRUTURA_ABERTURA importacao erro 0"},
       false,
       {"8 REGRA_VALIDACAO_SOMA_SALDO_INICIAL validacao aviso 0",
        "8 REGRA_VALIDACAO_SOMA_SALDO_FINAL validacao aviso 0"}},
      {"blocos trocados",
       {"J001", "J990", "C001", "C990"},
       {"10 ESTRUTURA_ORDEM_BLOCOS importacao erro 0"}},
      {"máximo numerado",
       maximo,
       {"21 ESTRUTURA_OCORRENCIA importacao erro 0"},
       false,
       {"9 PREENCHIDO_PELO_PROGRAMA validacao aviso 0"}}, // C040 comes from the ECD
      {"obrigatórios ausentes ao fechar o pai",
       {"V001", "V010", "V990"},
       {"0 REGISTRO_OBRIGATORIO validacao erro 0", "0 REGISTRO_OBRIGATORIO validacao erro 0"},
       false,
       {"9 REGISTRO_NAO_PERMITIDO validacao erro 0"}}, // 0020.IND_DEREX is N
      {"bloco sem encerramento",
       {"E001", "J001", "J990"},
       {"8 BLOCO_SEM_ENCERRAMENTO importacao aviso 0"}},
      {"período que termina antes de começar",
       {"K001", "-K030", "K990"},
       {"9 REGRA_DATA_INI_MAIOR validacao erro 0"}},
      {"total de bloco errado", {"K001", "K030", "=K990"}, {"10 TOTAL_BLOCO importacao erro 0"}},
      {"0001 repetido",
       {"0000", "0001", "0010", "0020", "0001", "0030", "0930", "0990", "9999"},
       {"5 ESTRUTURA_OCORRENCIA importacao erro 0"},
       true},
      {"antes do 0000",
       {"0001"},
       {"1 ESTRUTURA_HIERARQUIA importacao erro 0", "0 REGISTRO_OBRIGATORIO validacao erro 0",
        "0 REGISTRO_OBRIGATORIO validacao erro 0", "0 REGISTRO_OBRIGATORIO validacao erro 0",
        "0 REGISTRO_OBRIGATORIO validacao erro 0", "1 BLOCO_SEM_ENCERRAMENTO importacao aviso 0",
        "0 BLOCO_9 importacao aviso 0"},
       true},
      {"só o 0000",
       {"0000"},
       {"0 REGISTRO_OBRIGATORIO validacao erro 0", "0 REGISTRO_OBRIGATORIO validacao erro 0",
        "0 REGISTRO_OBRIGATORIO validacao erro 0", "0 REGISTRO_OBRIGATORIO validacao erro 0",
        "0 REGISTRO_OBRIGATORIO validacao erro 0", "0 BLOCO_9 importacao aviso 0"},
       true},
      {"nada", {}, {"0 ARQUIVO_SEM_0000 importacao erro 0"}, true},
      {"depois do 9999",
       {"0000", "9999", "0001"},
       {"3 ESTRUTURA_APOS_9999 importacao erro 0", "0 REGISTRO_OBRIGATORIO validacao erro 0",
        "0 REGISTRO_OBRIGATORIO validacao erro 0", "0 REGISTRO_OBRIGATORIO validacao erro 0",
        "0 REGISTRO_OBRIGATORIO validacao erro 0", "0 REGISTRO_OBRIGATORIO validacao erro 0"},
       true},
  };
  const std::vector<std::string> isenta = {"", "N", "9", "", "", "", "", "L", "03", "D", "D", ""};
  std::vector<std::string> sem_indicadores(31, "N");
  sem_indicadores[0] = sem_indicadores[1] = sem_indicadores[30] = "";
  // A normal period and a mailbox the field rules accept: the structure is
  // what each case is about.
  auto abertura = campos_0000();
  abertura.push_back(""); // EVENTO_SCP
  auto endereco = campos_validos("0012", "0030");
  endereco.back() = "fiscal@empresa.com.br";
  const std::vector<std::string> exigidos_pela_isencao(
      3, "0 REGISTRO_OBRIGATORIO_CONDICIONAL validacao erro 0");
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.nome);
    nova_geracao();
    std::vector<std::string> achados;
    const auto colhe = [&achados] {
      for (int32_t i = 0; i < Info_Quantidade_Achados(); ++i)
        achados.push_back(
            std::to_string(Info_Achado_Linha(i)) + " " + Info_Achado_Regra(i) +
            (Info_Achado_Etapa(i) == FISCAREL_ETAPA_VALIDACAO ? " validacao" : " importacao") +
            (Info_Achado_Gravidade(i) == FISCAREL_GRAVIDADE_AVISO ? " aviso" : " erro") + " " +
            std::to_string(Info_Achado_Causa(i)));
    };
    auto linhas = caso.linhas;
    if (!caso.inteiro) {
      linhas.insert(linhas.begin(), bloco_0.begin(), bloco_0.end());
      for (const char *codigo : {"9001", "9900", "9990", "9999"})
        linhas.push_back(codigo);
    }
    int32_t numero = 0;
    for (const auto &linha : linhas) {
      ++numero;
      const auto marca = linha.front();
      const auto codigo = std::isdigit(static_cast<unsigned char>(marca)) || std::isupper(marca)
                              ? linha
                              : linha.substr(1);
      if (marca == '!') {
        EXPECT_EQ(Registra_Linha_Ilegivel(numero, codigo.c_str(), "LINHA_FORMATO", "ilegível"), 0);
        colhe();
        continue;
      }
      auto campos = codigo == "0000"   ? abertura
                    : codigo == "0010" ? isenta
                    : codigo == "0020" ? sem_indicadores
                    : codigo == "0030" ? endereco
                                       : campos_validos("0012", codigo.c_str());
      if (marca == '*') campos[0] = "32012025"; // K030's DT_INI
      if (marca == '-') campos[0] = "31122025"; // K030's DT_INI after its DT_FIN
      if (marca == '=') campos[0] = "7";        // a closer's count
      std::vector<const char *> textos;
      for (const auto &campo : campos)
        textos.push_back(campo.c_str());
      Grava_Registro_Linha(codigo.c_str(), textos.data(), static_cast<int32_t>(textos.size()),
                           numero);
      colhe();
    }
    Finaliza_SPED();
    colhe();
    // The content rules run only on a return that would be imported.
    auto esperados = caso.achados;
    const bool importaria = std::none_of(esperados.begin(), esperados.end(), [](const auto &a) {
      return a.find(" importacao erro ") != std::string::npos;
    });
    if (importaria && std::find(linhas.begin(), linhas.end(), "0010") != linhas.end())
      esperados.insert(esperados.end(), exigidos_pela_isencao.begin(), exigidos_pela_isencao.end());
    if (importaria) esperados.insert(esperados.end(), caso.validacao.begin(), caso.validacao.end());
    EXPECT_EQ(achados, esperados);
  }
}

} // namespace
