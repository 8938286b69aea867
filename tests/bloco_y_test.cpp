// Block Y writers: accepted lines, whole diagnostics blocks and edge cases.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "apoio.h"

using namespace teste;

namespace {

// Runs each of the 22 Block Y writers through escreve and compares the results with literal text:
// the return value, the line added to the SPED output and what the call leaves in erro.txt. The
// accepted calls in aceitos() are the shared base: one test writes them all in order, and
// validos() hands out copies whose fields other tests replace to trigger a chosen check. Whole
// diagnostics blocks are rebuilt by bloco() from the field descriptions, while chama() reduces a
// block to its error and observation lines. inicia() has to come before the writers, because
// without a running session they return -1 and write nothing. Output grows through a test, so the
// per-call checks note the sizes before a call and look at what was added after them.
const std::string cnpj = "11222333000181";
// Same number as cnpj except for the last check digit. The weighted sum for that digit is 120, and
// 120 mod 11 is 10, so it must be 11 - 10 = 1. Ending in 2, it has the right length and characters
// and fails on the check digit alone.
const std::string cnpj_errado = "11222333000182";
// Valid by the same kind of rule: the first weighted sum is 295, remainder 9, digit 2; the second
// is 347, remainder 6, digit 5. Records that take both kinds of number accept it, and those
// limited to a CNPJ must reject it.
const std::string cpf = "52998224725";

// Field descriptions of each writer, as its trace lines show them.
const std::map<std::string, std::vector<std::string>> descricoes = {
    {"Y520",
     {"Tipo: R - Rendimentos Recebidos; P – Pagamentos   ",
      "Código do País                                    ",
      "Forma de Recebimento/Pagamento                    ",
      "Natureza da Operação                              ",
      "Valor                                             "}},
    {"Y540", {"CNPJ              ", "Receita de Vendas ", "CNAE              "}},
    {"Y550",
     {"CNPJ: CNPJ da Comercial Exportadora adquirente.",
      "Código NCM (Nomenclatura Comum do Mercosul).",
      "Valor da Venda: Valor da mercadoria vendida. Deve-se totalizar o valor da venda por código NCM e Comercial Exportadora."}},
    {"Y560",
     {"CNPJ: CNPJ da empresa produtora ou vendedora",
      "Código NCM (Nomenclatura Comum do Mercosul).   ",
      "Valor da Compra: Valor de aquisição do produto. Deve-se totalizar o valor da compra por código NCM e produtor ou vendedor.",
      "Valor da Exportação: Valor da operação de exportação. Deve-se totalizar o valor exportado por código NCM e produtor ou vendedor. "}},
    {"Y570",
     {"CNPJ", "Nome Empresarial", "Indicador de Órgão Público: S - Sim N – Não",
      "Código de Receita Utilizado Para Recolhimento na Fonte", "Rendimento Bruto",
      "IR Retido na Fonte", "CSLL Retida na Fonte"}},
    {"Y580",
     {"CNPJ do Beneficiário", "Tipo de Beneficiário da Doação", "Forma de Doação", "Valor"}},
    {"Y590",
     {"Tipo do Ativo que Possui no Exterior  ", "Código do País                        ",
      "Discriminação                         ", "Valor Anterior                        ",
      "Valor Atual                           "}},
    {"Y600",
     {"Data da Alteração no Quadro Societário", "Data da Saída do Quadro Societário",
      "País de Residência ou Domicílio da Pessoa Física ou Jurídica. ",
      "Indicador de Qualificação do Sócio: PF - Pessoa Física PJ - Pessoa Jurídica FI Fundo de Investimento",
      "CPF ou CNPJ do Sócio ou Titular.", "Nome/Nome empresarial do Sócio ou Titular",
      "Qualificação do Sócio ou Titular",
      "Percentual Relativo à Participação da Pessoa Física ou Jurídica, Sócio ou Titular, no Capital Total.",
      "Percentual Relativo à Participação da Pessoa Física ou Jurídica, Sócio ou Titular, no Capital Votante",
      "CPF do Representante Legal: No caso de residente ou domiciliado no exterior ou de pessoa física residente no Brasil legalmente representada.",
      "Qualificação do Representante Legal", "Remuneração do Trabalho.", "Lucros/Dividendos.",
      "Juros Sobre o Capital Próprio.", "Demais Rendimentos.", "IR Retido na Fonte."}},
    {"Y612",
     {"CPF", "Nome", "Qualificação", "Rendimentos do Trabalho", "Demais Rendimentos",
      "IR Retido na Fonte"}},
    {"Y620",
     {"Data do Evento", "Indicador do Tipo de Relacionamento", "País", "CNPJ", "Nome Empresarial",
      "Valor Total da Participação em Reais (Cotação da data do evento).",
      "Valor Total da Participação em Moeda Original do País da Empresa Investida.",
      "Percentual de Participação no Capital Total da Coligada ou Controlada.",
      "Percentual de Participação no Capital Votante da Coligada ou Controlada",
      "Resultado de Equivalência Patrimonial",
      "Data da Primeira Aquisição da Participação Societária", "Sumário em Cartório",
      "Número do Registro no Cartório", "Nome do Cartório", "Laudo Protocolado na RFB",
      "Número do Processo"}},
    {"Y630",
     {"CNPJ", "Quantidade de Quotistas no Final do Período",
      "Quantidade de Quotas no Final do Período", "Patrimônio no Final do Período",
      "Data de Abertura", "Data de Encerramento"}},
    {"Y640",
     {"CNPJ do consórcio no qual a pessoa jurídica participou no período a que se refere esta declaração",
      "Condição do Declarante no Consórcio", "Receita do Consórcio",
      "CNPJ da Empresa Líder do Consórcio.", "Receita do Declarante no Consórcio"}},
    {"Y650",
     {"CNPJ da Empresa Participante do Consórcio. ",
      "Receita do Participante do Consórcio.      "}},
    {"Y660",
     {"CNPJ da Pessoa Jurídica Resultante do Evento.            ",
      "Nome Empresarial da Pessoa Jurídica Resultante do Evento.",
      "Percentual do Patrimônio Líquido Destinado               "}},
    {"Y671",
     {"Aquisição de Máquinas, Aparelhos, Instrumentos e Equipamentos Novos",
      "Doação aos Fundos dos Direitos da Criança e do Adolescente",
      "Doação aos Fundos Nacional, Estaduais ou Municipais do Idoso",
      "Aquisições para o Ativo Imobilizado", "Baixas do Ativo Imobilizado",
      "Bens Sujeitos ao Incentivo de que Trata a Lei no 11.051/2004 no Início do Período",
      "Bens Sujeitos ao Incentivo de que Trata a Lei no 11.051/2004 no Fim do Período",
      "Saldo de Créditos de CSLL sobre Depreciação no Início do Período",
      "Valor das Operações de Câmbio com Isenção de IOF",
      "Valor Total da Folha Sujeita à Alíquota Reduzida de que Trata a Lei nº 11.774/2008",
      "Alíquota Reduzida de que Trata a Lei no 11.774/2008",
      "Alteração de Capital na Forma dos art. 22 e 23 da Lei no 9.249/1995: 0 – Não Preenchido 1 – Não 2 – Sim",
      "Opção pela Escrituração, no Ativo, da Base de Cálculo Negativa da CSLL (MP no 1.807/1999, art.8º): 0 – Não Preenchido 1 – Não 2 – Sim "}},
    {"Y672",
     {"Capital Registrado do Ano Anterior", "Capital Registrado",
      "Estoques do Ano Anterior: Valor dos estoques no fim do “Ano Imediatamente Anterior”.",
      "Estoques: Valor dos estoques no fim do “Ano da Escrituração”",
      "Saldo de Caixa e Bancos do Ano Anterior", "Saldo de Caixa e Bancos",
      "Saldo de Aplicações Financeiras do Ano Anterior", "Saldo de Aplicações Financeiras",
      "Contas a Receber do Ano Anterior", "Contas a Receber", "Contas a Pagar do Ano Anterior",
      "Contas a Pagar", "Compras de Mercadorias no Ano-Calendário",
      "Compras de Elementos do Ativo no Ano-Calendário, Exceto os Classificáveis no Ativo Circulante e Ativo Não Circulante Realizável a Longo Prazo",
      "Receitas e Rendimentos Não Tributáveis ou Tributados Exclusivamente na Fonte",
      "Total do Ativo: Valor total do Ativo no fim do “Ano da Declaração”.",
      "Método de Avaliação de Estoques"}},
    {"Y680",
     {"Mês: 01 –  Janeiro 02 – Fevereiro 03 – Março 04 – Abril 05 – Maio 06 – Junho 07 – Julho 08 – Agosto 09 – Setembro 10 – Outubro 11 – Novembro  12 – Dezembro "}},
    {"Y681", {"Código       ", "Descrição    ", "Valor        "}},
    {"Y682",
     {"Mês: 01 – Janeiro 02 – Fevereiro 03 – Março 04 – Abril 05 – Maio 06 – Junho 07 – Julho 08 – Agosto 09 – Setembro 10 – Outubro 11 – Novembro 12 – Dezembro  ",
      "Acréscimo Patrimonial no Mês.                                                                                                                              "}},
    {"Y690",
     {"Mês: 01 – Janeiro 02 – Fevereiro 03 – Março 04 – Abril 05 – Maio 06 – Junho 07 – Julho 08 – Agosto 09 – Setembro 10 – Outubro 11 – Novembro 12 – Dezembro  ",
      "Receita bruta no mês                                                                                                                                       "}},
    {"Y720",
     {"Lucro líquido.", "Data do final do período de apuração do lucro líquido informado acima.",
      "Receita bruta do período anterior."}},
    {"Y800",
     {"Tipo do Documento: 001 - Memória de Cálculo - Incoporação 002 - Laudo de Avaliação a Valor Justo 003 - Outros",
      "Descrição do Conteúdo do Documento.", "Hash do arquivo incluído na escrituração",
      "Sequência de Bytes: Sequência de bytes que representem um único arquivo no formato RTF (Rich Text Format).  ",
      "Indicador de Fim do Arquivo RTF. Texto fixo contendo “Y800FIM”.                                             "}}};

// A field as given (UTF-8), as the trace line shows it before " -> " (a
// date shows its converted value) and as normalised, terminator included.
struct Campo {
  // The declaration order matters: members are initialised in this order, and the constructors
  // below build mostrado and saida from entrada, so entrada must stay first.
  std::string entrada, mostrado, saida;
  // For a field that normalisation leaves unchanged: it is shown as given and comes out with the
  // terminator added, so "999" is expected as "999 -> 999|". The constructor is not explicit,
  // which lets the tables list bare literals as fields.
  Campo(const char *valor) : entrada(cp(valor)), mostrado(entrada), saida(entrada + "|") {}
  // Needed beside the const char* overload for the named constants such as cnpj. A literal could
  // not reach a Campo through this one alone, since that would take two user-defined conversions
  // in a row.
  Campo(const std::string &valor) : Campo(valor.c_str()) {}
  // For a field that normalisation changes. The terminator is not added here, so the second
  // argument must carry it: {"ABCDEFG", "ABCDEF|"}.
  Campo(const char *valor, const char *normalizado)
      : entrada(cp(valor)), mostrado(entrada), saida(cp(normalizado)) {}
  // Lets a case pass computed strings, as the long Y800 document does. The text goes through
  // c_str(), so it would end at an embedded null character.
  Campo(const std::string &valor, const std::string &normalizado)
      : Campo(valor.c_str(), normalizado.c_str()) {}
  // For dates, where the trace shows the converted value instead of the input. A rejected date
  // converts to nothing, so {"31/13/2015", "", "|"} expects an empty text before the arrow and the
  // bare terminator after it.
  Campo(const char *valor, const char *convertido, const char *normalizado)
      : entrada(cp(valor)), mostrado(cp(convertido)), saida(cp(normalizado)) {}
};

// Picks out what is really passed to the writer; mostrado and saida are expectations and stay on
// the test side.
std::vector<std::string> entradas(const std::vector<Campo> &campos) {
  std::vector<std::string> valores;
  for (const auto &campo : campos)
    valores.push_back(campo.entrada);
  return valores;
}

// The block a call leaves in erro.txt: heading, trace lines, errors, observations.
std::string bloco(const std::string &codigo, const std::vector<Campo> &campos,
                  const std::vector<std::string> &erros,
                  const std::vector<std::string> &observacoes) {
  // An unknown code throws here instead of giving an empty expectation. The descriptions are
  // compared to the character, so their trailing spaces, dashes and final full stops are part of
  // the expected text and must not be tidied.
  const auto &descricao = descricoes.at(codigo);
  std::vector<std::string> texto = {"", " REGISTRO " + codigo};
  // Fields pair with descriptions by position. A case with more fields than the record has
  // descriptions throws at descricao.at(i); one with fewer just yields fewer trace lines, and the
  // comparison with erro.txt has to show it.
  for (std::size_t i = 0; i < campos.size(); ++i)
    texto.push_back("\t" + cp(descricao.at(i)) + "\t" + campos[i].mostrado + " -> " +
                    campos[i].saida);
  // A section with nothing to list is left out completely, its blank line and heading included.
  // When both are present the errors come first, as in the Y620 case, which has six errors and one
  // observation.
  if (!erros.empty()) {
    texto.insert(texto.end(), {"", "\tErro(s) do Registro:"});
    for (const auto &erro : erros)
      texto.push_back("\t  " + cp(erro));
  }
  if (!observacoes.empty()) {
    texto.insert(texto.end(), {"", cp("\tObservação do Registro:")});
    for (const auto &obs : observacoes)
      texto.push_back("\t  " + cp(obs));
  }
  return linhas(texto);
}

// The observation for a field cut to its maximum length, where passados is the length before the
// cut. ABCDEFG in a six-character field gives 6 and 7. The result has not been through cp: bloco()
// applies it to the whole text, while a caller comparing directly must pass a description already
// converted.
std::string excesso(const std::string &descricao, int permitido, int passados) {
  return descricao + "\tQuantidade de caracteres maior que o permitido - Permitido: " +
         std::to_string(permitido) + "; Passados: " + std::to_string(passados);
}

// One accepted call per writer, with the exact line it writes.
struct Aceito {
  // Doubles as the key into descricoes and as the search key in validos(), which stops at the
  // first match, so a second entry with the same code would not be reached there.
  std::string codigo;
  // The fields as a caller would type them, in the record's order and before cp, which validos()
  // applies.
  std::vector<std::string> campos;
  // The expected line without its line ending; the test appends "\r\n". It shows the normalised
  // values, so "1.000,50" appears as 1000,50 and "01/01/2015" as 01012015.
  std::string linha;
};

// The order of the entries is also the order of the calls in the first test, and so of the lines
// expected in the output. Changing a field here affects the cases in VerificacoesDeCadaRegistro
// too, as they replace some fields and keep the rest; each entry must therefore pass all the
// checks of its writer.
const std::vector<Aceito> &aceitos() {
  // Built once, on the first call, and shared from then on. That call comes from a running test,
  // when the cnpj and cpf constants it copies are already initialised.
  static const std::vector<Aceito> lista = {
      {"Y520", {"R", "105", "1", "12345", "1.000,50"}, "|Y520|R|105|1|12345|1000,50|"},
      {"Y540", {cnpj, "500,00", "4711302"}, "|Y540|11222333000181|500,00|4711302|"},
      {"Y550", {cnpj, "01012100", "250,00"}, "|Y550|11222333000181|01012100|250,00|"},
      {"Y560", {cpf, "01012100", "100,00", "150,00"}, "|Y560|52998224725|01012100|100,00|150,00|"},
      {"Y570",
       {cnpj, "Órgão Federal", "S", "5952", "1000,00", "15,00", "10,00"},
       "|Y570|11222333000181|Órgão Federal|S|5952|1000,00|15,00|10,00|"},
      {"Y580", {cnpj, "01", "07", "50,00"}, "|Y580|11222333000181|01|07|50,00|"},
      {"Y590",
       {"01", "249", "Imóvel em Miami", "100,00", "200,00"},
       "|Y590|01|249|Imóvel em Miami|100,00|200,00|"},
      {"Y600",
       {"01/01/2015", "31/12/2015", "105", "PF", cpf, "José da Silva", "01", "50,00", "50,00", "",
        "05", "1000,00", "2000,00", "300,00", "0", "150,00"},
       "|Y600|01012015|31122015|105|PF|52998224725|José da Silva|01|50,00|50,00||05|1000,00|"
       "2000,00|300,00|0|150,00|"},
      {"Y612",
       {cpf, "Maria Souza", "17", "1000,00", "0", "150,00"},
       "|Y612|52998224725|Maria Souza|17|1000,00|0|150,00|"},
      {"Y620",
       {"15/03/2015", "1", "249", cnpj, "Subsidiary Inc", "1000,00", "300,00", "100,00", "100,00",
        "50,00", "01022010", "S", "123", "Cartório Central", "N", ""},
       "|Y620|15032015|1|249|11222333000181|Subsidiary Inc|1000,00|300,00|100,00|100,00|50,00|"
       "01022010|S|123|Cartório Central|N||"},
      {"Y630",
       {cnpj, "12", "1000", "5000,00", "01/01/2015", "31/12/2015"},
       "|Y630|11222333000181|12|1000|5000,00|01012015|31122015|"},
      {"Y640", {cnpj, "1", "10000,00", "", "4000,00"}, "|Y640|11222333000181|1|10000,00||4000,00|"},
      {"Y650", {cnpj, "2500,00"}, "|Y650|11222333000181|2500,00|"},
      {"Y660", {cpf, "Nova Empresa", "100,00"}, "|Y660|52998224725|Nova Empresa|100,00|"},
      {"Y671",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "15,00", "1", "2"},
       "|Y671|1|2|3|4|5|6|7|8|9|10|15,00|1|2|"},
      {"Y672",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "3"},
       "|Y672|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|3|"},
      {"Y680", {"12"}, "|Y680|12|"},
      {"Y681", {"A1", "Receita de vendas", "10,00"}, "|Y681|A1|Receita de vendas|10,00|"},
      {"Y682", {"01", "500,00"}, "|Y682|01|500,00|"},
      {"Y690", {"12", "800,00"}, "|Y690|12|800,00|"},
      {"Y720", {"-1.000,00", "31/12/2015", "R$ 5.000"}, "|Y720|1000,00|31122015|5000|"},
      {"Y800",
       {"001", "Laudo de avaliação", "ABCDEF0123", "{\\rtf1 texto}", "Y800FIM"},
       "|Y800|001|Laudo de avaliação|ABCDEF0123|{\\rtf1 texto}|Y800FIM|"},
  };
  return lista;
}

