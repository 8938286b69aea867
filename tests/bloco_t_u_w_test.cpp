// Blocks T, U and W: period lines, dynamic-table items, reference accounts and
// the country-by-country declaration.
#include <algorithm>
#include <map>

#include "apoio.h"
#include "catalogo.h"

using namespace teste;

namespace {

// The fields of every writer in parameter order: maximum length, label as
// erro.txt shows it, and whether the argument is first converted as a date.
struct Campo {
  // Two roles: the cut length the writer must apply, and the basis from which excede_todos builds
  // an argument of exactly maximo + 1 characters.
  std::size_t maximo;
  // Compared as part of the whole error file, so double spaces, trailing blanks and odd spellings
  // count. It is kept as plain source text and passed through cp() where it is used.
  const char *descricao;
  // When true, rastro shows the converted value instead of the argument, and excede_todos leaves
  // the field alone instead of lengthening it.
  bool data = false;
};

// Position i here must match argument i and output field i of the same register, because rastro
// and excede_todos walk all three by one index. The U030 dates carry no date flag, unlike those of
// T030 and W100, since that register passes their digits through unconverted.
const std::map<std::string, std::vector<Campo>> campos_de = {
    {"T030",
     {{8, "Data do Início do Período.", true},
      {8, "Data do Fim do Período.", true},
      {3, "T01 - 1º Trimestre  T02 - 2º Trimestre   T03 - 3º Trimestre  T04 - 4º Trimestre "}}},
    {"T120",
     {{255, "Código, conforme tabela dinâmica do Sped "},
      {255, "Descrição, conforme tabela dinâmica do Sped ."},
      {21, "Valor"}}},
    {"T150",
     {{255, "Código, conforme tabela dinâmica do Sped.   "},
      {255, "Descrição, conforme tabela dinâmica do Sped."},
      {21, "Valor"}}},
    {"T170",
     {{255, "Código, conforme tabela dinâmica do Sped    "},
      {255, "Descrição, conforme tabela dinâmica do Sped "},
      {21, "Valor"}}},
    {"T181",
     {{255,
       "Código, conforme tabela dinâmica do Sped (Disponibilizada no item III deste registro e no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas)."},
      {255,
       "Descrição, conforme tabela dinâmica do Sped (Disponibilizada no item III deste registro e no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas)."},
      {21, "Valor"}}},
    {"U030",
     {{8, "Data do Início do Período."},
      {8, "Data do Fim do Período."},
      {3, "A00, A01, A02, A03, A04, A05, A06, A07, A08, A09, A10, A11, A12, T01, T02, T03, T04"}}},
    {"U100",
     {{50, "Código da Conta Referencial (Analíticas e Sintéticas) "},
      {255, "Descrição da Conta Referencial, conforme tabela dinâmica do Sped "},
      {1, "Identificador do Tipo de Conta: S - Sintética  A - Analítica"},
      {3, "Nível da Conta "},
      {2, "Natureza da Conta, conforme tabela do Sped"},
      {255, "Código da Conta Sintética de nível imediatamente superior."},
      {21, "Saldo Inicial da Conta Referencial "},
      {1, "Indicador da Situação do Saldo Inicial: D - Devedor  C - Credor"},
      {21, "Valor Total dos Débitos: Somatório dos valores mapeados. "},
      {21, "Valor Total dos Créditos: Somatório dos valores mapeados."},
      {21, "Saldo Final da Conta Referencial. Somatório da conta no registro K155/K156 "},
      {1, "Indicador da Situação do Saldo Final: D - Devedor  C - Credor"}}},
    {"U150",
     {{50, "Código da Conta Referencial (Analíticas e Sintéticas)"},
      {255, "Descrição da Conta Referencial"},
      {1, "Indicador do Tipo da Conta: S - Sintética  A - Analítica "},
      {3, "Nível da Conta "},
      {2, "Natureza da Conta: 04 - Contas de Resultado "},
      {255, "Código da Conta Sintética de Nível Imediatamente Superior "},
      {21, "Valor Total Transferido para a Conta Referencial."},
      {1, "Indicador do Sinal do Saldo Final da Conta: C - Credor   D - Devedor"}}},
    {"U180", {{255, "Código"}, {255, "Descrição "}, {21, "Valor"}}},
    {"U182", {{6, "Código"}, {255, "Descrição"}, {21, "Valor "}}},
    {"W100",
     {{255, "Nome do Grupo Multinacional"},
      {1, "Identifica se a Entidade é Controladora Final do Grupo Multinacional S- SIM N- NÃO"},
      {255, "Nome da Controladora Final."},
      {2, "Jurisdição de Residência Tributária do Controlador Final, conforme tabela do Sped."},
      {14, "CNPJ da Controladora Final"},
      {1, "Entidade responsável pela entrega da Declaração País a País"},
      {1,
       "Identifica a Modalidade da Declaração País-a-País. 1 - Entidade substituta 2 - Preenchimento local."},
      {255, "Nome da Entidade Substituta(ou outra entidade na condição de entrega local)"},
      {2, "Jurisdição de Residência Tributária da Entidade Substituta."},
      {14, "CNPJ da Entidade Substituta."},
      {8, "Data de Incio do Período Societário", true},
      {8, "Data Final do Período Societário", true},
      {3, "Moeda"},
      {2,
       "Idioma utilizado nas Declarações e Temos Inclusos na Declaração País-a-País: PT - Português EN - Inglês ES - Espanhol"}}},
    {"W200",
     {{2, "Jurisdição de Residência Tributária, conforme tabela do Sped."},
      {19, "Receita Provenientes de Partes Não Relacionadas em Moeda Estrangeira."},
      {19, "Receita Provinientes de Partes Não Relacionadas."},
      {19, "Receita Provinientes de Partes Relacionadas em Moeda Estrangeira."},
      {19, "Receita Provinientes de Partes Relacionadas."},
      {19, "Receita Total em Moeda Estrangeira."},
      {19, "Receita Total."},
      {19,
       "Imposto de renda, em moeda estrangeira, de todas as entidades integrantes do grupo multinacional."},
      {19, "Lucro ou Prejuízo Antes do IR."},
      {19, "Imposto de Renda Pago, em moeda estrangeira."},
      {19, "Imposto de Renda Pago"},
      {19, "Imposto de Renda Devido, em moeda estrangeira."},
      {19, "Imposto de Renda Devido."},
      {19, "Capital Social em Moeda Estrangeira"},
      {19, "Capital Social."},
      {19, "Lucros Acumulados em Moeda Estrangeira."},
      {19, "Lucro Acumulados."},
      {19, "Ativos Tangíveis em Moeda Estrangeira"},
      {19, "Ativos Tangíveis"},
      {7, "Número de Empregados."}}},
    {"W250",
     {{2,
       "Jurisdição Tributária de Organização ou Corporação, se diferente da jurisdição de residência tributária, conforme tabela do Sped"},
      {255, "Nome/Razão Social da Entidade Integrante"},
      {255, "Tax Identification Number (TIN)"},
      {2, "Jurisdição de Emissão do TIN, conforme tabela do Sped"},
      {255, "Número de Identificação"},
      {2, "Jurisdição de Emissão do NI, conforme tabela do Sped"},
      {2, "Tipo do NI"},
      {7,
       "Tipo do Endereço: OECD301 - Residencial ou Comercial OECD302 - Residencial OECD303 - Comercial OECD304 - Escritório Registrado OECD305 - Não Especificado"},
      {150,
       "Deve ser fornecido, em texto livre, o endereço completo de residência permanente da entidade integrante reportada."},
      {15, "Número de telefone completo da entidade integrante reportada."},
      {115, "Endereço de e-mail para contato com a entidade integrante reportada."},
      {1, "Pesquisa e Desenvolvimento: S - Sim N - Não"},
      {1, "Gestão de Propriedade Intelectual: S - Sim N - Não"},
      {1, "Compras: S - Sim N - Não"},
      {1, "Manufatura ou Produção: S - Sim N - Não"},
      {1, "Vendas, Marketing ou Distribuição: S - Sim N - Não"},
      {1, "Serviços Administrativos de Gestão ou de Suporte: S - Sim N - Não"},
      {1, "Prestação de Serviços a Partes Não Relacionadas: S - Sim N - Não"},
      {1, "Departamento Financeiro do Grupo: S - Sim N - Não"},
      {1, "Serviços Financeiros Regulamentados: S - Sim N - Não"},
      {1, "Seguro: S - Sim N - Não"},
      {1, "Gestão de Ações e Outros Instrumentos de Capital: S - Sim N - Não"},
      {1, "Inativa: S - Sim N - Não"},
      {1, "Outros: S - Sim N - Não"},
      {255, "Descrição da Atividade Econômica Desempenhada"},
      {1000, "Outras Informações"}}},
    {"W300",
     {{255,
       "Jurisdição Tributária de Organização ou Corporação, se diferente da jurisdição de residência tributária, conforme tabela do Sped"},
      {1,
       "O campo \"Receitas Provenientes de Partes Não Relacionadas\"(W200.VL_REC_NAO_REL) é tratado nestas observações adicionais? S - Sim N - Não"},
      {1,
       "O campo \"Receitas Provenientes de Partes Relacionadas\" (W200.VL_REC_REL) é tratado nestas observações adicionais? S - Sim N - Não"},
      {1,
       "O campo \"Receita Total\" (W200.VL_REC_TOTAL) é tratado nestas observações adicionais? S - Sim N - Não"},
      {1,
       "O campo \"Lucro ou Prejuízo antes do IR\" (W200.VL_LUC_PREJ_ANTES_IR) é tratado nestas observações adicionais? S - Sim N - Não"},
      {1,
       "O campo \"Imposto de Renda Pago\" (W200.VL_IR_PAGO) é tratado nestas observações adicionais? S - Sim N - Não"},
      {1,
       "O campo \"Imposto de Renda Devido\" (W200.VL_IR_DEVIDO) é tratado nestas observações adicionais? S - Sim N - Não"},
      {1,
       "O campo \"Capital Social\" (W200.VL_CAP_SOC) é tratado nestas observações adicionais? S - Sim N - Não"},
      {1,
       "O campo \"Lucros Acumulados\" (W200.VL_LUC_ACUM) é tratado nestas observações adicionais? S - Sim N - Não"},
      {1,
       "O campo \"Ativos Tangíveis\" (W200.VL_ATIV_TANG) é tratado nestas observações adicionais? S - Sim N - Não"},
      {1,
       "O campo \"Número de Empregados\" (W200.NUM_EMP) é tratado nestas observações adicionais? S - Sim N - Não"},
      {4000, "Observações."},
      {7, "Indicador de fim das  obs ervações"}}},
};

// The message expected once for each register call made while no run is open; aceita compares the
// complete list of messages against copies of it.
const std::string guarda =
    cp("-0   Função Inicia_SPED não foi chamada antes de chamar uma função de registro");

// The normalised fields of an output line "|code|f1|...|fn|", each with its "|".
std::vector<std::string> campos_da_linha(const std::string &linha) {
  // Splits after the fixed prefix "|T030|", which is six characters, so only four-character codes
  // work. "|T030|01012016|31032016|T01|" gives "01012016|", "31032016|" and "T01|". An empty field
  // gives a lone "|", so the number of items still equals the number of fields.
  std::vector<std::string> campos;
  std::size_t inicio = 6, fim;
  while ((fim = linha.find('|', inicio)) != std::string::npos) {
    campos.push_back(linha.substr(inicio, fim + 1 - inicio));
    inicio = fim + 1;
  }
  return campos;
}

// Inverse of campos_da_linha: each field must already end in its own "|", since none is added
// between them here.
std::string linha_de(const std::string &codigo, const std::vector<std::string> &campos) {
  std::string linha = "|" + codigo + "|";
  for (const auto &campo : campos)
    linha += campo;
  return linha;
}

// Heading and trace lines of one call with these arguments, whose normalised
// fields make `linha`. A converted date shows its converted value in the place
// of the argument.
std::vector<std::string> rastro(const std::string &codigo,
                                const std::vector<std::string> &argumentos,
                                const std::string &linha) {
  // An unknown code makes at() throw, so a register needs an entry in campos_de before it can be
  // traced.
  const auto normalizados = campos_da_linha(linha);
  const auto &campos = campos_de.at(codigo);
  // These checks record a mismatch without stopping the function, which is why the loop below is
  // bounded by the shorter of the two lists.
  EXPECT_EQ(normalizados.size(), campos.size()) << codigo;
  EXPECT_EQ(argumentos.size(), campos.size()) << codigo;
  // A block starts with an empty line, which separates it from the previous one in the error file,
  // followed by the register heading.
  std::vector<std::string> saida = {"", " REGISTRO " + codigo};
  for (std::size_t i = 0; i < std::min(normalizados.size(), argumentos.size()); ++i) {
    const auto &normalizado = normalizados[i];
    // Dropping the final "|" leaves the converted date: "01/01/2016" is traced as "01012016 ->
    // 01012016|". A date that could not be read leaves nothing on the left, giving " -> |".
    const auto recebido =
        campos[i].data ? normalizado.substr(0, normalizado.size() - 1) : argumentos[i];
    // Only the label goes through cp(); arguments with accents must arrive already converted, as
    // they do in the tables of valid calls.
    saida.push_back("\t" + cp(campos[i].descricao) + "\t" + recebido + " -> " + normalizado);
  }
  return saida;
}

// The block is taken by value because lines are appended to it. The messages must be listed in the
// order in which the register reports them, since the result is compared with the whole error
// file.
std::string com_erros(std::vector<std::string> bloco, std::initializer_list<const char *> erros) {
  bloco.push_back("");
  bloco.push_back("\tErro(s) do Registro:");
  for (const char *erro : erros)
    bloco.push_back("\t  " + cp(erro));
  return linhas(bloco);
}

// Returns a reference into the library's own table, so each use reads the counters as they stand
// at that moment.
const fiscarel::Registro_Info &info(const std::string &codigo) {
  return fiscarel::Tabela_Registros[fiscarel::Indice_Registro(codigo)];
}

// An accepted call: the arguments and the exact line written.
struct Chamada {
  // The code selects both the writer to call and the entry in campos_de.
  std::string codigo;
  // Arguments as a caller would pass them, before any cleaning.
  std::vector<std::string> campos;
  // Starts and ends with "|", as campos_da_linha expects, and already carries the cp() conversion
  // where it has accents.
  std::string linha;
};

// Between them these cases pin the cleaning rules. Amounts lose sign, thousands point and blanks
// ("-1.500,00" becomes "1500,00", "-12 345" becomes "12345"). Text loses leading blanks but keeps
// trailing ones, and "Ajustes!|" loses both final marks. The filled T120 call must stay ahead of
// the empty one, because excede_todos uses the first entry of each register.
const std::vector<Chamada> validas_t = {
    {"T030", {"01/01/2016", "31/03/2016", "T01"}, "|T030|01012016|31032016|T01|"},
    {"T120", {"1", cp("Receita líquida"), "-1.500,00"}, cp("|T120|1|Receita líquida|1500,00|")},
    {"T120", {"", "", ""}, "|T120||||"},
    {"T150", {"2.1", "Custos", "-250,5"}, "|T150|2.1|Custos|250,5|"},
    {"T170", {"  3", "Despesas  ", "-0,5"}, "|T170|3|Despesas  |0,5|"},
    {"T181", {"4-A", "Ajustes!|", "-12 345"}, "|T181|4-A|Ajustes|12345|"},
};

// Positions matter: the tests below take entry 1 as the U100 call and entry 2 as the U150 call. A
// new case should go after them, or those indices must change too.
const std::vector<Chamada> validas_u = {
    // U030 dates skip the date conversion: digits pass as they are.
    {"U030", {"01092015", "30/09/2015", "A09"}, "|U030|01092015|30092015|A09|"},
    {"U100",
     {"1.01", cp("Ativo Circulante"), "S", "-2", "01", "1", "-1.000,00", "D", "-500,00", "-200,00",
      "-1.300,00", "C"},
     "|U100|1.01|Ativo Circulante|S|2|01|1|1000,00|D|500,00|200,00|1300,00|C|"},
    {"U150",
     {"3.01", "Receitas", "A", "-3", "03", "3", "-2.000,00", "C"},
     "|U150|3.01|Receitas|A|3|03|3|2000,00|C|"},
    {"U180", {"10", cp("Doações"), "-100"}, cp("|U180|10|Doações|100|")},
    {"U182", {"ABC123", "Item", "-5,5"}, "|U182|ABC123|Item|5,5|"},
};

// Must be defined before validas_w, which copies it during initialisation; objects at namespace
// scope in one source file are initialised in order of definition. Its length equals the maximum
// of the twelfth W300 field.
const std::string texto_4000(4000, 'o');

// W100 must stay first, since the uniqueness test takes entry 0, and must appear only once, since
// a second call in one run is refused. The argument counts have to agree with campos_de: 11 + 13 +
// 2 = 26 for W250 and 1 + 10 + 2 = 13 for W300.
const std::vector<Chamada> validas_w = {
    // W100 does not check its dates: an unreadable one is written empty.
    {"W100",
     {"Grupo", "S", "Controladora", "BR", "11.222.333/0001-81", "-1", "-2", "Substituta", "US", "",
      "31/02/2016", "31/12/2016", "BRL", "PT"},
     "|W100|Grupo|S|Controladora|BR|11222333000181|1|2|Substituta|US|||31122016|BRL|PT|"},
    // Fields 4, 8 and 9 are text: points and signs survive there only.
    {"W200",
     {"BR",  "1.234,56", "-2",      "1.234,56", "-4",  "-5",  "-6",  "-7,5", "-500,00", "-10",
      "-11", "-12",      "-500,00", "-14",      "-15", "-16", "-17", "-18",  "-19",     "-1.200"},
     "|W200|BR|1234,56|2|1.234,56|4|5|6|-7,5|-500,00|10|11|12|500,00|14|15|16|17|18|19|1200|"},
    {"W250",
     junta({{"BR", "Entidade", "TIN-1", "US", "NI 1", "BR", "CN", "OECD301", "Rua A, 1",
             "+55 11 5555", "a@b.com"},
            repete(13, "N"),
            {cp("Comércio"), "Outras"}}),
     cp("|W250|BR|Entidade|TIN-1|US|NI 1|BR|CN|OECD301|Rua A, 1|+55 11 5555|a@b.com|N|N|N|N|N|"
        "N|N|N|N|N|N|N|N|Comércio|Outras|")},
    // A text of exactly 4000 characters leaves no observation.
    {"W300", junta({{"BR"}, repete(10, "S"), {texto_4000, "FIMOBS7"}}),
     "|W300|BR|S|S|S|S|S|S|S|S|S|S|" + texto_4000 + "|FIMOBS7|"},
};

class Blocos : public Execucao {
protected:
  // Refused without a run, all accepted in one, refused again once it is closed.
  void aceita(const std::vector<Chamada> &chamadas) {
    // Valid arguments are used on purpose, so that the missing run is the only possible reason for
    // the refusal.
    for (const auto &chamada : chamadas)
      EXPECT_EQ(escreve(chamada.codigo, chamada.campos), -1);
    // A refused call must leave no trace on disk, not even an error file.
    EXPECT_TRUE(std::filesystem::is_empty(saida));

    inicia();
    std::vector<std::string> esperado;
    // Counted per register because a table may hold several calls of one code: T120 occurs twice
    // in validas_t and must end with Qtd_OK equal to 2.
    std::map<std::string, int> quantas;
    for (const auto &chamada : chamadas) {
      EXPECT_EQ(escreve(chamada.codigo, chamada.campos), 0) << chamada.linha;
      esperado.push_back(chamada.linha);
      ++quantas[chamada.codigo];
    }
    // Compares the whole file, so order of writing and absence of extra lines are checked along
    // with the content.
    EXPECT_EQ(sped(), linhas(esperado));
    EXPECT_FALSE(existe("erro.txt"));
    // The counters are read while the run is still open, before Finaliza_SPED is called.
    for (const auto &[codigo, n] : quantas) {
      EXPECT_EQ(info(codigo).Qtd_OK, n) << codigo;
      EXPECT_EQ(info(codigo).Qtd_Erros + info(codigo).Qtd_Obs, 0) << codigo;
    }
    Finaliza_SPED();

    // The same calls again after closing: they must be refused as before the run, and the finished
    // file must keep exactly its earlier content.
    for (const auto &chamada : chamadas)
      EXPECT_EQ(escreve(chamada.codigo, chamada.campos), -1);
    EXPECT_EQ(sped(), linhas(esperado));
    EXPECT_FALSE(existe("erro.txt"));
    // One message for each refused call, before and after the run, and none from the accepted
    // ones. The six calls of validas_t therefore give 12.
    EXPECT_EQ(mensagens, repete(2 * static_cast<int>(chamadas.size()), guarda));
  }

