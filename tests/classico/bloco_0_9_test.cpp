// Block 0 identification, the openers and closers of every block, block 9,
// and whole runs compared with golden files.
#include "apoio.h"
#include "classico/tabela_registros.h"

using namespace teste;

namespace {

// Both numbers have valid check digits. The refused CNPJ used below, 11222333000182, differs from
// this one only in its last digit.
const std::string cnpj = "11222333000181";
const std::string cpf = "52998224725";

// Builds the 14 fields of a valid 0000, without the code. Positions count from 0: version at 1,
// CNPJ or CPF at 2, dates at 7 to 9, the rectification flag at 10. Tests overwrite single
// positions, so the order must stay.
std::vector<std::string> campos_0000(const std::string &cnpj_ou_cpf = cnpj) {
  return junta({{"LECF", "0001", cnpj_ou_cpf, "EMPRESA"},
                repete(3, "0"),
                repete(3, "01/09/2015"),
                {"S"},
                repete(3, "0")});
}

// What campos_0000() must leave in the file: the same 14 values in the same order, the dates
// without their slashes.
const std::string linha_0000 =
    "|0000|LECF|0001|11222333000181|EMPRESA|0|0|0|01092015|01092015|01092015|S|0|0|0|";

// Sample arguments of every writer of block 0, of the openers and closers,
// and of block 9.
struct Amostra {
  std::string codigo;
  std::vector<std::string> campos;
};

// One sample for each code, because many of these writers refuse a second call in the same run and
// all the samples share one.
std::vector<Amostra> amostras() {
  std::vector<Amostra> lista = {
      {"0000", campos_0000()},
      {"0001", {"0"}},
      {"0010", {"0", "S", "S", "1", "", "", "R", "", "L", "01", "A", "A", "1"}},
      {"0020", junta({{"S", "0"}, repete(29, "S")})},
      {"0021", junta({{"S", "N"}, repete(14, "S")})},
      {"0030", junta({repete(6, "0"), {"DF", "5300108"}, repete(3, "0")})},
      {"0035", {"0", "0"}},
      {"0930", junta({{"0", cpf}, repete(4, "0")})},
      {"0990", {"0"}},
  };
  for (const char *bloco : {"C", "E", "J", "K", "L", "M", "N", "P", "Q", "T", "U", "W", "X", "Y"}) {
    lista.push_back({std::string(bloco) + "001", {"0"}});
    lista.push_back({std::string(bloco) + "990", {"0"}});
  }
  lista.push_back({"9001", {"0"}});
  lista.push_back(
      {"9100", junta({repete(6, "0"),
                      {"A00", "123", "234", "325", "456", "123", cnpj, "15785", "123", "1234"}})});
  // The last three take no fields: their lines are made from what the run has counted, so they
  // come after the other registers.
  lista.push_back({"9900", {}});
  lista.push_back({"9990", {}});
  lista.push_back({"9999", {}});
  return lista;
}

class Bloco0 : public Execucao {};

TEST_F(Bloco0, CadaEscritorAceitaSuaAmostra) {
  // The samples use a real municipality, found in the shipped tables.
  entrada = FISCAREL_TABELAS;
  // The change of entrada has to come before the run is opened.
  inicia();
  const auto lista = amostras();
  for (const auto &amostra : lista)
    EXPECT_EQ(escreve(amostra.codigo, amostra.campos), 0) << amostra.codigo;
  // 9 samples of block 0, an opener and a closer for each of 14 letters, and 5 of block 9 make 42.
  // A sample dropped from the list fails here.
  EXPECT_EQ(lista.size(), 42u);
  // The file may exist, since 9999 leaves observations about missing registers. Only the heading
  // of an error block means that a sample was refused.
  EXPECT_FALSE(existe("erro.txt") && erro().find("Erro(s)") != std::string::npos) << erro();
}

// An empty number is accepted. The second call is valid in itself and fails only because the run
// already has its 0000.
TEST_F(Bloco0, CnpjOuCpfNoRegistro0000) {
  inicia();
  EXPECT_EQ(escreve("0000", campos_0000("")), 0);
  EXPECT_EQ(escreve("0000", campos_0000(cpf)), -1); // a second 0000 in the run
  Finaliza_SPED();
  // Punctuation is dropped before the check, so the formatted CNPJ passes. "abc" passes like the
  // empty value, while a lone comma does not.
  struct Caso {
    std::string valor;
    int32_t resultado;
  } casos[] = {{"", 0},    {cpf, 0}, {"11.222.333/0001-81", 0}, {"11222333000182", -1},
               {"abc", 0}, {",", -1}};
  // Each case needs a run of its own: a second 0000 would be refused whatever its value, and a run
  // left open would stop the next one from opening.
  for (const auto &caso : casos) {
    inicia();
    EXPECT_EQ(escreve("0000", campos_0000(caso.valor)), caso.resultado) << caso.valor;
    Finaliza_SPED();
  }
}

TEST_F(Bloco0, Registro0000ComTodasAsVerificacoesFalhando) {
  inicia();
  auto campos = campos_0000();
  campos[1] = "0005";
  campos[2] = "12345678901234";
  campos[4] = "5";
  campos[5] = "X";
  // Three bad dates give only two errors. 31/02/2015 is no real day and 01092015 lacks the
  // slashes, so both convert to empty, like the one left blank; the check numbered -3 accepts an
  // empty date, -4 and -5 do not.
  campos[7] = "31/02/2015";
  campos[8] = "";
  campos[9] = "01092015";
  campos[10] = "s";
  campos[12] = "3";
  EXPECT_EQ(escreve("0000", campos), -1);
  const auto linhas = linhas_de(erro());
  // A converted date is a real day or empty, so -3 cannot fail here.
  const std::vector<std::string> erros(linhas.end() - 8, linhas.end());
  // Errors follow the number of the check, not the position of the field: the CNPJ at position 2
  // is reported as -2, the version at position 1 only as -6.
  EXPECT_EQ(erros, (std::vector<std::string>{
                       cp("\t  -2   CNPJ ou CPF Inválido :: 12345678901234|"),
                       cp("\t  -4   Data Inicial Inválida (DDMMAAAA) :: |"),
                       cp("\t  -5   Data Final Inválida (DDMMAAAA) :: |"),
                       cp("\t  -6   Código da versão do leiaute Inválida ::0005|"),
                       cp("\t  -7   Indicador do Início do Período Inválido ::5|"),
                       cp("\t  -8   Indicador de Situação Especial e Outros Eventos Inválido ::X|"),
                       cp("\t  -9  Escrituração Retificadora Inválido ::s|"),
                       "\t  -10  Indicador do Tipo da ECF ::3|"}));
  EXPECT_EQ(linhas[1], " REGISTRO 0000");
  EXPECT_EQ(linhas[4],
            cp("\tCNPJ: Preencher este campo com o número de inscrição no Cadastro Nacional da "
               "Pessoa Jurídica (CNPJ) do declarante.\t12345678901234 -> 12345678901234|"));
  EXPECT_EQ(linhas[16], "");
  EXPECT_EQ(linhas[17], "\tErro(s) do Registro:");
  EXPECT_FALSE(existe("SPEDECF.txt"));
}

// The first call shows which fields may be empty, since they are written as such. The second
// changes three positions of the same fields in a new run.
TEST_F(Bloco0, Registro0010) {
  inicia();
  std::vector<std::string> campos = {"", "S", "N", "1", "", "", "", "", "C", "99", "D", "D", ""};
  EXPECT_EQ(escreve("0010", campos), 0);
  EXPECT_EQ(sped(), "|0010||S|N|1|||||C|99|D|D||\r\n");
  Finaliza_SPED();
  inicia();
  campos[5] = "1"; // two characters compared: "1|" is not "01"
  campos[9] = "";  // tested even when empty
  campos[11] = "X";
  EXPECT_EQ(escreve("0010", campos), -1);
  const auto linhas = linhas_de(erro());
  // One error for each changed position: 5 gives -6, 9 gives -8 and 11 gives -10. None of the
  // other fields may add a line after them.
  const std::vector<std::string> erros(linhas.end() - 3, linhas.end());
  EXPECT_EQ(erros, (std::vector<std::string>{
                       cp("\t  -6   Qualificação da Pessoa Jurídica Inválido:: 1|"),
                       cp("\t  -8   Tipo de Pessoa Jurídica Imune ou Isenta Inválido :: |"),
                       cp("\t  -10  Apuração da CSLL para Imunes ou Isentas Inválido :: X|")}));
}

// All 31 fields but the second are empty, and the line keeps a bar for each. The call that follows
// is refused for its X alone.
TEST_F(Bloco0, Registro0020AceitaVazioENormalizaOitoAntesDeSete) {
  inicia();
  auto campos = junta({{"", "3"}, repete(29, "")});
  EXPECT_EQ(escreve("0020", campos), 0);
  EXPECT_EQ(sped(), "|0020||3|" + std::string(29, '|') + "\r\n");
  campos[0] = "X";
  campos[6] = "S";
  campos[7] = "N";
  EXPECT_EQ(escreve("0020", campos), -1);
  const auto linhas = linhas_de(erro());
  EXPECT_EQ(linhas[8],
            cp("\tParticipações no Exterior: A pessoa jurídica deve assinalar este "
               "campo, caso tenha participações no exterior.S - Sim; N - Não \tN -> N|"));
  EXPECT_EQ(linhas[9], cp("\tPJ Enquadrada nos artigos 48 ou 49 da IN RFB no 1.312/2012: S – "
                          "Sim; N – Não\tS -> S|"));
  EXPECT_EQ(linhas.back(), cp("\t  -2   PJ Sujeita à Alíquota da CSLL de 15% Inválido :: X|"));
}

// The opposite of 0020, which accepts its indicators empty: here one empty value among sixteen is
// enough for a refusal.
TEST_F(Bloco0, Registro0021RecusaIndicadorVazio) {
  inicia();
  auto campos = repete(16, "N");
  campos[4] = "";
  EXPECT_EQ(escreve("0021", campos), -1);
  EXPECT_EQ(linhas_de(erro()).back(),
            cp("\t  -6   Regime Especial de Incentivos para o Desenvolvimento da Infraestrutura "
               "(Reidi) Inválido:: |"));
}

// The state is accepted in lower case. In the second run both codes are wrong, and both errors
// must appear: the first failure does not stop the second check.
TEST_F(Bloco0, Registro0030ConsultaUfEMunicipio) {
  inicia();
  auto campos = junta({repete(6, "0"), {"sp", "3550308"}, repete(3, "0")});
  EXPECT_EQ(escreve("0030", campos), 0);
  Finaliza_SPED();
  inicia();
  campos[6] = "XX";
  campos[7] = "3550309";
  EXPECT_EQ(escreve("0030", campos), -1);
  const auto linhas = linhas_de(erro());
  EXPECT_EQ(std::vector<std::string>(linhas.end() - 2, linhas.end()),
            (std::vector<std::string>{cp("\t  -1   UF Inválido :: XX|"),
                                      cp("\t  -2   Código do Município Inválido :: 3550309|")}));
}

// Unlike 0000, this register may be repeated in a run. The number may have the 11 digits of a CPF
// or the 14 of a CNPJ, but "123" is neither.
TEST_F(Bloco0, Registro0930AceitaCpfOuCnpjEVarios) {
  inicia();
  EXPECT_EQ(escreve("0930", {"A", cpf, "900", "", "", ""}), 0);
  EXPECT_EQ(escreve("0930", {"B", cnpj, "900", "", "", ""}), 0);
  EXPECT_EQ(escreve("0930", {"C", "123", "900", "", "", ""}), -1);
  EXPECT_EQ(linhas_de(erro()).back(), cp("\t  -1   CNPJ ou CPF Inválido :: 123|"));
  // An overlong text does not refuse the call: of the 300 characters given, the first 255 are
  // written.
  EXPECT_EQ(escreve("0035", {"1", std::string(300, 'x')}), 0);
  EXPECT_EQ(linhas_de(sped()).back(), "|0035|1|" + std::string(255, 'x') + "|");
}

class Aberturas : public Execucao {};

TEST_F(Aberturas, IndicadorDeMovimento) {
  inicia();
  struct Caso {
    const char *codigo, *valor;
    int32_t resultado;
    const char *linha_ou_erro;
  } casos[] = {
      {"C001", "0", 0, "|C001|0|"},
      {"0001", "1", 0, "|0001|1|"},
      {"C001", "2", -1, "\t  -2   Indicador de Movimento Inválido :: 2|"},
      {"C001", "", -1, "\t  -2   Indicador de Movimento Inválido :: |"},
      {"C001", "S", -1, "\t  -2   Indicador de Movimento Inválido :: |"},
      {"K001", "5", -1, "\t  -2   Indicador de movimento Inválida:: 5|"},
      {"Q001", ",", -1, "\t  -2   Indicador de movimento Inválido :: ,|"},
      {"Y001", "9", -1, "\t  -2   Indicador de movimento Inválido :: 9|"},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(std::string(caso.codigo) + " " + caso.valor);
    // Closes the run of the previous case, or the one opened before the loop. Openers are accepted
    // once per run, and sped() is compared as a whole, so each case needs a fresh run.
    Finaliza_SPED();
    inicia();
    EXPECT_EQ(escreve(caso.codigo, {caso.valor}), caso.resultado);
    if (caso.resultado == 0)
      EXPECT_EQ(sped(), std::string(caso.linha_ou_erro) + "\r\n");
    else
      EXPECT_EQ(linhas_de(erro()).back(), cp(caso.linha_ou_erro));
  }
}

// "01" has 2 characters where 1 is allowed: it is cut to "0", the line is written and the call
// answers 0. The excess is only noted, so the register counts both as accepted and as observed.
TEST_F(Aberturas, ExcessoDeixaObservacaoEGrava) {
  inicia();
  EXPECT_EQ(escreve("X001", {"01"}), 0);
  EXPECT_EQ(sped(), "|X001|0|\r\n");
  EXPECT_EQ(erro(),
            linhas({"", " REGISTRO X001",
                    cp("\tIndicador de Movimento: 0 - Bloco com dados informados; 1 - Bloco sem "
                       "dados informados.\t01 -> 0|"),
                    "", cp("\tObservação do Registro:"),
                    cp("\t  Indicador de Movimento: 0 - Bloco com dados informados; 1 - Bloco sem "
                       "dados informados.\tQuantidade de caracteres maior que o permitido - "
                       "Permitido: 1; Passados: 2")}));
  const auto &info =
      fiscarel::classico::Tabela_Registros[fiscarel::classico::Indice_Registro("X001")];
  EXPECT_EQ(info.Qtd_OK, 1);
  EXPECT_EQ(info.Qtd_Obs, 1);
}

// The number comes from the caller and is not compared with the lines written: "1.234" loses its
// dot and becomes 1234. "abc" has no digit left and is written empty, with neither error nor
// observation.
TEST_F(Aberturas, EncerramentosGravamAQuantidadeInformada) {
  inicia();
  EXPECT_EQ(escreve("E990", {"1.234"}), 0);
  EXPECT_EQ(escreve("K990", {"abc"}), 0);
  EXPECT_EQ(sped(), "|E990|1234|\r\n|K990||\r\n");
  EXPECT_FALSE(existe("erro.txt"));
}

// Each second call has valid fields, so repetition alone refuses it. Its values are still traced
// in erro.txt, as with the 3 given to 0990, but only the first call reaches SPEDECF.txt.
TEST_F(Aberturas, SegundaChamadaNaExecucaoERecusada) {
  inicia();
  EXPECT_EQ(escreve("0990", {"2"}), 0);
  EXPECT_EQ(escreve("0990", {"3"}), -1);
  EXPECT_EQ(escreve("Y990", {"2"}), 0);
  EXPECT_EQ(escreve("Y990", {"2"}), -1);
  EXPECT_EQ(escreve("J001", {"1"}), 0);
  EXPECT_EQ(escreve("J001", {"1"}), -1);
  EXPECT_EQ(sped(), "|0990|2|\r\n|Y990|2|\r\n|J001|1|\r\n");
  EXPECT_EQ(
      erro(),
      linhas({"", " REGISTRO 0990", "\tQuantidade total de registros do Bloco 0        \t3 -> 3|",
              "", "\tErro(s) do Registro:",
              cp("\t  -1   Só deve haver 1(um) Registro0990 no arquivo do SPEDECF :: "
                 "Função Registro0990 chamada mais de 1(uma) vez"),
              "", " REGISTRO Y990", "\tQuantidade Total de Registros do Bloco Y.  \t2 -> 2|", "",
              "\tErro(s) do Registro:",
              cp("\t  -1   Só deve haver 1(um) RegistroY990 no arquivo do SPEECF :: "
                 "Função RegistroY990 chamada mais de 1(uma) vez"),
              "", " REGISTRO J001",
              "\tIndicador de Movimento: 0 - Bloco com dados informados; 1 - Bloco "
              "sem dados informados  \t1 -> 1|",
              "", "\tErro(s) do Registro:",
              cp("\t  -1   Só deve haver 1(um) RegistroJ001 no arquivo do SPEDECF :: "
                 "Função RegistroJ001 chamada mais de 1(uma) vez")}));
}

class Bloco9 : public Execucao {};

// The 3 given to 0990 counts 0000, 0001 and 0990 itself. The three files are compared byte for
// byte after the run is closed.
TEST_F(Bloco9, ExecucaoMinimaIgualAosArquivosDeReferencia) {
  inicia();
  EXPECT_EQ(escreve("0000", campos_0000()), 0);
  EXPECT_EQ(escreve("0001", {"0"}), 0);
  EXPECT_EQ(escreve("0990", {"3"}), 0);
  EXPECT_EQ(escreve("9001", {"0"}), 0);
  EXPECT_EQ(escreve("9900", {}), 0);
  EXPECT_EQ(escreve("9990", {}), 0);
  EXPECT_EQ(escreve("9999", {}), 0);
  Finaliza_SPED();
  const std::filesystem::path referencia = FISCAREL_FIXTURES "/execucao_minima";
  EXPECT_EQ(sped(), le_arquivo(referencia / "SPEDECF.txt"));
  EXPECT_EQ(erro(), le_arquivo(referencia / "erro.txt"));
  EXPECT_EQ(log(), le_arquivo(referencia / "log.txt"));
}

TEST_F(Bloco9, LinhasSeguemAOrdemDoCatalogoEDependencia) {
  inicia();
  // Sets a count directly in the library's table, as if the lines had been written, so that 9900
  // can list registers without calling their writers.
  auto conta = [](const char *codigo, int32_t linhas) {
    fiscarel::classico::Tabela_Registros[fiscarel::classico::Indice_Registro(codigo)].Qtd_OK =
        linhas;
  };
  conta("U030", 1); // written before U100, listed after it
  conta("U100", 1);
  conta("E010", 2);
  EXPECT_EQ(escreve("9900", {}), 0);
  EXPECT_EQ(escreve("9999", {}), 0);
  const auto linhas = linhas_de(sped());
  // E010 is set last and listed first. The 9900 line counts itself among six: three registers plus
  // 9900, 9990 and 9999. The total of 11 is the 2 + 1 + 1 set above, those six lines and the 9999
  // line.
  EXPECT_EQ(std::vector<std::string>(linhas.begin(), linhas.begin() + 7),
            (std::vector<std::string>{"|9900|E010|2|||", "|9900|U100|1|||", "|9900|U030|1|||",
                                      "|9900|9900|6|||", "|9900|9990|1|||", "|9900|9999|1|||",
                                      "|9999|11|"}));
  // The rule is checked when 9999 is called: E010 has a count and H005 has none, so an observation
  // is left although the call is accepted.
  EXPECT_EQ(linhas_de(erro()).back(),
            "\t  -0Deve haver pelo menos 1 RegistroH005 para cada RegistroE010 - Total de "
            "RegistrosH005 = 0 - Total de RegistrosE010 = 2");
}

TEST_F(Bloco9, SegundasChamadasSaoRecusadas) {
  inicia();
  EXPECT_EQ(escreve("9001", {"0"}), 0);
  EXPECT_EQ(escreve("9001", {"0"}), -1);
  EXPECT_EQ(escreve("9990", {}), 0);
  EXPECT_EQ(escreve("9990", {}), -1);
  EXPECT_EQ(escreve("9999", {}), 0);
  EXPECT_EQ(escreve("9999", {}), -1);
  const auto linhas = linhas_de(sped());
  EXPECT_EQ(linhas, (std::vector<std::string>{"|9001|0|", "|9990|4|", "|9999|4|"}));
  const auto diagnostico = linhas_de(erro());
  // Looks for a whole line anywhere in erro.txt, because the observations left by 9999 stand among
  // the refusals and make positions unreliable.
  auto contem = [&](const std::string &texto) {
    return std::find(diagnostico.begin(), diagnostico.end(), texto) != diagnostico.end();
  };
  EXPECT_TRUE(contem(cp("\t  -1   Só deve haver 1(um) Registro9001 no arquivo do SPEDECF : Função "
                        "Registro9001 chamada mais de 1(uma) vez")));
  EXPECT_TRUE(contem(cp("\t  -1   Só deve haver 1(um) Registro9990 no arquivo do SPED : Função "
                        "Registro9990 chamada mais de 1(uma) vez")));
  EXPECT_TRUE(contem(cp("\t  -1   Só deve haver 1(um) Registro9999 no arquivo do SPED : Função "
                        "Registro9999 chamada mais de 1(uma) vez")));
  const auto &info =
      fiscarel::classico::Tabela_Registros[fiscarel::classico::Indice_Registro("9999")];
  EXPECT_EQ(info.Qtd_OK, 1);
  EXPECT_EQ(info.Qtd_Erros, 1);
}

TEST_F(Bloco9, Segundo9900ERecusadoEOTotalConfereComOArquivo) {
  inicia();
  EXPECT_EQ(escreve("9001", {"0"}), 0);
  EXPECT_EQ(escreve("9900", {}), 0);
  EXPECT_EQ(escreve("9900", {}), -1);
  EXPECT_EQ(escreve("9990", {}), 0);
  EXPECT_EQ(escreve("9999", {}), 0);
  // The refused call adds no lines and no counts. 9900 lists four registers, itself and the two
  // still to be written included. The 7 of 9990 is one 9001, four 9900, one 9990 and one 9999,
  // which is also the whole file.
  EXPECT_EQ(sped(), linhas({"|9001|0|", "|9900|9001|1|||", "|9900|9900|4|||", "|9900|9990|1|||",
                            "|9900|9999|1|||", "|9990|7|", "|9999|7|"}));
  // The 9999 observations about missing registers follow the refusal.
  const auto recusa = linhas({"", " REGISTRO 9900", "", "\tErro(s) do Registro:",
                              cp("\t  -1   Só deve haver 1(um) Registro9900 no arquivo do SPED : "
                                 "Função Registro9900 chamada mais de 1(uma) vez")});
  // Only the start is compared. Having no fields, 9900 has no trace lines, so its heading is
  // followed at once by the blank line and the error.
  EXPECT_EQ(erro().substr(0, recusa.size()), recusa);
  const auto &info =
      fiscarel::classico::Tabela_Registros[fiscarel::classico::Indice_Registro("9900")];
  EXPECT_EQ(info.Qtd_Erros, 1);
}

TEST_F(Bloco9, Registro9001RecusaIndicadorInvalido) {
  inicia();
  EXPECT_EQ(escreve("9001", {"7"}), -1);
  // With a single refused call the whole file is known: separator, heading, one trace line, blank
  // line, error heading and error.
  EXPECT_EQ(erro(),
            linhas({"", " REGISTRO 9001", "\tIndicador de movimento:\t7 -> 7|", "",
                    "\tErro(s) do Registro:", cp("\t  -2   Indicador de movimento inválido: 7|")}));
}

// These two fields are free text: letters, underscore, colon and comma stay, and only the
// exclamation mark is dropped. The other 14 are empty and leave one bar each.
TEST_F(Bloco9, Registro9100MantemLetrasDaRegraEDaMensagem) {
  inicia();
  auto campos = junta({{"REGRA_X1", "Mensagem: valor 1,5!"}, repete(14, "")});
  EXPECT_EQ(escreve("9100", campos), 0);
  EXPECT_EQ(sped(), "|9100|REGRA_X1|Mensagem: valor 1,5|" + std::string(14, '|') + "\r\n");
}

class ExecucaoCompleta : public Execucao {};

// A refused call does not use up the single call allowed to a register: 0000 and C001 are each
// refused once and then accepted in the same run.
TEST_F(ExecucaoCompleta, RecusasEObservacoesChegamAoLog) {
  inicia();
  auto invalido = campos_0000("11222333000182");
  EXPECT_EQ(escreve("0000", invalido), -1);
  EXPECT_EQ(escreve("0000", campos_0000()), 0);
  EXPECT_EQ(escreve("0001", {"01"}), 0);
  EXPECT_EQ(escreve("C001", {"2"}), -1);
  EXPECT_EQ(escreve("C001", {"1"}), 0);
  EXPECT_EQ(escreve("C990", {"2"}), 0);
  EXPECT_EQ(escreve("0990", {"2"}), 0);
  Finaliza_SPED();
  // SPEDECF.txt keeps the order of the calls, so 0990 comes last here, while the log below lists
  // it before C001.
  EXPECT_EQ(sped(), linhas({linha_0000, "|0001|0|", "|C001|1|", "|C990|2|", "|0990|2|"}));
  // The first four lines, the log's heading, are skipped. The columns are accepted, observed,
  // refused, share refused and calls. An observed call is already among the accepted, so it does
  // not add to the total: 5 + 2 = 7, and 2 of 7 is 28,57%.
  const auto registros = linhas_de(log());
  EXPECT_EQ(
      std::vector<std::string>(registros.begin() + 4, registros.end()),
      (std::vector<std::string>{
          "Registro 0000\t1\t0\t1\t50,00%\t2", "Registro 0001\t1\t1\t0\t0,00%\t1",
          "Registro 0990\t1\t0\t0\t0,00%\t1", "Registro C001\t1\t0\t1\t50,00%\t2",
          "Registro C990\t1\t0\t0\t0,00%\t1",
          "-----------------------------------------------------", "Total\t\t5\t1\t2\t28,57%\t7"}));
}

} // namespace
