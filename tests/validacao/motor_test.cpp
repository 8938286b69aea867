// The pieces of the validation stage: the rules' tables held to the manual's
// facts (regras/), the condition language, the record store, exact decimals
// and periods.
#include <algorithm>
#include <array>
#include <set>

#include <gtest/gtest.h>

#include "acervo/acervo.h"
#include "acervo/grupos.h"
#include "dinamica/conferencia_linhas.h"
#include "importacao/verificacao_campo.h"
#include "leiaute/leiaute.h"
#include "texto1252.h"
#include "validacao/condicao.h"
#include "validacao/indice_textos.h"
#include "validacao/manual.h"
#include "validacao/motor.h"
#include "validacao/periodo.h"
#include "validacao/regra.h"
#include "validacao/valor.h"

using namespace fiscarel;
using namespace fiscarel::validacao;

namespace {

const leiaute::Leiaute &leiaute_12() { return *leiaute::Procura_Leiaute("0012"); }

// The rows of the registry: those of the concerns that apply to `leiaute`,
// or every row.
std::vector<const Obrigacao *> obrigacoes(const leiaute::Leiaute *leiaute = nullptr) {
  std::vector<const Obrigacao *> lista;
  for (const auto &conjunto : Conjuntos_De_Regras())
    if (leiaute == nullptr || conjunto.Aplica(leiaute->codigo))
      for (const auto &linha : conjunto.Obrigacoes())
        lista.push_back(&linha);
  return lista;
}

std::vector<const Regra *> regras(const leiaute::Leiaute *leiaute = nullptr) {
  std::vector<const Regra *> lista;
  for (const auto &conjunto : Conjuntos_De_Regras())
    if (leiaute == nullptr || conjunto.Aplica(leiaute->codigo))
      for (const auto &regra : conjunto.Regras())
        lista.push_back(&regra);
  return lista;
}

// The field rules the import stage checks as it reads a field (the check
// digits of a CNPJ or CPF) or a register's period (a start after its end).
std::set<std::string> regras_da_importacao() {
  std::set<std::string> nomes = {"REGRA_DATA_INI_MAIOR"};
  for (int falha = 0; falha <= static_cast<int>(importacao::Falha::Uf); ++falha)
    nomes.insert(importacao::Regra_Da_Falha(static_cast<importacao::Falha>(falha)));
  return nomes;
}

// Every register and field rule of the manual is checked (by a row, or at
// import) or listed with the reason it is not; no row invents a REGRA_ name.
TEST(TabelasDeValidacao, CadaRegraDoManualVerificadaOuListada) {
  std::set<std::string> verificadas;
  for (const auto *linha : obrigacoes())
    verificadas.insert(linha->regra);
  for (const auto *regra : regras())
    verificadas.insert(regra->nome);
  // The lines of the dynamic tables, checked as the run receives them.
  for (const char *nome : dinamica::Regras_Conferidas())
    verificadas.insert(nome);
  const auto na_importacao = regras_da_importacao();
  std::set<std::string> listadas;
  for (const auto &fora : Regras_Fora_De_Alcance()) {
    EXPECT_TRUE(listadas.insert(fora.regra).second) << fora.regra;
    EXPECT_GT(std::string_view(fora.motivo).size(), 20u) << fora.regra;
  }
  std::set<std::string> do_manual;
  for (const auto &regra : Regras_Manual()) {
    do_manual.insert(regra.nome);
    EXPECT_NE(verificadas.contains(regra.nome), listadas.contains(regra.nome)) << regra.nome;
    // A rule whose condition the manual does not give cannot be checked.
    EXPECT_TRUE(regra.com_texto || listadas.contains(regra.nome)) << regra.nome;
  }
  EXPECT_EQ(do_manual.size(), 99u);
  std::set<std::string> de_campo;
  for (const auto &regra : Regras_De_Campo_Manual()) {
    de_campo.insert(regra.nome);
    const bool verificada = verificadas.contains(regra.nome) || na_importacao.contains(regra.nome);
    EXPECT_NE(verificada, listadas.contains(regra.nome)) << regra.nome;
  }
  EXPECT_EQ(Regras_De_Campo_Manual().size(), 336u);
  EXPECT_EQ(de_campo.size(), 231u);
  // Names of the project's own.
  const std::set<std::string> proprias = {
      "REGISTRO_OBRIGATORIO_CONDICIONAL", "REGISTRO_ESPERADO",    "REGISTRO_NAO_PERMITIDO",
      "PREENCHIDO_PELO_PROGRAMA",         "PERIODO_NAO_PREVISTO", "PERIODO_ESPERADO"};
  for (const auto &nome : verificadas)
    EXPECT_TRUE(do_manual.contains(nome) || de_campo.contains(nome) || proprias.contains(nome))
        << nome;
  for (const auto &nome : listadas)
    EXPECT_TRUE(do_manual.contains(nome) || de_campo.contains(nome)) << nome;
}

// The registry: each concern once and with rows, for layouts of the
// catalogue. A layout has rules when some concern applies to it, and then
// the engine finds rows for it; the others have none, whatever registers
// they share with it.
TEST(TabelasDeValidacao, LeiautesDasRegrasVemDoRegistro) {
  std::set<std::string> assuntos;
  for (const auto &conjunto : Conjuntos_De_Regras()) {
    SCOPED_TRACE(conjunto.assunto);
    EXPECT_TRUE(assuntos.insert(conjunto.assunto).second);
    EXPECT_FALSE(conjunto.Obrigacoes().empty() && conjunto.Regras().empty());
    EXPECT_FALSE(Palavras(conjunto.leiautes).empty());
    for (const auto codigo : Palavras(conjunto.leiautes))
      EXPECT_NE(leiaute::Procura_Leiaute(codigo), nullptr) << codigo;
  }
  int com_regras = 0;
  for (const auto &leiaute : leiaute::Leiautes()) {
    SCOPED_TRACE(leiaute.codigo);
    const bool aplica = !obrigacoes(&leiaute).empty() || !regras(&leiaute).empty();
    EXPECT_EQ(Tem_Regras(leiaute), aplica);
    EXPECT_EQ(Quantidade_Regras(leiaute) > 0, aplica);
    com_regras += aplica;
  }
  EXPECT_GT(com_regras, 0);
}

// Each obligation reads in every layout with rules; none asks for a
// register the catalogue already requires under the same parent (the
// structure reports that one), save the 0930, whose rows apply only when
// some 0930 was given.
TEST(TabelasDeValidacao, ObrigacoesLidasNosLeiautesComRegras) {
  for (const auto &leiaute : leiaute::Leiautes()) {
    SCOPED_TRACE(leiaute.codigo);
    for (const auto *linha : obrigacoes(&leiaute)) {
      SCOPED_TRACE(std::string(linha->registro) + " " + linha->condicao);
      std::string erro;
      EXPECT_TRUE(Condicao::Le(linha->condicao, leiaute, &erro).has_value()) << erro;
      EXPECT_TRUE(Condicao::Le(linha->filtro, leiaute, &erro).has_value()) << erro;
      const auto *registro = leiaute.Procura(linha->registro);
      ASSERT_NE(registro, nullptr);
      EXPECT_TRUE(registro->minimo == 0 || std::string_view(linha->registro) == "0930");
    }
  }
  // The rows that read registers Leiaute 11 lacks (block S, Y730) do not
  // apply to it; every other does.
  int sem_no_11 = 0;
  for (const auto *regra : regras()) {
    const std::string_view registros = regra->registros;
    if (registros.find('S') != std::string_view::npos || registros.find("Y730") != registros.npos)
      ++sem_no_11;
  }
  const auto &leiaute_11 = *leiaute::Procura_Leiaute("0011");
  EXPECT_EQ(Quantidade_Regras(leiaute_11), Quantidade_Regras(leiaute_12()) - sem_no_11);
  EXPECT_EQ(Quantidade_Regras(leiaute_12()),
            static_cast<int32_t>(obrigacoes().size() + regras().size()));
}

// The registers the manual says the program fills itself (never imported):
// blocks C and E but their openers and closers.
TEST(TabelasDeValidacao, PreenchidosPeloProgramaSaoOsDoManual) {
  std::vector<std::string> nunca_importados;
  for (const auto &registro : Registros_Manual())
    if (std::string_view(registro.entrada) == "N") nunca_importados.push_back(registro.codigo);
  EXPECT_EQ(nunca_importados,
            (std::vector<std::string>{"C040", "C050", "C051", "C053", "C100", "C150", "C155",
                                      "C157", "C350", "C355", "E010", "E015", "E020", "E030",
                                      "E155", "E355", "E990", "M990"}));
  EXPECT_EQ(Registros_Do_Manual("REGRA_DUPLICIDADE_DESPREZADA").size(), 60u);
  EXPECT_TRUE(Registros_Do_Manual("REGRA_QTD_SCP").empty()); // a rule of a field of 0020
}

// ---- the condition language ----------------------------------------------

// A store holding a small return: 0000, 0001, 0010, 0020, a J050 with a
// J051, and a K030 with two K155.
class Armazem : public ::testing::Test {
protected:
  void SetUp() override {
    const std::string_view guardados[] = {"0010", "0020", "J051", "K155"};
    acervo.Inicia(leiaute_12(), guardados, std::array<std::string_view, 1>{"K156"});
    recebe("0000", "LECF|0012|24513687000127|EMPRESA|0|0|||01012025|31122025|N||0|||");
    recebe("0001", "0|");
    recebe("0010", "|N|1|A|01|EEEE|EEBEEEEEEEEE||||||");
    recebe("0020", "1||N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N||");
    recebe("J001", "0|");
    recebe("J050", "01012025|01|A|1|1.01||CAIXA|");
    recebe("J051", "|1.01.01.01.01|");
    recebe("K001", "0|");
    recebe("K030", "01012025|31032025|A03|");
    recebe("K155", "1.01||10,00|D|5,00|0,00|15,00|D|");
    recebe("K156", "1.01.01.01.01|10,00|D|5,00|0,00|15,00|D|");
    recebe("K155", "2.01||10,00|C|0,00|5,00|15,00|C|");
  }
  void recebe(std::string_view codigo, std::string_view campos, bool recusado = false) {
    acervo.Recebe(leiaute_12().Indice(codigo), ++linha, campos, recusado);
  }
  Id primeiro(std::string_view codigo) const { return acervo.Primeiro(codigo); }