  // One call per register with every field one character over its maximum
  // (dates that are converted keep their valid argument): each field is cut,
  // leaves its observation in field order, and the line is still written.
  void excede_todos(const std::vector<Chamada> &validas) {
    // All registers of the table share this one run, so the expected contents of both files are
    // gathered in the loop and compared once at the end.
    inicia();
    std::vector<std::string> esperado_sped, esperado_erro;
    for (const auto &base : validas) {
      // Relies on the counter being zero when the run starts. The accepted call further down
      // raises it to 1, so the second, empty T120 entry is skipped.
      if (info(base.codigo).Qtd_OK > 0) continue; // the first valid call of each register
      const auto &campos = campos_de.at(base.codigo);
      // Copies, because both lists are altered field by field while the table of valid calls is
      // constant. Converted dates keep the values copied here.
      auto argumentos = base.campos;
      auto normalizados = campos_da_linha(base.linha);
      std::vector<std::string> observacoes;
      for (std::size_t i = 0; i < campos.size(); ++i) {
        // The valid field without its closing "|", already in the form the writer would give it.
        const auto valido = normalizados[i].substr(0, normalizados[i].size() - 1);
        if (campos[i].data) continue;
        // Building on the normalised value means cleaning removes nothing and the length stays one
        // over the limit. For the T120 amount "1500,00" has 7 characters and the maximum is 21, so
        // 15 nines are added to reach 22. The valid value must never be longer than maximo + 1, as
        // the unsigned subtraction would wrap around.
        argumentos[i] = valido + std::string(campos[i].maximo + 1 - valido.size(), '9');
        // Codes that already fill their field come back intact after the cut: "T01" is sent as
        // "T019" and returns to "T01". That is why the validity checks still pass and the line can
        // be written.
        normalizados[i] = argumentos[i].substr(0, campos[i].maximo) + "|";
        // For a 21-character field the text ends in "Permitido: 21; Passados: 22".
        observacoes.push_back("\t  " + cp(campos[i].descricao) +
                              "\tQuantidade de caracteres maior que o permitido - Permitido: " +
                              std::to_string(campos[i].maximo) +
                              "; Passados: " + std::to_string(campos[i].maximo + 1));
      }
      const auto linha = linha_de(base.codigo, normalizados);
      // Excess length is not an error: the call must still return 0.
      EXPECT_EQ(escreve(base.codigo, argumentos), 0) << base.codigo;
      EXPECT_EQ(info(base.codigo).Qtd_OK, 1) << base.codigo;
      // Counts calls with observations, not the observations themselves: T120 leaves three lines
      // in the error file but adds only 1 here.
      EXPECT_EQ(info(base.codigo).Qtd_Obs, 1) << base.codigo;
      esperado_sped.push_back(linha);
      // The trace shows the full argument on the left and the cut field on the right, so it needs
      // the lengthened arguments and the line built from the cut values.
      auto bloco = rastro(base.codigo, argumentos, linha);
      bloco.push_back("");
      bloco.push_back(cp("\tObservação do Registro:"));
      bloco.insert(bloco.end(), observacoes.begin(), observacoes.end());
      esperado_erro.insert(esperado_erro.end(), bloco.begin(), bloco.end());
    }
    // Written lines and observations must both be there, since a cut field sends the call to both
    // files.
    EXPECT_EQ(sped(), linhas(esperado_sped));
    EXPECT_EQ(erro(), linhas(esperado_erro));
  }

