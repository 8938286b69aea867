// The dynamic tables in catalogue runs, through the library's calls: each
// table line checked against its table as it is given (one finding per
// fault), the values of calculated lines a caller asks for while it writes,
// the runs that write the calculated lines themselves, and the taxes due a
// run leaves behind.
#include <algorithm>
#include <functional>

#include "apoio.h"
#include "dinamica/calculo.h"
#include "texto1252.h"

using namespace teste;

namespace {

const std::filesystem::path exemplos = FISCAREL_TABELAS "/..";

// An example return as its records (registros_de), changed by a test.
class Registros {
public:
  static Registros De(const std::string &arquivo) {
    return Registros{registros_de(le_arquivo(exemplos / arquivo))};
  }

  // The first record holding `de` (UTF-8) gets `para` in its place.
  Registros &Troca(const std::string &de, const std::string &para) {
    for (auto &registro : lista)
      if (const auto onde = registro.find(cp(de)); onde != std::string::npos) {
        registro.replace(onde, cp(de).size(), cp(para));
        return *this;
      }
    ADD_FAILURE() << de << " ausente";
    return *this;
  }
  // New records (UTF-8) after the `ocorrencia`-th record that starts with `prefixo`.
  Registros &Depois(const std::string &prefixo, const std::vector<std::string> &novos,
                    int ocorrencia = 0) {
    auto i = static_cast<std::size_t>(Linha(prefixo, ocorrencia));
    for (const auto &novo : novos)
      lista.insert(lista.begin() + static_cast<long>(i++), cp(novo));
    return *this;
  }
  // The line (from 1) of the `ocorrencia`-th record that starts with `prefixo`.
  int Linha(const std::string &prefixo, int ocorrencia = 0) const {
    int vistas = 0;
    for (std::size_t i = 0; i < lista.size(); ++i)
      if (lista[i].starts_with(cp(prefixo)) && vistas++ == ocorrencia)
        return static_cast<int>(i) + 1;
    ADD_FAILURE() << prefixo << " ausente";
    return 0;
  }

