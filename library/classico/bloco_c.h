// Block C: what the return takes over from the ECD bookkeeping.
#pragma once

#include "classico/registro.h"

namespace fiscarel::classico::registros {

using namespace literais;

// One register per table, laid out like its field and check lists.
// clang-format off
inline constexpr Registro_Fixo RC001{
    "C001", "1:1", Obrigatorio,
    {
        Numero(1, "Indicador de Movimento:0- Bloco com dados informados;1- Bloco sem dados informados. "_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroC001 no arquivo do SPEDECF :: Função RegistroC001 chamada mais de 1(uma) vez"_cp),
        Valida(1, validadores::vMovimento, "-2   Indicador de Movimento Inválido :: "_cp),
    }};

// The first argument of a check is the field's position counted from 1, while the number opening
// its message is just the order of the checks: a bad CNPJ or CPF in field 5 reports -1, and a bad
// form indicator in field 10 reports -4. Inserting a field means renumbering the checks behind it.
// Dates are day first, so 31 December 2023 is 31122023.
inline constexpr Registro_Fixo RC040{
    "C040", "0:12", Facultativo,
    {
        Texto(40, "Hashcode ECD Utilizada"_cp),
        Data("Data de Início da ECD "_cp),
        Data("Data Final da ECD "_cp),
        Numero(1, "Indicador de Situação Especial"_cp),
        Numero(14, "Número de Inscrição do Empresário ou Sociedade Empresária no CNPJ "_cp),
        Numero(255, "Número de Ordem do Instrumento de Escrituração"_cp),
        Numero(11, "Número de Identificação do Registro de Empresas da Junta Comercial "_cp),
        Texto(80, "Natureza do Livro: finalidade a que se destina o instrumento "_cp),
        Texto(255, "Código da Versão do Leiaute Contábil"_cp),
        Texto(1, "Indicador da Forma de Escrituração Contábil:"_cp),
    },
    {
        Cnpj_Ou_Cpf(5, "-1   CNPJ ou CPF Inválido :: "_cp),
        Data_Valida(2, "-2   Data Inicial Inválida (DDMMAAAA) :: "_cp),
        Data_Valida(3, "-3   Data Final Inválida (DDMMAAAA) :: "_cp),
        Um_De(10, "G R B S", "-4   Indicador da Forma de Escrituração Contábil Inválido :: "_cp),
    }};

// Message -1 belongs to field 3 and -2 to field 1, so the codes do not follow the field order. The
// accepted account types come from validadores::vIND_CTA rather than from a list written here.
// Fields 5 and 6 hold an account and the one directly above it; this row does not check that the
// upper one exists.
inline constexpr Registro_Fixo RC050{
    "C050", "0:N", Facultativo,
    {
        Data("Data de Atualização (inclusão/ alteração)."_cp),
        Texto(2, "Código da Natureza da Conta/Grupo de Contas."_cp),
        Texto(1, "Indicador do Tipo de Conta:S - Sintética (grupo de contas) A - Analítica (conta)"_cp),
        Numero(255, "Nível da Conta Analítica/Sintética."_cp),
        Texto(255, "Código da Conta Analítica/Sintética."_cp),
        Texto(255, "Código da Conta Sintética de Nível Imediatamente Superior."_cp),
        Texto(255, "Nome da Conta Analítica."_cp),
    },
    {
        Valida(3, validadores::vIND_CTA, "-1   Indicador do Tipo de Conta Inválida:: "_cp),
        Data_Valida(1, "-2   Data de Atualização (inclusão/ alteração) Inválida (DDMMAAAA) :: "_cp),
    }};

// None of the three fields names the account being mapped, so the link to it depends on where the
// line stands in the file, not on a key.
inline constexpr Registro_Fixo RC051{
    "C051", "0:N", Facultativo,
    {
        Texto(2, "Código da Instituição Responsável pela Manutenção do Plano de Contas Referencial. "_cp),
        Texto(255, "Código do Centro de Custos. "_cp),
        Texto(255, "Código da Conta no Plano de Contas Referencial. "_cp),
    },
    {
    }};

// The label asks for a subaccount that is in the chart of accounts, but with no checks in this row
// that condition is left to the caller.
inline constexpr Registro_Fixo RC053{
    "C053", "0:N", Facultativo,
    {
        Texto(6, "Código de Identificação do Grupo de Conta-Subconta(a)."_cp),
        Texto(255, "Código da Subconta Correlata(Deve estar no plano de contas)"_cp),
        Texto(2, "Natureza da Subconta Correlata"_cp),
    },
    {
    }};

// The date is the one checked field; the cost centre code and name get no check from this row.
inline constexpr Registro_Fixo RC100{
    "C100", "0:N", Facultativo,
    {
        Data("Data da Inclusão/Alteração. "_cp),
        Texto(255, "Código do Centro de Custos."_cp),
        Texto(255, "Nome do Centro de Custos."_cp),
    },
    {
        Data_Valida(1, "-1   Data da Inclusão/Alteração Inválida (DDMMAAAA) :: "_cp),
    }};

// Limited to 13 occurrences where C155 has no upper bound, as one period can cover many accounts.
// Start and end are checked one by one, with separate messages, so the caller can tell which date
// failed.
inline constexpr Registro_Fixo RC150{
    "C150", "0:13", Facultativo,
    {
        Data("Data do Início do período.   "_cp),
        Data("Data do Fim do período.      "_cp),
    },
    {
        Data_Valida(1, "-1   Data Inicial Inválida (DDMMAAAA) :: "_cp),
        Data_Valida(2, "-2   Data Final Inválida (DDMMAAAA) :: "_cp),
    }};

// Amounts and their side travel apart: field 4 gives the side of the balance in field 3, and field
// 8 that of field 7. An opening 1000 D with debits of 500 and credits of 200 closes at 1300 D. The
// checks cover just the two letters; the sum is not recomputed here.
inline constexpr Registro_Fixo RC155{
    "C155", "0:N", Facultativo,
    {
        Texto(255, "Código da Conta Analítica."_cp),
        Texto(255, "Código do Centro de Custos."_cp),
        Numero(21, "Valor do Saldo Inicial do Período."_cp),
        Texto(1, "Indicador da Situação do Saldo Inicial:D - Devedor C - Credor"_cp),
        Numero(21, "Valor Total dos Débitos no Período."_cp),
        Numero(21, "Valor Total dos Créditos no Período."_cp),
        Numero(21, "Valor do Saldo Final do Período."_cp),
        Texto(1, "Indicador da Situação do Saldo Final:D - Devedor C - Credor "_cp),
        Numero(255, "Número da Linha do Arquivo da ECD. Obs.: É utilizado para identificação de possíveis de inconsistências de saldo."_cp),
    },
    {
        Um_De(4, "D C", "-1   Indicador da Situação do Saldo Inicial Inválida:: "_cp),
        Um_De(8, "D C", "-2   Indicador da Situação do Saldo Final Inválida:: "_cp),
    }};

// Field 4 is the side of the amount in field 3. There is a single balance here, so one D/C check
// is enough, against two in C155.
inline constexpr Registro_Fixo RC157{
    "C157", "0:N", Facultativo,
    {
        Texto(255, "Código da Conta Analítica."_cp),
        Texto(255, "Código do Centro de Custos."_cp),
        Numero(21, "Valor do Saldo Final do Período Transferido."_cp),
        Texto(1, "Indicador da Situação do Saldo Dinal:D - Devedor; C - Credor"_cp),
        Numero(255, "Número da Linha do Arquivo da ECD Obs.: É utilizado para identificação de possíveis de inconsistências de saldo. "_cp),
    },
    {
        Um_De(4, "D C", "-1   Indicador da Situação do Saldo Final Inválida:: "_cp),
    }};

// Holds the date that C355 lines lack, so the order of the lines ties result balances to their
// date.
inline constexpr Registro_Fixo RC350{
    "C350", "0:N", Facultativo,
    {
        Data("Data da Apuração do Resultado    "_cp),
    },
    {
        Data_Valida(1, "-1   Data da Apuração do Resultado  Inválida (DDMMAAAA) :: "_cp),
    }};

// The balance is the one before the closing entry, since closing brings result accounts to zero.
// The check on field 4 covers its side, not the amount.
inline constexpr Registro_Fixo RC355{
    "C355", "0:N", Facultativo,
    {
        Texto(255, "Código da Conta Analítica de Resultado. "_cp),
        Texto(255, "Código do Centro de Custos. "_cp),
        Numero(21, "Valor do Saldo Final Antes do Lançamento de Encerramento. "_cp),
        Texto(1, "Indicador da Situação do Saldo Final:D - Devedor.C - Credor. "_cp),
        Numero(255, "Número da Linha do Arquivo da ECD Obs.: É utilizado para identificação de possíveis de inconsistências de saldo.  "_cp),
    },
    {
        Um_De(4, "D C", "-1   Indicador da Situação do Saldo Final Inválida:: "_cp),
    }};

// Unlike 9990, which computes its own quantity, this row takes the count as an argument. Its one
// check is against a second call, so a wrong count is not noticed here.
inline constexpr Registro_Fixo RC990{
    "C990", "1:1", Obrigatorio,
    {
        Numero(255, "Quantidade Total de Registros do Bloco C.  "_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroC990 no arquivo do SPEDECF :: Função RegistroC990 chamada mais de 1(uma) vez"_cp),
    }};
// clang-format on

} // namespace fiscarel::classico::registros