  // A call whose outcome is either its line (starting "|") or its last error line.
  void confere(const std::string &codigo, const std::vector<std::string> &campos,
               const std::string &esperado) {
    // Adds the register and the expected text to any failure message; without it, failures from
    // the callers' loops would all point at the same lines.
    SCOPED_TRACE(codigo + " " + esperado);
    // The first character chooses the branch, so esperado must not be empty.
    if (esperado.front() == '|') {
      // A fatal check leaves only this function, so the file is not compared after a wrong return
      // value, while the caller's loop goes on to its next case.
      ASSERT_EQ(escreve(codigo, campos), 0);
      // Earlier cases of the same run are still in the file, so only the last line belongs to this
      // call. The text is compared without cp(), so expected lines given here must be free of
      // accents.
      EXPECT_EQ(linhas_de(sped()).back(), esperado);
    } else {
      ASSERT_EQ(escreve(codigo, campos), -1);
      // Only the final message is seen, so a refused case should break a single rule; an earlier
      // message in the same block would go unnoticed.
      EXPECT_EQ(linhas_de(erro()).back(), "\t  " + cp(esperado));
    }
  }
};

// The derived classes add nothing but a name: each gives its block a test suite of its own on the
// shared helpers.
class BlocoT : public Blocos {};
class BlocoU : public Blocos {};
class BlocoW : public Blocos {};

} // namespace