  std::vector<std::string> lista;
};

// "|CODE|f1|...|" as the code and the fields.
std::pair<std::string, std::vector<std::string>> separa(const std::string &registro) {
  std::vector<std::string> partes;
  std::size_t inicio = 1;
  for (std::size_t fim; (fim = registro.find('|', inicio)) != std::string::npos; inicio = fim + 1)
    partes.push_back(registro.substr(inicio, fim - inicio));
  const auto codigo = partes.front();
  partes.erase(partes.begin());
  return {codigo, partes};
}

int32_t grava(const std::string &registro, int32_t linha) {
  const auto [codigo, campos] = separa(registro);
  std::vector<const char *> textos;
  for (const auto &campo : campos)
    textos.push_back(campo.c_str());
  return Grava_Registro_Linha(codigo.c_str(), textos.data(), static_cast<int32_t>(textos.size()),
                              linha);
}

class DinamicaGeracao : public Execucao {
protected:
  // Every finding of a run of the records, "line RULE register severity",
  // and each one's message (UTF-8). `antes` runs before each record is given
  // (with its line), `depois` once the last record has been.
  std::vector<std::string> achados_de(const Registros &registros,
                                      std::function<void(int)> antes = {}) {
    Finaliza_SPED();
    EXPECT_EQ(Inicia_ECF(saida.string().c_str(), FISCAREL_TABELAS, "0012"), 0);
    std::vector<std::string> achados;
    mensagens_.clear();
    const auto colhe = [&] {
      for (int32_t i = 0; i < Info_Quantidade_Achados(); ++i) {
        achados.push_back(
            std::to_string(Info_Achado_Linha(i)) + " " + Info_Achado_Regra(i) + " " +
            Info_Achado_Registro(i) +
            (Info_Achado_Gravidade(i) == FISCAREL_GRAVIDADE_AVISO ? " aviso" : " erro"));
        mensagens_.push_back(fiscarel::cp1252_para_utf8(Info_Achado_Mensagem(i)));
      }
    };
    for (std::size_t i = 0; i < registros.lista.size(); ++i) {
      if (antes) antes(static_cast<int>(i) + 1);
      grava(registros.lista[i], static_cast<int32_t>(i) + 1);
      colhe();
    }
    Grava_Registro("9900", nullptr, 0);
    for (const char *codigo : {"9990", "9999"}) {
      const char *vazio[] = {""};
      Grava_Registro(codigo, vazio, 1);
    }
    Finaliza_SPED();
    colhe();
    return achados;
  }
  std::vector<std::string> mensagens_;
};

struct Caso {
  const char *nome;
  const char *exemplo;
  std::function<void(Registros &)> mudanca;
  // What the finding says of the line: its rule, register and severity,
  // at the line of the record that starts with `prefixo`.
  struct Esperado {
    const char *prefixo;
    const char *resto;
    const char *mensagem; // a part of the message (UTF-8)
    int ocorrencia = 0;   // of the records that start with `prefixo`
  };
  std::vector<Esperado> achados;
};

// Each fault of a table line is one warning of the import, at its line; the
// examples themselves have none.
TEST_F(DinamicaGeracao, ConferenciaDasLinhas) {
  for (const char *exemplo : {"empresa-exemplo-0012.txt", "lucro-real-anual-0012.txt",
                              "lucro-presumido-trimestral-0012.txt", "isenta-0012.txt"})
    EXPECT_EQ(achados_de(Registros::De(exemplo)), std::vector<std::string>{}) << exemplo;

  const Caso casos[] = {
      {"código fora da tabela",
       "empresa-exemplo-0012.txt",
       [](auto &r) { r.Troca("|X451|2|", "|X451|99|"); },
       {{"|X451|99|", "REGRA_LINHA_DESPREZADA X451 aviso",
         "X451 99 (A00): código fora da tabela X451 vigente no período: o programa oficial "
         "despreza a linha, que foi gravada como veio (REGRA_LINHA_DESPREZADA)"}}},
      // The line dropped, the program's lucro real is 12.000,00 less than the
      // lines computed from it say: each one it changes is a warning of its own.
      {"código de outra variante da tabela",
       "lucro-real-anual-0012.txt",
       [](auto &r) { r.Troca("|M300|8.60|", "|M300|2.01|"); },
       {{"|M300|2.01|", "REGRA_LINHA_DESPREZADA M300 aviso",
         "código fora da tabela M300A (0010.COD_QUALIF_PJ 01: PJ em geral)"},
        {"|N500|1|", "LINHA_CALCULADA_DIFERENTE N500 aviso",
         "N500 1 (A00): informado 162.000,00, calculado 150.000,00"},
        {"|N630|26|", "LINHA_CALCULADA_DIFERENTE N630 aviso",
         "N630 26 (A00): informado 24.300,00, calculado 22.500,00"}}},
      {"código que deixou de valer no período",
       "lucro-presumido-trimestral-0012.txt",
       [](auto &r) {
         r.Depois("|P200|",
                  {"|P300|11.20|(-) Programa Emergencial de Retomada do Setor de "
                   "Eventos (Perse) e o Programa de Garantia aos Setores Críticos "
                   "(PGSC) (Art. 4º, Lei nº 14.148/2021).|0,00|"},
                  1);
       },
       {{"|P300|11.20|", "REGRA_LINHA_DESPREZADA P300 aviso", "P300 11.20 (T02)"}}},
      {"o mesmo código no trimestre em que vale",
       "lucro-presumido-trimestral-0012.txt",
       [](auto &r) {
         r.Depois("|P200|", {"|P300|11.20|(-) Programa Emergencial de Retomada do Setor de "
                             "Eventos (Perse) e o Programa de Garantia aos Setores Críticos "
                             "(PGSC) (Art. 4º, Lei nº 14.148/2021).|0,00|"});
       },
       {}},
      {"descrição diferente da tabela",
       "lucro-real-anual-0012.txt",
       [](auto &r) { r.Troca("|N630|26|IMPOSTO DE RENDA A PAGAR|", "|N630|26|IRPJ A PAGAR|"); },
       {{"|N630|26|", "REGRA_LINHA_ATUALIZADA N630 aviso",
         "N630 26 (A00) difere da tabela N630A: descrição \"IRPJ A PAGAR\", na tabela \"IMPOSTO "
         "DE RENDA A PAGAR\"; o programa oficial atualiza a linha pela tabela"}}},
      {"tipo de conta diferente da tabela",
       "lucro-real-anual-0012.txt",
       [](auto &r) {
         r.Troca("|L300|3.01|RESULTADO LÍQUIDO DO PERÍODO ANTES DO IRPJ E DA CSLL - "
                 "ATIVIDADE GERAL|S|",
                 "|L300|3.01|RESULTADO LÍQUIDO DO PERÍODO ANTES DO IRPJ E DA CSLL - "
                 "ATIVIDADE GERAL|A|");
       },
       {{"|L300|3.01|", "REGRA_LINHA_ATUALIZADA L300 aviso", "tipo \"A\", na tabela \"S\""}}},
      {"rótulo com valor",
       "lucro-real-anual-0012.txt",
       [](auto &r) { r.Depois("|N500|", {"|N630|2|IMPOSTO SOBRE O LUCRO REAL|0,00|"}); },
       {{"|N630|2|", "ROTULO_COM_VALOR N630 aviso",
         "N630 2 (A00) é um rótulo da tabela N630A (tipo R), sem valor"}}},
      {"rótulo sem valor",
       "lucro-real-anual-0012.txt",
       [](auto &r) { r.Depois("|N500|", {"|N630|2|IMPOSTO SOBRE O LUCRO REAL||"}); },
       {}},
      {"linha fora da ordem da tabela: uma só, não as que a seguem",
       "lucro-real-anual-0012.txt",
       [](auto &r) {
         r.Depois("|N630|26|", {"|N630|3|À Alíquota de 15%|24300,00|",
                                "|N630|29|Crédito Fiscal de IRPJ – Lei nº 14.789/2023|0,00|"});
       },
       {{"|N630|3|", "LINHA_FORA_DE_ORDEM N630 aviso",
         "N630 3 (A00) fora da ordem da tabela N630A: a tabela o põe antes do 26, que veio na linha"}}},
      {"código repetido no período: a regra de duplicidade, só ela",
       "lucro-real-anual-0012.txt",
       [](auto &r) { r.Depois("|N630|26|", {"|N630|26|IMPOSTO DE RENDA A PAGAR|24300,00|"}); },
       {{"|N630|26|", "REGRA_DUPLICIDADE_DESPREZADA N630 aviso", "N630 repetido", 1}}},
      {"linha calculada (CNA) com outro valor",
       "lucro-real-anual-0012.txt",
       [](auto &r) {
         r.Troca("|N630|26|IMPOSTO DE RENDA A PAGAR|24300,00|",
                 "|N630|26|IMPOSTO DE RENDA A PAGAR|25000,00|");
       },
       {{"|N630|26|", "LINHA_CALCULADA_DIFERENTE N630 aviso",
         "N630 26 (A00): informado 25.000,00, calculado 24.300,00; o programa oficial usa o "
         "calculado (linha CNA)"}}},
      {"nenhuma tabela para o método do X370",
       "empresa-exemplo-0012.txt",
       [](auto &r) { r.Troca("|PIC|PREÇOS INDEPENDENTES COMPARADOS|", "|OUT|OUTRO MÉTODO|"); },
       {{"|X375|", "REGRA_LINHA_DESPREZADA X375 aviso",
         "X375 1 (A00): nenhuma tabela dinâmica se aplica (X370.METODO sem tabela (OUT ou "
         "vazio))"}}},
      {"a tabela do outro método do X370",
       "empresa-exemplo-0012.txt",
       [](auto &r) { r.Troca("|PIC|PREÇOS INDEPENDENTES COMPARADOS|", "|PRL|PREÇO DE REVENDA|"); },
       {{"|X375|", "REGRA_LINHA_ATUALIZADA X375 aviso", "difere da tabela X375A"}}},
      {"um período sem as datas do 0000 não tem linhas a conferir",
       "lucro-real-anual-0012.txt",
       [](auto &r) {
         r.Troca("|01012025|31122025|N|", "|31122025|01012025|N|")
             .Troca("|N630|26|IMPOSTO DE RENDA A PAGAR|", "|N630|26|IRPJ|");
       },
       {{"|0000|", "REGRA_DATA_INI_MAIOR 0000 erro", "DT_INI: data posterior a DT_FIN"}}},
      // The file would not import, so nothing is validated nor computed; the
      // lines after the error are still checked against their tables.
      {"uma linha depois de um erro de importação",
       "lucro-real-anual-0012.txt",
       [](auto &r) {
         r.Troca("|K155|1.01||100000,00|", "|K155|1.01||100000.00|")
             .Troca("|M300|8.60|", "|M300|2.01|");
       },
       {{"|K155|", "CAMPO_NUMERICO K155 erro", "VL_SLD_INI"},
        {"|M300|2.01|", "REGRA_LINHA_DESPREZADA M300 aviso", "código fora da tabela M300A"}}},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.nome);
    auto registros = Registros::De(caso.exemplo);
    caso.mudanca(registros);
    const auto achados = achados_de(registros);
    std::vector<std::string> esperados;
    for (const auto &esperado : caso.achados)
      esperados.push_back(std::to_string(registros.Linha(esperado.prefixo, esperado.ocorrencia)) +
                          " " + esperado.resto);
    EXPECT_EQ(achados, esperados);
    for (std::size_t i = 0; i < caso.achados.size() && i < mensagens_.size(); ++i)
      EXPECT_NE(mensagens_[i].find(caso.achados[i].mensagem), std::string::npos) << mensagens_[i];
  }
}