// Returns a fresh vector, so a test can overwrite fields without touching the shared table. The
// values have been through cp and are ready for escreve; a replacement value has to be converted
// by the caller.
std::vector<std::string> validos(const std::string &codigo) {
  for (const auto &aceito : aceitos())
    if (aceito.codigo == codigo) {
      std::vector<std::string> campos;
      for (const auto &campo : aceito.campos)
        campos.push_back(cp(campo));
      return campos;
    }
  // A mistyped code stops the test here. Returning an empty list would instead hand the writer a
  // call with no fields and blame the writer for the result.
  throw std::invalid_argument("sem campos válidos para " + codigo);
}

// Adds nothing to Execucao; it gives these tests a suite name of their own, apart from the cases
// that need chama(). GoogleTest builds a new fixture object for each test.
class BlocoY : public Execucao {};

// Two phases over the same table: with a session running each call returns 0 and adds its line;
// after Finaliza_SPED the same valid calls return -1, which shows that the refusal comes from the
// missing session and not from the fields.
TEST_F(BlocoY, CadaEscritorGravaSuaLinhaESemExecucaoRecusa) {
  inicia();
  std::string esperado;
  for (const auto &aceito : aceitos()) {
    EXPECT_EQ(escreve(aceito.codigo, validos(aceito.codigo)), 0) << aceito.codigo;
    esperado += cp(aceito.linha) + "\r\n";
  }
  // Pins the size of the table. The loop passes for whatever entries it finds, so dropping a
  // writer from aceitos() would otherwise go unnoticed.
  EXPECT_EQ(aceitos().size(), 22u);
  // The whole output is compared at once, so an extra line, a missing one or a changed order fails
  // here even if each call returned 0.
  EXPECT_EQ(sped(), esperado);
  // Accepted calls with no observation leave no trace at all: the file must not even exist. If it
  // does, its content is printed with the failure.
  EXPECT_FALSE(existe("erro.txt")) << erro();
  Finaliza_SPED();

  // Drops whatever was reported during the first phase, so that the comparison below counts the
  // refusals alone.
  mensagens.clear();
  for (const auto &aceito : aceitos())
    EXPECT_EQ(escreve(aceito.codigo, validos(aceito.codigo)), -1) << aceito.codigo;
  const auto guarda =
      cp("-0   Função Inicia_SPED não foi chamada antes de chamar uma função de registro");
  // Exactly one identical message per refused call, 22 in all. The parentheses choose the
  // constructor that takes a count and a value.
  EXPECT_EQ(mensagens, std::vector<std::string>(aceitos().size(), guarda));
  // Neither the closing of the session nor the refused calls may add to the output.
  EXPECT_EQ(sped(), esperado);
}

