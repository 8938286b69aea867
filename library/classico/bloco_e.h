// Block E: reference-account totals, part B accounts and period balances.
#pragma once

#include "classico/registro.h"

namespace fiscarel::classico::registros {

using namespace literais;

// One register per table, laid out like its field and check lists.
// clang-format off
inline constexpr Registro_Fixo RE001{
    "E001", "1:1", Obrigatorio,
    {
        Numero(1, "Indicador de Movimento:0 - Bloco com dados informados;1 - Bloco sem dados informados.  "_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroE001 no arquivo do SPEDECF :: Função RegistroE001 chamada mais de 1(uma) vez"_cp),
        Valida(1, validadores::vMovimento, "-2   Indicador de Movimento Inválido :: "_cp),
    }};

// Escreve_9999 also reads this register's accepted-line counter, through Tabela_Dependencias.
// Three accepted E010 lines with no H005 add an observation that ends with totals of 0 and 3.
// Changing the code "E010" here means changing it in that table too.
inline constexpr Registro_Fixo RE010{
    "E010", "0:N", Facultativo,
    {
        Texto(4, "Natureza da Conta."_cp),
        Texto(255, "Código da Conta Referencial (Analíticas e Sintéticas)."_cp),
        Texto(255, "Descrição da Conta Referencial."_cp),
        Numero(21, "Valor Total da Conta Referencial."_cp),
        Texto(1, "Indicador do Valor Total da Conta Referencial: C - Credor D - Devedor"_cp),
    },
    {
        Um_De(5, "D C", "-1   Indicador do Valor Total da Conta Referencial Inválida:: "_cp),
    }};

// The side of the balance is field 5, not field 4 as in C155 or E155, because the account
// description takes position 3 and pushes the amount to 4. Keep this in mind when copying a check
// between these rows.
inline constexpr Registro_Fixo RE015{
    "E015", "0:N", Facultativo,
    {
        Texto(255, "Código da Conta Contábil Analítica (K155)."_cp),
        Texto(255, "Código do Centro de Custos."_cp),
        Texto(255, "Descrição da Conta."_cp),
        Numero(21, "Saldo Final da Conta: Saldo final da conta do registro K156 do último período da ECF imediatamente anterior, referente a conta contábil e centro de custos identificados no registro K155 pai."_cp),
        Texto(1, "Indicador do Saldo Final da Conta: C – Credor D – Devedo"_cp),
    },
    {
        Um_De(5, "D C", "-1   Indicador da Situação do Saldo Final Inválida:: "_cp),
    }};

// Both dates are declared with Data_Texto and checked with Data_Valida_Se_Preenchida, so a blank
// one passes: an account may have no limit date. A date that is filled in must still be valid.
// Messages -1 to -4 stand for fields 3, 6, 7 and 9. In field 9, D marks amounts that reduce
// taxable profit and C those that increase it, which is not the plain debit and credit reading of
// the other balance fields.
inline constexpr Registro_Fixo RE020{
    "E020", "0:N", Facultativo,
    {
        Texto(255, "Código da Conta da Parte B: Código unívoco atribuído pela empresa à conta no e-Lalur."_cp),
        Texto(255, "Descrição da Conta."_cp),
        Data_Texto(8, "Data de Criação: Data final do período de apuração em que a conta foi criada."_cp),
        Numero(255, "Tipo de Lançamento: Tipo de lançamento no e-Lalur que deu origem à conta. (conforme tabela de adições, exclusões e compensações)."_cp),
        Texto(255, "Descrição do Tipo de Lançamento no e-Lalur que Deu Origem à Conta."_cp),
        Data_Texto(8, "Data Limite para a Exclusão, Adição ou Compensação do Valor Controlado, se houver."_cp),
        Texto(1, "Indicador de Tributo da Adição/Exclusão: I - Imposto de Renda Pessoa Jurídica; C - Contribuição Social sobre o Lucro Líquido; A - Ambos (IRPJ e CSLL)  "_cp),
        Numero(21, "Saldo Final do Período Anterior."_cp),
        Texto(1, "Indicador de Saldo Final do Período Anterior: D -Para prejuízos ou valores que reduzam o lucro real. C - Para valores que aumentam o lucro real"_cp),
    },
    {
        Data_Valida_Se_Preenchida(3, "-1   Data de Criação Inválida (DDMMAAAA) :: "_cp),
        Data_Valida_Se_Preenchida(6, "-2   Data Limite para a Exclusão, Adição ou Compensação do Valor Controlado Inválida (DDMMAAAA) :: "_cp),
        Um_De(7, "I C A", "-3  Indicador de Tributo da Adição/Exclusão Inválida:: "_cp),
        Um_De(9, "D C", "-4   Indicador de Saldo Final do Período Anterior Inválida:: "_cp),
    }};

// The period code in field 3 is checked first and reports -1, so the start date in field 1 reports
// -2 and the end date in field 2 reports -3. The accepted codes come from the shared Periodos
// list; a new period belongs there, not in this row.
inline constexpr Registro_Fixo RE030{
    "E030", "0:13", Facultativo,
    {
        Data("Data do Início do Período   "_cp),
        Data("Data do Fim do período      "_cp),
        Texto(3, "Período de Apuração         "_cp),
    },
    {
        Um_De(3, Periodos, "-1  Período de Apuração Inválida:: "_cp),
        Data_Valida(1, "-2   Data Inicial do Período Inválida (DDMMAAAA) :: "_cp),
        Data_Valida(2, "-3   Data Final do Período Inválida (DDMMAAAA) :: "_cp),
    }};

// Same order as the first eight fields of C155, without the ECD line number, so the side checks
// stay on 4 and 8. An opening 300 C with debits of 500 and credits of 100 closes at 100 D: the
// side can change within a period, which is why both balances carry their own letter.
inline constexpr Registro_Fixo RE155{
    "E155", "0:N", Facultativo,
    {
        Texto(255, "Código da Conta Analítica. "_cp),
        Texto(255, "Código do Centro de Custos. "_cp),
        Numero(21, "Valor do Saldo Inicial do Período. "_cp),
        Texto(1, "Indicador da Situação do Saldo Inicial: D - Devedor  C - Credor "_cp),
        Numero(21, "Valor Total dos Débitos no Período."_cp),
        Numero(21, "Valor Total dos Créditos no Período."_cp),
        Numero(21, "Valor do Saldo Final do Período. "_cp),
        Texto(1, "Indicador da Situação do Saldo Final: D - Devedor C - Credor    "_cp),
    },
    {
        Um_De(4, "D C", "-1   Indicador da Situação do Saldo Inicial Inválida:: "_cp),
        Um_De(8, "D C", "-2   Indicador da Situação do Saldo Final Inválida:: "_cp),
    }};

// Matches the first four fields of C355 and drops the ECD line number, which leaves the side of
// the balance at position 4. Like C355 it has no date field, so the line itself does not say which
// period it closes.
inline constexpr Registro_Fixo RE355{
    "E355", "0:N", Facultativo,
    {
        Texto(255, "Código da Conta Analítica de Resultado  "_cp),
        Texto(255, "Código do Centro de Custos "_cp),
        Numero(21, "Valor do Saldo Final Antes do Lançamento de Encerramento. "_cp),
        Texto(1, "Indicador da Situação do Saldo Final: D - Devedor  C - Credor"_cp),
    },
    {
        Um_De(4, "D C", "-1   Indicador da Situação do Saldo Final Inválida:: "_cp),
    }};

// The caller supplies the count, as for C990; nothing in this row compares it with the block E
// lines accepted so far. Being mandatory, the register is expected even when E001 declares the
// block empty.
inline constexpr Registro_Fixo RE990{
    "E990", "1:1", Obrigatorio,
    {
        Numero(255, "Quantidade Total de Registros do Bloco E    "_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroE990 no arquivo do SPEDECF :: Função RegistroE990 chamada mais de 1(uma) vez"_cp),
    }};
// clang-format on

} // namespace fiscarel::classico::registros