// What a caller that fills its own calculated lines asks, as it writes:
// the value of a line of the period being written or of one closed, from
// the lines given so far.
TEST_F(DinamicaGeracao, CalculaLinhaDuranteAGeracao) {
  struct Pergunta {
    const char *depois_de; // asked before the record that starts with this is given
    const char *registro, *periodo, *codigo;
    int32_t resultado;
    const char *valor; // or a part of the reason
  };
  const Pergunta perguntas[] = {
      // The N block has not begun: no period A00 for N630 yet.
      {"|N001|", "N630", "A00", "26", -1, "a declaração não tem o período \"A00\""},
      // The e-Lalur is in: its line 175 already.
      {"|N001|", "M300", "A00", "175", 0, "162000,00"},
      // Within the period: N630 26 from N500, before any N630 line.
      {"|N630|", "N630", "A00", "26", 0, "24300,00"},
      {"|N630|", "N630", "A00", "3", 0, "24300,00"},
      {"|N630|", "N630", "A00", "4", 0, "0,00"},
      {"|N630|", "N630", "A00", "24", -3, "linha sem fórmula"},
      {"|N630|", "N630", "A00", "999", -3, "código fora das tabelas"},
      {"|N630|", "N630", "A05", "26", -1, "a declaração não tem o período \"A05\""},
      {"|N630|", "K155", "A00", "1", -3, "nenhuma tabela dinâmica se aplica"},
      {"|N630|", "P300", "T01", "15", -1, "a declaração não tem o período \"T01\""},
      {"|Y001|", "N670", "A00", "21", 0, "14580,00"},
      {"|Y001|", "X390", "A00", "8", 0, "0,00"},
  };
  auto registros = Registros::De("lucro-real-anual-0012.txt");
  std::vector<std::pair<int, const Pergunta *>> onde;
  for (const auto &pergunta : perguntas)
    onde.emplace_back(registros.Linha(pergunta.depois_de), &pergunta);
  int feitas = 0;
  EXPECT_EQ(achados_de(registros,
                       [&](int linha) {
                         for (const auto &[antes_de, pergunta] : onde) {
                           if (antes_de != linha) continue;
                           SCOPED_TRACE(std::string(pergunta->registro) + " " + pergunta->codigo +
                                        " " + pergunta->periodo);
                           ++feitas;
                           EXPECT_EQ(Calcula_Linha(pergunta->registro, pergunta->periodo,
                                                   pergunta->codigo),
                                     pergunta->resultado);
                           const std::string valor = Info_Valor_Calculado();
                           const auto motivo = fiscarel::cp1252_para_utf8(Info_Motivo_Calculo());
                           if (pergunta->resultado == 0) {
                             EXPECT_EQ(valor, pergunta->valor);
                             EXPECT_EQ(motivo, "");
                           } else {
                             EXPECT_EQ(valor, "");
                             EXPECT_NE(motivo.find(pergunta->valor), std::string::npos) << motivo;
                           }
                         }
                       }),
            std::vector<std::string>{});
  EXPECT_EQ(feitas, static_cast<int>(std::size(perguntas)));
  // No run open: nothing to compute from.
  EXPECT_EQ(Calcula_Linha("N630", "A00", "26"), -1);
  EXPECT_STREQ(Info_Valor_Calculado(), "");
  EXPECT_NE(std::string_view(Info_Motivo_Calculo()).find("nenhuma"), std::string_view::npos);
  EXPECT_EQ(Calcula_Linha(nullptr, nullptr, nullptr), -1);
}