// A call and the whole block it leaves in erro.txt: with every check failing
// (no line), or, for the writers without checks, with an over-long field.
struct Diagnostico {
  std::string codigo;
  // Each field carries its expected trace as well as its input, so a single list feeds both the
  // call and the expected block.
  std::vector<Campo> campos;
  // Errors are listed in the order the writer reports them, which need not be field order: in Y570
  // the indicator, field 3, is error -1 and the CNPJ, field 1, is error -2. The default for
  // observacoes lets most cases stop after the errors. Initialisation is by position, so an
  // accepted case has to write an empty error list before its observations and its line.
  std::vector<std::string> erros, observacoes = {};
  std::string linha = {}; // empty: the call is rejected
};

// Filler for the fields a case does not care about, so that the ones under test stand out in the
// long records.
std::vector<Campo> vazios(int quantidade) { return std::vector<Campo>(quantidade, Campo("")); }

// Joins pieces into one field list while keeping the positions. Y600 is built from 7 named fields,
// 3 blanks, 1 named field and 5 blanks, 16 in all, which puts "07" at field 11. The sizes must add
// up to the record's field count, or later values slide onto the wrong checks.
std::vector<Campo> junta(std::initializer_list<std::vector<Campo>> partes) {
  std::vector<Campo> todos;
  for (const auto &parte : partes)
    todos.insert(todos.end(), parte.begin(), parte.end());
  return todos;
}

