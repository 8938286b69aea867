// Blocks C, E, J and K: accepted lines, whole diagnostics blocks and the
// edge cases of each writer. Every table below is written in UTF-8 and
// converted to Windows-1252 at the writer's boundary.
#include <array>
#include <map>
#include <stdexcept>

#include "apoio.h"
#include "catalogo.h"

using namespace teste;

namespace {

struct Rotulo {
  std::string_view descricao;
  bool data = false; // its trace shows the converted date, not the argument
};

// Field labels of every register, as the layout words them.
const std::map<std::string_view, std::vector<Rotulo>> rotulos = {
    {"C040",
     {
         {"Hashcode ECD Utilizada"},
         {"Data de Início da ECD ", true},
         {"Data Final da ECD ", true},
         {"Indicador de Situação Especial"},
         {"Número de Inscrição do Empresário ou Sociedade Empresária no CNPJ "},
         {"Número de Ordem do Instrumento de Escrituração"},
         {"Número de Identificação do Registro de Empresas da Junta Comercial "},
         {"Natureza do Livro: finalidade a que se destina o instrumento "},
         {"Código da Versão do Leiaute Contábil"},
         {"Indicador da Forma de Escrituração Contábil:"},
     }},
    {"C050",
     {
         {"Data de Atualização (inclusão/ alteração).", true},
         {"Código da Natureza da Conta/Grupo de Contas."},
         {"Indicador do Tipo de Conta:S - Sintética (grupo de contas) A - Analítica (conta)"},
         {"Nível da Conta Analítica/Sintética."},
         {"Código da Conta Analítica/Sintética."},
         {"Código da Conta Sintética de Nível Imediatamente Superior."},
         {"Nome da Conta Analítica."},
     }},
    {"C051",
     {
         {"Código da Instituição Responsável pela Manutenção do Plano de Contas Referencial. "},
         {"Código do Centro de Custos. "},
         {"Código da Conta no Plano de Contas Referencial. "},
     }},
    {"C053",
     {
         {"Código de Identificação do Grupo de Conta-Subconta(a)."},
         {"Código da Subconta Correlata(Deve estar no plano de contas)"},
         {"Natureza da Subconta Correlata"},
     }},
    {"C100",
     {
         {"Data da Inclusão/Alteração. ", true},
         {"Código do Centro de Custos."},
         {"Nome do Centro de Custos."},
     }},
    {"C150",
     {
         {"Data do Início do período.   ", true},
         {"Data do Fim do período.      ", true},
     }},
    {"C155",
     {
         {"Código da Conta Analítica."},
         {"Código do Centro de Custos."},
         {"Valor do Saldo Inicial do Período."},
         {"Indicador da Situação do Saldo Inicial:D - Devedor C - Credor"},
         {"Valor Total dos Débitos no Período."},
         {"Valor Total dos Créditos no Período."},
         {"Valor do Saldo Final do Período."},
         {"Indicador da Situação do Saldo Final:D - Devedor C - Credor "},
         {"Número da Linha do Arquivo da ECD. Obs.: É utilizado para identificação de possíveis de inconsistências de saldo."},
     }},
    {"C157",
     {
         {"Código da Conta Analítica."},
         {"Código do Centro de Custos."},
         {"Valor do Saldo Final do Período Transferido."},
         {"Indicador da Situação do Saldo Dinal:D - Devedor; C - Credor"},
         {"Número da Linha do Arquivo da ECD Obs.: É utilizado para identificação de possíveis de inconsistências de saldo. "},
     }},
    {"C350",
     {
         {"Data da Apuração do Resultado    ", true},
     }},
    {"C355",
     {
         {"Código da Conta Analítica de Resultado. "},
         {"Código do Centro de Custos. "},
         {"Valor do Saldo Final Antes do Lançamento de Encerramento. "},
         {"Indicador da Situação do Saldo Final:D - Devedor.C - Credor. "},
         {"Número da Linha do Arquivo da ECD Obs.: É utilizado para identificação de possíveis de inconsistências de saldo.  "},
     }},
    {"E010",
     {
         {"Natureza da Conta."},
         {"Código da Conta Referencial (Analíticas e Sintéticas)."},
         {"Descrição da Conta Referencial."},
         {"Valor Total da Conta Referencial."},
         {"Indicador do Valor Total da Conta Referencial: C - Credor D - Devedor"},
     }},
    {"E015",
     {
         {"Código da Conta Contábil Analítica (K155)."},
         {"Código do Centro de Custos."},
         {"Descrição da Conta."},
         {"Saldo Final da Conta: Saldo final da conta do registro K156 do último período da ECF imediatamente anterior, referente a conta contábil e centro de custos identificados no registro K155 pai."},
         {"Indicador do Saldo Final da Conta: C – Credor D – Devedo"},
     }},
    {"E020",
     {
         {"Código da Conta da Parte B: Código unívoco atribuído pela empresa à conta no e-Lalur."},
         {"Descrição da Conta."},
         {"Data de Criação: Data final do período de apuração em que a conta foi criada.", true},
         {"Tipo de Lançamento: Tipo de lançamento no e-Lalur que deu origem à conta. (conforme tabela de adições, exclusões e compensações)."},
         {"Descrição do Tipo de Lançamento no e-Lalur que Deu Origem à Conta."},
         {"Data Limite para a Exclusão, Adição ou Compensação do Valor Controlado, se houver.",
          true},
         {"Indicador de Tributo da Adição/Exclusão: I - Imposto de Renda Pessoa Jurídica; C - Contribuição Social sobre o Lucro Líquido; A - Ambos (IRPJ e CSLL)  "},
         {"Saldo Final do Período Anterior."},
         {"Indicador de Saldo Final do Período Anterior: D -Para prejuízos ou valores que reduzam o lucro real. C - Para valores que aumentam o lucro real"},
     }},
    {"E030",
     {
         {"Data do Início do Período   ", true},
         {"Data do Fim do período      ", true},
         {"Período de Apuração         "},
     }},
    {"E155",
     {
         {"Código da Conta Analítica. "},
         {"Código do Centro de Custos. "},
         {"Valor do Saldo Inicial do Período. "},
         {"Indicador da Situação do Saldo Inicial: D - Devedor  C - Credor "},
         {"Valor Total dos Débitos no Período."},
         {"Valor Total dos Créditos no Período."},
         {"Valor do Saldo Final do Período. "},
         {"Indicador da Situação do Saldo Final: D - Devedor C - Credor    "},
     }},
    {"E355",
     {
         {"Código da Conta Analítica de Resultado  "},
         {"Código do Centro de Custos "},
         {"Valor do Saldo Final Antes do Lançamento de Encerramento. "},
         {"Indicador da Situação do Saldo Final: D - Devedor  C - Credor"},
     }},
    {"J050",
     {
         {"Data de Atualização (Inclusão/ Alteração).", true},
         {"Código da Natureza da Conta Analítica ou Sintética: 01 - Contas do Ativo  02 - Contas do Passivo  03 - Contas do Patrimônio Líquido  04 - Contas de Resultado  05 - Contas de Compensação  09 - Outras "},
         {"Indicador do Tipo de Conta: S - Sintética (grupo de contas)  A - Analítica (conta)"},
         {"Nível da Conta Analítica/Sintética: Número crescente a partir da conta de menor detalhamento. Deve ser acrescido de “1” a cada mudança de nível"},
         {"Código da Conta Analítica/Sintética"},
         {"Código da Conta Sintética de Nível Imediatamente Superior."},
         {"Nome da Conta Analítica/Sintética"},
     }},
    {"J051",
     {
         {"Código do Centro de Custos."},
         {"Código da Conta no Plano de Contas Referencial Definido em 0010.COD_QUALIF_PJ, conforme tabela publicada no Sped "},
     }},
    {"J053",
     {
         {"Código de Identificação do Grupo Formado por Conta-Subconta(s). (Criado pela pessoa jurídica). "},
         {"Código da Subconta Correlata. (Deve estar no plano de contas e só pode estar relacionada a um único grupo) "},
         {"Natureza da Subconta Correlata. (Conforme tabela de natureza da subconta ) "},
     }},
    {"J100",
     {
         {"Data da Alteração (Inclusão/Alteração).", true},
         {"Código do Centro de Custos. "},
         {"Nome do Centro de Custos    "},
     }},
    {"K030",
     {
         {"Data do Início do Período.  ", true},
         {"Data do Fim do Período.     ", true},
         {"Período de Apuração         "},
     }},
    {"K155",
     {
         {"Código da Conta Analítica Patrimonial"},
         {"Código do Centro de Custos."},
         {"Valor do Saldo Inicial do Período."},
         {"Indicador da Situação do Saldo Inicial: D - Devedor  C - Credor"},
         {"Valor Total dos Débitos no Período."},
         {"Valor Total dos Créditos no Período."},
         {"Valor do Saldo Final do Período "},
         {"Indicador da Situação do Saldo Final: D - Devedor  C - Credor"},
     }},
    {"K156",
     {
         {"Código da Conta no Plano de Contas Referencial, conforme tabela do Sped. (Disponibilizada no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas).  "},
         {"Valor do Saldo Final mapeado."},
         {"Indicador da Situação do Saldo Final: D - Devedor  C - Credor  "},
     }},
    {"K355",
     {
         {"Código da Conta Analítica de Resultado"},
         {"Código do Centro de Custos"},
         {"Valor do Saldo Final Antes do Lançamento de Encerramento."},
         {"Indicador da Situação do Saldo Final: D - Devedor  C - Credor "},
     }},
    {"K356",
     {
         {"Código da Conta no Plano de Contas Referencial, conforme tabela do Sped (Disponibilizada no programa da ECF no diretório Arquivos de Programas/Programas  Sped/ECf/SpedEcf/Recursos/Tabelas).  "},
         {"Valor do Saldo Final Antes do Lançamento de Encerramento."},
         {"Indicador da Situação do Saldo Final:  D - Devedor  C - Credor "},
     }},
    {"K915",
     {
         {"Período de Apuração "},
         {"Código da conta contábil."},
         {"Código do centro de custos. "},
         {"Identificação da regra que foi descumprida. "},
         {"Valor do saldo inicial recuperado da ECD para o período fiscal. "},
         {"Indicador de situação do saldo inicial esperado: D - Devedor; e C - Credor"},
         {"Valor total de débitos recuperado da ECD para o período fiscal. "},
         {"Valor total de créditos recuperado da ECD para o período fiscal. "},
         {"Valor do saldo final recuperado da ECD para o período fiscal. "},
         {"Indicador de situação do saldo final esperado: D - Devedor; e C - Credor"},
         {"Saldo inicial preenchido no registro K155."},
         {"Indicador de situação do saldo inicial preenchido no registro K155: D - Devedor; e C - Credor. "},
         {"Valor total dos débitos preenchido no registro K155. "},
         {"Valor total dos créditos preenchido no registro K155. "},
         {"Saldo final preenchido no registro K155. "},
         {"Indicador de situação do saldo final preenchido no registro K155: D - Devedor; e C - Credor. "},
         {"Justificativa da divergência entre o(s) valor(es) calculado(s) pelo PGE da ECF e o(s) valor(es) preenchido(s). "},
     }},
    {"K935",
     {
         {"Período de Apuração "},
         {"Código da conta contábil."},
         {"Código do centro de custos. "},
         {"Identificação da regra que foi descumprida.  "},
         {"Valor do saldo final recuperado da ECD para o período fiscal. "},
         {"Indicador de situação do saldo final esperado: D - Devedor; e C - Credor"},
         {"Saldo final preenchido no registro K155. "},
         {"Indicador de situação do saldo final preenchido no registro K155: D - Devedor; e C - Credor. "},
         {"Justificativa da divergência entre o(s) valor(es) calculado(s) pelo PGE da ECF e o(s) valor(es) preenchido(s). "},
     }},
};

// One writer call and everything it must leave behind.
struct Chamada {
  // Used as the key into the label table, and its length tells where the fields start in the
  // expected line.
  std::string codigo;
  // Values as a caller passes them, one per field and in layout order, before any normalising.
  std::vector<std::string> argumentos;
  // Filled in for refused calls too: the line is then not expected in the SPED file, but the trace
  // in erro.txt still takes its normalised values from it.
  std::string linha;                   // "|code|" + normalised fields
  // Each text carries its own number and spacing. Some have two spaces after the number and others
  // three, and the comparison of whole files tells them apart.
  std::vector<std::string> erros = {}; // in check order; none: accepted
  // An observation does not refuse the call: with no errors, the line is still written and the
  // call returns 0.
  std::vector<std::string> observacoes = {};
};

// The normalised fields of a call, each with its "|".
std::vector<std::string> campos_de(const Chamada &chamada) {
  std::vector<std::string> campos;
  // Skips the code and the two bars around it. For "|C350|31122015|" the first field starts at 6,
  // its bar is at 14, the piece is "31122015|", and the next start, 15, is the line's length,
  // which ends the loop. The line must end in "|": otherwise find returns npos, adding 1 wraps to
  // 0 and the scan starts over without end.
  for (auto inicio = chamada.codigo.size() + 2; inicio < chamada.linha.size();) {
    const auto fim = chamada.linha.find('|', inicio);
    // The bar is included, so an empty field yields "|" rather than an empty string, and the
    // pieces can be joined again without separators.
    campos.push_back(chamada.linha.substr(inicio, fim - inicio + 1));
    inicio = fim + 1;
  }
  return campos;
}

// The observation of a field cut to its maximum.
std::string excesso(std::string_view codigo, std::size_t campo, int permitido, int passados) {
  // The field number is 1-based, as in the layout, and an unknown code makes at() throw. For C051,
  // field 1, with 2 allowed and 3 passed, the result is that field's label, a tab and the text
  // ending in "Permitido: 2; Passados: 3".
  return std::string(rotulos.at(codigo)[campo - 1].descricao) +
         "\tQuantidade de caracteres maior que o permitido - Permitido: " +
         std::to_string(permitido) + "; Passados: " + std::to_string(passados);
}

// What erro.txt receives for one call: heading, trace, errors, observations.
std::string bloco(const Chamada &chamada) {
  const auto &rotulo = rotulos.at(chamada.codigo);
  const auto campos = campos_de(chamada);
  // The empty first entry becomes the blank line that opens each block.
  std::vector<std::string> texto = {"", " REGISTRO " + chamada.codigo};
  // Labels, arguments and normalised fields are matched by position without bounds checks, so the
  // three lists of a call need the same length. A field missing from a table's expected line would
  // make this read past the end.
  for (std::size_t i = 0; i < rotulo.size(); ++i) {
    // For a date, the left side is the normalised field without its bar: "01/09/2015" is traced as
    // "01092015 -> 01092015|". An unreadable date therefore shows nothing on the left, not the
    // text that was passed.
    const auto recebido =
        rotulo[i].data ? campos[i].substr(0, campos[i].size() - 1) : chamada.argumentos[i];
    texto.push_back("\t" + std::string(rotulo[i].descricao) + "\t" + recebido + " -> " + campos[i]);
  }
  // Each section, with its blank line and heading, appears only when it has entries. Errors come
  // before observations when a call has both.
  if (!chamada.erros.empty()) {
    texto.insert(texto.end(), {"", "\tErro(s) do Registro:"});
    for (const auto &erro : chamada.erros)
      texto.push_back("\t  " + erro);
  }
  if (!chamada.observacoes.empty()) {
    texto.insert(texto.end(), {"", "\tObservação do Registro:"});
    for (const auto &obs : chamada.observacoes)
      texto.push_back("\t  " + obs);
  }
  // Converts the finished block at once, so labels, arguments and messages all go from UTF-8 to
  // Windows-1252 the same way. Callers must not convert the parts beforehand.
  return cp(linhas(texto));
}

// A call of the table `validas` with some fields replaced.
struct Troca {
  std::size_t campo;                  // 1-based
  // Both forms are given by hand, so the test does not rely on the library to tell it what
  // normalising should produce.
  std::string argumento, normalizado; // normalised without its "|"
};

// Declared ahead because variante uses it, while its definition has to follow the table it
// searches.
const Chamada &valida(std::string_view codigo);

// Builds a call that differs from the accepted one only in the listed fields, so any error or
// observation comes from those. For C051 with field 1 changed from "10" to "123", normalised "12",
// the line becomes "|C051|12|CC1|1.01.01.01.01|". Errors and observations are not derived from the
// change; the caller must list them in the order the writer checks.
Chamada variante(std::string_view codigo, const std::vector<Troca> &trocas,
                 std::vector<std::string> erros = {}, std::vector<std::string> observacoes = {}) {
  // auto drops the reference and makes a copy, so the shared table stays unchanged for the other
  // tests.
  auto chamada = valida(codigo);
  auto campos = campos_de(chamada);
  for (const auto &troca : trocas) {
    chamada.argumentos[troca.campo - 1] = troca.argumento;
    // The bar is added here to match the pieces that campos_de returns.
    campos[troca.campo - 1] = troca.normalizado + "|";
  }
  // Rebuilds the line from its pieces. Each already ends in a bar, so plain concatenation is
  // enough.
  chamada.linha = "|" + chamada.codigo + "|";
  for (const auto &campo : campos)
    chamada.linha += campo;
  chamada.erros = std::move(erros);
  chamada.observacoes = std::move(observacoes);
  return chamada;
}

// One character more than the 500 allowed for the justification in K915 and K935, so exactly one
// is cut. It is plain ASCII, so its length is the same in UTF-8 and in Windows-1252.
const std::string justificativa_longa(501, 'J');

// One accepted call per writer.
const std::vector<Chamada> validas = {
    {"C040",
     {"HASH123", "01/09/2015", "31/12/2015", "0", "11.222.333/0001-81", "15", "35300012345",
      "Livro Diário", "9.00", "G"},
     "|C040|HASH123|01092015|31122015|0|11222333000181|15|35300012345|Livro Diário|9.00|G|"},
    {"C050",
     {"01/01/2015", "01", "A", "2", "1.01.01", "1.01", "Caixa"},
     "|C050|01012015|01|A|2|1.01.01|1.01|Caixa|"},
    {"C051", {"10", "CC1", "1.01.01.01.01"}, "|C051|10|CC1|1.01.01.01.01|"},
    {"C053", {"G1", "1.01.01.02", "02"}, "|C053|G1|1.01.01.02|02|"},
    {"C100", {"01/01/2015", "CC1", "Administração"}, "|C100|01012015|CC1|Administração|"},
    {"C150", {"16/09/2015", "31/12/2015"}, "|C150|16092015|31122015|"},
    {"C155",
     {"1.01.01", "CC1", "1.000,00", "D", "500,00", "200,00", "1.300,00", "D", "42"},
     "|C155|1.01.01|CC1|1000,00|D|500,00|200,00|1300,00|D|42|"},
    {"C157", {"1.01.01", "CC1", "1.300,00", "C", "43"}, "|C157|1.01.01|CC1|1300,00|C|43|"},
    {"C350", {"31/12/2015"}, "|C350|31122015|"},
    {"C355", {"3.01", "CC1", "800,00", "C", "44"}, "|C355|3.01|CC1|800,00|C|44|"},
    {"E010", {"01", "1.01", "Ativo", "1.000,00", "D"}, "|E010|01|1.01|Ativo|1000,00|D|"},
    {"E015", {"1.01.01", "CC1", "Caixa", "1.000,00", "C"}, "|E015|1.01.01|CC1|Caixa|1000,00|C|"},
    {"E020",
     {"PB1", "Prejuízo fiscal", "31/12/2014", "1", "Compensação", "31/12/2020", "A", "5.000,00",
      "D"},
     "|E020|PB1|Prejuízo fiscal|31122014|1|Compensação|31122020|A|5000,00|D|"},
    {"E030", {"01/01/2015", "31/03/2015", "T01"}, "|E030|01012015|31032015|T01|"},
    {"E155",
     {"1.01.01", "CC1", "0,00", "D", "10,00", "0,00", "10,00", "D"},
     "|E155|1.01.01|CC1|0,00|D|10,00|0,00|10,00|D|"},
    {"E355", {"3.01", "CC1", "800,00", "C"}, "|E355|3.01|CC1|800,00|C|"},
    {"J050", {"01/01/2015", "01", "S", "1", "1", "", "Ativo"}, "|J050|01012015|01|S|1|1||Ativo|"},
    {"J051", {"CC1", "1.01.01.01.01"}, "|J051|CC1|1.01.01.01.01|"},
    {"J053", {"G1", "1.01.01.02", "02"}, "|J053|G1|1.01.01.02|02|"},
    {"J100", {"01/01/2015", "CC1", "Administrativo"}, "|J100|01012015|CC1|Administrativo|"},
    {"K030", {"01/01/2015", "31/03/2015", "T01"}, "|K030|01012015|31032015|T01|"},
    {"K155",
     {"1.01.01", "CC1", "1.000,00", "D", "500,00", "200,00", "1.300,00", "D"},
     "|K155|1.01.01|CC1|1000,00|D|500,00|200,00|1300,00|D|"},
    {"K156", {"1.01.01.01.01", "1.300,00", "D"}, "|K156|1.01.01.01.01|1300,00|D|"},
    {"K355", {"3.01", "CC1", "800,00", "C"}, "|K355|3.01|CC1|800,00|C|"},
    {"K356", {"3.01.01.01.01", "800,00", "C"}, "|K356|3.01.01.01.01|800,00|C|"},
    {"K915",
     {"A00", "1.01.01", "CC1", "R1", "1.000,00", "D", "500,00", "200,00", "1.300,00", "D",
      "1.000,00", "D", "500,00", "200,00", "1.300,00", "D", "Justificativa da divergência"},
     "|K915|A00|1.01.01|CC1|R1|1000,00|D|500,00|200,00|1300,00|D|1000,00|D|500,00|200,00|"
     "1300,00|D|Justificativa da divergência|"},
    {"K935",
     {"A12", "1.01.01", "CC1", "R2", "1.300,00", "D", "1.200,00", "D", "Ajuste"},
     "|K935|A12|1.01.01|CC1|R2|1300,00|D|1200,00|D|Ajuste|"},
};

// The table of diagnostics is built through this function before any test runs. Globals of one
// source file are initialised in the order they are defined, so the labels and the accepted calls
// have to stay above that table; moving them below it would read objects not yet constructed.
const Chamada &valida(std::string_view codigo) {
  for (const auto &chamada : validas)
    if (chamada.codigo == codigo) return chamada;
  // A reference result has no empty value to return. An unknown code reached while the global
  // tables are being built ends the program, since an exception cannot leave their initialisation.
  throw std::invalid_argument("sem chamada válida");
}

// Per writer: every check failing at once or, without checks, a field too long.
const std::vector<Chamada> diagnosticos = {
    variante("C040",
             {{2, "32/01/2015", ""},
              {3, "31122015", ""},
              {5, "11.222.333/0001-82", "11222333000182"},
              {10, "g", "g"}},
             {"-1   CNPJ ou CPF Inválido :: 11222333000182|",
              "-2   Data Inicial Inválida (DDMMAAAA) :: |",
              "-3   Data Final Inválida (DDMMAAAA) :: |",
              "-4   Indicador da Forma de Escrituração Contábil Inválido :: g|"}),
    variante("C050", {{1, "", ""}, {3, "X", "X"}},
             {"-1   Indicador do Tipo de Conta Inválida:: X|",
              "-2   Data de Atualização (inclusão/ alteração) Inválida (DDMMAAAA) :: |"}),
    variante("C051", {{1, "123", "12"}}, {}, {excesso("C051", 1, 2, 3)}),
    variante("C053", {{1, "ABCDEFG", "ABCDEF"}}, {}, {excesso("C053", 1, 6, 7)}),
    variante("C100", {{1, "x", ""}}, {"-1   Data da Inclusão/Alteração Inválida (DDMMAAAA) :: |"}),
    variante(
        "C150", {{1, "", ""}, {2, "31/02/2015", ""}},
        {"-1   Data Inicial Inválida (DDMMAAAA) :: |", "-2   Data Final Inválida (DDMMAAAA) :: |"}),
    variante("C155", {{4, "", ""}, {8, "", ""}},
             {"-1   Indicador da Situação do Saldo Inicial Inválida:: |",
              "-2   Indicador da Situação do Saldo Final Inválida:: |"}),
    variante("C157", {{4, "X", "X"}}, {"-1   Indicador da Situação do Saldo Final Inválida:: X|"}),
    variante("C350", {{1, "99/99/9999", ""}},
             {"-1   Data da Apuração do Resultado  Inválida (DDMMAAAA) :: |"}),
    variante("C355", {{4, "d", "d"}}, {"-1   Indicador da Situação do Saldo Final Inválida:: d|"}),
    variante("E010", {{5, "X", "X"}},
             {"-1   Indicador do Valor Total da Conta Referencial Inválida:: X|"}),
    variante("E015", {{5, "X", "X"}}, {"-1   Indicador da Situação do Saldo Final Inválida:: X|"}),
    // Its dates are checked only when filled, and Converte_Data never leaves
    // a filled date that Valida_Data rejects: only the indicators can fail.
    variante("E020", {{3, "31/02/2015", ""}, {6, "", ""}, {7, "X", "X"}, {9, "", ""}},
             {"-3  Indicador de Tributo da Adição/Exclusão Inválida:: X|",
              "-4   Indicador de Saldo Final do Período Anterior Inválida:: |"}),
    variante("E030", {{1, "", ""}, {2, "x", ""}, {3, "A13", "A13"}},
             {"-1  Período de Apuração Inválida:: A13|",
              "-2   Data Inicial do Período Inválida (DDMMAAAA) :: |",
              "-3   Data Final do Período Inválida (DDMMAAAA) :: |"}),
    variante("E155", {{4, "x", "x"}, {8, "Y", "Y"}},
             {"-1   Indicador da Situação do Saldo Inicial Inválida:: x|",
              "-2   Indicador da Situação do Saldo Final Inválida:: Y|"}),
    variante("E355", {{4, "", ""}}, {"-1   Indicador da Situação do Saldo Final Inválida:: |"}),
    variante("J050", {{1, "", ""}, {2, "06", "06"}, {3, "X", "X"}},
             {"-1   Data de Atualização (Inclusão/ Alteração) Inválida (DDMMAAAA) :: |",
              "-2   Código da Natureza da Conta Analítica ou Sintética Inválida:: 06|",
              "-3   Indicador do Tipo de Conta Inválida:: X|"}),
    variante("J051", {{1, std::string(256, 'C'), std::string(255, 'C')}}, {},
             {excesso("J051", 1, 255, 256)}),
    variante("J053", {{3, "123", "12"}}, {}, {excesso("J053", 3, 2, 3)}),
    variante("J100", {{1, "", ""}},
             {"-1   Data da Alteração (Inclusão/Alteração) Inválida (DDMMAAAA) :: |"}),
    variante("K030", {{1, "", ""}, {2, "x", ""}, {3, "T05", "T05"}},
             {"-1   Data Inicial Inválida (DDMMAAAA) :: |",
              "-2   Data Final Inválida (DDMMAAAA) :: |",
              "-3   Período de Apuração Inválida:: T05|"}),
    variante("K155", {{4, "X", "X"}, {8, "", ""}},
             {"-1   Indicador da Situação do Saldo Inicial Inválida:: X|",
              "-2   Indicador da Situação do Saldo Final Inválida:: |"}),
    variante("K156", {{3, "DC", "D"}}, {}, {excesso("K156", 3, 1, 2)}),
    variante("K355", {{4, "X", "X"}}, {"-1   Indicador da Situação do Saldo Final Inválida:: X|"}),
    // Rejected and cut at once: the errors come before the observation.
    variante("K356", {{3, "XY", "X"}}, {"-1   Indicador da Situação do Saldo Final Inválida:: X|"},
             {excesso("K356", 3, 1, 2)}),
    variante(
        "K915", {{1, "", ""}, {6, "X", "X"}, {10, "x", "x"}, {12, "1", "1"}, {16, "", ""}},
        {"-1  Período de Apuração Inválida:: |",
         "-2   Indicador de situação do saldo inicial Inválido: X|",
         "-3  Indicador de situação do saldo final Inválido: x|",
         "-4   Indicador de situação do saldo inicial preenchido no registro K155 Inválido: 1|",
         "-5  Indicador de situação do saldo final preenchido no registro K155 Inválido: |"}),
    variante("K935", {{1, "", ""}, {6, "X", "X"}, {8, "c", "c"}},
             {"-1  Período de Apuração Inválida:: |",
              "-2  Indicador de situação do saldo final Inválido: X|",
              "-3  Indicador de situação do saldo final preenchido no registro K155 Inválido: c|"}),
};

// Applied only to what goes into a writer. The encoding changes the byte length: "Administração"
// takes 15 bytes in UTF-8 but 13 in Windows-1252, where each character is one byte.
std::vector<std::string> em_cp(const std::vector<std::string> &textos) {
  std::vector<std::string> convertidos;
  for (const auto &texto : textos)
    convertidos.push_back(cp(texto));
  return convertidos;
}

// Picks calls by the first letter of their code, which must not be empty. The table's order is
// kept, and the expected files are built in that same order. The result holds copies, independent
// of the table.
std::vector<Chamada> do_bloco(const std::vector<Chamada> &chamadas, char bloco) {
  std::vector<Chamada> escolhidas;
  for (const auto &chamada : chamadas)
    if (chamada.codigo.front() == bloco) escolhidas.push_back(chamada);
  return escolhidas;
}

// Shared checks for the four blocks. One method makes a list of calls and predicts from the tables
// alone what the files and counters must hold; the other makes the accepted calls with no run open
// and expects no effect but the message.
class Blocos : public Execucao {
protected:
  // Makes the calls in one run, then compares both files whole and the counters.
  void confere(const std::vector<Chamada> &chamadas) {
    // The expected texts and counts below start from nothing, so the comparison of whole files
    // depends on a new run beginning here.
    inicia();
    std::string sped_esperado, erro_esperado;
    std::map<std::string, std::array<int, 3>> contagem; // OK, errors, observations
    for (const auto &chamada : chamadas) {
      // Names the call in the failure message, since many calls share this loop.
      SCOPED_TRACE(chamada.linha);
      // Ties the label table to the writer's real number of parameters. A fatal check is used
      // because bloco would otherwise pair labels with the wrong fields; it returns from this
      // method at once, and the files are then not compared.
      ASSERT_EQ(static_cast<std::size_t>(aridade(chamada.codigo)),
                rotulos.at(chamada.codigo).size());
      // Only errors refuse a call; observations play no part in it.
      const bool aceita = chamada.erros.empty();
      EXPECT_EQ(escreve(chamada.codigo, em_cp(chamada.argumentos)), aceita ? 0 : -1);
      // A refused call must leave no trace in the SPED file, not even a partial line.
      if (aceita) sped_esperado += cp(chamada.linha) + "\r\n";
      // A call can reach both files. C051 with "123" writes its line with "12" and also a block
      // for the cut. K356 with "XY" is refused, so only its block is expected, with the error and
      // the observation together.
      if (!aceita || !chamada.observacoes.empty()) erro_esperado += bloco(chamada);
      auto &conta = contagem[chamada.codigo];
      // OK and errors exclude each other, while observations are counted separately. A single K356
      // call with "XY" gives {0, 1, 1}, and a single C051 call with "123" gives {1, 0, 1}.
      ++conta[aceita ? 0 : 1];
      if (!chamada.observacoes.empty()) ++conta[2];
    }
    // Read while the run is still open, so this also requires each writer's output to be in the
    // file by the time it returns. Comparing the whole text catches extra lines and a wrong order
    // too.
    EXPECT_EQ(sped(), sped_esperado);
    EXPECT_EQ(erro(), erro_esperado);
    // The text comparison cannot tell an empty file from a missing one: with no errors or
    // observations, the file must not be created at all.
    EXPECT_EQ(existe("erro.txt"), !erro_esperado.empty());
    for (const auto &[codigo, conta] : contagem) {
      // Reads the library's own global table, so the counts include all calls of this register
      // made in the run, not just the last one. Registers that were not called are not checked.
      const auto &info = fiscarel::Tabela_Registros[fiscarel::Indice_Registro(codigo)];
      // The extra parentheses keep the commas inside the braces from being read as separate macro
      // arguments.
      EXPECT_EQ((std::array<int, 3>{info.Qtd_OK, info.Qtd_Erros, info.Qtd_Obs}), conta) << codigo;
    }
    // Refused fields are reported through the return value and erro.txt; no message may reach the
    // handler.
    EXPECT_TRUE(mensagens.empty());
  }

