// Block 9: opening line, warnings and the counts. The counts take no argument:
// their rows hold only what the catalogue and the checks read, and their lines
// are computed in bloco_9_totais.cpp.
#pragma once

#include "classico/registro.h"

namespace fiscarel::classico::registros {

using namespace literais;

// One register per table, laid out like its field and check lists.
// clang-format off
inline constexpr Registro_Fixo R9001{
    "9001", "1:1", Obrigatorio,
    {
        Numero(1, "Indicador de movimento:"_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) Registro9001 no arquivo do SPEDECF : Função Registro9001 chamada mais de 1(uma) vez"_cp),
        Valida(1, validadores::vMovimento, "-2   Indicador de movimento inválido: "_cp),
    }};

// The empty check list means this row applies no rule of its own: the period in field 7 is not
// matched against a list, nor the CNPJ in field 13 tested, as E030 and C040 do for theirs. A check
// added here must give the field's position counted from 1.
inline constexpr Registro_Fixo R9100{
    "9100", "0:N", Facultativo,
    {
        Texto(255, "Identificação da regra"_cp),
        Texto(255, "Mensagem: Mensagem associada ao aviso.                                                             "_cp),
        Texto(4, "Registro: Registro onde ocorreu o aviso.                                                           "_cp),
        Texto(255, "Campo: Nome do campo no registro onde ocorreu.                                                     "_cp),
        Numero(19, "Conteúdo: Conteúdo do campo – Valor preenchido pelo usuário                                        "_cp),
        Numero(19, "Valor Original ou Calculado: Valor original ou calculado que era esperado como conteúdo do campo.  "_cp),
        Texto(3, "Período de Apuração Fiscal.                                                                        "_cp),
        Texto(255, "Código da Conta.                                                                                   "_cp),
        Texto(255, "Centro de Custos.                                                                                  "_cp),
        Texto(255, "Código da Conta Referencial.                                                                       "_cp),
        Texto(255, "Código da linha na tabela dinâmica.                                                                "_cp),
        Texto(255, "Número de Ordem (X300)                                                                             "_cp),
        Texto(14, "CNPJ do Estabelecimento (Y540).                                                                    "_cp),
        Numero(7, "CNAE (Y540)                                                                                        "_cp),
        Texto(255, "Código da Conta da Parte B.                                                                        "_cp),
        Texto(255, "Tributo Relacionado à Conta da Parte B.                                                            "_cp),
    },
    {
    }};
// No fields, because Escreve_9900 builds the lines and passes nullptr to Confere_Regras; a check
// that names a field position would have no value to read. The codigo also lets the loop recognise
// its own catalog entry and skip it. With two other registers counted ahead of it, the total is 2
// + 1 + 2 = 5, matching the five 9900 lines written.
inline constexpr Registro_Fixo R9900{
    "9900", "1:1", Obrigatorio,
    {
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) Registro9900 no arquivo do SPED : Função Registro9900 chamada mais de 1(uma) vez"_cp),
    }};

// Call it after 9900, since Escreve_9990 sums the block 9 counters as they stand and adds 3.
// Counters adding up to 5 give a quantity of 8.
inline constexpr Registro_Fixo R9990{
    "9990", "1:1", Obrigatorio,
    {
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) Registro9990 no arquivo do SPED : Função Registro9990 chamada mais de 1(uma) vez"_cp),
    }};

// Must come last: Escreve_9999 adds 2 to the sum of the counters of all blocks, so counters
// totalling 40 give 42, and lines accepted later would be left out. The same call reports
// mandatory registers that have no accepted line.
inline constexpr Registro_Fixo R9999{
    "9999", "1:1", Obrigatorio,
    {
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) Registro9999 no arquivo do SPED : Função Registro9999 chamada mais de 1(uma) vez"_cp),
    }};
// clang-format on

} // namespace fiscarel::classico::registros