TEST_F(BlocoT, AceitaChamadasValidasSoComExecucaoAberta) { aceita(validas_t); }

TEST_F(BlocoT, Registro030ComTodasAsVerificacoesFalhando) {
  inicia();
  // Neither date reads: a nonexistent day, and digits without separators.
  EXPECT_EQ(escreve("T030", {"31/02/2016", "01092015", "A00"}), -1);
  // All three checks must report in one call, with no stop at the first. Both dates were emptied
  // by the conversion, so their messages end in ":: |", while the period is shown as received.
  // "A00" is valid in U030 but not here.
  EXPECT_EQ(erro(), com_erros(rastro("T030", {"31/02/2016", "01092015", "A00"}, "|T030|||A00|"),
                              {"-1   Data Inicial Inválida (DDMMAAAA) :: |",
                               "-2   Data Final Inválida (DDMMAAAA) :: |",
                               "-3  Período de Apuração Inválida :: A00|"}));
  // With its only call refused, the run must not have created the output file.
  EXPECT_FALSE(existe("SPEDECF.txt"));
  // One refused call counts as 1, although it produced three messages.
  EXPECT_EQ(info("T030").Qtd_Erros, 1);
}

TEST_F(BlocoT, Registro030AceitaSoTrimestresEDatasReais) {
  inicia();
  struct Caso {
    // The last member is either the full output line or the single error message, as confere
    // expects.
    const char *inicio, *fim, *periodo, *esperado;
  } casos[] = {
      {"01/04/2016", "30/06/2016", "T02", "|T030|01042016|30062016|T02|"},
      {"01/07/2016", "30/09/2016", " T03", "|T030|01072016|30092016|T03|"},
      {"29/02/2016", "31/12/2016", "T04", "|T030|29022016|31122016|T04|"},
      // The start date is not compared with the end date.
      {"31/12/2016", "01/01/2016", "T01", "|T030|31122016|01012016|T01|"},
      {"01/01/2016", "31/03/2016", "A00", "-3  Período de Apuração Inválida :: A00|"},
      {"01/01/2016", "31/03/2016", "t01", "-3  Período de Apuração Inválida :: t01|"},
      {"01/01/2016", "31/03/2016", "T05", "-3  Período de Apuração Inválida :: T05|"},
      {"01/01/2016", "31/03/2016", "T0", "-3  Período de Apuração Inválida :: T0|"},
      {"01/01/2016", "31/03/2016", "", "-3  Período de Apuração Inválida :: |"},
      {"29/02/2015", "31/03/2015", "T01", "-1   Data Inicial Inválida (DDMMAAAA) :: |"},
      {"", "31/03/2015", "T01", "-1   Data Inicial Inválida (DDMMAAAA) :: |"},
      {"01/01/2016", "32/03/2016", "T01", "-2   Data Final Inválida (DDMMAAAA) :: |"},
  };
  // All cases share one run, so accepted calls also follow refused ones; a refusal must not block
  // later calls.
  for (const auto &caso : casos)
    confere("T030", {caso.inicio, caso.fim, caso.periodo}, caso.esperado);
}

