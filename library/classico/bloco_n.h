// Block N: period lines, dynamic-table items and reference accounts.
#pragma once

#include "classico/registro.h"

namespace fiscarel::classico::registros {

using namespace literais;

// One register per table, laid out like its field and check lists.
// clang-format off
inline constexpr Registro_Fixo RN001{
    "N001", "1:1", Obrigatorio,
    {
        Numero(1, "Indicador de movimento:  0 - Bloco com dados informados;  1 - Bloco sem dados informados "_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroN001 no arquivo do SPEDECF :: Função RegistroN001 chamada mais de 1(uma) vez"_cp),
        Valida(1, validadores::vMovimento, "-2   Indicador de movimento Inválido :: "_cp),
    }};

// Gives the period to the calculation lines that follow, since N500 to N670 have no date or period
// field. The positions of the checks match the field order one to one.
inline constexpr Registro_Fixo RN030{
    "N030", "1:13", Facultativo,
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

// Code, description and value form the common shape for lines taken from a SPED dynamic table. The
// valid codes live in that external table, so no list of them is kept here, and the description
// must be the one that belongs to the code.
inline constexpr Registro_Fixo RN500{
    "N500", "1:13", Facultativo,
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped "_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped  "_cp),
        Numero(21, "Valor "_cp),
    },
    {
    }};

// The value is a bare number with no debit or credit letter; how it enters the calculation is
// determined by the line's code.
inline constexpr Registro_Fixo RN600{
    "N600", "1:N", Facultativo,
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped "_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped  "_cp),
        Numero(21, "Valor"_cp),
    },
    {
    }};

// Repeats the N600 layout under another register code. The code selects which dynamic table the
// lines come from, so rows of the two must not be mixed.
inline constexpr Registro_Fixo RN610{
    "N610", "1:N", Facultativo,
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped "_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped  "_cp),
        Numero(21, "Valor"_cp),
    },
    {
    }};

// Breaks the code and description pattern of its neighbours: the columns are fixed, with a
// percentage and net amount for FINOR in 2 and 3 and for FINAM in 4 and 5. The 6% ceiling is
// stated in the labels; the empty check list applies no limit and does not add up the total.
inline constexpr Registro_Fixo RN615{
    "N615", "1:1", Facultativo,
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

// One line per row of the dynamic table, so a full calculation is a run of these lines under one
// N030 period.
inline constexpr Registro_Fixo RN620{
    "N620", "1:N", Facultativo,
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped."_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped. "_cp),
        Numero(21, "Valor "_cp),
    },
    {
    }};

// Shares its shape with N620, but the rows are looked up under a different register, so a code is
// meaningful only together with N630.
inline constexpr Registro_Fixo RN630{
    "N630", "1:N", Facultativo,
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped."_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped. "_cp),
        Numero(21, "Valor"_cp),
    },
    {
    }};

// Depends on the N030 line before it for its period, like the other tables of this shape.
inline constexpr Registro_Fixo RN650{
    "N650", "1:13", Facultativo,
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped "_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped  "_cp),
        Numero(21, "Valor "_cp),
    },
    {
    }};

// The description travels with the code in the same line; nothing here derives one from the other.
inline constexpr Registro_Fixo RN660{
    "N660", "1:N", Facultativo,
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped"_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped"_cp),
        Numero(21, "Valor"_cp),
    },
    {
    }};

// Last of the calculation tables before the block is closed; it uses the same three fields as
// N660.
inline constexpr Registro_Fixo RN670{
    "N670", "1:N", Facultativo,
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped"_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped "_cp),
        Numero(21, "Valor "_cp),
    },
    {
    }};

// Counts N001 and this line along with the rest, so the total is at least 2.
inline constexpr Registro_Fixo RN990{
    "N990", "1:1", Obrigatorio,
    {
        Numero(255, "Quantidade Total de Registros do Bloco N. "_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroN990 no arquivo do SPEDECF :: Função RegistroN990 chamada mais de 1(uma) vez"_cp),
    }};
// clang-format on

} // namespace fiscarel::classico::registros