  Acervo acervo;
  int32_t linha = 0;
};

TEST_F(Armazem, CondicoesLidasDescritasEAvaliadas) {
  struct Caso {
    const char *texto;
    const char *contexto; // the register whose first record it is asked about; "" the return
    int alternativa;      // the first that holds; -1 none
    std::string descricao;
  };
  const Caso casos[] = {
      {"0010.FORMA_TRIB em 1,2,3,4", "", 0, "0010.FORMA_TRIB = 1 (lucro real)"},
      {"0010.FORMA_TRIB em 5 ou 0010.OPT_REFIS em N e 0010.FORMA_APUR em A", "", 1,
       "0010.OPT_REFIS = N e 0010.FORMA_APUR = A"},
      {"0010.FORMA_TRIB fora 8,9", "", 0, "0010.FORMA_TRIB = 1 (lucro real)"},
      {"0010.FORMA_TRIB fora 1", "", -1, ""},
      {"0010.TIP_ESC_PRE fora C", "", -1, ""}, // empty is not "other than C"
      {"0010.TIP_ESC_PRE vazio", "", 0, "0010.TIP_ESC_PRE vazio"},
      {"0010.FORMA_TRIB_PER contem R,E", "", 0, "0010.FORMA_TRIB_PER = EEEE"},
      {"0010.FORMA_TRIB_PER contem P", "", -1, ""},
      {"K030.PER_APUR mes B", "K155", 0, "K030.PER_APUR = A03, mês marcado B em 0010.MES_BAL_RED"},
      {"K030.PER_APUR mes E", "K155", -1, ""},
      {"J050.IND_CTA em A e J050.COD_NAT em 01", "J051", 0, "J050.IND_CTA = A e J050.COD_NAT = 01"},
      {"K155.VL_SLD_FIN maior 14,99", "K155", 0, "K155.VL_SLD_FIN = 15,00"},
      {"K155.VL_SLD_FIN maior 15", "K155", -1, ""},
      {"existe K155", "", 0, ""},
      {"existe L030", "", -1, ""},
      {"", "", 0, ""},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.texto);
    std::string erro;
    const auto condicao = Condicao::Le(caso.texto, leiaute_12(), &erro);
    ASSERT_TRUE(condicao.has_value()) << erro;
    const Id contexto = *caso.contexto ? primeiro(caso.contexto) : nenhum;
    EXPECT_EQ(condicao->Avalia(acervo, contexto), caso.alternativa);
    EXPECT_EQ(cp1252_para_utf8(condicao->Descreve(acervo, contexto, caso.alternativa)),
              caso.descricao);
  }
  const auto filtro =
      Condicao::Le("0930.IDENT_QUALIF em 900 ou 0930.IDENT_QUALIF fora 900,901", leiaute_12());
  EXPECT_EQ(filtro->Exige(), "IDENT_QUALIF = 900 ou IDENT_QUALIF diferente de 900 e 901");
}

