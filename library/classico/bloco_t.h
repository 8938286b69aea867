// Block T: arbitrated profit.
#pragma once

#include "classico/registro.h"

namespace fiscarel::classico::registros {

using namespace literais;

// One register per layout table, laid out like its field and check lists.
// clang-format off
inline constexpr Registro_Fixo RT001{
    "T001", "1:1", Obrigatorio,
    {
        Numero(1, "Indicador de movimento: 0 - Bloco com dados informados;  1 - Bloco sem dados informados "_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroT001 no arquivo do SPEDECF :: Função RegistroT001 chamada mais de 1(uma) vez"_cp),
        Valida(1, validadores::vMovimento, "-2   Indicador de movimento Inválido :: "_cp),
    }};

// Because the dates are declared with Data they are converted before Data_Valida looks for
// DDMMAAAA, unlike in U030. Each check reads one field by its 1-based position, so the start is
// not compared with the end, nor the dates with the quarter. Annual codes such as A00, which U030
// accepts, are refused here.
inline constexpr Registro_Fixo RT030{
    "T030", "1:4", Facultativo,
    {
        Data("Data do Início do Período."_cp),
        Data("Data do Fim do Período."_cp),
        Texto(3, "T01 - 1º Trimestre  T02 - 2º Trimestre   T03 - 3º Trimestre  T04 - 4º Trimestre "_cp),
    },
    {
        Data_Valida(1, "-1   Data Inicial Inválida (DDMMAAAA) :: "_cp),
        Data_Valida(2, "-2   Data Final Inválida (DDMMAAAA) :: "_cp),
        Um_De(3, "T01 T02 T03 T04", "-3  Período de Apuração Inválida :: "_cp),
    }};

// The check list is empty, so the field kinds and widths are all this table says about the input.
// The code and description are expected to follow the Sped dynamic table, but they are not looked
// up in it here.
inline constexpr Registro_Fixo RT120{
    "T120", "1:N", Facultativo,
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped "_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped ."_cp),
        Numero(21, "Valor"_cp),
    },
    {
    }};

// Same shape as T120. The tables stay separate because the register code is part of the
// definition, so a change to the common layout has to be repeated in T120, T170 and T181.
inline constexpr Registro_Fixo RT150{
    "T150", "1:N", Facultativo,
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped.   "_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped."_cp),
        Numero(21, "Valor"_cp),
    },
    {
    }};

// Code, description and value in the order of T120. The value is a plain Numero, the kind used for
// amounts that carry no sign.
inline constexpr Registro_Fixo RT170{
    "T170", "1:N", Facultativo,
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped    "_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped "_cp),
        Numero(21, "Valor"_cp),
    },
    {
    }};

// Differs from T170 in its label texts, not in field kinds, widths or order.
inline constexpr Registro_Fixo RT181{
    "T181", "1:N", Facultativo,
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped (Disponibilizada no item III deste registro e no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas)."_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped (Disponibilizada no item III deste registro e no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas)."_cp),
        Numero(21, "Valor"_cp),
    },
    {
    }};

// The caller provides the block total. Its single check concerns how often the register appears,
// not whether the number agrees with the registers written.
inline constexpr Registro_Fixo RT990{
    "T990", "1:1", Obrigatorio,
    {
        Numero(255, "Quantidade Total de Registros do Bloco T."_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroT990 no arquivo do SPEDECF :: Função RegistroT990 chamada mais de 1(uma) vez"_cp),
    }};
// clang-format on
} // namespace fiscarel::classico::registros
