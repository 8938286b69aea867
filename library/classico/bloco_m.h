// Block M: part A and part B of the e-Lalur and e-Lacs.
#pragma once

#include "classico/registro.h"

namespace fiscarel::classico::registros {

using namespace literais;

// One register per table, laid out like its field and check lists.
// clang-format off
inline constexpr Registro_Fixo RM001{
    "M001", "1:1", Obrigatorio,
    {
        Numero(1, "Indicador de movimento: 0 - Bloco com dados informados; 1 - Bloco sem dados informados. "_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroM001 no arquivo do SPEDECF :: Função RegistroM001 chamada mais de 1(uma) vez"_cp),
        Valida(1, validadores::vMovimento, "-2   Indicador de Movimento Inválido :: "_cp),
    }};

// Declares the part B accounts that M305, M355, M410 and M500 later refer to by the code in field
// 1, so an account has to be declared here before it is used there. The checks are not in field
// order: the tax letter in 5 and the balance side in 7 come first and the date in 3 last, and the
// message numbers follow the list, not the fields. The label's rule that a balance is zero for an
// account created within the period is not among the checks.
inline constexpr Registro_Fixo RM010{
    "M010", "1:N", Facultativo,
    {
        Texto(255, "Código Unívoco Atribuído pela Pessoa Jurídica à Conta no e-Lalur e e-Lacs"_cp),
        Texto(255, "Descrição da Conta. "_cp),
        // A date kept through the text normaliser; an empty one is not checked.
        Data_Texto(8, "Data final do período de apuração em que a conta foi criada. "_cp),
        Numero(6, "Código da tabela padrão da Parte B.  "_cp),
        Texto(1, "Indicador do Tributo da Adição/Exclusão: I - Imposto de Renda Pessoa Jurídica C - Contribuição Social sobre o Lucro Líquido;"_cp),
        Numero(21, "Saldo Inicial: Saldo no período inicial desta escrituração. Se M010.DT_AP_LAL for no período da escrituração, então o valor deve ser zero "_cp),
        Texto(1, "Indicador do Saldo Inicial: D - Para prejuízos ou valores que reduzam o lucro real . C - Para valores que aumentem o lucro real ou a base de cálculo da contribuição social "_cp),
        Numero(14, "CNPJ da outra pessoa jurídica relacionada com evento originário da conta. "_cp),
    },
    {
        Um_De(5, "I C", "-1  Indicador de Tributo da Adição/Exclusão Inválida:: "_cp),
        Um_De(7, "D C", "-2  Indicador do Saldo Inicial Inválida:: "_cp),
        Data_Valida_Se_Preenchida(3, "-3   Data final do período de apuração em que a conta foi criada Inválida (DDMMAAAA) :: "_cp),
    }};

// Period header for both part A books and for part B: the M300, M350, M410 and M500 lines after it
// take their period from it. The period code must be in Periodos; the dates are validated one by
// one, without being compared with each other or with that code.
inline constexpr Registro_Fixo RM030{
    "M030", "1:13", Facultativo,
    {
        Data("Data do Início do Período.  "_cp),
        Data("Data do Fim do Período.    "_cp),
        Texto(3, "Período de apuração        "_cp),
    },
    {
        Data_Valida(1, "-1   Data Inicial Inválida (DDMMAAAA) :: "_cp),
        Data_Valida(2, "-2   Data Final Inválida (DDMMAAAA) :: "_cp),
        Um_De(3, Periodos, "-3  Período de Apuração Inválida :: "_cp),
    }};

// The relationship code in field 4 says which detail lines belong under the entry: 1 goes with
// M305 part B accounts, 2 with M310 accounting accounts, 3 with both and 4 with neither. No check
// in this table looks at those lines, so the code and the detail have to be kept in step by
// whoever fills them in.
inline constexpr Registro_Fixo RM300{
    "M300", "1:N", Facultativo,
    {
        Texto(255, "Código do Lançamento no e-Lalur, conforme tabela dinâmica do Sped (Disponibilizada no item III deste registro e no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas)"_cp),
        Texto(255, "Descrição do Tipo de Lançamento no e-Lalur, conforme tabela dinâmica do Sped (Disponibilizada no item III deste registro e no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas)."_cp),
        Texto(1, "Indicador do Tipo de Lançamento: A- Adição  E - Exclusão.  P - Compensação de Prejuízo  L - Lucro "_cp),
        // Numeric, so a letter is dropped before the check sees the field.
        Numero(1, "Indicador de Relacionamento do Lançamento da Parte A: 1 - Com Conta da Parte B  2 - Com Conta Contábil  3 - Com Conta da parte B e Conta Contábil  4 - Sem Relacionamento "_cp),
        Numero(21, "Valor do Lançamento no e-Lalur      "_cp),
        Texto(500, "Histórico do Lançamento no e-Lalur  "_cp),
    },
    {
        Um_De(3, "A E P L", "-1  Indicador do Tipo de Lançamento Inválida:: "_cp),
        Um_De(4, "1 2 3 4", "-2   Indicador de Relacionamento do Lançamento da Parte A Inválida:: "_cp),
    }};

// Detail of the M300 entry before it, pointing to an account declared in M010. The letter in field
// 3 tells the effect on later periods: D reduces future taxable profit, C raises it. The label
// also caps the amount at the account's available balance, so 600 against a balance of 500 would
// break the rule, but the check list tests the letter alone.
inline constexpr Registro_Fixo RM305{
    "M305", "1:N", Facultativo,
    {
        Texto(255, "Código da Conta na Parte B: Código unívoco atribuído pelo contribuinte à conta no e-Lalur no registro M010"_cp),
        Numero(21, "Valor Total dos Lançamentos: Valor total dos lançamentos adicionados ou excluídos da conta. Regra: Valor deve ser menor ou igual ao saldo disponível do mesmo período de apuração da conta na parte B do registro M410 "_cp),
        Texto(1, "Indicador do Valor Total dos Lançamentos: D - Para prejuízos ou valores que reduzam o lucro real em períodos subsequentes. C - Para valores que aumentam o lucro real em períodos subsequentes"_cp),
    },
    {
        Um_De(3, "D C", "-1   Indicador do Valor Total dos Lançamentos Inválida:: "_cp),
    }};

// Links the preceding M300 entry to the company's own accounts. The account must exist in J050 and
// the cost centre in J100; those are cross-register rules found in the labels, while the one check
// here covers the side letter in field 4.
inline constexpr Registro_Fixo RM310{
    "M310", "1:N", Facultativo,
    {
        Texto(255, "Código da Conta Contábil (Plano de Contas da Pessoa Jurídica): Código da conta ou subconta contábil onde está registrado o valor a ser adicionado ou excluído, quando possível sua identificação (deve existir no J050). "_cp),
        Texto(255, "Código do Centro de Custos (deve existir no J100)."_cp),
        Numero(21, "Valor da Conta Utilizado no Lançamento da Parte A."_cp),
        Texto(1, "Indicador do Valor do Lançamento: D - Devedor. C - Credor. "_cp),
    },
    {
        Um_De(4, "D C", "-1   Indicador do Valor do Lançamento Inválida:: "_cp),
    }};

// Names the ECD entry behind the M310 account line before it. The value has to equal the number
// recorded in that other bookkeeping file, so it is kept as text and passed without a check of its
// own.
inline constexpr Registro_Fixo RM312{
    "M312", "1:N", Facultativo,
    {
        Texto(50, "Número do Lançamento Descrito na ECD (Escrituração Contábil Digital) no campo 2 (NUM_LCTO) registro I200  Lançamento Contábil” "_cp),
    },
    {
    }};

// Attaches a court or administrative case to the preceding M300 entry. The case number is declared
// as text rather than as a number, and the list of checks is empty; M415 has the same two fields
// and does check the type.
inline constexpr Registro_Fixo RM315{
    "M315", "0:N", Facultativo,
    {
        Texto(1, "Tipo do Processo: 1 - Judicial  2 - Administrativo  "_cp),
        Texto(20, "Número do Processo"_cp),
    },
    {
    }};

// The e-Lacs counterpart of M300, with the same six fields in the same positions and the same two
// checks. Here the relationship codes point to M355 and M360 instead of M305 and M310. As the two
// tables are separate constants, a change in entry types or relationship codes has to be made in
// both.
inline constexpr Registro_Fixo RM350{
    "M350", "1:N", Facultativo,
    {
        Texto(255, "Código do Lançamento no e-Lalur, conforme tabela dinâmica do Sped (Disponibilizada no item III deste registro e no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas)."_cp),
        Texto(255, "Descrição do tipo de lançamento no e-Lalur, conforme tabela dinâmica do Sped (Disponibilizada no item III deste registro e no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas)."_cp),
        Texto(1, "Indicador do Tipo de Lançamento: A- Adição  E- Exclusão  P - Compensação de Prejuízo  L - Lucro"_cp),
        Numero(1, "Indicador de relacionamento do lançamento da parte A: 1 - Com Conta da Parte B  2 - Com Conta Contábil  3 - Com conta da parte B e Conta contábil  4 - Sem relacionamento "_cp),
        Numero(21, "Valor do Lançamento no e-Lacs.     "_cp),
        Texto(500, "Histórico do Lançamento no e-Lacs  "_cp),
    },
    {
        Um_De(3, "A E P L", "-1  Indicador do Tipo de Lançamento Inválida:: "_cp),
        Um_De(4, "1 2 3 4", "-2   Indicador de Relacionamento do Lançamento da Parte A Inválida:: "_cp),
    }};

// Same layout as M305, but under an M350 entry and about the social contribution base instead of
// taxable profit. The account code still comes from M010, which serves both books, so the tax
// letter declared there should agree with the book the line is used in.
inline constexpr Registro_Fixo RM355{
    "M355", "1:N", Facultativo,
    {
        Texto(255, "Código da Conta na Parte B: Código unívoco atribuído pelo contribuinte à conta no e-Lacs no registro M010."_cp),
        Numero(21, "Valor Total dos Lançamentos Adicionados ou Excluídos da Conta. Regra: Valor deve ser menor ou igual ao saldo disponível do mesmo período de apuração da conta na parte B do registro M410."_cp),
        Texto(1, "Indicador do Valor Total dos Lançamentos: D - Para prejuízos ou valores que reduzam a base de cálculo da contribuição social em períodos subsequentes. C - Para valores que aumentam a base de cálculo na contribuição social em períodos subsequentes "_cp),
    },
    {
        Um_De(3, "D C", "-1   Indicador do Valor Total dos Lançamentos Inválida:: "_cp),
    }};

// Mirrors M310 for the social contribution: the fields, their order and the check on position 4
// are the same. It belongs to the M350 entry before it, so placing it after an M300 entry would
// attach the accounts to the wrong book.
inline constexpr Registro_Fixo RM360{
    "M360", "1:N", Facultativo,
    {
        Texto(255, "Código da Conta Contábil (Plano de Contas da Pessoa Jurídica): Código da conta ou subconta contábil onde está registrado o valor a ser adicionado ou excluído, quando possível sua identificação (deve existir no J050) "_cp),
        Texto(255, "Código do Centro de Custos (deve existir no J100)."_cp),
        Numero(21, "Valor da Conta Utilizado no Lançamento da Parte A."_cp),
        Texto(1, "Indicador do Valor do Lançamento: D - Devedor. C - Credor. "_cp),
    },
    {
        Um_De(4, "D C", "-1   Indicador do Valor do Lançamento Inválida:: "_cp),
    }};

// Does for M360 what M312 does for M310: a single text field carrying the ECD entry number.
// Several entries behind one account take several lines.
inline constexpr Registro_Fixo RM362{
    "M362", "1:N", Facultativo,
    {
        Texto(50, "Número do Lançamento Descrito na ECD (Escrituração Contábil Digital) no campo 2 (NUM_LCTO) registro “I200 – Lançamento Contábil”. "_cp),
    },
    {
    }};

// Case reference for the preceding M350 entry, with the same two text fields as M315. The type
// codes 1 and 2 are described in the label and not tested by this table.
inline constexpr Registro_Fixo RM365{
    "M365", "0:1", Facultativo,
    {
        Texto(1, "Tipo do Processo: 1 - Judicial 2 - Administrativo "_cp),
        Texto(20, "Número do Processo. "_cp),
    },
    {
    }};

// Records a movement made directly in part B, without going through part A. The amount in field 3
// carries no direction; the indicator in field 4 does. When the movement is a transfer between two
// part B accounts, field 1 holds one and field 5 the other, both using codes from M010. Fields 2,
// 4 and 7 are the coded ones, hence the gaps in the check positions.
inline constexpr Registro_Fixo RM410{
    "M410", "0:N", Facultativo,
    {
        Texto(255, "Código da Conta do Lançamento (conta da Parte B"_cp),
        Texto(1, "Código do Tributo: I - Imposto de Renda  C - Contribuição Social sobre o Lucro Líquido"_cp),
        Numero(21, "Valor do Lançamento."_cp),
        Texto(255, "Indicador do Lançamento: CR - Crédito  DB - Débito  PF - Prejuízo do exercício. BC - Base de cálculo negativa da CSLL "_cp),
        Texto(255, "Código Unívoco da Contrapartida (conta da Parte B)"_cp),
        Texto(255, "Histórico do Lançamento "_cp),
        Texto(1, "Lançamento para Realização de Valores Cuja Tributação Tenha Sido Diferida: S - Sim  N - Não"_cp),
    },
    {
        Um_De(2, "I C", "-1  Indicador de Tributo da Adição/Exclusão Inválida: "_cp),
        // The indicator is free text: only its first two characters are compared.
        Um_De(4, "CR DB PF BC", "-2  Indicador do Lançamento Inválido: "_cp),
        Um_De(7, "S N", "-3   Lançamento para Realização de Valores Cuja Tributação Tenha Sido Diferida Inválido :: "_cp),
    }};

// Case reference for the M410 movement before it. Its type is compared with the list as text, so
// the accepted values are the characters 1 and 2.
inline constexpr Registro_Fixo RM415{
    "M415", "0:N", Facultativo,
    {
        Texto(1, "Tipo do Processo: 1 - Judicial  2 - Administrativo "_cp),
        Texto(20, "Número do Processo."_cp),
    },
    {
        Um_De(1, "1 2", "-1  Tipo do Processo Inválida:: "_cp),
    }};

// From field 3 on, amounts and side letters alternate, so the letters fall on even positions. With
// the tax letter in field 2, message -1 concerns field 2, -2 field 4, and so on to -5 for field
// 10. An opening 1000 D with 200 C from part A and nothing between part B accounts closes at 800
// D. The checks cover the letters; the sums themselves are taken as given.
inline constexpr Registro_Fixo RM500{
    "M500", "0:N", Facultativo,
    {
        Texto(255, "Código Unívoco Atribuído Pelo Contribuinte à Conta no e-Lalur e no e-Lacs (deve existir no M010.COD_CTA_B) "_cp),
        Texto(1, "Código do Tributo: I - Imposto de Renda  C - Contribuição Social Sobre o Lucro Líquido"_cp),
        Numero(21, "Saldo Inicial da Conta no Período de Apuração. "_cp),
        Texto(1, "Indicador de Saldo Inicial "_cp),
        Numero(21, "Somatório dos Lançamentos da Parte B com Reflexo na Parte A no Período."_cp),
        Texto(1, "Indicador do Somatório dos Lançamentos da Parte B com Reflexo na Parte A no período "_cp),
        Numero(21, "Somatório dos Lançamentos da Parte B Sem Reflexo na Parte A no Período (entre contas da parte B)."_cp),
        Texto(1, "Indicador Somatório dos Lançamentos da Parte B Sem Reflexo na Parte A no Período"_cp),
        Numero(21, "Saldo Final da Conta no Período de Apuração."_cp),
        Texto(1, "Indicador de Saldo Final"_cp),
    },
    {
        Um_De(2, "I C", "-1  Código do Tributo Inválida:: "_cp),
        Um_De(4, "D C", "-2  Indicador de Saldo Inicial Inválida:: "_cp),
        Um_De(6, "D C", "-3  Indicador do Somatório dos Lançamentos da Parte A Inválida:: "_cp),
        Um_De(8, "D C", "-4  Indicador do Somatório dos Lançamentos da Parte B Inválida:: "_cp),
        Um_De(10, "D C", "-5  Indicador de Saldo Final Inválida:: "_cp),
    }};

// The count has to cover the detail lines nested under M300, M350 and M410 as well as the
// top-level ones, so it is known only once the block is complete.
inline constexpr Registro_Fixo RM990{
    "M990", "1:1", Obrigatorio,
    {
        Numero(255, "Quantidade total de registros do Bloco M. "_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroM990 no arquivo do SPEDECF :: Função RegistroM990 chamada mais de 1(uma) vez"_cp),
    }};
// clang-format on

} // namespace fiscarel::classico::registros