TEST(CondicaoDeValidacao, TextoMalformadoDizPorque) {
  const std::pair<const char *, const char *> casos[] = {
      {"Z999.X em 1", "registro desconhecido Z999"},
      {"0010.NADA em 1", "campo desconhecido 0010.NADA"},
      {"0010.FORMA_TRIB igual 1", "operador desconhecido igual"},
      {"0010.FORMA_TRIB em", "teste malformado"},
      {"0010.FORMA_TRIB vazio 1", "teste malformado"},
      {"0010.FORMA_TRIB maior x", "número inválido x"},
      {"FORMA_TRIB em 1", "teste malformado"},
      {"existe Z999", "registro desconhecido Z999"},
  };
  for (const auto &[texto, motivo] : casos) {
    SCOPED_TRACE(texto);
    std::string erro;
    EXPECT_FALSE(Condicao::Le(texto, leiaute_12(), &erro).has_value());
    EXPECT_TRUE(cp1252_para_utf8(erro).starts_with(motivo)) << erro;
  }
}

// ---- the record store -----------------------------------------------------

TEST_F(Armazem, GuardaOQueAsRegrasLeemComOsPais) {
  // Kept: the registers asked for and their ancestors; K030 came with K155.
  EXPECT_EQ(acervo.Do_Registro("K155").size(), 2u);
  EXPECT_EQ(acervo.Do_Registro("K030").size(), 1u);
  EXPECT_EQ(acervo.Do_Registro("0000").size(), 1u);
  EXPECT_EQ(acervo.Do_Registro("J001").size(), 1u);
  EXPECT_EQ(acervo.Do_Registro("0001").size(), 1u); // above 0010
  // Counted under its K155, not kept: K156.
  EXPECT_TRUE(acervo.Do_Registro("K156").empty());
  EXPECT_EQ(acervo.Ocorrencias(leiaute_12().Indice("K156")), 1);
  const auto guardados = acervo.Do_Registro("K155");
  const std::vector<Id> k155(guardados.begin(), guardados.end()); // the next record may move them
  EXPECT_EQ(acervo.Filhos_Contados(k155[0]), 1u);
  EXPECT_EQ(acervo.Filhos_Contados(k155[1]), 0u);
  EXPECT_EQ(acervo.Primeira_Linha(leiaute_12().Indice("K156")), 11);
  EXPECT_EQ(acervo.Ocorrencias(leiaute_12().Indice("L030")), 0);

  const Id k030 = acervo.Do_Registro("K030")[0];
  EXPECT_EQ(acervo.Pai(k155[1]), k030);
  EXPECT_EQ(acervo.Linha(k155[1]), 12);
  EXPECT_EQ(acervo.Ascendente(k155[1], leiaute_12().Indice("0000")), primeiro("0000"));
  EXPECT_EQ(acervo.Ascendente(k155[1], leiaute_12().Indice("K155")), k155[1]);
  EXPECT_EQ(acervo.Ascendente(k155[1], leiaute_12().Indice("J050")), nenhum);
  EXPECT_STREQ(acervo.Codigo(k155[1]), "K155");
  EXPECT_EQ(acervo.Campo(k155[1], 1), "2.01");
  EXPECT_EQ(acervo.Campo(k155[1], 2), "");
  EXPECT_EQ(acervo.Campo(k155[1], 8), "C");
  EXPECT_EQ(acervo.Campo(k155[1], 9), ""); // beyond the register's fields

  // A record not kept still closes the scopes at its level: a K155 after an
  // L001 has no K030 above it; one rejected is kept, marked.
  recebe("L001", "0|");
  recebe("K155", "9.99||0,00|D|0,00|0,00|0,00|D|", true);
  const Id solto = acervo.Do_Registro("K155").back();
  EXPECT_EQ(acervo.Pai(solto), nenhum);
  EXPECT_TRUE(acervo.Recusado(solto));
  EXPECT_FALSE(acervo.Recusado(k155[0]));

  // The arena holds large blocks: many records take no memory of their own.
  const auto antes = acervo.Memoria();
  for (int i = 0; i < 10000; ++i)
    recebe("K155", "1.01||10,00|D|5,00|0,00|15,00|D|");
  EXPECT_EQ(acervo.Do_Registro("K155").size(), 10003u);
  EXPECT_EQ(acervo.Campo(acervo.Do_Registro("K155").back(), 7), "15,00");
  EXPECT_LT(acervo.Memoria() - antes, 10000u * 100u);
  acervo.Encerra();
  EXPECT_FALSE(acervo.Ativo());
  EXPECT_EQ(acervo.Memoria(), 0u);
}