TEST_F(BlocoT, CadaCampoAlemDoMaximoECortadoEObservado) { excede_todos(validas_t); }

TEST_F(BlocoU, AceitaChamadasValidasSoComExecucaoAberta) { aceita(validas_u); }

TEST_F(BlocoU, Registro030ComTodasAsVerificacoesFalhando) {
  inicia();
  // The slashes are removed without padding, so "1/2/2016" becomes "122016", six digits instead of
  // eight. "31022016" has the right length but names a day that does not exist, and "a01" fails on
  // its lower case.
  EXPECT_EQ(escreve("U030", {"1/2/2016", "31022016", "a01"}), -1);
  // Unlike T030, the messages show the digits that were refused, because no conversion has emptied
  // the fields.
  EXPECT_EQ(erro(),
            com_erros(rastro("U030", {"1/2/2016", "31022016", "a01"}, "|U030|122016|31022016|a01|"),
                      {"-1   Data Inicial Inválida (DDMMAAAA) :: 122016|",
                       "-2   Data Final Inválida (DDMMAAAA) :: 31022016|",
                       "-3  Período de Apuração Inválida :: a01|"}));
  EXPECT_FALSE(existe("SPEDECF.txt"));
}

TEST_F(BlocoU, Registro030NaoConverteDatas) {
  inicia();
  struct Caso {
    // Slashes, points and hyphens are all dropped from dates: "01.01.2016" and "31-12-2016" are
    // accepted as "01012016" and "31122016". The result must still be a real day, so "29022015"
    // fails.
    const char *inicio, *fim, *periodo, *esperado;
  } casos[] = {
      {"10/11/2016", "10112016", "A12", "|U030|10112016|10112016|A12|"},
      {"01.01.2016", "31-12-2016", "T04", "|U030|01012016|31122016|T04|"},
      {"01012016", "31012016", "A00", "|U030|01012016|31012016|A00|"},
      {"1/2/2016", "10112016", "A01", "-1   Data Inicial Inválida (DDMMAAAA) :: 122016|"},
      {"29022015", "10112016", "A01", "-1   Data Inicial Inválida (DDMMAAAA) :: 29022015|"},
      {"10112016", "", "A01", "-2   Data Final Inválida (DDMMAAAA) :: |"},
      {"10112016", "10112016", "a01", "-3  Período de Apuração Inválida :: a01|"},
      {"10112016", "10112016", "A1", "-3  Período de Apuração Inválida :: A1|"},
      {"10112016", "10112016", "A13", "-3  Período de Apuração Inválida :: A13|"},
  };
  for (const auto &caso : casos)
    confere("U030", {caso.inicio, caso.fim, caso.periodo}, caso.esperado);
}

