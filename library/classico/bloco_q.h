// Block Q: resource movements.
#pragma once

#include "classico/registro.h"

namespace fiscarel::classico::registros {

using namespace literais;

// One register per table, laid out like its field and check lists.
// clang-format off
inline constexpr Registro_Fixo RQ001{
    "Q001", "1:1", Obrigatorio,
    {
        Numero(1, "Indicador de movimento:0 - Bloco com dados informados.1 - Bloco sem dados informados. "_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroQ001 no arquivo do SPEDECF :: Função RegistroQ001 chamada mais de 1(uma) vez"_cp),
        Valida(1, validadores::vIND_MOV, "-2   Indicador de movimento Inválido :: "_cp),
    }};

// Only the date in field 1 is checked; document, history and the three amounts have no entry in
// the check list. Inflow and outflow sit in separate columns, so direction comes from the column.
// The final balance is an input like the others: after an inflow of 100 on a balance of 50 the
// caller supplies 150, as nothing in this table adds it up.
inline constexpr Registro_Fixo RQ100{
    "Q100", "0:N", Facultativo,
    {
        Data("Data da entrada ou da saída dos recursos."_cp),
        Texto(255, "Número do documento."_cp),
        Texto(255, "Histórico."_cp),
        Numero(21, "Valor de entrada dos recursos."_cp),
        Numero(21, "Valor de saída dos recursos."_cp),
        Numero(21, "Saldo Final."_cp),
    },
    {
        Data_Valida(1, "-1   Data da entrada ou da saída dos recursos Inválida(DDMMAAAA) :: "_cp),
    }};

// Closes the block. The total is a plain input field, not a count derived from the registers
// above, and no check looks at its value.
inline constexpr Registro_Fixo RQ990{
    "Q990", "1:1", Obrigatorio,
    {
        Numero(255, "Quantidade Total de Registros do Bloco Q."_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroQ990 no arquivo do SPEDECF :: Função RegistroQ990 chamada mais de 1(uma) vez"_cp),
    }};
// clang-format on

} // namespace fiscarel::classico::registros