TEST_F(Armazem, ChaveDeVariosCamposSemCopia) {
  const Id k155 = primeiro("K155");
  EXPECT_EQ(acervo.Campos(k155, 1, 2), "1.01|");
  EXPECT_EQ(acervo.Campos(k155, 3, 4), "10,00|D");
  EXPECT_EQ(acervo.Campos(k155, 8, 8), "D");
  EXPECT_EQ(acervo.Campos(k155, 2, 1), "");
  EXPECT_EQ(acervo.Campos(k155, 8, 9), ""); // beyond the register's fields
}

// The records of a register by the record of an ancestor register above
// them, each group in file order; a record with no such ancestor (out of
// place) in none.
TEST_F(Armazem, RegistrosPorAscendente) {
  recebe("K030", "01042025|30062025|T02|");
  recebe("K155", "3.01||0,00|D|0,00|0,00|0,00|D|");
  recebe("L001", "0|");
  recebe("K155", "9.99||0,00|D|0,00|0,00|0,00|D|");
  const auto k030 = acervo.Do_Registro("K030");
  const auto k155 = acervo.Do_Registro("K155");
  ASSERT_EQ(k155.size(), 4u);
  const auto lista = [](std::span<const Id> grupo) {
    return std::vector<Id>(grupo.begin(), grupo.end());
  };
  const acervo::Grupos por_periodo(acervo, "K155", "K030");
  EXPECT_EQ(std::distance(por_periodo.begin(), por_periodo.end()), 2);
  EXPECT_EQ(lista(por_periodo.at(k030[0])), (std::vector<Id>{k155[0], k155[1]}));
  EXPECT_EQ(lista(por_periodo.at(k030[1])), (std::vector<Id>{k155[2]}));
  const acervo::Grupos na_declaracao(acervo, "K155", "0000");
  EXPECT_EQ(lista(na_declaracao.at(primeiro("0000"))),
            (std::vector<Id>{k155[0], k155[1], k155[2]}));
  const acervo::Grupos fora(acervo, "K155", "L030");
  EXPECT_EQ(fora.begin(), fora.end());
}

