// Block L: period lines, reference-account balances and closing stock.
#pragma once

#include "classico/registro.h"

namespace fiscarel::classico::registros {

using namespace literais;

// One register per table, laid out like its field and check lists.
// clang-format off
inline constexpr Registro_Fixo RL001{
    "L001", "1:1", Obrigatorio,
    {
        Numero(1, "Indicador de movimento: 0 - Bloco com dados informados; 1 - Bloco sem dados informados "_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroL001 no arquivo do SPEDECF :: Função RegistroL001 chamada mais de 1(uma) vez"_cp),
        Valida(1, validadores::vMovimento, "-2   Indicador de Movimento Inválido :: "_cp),
    }};

// Sets the period for the L100, L200, L210 and L300 lines that follow, none of which has a date
// field. It must come before them, and a new period needs a new line here before its balances.
inline constexpr Registro_Fixo RL030{
    "L030", "1:13", Facultativo,
    {
        Data("Data do Início do Período.  "_cp),
        Data("Data do Fim do Período.    "_cp),
        Texto(3, "Período de apuração        "_cp),
    },
    {
        Data_Valida(1, "-1   Data Inicial Inválida (DDMMAAAA) :: "_cp),
        Data_Valida(2, "-2   Data Final Inválida (DDMMAAAA) :: "_cp),
        Um_De(3, Periodos, "-3  Período de Apuração Inválida:: "_cp),
    }};

// Synthetic and analytic accounts share this layout: field 3 tells them apart, and field 6 links
// an account to the one above it. The check list tests that type letter. P100 declares the same
// twelve fields in the same order but has its own check list, so a change to one table does not
// reach the other.
inline constexpr Registro_Fixo RL100{
    "L100", "1:N", Facultativo,
    {
        Texto(50, "Código da Conta Referencial (Analíticas e Sintéticas), conforme tabela dinâmica do Sped.  "_cp),
        Texto(255, "Descrição da Conta Referencial"_cp),
        Texto(1, "Indicador do Tipo de Conta: S - Sintética  A - Analítica "_cp),
        Numero(3, "Nível da Conta."_cp),
        Texto(2, "Natureza da Conta, conforme tabela do Sped."_cp),
        Texto(255, "Código da Conta Sintética de Nível Imediatamente Superior "_cp),
        Numero(21, "Saldo Inicial da Conta Referencial"_cp),
        Texto(1, "Indicador da Situação do Saldo Inicial: D - Devedor C - Credor "_cp),
        Numero(21, "Valor Total dos Débitos: Somatório dos valores mapeados."_cp),
        Numero(21, "Valor Total dos Créditos: Somatório dos valores mapeados."_cp),
        Numero(21, "Saldo Final da Conta Referencial. Somatório da conta no registro K155/K156. "_cp),
        Texto(1, "Indicador da Situação do Saldo Final:  D - Devedor  C - Credor "_cp),
    },
    {
        Um_De(3, "S A", "-1  Indicador do Tipo de Conta Inválida:: "_cp),
    }};

// The method is held as text although its codes are digits, and it is compared with a list of the
// seven accepted values. A new method needs its code added to that list, or the check will refuse
// it.
inline constexpr Registro_Fixo RL200{
    "L200", "0:N", Facultativo,
    {
        Texto(1, "Método de Avaliação do Estoque Final"_cp),
    },
    {
        Um_De(1, "1 2 3 4 5 6 7", "-1  Método de Avaliação do Estoque Final Inválida:: "_cp),
    }};

// There is no debit or credit letter because the label requires a positive amount, so a sign has
// nowhere else to go. That requirement is wording in the label, not a check.
inline constexpr Registro_Fixo RL210{
    "L210", "0:N", Facultativo,
    {
        Texto(255, "Código da Conta de Custos (Analítica), conforme tabela dinâmica do Sped. "_cp),
        Texto(255, "Descrição da Conta de Custos. "_cp),
        Numero(21, "Saldo Final da Conta de Custos Antes do Encerramento. O valor deve ser sempre positivo "_cp),
    },
    {
    }};

// Result accounts carry a closing balance and no opening balance or movements, which is why this
// layout is four fields shorter than L100. The nature check has a one-value list: 04 is the code
// for result accounts, and a balance sheet code such as 01 fails it. The side letter is field 8
// here, not 12 as in L100.
inline constexpr Registro_Fixo RL300{
    "L300", "0", Facultativo,
    {
        Texto(50, "Código da Conta Referencial"_cp),
        Texto(255, "Descrição da Conta Referencial."_cp),
        Texto(1, "Indicador do Tipo de Conta: S - Sintética  A - Analítica  "_cp),
        Numero(3, "Nível da Conta."_cp),
        Texto(2, "Natureza da Conta: 04 - Contas de Resultado"_cp),
        Texto(255, "Código da Conta Sintética de Nível Imediatamente Superior "_cp),
        Numero(21, "Saldo Final da Conta Referencial. "_cp),
        Texto(1, "Indicador do Sinal do Saldo Final: C - Credor D - Devedor "_cp),
    },
    {
        Um_De(3, "S A", "-1  Indicador do Tipo de Conta Inválida:: "_cp),
        Um_De(5, "04", "-2  Natureza da Conta Inválida:: "_cp),
        Um_De(8, "D C", "-3  Indicador do Sinal do Saldo Final Inválida:: "_cp),
    }};

// The total depends on the number of L lines written, so this register comes last in its block. As
// with L001, a second call is reported through the single-occurrence check.
inline constexpr Registro_Fixo RL990{
    "L990", "1:1", Obrigatorio,
    {
        Numero(255, "Quantidade total de registros do Bloco L.  "_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroL990 no arquivo do SPEDECF :: Função RegistroL990 chamada mais de 1(uma) vez"_cp),
    }};
// clang-format on

} // namespace fiscarel::classico::registros
