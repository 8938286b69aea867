// Block U: immune and exempt companies.
#pragma once

#include "classico/registro.h"

namespace fiscarel::classico::registros {

using namespace literais;

// One register per layout table, laid out like its field and check lists.
// clang-format off
inline constexpr Registro_Fixo RU001{
    "U001", "1:1", Obrigatorio,
    {
        Numero(1, "Indicador de movimento: 0 - Bloco com dados informados; 1 - Bloco sem dados informados"_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroU001 no arquivo do SPEDECF :: Função RegistroU001 chamada mais de 1(uma) vez"_cp),
        Valida(1, validadores::vMovimento, "-2   Indicador de movimento Inválido :: "_cp),
    }};

// Unlike the other period registers, the dates are not converted: only the
// numeric normaliser runs, so "10/11/2016" is checked as "10112016".
inline constexpr Registro_Fixo RU030{
    "U030", "1:4", Facultativo,
    {
        Numero(8, "Data do Início do Período."_cp),
        Numero(8, "Data do Fim do Período."_cp),
        Texto(3, "A00, A01, A02, A03, A04, A05, A06, A07, A08, A09, A10, A11, A12, T01, T02, T03, T04"_cp),
    },
    {
        Data_Valida(1, "-1   Data Inicial Inválida (DDMMAAAA) :: "_cp),
        Data_Valida(2, "-2   Data Final Inválida (DDMMAAAA) :: "_cp),
        Um_De(3, "A00 A01 A02 A03 A04 A05 A06 A07 A08 A09 A10 A11 A12 T01 T02 T03 T04", "-3  Período de Apuração Inválida :: "_cp),
    }};

// Each balance is split in two: the amount in a plain Numero and its side in the text field that
// follows, 7 with 8 and 11 with 12. A credit balance of 150 therefore goes in as 150 and "C", not
// as -150. The checks address fields 3, 8 and 12 by 1-based position, so inserting a field means
// renumbering the checks after it. Opening balance, debits, credits and closing balance are not
// reconciled with one another here.
inline constexpr Registro_Fixo RU100{
    "U100", "1:N", Facultativo,
    {
        Texto(50, "Código da Conta Referencial (Analíticas e Sintéticas) "_cp),
        Texto(255, "Descrição da Conta Referencial, conforme tabela dinâmica do Sped "_cp),
        Texto(1, "Identificador do Tipo de Conta: S - Sintética  A - Analítica"_cp),
        Numero(3, "Nível da Conta "_cp),
        Texto(2, "Natureza da Conta, conforme tabela do Sped"_cp),
        Texto(255, "Código da Conta Sintética de nível imediatamente superior."_cp),
        Numero(21, "Saldo Inicial da Conta Referencial "_cp),
        Texto(1, "Indicador da Situação do Saldo Inicial: D - Devedor  C - Credor"_cp),
        Numero(21, "Valor Total dos Débitos: Somatório dos valores mapeados. "_cp),
        Numero(21, "Valor Total dos Créditos: Somatório dos valores mapeados."_cp),
        Numero(21, "Saldo Final da Conta Referencial. Somatório da conta no registro K155/K156 "_cp),
        Texto(1, "Indicador da Situação do Saldo Final: D - Devedor  C - Credor"_cp),
    },
    {
        Um_De(3, "S A", "-1  Indicador do Tipo de Conta Inválida:: "_cp),
        Um_De(8, "D C", "-2   Indicador da Situação do Saldo Inicial Inválida:: "_cp),
        Um_De(12, "D C", "-3   Indicador da Situação do Saldo Final Inválida:: "_cp),
    }};

// A shorter relative of U100: the first six fields keep their order, then one total and its side
// replace the opening, movement and closing columns. That is why the D/C check is on field 8
// alone, next to the amount in field 7. The account nature is described as 04 in its label, but no
// check enforces that value.
inline constexpr Registro_Fixo RU150{
    "U150", "1:N", Facultativo,
    {
        Texto(50, "Código da Conta Referencial (Analíticas e Sintéticas)"_cp),
        Texto(255, "Descrição da Conta Referencial"_cp),
        Texto(1, "Indicador do Tipo da Conta: S - Sintética  A - Analítica "_cp),
        Numero(3, "Nível da Conta "_cp),
        Texto(2, "Natureza da Conta: 04 - Contas de Resultado "_cp),
        Texto(255, "Código da Conta Sintética de Nível Imediatamente Superior "_cp),
        Numero(21, "Valor Total Transferido para a Conta Referencial."_cp),
        Texto(1, "Indicador do Sinal do Saldo Final da Conta: C - Credor   D - Devedor"_cp),
    },
    {
        Um_De(3, "S A", "-1  Indicador do Tipo de Conta Inválida:: "_cp),
        Um_De(8, "D C", "-2  Indicador do Sinal do Saldo Final Inválida:: "_cp),
    }};

// No field is checked against a list. The value column is 21 wide, as are the amounts in U100 and
// U150.
inline constexpr Registro_Fixo RU180{
    "U180", "1:N", Facultativo,
    {
        Texto(255, "Código"_cp),
        Texto(255, "Descrição "_cp),
        Numero(21, "Valor"_cp),
    },
    {
    }};

// Same three columns as U180, but the code is declared 6 wide instead of 255. The two definitions
// are therefore not interchangeable, even though a caller fills them in the same order.
inline constexpr Registro_Fixo RU182{
    "U182", "1:N", Facultativo,
    {
        Texto(6, "Código"_cp),
        Texto(255, "Descrição"_cp),
        Numero(21, "Valor "_cp),
    },
    {
    }};

// The total comes from the caller and has no value check. The occurrence "1:1" goes with
// Obrigatorio, as in the opening register U001, while the registers between them are Facultativo.
inline constexpr Registro_Fixo RU990{
    "U990", "1:1", Obrigatorio,
    {
        Numero(255, "Quantidade Total de Registros do Bloco U"_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroU990 no arquivo do SPEDECF :: Função RegistroU990 chamada mais de 1(uma) vez"_cp),
    }};
// clang-format on
} // namespace fiscarel::classico::registros