// A balance repeated word for word on the next line is one record that came
// several times; whatever breaks the run (a record between, another text,
// parent or register, a rejected one) starts a record of its own, and what
// comes under a repeated record belongs to its last time.
TEST(AcervoDeRepetidos, RepeticaoGuardadaUmaVezComSuasLinhas) {
  const std::string_view guardados[] = {"J050", "K155"}, contados[] = {"K156"},
                         repetiveis[] = {"K155"};
  Acervo acervo;
  acervo.Inicia(leiaute_12(), guardados, contados, repetiveis);
  int32_t linha = 0;
  const auto recebe = [&](std::string_view codigo, std::string_view campos, bool recusado = false) {
    acervo.Recebe(leiaute_12().Indice(codigo), ++linha, campos, recusado);
  };
  const std::string_view a = "1.01||10,00|D|5,00|0,00|15,00|D|",
                         b = "2.01||10,00|C|0,00|5,00|15,00|C|";
  recebe("0000", "LECF|0012|24513687000127|EMPRESA|0|0|||01012025|31122025|N||0|||");
  recebe("J001", "0|");
  recebe("J050", "01012025|01|A|1|1.01||CAIXA|"); // 3, 4: not repeatable
  recebe("J050", "01012025|01|A|1|1.01||CAIXA|");
  recebe("K001", "0|");
  recebe("K030", "01012025|31032025|T01|");
  recebe("K155", a); // 7, 8, 9
  recebe("K155", a);
  recebe("K155", a);
  recebe("K156", "1.01.01.01.01|10,00|D|5,00|0,00|15,00|D|"); // 10: under line 9
  recebe("K155", a);                                          // 11: a record between
  recebe("K155", b);                                          // 12: another text
  recebe("K155", b, true);                                    // 13: rejected
  recebe("K030", "01042025|30062025|T02|");                   // 14
  recebe("K155", b);                                          // 15 to 17: another parent
  recebe("K155", b);
  recebe("K155", b);

  EXPECT_EQ(acervo.Do_Registro("J050").size(), 2u);
  struct Visto {
    int32_t linha;
    uint32_t vezes, filhos;
    bool recusado;
    std::string_view conta;
    bool operator==(const Visto &) const = default;
  };
  std::vector<Visto> vistos;
  for (const Id id : acervo.Do_Registro("K155"))
    vistos.push_back({acervo.Linha(id), acervo.Vezes(id), acervo.Filhos_Contados(id),
                      acervo.Recusado(id), acervo.Campo(id, 1)});
  EXPECT_EQ(vistos, (std::vector<Visto>{{7, 2, 0, false, "1.01"},
                                        {9, 1, 1, false, "1.01"},
                                        {11, 1, 0, false, "1.01"},
                                        {12, 1, 0, false, "2.01"},
                                        {13, 1, 0, true, "2.01"},
                                        {15, 3, 0, false, "2.01"}}));
  const auto k030 = acervo.Do_Registro("K030");
  EXPECT_EQ(acervo.Pai(acervo.Do_Registro("K155")[1]), k030[0]);
  EXPECT_EQ(acervo.Pai(acervo.Do_Registro("K155").back()), k030[1]);
  EXPECT_EQ(acervo.Ocorrencias(leiaute_12().Indice("K155")), 9);
}