// Compares each block as a single text, so heading, trace lines, numbering and spacing are all
// covered, along with the rule that a refused call adds no line to the output.
TEST_F(BlocoY, BlocosDeDiagnosticoCompletos) {
  const std::string a = std::string(150, 'a'), b = std::string(150, 'b');
  // The document is 302 characters long: 150 + 2 for the line break + 150. Without the break 300
  // remain, the number reported as passed, and the field holds 255, so all 150 of a and the first
  // 105 of b are kept.
  const std::string documento = a + "\r\n" + b, gravado = a + b.substr(0, 105);
  // Error texts are matched literally, including how many colons a writer puts before the value.
  // The value shown is the normalised one with its terminator, which is why a rejected date
  // appears as a bare "|". Y681 and Y800 have no errors: they are accepted with a shortened field
  // and one observation.
  const std::vector<Diagnostico> casos = {
      {"Y520",
       {"p", "999", "7", "", ""},
       {"-1   Tipo Inválido :: p|", "-2   Código do País Inválido :: 999|",
        "-3   Forma de Recebimento/Pagamento Inválido :: 7|"}},
      // Only a CNPJ is accepted here.
      {"Y540", {cpf, "", ""}, {"-1   CNPJ ou CPF Inválido :: 52998224725|"}},
      {"Y550", {"12345", "", ""}, {"-1   CNPJ ou CPF Inválido :: 12345|"}},
      {"Y560", {cnpj_errado, "", "", ""}, {"-1   CNPJ ou CPF Inválido :: 11222333000182|"}},
      {"Y570",
       {cnpj_errado, "Empresa", "X", "", "", "", ""},
       {"-1   Indicador de Órgão Público Inválido :: X|",
        "-2   CNPJ ou CPF Inválido :: 11222333000182|"}},
      {"Y580",
       {"123", "04", "08", ""},
       {"-1   CNPJ Inválido :: 123|", "-2   Tipo de Beneficiário da Doação Inválido :: 04|",
        "-3   Forma de Doação Inválido :: 08|"}},
      {"Y590", {"01", "0105", "Casa", "", ""}, {"-1   Código do País Inválido :: 0105|"}},
      {"Y600",
       junta({{{"01092015", "", "|"}, {"", "", "|"}, "999", "pj", "12345", "Nome", "10"},
              vazios(3),
              {"07"},
              vazios(5)}),
       {"-1   Data Inicial Inválida (DDMMAAAA) :: |", "-2   Data Final Inválida (DDMMAAAA) :: |",
        "-3   Código do País Inválido :: 999|",
        "-4   Indicador de Qualificação do Sócio Inválido :: pj|",
        "-5   CNPJ ou CPF Inválido :: 12345|",
        "-6   Qualificação do Sócio ou Titular Inválido :: 10|",
        "-7   Qualificação do Representante Legal Inválido :: 07|"}},
      {"Y612",
       {"123", "Nome", "16", "", "", ""},
       {"-1   CPF Inválido :: 123|",
        "-2   Qualificação: Qualificação do dirigente ou conselheiro Inválido :: 16|"}},
      // The first-acquisition date is text: its slashes stay and it is cut.
      {"Y620",
       junta({{{"32/01/2015", "", "|"}, "", "999", cnpj_errado},
              vazios(6),
              {{"01/02/2015", "01/02/20|"}, "s", "", "", "X", ""}}),
       {"-1   Data do Evento Inválida (DDMMAAAA) :: |", "-2   Código do País Inválido :: 999|",
        "-3   Sumário em Cartório Inválido :: s|", "-4   Laudo Protocolado na RFB Inválido :: X|",
        "-5   CNPJ Inválido :: 11222333000182|",
        "-6   Data da Primeira Aquisição da Participação Societária Inválida (DDMMAAAA) :: "
        "01/02/20|"},
       {excesso("Data da Primeira Aquisição da Participação Societária", 8, 10)}},
      {"Y630",
       {cpf, "", "", "", "", ""},
       {"-1   CNPJ ou CPF Inválido :: 52998224725|", "-2   Data Inicial Inválida (DDMMAAAA) :: |",
        "-3   Data Final Inválida (DDMMAAAA) :: |"}},
      {"Y640",
       {cnpj_errado, "3", "", "123", ""},
       {"-1   CNPJ do consórcio no qual a pessoa jurídica participou no período a que se refere "
        "esta declaração Inválido :: 11222333000182|",
        "-2   Condição do Declarante no Consórcio Inválido :: 3|",
        "-3   CNPJ da Empresa Líder do Consórcio Inválido :: 123|"}},
      {"Y650",
       {cpf, ""},
       {"-1   CNPJ da Empresa Participante do Consórcio Inválido :: 52998224725|"}},
      {"Y660",
       {cnpj_errado, "", ""},
       {"-1   CNPJ da Pessoa Jurídica Resultante do Evento Inválido :: 11222333000182|"}},
      {"Y671",
       junta({vazios(11), {"3", ""}}),
       {"-1   Alteração de Capital na Forma Inválida:: 3|",
        "-2   Opção pela Escrituração Inválida:: |"}},
      {"Y672", junta({vazios(16), {"4"}}), {"-1   Método de Avaliação de Estoques Inválida:: 4|"}},
      {"Y680", {"13"}, {"-1   Mês Inválido: 13|"}},
      {"Y681",
       {{"ABCDEFG", "ABCDEF|"}, "Descrição", "1,00"},
       {},
       {excesso("Código       ", 6, 7)},
       "|Y681|ABCDEF|Descrição|1,00|"},
      {"Y682", {"13", ""}, {"-1   Mês Inválida: 13|"}},
      {"Y690", {"13", ""}, {"-1   Mês Inválida:: 13|"}},
      {"Y720",
       {"", {"31/13/2015", "", "|"}, ""},
       {"-1   Data do final do período de apuração do lucro líquido informado acima:: |"}},
      // Line breaks leave the document; the end marker is not compared.
      {"Y800",
       {"001", "Contrato", "", {documento, gravado + "|"}, "FIM"},
       {},
       {excesso("Sequência de Bytes: Sequência de bytes que representem um único arquivo no "
                "formato RTF (Rich Text Format).  ",
                255, 300)},
       "|Y800|001|Contrato||" + gravado + "|FIM|"},
  };
  EXPECT_EQ(casos.size(), 22u);
  inicia();
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.codigo);
    // Both texts keep growing under a single inicia(), so the sizes before the call mark where its
    // own additions begin.
    const auto antes_erro = erro().size(), antes_sped = sped().size();
    const bool aceito = !caso.linha.empty();
    // The return value does not tell which check failed or how many did: Y600 reports seven errors
    // here and still returns -1.
    EXPECT_EQ(escreve(caso.codigo, entradas(caso.campos)), aceito ? 0 : -1);
    EXPECT_EQ(erro().substr(antes_erro),
              bloco(caso.codigo, caso.campos, caso.erros, caso.observacoes));
    EXPECT_EQ(sped().substr(antes_sped), aceito ? cp(caso.linha) + "\r\n" : "");
  }
}

