// Block P: presumed profit.
#pragma once

#include "classico/registro.h"

namespace fiscarel::classico::registros {

using namespace literais;

// One register per table, laid out like its field and check lists.
// clang-format off
inline constexpr Registro_Fixo RP001{
    "P001", "1:1", Obrigatorio,
    {
        Numero(1, "Indicador de movimento:  0 - Bloco com dados informados;  1 - Bloco sem dados informados "_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroP001 no arquivo do SPEDECF :: Função RegistroP001 chamada mais de 1(uma) vez"_cp),
        Valida(1, validadores::vMovimento, "-2   Indicador de movimento Inválido :: "_cp),
    }};

// Opens a period for the P lines that follow, which have no dates of their own. The accepted codes
// are spelt out here instead of coming from Periodos, as K030, L030, M030 and N030 do, so a change
// to that shared list leaves this block untouched. A first-quarter period runs from 01012023 to
// 31032023 with code T01; the dates and the code are tested separately, and their agreement is
// not.
inline constexpr Registro_Fixo RP030{
    "P030", "1:4", Facultativo,
    {
        Data("Data do Início do Período."_cp),
        Data("Data do Fim do Período "_cp),
        Texto(3, "A00 - Anual (para registrar o Balanço Patrimonial anual e a DRE anual)  T01 - 1º Trimestre  T02 - 2º Trimestre  T03 - 3º Trimestre  T04 - 4º Trimestre "_cp),
    },
    {
        Data_Valida(1, "-1   Data Inicial Inválida (DDMMAAAA) :: "_cp),
        Data_Valida(2, "-2   Data Final Inválida (DDMMAAAA) :: "_cp),
        // Presumed profit is annual or quarterly: no monthly periods.
        Um_De(3, "A00 T01 T02 T03 T04", "-3  Período de Apuração Inválida :: "_cp),
    }};

// The balance sheet layout of L100 applied to presumed profit: the twelve fields and their
// positions are the same. The checks go further, testing the opening side letter in 8 and the
// closing one in 12 besides the account type in 3. Debits and credits in 9 and 10 are sums of
// mapped values and have no letter, since the column itself gives the side. An opening 300 D with
// 100 of debits and 450 of credits closes at 50 C.
inline constexpr Registro_Fixo RP100{
    "P100", "1:N", Facultativo,
    {
        Texto(50, "Código da Conta Referencial (Analíticas e Sintéticas), conforme tabela dinâmica do Sped  "_cp),
        Texto(255, "Descrição da Conta Referencial, conforme tabela dinâmica do Sped "_cp),
        Texto(1, "Define o Tipo de Conta:  S - Sintética  A - Analítica"_cp),
        Numero(3, "Nível da Conta"_cp),
        Texto(2, "Natureza da Conta, conforme tabela do Sped"_cp),
        Texto(255, "Código da Conta Sintética de Nível Imediatamente Superior."_cp),
        Numero(21, "Saldo Inicial da Conta Referencial."_cp),
        Texto(1, "Indicador da Situação do Saldo Inicial: D - Devedor  C - Credor  "_cp),
        Numero(21, "Valor Total dos Débitos: Somatório dos valores mapeados."_cp),
        Numero(21, "Valor Total dos Créditos: Somatório dos valores mapeados."_cp),
        Numero(21, "Saldo Final da Conta Referencial. Somatório da conta no registro K155/K156"_cp),
        Texto(1, "Indicador da Situação do Saldo Final: D - Devedor  C - Credor"_cp),
    },
    {
        Um_De(3, "S A", "-1  Indicador do Tipo de Conta Inválida:: "_cp),
        Um_De(8, "D C", "-2   Indicador da Situação do Saldo Inicial Inválida:: "_cp),
        Um_De(12, "D C", "-3   Indicador da Situação do Saldo Final Inválida:: "_cp),
    }};

// Uses the code, description and value shape also found in block N. The rows come from the SPED
// dynamic table for this register, which is why there is no list of codes to check against here.
inline constexpr Registro_Fixo RP130{
    "P130", "1:N", Facultativo,
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped"_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped "_cp),
        Numero(21, "Valor"_cp),
    },
    {
    }};