// The flat index of texts: numbers in the order of arrival, the same number
// for the same text, growth beyond what was foreseen, texts it never had.
TEST(IndiceDeTextos, NumeraEAchaDeNovo) {
  std::vector<std::string> textos;
  for (int i = 0; i < 5000; ++i)
    textos.push_back("1.01." + std::to_string(i) + "|CC" + std::to_string(i % 7));
  Indice_Textos indice(10); // foreseen far too few: it grows
  for (std::size_t i = 0; i < textos.size(); ++i)
    EXPECT_EQ(indice.Acrescenta(textos[i]), i);
  EXPECT_EQ(indice.Quantidade(), textos.size());
  for (std::size_t i = 0; i < textos.size(); i += 7) {
    EXPECT_EQ(indice.Acrescenta(textos[i]), i);
    EXPECT_EQ(indice.Procura(textos[i]), i);
    EXPECT_EQ(indice.Texto(static_cast<uint32_t>(i)), textos[i]);
  }
  EXPECT_EQ(indice.Quantidade(), textos.size());
  EXPECT_EQ(indice.Procura("1.01.5000|CC1"), Indice_Textos::ausente);
  EXPECT_EQ(indice.Procura(""), Indice_Textos::ausente);
  EXPECT_EQ(indice.Acrescenta(""), textos.size());
  EXPECT_EQ(indice.Procura(""), textos.size());
}