  // Before the first run and after the run ends, every writer of the block
  // only shows the guard message and leaves the folder as it was.
  void confere_sem_execucao(char bloco) {
    const auto guarda =
        cp("-0   Função Inicia_SPED não foi chamada antes de chamar uma função de registro");
    // Takes a snapshot of the output folder as file name to content. Comparing two of them shows a
    // file created, removed or changed, which checking a single file would miss.
    const auto conteudo = [this] {
      std::map<std::string, std::string> arquivos;
      for (const auto &arquivo : std::filesystem::directory_iterator(saida))
        arquivos[arquivo.path().filename().string()] = le_arquivo(arquivo.path());
      return arquivos;
    };
    // The arguments are the accepted ones, so the missing run is the only reason left for a
    // refusal.
    const auto chamadas = do_bloco(validas, bloco);
    // The first round happens before any run. The start and end of a run at the bottom of the loop
    // put the second round after one, when the folder may already hold that run's files.
    for (int vez = 0; vez < 2; ++vez) {
      SCOPED_TRACE(vez == 0 ? "antes da execução" : "depois da execução");
      // Needed in the second round, or the first round's messages would be counted again.
      mensagens.clear();
      // Taken after the previous run has ended, so the files that run wrote are part of the state
      // that must not change.
      const auto antes = conteudo();
      for (const auto &chamada : chamadas)
        EXPECT_EQ(escreve(chamada.codigo, em_cp(chamada.argumentos)), -1) << chamada.codigo;
      // Requires exactly one message per call, all with the same text.
      EXPECT_EQ(mensagens, std::vector<std::string>(chamadas.size(), guarda));
      EXPECT_EQ(conteudo(), antes);
      inicia();
      Finaliza_SPED();
    }
  }
};

// GoogleTest names a suite after its fixture class, so one empty class per block lets the same
// test names repeat and a single block be run by filter.
class BlocoC : public Blocos {};
class BlocoE : public Blocos {};
class BlocoJ : public Blocos {};
class BlocoK : public Blocos {};

// All accepted calls of the block share one run, so their lines must appear in the file in the
// order of the calls.
TEST_F(BlocoC, AceitaChamadasValidas) { confere(do_bloco(validas, 'C')); }
TEST_F(BlocoE, AceitaChamadasValidas) { confere(do_bloco(validas, 'E')); }
TEST_F(BlocoJ, AceitaChamadasValidas) { confere(do_bloco(validas, 'J')); }
TEST_F(BlocoK, AceitaChamadasValidas) { confere(do_bloco(validas, 'K')); }

// Refused calls and accepted ones with a cut field are mixed in one run, which also shows that
// errors or observations of one call do not leak into the next block.
TEST_F(BlocoC, GravaDiagnosticosCompletos) { confere(do_bloco(diagnosticos, 'C')); }
TEST_F(BlocoE, GravaDiagnosticosCompletos) { confere(do_bloco(diagnosticos, 'E')); }
TEST_F(BlocoJ, GravaDiagnosticosCompletos) { confere(do_bloco(diagnosticos, 'J')); }
TEST_F(BlocoK, GravaDiagnosticosCompletos) { confere(do_bloco(diagnosticos, 'K')); }

// Covers only the registers listed in the table of accepted calls, so a new writer needs an entry
// there to be tested without a run.
TEST_F(BlocoC, SemExecucaoRecusa) { confere_sem_execucao('C'); }
TEST_F(BlocoE, SemExecucaoRecusa) { confere_sem_execucao('E'); }
TEST_F(BlocoJ, SemExecucaoRecusa) { confere_sem_execucao('J'); }
TEST_F(BlocoK, SemExecucaoRecusa) { confere_sem_execucao('K'); }

// An empty CNPJ or CPF is accepted, but a filled one needs correct check digits: the number ending
// in 81 passes and the one ending in 80 does not. The number of an error belongs to its check, not
// to its position, so the last case reports "-4" alone. An empty form indicator is refused.
TEST_F(BlocoC, CnpjOuCpfEFormaDeEscrituracao) {
  confere({
      variante("C040", {{5, "", ""}}),
      variante("C040", {{5, "529.982.247-25", "52998224725"}}),
      variante("C040", {{5, "11222333000180", "11222333000180"}},
               {"-1   CNPJ ou CPF Inválido :: 11222333000180|"}),
      variante("C040", {{10, "R", "R"}}),
      variante("C040", {{10, "B", "B"}}),
      variante("C040", {{10, "S", "S"}}),
      variante("C040", {{10, "", ""}},
               {"-4   Indicador da Forma de Escrituração Contábil Inválido :: |"}),
  });
}

// Cutting comes before checking: "DC" in a one-character indicator becomes "D" and is accepted
// with an observation. Single-digit days and months are padded, so "1/3/2016" gives "01032016".
// The amount "-1.234,56" loses its minus along with the thousands point. C051 has all its fields
// empty and is still accepted.
TEST_F(BlocoC, DatasECamposCortados) {
  confere({
      // Eight digits without separators do not read as a date.
      variante("C150", {{1, "01092015", ""}}, {"-1   Data Inicial Inválida (DDMMAAAA) :: |"}),
      variante("C150", {{1, "29/02/2016", "29022016"}, {2, "1/3/2016", "01032016"}}),
      variante("C155", {{4, "DC", "D"}}, {}, {excesso("C155", 4, 1, 2)}),
      variante("C155", {{3, "-1.234,56", "1234,56"}, {9, "", ""}}),
      variante("C051", {{1, "", ""}, {2, "", ""}, {3, "", ""}}),
  });
}

// An unreadable date is turned into an empty one before the check, so "01092015" and "x" pass just
// like a blank and nothing is reported. The tax indicator takes I, C or A, and the balance
// indicator D or C; a lower-case "c" is refused.
TEST_F(BlocoE, DatasDaParteBSaoOpcionais) {
  confere({
      variante("E020", {{3, "", ""}, {6, "", ""}, {7, "A", "A"}, {9, "C", "C"}}),
      variante("E020", {{3, "01092015", ""}, {6, "x", ""}, {7, "I", "I"}}),
      variante("E020", {{7, "C", "C"}, {9, "c", "c"}},
               {"-4   Indicador de Saldo Final do Período Anterior Inválida:: c|"}),
  });
}

TEST_F(BlocoE, PeriodosDeApuracao) {
  // All cases go into one list and one run, so the counters add up over them: 18 accepted, 6
  // refused and 1 with an observation.
  std::vector<Chamada> chamadas;
  // The complete set of accepted periods: A00 to A12 and T01 to T04.
  for (const char *periodo : {"A00", "A01", "A02", "A03", "A04", "A05", "A06", "A07", "A08", "A09",
                              "A10", "A11", "A12", "T01", "T02", "T03", "T04"})
    chamadas.push_back(variante("E030", {{3, periodo, periodo}}));
  // Near misses: one past the end of each series, T00 before the first quarter, lower case, a
  // missing digit and an empty value. The check compares the exact text.
  for (const char *periodo : {"A13", "a01", "A1", "T05", "T00", ""})
    chamadas.push_back(
        variante("E030", {{3, periodo, periodo}},
                 {"-1  Período de Apuração Inválida:: " + std::string(periodo) + "|"}));
  // "A123" is cut to "A12" before the period is checked, so it is accepted, with the excess of 4
  // characters over 3 as an observation.
  chamadas.push_back(variante("E030", {{3, "A123", "A12"}}, {}, {excesso("E030", 3, 3, 4)}));
  confere(chamadas);
}

// The nature code is compared as text, so "09" is accepted but "9" is not. The account type is S
// or A in upper case only. J053 does not check its last field against a list: "ZZ" passes, and
// only its length matters.
TEST_F(BlocoJ, NaturezaETipoDeConta) {
  confere({
      variante("J050", {{2, "09", "09"}, {3, "A", "A"}}),
      variante("J050", {{2, "05", "05"}}),
      variante("J050", {{2, "9", "9"}},
               {"-2   Código da Natureza da Conta Analítica ou Sintética Inválida:: 9|"}),
      variante("J050", {{2, "", ""}},
               {"-2   Código da Natureza da Conta Analítica ou Sintética Inválida:: |"}),
      variante("J050", {{3, "s", "s"}}, {"-3   Indicador do Tipo de Conta Inválida:: s|"}),
      variante("J050", {{3, "", ""}}, {"-3   Indicador do Tipo de Conta Inválida:: |"}),
      variante("J053", {{1, "GRUPO01", "GRUPO0"}}, {}, {excesso("J053", 1, 6, 7)}),
      variante("J053", {{3, "ZZ", "ZZ"}}),
  });
}

// K156 accepts "X" as an indicator, while K356 refuses the same value. In the K915 call with four
// wrong indicators the period stays valid, so its errors start at "-2"; in the last K030 call "-2"
// is skipped because the final date is good. The 501-character justifications lose one character
// and the calls are still accepted.
TEST_F(BlocoK, IndicadoresPeriodosEJustificativas) {
  confere({
      variante("K156", {{3, "X", "X"}}),
      variante("K356", {{3, "X", "X"}},
               {"-1   Indicador da Situação do Saldo Final Inválida:: X|"}),
      variante(
          "K915", {{6, "X", "X"}, {10, "X", "X"}, {12, "X", "X"}, {16, "X", "X"}},
          {"-2   Indicador de situação do saldo inicial Inválido: X|",
           "-3  Indicador de situação do saldo final Inválido: X|",
           "-4   Indicador de situação do saldo inicial preenchido no registro K155 Inválido: X|",
           "-5  Indicador de situação do saldo final preenchido no registro K155 Inválido: X|"}),
      variante("K915", {{17, justificativa_longa, justificativa_longa.substr(0, 500)}}, {},
               {excesso("K915", 17, 500, 501)}),
      variante("K935", {{9, justificativa_longa, justificativa_longa.substr(0, 500)}}, {},
               {excesso("K935", 9, 500, 501)}),
      variante("K935", {{1, "t01", "t01"}}, {"-1  Período de Apuração Inválida:: t01|"}),
      variante("K030", {{3, "A00", "A00"}}),
      variante("K030", {{1, "", ""}, {3, "A0", "A0"}},
               {"-1   Data Inicial Inválida (DDMMAAAA) :: |",
                "-3   Período de Apuração Inválida:: A0|"}),
  });
}

} // namespace
