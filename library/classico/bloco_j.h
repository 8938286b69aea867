// Block J: chart of accounts with its referential mapping, and cost centres.
#pragma once

#include "classico/registro.h"

namespace fiscarel::classico::registros {

using namespace literais;

// One register per table, laid out like its field and check lists.
// clang-format off
inline constexpr Registro_Fixo RJ001{
    "J001", "1:1", Obrigatorio,
    {
        Numero(1, "Indicador de Movimento: 0 - Bloco com dados informados; 1 - Bloco sem dados informados  "_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroJ001 no arquivo do SPEDECF :: Função RegistroJ001 chamada mais de 1(uma) vez"_cp),
        Valida(1, validadores::vMovimento, "-2   Indicador de Movimento Inválido :: "_cp),
    }};

// Field positions in the check list count from 1 in the order of the field list, so the date is 1,
// the nature code 2 and the account type 3. A field inserted ahead of them means renumbering these
// checks. The nature is text because its codes carry a leading zero: the list holds 01, not 1, and
// it jumps from 05 to 09, so 06 to 08 are not accepted values.
inline constexpr Registro_Fixo RJ050{
    "J050", "1:N", Facultativo,
    {
        Data("Data de Atualização (Inclusão/ Alteração)."_cp),
        Texto(2, "Código da Natureza da Conta Analítica ou Sintética: 01 - Contas do Ativo  02 - Contas do Passivo  03 - Contas do Patrimônio Líquido  04 - Contas de Resultado  05 - Contas de Compensação  09 - Outras "_cp),
        Texto(1, "Indicador do Tipo de Conta: S - Sintética (grupo de contas)  A - Analítica (conta)"_cp),
        Numero(255, "Nível da Conta Analítica/Sintética: Número crescente a partir da conta de menor detalhamento. Deve ser acrescido de “1” a cada mudança de nível"_cp),
        Texto(255, "Código da Conta Analítica/Sintética"_cp),
        Texto(255, "Código da Conta Sintética de Nível Imediatamente Superior."_cp),
        Texto(255, "Nome da Conta Analítica/Sintética"_cp),
    },
    {
        Data_Valida(1, "-1   Data de Atualização (Inclusão/ Alteração) Inválida (DDMMAAAA) :: "_cp),
        Um_De(2, "01 02 03 04 05 09", "-2   Código da Natureza da Conta Analítica ou Sintética Inválida:: "_cp),
        Valida(3, validadores::vIND_CTA, "-3   Indicador do Tipo de Conta Inválida:: "_cp),
    }};

// Neither field names the company's own account. In the SPED layout this line belongs to the J050
// account line before it, so it must be written right after that account, once for each mapping.
inline constexpr Registro_Fixo RJ051{
    "J051", "1:N", Facultativo,
    {
        Texto(255, "Código do Centro de Custos."_cp),
        Texto(255, "Código da Conta no Plano de Contas Referencial Definido em 0010.COD_QUALIF_PJ, conforme tabela publicada no Sped "_cp),
    },
    {
    }};

// The group code ties an account to its related subaccounts, and the parent account is the
// preceding J050 line. The rule that a subaccount belongs to a single group is stated in the
// label; the empty check list does not test it.
inline constexpr Registro_Fixo RJ053{
    "J053", "0:N", Facultativo,
    {
        Texto(6, "Código de Identificação do Grupo Formado por Conta-Subconta(s). (Criado pela pessoa jurídica). "_cp),
        Texto(255, "Código da Subconta Correlata. (Deve estar no plano de contas e só pode estar relacionada a um único grupo) "_cp),
        Texto(2, "Natureza da Subconta Correlata. (Conforme tabela de natureza da subconta ) "_cp),
    },
    {
    }};

// The code in field 2 is what J051, K155, K355, M310 and M360 refer to when they carry a cost
// centre, so the spelling used here has to match theirs exactly.
inline constexpr Registro_Fixo RJ100{
    "J100", "1:N", Facultativo,
    {
        Data("Data da Alteração (Inclusão/Alteração)."_cp),
        Texto(255, "Código do Centro de Custos. "_cp),
        Texto(255, "Nome do Centro de Custos    "_cp),
    },
    {
        Data_Valida(1, "-1   Data da Alteração (Inclusão/Alteração) Inválida (DDMMAAAA) :: "_cp),
    }};

// The table is a compile-time constant and cannot count calls, so the tally behind the
// single-occurrence check has to be kept outside it. That check takes no field position because it
// concerns the register as a whole.
inline constexpr Registro_Fixo RJ990{
    "J990", "1:1", Obrigatorio,
    {
        Numero(255, "Quantidade total de registros do Bloco J. "_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroJ990 no arquivo do SPEDECF :: Função RegistroJ990 chamada mais de 1(uma) vez"_cp),
    }};
// clang-format on

} // namespace fiscarel::classico::registros