// Income statement counterpart of P100, with the eight fields of L300 in the same positions and
// the same checks on 3, 5 and 8. The amount in field 7 is the total transferred to the referential
// account, and field 8 says whether it is a credit or a debit. The nature list contains just 04,
// so a line for an asset or liability account fails the check.
inline constexpr Registro_Fixo RP150{
    "P150", "1:N", Facultativo,
    {
        Texto(50, "Código da Conta Referencial (Analíticas e Sintéticas), conforme tabela dinâmica do Sped (Disponibilizada no Capítulo 5 deste e no programa da ECF, no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas"_cp),
        Texto(255, "Descrição da Conta Referencial, conforme tabela dinâmica do Sped (Disponibilizada no Capítulo 5 deste e no programa da ECF, no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas"_cp),
        Texto(1, "Define o Tipo da Conta: S - Sintética  A - Analítica"_cp),
        Numero(3, "Nível da Conta"_cp),
        Texto(2, "Natureza da conta: 04 - Contas de Resultado"_cp),
        Texto(255, "Código da Conta Sintética de Nível Imediatamente Superior."_cp),
        Numero(21, "Valor Total Transferido para a Conta Referencial."_cp),
        Texto(1, "Indicador do Sinal do Saldo Final da Conta: C - Credor  D - Devedor"_cp),
    },
    {
        Um_De(3, "S A", "-1  Indicador do Tipo de Conta Inválida:: "_cp),
        Um_De(5, "04", "-2  Natureza da conta Inválida:: "_cp),
        Um_De(8, "D C", "-3  Indicador do Sinal do Saldo Final Inválida:: "_cp),
    }};

// Rows belong to the P030 period before them; the same code can therefore appear again under
// another quarter without being a duplicate.
inline constexpr Registro_Fixo RP200{
    "P200", "1:N", Facultativo,
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped (Disponibilizada no item III deste registro e no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas)."_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped (Disponibilizada no item III deste registro e no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas)"_cp),
        Numero(21, "Valor"_cp),
    },
    {
    }};

// Has the P200 layout but draws on its own dynamic table. A code copied from a P200 row may mean
// something else here, so the register and the code have to be read together.
inline constexpr Registro_Fixo RP230{
    "P230", "1:N", Facultativo,
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped (Disponibilizada no item III deste registro e no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas)."_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped (Disponibilizada no item III deste registro e no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas)"_cp),
        Numero(21, "Valor"_cp),
    },
    {
    }};

// Values are plain numbers without a side letter. Whether a row adds to or subtracts from the
// result depends on the meaning of its code in the dynamic table.
inline constexpr Registro_Fixo RP300{
    "P300", "1:1", Facultativo,
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped (Disponibilizada no item III deste registro e no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas)."_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped (Disponibilizada no item III deste registro e no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas)"_cp),
        Numero(21, "Valor"_cp),
    },
    {
    }};

// The description is supplied along with the code and is not compared with it here, so both should
// be taken from the same row of the dynamic table.
inline constexpr Registro_Fixo RP400{
    "P400", "1:1", Facultativo,
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped (Disponibilizada no item III deste registro e no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas)."_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped (Disponibilizada no item III deste registro e no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas)"_cp),
        Numero(21, "Valor"_cp),
    },
    {
    }};

// Keeps the three-field shape of P200 to P400, so code that fills one of those tables by position
// also fits this one, provided the register code changes with it.
inline constexpr Registro_Fixo RP500{
    "P500", "1:1", Facultativo,
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped (Disponibilizada no item III deste registro e no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas)."_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped (Disponibilizada no item III deste registro e no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas)"_cp),
        Numero(21, "Valor"_cp),
    },
    {
    }};

// Written after the other P lines, because its total depends on them. P001 and P990 are part of
// the count: with one P030 line and three P200 lines the block reports 6.
inline constexpr Registro_Fixo RP990{
    "P990", "1:1", Obrigatorio,
    {
        Numero(255, "Quantidade Total de Registros do Bloco P."_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroP990 no arquivo do SPEDECF :: Função RegistroP990 chamada mais de 1(uma) vez"_cp),
    }};
// clang-format on

} // namespace fiscarel::classico::registros