TEST_F(BlocoU, Registro100ComTodasAsVerificacoesFalhando) {
  inicia();
  // A copy of the valid U100 call. The zero-based positions 2, 7 and 11 changed below are fields
  // 3, 8 and 12, the three indicators; everything else stays valid, so exactly three messages are
  // expected.
  auto campos = validas_u[1].campos;
  campos[2] = "X";
  campos[7] = "";
  campos[11] = "Z";
  EXPECT_EQ(escreve("U100", campos), -1);
  EXPECT_EQ(
      erro(),
      com_erros(rastro("U100", campos,
                       "|U100|1.01|Ativo Circulante|X|2|01|1|1000,00||500,00|200,00|1300,00|Z|"),
                {"-1  Indicador do Tipo de Conta Inválida:: X|",
                 "-2   Indicador da Situação do Saldo Inicial Inválida:: |",
                 "-3   Indicador da Situação do Saldo Final Inválida:: Z|"}));
  // Three failed checks still make one refused call, and a refused call must not count as accepted
  // as well.
  EXPECT_EQ(info("U100").Qtd_Erros, 1);
  EXPECT_EQ(info("U100").Qtd_OK, 0);
}

TEST_F(BlocoU, Registro150ComTodasAsVerificacoesFalhando) {
  inicia();
  // Starts from the valid U150 call and puts lower-case letters in its two indicators, fields 3
  // and 8; both must be refused, since "s" and "d" do not stand for "S" and "D".
  auto campos = validas_u[2].campos;
  campos[2] = "s";
  campos[7] = "d";
  EXPECT_EQ(escreve("U150", campos), -1);
  EXPECT_EQ(erro(), com_erros(rastro("U150", campos, "|U150|3.01|Receitas|s|3|03|3|2000,00|d|"),
                              {"-1  Indicador do Tipo de Conta Inválida:: s|",
                               "-2  Indicador do Sinal do Saldo Final Inválida:: d|"}));
}