// Without a run to compute from, the reason names the layouts whose runs
// compute: those with dynamic tables and validation rules, whose store the
// tables read.
TEST_F(DinamicaGeracao, SemGeracaoOMotivoNomeiaOsLeiautesQueCalculam) {
  Finaliza_SPED();
  EXPECT_EQ(Calcula_Linha("N630", "A00", "26"), -1);
  const auto motivo = fiscarel::cp1252_para_utf8(Info_Motivo_Calculo());
  EXPECT_TRUE(motivo.starts_with("nenhuma geração aberta")) << motivo;
  int nomeados = 0;
  for (int32_t i = 0; i < Info_Quantidade_Leiautes(); ++i) {
    const std::string codigo = Info_Codigo_Leiaute(i);
    const bool calcula = Tabela_Dinamica_Quantidade(codigo.c_str()) > 0 &&
                         Leiaute_Quantidade_Regras_Validacao(codigo.c_str()) > 0;
    EXPECT_EQ(motivo.find(codigo) != std::string::npos, calcula) << codigo << ": " << motivo;
    nomeados += calcula;
  }
  EXPECT_GT(nomeados, 0);
}

// Lines repeated under several records of a period read the lines of their
// own record: two bank accounts abroad (V010), each with its months.
TEST_F(DinamicaGeracao, LinhasDeCadaGrupo) {
  auto registros = Registros::De("empresa-exemplo-0012.txt");
  // A second account: its own opening balance and flows, no computed line.
  registros.Depois("|V100|99|",
                   {"|V010|SECOND BANK|US|USD|",
                    "|V020|SERRA AZUL DISTRIBUIDORA DE ALIMENTOS LTDA|RUA DAS "
                    "PALMEIRAS IMPERIAIS 1250 CAMPINAS SP|CNPJ|24513687000127|"
                    "99887766-5|",
                    "|V030|01|", "|V100|1|Saldo inicial da escrituração|1000,00|",
                    "|V100|25|(+) Outras origens|500,00|", "|V030|02|",
                    "|V100|72|(-) Outras aplicações|300,00|"},
                   1);
  std::string primeira, segunda;
  const int segunda_conta = registros.Linha("|V010|", 1);
  EXPECT_EQ(achados_de(registros,
                       [&](int linha) {
                         if (linha == segunda_conta) {
                           EXPECT_EQ(Calcula_Linha("V100", "A02", "99"), 0);
                           primeira = Info_Valor_Calculado();
                         }
                         if (linha == segunda_conta + 7) {
                           EXPECT_EQ(Calcula_Linha("V100", "A02", "99"), 0);
                           segunda = Info_Valor_Calculado();
                         }
                       }),
            std::vector<std::string>{});
  EXPECT_EQ(primeira, "35000,00"); // 20.000 + 35.000 - 30.000 + 10.000
  EXPECT_EQ(segunda, "1200,00");   // 1.000 + 500 - 300

  // Written with the calculated lines: each account's own.
  Define_Calculo(FISCAREL_CALCULO_LINHAS);
  achados_de(registros);
  Define_Calculo(FISCAREL_CALCULO_NENHUM);
  const auto texto = sped();
  const auto conta = texto.find("|V010|SECOND BANK|");
  ASSERT_NE(conta, std::string::npos);
  EXPECT_NE(texto.find("|V100|99|Saldo final|1500,00|\r\n|V030|02|", conta), std::string::npos);
  EXPECT_NE(texto.find(cp("|V100|3|Saldo inicial do mês|1500,00|\r\n"), conta), std::string::npos);
  EXPECT_NE(texto.find("|V100|99|Saldo final|1200,00|\r\n|V990|", conta), std::string::npos);
  EXPECT_EQ(Info_Linhas_Calculadas("V100"), 6);
}