// What a call left: the line it wrote, and its error and observation lines.
struct Resultado {
  // 0 for an accepted call and -1 for a refused one; the number at the start of an error line is
  // separate from it.
  int32_t retorno;
  // All the text the call added to the output, line ending included, so expectations must end in
  // "\r\n".
  std::string linha;
  // Without the tab and two spaces that indent them in the block, and otherwise as read from the
  // file, so expected texts must go through cp before they are compared.
  std::vector<std::string> erros, observacoes;
};

class BlocoYCasos : public Execucao {
protected:
  // Makes one call and sorts what it added to erro.txt into errors and observations, leaving out
  // the headings and the trace lines, which the full-block test covers.
  Resultado chama(const std::string &codigo, const std::vector<std::string> &campos) {
    const auto antes_erro = erro().size(), antes_sped = sped().size();
    // The order inside the braces matters: a braced list is evaluated from left to right, so
    // escreve has finished before sped() is read. With a constructor call in parentheses that
    // order would not be guaranteed.
    Resultado resultado{escreve(codigo, campos), sped().substr(antes_sped), {}, {}};
    // Tells which list the current line belongs to. It is null until a heading is met, so trace
    // lines are skipped, and a line without the indent, such as the blank one between two
    // sections, resets it.
    std::vector<std::string> *destino = nullptr;
    for (const auto &linha : linhas_de(erro().substr(antes_erro))) {
      if (linha == "\tErro(s) do Registro:")
        destino = &resultado.erros;
      else if (linha == cp("\tObservação do Registro:"))
        destino = &resultado.observacoes;
      else if (destino != nullptr && linha.rfind("\t  ", 0) == 0)
        destino->push_back(linha.substr(3));
      else
        destino = nullptr;
    }
    return resultado;
  }
};

