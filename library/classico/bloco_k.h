// Block K: period balances with their mappings and divergence justifications.
#pragma once

#include "classico/registro.h"

namespace fiscarel::classico::registros {

using namespace literais;

// One register per table, laid out like its field and check lists.
// clang-format off
inline constexpr Registro_Fixo RK001{
    "K001", "1:1", Obrigatorio,
    {
        Numero(1, "Indicador de movimento: 0 - Bloco com dados informados; 1 - Bloco sem dados informados "_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroK001 no arquivo do SPEDECF :: Função RegistroK001 chamada mais de 1(uma) vez"_cp),
        Valida(1, validadores::vMovimento, "-2   Indicador de movimento Inválida:: "_cp),
    }};

// Opens a period: the K155 and K355 lines that follow belong to it and carry no dates of their
// own, so it must be written before them. The two dates are checked separately, and no check here
// compares start with end. The period code is tested against the shared Periodos list, which K915
// and K935 also use.
inline constexpr Registro_Fixo RK030{
    "K030", "1:13", Facultativo,
    {
        Data("Data do Início do Período.  "_cp),
        Data("Data do Fim do Período.     "_cp),
        Texto(3, "Período de Apuração         "_cp),
    },
    {
        Data_Valida(1, "-1   Data Inicial Inválida (DDMMAAAA) :: "_cp),
        Data_Valida(2, "-2   Data Final Inválida (DDMMAAAA) :: "_cp),
        Um_De(3, Periodos, "-3   Período de Apuração Inválida:: "_cp),
    }};

// Amounts and their direction are kept apart: field 4 gives the side of the opening balance in
// field 3, and field 8 the side of the closing balance in field 7. An opening 100 D with debits of
// 50 and credits of 200 closes at 50 C, written as 50 in field 7 and C in field 8. The checks
// cover the two side letters; none of them recomputes the closing balance.
inline constexpr Registro_Fixo RK155{
    "K155", "1:N", Facultativo,
    {
        Texto(255, "Código da Conta Analítica Patrimonial"_cp),
        Texto(255, "Código do Centro de Custos."_cp),
        Numero(21, "Valor do Saldo Inicial do Período."_cp),
        Texto(1, "Indicador da Situação do Saldo Inicial: D - Devedor  C - Credor"_cp),
        Numero(21, "Valor Total dos Débitos no Período."_cp),
        Numero(21, "Valor Total dos Créditos no Período."_cp),
        Numero(21, "Valor do Saldo Final do Período "_cp),
        Texto(1, "Indicador da Situação do Saldo Final: D - Devedor  C - Credor"_cp),
    },
    {
        Um_De(4, "D C", "-1   Indicador da Situação do Saldo Inicial Inválida:: "_cp),
        Um_De(8, "D C", "-2   Indicador da Situação do Saldo Final Inválida:: "_cp),
    }};

// Maps the closing balance of the K155 line before it to a referential account, and so repeats
// neither the company account nor the period. When one account is spread over several referential
// accounts, each share gets its own line with its own side letter.
inline constexpr Registro_Fixo RK156{
    "K156", "1:N", Facultativo,
    {
        Texto(255, "Código da Conta no Plano de Contas Referencial, conforme tabela do Sped. (Disponibilizada no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas).  "_cp),
        Numero(21, "Valor do Saldo Final mapeado."_cp),
        Texto(1, "Indicador da Situação do Saldo Final: D - Devedor  C - Credor  "_cp),
    },
    {
    }};

// The balance is taken before the closing entry because that entry brings result accounts to zero;
// taken afterwards, there would be nothing left to report. Unlike K155 there is a single balance,
// so there is one side letter, in field 4, and one check on it.
inline constexpr Registro_Fixo RK355{
    "K355", "1:13", Facultativo,
    {
        Texto(255, "Código da Conta Analítica de Resultado"_cp),
        Texto(255, "Código do Centro de Custos"_cp),
        Numero(21, "Valor do Saldo Final Antes do Lançamento de Encerramento."_cp),
        Texto(1, "Indicador da Situação do Saldo Final: D - Devedor  C - Credor "_cp),
    },
    {
        Um_De(4, "D C", "-1   Indicador da Situação do Saldo Final Inválida:: "_cp),
    }};

// Referential mapping of the K355 line before it. With no cost centre field here, the side letter
// moves from position 4 to position 3, and the check's position moves with it.
inline constexpr Registro_Fixo RK356{
    "K356", "1:N", Facultativo,
    {
        Texto(255, "Código da Conta no Plano de Contas Referencial, conforme tabela do Sped (Disponibilizada no programa da ECF no diretório Arquivos de Programas/Programas  Sped/ECf/SpedEcf/Recursos/Tabelas).  "_cp),
        Numero(21, "Valor do Saldo Final Antes do Lançamento de Encerramento."_cp),
        Texto(1, "Indicador da Situação do Saldo Final:  D - Devedor  C - Credor "_cp),
    },
    {
        Um_De(3, "D C", "-1   Indicador da Situação do Saldo Final Inválida:: "_cp),
    }};

// Two parallel sets of figures sit side by side: fields 5 to 10 hold what was recovered from the
// ECD, and fields 11 to 16 what was entered in K155, in the same order. A figure and its
// counterpart are therefore six positions apart, for example the closing balance in 9 and 15, with
// side letters in 10 and 16. Keep that offset when changing the layout, because the checks on 6,
// 10, 12 and 16 depend on it. Field 17 explains the difference and is declared at 500 instead of
// the 255 used for the other long texts.
inline constexpr Registro_Fixo RK915{
    "K915", "1:N", Facultativo,
    {
        Texto(3, "Período de Apuração "_cp),
        Texto(255, "Código da conta contábil."_cp),
        Texto(255, "Código do centro de custos. "_cp),
        Texto(255, "Identificação da regra que foi descumprida. "_cp),
        Numero(21, "Valor do saldo inicial recuperado da ECD para o período fiscal. "_cp),
        Texto(1, "Indicador de situação do saldo inicial esperado: D - Devedor; e C - Credor"_cp),
        Numero(21, "Valor total de débitos recuperado da ECD para o período fiscal. "_cp),
        Numero(21, "Valor total de créditos recuperado da ECD para o período fiscal. "_cp),
        Numero(21, "Valor do saldo final recuperado da ECD para o período fiscal. "_cp),
        Texto(1, "Indicador de situação do saldo final esperado: D - Devedor; e C - Credor"_cp),
        Numero(21, "Saldo inicial preenchido no registro K155."_cp),
        Texto(1, "Indicador de situação do saldo inicial preenchido no registro K155: D - Devedor; e C - Credor. "_cp),
        Numero(21, "Valor total dos débitos preenchido no registro K155. "_cp),
        Numero(21, "Valor total dos créditos preenchido no registro K155. "_cp),
        Numero(21, "Saldo final preenchido no registro K155. "_cp),
        Texto(1, "Indicador de situação do saldo final preenchido no registro K155: D - Devedor; e C - Credor. "_cp),
        Texto(500, "Justificativa da divergência entre o(s) valor(es) calculado(s) pelo PGE da ECF e o(s) valor(es) preenchido(s). "_cp),
    },
    {
        Um_De(1, Periodos, "-1  Período de Apuração Inválida:: "_cp),
        Um_De(6, "D C", "-2   Indicador de situação do saldo inicial Inválido: "_cp),
        Um_De(10, "D C", "-3  Indicador de situação do saldo final Inválido: "_cp),
        Um_De(12, "D C", "-4   Indicador de situação do saldo inicial preenchido no registro K155 Inválido: "_cp),
        Um_De(16, "D C", "-5  Indicador de situação do saldo final preenchido no registro K155 Inválido: "_cp),
    }};

// A shorter form of K915 that compares closing balances alone. The first four fields are the same,
// then the recovered balance and its side letter take 5 and 6, and the entered ones 7 and 8, so
// counterparts are two positions apart instead of six. Like K915 it carries its own period code in
// field 1, checked against Periodos, rather than relying on a period line.
inline constexpr Registro_Fixo RK935{
    "K935", "1:N", Facultativo,
    {
        Texto(3, "Período de Apuração "_cp),
        Texto(255, "Código da conta contábil."_cp),
        Texto(255, "Código do centro de custos. "_cp),
        Texto(255, "Identificação da regra que foi descumprida.  "_cp),
        Numero(21, "Valor do saldo final recuperado da ECD para o período fiscal. "_cp),
        Texto(1, "Indicador de situação do saldo final esperado: D - Devedor; e C - Credor"_cp),
        Numero(21, "Saldo final preenchido no registro K155. "_cp),
        Texto(1, "Indicador de situação do saldo final preenchido no registro K155: D - Devedor; e C - Credor. "_cp),
        Texto(500, "Justificativa da divergência entre o(s) valor(es) calculado(s) pelo PGE da ECF e o(s) valor(es) preenchido(s). "_cp),
    },
    {
        Um_De(1, Periodos, "-1  Período de Apuração Inválida:: "_cp),
        Um_De(6, "D C", "-2  Indicador de situação do saldo final Inválido: "_cp),
        Um_De(8, "D C", "-3  Indicador de situação do saldo final preenchido no registro K155 Inválido: "_cp),
    }};

// Closes the block, so the total can be filled in only after the other K lines are known. SPED
// block totals include the opening and closing lines themselves: a block holding just K001 and
// K990 reports 2.
inline constexpr Registro_Fixo RK990{
    "K990", "1:1", Obrigatorio,
    {
        Numero(255, "Quantidade total de registros do Bloco K.                                                          "_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroK990 no arquivo do SPEDECF :: Função RegistroK990 chamada mais de 1(uma) vez"_cp),
    }};
// clang-format on

} // namespace fiscarel::classico::registros