// Define_Calculo between runs only; its lines wait for their period and
// leave in table order, the block's count and block 9 counting them.
TEST_F(DinamicaGeracao, DefineCalculo) {
  EXPECT_EQ(Define_Calculo(7), FISCAREL_ARGUMENTO_INVALIDO);
  inicia();
  EXPECT_EQ(Define_Calculo(FISCAREL_CALCULO_LINHAS), FISCAREL_RECUSADO);
  Finaliza_SPED();
  EXPECT_EQ(Define_Calculo(FISCAREL_CALCULO_LINHAS), FISCAREL_OK);
  auto registros = Registros::De("lucro-real-anual-0012.txt");
  const int n500 = registros.Linha("|N500|"), n630 = registros.Linha("|N630|");
  std::size_t antes_do_n630 = 0;
  EXPECT_EQ(achados_de(registros,
                       [&](int linha) {
                         // Batched or not, the N500 line waits for the rest of
                         // its register in the period.
                         if (linha == n630) antes_do_n630 = sped().size();
                         if (linha == n500 + 1) {
                           EXPECT_EQ(sped().find("|N500|"), std::string::npos);
                         }
                       }),
            std::vector<std::string>{});
  Define_Calculo(FISCAREL_CALCULO_NENHUM);
  EXPECT_NE(antes_do_n630, 0u);
  const auto texto = sped();
  EXPECT_NE(texto.find(cp("|N630|1|BASE DE CÁLCULO DO IRPJ|162000,00|\r\n"
                          "|N630|3|À Alíquota de 15%|24300,00|\r\n"
                          "|N630|4|Adicional|0,00|\r\n"
                          "|N630|17|(-) Isenção e Redução do Imposto|0,00|\r\n"
                          "|N630|18|(-) Redução por Reinvestimento|0,00|\r\n"
                          "|N630|26|IMPOSTO DE RENDA A PAGAR|24300,00|\r\n"
                          "|N630|29|Crédito Fiscal de IRPJ – Lei nº 14.789/2023|0,00|\r\n")),
            std::string::npos)
      << texto;
  EXPECT_EQ(Info_Linhas_Calculadas("N630"), 6);
  EXPECT_EQ(Info_Linhas_Calculadas("K155"), 0);
  // The N block's count and the 9900 of N630 count the lines written.
  EXPECT_NE(texto.find("|9900|N630|7|||"), std::string::npos);
  const auto todas = linhas_de(texto);
  const auto linhas_n =
      std::count_if(todas.begin(), todas.end(), [](const auto &l) { return l.starts_with("|N"); });
  EXPECT_NE(texto.find("|N990|" + std::to_string(linhas_n) + "|"), std::string::npos);
}