// A writer's valid call with some fields replaced (1-based), and the error
// lines it must give, in order; none means the call is accepted.
struct Caso {
  std::string codigo;
  // Pairs of field number and new value, applied to a copy of the valid call. Values are written
  // as in the source and go through cp when they are put in place.
  std::vector<std::pair<int, std::string>> trocas;
  // The leading number names the check and does not count the failures: replacing field 7 of Y600
  // alone gives -6, although it is the first error reported.
  std::vector<std::string> erros;
  std::string linha = {}; // the line an accepted call writes, when it matters
};

// Derives the expected return value from the error list, so a case cannot state the two
// inconsistently. Observations are not compared, and an empty linha means the written text is not
// checked, unlike in Diagnostico, where it means a refusal.
void confere(const Caso &caso, const Resultado &resultado) {
  std::vector<std::string> esperados;
  for (const auto &erro : caso.erros)
    esperados.push_back(cp(erro));
  EXPECT_EQ(resultado.erros, esperados);
  EXPECT_EQ(resultado.retorno, caso.erros.empty() ? 0 : -1);
  if (!caso.linha.empty()) {
    EXPECT_EQ(resultado.linha, cp(caso.linha) + "\r\n");
  }
}

// Each case changes few fields of a call known to pass, so an error can be traced to the replaced
// values and a missing one to the check under test.
TEST_F(BlocoYCasos, VerificacoesDeCadaRegistro) {
  // Cases worth knowing before a normaliser is changed: 29/02 passes in 2016 and fails in 2015,
  // which is no leap year; "31/12/15" becomes 31122015; "529.982.247-26" loses its punctuation and
  // fails on the last digit. In Y680 the text "0 1" is cut to "0 " and refused, while in Y682 the
  // space is dropped first and 01 is accepted.
  const std::vector<Caso> casos = {
      {"Y520", {{1, "P"}}, {}},
      {"Y520",
       {{1, "p"}, {2, "0105"}, {3, "7"}},
       {"-1   Tipo Inválido :: p|", "-2   Código do País Inválido :: 0105|",
        "-3   Forma de Recebimento/Pagamento Inválido :: 7|"}},
      // A company number only: blank passes, a CPF does not.
      {"Y540", {{1, "ABC"}}, {}, "|Y540|ABC|500,00|4711302|"},
      {"Y540", {{1, ","}}, {"-1   CNPJ ou CPF Inválido :: ,|"}},
      {"Y550", {{1, ""}}, {}, "|Y550||01012100|250,00|"},
      {"Y550", {{1, "ABC"}}, {}, "|Y550|ABC|01012100|250,00|"},
      {"Y550", {{1, cpf}}, {}},
      {"Y550", {{1, "12345"}}, {"-1   CNPJ ou CPF Inválido :: 12345|"}},
      {"Y570", {{1, cpf}, {3, "N"}}, {}},
      {"Y570", {{3, "s"}}, {"-1   Indicador de Órgão Público Inválido :: s|"}},
      {"Y570",
       {{1, "1"}, {3, ""}},
       {"-1   Indicador de Órgão Público Inválido :: |", "-2   CNPJ ou CPF Inválido :: 1|"}},
      {"Y580", {{1, cpf}}, {}},
      {"Y580", {{2, "1"}}, {"-2   Tipo de Beneficiário da Doação Inválido :: 1|"}},
      {"Y580", {{2, ""}}, {"-2   Tipo de Beneficiário da Doação Inválido :: |"}},
      {"Y590", {{2, ""}}, {"-1   Código do País Inválido :: |"}},
      {"Y600", {{2, ""}}, {"-2   Data Final Inválida (DDMMAAAA) :: |"}},
      {"Y600", {{1, "29/02/2016"}}, {}},
      {"Y600", {{1, "29/02/2015"}}, {"-1   Data Inicial Inválida (DDMMAAAA) :: |"}},
      {"Y600", {{4, "PJ"}, {5, cnpj}}, {}},
      {"Y600", {{4, "FI"}, {5, ""}}, {}},
      {"Y600", {{4, "pj"}}, {"-4   Indicador de Qualificação do Sócio Inválido :: pj|"}},
      {"Y600",
       {{7, "9"}, {11, ""}},
       {"-6   Qualificação do Sócio ou Titular Inválido :: 9|",
        "-7   Qualificação do Representante Legal Inválido :: |"}},
      // Only this CPF check lets a field without digits through.
      {"Y612", {{1, ""}}, {}, "|Y612||Maria Souza|17|1000,00|0|150,00|"},
      {"Y612", {{1, "abc"}}, {}, "|Y612||Maria Souza|17|1000,00|0|150,00|"},
      {"Y612", {{1, "529.982.247-26"}}, {"-1   CPF Inválido :: 52998224726|"}},
      {"Y612", {{1, cnpj}}, {"-1   CPF Inválido :: 11222333000|"}},
      {"Y612", {{3, "15"}}, {}},
      {"Y612",
       {{3, "16"}},
       {"-2   Qualificação: Qualificação do dirigente ou conselheiro Inválido :: 16|"}},
      // The first-acquisition date takes no separators and is required.
      {"Y620", {{11, "01022015"}}, {}},
      {"Y620",
       {{11, "29022015"}},
       {"-6   Data da Primeira Aquisição da Participação Societária Inválida (DDMMAAAA) :: "
        "29022015|"}},
      {"Y620",
       {{11, ""}},
       {"-6   Data da Primeira Aquisição da Participação Societária Inválida (DDMMAAAA) :: |"}},
      {"Y620", {{1, "15032015"}}, {"-1   Data do Evento Inválida (DDMMAAAA) :: |"}},
      {"Y620", {{4, ""}}, {}},
      {"Y620", {{4, cpf}}, {"-5   CNPJ Inválido :: 52998224725|"}},
      {"Y620", {{12, "N"}, {15, "S"}}, {}},
      {"Y620",
       {{12, ""}, {15, "n"}},
       {"-3   Sumário em Cartório Inválido :: |", "-4   Laudo Protocolado na RFB Inválido :: n|"}},
      {"Y630", {{1, ""}}, {}},
      {"Y630", {{6, "31/12/15"}}, {}, "|Y630|11222333000181|12|1000|5000,00|01012015|31122015|"},
      {"Y630", {{5, "01012015"}}, {"-2   Data Inicial Inválida (DDMMAAAA) :: |"}},
      {"Y640", {{2, "2"}, {4, cnpj}}, {}},
      {"Y640", {{2, "3"}}, {"-2   Condição do Declarante no Consórcio Inválido :: 3|"}},
      {"Y640", {{4, cpf}}, {"-3   CNPJ da Empresa Líder do Consórcio Inválido :: 52998224725|"}},
      {"Y650", {{1, ""}}, {}},
      {"Y660", {{1, cnpj}}, {}},
      {"Y660", {{1, "ABC"}}, {}},
      {"Y671", {{12, "0"}, {13, "2"}}, {}},
      {"Y671",
       {{12, "3"}, {13, ""}},
       {"-1   Alteração de Capital na Forma Inválida:: 3|",
        "-2   Opção pela Escrituração Inválida:: |"}},
      {"Y672", {{17, "1"}}, {}},
      {"Y672", {{17, ""}}, {"-1   Método de Avaliação de Estoques Inválida:: |"}},
      // The month: two characters compared, after the text or numeric normaliser.
      {"Y680", {{1, "01"}}, {}, "|Y680|01|"},
      {"Y680", {{1, " 01"}}, {}, "|Y680|01|"},
      {"Y680", {{1, "1"}}, {"-1   Mês Inválido: 1|"}},
      {"Y680", {{1, "0 1"}}, {"-1   Mês Inválido: 0 |"}},
      {"Y682", {{1, "0 1"}}, {}, "|Y682|01|500,00|"},
      {"Y682", {{1, "13"}}, {"-1   Mês Inválida: 13|"}},
      {"Y682", {{1, "1"}}, {"-1   Mês Inválida: 1|"}},
      {"Y690", {{1, "13"}}, {"-1   Mês Inválida:: 13|"}},
      {"Y690", {{1, ""}}, {"-1   Mês Inválida:: |"}},
      {"Y720",
       {{2, "31122015"}},
       {"-1   Data do final do período de apuração do lucro líquido informado acima:: |"}},
      {"Y800",
       {{1, "9"}, {5, "FIM"}},
       {},
       "|Y800|9|Laudo de avaliação|ABCDEF0123|{\\rtf1 texto}|FIM|"},
  };
  inicia();
  for (const auto &caso : casos) {
    // A new copy for each case, so replacements do not carry over to the next one.
    auto campos = validos(caso.codigo);
    std::string rotulo = caso.codigo;
    for (const auto &[campo, valor] : caso.trocas) {
      // Converts the 1-based field number to an index. at() throws on a number outside the record,
      // including 0, where the index wraps to a huge value.
      campos.at(campo - 1) = cp(valor);
      // Several cases share a code, so the label adds the replacements, for example Y580 2="1", to
      // identify the failing one.
      rotulo += " " + std::to_string(campo) + "=\"" + valor + "\"";
    }
    SCOPED_TRACE(rotulo);
    confere(caso, chama(caso.codigo, campos));
  }
}

// An over-long field is shortened and noted, yet the call still succeeds and its line is written.
TEST_F(BlocoYCasos, ExcessoDeixaObservacaoSemRecusar) {
  inicia();
  auto campos = validos("Y590");
  // Sixteen letters, A to P, in a field of 14: the line must keep A to N, and the observation must
  // report 14 permitted and 16 passed.
  campos[0] = "ABCDEFGHIJKLMNOP";
  const auto resultado = chama("Y590", campos);
  EXPECT_EQ(resultado.retorno, 0);
  EXPECT_EQ(resultado.linha, cp("|Y590|ABCDEFGHIJKLMN|249|Imóvel em Miami|100,00|200,00|\r\n"));
  // The description is converted before excesso() builds the text, because chama() returns lines
  // as they stand in the file. The two spaces at its end belong to the description. Comparing with
  // a one-element list also rules out observations on the other fields.
  EXPECT_EQ(resultado.observacoes, std::vector<std::string>{excesso(
                                       cp("Tipo do Ativo que Possui no Exterior  "), 14, 16)});
}

} // namespace
