// Block Y: general information.
#pragma once

#include "classico/registro.h"

namespace fiscarel::classico::registros {

using namespace literais;

// One register per table, laid out like its field and check lists.
// clang-format off
inline constexpr Registro_Fixo RY001{
    "Y001", "1:1", Obrigatorio,
    {
        Numero(1, "Indicador de movimento:  0 - Bloco com dados informados. 1 - Bloco sem dados informados "_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroY001 no arquivo do SPEDECF :: Função RegistroY001 chamada mais de 1(uma) vez"_cp),
        Valida(1, validadores::vMovimento, "-2   Indicador de movimento Inválido :: "_cp),
    }};

// Checks name their field by its 1-based position: Um_De(1, ...) reads the type, Valida(2, ...)
// the country and Um_De(3, ...) the form of receipt or payment. A field inserted in the middle
// shifts the positions after it, and the check numbers must move with them. The value list is one
// string with blanks between the codes, so "R P" holds two codes, R and P. Positions 4 and 5 have
// no entry in the check list.
inline constexpr Registro_Fixo RY520{
    "Y520", "1:2", Facultativo,
    {
        Texto(1, "Tipo: R - Rendimentos Recebidos; P – Pagamentos   "_cp),
        Numero(4, "Código do País                                    "_cp),
        Numero(1, "Forma de Recebimento/Pagamento                    "_cp),
        Numero(5, "Natureza da Operação                              "_cp),
        Numero(19, "Valor                                             "_cp),
    },
    {
        Um_De(1, "R P", "-1   Tipo Inválido :: "_cp),
        Valida(2, validadores::vCOD_PAIS, "-2   Código do País Inválido :: "_cp),
        Um_De(3, "1 2 3 4 5 6", "-3   Forma de Recebimento/Pagamento Inválido :: "_cp),
    }};

// The single check sends position 1 through vCNPJ by way of Valida_Se_Numerico, where Y550 and
// Y560 use Cnpj_Ou_Cpf for their first field. Revenue and CNAE have no entry of their own.
inline constexpr Registro_Fixo RY540{
    "Y540", "0:N", Facultativo,
    {
        Texto(14, "CNPJ              "_cp),
        Numero(19, "Receita de Vendas "_cp),
        Numero(7, "CNAE              "_cp),
    },
    {
        Valida_Se_Numerico(1, validadores::vCNPJ, "-1   CNPJ ou CPF Inválido :: "_cp),
    }};

// The amount is a total per NCM code and buyer, which the caller adds up before the call: sales of
// 100 and 250 of one NCM code to one buyer go as a single record of 350. This table has no check
// for a repeated pair.
inline constexpr Registro_Fixo RY550{
    "Y550", "1:N", Facultativo,
    {
        Texto(14, "CNPJ: CNPJ da Comercial Exportadora adquirente."_cp),
        Numero(8, "Código NCM (Nomenclatura Comum do Mercosul)."_cp),
        Numero(19, "Valor da Venda: Valor da mercadoria vendida. Deve-se totalizar o valor da venda por código NCM e Comercial Exportadora."_cp),
    },
    {
        Cnpj_Ou_Cpf(1, "-1   CNPJ ou CPF Inválido :: "_cp),
    }};

// Positions 1 and 2 match Y550 (CNPJ, NCM code), but two totals follow: purchase at 3, export at
// 4. Both have size 19 and neither has a check, so swapping them raises no message from this list.
inline constexpr Registro_Fixo RY560{
    "Y560", "1:N", Facultativo,
    {
        Texto(14, "CNPJ: CNPJ da empresa produtora ou vendedora"_cp),
        Numero(8, "Código NCM (Nomenclatura Comum do Mercosul).   "_cp),
        Numero(19, "Valor da Compra: Valor de aquisição do produto. Deve-se totalizar o valor da compra por código NCM e produtor ou vendedor."_cp),
        Numero(19, "Valor da Exportação: Valor da operação de exportação. Deve-se totalizar o valor exportado por código NCM e produtor ou vendedor. "_cp),
    },
    {
        Cnpj_Ou_Cpf(1, "-1   CNPJ ou CPF Inválido :: "_cp),
    }};

// The checks keep their own order, not that of the fields: the public body indicator at position 3
// comes first with -1, and the CNPJ at position 1 second with -2. The number in a message
// therefore identifies the check and must not be read as a field position.
inline constexpr Registro_Fixo RY570{
    "Y570", "0:N", Facultativo,
    {
        Texto(14, "CNPJ"_cp),
        Texto(255, "Nome Empresarial"_cp),
        Texto(1, "Indicador de Órgão Público: S - Sim N – Não"_cp),
        Numero(4, "Código de Receita Utilizado Para Recolhimento na Fonte"_cp),
        Numero(19, "Rendimento Bruto"_cp),
        Numero(19, "IR Retido na Fonte"_cp),
        Numero(19, "CSLL Retida na Fonte"_cp),
    },
    {
        Um_De(3, "S N", "-1   Indicador de Órgão Público Inválido :: "_cp),
        Cnpj_Ou_Cpf(1, "-2   CNPJ ou CPF Inválido :: "_cp),
    }};

// Two code fields of size 2 stand side by side with different ranges: 01 to 03 for the beneficiary
// at position 2, 01 to 07 for the form at position 3. A value of 05 is thus in the second list but
// not in the first. The codes are listed with their leading zero.
inline constexpr Registro_Fixo RY580{
    "Y580", "1:N", Facultativo,
    {
        Texto(14, "CNPJ do Beneficiário"_cp),
        Numero(2, "Tipo de Beneficiário da Doação"_cp),
        Numero(2, "Forma de Doação"_cp),
        Numero(19, "Valor"_cp),
    },
    {
        Cnpj_Ou_Cpf(1, "-1   CNPJ Inválido :: "_cp),
        Um_De(2, "01 02 03", "-2   Tipo de Beneficiário da Doação Inválido :: "_cp),
        Um_De(3, "01 02 03 04 05 06 07", "-3   Forma de Doação Inválido :: "_cp),
    }};

// The country is at position 2 although its message is -1, because this is the first check of the
// list. It uses the same vCOD_PAIS as Y520, Y600 and Y620, so a change to that validator reaches
// all four tables.
inline constexpr Registro_Fixo RY590{
    "Y590", "1:N", Facultativo,
    {
        Texto(14, "Tipo do Ativo que Possui no Exterior  "_cp),
        Numero(4, "Código do País                        "_cp),
        Texto(255, "Discriminação                         "_cp),
        Numero(19, "Valor Anterior                        "_cp),
        Numero(19, "Valor Atual                           "_cp),
    },
    {
        Valida(2, validadores::vCOD_PAIS, "-1   Código do País Inválido :: "_cp),
    }};

// Message numbers and positions agree up to -5 and then part: -6 is about position 7 and -7 about
// position 11, since the name at 6 and the fields at 8 to 10 have no check. The two qualification
// lists differ, 01 to 09 for the partner and 01 to 06 for the representative, so 08 is listed for
// the first and not for the second. Each date is checked by itself; no entry compares the two.
inline constexpr Registro_Fixo RY600{
    "Y600", "1:N", Facultativo,
    {
        Data("Data da Alteração no Quadro Societário"_cp),
        Data("Data da Saída do Quadro Societário"_cp),
        Numero(4, "País de Residência ou Domicílio da Pessoa Física ou Jurídica. "_cp),
        Texto(2, "Indicador de Qualificação do Sócio: PF - Pessoa Física PJ - Pessoa Jurídica FI Fundo de Investimento"_cp),
        Numero(14, "CPF ou CNPJ do Sócio ou Titular."_cp),
        Texto(255, "Nome/Nome empresarial do Sócio ou Titular"_cp),
        Texto(2, "Qualificação do Sócio ou Titular"_cp),
        Numero(8, "Percentual Relativo à Participação da Pessoa Física ou Jurídica, Sócio ou Titular, no Capital Total."_cp),
        Numero(8, "Percentual Relativo à Participação da Pessoa Física ou Jurídica, Sócio ou Titular, no Capital Votante"_cp),
        Numero(11, "CPF do Representante Legal: No caso de residente ou domiciliado no exterior ou de pessoa física residente no Brasil legalmente representada."_cp),
        Numero(2, "Qualificação do Representante Legal"_cp),
        Numero(19, "Remuneração do Trabalho."_cp),
        Numero(19, "Lucros/Dividendos."_cp),
        Numero(19, "Juros Sobre o Capital Próprio."_cp),
        Numero(19, "Demais Rendimentos."_cp),
        Numero(19, "IR Retido na Fonte."_cp),
    },
    {
        Data_Valida(1, "-1   Data Inicial Inválida (DDMMAAAA) :: "_cp),
        Data_Valida(2, "-2   Data Final Inválida (DDMMAAAA) :: "_cp),
        Valida(3, validadores::vCOD_PAIS, "-3   Código do País Inválido :: "_cp),
        Um_De(4, "PF PJ FI", "-4   Indicador de Qualificação do Sócio Inválido :: "_cp),
        Cnpj_Ou_Cpf(5, "-5   CNPJ ou CPF Inválido :: "_cp),
        Um_De(7, "01 02 03 04 05 06 07 08 09", "-6   Qualificação do Sócio ou Titular Inválido :: "_cp),
        Um_De(11, "01 02 03 04 05 06", "-7   Qualificação do Representante Legal Inválido :: "_cp),
    }};

// The qualification list runs from 01 to 15 and then jumps to 17. Since 16 is absent, replacing
// the list by a range from 1 to 17 would let one more code through. Position 1 goes through vCPF
// and has size 11, where the tables that use vCNPJ give the field 14.
inline constexpr Registro_Fixo RY612{
    "Y612", "0:N", Facultativo,
    {
        Numero(11, "CPF"_cp),
        Texto(255, "Nome"_cp),
        Numero(2, "Qualificação"_cp),
        Numero(19, "Rendimentos do Trabalho"_cp),
        Numero(19, "Demais Rendimentos"_cp),
        Numero(19, "IR Retido na Fonte"_cp),
    },
    {
        Valida_Se_Numerico(1, validadores::vCPF, "-1   CPF Inválido :: "_cp),
        Um_De(3, "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 17", "-2   Qualificação: Qualificação do dirigente ou conselheiro Inválido :: "_cp),
    }};

// The checks do not follow the field order: after positions 1 and 3 come 12 and 15, then 4 and 11,
// so -5 concerns the CNPJ at 4 and -6 the first acquisition at 11. Position 11 is declared with
// Texto(8) instead of Data; its date check finds it by position. In the DDMMAAAA form that the
// message names, 31 January 2015 is 31012015, which fills the eight characters. The relationship
// type at 2 has no entry.
inline constexpr Registro_Fixo RY620{
    "Y620", "1:N", Facultativo,
    {
        Data("Data do Evento"_cp),
        Numero(1, "Indicador do Tipo de Relacionamento"_cp),
        Numero(4, "País"_cp),
        Texto(14, "CNPJ"_cp),
        Texto(255, "Nome Empresarial"_cp),
        Numero(19, "Valor Total da Participação em Reais (Cotação da data do evento)."_cp),
        Numero(19, "Valor Total da Participação em Moeda Original do País da Empresa Investida."_cp),
        Numero(8, "Percentual de Participação no Capital Total da Coligada ou Controlada."_cp),
        Numero(8, "Percentual de Participação no Capital Votante da Coligada ou Controlada"_cp),
        Numero(19, "Resultado de Equivalência Patrimonial"_cp),
        Texto(8, "Data da Primeira Aquisição da Participação Societária"_cp),
        Texto(1, "Sumário em Cartório"_cp),
        Texto(255, "Número do Registro no Cartório"_cp),
        Texto(255, "Nome do Cartório"_cp),
        Texto(1, "Laudo Protocolado na RFB"_cp),
        Texto(255, "Número do Processo"_cp),
    },
    {
        Data_Valida(1, "-1   Data do Evento Inválida (DDMMAAAA) :: "_cp),
        Valida(3, validadores::vCOD_PAIS, "-2   Código do País Inválido :: "_cp),
        Um_De(12, "S N", "-3   Sumário em Cartório Inválido :: "_cp),
        Um_De(15, "S N", "-4   Laudo Protocolado na RFB Inválido :: "_cp),
        Valida_Se_Numerico(4, validadores::vCNPJ, "-5   CNPJ Inválido :: "_cp),
        Data_Valida(11, "-6   Data da Primeira Aquisição da Participação Societária Inválida (DDMMAAAA) :: "_cp),
    }};

// The two quantities at positions 2 and 3 have size 255, unlike the 19 of the amount at 4. The
// dates come last, at 5 and 6, each with its own check and message; no entry compares closing with
// opening.
inline constexpr Registro_Fixo RY630{
    "Y630", "1:N", Facultativo,
    {
        Texto(14, "CNPJ"_cp),
        Numero(255, "Quantidade de Quotistas no Final do Período"_cp),
        Numero(255, "Quantidade de Quotas no Final do Período"_cp),
        Numero(19, "Patrimônio no Final do Período"_cp),
        Data("Data de Abertura"_cp),
        Data("Data de Encerramento"_cp),
    },
    {
        Valida_Se_Numerico(1, validadores::vCNPJ, "-1   CNPJ ou CPF Inválido :: "_cp),
        Data_Valida(5, "-2   Data Inicial Inválida (DDMMAAAA) :: "_cp),
        Data_Valida(6, "-3   Data Final Inválida (DDMMAAAA) :: "_cp),
    }};

// Two CNPJ fields share one validator but keep separate messages, so -1 points to the consortium
// at position 1 and -3 to its leading company at position 4. The condition at position 2 is
// checked alone against 1 and 2; no entry relates it to the leading company's CNPJ.
inline constexpr Registro_Fixo RY640{
    "Y640", "1:N", Facultativo,
    {
        Texto(14, "CNPJ do consórcio no qual a pessoa jurídica participou no período a que se refere esta declaração"_cp),
        Numero(1, "Condição do Declarante no Consórcio"_cp),
        Numero(19, "Receita do Consórcio"_cp),
        Texto(14, "CNPJ da Empresa Líder do Consórcio."_cp),
        Numero(19, "Receita do Declarante no Consórcio"_cp),
    },
    {
        Valida_Se_Numerico(1, validadores::vCNPJ, "-1   CNPJ do consórcio no qual a pessoa jurídica participou no período a que se refere esta declaração Inválido :: "_cp),
        Um_De(2, "1 2", "-2   Condição do Declarante no Consórcio Inválido :: "_cp),
        Valida_Se_Numerico(4, validadores::vCNPJ, "-3   CNPJ da Empresa Líder do Consórcio Inválido :: "_cp),
    }};

// Each record holds one participant and its revenue, so three participants take three records. The
// CNPJ here is the participant's; the consortium's own CNPJ is position 1 of Y640 and has no field
// in this table.
inline constexpr Registro_Fixo RY650{
    "Y650", "1:N", Facultativo,
    {
        Texto(14, "CNPJ da Empresa Participante do Consórcio. "_cp),
        Numero(19, "Receita do Participante do Consórcio.      "_cp),
    },
    {
        Valida_Se_Numerico(1, validadores::vCNPJ, "-1   CNPJ da Empresa Participante do Consórcio Inválido :: "_cp),
    }};

// Each record gives the share that went to one resulting company: a split of 60 and 40 percent
// takes two records. No entry of this table adds the shares up, and only the CNPJ is checked.
inline constexpr Registro_Fixo RY660{
    "Y660", "1:N", Facultativo,
    {
        Texto(14, "CNPJ da Pessoa Jurídica Resultante do Evento.            "_cp),
        Texto(255, "Nome Empresarial da Pessoa Jurídica Resultante do Evento."_cp),
        Numero(8, "Percentual do Patrimônio Líquido Destinado               "_cp),
    },
    {
        Cnpj_Ou_Cpf(1, "-1   CNPJ da Pessoa Jurídica Resultante do Evento Inválido :: "_cp),
    }};

// The options at positions 12 and 13 have three values: 0 is not filled in, 1 is no and 2 is yes.
// A caller that holds a boolean must therefore map false to 1 and true to 2, because 0 and 1 both
// pass the list with other meanings. The eleven numbers before them have no check.
inline constexpr Registro_Fixo RY671{
    "Y671", "1:N", Facultativo,
    {
        Numero(19, "Aquisição de Máquinas, Aparelhos, Instrumentos e Equipamentos Novos"_cp),
        Numero(19, "Doação aos Fundos dos Direitos da Criança e do Adolescente"_cp),
        Numero(19, "Doação aos Fundos Nacional, Estaduais ou Municipais do Idoso"_cp),
        Numero(19, "Aquisições para o Ativo Imobilizado"_cp),
        Numero(19, "Baixas do Ativo Imobilizado"_cp),
        Numero(19, "Bens Sujeitos ao Incentivo de que Trata a Lei no 11.051/2004 no Início do Período"_cp),
        Numero(19, "Bens Sujeitos ao Incentivo de que Trata a Lei no 11.051/2004 no Fim do Período"_cp),
        Numero(19, "Saldo de Créditos de CSLL sobre Depreciação no Início do Período"_cp),
        Numero(19, "Valor das Operações de Câmbio com Isenção de IOF"_cp),
        Numero(19, "Valor Total da Folha Sujeita à Alíquota Reduzida de que Trata a Lei nº 11.774/2008"_cp),
        Numero(8, "Alíquota Reduzida de que Trata a Lei no 11.774/2008"_cp),
        Numero(1, "Alteração de Capital na Forma dos art. 22 e 23 da Lei no 9.249/1995: 0 – Não Preenchido 1 – Não 2 – Sim"_cp),
        Numero(1, "Opção pela Escrituração, no Ativo, da Base de Cálculo Negativa da CSLL (MP no 1.807/1999, art.8º): 0 – Não Preenchido 1 – Não 2 – Sim "_cp),
    },
    {
        Um_De(12, "0 1 2", "-1   Alteração de Capital na Forma Inválida:: "_cp),
        Um_De(13, "0 1 2", "-2   Opção pela Escrituração Inválida:: "_cp),
    }};

// Positions 1 to 12 form six pairs, the previous year at the odd position and the current one at
// the even: stocks are 3 and 4, accounts payable 11 and 12. All twelve share kind and size and
// have no check, so an inverted pair raises no message from this list. The one check reads the
// stock valuation method at position 17.
inline constexpr Registro_Fixo RY672{
    "Y672", "1:N", Facultativo,
    {
        Numero(19, "Capital Registrado do Ano Anterior"_cp),
        Numero(19, "Capital Registrado"_cp),
        Numero(19, "Estoques do Ano Anterior: Valor dos estoques no fim do “Ano Imediatamente Anterior”."_cp),
        Numero(19, "Estoques: Valor dos estoques no fim do “Ano da Escrituração”"_cp),
        Numero(19, "Saldo de Caixa e Bancos do Ano Anterior"_cp),
        Numero(19, "Saldo de Caixa e Bancos"_cp),
        Numero(19, "Saldo de Aplicações Financeiras do Ano Anterior"_cp),
        Numero(19, "Saldo de Aplicações Financeiras"_cp),
        Numero(19, "Contas a Receber do Ano Anterior"_cp),
        Numero(19, "Contas a Receber"_cp),
        Numero(19, "Contas a Pagar do Ano Anterior"_cp),
        Numero(19, "Contas a Pagar"_cp),
        Numero(19, "Compras de Mercadorias no Ano-Calendário"_cp),
        Numero(19, "Compras de Elementos do Ativo no Ano-Calendário, Exceto os Classificáveis no Ativo Circulante e Ativo Não Circulante Realizável a Longo Prazo"_cp),
        Numero(19, "Receitas e Rendimentos Não Tributáveis ou Tributados Exclusivamente na Fonte"_cp),
        Numero(19, "Total do Ativo: Valor total do Ativo no fim do “Ano da Declaração”."_cp),
        Texto(1, "Método de Avaliação de Estoques"_cp),
    },
    {
        Um_De(17, "1 2 3", "-1   Método de Avaliação de Estoques Inválida:: "_cp),
    }};

// The month is a text of two characters here, while Y682 and Y690 declare theirs as a number; the
// accepted list is the same, written with leading zeros. No entry looks for a month sent twice.
inline constexpr Registro_Fixo RY680{
    "Y680", "1:12", Facultativo,
    {
        Texto(2, "Mês: 01 –  Janeiro 02 – Fevereiro 03 – Março 04 – Abril 05 – Maio 06 – Junho 07 – Julho 08 – Agosto 09 – Setembro 10 – Outubro 11 – Novembro  12 – Dezembro "_cp),
    },
    {
        Um_De(1, "01 02 03 04 05 06 07 08 09 10 11 12", "-1   Mês Inválido: "_cp),
    }};

// The check list is empty on purpose of layout only: the fields still carry their kind and size,
// but no code or value list is tied to them in this table.
inline constexpr Registro_Fixo RY681{
    "Y681", "1:12", Facultativo,
    {
        Texto(6, "Código       "_cp),
        Texto(255, "Descrição    "_cp),
        Numero(19, "Valor        "_cp),
    },
    {
    }};

// Month and amount share one layout with Y690, which differs in the meaning of the amount: growth
// in assets here, gross revenue there. Only the code tells such records apart.
inline constexpr Registro_Fixo RY682{
    "Y682", "1:12", Facultativo,
    {
        Numero(2, "Mês: 01 – Janeiro 02 – Fevereiro 03 – Março 04 – Abril 05 – Maio 06 – Junho 07 – Julho 08 – Agosto 09 – Setembro 10 – Outubro 11 – Novembro 12 – Dezembro  "_cp),
        Numero(19, "Acréscimo Patrimonial no Mês.                                                                                                                              "_cp),
    },
    {
        Um_De(1, "01 02 03 04 05 06 07 08 09 10 11 12", "-1   Mês Inválida: "_cp),
    }};

// Position 1 takes the same twelve months as Y682, and its message differs only in the closing
// colons. The revenue at position 2 has no check.
inline constexpr Registro_Fixo RY690{
    "Y690", "1:12", Facultativo,
    {
        Numero(2, "Mês: 01 – Janeiro 02 – Fevereiro 03 – Março 04 – Abril 05 – Maio 06 – Junho 07 – Julho 08 – Agosto 09 – Setembro 10 – Outubro 11 – Novembro 12 – Dezembro  "_cp),
        Numero(19, "Receita bruta no mês                                                                                                                                       "_cp),
    },
    {
        Um_De(1, "01 02 03 04 05 06 07 08 09 10 11 12", "-1   Mês Inválida:: "_cp),
    }};

// The date at position 2 belongs to the profit before it, not to the revenue after it, which is
// that of the previous period. Keep this order when adding a field, since Data_Valida(2, ...)
// depends on it.
inline constexpr Registro_Fixo RY720{
    "Y720", "0:1", Facultativo,
    {
        Numero(19, "Lucro líquido."_cp),
        Data("Data do final do período de apuração do lucro líquido informado acima."_cp),
        Numero(19, "Receita bruta do período anterior."_cp),
    },
    {
        Data_Valida(2, "-1   Data do final do período de apuração do lucro líquido informado acima:: "_cp),
    }};

// Position 5 is a fixed text, Y800FIM, whose seven characters fill the declared size exactly. With
// an empty check list this table does not compare it, so the caller has to supply it as written.
// The hash at 3 and the RTF bytes at 4 are likewise not compared with each other here.
inline constexpr Registro_Fixo RY800{
    "Y800", "0:N", Facultativo,
    {
        Numero(3, "Tipo do Documento: 001 - Memória de Cálculo - Incoporação 002 - Laudo de Avaliação a Valor Justo 003 - Outros"_cp),
        Texto(255, "Descrição do Conteúdo do Documento."_cp),
        Texto(41, "Hash do arquivo incluído na escrituração"_cp),
        Texto(255, "Sequência de Bytes: Sequência de bytes que representem um único arquivo no formato RTF (Rich Text Format).  "_cp),
        Texto(7, "Indicador de Fim do Arquivo RTF. Texto fixo contendo “Y800FIM”.                                             "_cp),
    },
    {
    }};

// Unica_Ocorrencia takes no field position because its rule concerns the number of calls, not a
// value. The total at position 1 has no check in this list.
inline constexpr Registro_Fixo RY990{
    "Y990", "1:1", Obrigatorio,
    {
        Numero(255, "Quantidade Total de Registros do Bloco Y.  "_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroY990 no arquivo do SPEECF :: Função RegistroY990 chamada mais de 1(uma) vez"_cp),
    }};
// clang-format on

} // namespace fiscarel::classico::registros
