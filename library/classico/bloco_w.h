// Block W: the country-by-country declaration.
#pragma once

#include "classico/registro.h"

namespace fiscarel::classico::registros {

using namespace literais;

// One register per layout table, laid out like its field and check lists.
// clang-format off
inline constexpr Registro_Fixo RW001{
    "W001", "1:1", Obrigatorio,
    {
        Numero(1, "Indicador de Movimento: 0 - Bloco com dados informados; 1 - Bloco sem dados informados."_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroW001 no arquivo do SPEDECF :: Função RegistroW001 chamada mais de 1(uma) vez"_cp),
        Valida(1, validadores::vMovimento, "-2   Indicador de movimento Inválido :: "_cp),
    }};

// Every register here carries the single-occurrence check, but only W100's
// occurrence ("0:1") makes it fire. Its dates are converted and never checked.
inline constexpr Registro_Fixo RW100{
    "W100", "0:1", Facultativo,
    {
        Texto(255, "Nome do Grupo Multinacional"_cp),
        Texto(1, "Identifica se a Entidade é Controladora Final do Grupo Multinacional S- SIM N- NÃO"_cp),
        Texto(255, "Nome da Controladora Final."_cp),
        Texto(2, "Jurisdição de Residência Tributária do Controlador Final, conforme tabela do Sped."_cp),
        Numero(14, "CNPJ da Controladora Final"_cp),
        Numero(1, "Entidade responsável pela entrega da Declaração País a País"_cp),
        Numero(1, "Identifica a Modalidade da Declaração País-a-País. 1 - Entidade substituta 2 - Preenchimento local."_cp),
        Texto(255, "Nome da Entidade Substituta(ou outra entidade na condição de entrega local)"_cp),
        Texto(2, "Jurisdição de Residência Tributária da Entidade Substituta."_cp),
        Numero(14, "CNPJ da Entidade Substituta."_cp),
        Data("Data de Incio do Período Societário"_cp),
        Data("Data Final do Período Societário"_cp),
        Texto(3, "Moeda"_cp),
        Texto(2, "Idioma utilizado nas Declarações e Temos Inclusos na Declaração País-a-País: PT - Português EN - Inglês ES - Espanhol"_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroW100 no arquivo do SPEDECF :: Função RegistroW100 chamada mais de 1(uma) vez"_cp),
    }};

// Fields 4, 8 and 9 are text: their signs and points are kept.
inline constexpr Registro_Fixo RW200{
    "W200", "0:N", Facultativo,
    {
        Texto(2, "Jurisdição de Residência Tributária, conforme tabela do Sped."_cp),
        Numero(19, "Receita Provenientes de Partes Não Relacionadas em Moeda Estrangeira."_cp),
        Numero(19, "Receita Provinientes de Partes Não Relacionadas."_cp),
        Texto(19, "Receita Provinientes de Partes Relacionadas em Moeda Estrangeira."_cp),
        Numero(19, "Receita Provinientes de Partes Relacionadas."_cp),
        Numero(19, "Receita Total em Moeda Estrangeira."_cp),
        Numero(19, "Receita Total."_cp),
        Texto(19, "Imposto de renda, em moeda estrangeira, de todas as entidades integrantes do grupo multinacional."_cp),
        Texto(19, "Lucro ou Prejuízo Antes do IR."_cp),
        Numero(19, "Imposto de Renda Pago, em moeda estrangeira."_cp),
        Numero(19, "Imposto de Renda Pago"_cp),
        Numero(19, "Imposto de Renda Devido, em moeda estrangeira."_cp),
        Numero(19, "Imposto de Renda Devido."_cp),
        Numero(19, "Capital Social em Moeda Estrangeira"_cp),
        Numero(19, "Capital Social."_cp),
        Numero(19, "Lucros Acumulados em Moeda Estrangeira."_cp),
        Numero(19, "Lucro Acumulados."_cp),
        Numero(19, "Ativos Tangíveis em Moeda Estrangeira"_cp),
        Numero(19, "Ativos Tangíveis"_cp),
        Numero(7, "Número de Empregados."_cp),
    },
    {
    }};

// All 26 fields are text, including the phone number, the TIN and the other identifier, so foreign
// numbers with letters or separators are not put through the numeric normaliser. Fields 12 to 24
// are thirteen S/N activity flags in a row. They share one kind and width, so swapping two of them
// would still build and would only show up as a wrong activity; keep their order in step with the
// callers. The check list is empty: neither the S/N flags nor the OECD301 to OECD305 address types
// are compared with their permitted values here. Width 7 is exactly the length of such an address
// code.
inline constexpr Registro_Fixo RW250{
    "W250", "1:N", Facultativo,
    {
        Texto(2, "Jurisdição Tributária de Organização ou Corporação, se diferente da jurisdição de residência tributária, conforme tabela do Sped"_cp),
        Texto(255, "Nome/Razão Social da Entidade Integrante"_cp),
        Texto(255, "Tax Identification Number (TIN)"_cp),
        Texto(2, "Jurisdição de Emissão do TIN, conforme tabela do Sped"_cp),
        Texto(255, "Número de Identificação"_cp),
        Texto(2, "Jurisdição de Emissão do NI, conforme tabela do Sped"_cp),
        Texto(2, "Tipo do NI"_cp),
        Texto(7, "Tipo do Endereço: OECD301 - Residencial ou Comercial OECD302 - Residencial OECD303 - Comercial OECD304 - Escritório Registrado OECD305 - Não Especificado"_cp),
        Texto(150, "Deve ser fornecido, em texto livre, o endereço completo de residência permanente da entidade integrante reportada."_cp),
        Texto(15, "Número de telefone completo da entidade integrante reportada."_cp),
        Texto(115, "Endereço de e-mail para contato com a entidade integrante reportada."_cp),
        Texto(1, "Pesquisa e Desenvolvimento: S - Sim N - Não"_cp),
        Texto(1, "Gestão de Propriedade Intelectual: S - Sim N - Não"_cp),
        Texto(1, "Compras: S - Sim N - Não"_cp),
        Texto(1, "Manufatura ou Produção: S - Sim N - Não"_cp),
        Texto(1, "Vendas, Marketing ou Distribuição: S - Sim N - Não"_cp),
        Texto(1, "Serviços Administrativos de Gestão ou de Suporte: S - Sim N - Não"_cp),
        Texto(1, "Prestação de Serviços a Partes Não Relacionadas: S - Sim N - Não"_cp),
        Texto(1, "Departamento Financeiro do Grupo: S - Sim N - Não"_cp),
        Texto(1, "Serviços Financeiros Regulamentados: S - Sim N - Não"_cp),
        Texto(1, "Seguro: S - Sim N - Não"_cp),
        Texto(1, "Gestão de Ações e Outros Instrumentos de Capital: S - Sim N - Não"_cp),
        Texto(1, "Inativa: S - Sim N - Não"_cp),
        Texto(1, "Outros: S - Sim N - Não"_cp),
        Texto(255, "Descrição da Atividade Econômica Desempenhada"_cp),
        Texto(1000, "Outras Informações"_cp),
    },
    {
    }};

// Fields 2 to 11 are ten S/N flags saying which W200 figures the remarks in field 12 deal with.
// They follow the order of W200 but skip its foreign-currency columns: flag n stands for W200
// field 2n-1 up to flag 10, so flag 2 covers field 3 and flag 5 covers field 9, the profit or
// loss. Flag 11 breaks the pattern and covers field 20, the employee count. The link exists only
// in the labels, so a reordering of W200 has to be carried over here by hand. The end marker in
// field 13 is supplied by the caller, as this table fixes no value for it.
inline constexpr Registro_Fixo RW300{
    "W300", "0:N", Facultativo,
    {
        Texto(255, "Jurisdição Tributária de Organização ou Corporação, se diferente da jurisdição de residência tributária, conforme tabela do Sped"_cp),
        Texto(1, "O campo \"Receitas Provenientes de Partes Não Relacionadas\"(W200.VL_REC_NAO_REL) é tratado nestas observações adicionais? S - Sim N - Não"_cp),
        Texto(1, "O campo \"Receitas Provenientes de Partes Relacionadas\" (W200.VL_REC_REL) é tratado nestas observações adicionais? S - Sim N - Não"_cp),
        Texto(1, "O campo \"Receita Total\" (W200.VL_REC_TOTAL) é tratado nestas observações adicionais? S - Sim N - Não"_cp),
        Texto(1, "O campo \"Lucro ou Prejuízo antes do IR\" (W200.VL_LUC_PREJ_ANTES_IR) é tratado nestas observações adicionais? S - Sim N - Não"_cp),
        Texto(1, "O campo \"Imposto de Renda Pago\" (W200.VL_IR_PAGO) é tratado nestas observações adicionais? S - Sim N - Não"_cp),
        Texto(1, "O campo \"Imposto de Renda Devido\" (W200.VL_IR_DEVIDO) é tratado nestas observações adicionais? S - Sim N - Não"_cp),
        Texto(1, "O campo \"Capital Social\" (W200.VL_CAP_SOC) é tratado nestas observações adicionais? S - Sim N - Não"_cp),
        Texto(1, "O campo \"Lucros Acumulados\" (W200.VL_LUC_ACUM) é tratado nestas observações adicionais? S - Sim N - Não"_cp),
        Texto(1, "O campo \"Ativos Tangíveis\" (W200.VL_ATIV_TANG) é tratado nestas observações adicionais? S - Sim N - Não"_cp),
        Texto(1, "O campo \"Número de Empregados\" (W200.NUM_EMP) é tratado nestas observações adicionais? S - Sim N - Não"_cp),
        Texto(4000, "Observações."_cp),
        Texto(7, "Indicador de fim das  obs ervações"_cp),
    },
    {
    }};

// The block total is an ordinary numeric input and is not worked out from the registers above.
// Unlike W001, which also validates its movement indicator, this one has no check on the value
// itself, so a caller that adds or drops a register must adjust the total.
inline constexpr Registro_Fixo RW990{
    "W990", "1:1", Obrigatorio,
    {
        Numero(255, "Quantidade Total de Registros do Bloco W. "_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroW990 no arquivo do SPEDECF :: Função RegistroW990 chamada mais de 1(uma) vez"_cp),
    }};
// clang-format on
} // namespace fiscarel::classico::registros