TEST_F(BlocoU, IndicadoresDeContaSaoMaiusculos) {
  inicia();
  struct Caso {
    const char *codigo;
    // One-based, matching the field order of the register, so 3 is the account type indicator.
    std::size_t campo;
    // A single blank is cleaned to nothing, so " " and "" are expected to give the same message,
    // ending in ":: |".
    const char *valor, *esperado;
  } casos[] = {
      {"U100", 3, "A", "|U100|1.01|Ativo Circulante|A|2|01|1|1000,00|D|500,00|200,00|1300,00|C|"},
      {"U100", 8, "C", "|U100|1.01|Ativo Circulante|S|2|01|1|1000,00|C|500,00|200,00|1300,00|C|"},
      {"U100", 12, "D", "|U100|1.01|Ativo Circulante|S|2|01|1|1000,00|D|500,00|200,00|1300,00|D|"},
      {"U150", 3, "S", "|U150|3.01|Receitas|S|3|03|3|2000,00|C|"},
      {"U150", 8, "D", "|U150|3.01|Receitas|A|3|03|3|2000,00|D|"},
      {"U100", 3, "a", "-1  Indicador do Tipo de Conta Inválida:: a|"},
      {"U100", 8, "d", "-2   Indicador da Situação do Saldo Inicial Inválida:: d|"},
      {"U100", 12, "c", "-3   Indicador da Situação do Saldo Final Inválida:: c|"},
      {"U150", 3, " ", "-1  Indicador do Tipo de Conta Inválida:: |"},
      {"U150", 8, "c", "-2  Indicador do Sinal do Saldo Final Inválida:: c|"},
      {"U150", 8, "", "-2  Indicador do Sinal do Saldo Final Inválida:: |"},
      {"U100", 3, "", "-1  Indicador do Tipo de Conta Inválida:: |"},
  };
  for (const auto &caso : casos) {
    // The std::string makes this a comparison of text; two const char pointers would be compared
    // by address. The copy is made anew in each pass, so one case's change does not reach the
    // next.
    auto campos = (caso.codigo == std::string("U100") ? validas_u[1] : validas_u[2]).campos;
    // Turns the one-based field number into an index: field 12 is element 11.
    campos[caso.campo - 1] = caso.valor;
    confere(caso.codigo, campos, caso.esperado);
  }
}