// ---- exact decimals and periods ---------------------------------------------

TEST(ValoresDeValidacao, DecimaisExatos) {
  struct Caso {
    const char *texto;
    int casas;
    std::optional<int64_t> valor;
  };
  const Caso casos[] = {
      {"1234,56", 2, 123456},
      {"1234,5", 2, 123450},
      {"1234", 2, 123400},
      {"-0,01", 2, -1},
      {"0,00", 2, 0},
      {"1,500", 2, 150},
      {"1,505", 2, std::nullopt},
      {"60,0000", 4, 600000},
      {"49,9999", 4, 499999},
      {"", 2, std::nullopt},
      {"-", 2, std::nullopt},
      {"1.000,00", 2, std::nullopt},
      {"1,2,3", 2, std::nullopt},
      {"+1", 2, std::nullopt},
      {"12 ", 2, std::nullopt},
      // Beyond 63 bits of cents (about 92 quadrillion reais) an amount is not
      // read: its rule leaves it unchecked.
      {"92233720368547758,07", 2, INT64_MAX},
      {"92233720368547758,08", 2, std::nullopt},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(Le_Decimal(caso.texto, caso.casas), caso.valor);
  }
  EXPECT_EQ(Le_Saldo("15,00", "D"), 1500);
  EXPECT_EQ(Le_Saldo("15,00", "C"), -1500);
  EXPECT_EQ(Le_Saldo("15,00", "X"), std::nullopt);
  EXPECT_EQ(Le_Saldo("-15,00", "D"), std::nullopt);
  int64_t soma = INT64_MAX - 1;
  EXPECT_TRUE(Acumula(soma, 1));
  EXPECT_FALSE(Acumula(soma, 1));
  EXPECT_EQ(soma, INT64_MAX);
  // An amount that came several times: its total, or nothing when that overflows.
  int64_t repetida = -100;
  EXPECT_TRUE(Acumula(repetida, -150, 1'000'000));
  EXPECT_EQ(repetida, -150'000'100);
  EXPECT_FALSE(Acumula(repetida, INT64_MAX / 3, 4));
  EXPECT_FALSE(Acumula(repetida, INT64_MIN / 2, 2));
  EXPECT_EQ(repetida, -150'000'100);
  EXPECT_EQ(Formata(-123456789), "-1.234.567,89");
  EXPECT_EQ(Formata(5), "0,05");
  EXPECT_EQ(Formata_Saldo(-100), "1,00 C");
  EXPECT_EQ(Formata_Saldo(100), "1,00 D");
  EXPECT_EQ(Formata_Saldo(0), "0,00");
  EXPECT_EQ(Formata(INT64_MIN), "-92.233.720.368.547.758,07");
}

TEST(ValoresDeValidacao, Periodos) {
  EXPECT_EQ(Mes_Do_Periodo("A05"), 5);
  EXPECT_EQ(Mes_Do_Periodo("A00"), 0);
  EXPECT_EQ(Mes_Do_Periodo("A13"), 0);
  EXPECT_EQ(Mes_Do_Periodo("T01"), 0);
  EXPECT_EQ(Trimestre_Do_Periodo("T04"), 4);
  EXPECT_EQ(Trimestre_Do_Periodo("A04"), 2);
  EXPECT_EQ(Trimestre_Do_Periodo("A12"), 4);
  EXPECT_EQ(Trimestre_Do_Periodo("A00"), 0);
  EXPECT_EQ(Trimestre_Do_Periodo("T05"), 0);
}

} // namespace
