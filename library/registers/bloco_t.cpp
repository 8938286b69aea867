// Block T: arbitrated profit.
#include "registros.h"

namespace fiscarel::registros {

using namespace literais;

// One register per layout table, laid out like its field and check lists.
// clang-format off
const Registro RT030{
    "T030",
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

// Nothing ties a line to the T030 period it belongs to: this table holds no rule, so sending the
// period line first is up to the caller.
const Registro RT120{
    "T120",
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped "_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped ."_cp),
        Numero(21, "Valor"_cp),
    },
    {
    }};

const Registro RT150{
    "T150",
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped.   "_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped."_cp),
        Numero(21, "Valor"_cp),
    },
    {
    }};

// Fields are matched to arguments by position, so the value must come third; a null in any of the
// three places is read as empty text.
const Registro RT170{
    "T170",
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped    "_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped "_cp),
        Numero(21, "Valor"_cp),
    },
    {
    }};

// The long descriptions go only to the normalisers as the text that identifies the field; they are
// not written as part of the line. The path inside them is wording, and no file is opened because
// of it. The empty rule list leaves code and value unchecked.
const Registro RT181{
    "T181",
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped (Disponibilizada no item III deste registro e no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas)."_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped (Disponibilizada no item III deste registro e no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas)."_cp),
        Numero(21, "Valor"_cp),
    },
    {
    }};

// clang-format on
} // namespace fiscarel::registros