// The taxes due of each period, as the run leaves them.
TEST_F(DinamicaGeracao, ImpostosCalculados) {
  achados_de(Registros::De("lucro-presumido-trimestral-0012.txt"));
  std::vector<std::string> impostos;
  for (int32_t i = 0; i < Info_Quantidade_Calculados(); ++i)
    impostos.push_back(std::string(Info_Calculado_Registro(i)) + " " + Info_Calculado_Periodo(i) +
                       " " + Info_Calculado_Codigo(i) + " " + Info_Calculado_Valor(i) + " " +
                       fiscarel::cp1252_para_utf8(Info_Calculado_Descricao(i)));
  EXPECT_EQ(impostos, (std::vector<std::string>{
                          "P300 T01 15 3600,00 IMPOSTO DE RENDA A PAGAR",
                          "P500 T01 13 3240,00 CSLL A PAGAR",
                          "P300 T02 15 3840,00 IMPOSTO DE RENDA A PAGAR",
                          "P500 T02 13 3456,00 CSLL A PAGAR",
                          "P300 T03 15 3720,00 IMPOSTO DE RENDA A PAGAR",
                          "P500 T03 13 3348,00 CSLL A PAGAR",
                          "P300 T04 15 4200,00 IMPOSTO DE RENDA A PAGAR",
                          "P500 T04 13 3780,00 CSLL A PAGAR",
                      }));
  EXPECT_EQ(Info_Calculado_Valor(8), nullptr);
  EXPECT_EQ(Info_Calculado_Registro(-1), nullptr);
  // A run that would not import computes nothing.
  achados_de(Registros::De("lucro-presumido-trimestral-0012.txt")
                 .Troca("47295816000153", "47295816000154"));
  EXPECT_EQ(Info_Quantidade_Calculados(), 0);
}

// The line of the tax to pay of each computation, in every table the
// summary reads, in both layouts.
TEST(LinhasDevidas, SaoAsDoImpostoAPagar) {
  for (const char *codigo : {"0011", "0012"}) {
    int vistas = 0;
    for (const auto &devida : fiscarel::dinamica::Linhas_Devidas()) {
      SCOPED_TRACE(std::string(codigo) + " " + devida.tabela + " " + devida.codigo);
      const int linha = Tabela_Dinamica_Linha(codigo, devida.tabela, devida.codigo, "");
      ASSERT_GE(linha, 0);
      const std::string descricao =
          Tabela_Dinamica_Valor(codigo, devida.tabela, linha, "DESCRICAO");
      EXPECT_TRUE(descricao.ends_with("A PAGAR")) << descricao;
      EXPECT_STREQ(Tabela_Dinamica_Valor(codigo, devida.tabela, linha, "TIPO"), "CNA");
      ++vistas;
    }
    EXPECT_EQ(vistas, 10);
  }
}

} // namespace
