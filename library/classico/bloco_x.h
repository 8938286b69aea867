// Block X: economic information.
#pragma once

#include "classico/registro.h"

namespace fiscarel::classico::registros {

using namespace literais;

// One register per table, laid out like its field and check lists.
// clang-format off
inline constexpr Registro_Fixo RX001{
    "X001", "1:1", Obrigatorio,
    {
        Numero(1, "Indicador de Movimento: 0 - Bloco com dados informados; 1 - Bloco sem dados informados."_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroX001 no arquivo do SPEDECF :: Função RegistroX001 chamada mais de 1(uma) vez"_cp),
        Valida(1, validadores::vMovimento, "-2   Indicador de movimento Inválido :: "_cp),
    }};

// The message number is not the field position: checks -3 and -4 belong to the dates in fields 4
// and 5, as field 3 has no check. The benefit code goes through a shared validator, while the
// project codes are listed on the spot; the list jumps from 11 to 99, so 12 is refused. The start
// and end dates are checked separately and not against each other.
inline constexpr Registro_Fixo RX280{
    "X280", "1:N", Facultativo,
    {
        Texto(2, "Benefício fiscal: 00, 01, 02, 03, 04, 05, 06, 07, 08, 09"_cp),
        Texto(2, "Projeto 00, 01, 02, 03, 04, 05, 06, 07, 08, 09, 10, 11, 99"_cp),
        Numero(30, "Ato Concessório - Natureza e Número: Informar neste campo o número do ato concessório do benefício fiscal"_cp),
        Data("Prazo de Vigência - Início Informar a data de início de fruição do benefício conforme consignada no Ato Concessório"_cp),
        Data("Prazo de Vigência - Fim Informar a data de encerramento do prazo de fruição do benefício conforme consignada no Ato Concessório."_cp),
    },
    {
        Valida(1, validadores::vIND_ATIV, "-1   Benefício fiscal Inválido :: "_cp),
        Um_De(2, "00 01 02 03 04 05 06 07 08 09 10 11 99", "-2   Projeto Inválido :: "_cp),
        Data_Valida(4, "-3   Prazo de Vigência - Data Início Inválida (DDMMAAAA) :: "_cp),
        Data_Valida(5, "-4   Prazo de Vigência - Data Final Inválida (DDMMAAAA) :: "_cp),
    }};

// The code is 6 wide and the amount 19, against 21 for the amounts in blocks T and U. Nothing here
// is checked against a list.
inline constexpr Registro_Fixo RX291{
    "X291", "1:N", Facultativo,
    {
        Texto(6, "Código"_cp),
        Texto(255, "Descrição"_cp),
        Numero(19, "Valor"_cp),
    },
    {
    }};

// Same kinds, widths and order as X291; the register code is what tells the two apart.
inline constexpr Registro_Fixo RX292{
    "X292", "1:N", Facultativo,
    {
        Texto(6, "Código"_cp),
        Texto(255, "Descrição "_cp),
        Numero(19, "Valor"_cp),
    },
    {
    }};

// The checks refer to fields 2, 7, 8 and 9 by 1-based position. A new field placed before the unit
// of measure would make the last three test the wrong columns unless they are renumbered. The
// method uses Metodo rather than Um_De, and its list includes the mixed-case PECEx, so the two
// check kinds should not be swapped without comparing how they match. Type and unit codes are
// listed with their leading zero.
inline constexpr Registro_Fixo RX300{
    "X300", "1:N", Facultativo,
    {
        Texto(255, "Número de Ordem das Operações"_cp),
        Numero(2, "Tipo das Exportações: 01 - Bens 02 - Serviços 03 - Direitos 04 - Operações Financeiras 05 - Não Especificadas "_cp),
        Texto(255, "Descrição das Exportações"_cp),
        Numero(19, "Total das Operações"_cp),
        Numero(8, "Código NCM constante do respectivo registro de exportação"_cp),
        Numero(19, "Quantidade"_cp),
        Texto(2, "Unidade de Medida"_cp),
        Texto(1, "Indicador de Operação Sujeita a Arbitramento S - Sim  N - Não"_cp),
        Texto(5, "Método"_cp),
        Numero(19, "Preço Parâmetro"_cp),
        Numero(19, "Preço Patricado"_cp),
        Numero(19, "Valor do Ajuste"_cp),
        Numero(19, "Juros"_cp),
        Numero(19, "Taxa de Juros Mínima"_cp),
        Numero(19, "Taxa de Juros Máxima"_cp),
        Numero(5, "Código CNC"_cp),
        Texto(3, "Moeda"_cp),
    },
    {
        Um_De(2, "01 02 03 04 05", "-1   Tipo das Exportações Inválido :: "_cp),
        Um_De(7, "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15", "-2   Unidade de Medida Inválido :: "_cp),
        Um_De(8, "S N", "-3   Indicador de Operação Inválido :: "_cp),
        Metodo(9, "PVE PVA PVV CAP PECEx", "-4   Método Inválido :: "_cp),
    }};

// The country is free text here, so it has no code check, whereas X330 takes a numeric code and
// validates it. The condition in field 4 has to be one of the three listed codes.
inline constexpr Registro_Fixo RX310{
    "X310", "1:N", Facultativo,
    {
        Texto(255, "Nome"_cp),
        Texto(255, "País"_cp),
        Numero(19, "Valor da Operação"_cp),
        Numero(2, "Condição da Pessoa Envolvida na Operação"_cp),
    },
    {
        Um_De(4, "01 02 03", "-1   Condição da Pessoa Envolvida na Operação Inválido :: "_cp),
    }};

// Close to X300 but without the arbitration indicator, so the method moves from field 9 to field 8
// and its message from -4 to -3. Checks copied between the two registers need new positions. The
// listed methods are five characters long, with 00 where no margin applies, so PRL20 and PIC00 are
// in the list but a bare PIC is not. The interest rates are 7 wide, against 19 in X300, and the
// CNC code is text instead of a number.
inline constexpr Registro_Fixo RX320{
    "X320", "1:N", Facultativo,
    {
        Texto(255, "Número de Ordem      "_cp),
        Numero(2, "Tipo das Importações "_cp),
        Texto(255, "Descrição            "_cp),
        Numero(19, "Total da Operação    "_cp),
        Numero(8, "Código NCM           "_cp),
        Numero(19, "Quantidade           "_cp),
        Texto(2, "Unidade de Medida    "_cp),
        Texto(5, "Método               "_cp),
        Numero(19, "Preço Parâmetro      "_cp),
        Numero(19, "Preço Praticado      "_cp),
        Numero(19, "Valor do Ajuste.     "_cp),
        Numero(19, "Juros                "_cp),
        Numero(7, "Taxa de Juros Mínima "_cp),
        Numero(7, "Taxa de Juros Máxima "_cp),
        Texto(5, "Código CNC           "_cp),
        Texto(3, "Moeda: a pessoa jurídica deve selecionar, dentre as opções, a moeda de negociação."_cp),
    },
    {
        Um_De(2, "01 02 03 04 05", "-1   Tipo das Importações Inválido :: "_cp),
        Um_De(7, "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15", "-2   Unidade de Medida Inválido :: "_cp),
        Um_De(8, "PIC00 PRL20 PRL30 PRL40 PRL60 CPL00 PCI00", "-3   Método Inválido :: "_cp),
    }};

// Same four roles as X310, with the country turned into a numeric code that goes through the
// shared country validator. That extra check comes first, so the condition in field 4 reports -2
// here and -1 in X310.
inline constexpr Registro_Fixo RX330{
    "X330", "1:N", Facultativo,
    {
        Texto(255, "Nome ou razão social da pessoa física ou jurídica contratante da transação, que seja domiciliada no exterior  "_cp),
        Numero(4, "Código do país. País onde a pessoa física ou jurídica contratante, no exterior, é domiciliada. "_cp),
        Numero(19, "Valor da Operação"_cp),
        Numero(2, "Condição da Pessoa Envolvida na Operação"_cp),
    },
    {
        Valida(2, validadores::vCOD_PAIS, "-1   Código do País Inválido :: "_cp),
        Um_De(4, "01 02 03", "-2   Condição da Pessoa Envolvida na Operação Inválido :: "_cp),
    }};

// Checks run from field 3 to field 8 without a gap, so the message number is the position minus 2:
// the country in field 4 reports -2 and the CNPJ in field 8 reports -6. The S/N fields 5 and 6 are
// declared 255 wide, so it is the list, not the width, that holds them to one letter. The checks
// look at single fields: the reason in field 7 is not tied to the consolidation answer in field 6.
inline constexpr Registro_Fixo RX340{
    "X340", "1:N", Facultativo,
    {
        Texto(255, "Razão Social"_cp),
        Texto(255, "NIF"_cp),
        Numero(2, "Indicador de Controle"_cp),
        Numero(4, "País"_cp),
        Texto(255, "Indicador de Prospecção e Exploração de Petróleo e Gás"_cp),
        Texto(255, "Indicador de Consolidação"_cp),
        Numero(255, "Motivo da Não Consolidação"_cp),
        Numero(14, "CNPJ da Investida no Brasil."_cp),
    },
    {
        Um_De(3, "1 2 3 4 5 6", "-1   Indicador de Controle Inválido :: "_cp),
        Valida(4, validadores::vCOD_PAIS, "-2   Código do País Inválido :: "_cp),
        Um_De(5, "S N", "-3   Indicador de Prospecção Inválido :: "_cp),
        Um_De(6, "S N", "-4   Indicador de Consolidação Inválido :: "_cp),
        Um_De(7, "1 2 3 4 5 6", "-5   Motivo da Não Consolidação Inválido :: "_cp),
        Valida(8, validadores::vCNPJ, "-6   CNPJ Inválido :: "_cp),
    }};

// The subtotals are inputs, not results. The label of field 3 gives the rule, net revenue minus
// costs, but no check applies it: with 1000 in field 1 and 600 in field 2 the caller has to supply
// 400 itself.
inline constexpr Registro_Fixo RX350{
    "X350", "0:N", Facultativo,
    {
        Numero(19, "Receita Líquida"_cp),
        Numero(19, "Custos dos Bens e Serviços Vendidos"_cp),
        Numero(19, "Lucro Bruto: Deve ser igual a (X350.REC_LIQ – X350.CUSTOS)"_cp),
        Numero(19, "Receitas Financeiras Auferidas com a Vinculada no Brasil"_cp),
        Numero(19, "Outras Receitas Operacionais"_cp),
        Numero(19, "Despesas Financeiras Pagas ou Creditadas à Vinculada no Brasil"_cp),
        Numero(19, "Despessa Operacionais"_cp),
        Numero(19, "Lucro Operacional"_cp),
        Numero(19, "Receita de Participação em Controladas, Coligadas, Filiais ou Sucursais"_cp),
        Numero(19, "Outras Receitas"_cp),
        Numero(19, "Outras Despesas"_cp),
        Numero(19, "Lucro Líquido Antes do Imposto de Renda."_cp),
        Numero(19, "Imposto Devido"_cp),
        Numero(19, "Lucro líquido do Período de Apuração"_cp),
    },
    {
    }};

// Fields 1 and 2 use the signed kind because a loss must stay distinguishable from a profit of the
// same size. Most amounts come as a foreign-currency and reais pair, but field 5 stands alone,
// which shifts the pairs after it: reais are in fields 2 and 4, then in 7, 9, 11 and 13. Code that
// picks the currency from an odd or even position would go wrong from there on. Field 14, the tax
// withheld in Brazil, has no partner either.
inline constexpr Registro_Fixo RX351{
    "X351", "0:N", Facultativo,
    {
        Numero_Com_Sinal(19, "Resultado (positivo ou negativo) da Própria Investida em Moeda do País de Domicílio"_cp),
        Numero_Com_Sinal(19, "Resultado (positivo ou negativo) da Própria Investida em Reais"_cp),
        Numero(19, "Resultado da Investida em Operações que Gozem de Isenção Relacionada à Prospecção e Exploração de Petróleo e Gás"_cp),
        Numero(19, "Resultado da Investida em Operações que Gozem de Isenção Relacionada à Prospecção e Exploração de Petróleo e Gás em Reais (R$)"_cp),
        Numero(19, "Resultado Negativo Acumulado de Anos Anteriores: Resultado negativo acumulado de anos anteriores da própria investida utilizado na compensação, na moeda do país de domicílio "_cp),
        Numero(19, "Resultado Positivo a Tributar: Resultado positivo a tributar na moeda do país de domicílio "_cp),
        Numero(19, "Resultado Positivo a Tributar em Reais (R$)."_cp),
        Numero(19, "Imposto Pago"_cp),
        Numero(19, "Imposto Pago em Reais (R$)"_cp),
        Numero(19, "Imposto Pago no Exterior Sobre Rendimentos Recebidos na Moeda do País de Domicílio"_cp),
        Numero(19, "Imposto Pago no Exterior Sobre Rendimentos Recebidos em Reais (R$)"_cp),
        Numero(19, "Imposto Retido na Fonte no Exterior"_cp),
        Numero(19, "Imposto Retido na Fonte no Exterior em Reais"_cp),
        Numero(19, "Imposto Retido na Fonte no Brasil"_cp),
    },
    {
    }};

// Two pairs, foreign currency first and reais second. The period result is signed; the distributed
// profit is a plain Numero.
inline constexpr Registro_Fixo RX352{
    "X352", "0:N", Facultativo,
    {
        Numero_Com_Sinal(19, "Resultado (positivo ou negativo) do Período na Moeda do País de Domicílio "_cp),
        Numero_Com_Sinal(19, "Resultado (positivo ou negativo) do Período em Reais."_cp),
        Numero(19, "Lucro Disponibilizado no Período na Moeda do País de Domicílio."_cp),
        Numero(19, "Lucro Disponibilizado no Período em Reais"_cp),
    },
    {
    }};

// The first four fields hold negative results as plain numbers, because the label already says
// they are losses: 300 of loss used is entered as 300. Only the subsidiary's own result in fields
// 5 and 6 can go either way, so only those two are signed. Amounts are 21 wide here, not 19 as in
// X351 and X352.
inline constexpr Registro_Fixo RX353{
    "X353", "0:N", Facultativo,
    {
        Numero(21, "Resultado Negativo Utilizado na Consolidação na Moeda do País de Domicílio  "_cp),
        Numero(21, "Resultado Negativo Utilizado na Consolidação em Reais"_cp),
        Numero(21, "Saldo do Resultado Negativo Não Utilizado na Moeda do País de Domicílio     "_cp),
        Numero(21, "Saldo do Resultado Negativo Não Utilizado em Reais."_cp),
        Numero_Com_Sinal(21, "Resultado (positivo ou negativo) Próprio da Controlada no Período na Moeda do País de Domicílio."_cp),
        Numero_Com_Sinal(21, "Resultado (positivo ou negativo) Próprio da Controlada no Período em Reais."_cp),
    },
    {
    }};

// The losses come in both currencies but the accumulated balance only in that of the country of
// domicile, so there is no fourth field to expect. As the labels already name losses, plain Numero
// is used.
inline constexpr Registro_Fixo RX354{
    "X354", "0:N", Facultativo,
    {
        Numero(19, "Resultado Negativo de Períodos Anteriores a 2015 e a 2014 em Moeda do País de Domicílio "_cp),
        Numero(19, "Resultado Negativo de Períodos Anteriores a 2015 e a 2014 em em Reais (R$)"_cp),
        Numero(19, "Saldo do Resultado Negativo Acumulado em Moeda do País de Domicílio."_cp),
    },
    {
    }};

// Passive, total and active income each take a foreign-currency field followed by one in reais,
// and the percentage closes the list. The percentage is supplied by the caller; it is neither
// derived from the six amounts nor checked against them.
inline constexpr Registro_Fixo RX355{
    "X355", "0:N", Facultativo,
    {
        Numero(19, "Renda Passiva Própria do Ano-Calendário em Moeda do País de Domicílio."_cp),
        Numero(19, "Renda Passiva Própria do Ano-Calendário em Reais (R$)."_cp),
        Numero(19, "Renda Total"_cp),
        Numero(19, "Renda Total em Reais "_cp),
        Numero(19, "Renda Ativa Própria em Moeda do País de Domicílio "_cp),
        Numero(19, "Renda Ativa Própria em Reais"_cp),
        Numero(8, "Percentual"_cp),
    },
    {
    }};

// The percentage comes first here, while in X355 it comes last, so values cannot be passed in the
// same order. Its width of 8 is the same in both.
inline constexpr Registro_Fixo RX356{
    "X356", "0:N", Facultativo,
    {
        Numero(8, "Percentual de Participação da Investidora Direta (%)"_cp),
        Numero(19, "Ativo Total"_cp),
        Numero(19, "Patrimônio Líquido"_cp),
    },
    {
    }};

// Field 2 can hold either a foreign tax number or a CNPJ, which is why it is text and has no CNPJ
// check: such a check would refuse a valid foreign number. The tax number precedes the company
// name, the reverse of X340. The label of field 4 refers to the company reported in X340, but
// nothing in this table ties the two registers together.
inline constexpr Registro_Fixo RX357{
    "X357", "0:N", Facultativo,
    {
        Numero(3, "País: País de cada investidora direta. Código do país, conforme tabela do Sped"_cp),
        Texto(255, "NIF: Número de identificação fiscal de cada investidora direta (\"CNPJ\" da investida no exterior) ou CNPJ."_cp),
        Texto(255, "Razão Social: Razão social de cada controlada, direta ou indireta, equiparada ou coligada em regime de competência."_cp),
        Numero(12, "Percentual: Valor do percentual de participação da investidora direta na investida informada no registro X340."_cp),
    },
    {
    }};

// Like X291 in shape, but with a code 255 wide instead of 6.
inline constexpr Registro_Fixo RX390{
    "X390", "1:N", Facultativo,
    {
        Texto(255, "Código "_cp),
        Texto(255, "Descrição "_cp),
        Numero(19, "Valor "_cp),
    },
    {
    }};

// Back to a code of 6 characters. The label mentions the Sped dynamic table, yet the code is not
// looked up there by this definition.
inline constexpr Registro_Fixo RX400{
    "X400", "1:N", Facultativo,
    {
        Texto(6, "Código, conforme tabela dinâmica do Sped (Disponibilizada no item III deste registro e no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas)"_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped (Disponibilizada no item III deste registro e no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas)"_cp),
        Numero(19, "Valor "_cp),
    },
    {
    }};

// Each of the three fields has its own check, so message numbers and positions coincide here,
// which is not the rule in this block. The two S/N answers are independent: a country with a
// server but no homepage is "N" then "S".
inline constexpr Registro_Fixo RX410{
    "X410", "1:N", Facultativo,
    {
        Numero(4, "Código do País em que disponibiliza homepage ou mantém servidor à sua disposição. Código do país."_cp),
        Texto(1, "Indicador de Homepage Disponível:  S - Sim  N - Não"_cp),
        Texto(1, "Indicador de Disponibilidade de Servidor: S - Sim  N - Não"_cp),
    },
    {
        Valida(1, validadores::vCOD_PAIS, "-1   Código do país Inválido :: "_cp),
        Um_De(2, "S N", "-2   Indicador de Homepage Disponível Inválido :: "_cp),
        Um_De(3, "S N", "-3   Indicador de Disponibilidade de Servido Inválido :: "_cp),
    }};

// One register holds one direction, R or P, for one country. Royalties both received from and paid
// to the same country therefore need two registers, one with each letter. The type takes the first
// place, so the country check points at field 2, not field 1 as in X410. The seven amounts after
// it are unchecked.
inline constexpr Registro_Fixo RX420{
    "X420", "1:N", Facultativo,
    {
        Texto(1, "Indicar se são roylaties recebidos ou pagos a benfeciários no Brasil e no exterior. Tipo dos royalties: R - Recebido P - Pago "_cp),
        Numero(4, "País: País ou a dependência de país de residência "_cp),
        Numero(19, "Valor da Exploração Econômica dos Direitos Patrimoniais do Autor Relativos a Software "_cp),
        Numero(19, "Valor da Exploração Econômica dos Direitos Patrimoniais do Autor, Exceto Software "_cp),
        Numero(19, "Valor da Exploração Econômica dos Direitos Patrimoniais de Marcas"_cp),
        Numero(19, "Valor da Exploração Econômica dos Direitos Patrimoniais de Patentes e de Desenho Industrial"_cp),
        Numero(19, "Valor da Exploração de Know-How  "_cp),
        Numero(19, "Valor da Exploração de Franquias "_cp),
        Numero(19, "Valor da Exploração dos Direitos Relativos à Propriedade Intelectual Referente a Cultivares"_cp),
    },
    {
        Um_De(1, "R P", "-1   Indicar se são roylaties Inválido :: "_cp),
        Valida(2, validadores::vCOD_PAIS, "-2   Código País Inválido :: "_cp),
    }};

// Only the country is validated. Interest on equity and dividends have one field each, in 5 and 7,
// without a split by kind of recipient. The runs of spaces at the end of the labels are part of
// the strings, so trimming them changes the description text.
inline constexpr Registro_Fixo RX430{
    "X430", "1:N", Facultativo,
    {
        Numero(4, "País                                                                                                                    "_cp),
        Numero(255, "Valor dos Serviços de Assistência Técnica, Científica, Administrativa e Assemelhados com Transferência de Tecnologia    "_cp),
        Numero(19, "Valor dos Serviços Técnicos e de Assistência sem Transferência de Tecnologia Prestados no Brasil                        "_cp),
        Numero(19, "Valor dos Serviços Técnicos e de Assistência sem Transferência de Tecnologia Prestados no Exterior:                     "_cp),
        Numero(19, "Valor dos Juros sobre o Capital Próprio                                                                                 "_cp),
        Numero(19, "Valor dos Demais Juros                                                                                                  "_cp),
        Numero(19, "Valor dos Dividendos                                                                                                     "_cp),
    },
    {
        Valida(1, validadores::vCOD_PAIS, "-1   Código País Inválido :: "_cp),
    }};

// Begins like X430 for the country and the three service amounts, then splits interest on equity
// and dividends between individuals and companies. This moves the other interest from field 6 to
// field 7 and puts dividends in 8 and 9, so a value list built for X430 cannot be reused from
// field 5 onwards.
inline constexpr Registro_Fixo RX450{
    "X450", "1:N", Facultativo,
    {
        Numero(4, "País                                                                                                                    "_cp),
        Numero(19, "Valor dos Serviços de Assistência Técnica, Científica, Administrativa e Assemelhados com Transferência de Tecnologia    "_cp),
        Numero(19, "Valor dos Serviços Técnicos e de Assistência sem Transferência de Tecnologia Prestados no Brasil                        "_cp),
        Numero(19, "Valor dos Serviços Técnicos e de Assistência sem Transferência de Tecnologia Prestados no Exterior                      "_cp),
        Numero(19, "Valor dos Juros sobre o Capital Próprio Pagos a Pessoa Física                                                           "_cp),
        Numero(19, "Valor dos Juros sobre o Capital Próprio Pagos a Pessoa Jurídica                                                         "_cp),
        Numero(19, "Valor dos Demais Juros                                                                                                  "_cp),
        Numero(19, "Dividendos Pagos a Pessoa Física                                                                                        "_cp),
        Numero(19, "Dividendos Pagos a Pessoa Jurídica                                                                                      "_cp),
    },
    {
        Valida(1, validadores::vCOD_PAIS, "-1   Código País Inválido :: "_cp),
    }};

// First of four registers, X460 to X490, with one layout: a code 6 wide, a description and an
// amount. A layout change meant for the group has to be made in each of them.
inline constexpr Registro_Fixo RX460{
    "X460", "1:N", Facultativo,
    {
        Texto(6, "Código, conforme tabela dinâmica do Sped      "_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped   "_cp),
        Numero(19, "Valor        "_cp),
    },
    {
    }};

// Laid out like X460. With an empty check list, a code outside the Sped table is not reported by
// this definition.
inline constexpr Registro_Fixo RX470{
    "X470", "1:N", Facultativo,
    {
        Texto(6, "Código, conforme tabela dinâmica do Sped     "_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped  "_cp),
        Numero(19, "Valor        "_cp),
    },
    {
    }};

// Same columns as X470; the amount is unsigned, as in the rest of the group.
inline constexpr Registro_Fixo RX480{
    "X480", "1:N", Facultativo,
    {
        Texto(6, "Código, conforme tabela dinâmica do Sped     "_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped  "_cp),
        Numero(19, "Valor        "_cp),
    },
    {
    }};

// Last of the registers in this run whose code is limited to 6 characters; X500 and X510 widen it.
inline constexpr Registro_Fixo RX490{
    "X490", "1:N", Facultativo,
    {
        Texto(6, "Código, conforme tabela dinâmica do Sped     "_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped  "_cp),
        Numero(19, "Valor        "_cp),
    },
    {
    }};

// The code is 255 wide here, so codes longer than the 6 characters of X460 to X490 fit the
// declaration.
inline constexpr Registro_Fixo RX500{
    "X500", "1:N", Facultativo,
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped     "_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped  "_cp),
        Numero(19, "Valor"_cp),
    },
    {
    }};

// Matches X500 in kinds, widths and order, including the wide code.
inline constexpr Registro_Fixo RX510{
    "X510", "1:N", Facultativo,
    {
        Texto(255, "Código, conforme tabela dinâmica do Sped     "_cp),
        Texto(255, "Descrição, conforme tabela dinâmica do Sped  "_cp),
        Numero(19, "Valor        "_cp),
    },
    {
    }};

// Closes the block with a total given by the caller. Leaving out an optional register such as X510
// does not change it by itself, so the caller has to keep the number in step with what it writes.
inline constexpr Registro_Fixo RX990{
    "X990", "1:1", Obrigatorio,
    {
        Numero(255, "Quantidade Total de Registros do Bloco X. "_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroX990 no arquivo do SPEDECF :: Função RegistroX990 chamada mais de 1(uma) vez"_cp),
    }};
// clang-format on

} // namespace fiscarel::classico::registros