// U030 also takes part with its dates, as they are not converted: "01092015" is sent as
// "010920159" and cut back to a valid date.
TEST_F(BlocoU, CadaCampoAlemDoMaximoECortadoEObservado) { excede_todos(validas_u); }

TEST_F(BlocoW, AceitaChamadasValidasSoComExecucaoAberta) { aceita(validas_w); }

TEST_F(BlocoW, SoW100EUnicoNaExecucao) {
  inicia();
  const auto &w100 = validas_w[0];
  EXPECT_EQ(escreve("W100", w100.campos), 0);
  // The repeat differs in name and start date, which shows that the register itself is limited to
  // one per run, not just identical lines. The start date is readable this time, so the expected
  // trace holds "01012016" where the first call left an empty field.
  auto segunda = w100.campos;
  segunda[0] = "Outro";
  segunda[10] = "01/01/2016";
  EXPECT_EQ(escreve("W100", segunda), -1);
  std::vector<std::string> esperado = {w100.linha};
  for (const auto *codigo : {"W200", "W250", "W300"}) {
    // The result is dereferenced at once, so each of the three codes must have an entry in
    // validas_w.
    const auto &chamada = *std::find_if(validas_w.begin(), validas_w.end(),
                                        [&](const Chamada &c) { return c.codigo == codigo; });
    // The very same arguments are repeated, so identical lines are accepted for these registers
    // and each is written again.
    for (int vez = 0; vez < 3; ++vez) {
      EXPECT_EQ(escreve(codigo, chamada.campos), 0) << codigo;
      esperado.push_back(chamada.linha);
    }
    EXPECT_EQ(info(codigo).Qtd_OK, 3);
  }
  // One W100 line plus nine others; the refused repeat must not appear among them.
  EXPECT_EQ(sped(), linhas(esperado));
  // The refused call is traced in full before its message, and this block is all the error file
  // may hold, as the ten accepted calls leave nothing there.
  EXPECT_EQ(erro(),
            com_erros(rastro("W100", segunda,
                             "|W100|Outro|S|Controladora|BR|11222333000181|1|2|Substituta|US||"
                             "01012016|31122016|BRL|PT|"),
                      {"-1   Só deve haver 1(um) RegistroW100 no arquivo do SPEDECF :: Função "
                       "RegistroW100 chamada mais de 1(uma) vez"}));
  // The refusal must leave the count of the first, accepted W100 call untouched.
  EXPECT_EQ(info("W100").Qtd_OK, 1);
  EXPECT_EQ(info("W100").Qtd_Erros, 1);
}

// The W100 start date is skipped as a converted date, so "31/02/2016" stays and is written empty
// without an observation. The W300 text grows from 4000 to 4001 characters and is cut back.
TEST_F(BlocoW, CadaCampoAlemDoMaximoECortadoEObservado) { excede_todos(validas_w); }
