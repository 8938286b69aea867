// Block L: period lines, reference-account balances and closing stock.
#include "registros.h"

namespace fiscarel::registros {

using namespace literais;

// One register per table, laid out like its field and check lists.
// clang-format off
const Registro RL030{
    "L030",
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

// Only field 3 is checked: "S" or "A" passes, while "X" adds the "-1" message. The debit and
// credit indicators in fields 8 and 12 are normalised and written without a rule. With no
// occurrence rule, one line per account can follow another.
const Registro RL100{
    "L100",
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

// Um_De tests the field even when it is empty; the variant for optional fields would let a lone
// "|" through. The method is text of one character, compared with the space-separated codes, so
// "7" passes and "8" is reported.
const Registro RL200{
    "L200",
    {
        Texto(1, "Método de Avaliação do Estoque Final"_cp),
    },
    {
        Um_De(1, "1 2 3 4 5 6 7", "-1  Método de Avaliação do Estoque Final Inválida:: "_cp),
    }};

// The requirement of a positive balance lives only in the description: the rule list is empty, so
// no rule tests the sign of field 3.
const Registro RL210{
    "L210",
    {
        Texto(255, "Código da Conta de Custos (Analítica), conforme tabela dinâmica do Sped. "_cp),
        Texto(255, "Descrição da Conta de Custos. "_cp),
        Numero(21, "Saldo Final da Conta de Custos Antes do Encerramento. O valor deve ser sempre positivo "_cp),
    },
    {
    }};

// The rules name fields by position, so inserting a field before the third, fifth or eighth means
// renumbering them. Each is judged separately: type "S", nature "03" and sign "X" add "-2" and
// "-3" but not "-1". "04" is stored as text, which keeps its leading zero for the comparison.
const Registro RL300{
    "L300",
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
// clang-format on

} // namespace fiscarel::registros
