// Block N: period lines, dynamic-table items and reference accounts.
#include "registros.h"

namespace fiscarel::registros {

using namespace literais;

// One register per table, laid out like its field and check lists.
// clang-format off
const Registro RN030{
    "N030",
    {
        Data("Data do Início do Período N 008 - - Sim "_cp),
        Data("Data do Fim do Período N 008 - - Sim "_cp),
        Texto(3, "Período de apuração"_cp),
    },
    {
        Data_Valida(1, "-1   Data Inicial Inválida (DDMMAAAA) :: "_cp),
        Data_Valida(2, "-2   Data Final Inválida (DDMMAAAA) :: "_cp),
        Um_De(3, Periodos, "-3  Período de Apuração Inválida :: "_cp),
    }};

// Code, description and value are written as normalised, without being looked up in the dynamic
// table: the rule list is empty. A code missing from that table therefore raises no error here.
const Registro RN500{
    "N500",
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped "_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped  "_cp),
        Numero(21, "Valor "_cp),
    },
    {
    }};

const Registro RN600{
    "N600",
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped "_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped  "_cp),
        Numero(21, "Valor"_cp),
    },
    {
    }};

// The same code may be sent twice, as there is no occurrence rule and nothing here compares one
// line with the lines before it.
const Registro RN610{
    "N610",
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped "_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped  "_cp),
        Numero(21, "Valor"_cp),
    },
    {
    }};

// The ceiling of 6% stands only in the descriptions: a percentage of 7 breaks no rule of this
// register. The total in field 6 is likewise taken from the caller, not added up from the net
// values in fields 3 and 5.
const Registro RN615{
    "N615",
    {
        Numero(21, "Base de Cálculo: Base de cálculo dos incentivos fiscais"_cp),
        Numero(8, "Percentual do Incentivo FINOR (até 6%)."_cp),
        Numero(21, "Valor Líquido do Incentivo FINOR."_cp),
        Numero(8, "Percentual do Incentivo FINAM (até 6%)."_cp),
        Numero(21, "Valor Líquido do Incentivo FINAM."_cp),
        Numero(21, "Total dos Incentivos."_cp),
    },
    {
    }};

const Registro RN620{
    "N620",
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped."_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped. "_cp),
        Numero(21, "Valor "_cp),
    },
    {
    }};

// Has the same three fields as N620, yet stays a separate object, because the code in it selects
// the line prefix, the layout permission and the counters.
const Registro RN630{
    "N630",
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped."_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped. "_cp),
        Numero(21, "Valor"_cp),
    },
    {
    }};

const Registro RN650{
    "N650",
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped "_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped  "_cp),
        Numero(21, "Valor "_cp),
    },
    {
    }};

const Registro RN660{
    "N660",
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped"_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped"_cp),
        Numero(21, "Valor"_cp),
    },
    {
    }};

// The limit of 21 goes to the number normaliser for the value, and 255 to the text normaliser for
// the other two fields; the limits are applied while the line is built, before any rule would run.
const Registro RN670{
    "N670",
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped"_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped "_cp),
        Numero(21, "Valor "_cp),
    },
    {
    }};
// clang-format on

} // namespace fiscarel::registros
