// Block 0: identification of the declarant and of the return.
#pragma once

#include "classico/registro.h"

namespace fiscarel::classico::registros {

using namespace literais;

// One register per table, laid out like its field and check lists.
// clang-format off
inline constexpr Registro_Fixo R0000{
    "0000", "1:1", Obrigatorio,
    {
        Texto(4, "Texto Fixo Contendo a Identificação do Tipo de Sped (LECF). "_cp),
        Texto(4, "Código da versão do leiaute conforme ato da RFB. "_cp),
        Numero(14, "CNPJ: Preencher este campo com o número de inscrição no Cadastro Nacional da Pessoa Jurídica (CNPJ) do declarante."_cp),
        Texto(255, "Nome Empresarial: Nome empresarial da pessoa jurídica ou da Sociedade em Conta de Participação (SCP). "_cp),
        Numero(1, "Indicador do Início do Período: 0 - Regular 1 - Abertura; 2 - Resultante de cisão/fusão ou remanescente de cisão, ou realizou incorporação; 3 - Resultante de Transformação; 4 - Início de obrigatoriedade da entrega no curso do ano calendário."_cp),
        Texto(1, "Indicador Situação Especial e Outros Eventos: 0- Normal; 1- Extinção; 2- Fusão; 3- Incorporação/Incorporada; 4- Incorporação/Incorporadora; 5- Cisão Total; 6– Cisão Parcial; 7- Transformação;  8- Desenquadramento Imune/Isenta;  9- Inc. Simples Nacional."_cp),
        Numero(8, "Patrimônio Remanescente em Caso de Cisão (%)."_cp),
        Data("Data da Situação Especial ou Evento: Informar a data da deliberação do evento ou, em caso de extinção da pessoa jurídica, a data em que se ultimou a sua liquidação."_cp),
        Data("Data do Início do Período: Data inicial das informações contidas no arquivo. Este campo deve serpreenchido com a data inicial do período correspondente ao ano-calendário a que se referir a ECF."_cp),
        Data("Data do Fim do Período: Data final das informações contidas no arquivo. A data correspondente aoperíodo final é 31 de dezembro, no caso de situação normal. Nos demais casos, o período final é deve sercom base na data do evento."_cp),
        Texto(1, "Escrituração Retificadora: A pessoa jurídica deve assinalar este campo no caso de escrituraçãoretificadora: S - ECF retificadora N - ECF original F - ECF original com mudança de forma de tributação (Art. 5o da Instrução Normativa n 166/1999).o"_cp),
        Texto(41, "Número do Recibo da ECF Anterior (hashcode): Este campo deve ser preenchido com o númeroconstante no recibo de entrega da última ECF transmitida, nos casos de 0000.RETIFICADORA = “S”ou “F”."_cp),
        Numero(1, "Indicador do Tipo da ECF:0 - ECF de empresa não participante de SCP como sócio ostensivo.1 - ECF de empresa participante de SCP como sócio ostensivo. 2 - ECF da SCP."_cp),
        Numero(14, "Identificação da SCP (CNPJ – art. 52 da Instrução Normativa RFB no 1.470, de 30 de maio de 2014)"_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) Registro0000 no arquivo do SPEDECF :: Função Registro0000 chamada mais de 1(uma) vez"_cp),
        Cnpj_Ou_Cpf(3, "-2   CNPJ ou CPF Inválido :: "_cp),
        Data_Valida_Se_Preenchida(8, "-3   Data da Situação Especial Inválida (DDMMAAAA) :: "_cp),
        Data_Valida(9, "-4   Data Inicial Inválida (DDMMAAAA) :: "_cp),
        Data_Valida(10, "-5   Data Final Inválida (DDMMAAAA) :: "_cp),
        Valida(2, validadores::vCod_Leiaute, "-6   Código da versão do leiaute Inválida ::"_cp),
        Um_De(5, "0 1 2 3 4", "-7   Indicador do Início do Período Inválido ::"_cp),
        Um_De(6, "0 1 2 3 4 5 6 7 8 9", "-8   Indicador de Situação Especial e Outros Eventos Inválido ::"_cp),
        Um_De(11, "S N F", "-9  Escrituração Retificadora Inválido ::"_cp),
        Um_De(13, "0 1 2", "-10  Indicador do Tipo da ECF ::"_cp),
    }};

// The tables here share one layout: code, occurrence text, mandatory flag, fields, checks. A check
// names its field by position counted from 1, without counting the register code, so Valida(1,
// ...) points at the movement indicator. The number that opens a message is independent of that
// position: field 1 fails with "-2" because "-1" belongs to the single-occurrence check. The
// occurrence and the flag repeat what catalogo.cpp derives for the same code (0001 is mandatory
// there because it ends in "001"), so a change to either has to be made in both places.
inline constexpr Registro_Fixo R0001{
    "0001", "1:1", Obrigatorio,
    {
        Numero(1, "Indicador de movimento:0 - Bloco com dados informados.1 - Bloco sem dados informados. "_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) Registro0001 no arquivo do SPEDECF :: Função Registro0001 chamada mais de 1(uma) vez"_cp),
        Valida(1, validadores::vIND_MOV, "-2   Indicador de movimento Inválido :: "_cp),
    }};

// Fields 1, 7, 8 and 13 have no entry in the check list, so positions and message numbers part
// ways: up to field 6 they are equal, but field 9 fails with "-7" and field 12 with "-10". When a
// field is inserted or removed, the positions in the checks after it must be moved by hand, while
// the message numbers need not follow. Accepted values are separated by blanks, and those of
// fields 6 and 10 are spelled with two digits, "01" and not "1". Fields 7 and 8 pack several
// periods into one text: four letters for the quarters, twelve for the months.
inline constexpr Registro_Fixo R0010{
    "0010", "1:1", Obrigatorio,
    {
        Texto(40, "Hashcode da ECF do Período Imediatamente Anterior a Ser Recuperado."_cp),
        Texto(1, "Indicador de Optante pelo Refis:S - Sim N - Não"_cp),
        Texto(1, "Indicador de Optante pelo Paes:S - Sim N - Não"_cp),
        Numero(1, "Forma de Tributação: 1 - Lucro Real. 2 - Lucro Real/Arbitrado. 3 - Lucro Presumido/Real.4 - Lucro Presumido/Real/Arbitrado5 - Lucro Presumido.6 - Lucro Arbitrado.7 - Lucro Presumido/Arbitrado.8 - Imune do IRPJ.9 - Isenta do IRPJ. "_cp),
        Texto(1, "Indicador do Período de Apuração do IRPJ e da CSLL: T – Trimestral; A – Anual"_cp),
        Numero(2, "Qualificação da Pessoa Jurídica: 01 – PJ em Geral; 02 – PJ Componente do Sistema Financeiro; 03 – Sociedades Seguradoras, de Capitalização ou Entidade Aberta de Previdência Complementar"_cp),
        Texto(4, "Forma de Tributação no Período: Forma de tributação no período considerando para cada trimestre no formato XXXX onde X é igual a:0 – ZERO – Não informado; R – Real; P – Presumido; A – Arbitrado; E – Real Estimativa"_cp),
        Texto(12, "Forma de Apuração da Estimativa Mensal:0 – Fora do Período; E - Receita Bruta; B – Balanço"_cp),
        Texto(1, "Escrituração: L - Livro Caixa ou Hipótese prevista no §1o do art. 129. C – Contábil (Lucro Presumido, Imunes ou Isentas)"_cp),
        Numero(2, "Tipo de Pessoa Jurídica Imune ou Isenta: 01 - Assistência Social; 02 - Educacional; 03 - Sindicato Trabalhadores; 04 – Associação Civil; 05 - Cultural 06 - Entidade Fechada de Previdência Complementar..."_cp),
        Texto(1, "Apuração do IRPJ para Imunes ou Isentas: Existência ou não de atividade não abrangida pelaimunidade ou isenção e tributada pelo IRPJ (para imunes ou isentas):A - Anual; T - Trimestral; D - Desobrigada   "_cp),
        Texto(1, "Apuração da CSLL para Imunes ou Isentas: A - Anual; T - Trimestral, no caso de ter adotado a apuração trimestral da CSLL; D - Desobrigada, na hipótese de pessoa jurídica imune ou isenta da CSLL."_cp),
        Numero(1, "Critério de reconhecimento de receitas para empresas tributadas pelo Lucro Presumido (art. 122, parágrafo sexto,  Instrução Normativa RFB nº 1.515/2015): 1. Regime de caixa 2. Regime de competência"_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) Registro0010 no arquivo do SPEDECF :: Função Registro0010 chamada mais de 1(uma) vez"_cp),
        Um_De(2, "S N", "-2   Indicador de Optante pelo Refis Inválido :: "_cp),
        Um_De(3, "S N", "-3   Indicador de Optante pelo Paes Inválido :: "_cp),
        Um_De(4, "1 2 3 4 5 6 7 8 9", "-4   Forma de Tributação Inválido :: "_cp),
        Um_De_Se_Preenchido(5, "T A", "-5   Indicador do Período de Apuração do IRPJ e da CSLL Inválido :: "_cp),
        Um_De_Se_Preenchido(6, "01 02 03", "-6   Qualificação da Pessoa Jurídica Inválido:: "_cp),
        Um_De(9, "L C", "-7   Escrituração Inválido :: "_cp),
        Um_De(10, "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 99", "-8   Tipo de Pessoa Jurídica Imune ou Isenta Inválido :: "_cp),
        Um_De(11, "A T D", "-9   Apuração do IRPJ para Imunes ou Isentas Inválido :: "_cp),
        Um_De(12, "A T D", "-10  Apuração da CSLL para Imunes ou Isentas Inválido :: "_cp),
    }};

// 0020 normalises "Participações no Exterior" (field 8) before "PJ Enquadrada
// nos artigos 48 ou 49" (field 7), so its trace and its excess notes list
// them in that order; every other field goes in parameter order.
inline constexpr std::initializer_list<uint8_t> Ordem_0020_Exterior_Antes_Do_Enquadramento = {
    1, 2, 3, 4, 5, 6, 8, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};

// Fields and checks are both declared in parameter order; only the last argument puts field 8
// before field 7, so the check on 7 still stands before the one on 8. That order list names each
// of the 31 positions once, which means that adding or removing a field here requires editing it
// too. Field 2 is a count and has no "S N" check, so field 1 fails with "-2" while from field 3 to
// field 30 the message number equals the position. The checks use the form for values that may be
// left blank, unlike those of 0020's companion table 0021.
inline constexpr Registro_Fixo R0020{
    "0020", "1:1", Obrigatorio,
    {
        Texto(1, "PJ Sujeita à Alíquota da CSLL de 15%:S - Sim; N - Não"_cp),
        Numero(3, "Quantidade de SCP da PJ - Sócio Ostensivo de SCP - Total de SCP."_cp),
        Texto(1, "Administradora de Fundos e Clubes de Investimento:S - Sim; N - Não "_cp),
        Texto(1, "Participações em Consórcios de EmpresasS - Sim; N - Não"_cp),
        Texto(1, "Operações com o Exterior:S - Sim; N - Não"_cp),
        Texto(1, "Operações com Pessoa Vinculada/Interposta Pessoa / País com Tributação Favorecida. S – Sim N – Não"_cp),
        Texto(1, "PJ Enquadrada nos artigos 48 ou 49 da IN RFB no 1.312/2012: S – Sim; N – Não"_cp),
        Texto(1, "Participações no Exterior: A pessoa jurídica deve assinalar este campo, caso tenha participações no exterior.S - Sim; N - Não "_cp),
        Texto(1, "Atividade Rural: A pessoa jurídica deve assinalar este campo, caso explore atividade rural.S - Sim; N - Não"_cp),
        Texto(1, "Existência de Lucro da Exploração:S - Sim; N - Não"_cp),
        Texto(1, "Isenção e Redução do Imposto para Lucro Presumido:S - Sim; N - Não. A pessoa jurídica tributada pelo lucro presumido e optante pelo Refis deve assinalar este campo caso usufrua benefícios fiscais relativos a isenção ou redução do imposto de renda. "_cp),
        Texto(1, "Indicativo da Existência de FINOR/FINAM/FUNRES:S - Sim; N - Não"_cp),
        Texto(1, "Doações a Campanhas Eleitorais:S - Sim; N - Não"_cp),
        Texto(1, "Participação Avaliada pelo Método de Equivalência Patrimonial:S - Sim; N - Não"_cp),
        Texto(1, "PJ Efetuou Vendas a Empresa Comercial Exportadora com Fim Específico de Exportação: S - Sim; N - Não"_cp),
        Texto(1, "Recebimentos do Exterior ou de Não Residentes: S-– Sim ; N - Não"_cp),
        Texto(1, "Ativos no Exterior:S - Sim ; N - Não"_cp),
        Texto(1, "PJ Comercial Exportadora: S - Sim ; N - Não "_cp),
        Texto(1, "Pagamentos ao Exterior ou a Não Residentes: S - Sim ; N - Não"_cp),
        Texto(1, "Comércio Eletrônico e Tecnologia da InformaçãoS - Sim N - Não "_cp),
        Texto(1, "Royalties Recebidos do Brasil e do Exterior: S -Sim N - Não"_cp),
        Texto(1, "Royalties Pagos a Beneficiários do Brasil e do Exterior:S - Sim ; N - Não"_cp),
        Texto(1, "Rendimentos Relativos a Serviços, Juros e Dividendos Recebidos do Brasil e do Exter S - Sim ; N - Não  "_cp),
        Texto(1, "Pagamentos ou Remessas a Título de Serviços, Juros e Dividendos a Beneficiários do Brasil e dExterior: S - Sim ; N - Não "_cp),
        Texto(1, "Inovação Tecnológica e Desenvolvimento Tecnológico: S - Sim ; N - Não"_cp),
        Texto(1, "Capacitação de Informática e Inclusão Digital: S - Sim ; N - Não"_cp),
        Texto(1, "PJ Habilitada no Repes, Recap, Padis, PATVD, Reidi, Repenec, Reicomp, Retaero, Recine, ResíduosSólidos, Recopa, Copa do Mundo, Retid, REPNBL-Redes, Reif e Olimpíadas: S - Sim ;N - Não  "_cp),
        Texto(1, "Pólo Industrial de Manaus e Amazônia Ocidental: S - Sim ; N - Não"_cp),
        Texto(1, "Zonas de Processamento de Exportação: S - Sim ; N - Não"_cp),
        Texto(1, "Áreas de Livre Comércio: S - Sim ; N - Não"_cp),
        Texto(1, "A pessoa jurídica é entidade constituinte de grupo multinacional obrigado à entrega da Declaração País a País, nos termos da Instrução Normativa RFB nº XXXX/2016? S - Sim N - Não"_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) Registro0020 no arquivo do SPEDECF :: Função Registro0020 chamada mais de 1(uma) vez"_cp),
        Um_De_Se_Preenchido(1, "S N", "-2   PJ Sujeita à Alíquota da CSLL de 15% Inválido :: "_cp),
        Um_De_Se_Preenchido(3, "S N", "-3   Administradora de Fundos e Clubes de Investimento Inválido :: "_cp),
        Um_De_Se_Preenchido(4, "S N", "-4   Participações em Consórcios de Empresas Inválido :: "_cp),
        Um_De_Se_Preenchido(5, "S N", "-5   Operações com o Exterior Inválido :: "_cp),
        Um_De_Se_Preenchido(6, "S N", "-6   Operações com Pessoa Vinculada/Interposta Pessoa / País com Tributação Favorecida Inválido IND_OP_EXT = N :: "_cp),
        Um_De_Se_Preenchido(7, "S N", "-7   PJ Enquadrada nos artigos 48 ou 49 da IN RFB no 1.312/2012 Inválido :: "_cp),
        Um_De_Se_Preenchido(8, "S N", "-8   Participações no Exterior Inválido :: "_cp),
        Um_De_Se_Preenchido(9, "S N", "-9  Atividade Rural Inválido :: "_cp),
        Um_De_Se_Preenchido(10, "S N", "-10  Existência de Lucro da Exploração Inválido :: "_cp),
        Um_De_Se_Preenchido(11, "S N", "-11  Isenção e Redução do Imposto para Lucro Presumido Inválido :: "_cp),
        Um_De_Se_Preenchido(12, "S N", "-12 Indicativo da Existência de FINOR/FINAM/FUNRES Inválido :: "_cp),
        Um_De_Se_Preenchido(13, "S N", "-13   Doações a Campanhas Eleitorais Inválido :: "_cp),
        Um_De_Se_Preenchido(14, "S N", "-14   Participação Avaliada pelo Método de Equivalência Patrimonial Inválido :: "_cp),
        Um_De_Se_Preenchido(15, "S N", "-15   PJ Efetuou Vendas a Empresa Comercial Exportadora com Fim Específico de Exportação Inválido :: "_cp),
        Um_De_Se_Preenchido(16, "S N", "-16   Recebimentos do Exterior ou de Não Residentes Inválido :: "_cp),
        Um_De_Se_Preenchido(17, "S N", "-17   Ativos no Exterior Inválido :: "_cp),
        Um_De_Se_Preenchido(18, "S N", "-18   PJ Comercial Exportadora Inválido :: "_cp),
        Um_De_Se_Preenchido(19, "S N", "-19   Pagamentos ao Exterior ou a Não Residentes Inválido :: "_cp),
        Um_De_Se_Preenchido(20, "S N", "-20  Comércio Eletrônico e Tecnologia da Informação Inválido :: "_cp),
        Um_De_Se_Preenchido(21, "S N", "-21   Royalties Recebidos do Brasil e do Exterior :: "_cp),
        Um_De_Se_Preenchido(22, "S N", "-22   Royalties Pagos a Beneficiários do Brasil e do Exterior Inválido :: "_cp),
        Um_De_Se_Preenchido(23, "S N", "-23   Rendimentos Relativos a Serviços, Juros e Dividendos Recebidos do Brasil e do Exter Inválido :: "_cp),
        Um_De_Se_Preenchido(24, "S N", "-24   Pagamentos ou Remessas a Título de Serviços, Juros e Dividendos a Beneficiários do Brasil e dExterior Inválido :: "_cp),
        Um_De_Se_Preenchido(25, "S N", "-25   Inovação Tecnológica e Desenvolvimento Tecnológico Inválido :: "_cp),
        Um_De_Se_Preenchido(26, "S N", "-26   Capacitação de Informática e Inclusão Digital Inválido :: "_cp),
        Um_De_Se_Preenchido(27, "S N", "-27   PJ Habilitada no Repes, Recap, Padis, PATVD, Reidi, Repenec, Reicomp, Retaero, Recine, ResíduosSólidos, Recopa, Copa do Mundo, Retid, REPNBL-Redes, Reif e Olimpíadas Inválido :: "_cp),
        Um_De_Se_Preenchido(28, "S N", "-28   Pólo Industrial de Manaus e Amazônia Ocidental :: "_cp),
        Um_De_Se_Preenchido(29, "S N", "-29   Zonas de Processamento de Exportação :: "_cp),
        Um_De_Se_Preenchido(30, "S N", "-30   Áreas de Livre Comércio Inválido :: "_cp),
    },
    Ordem_0020_Exterior_Antes_Do_Enquadramento};

// Facultativo together with "1:1" means that the register may be left out but may not be repeated,
// which agrees with catalogo.cpp: obrigatorio does not name "0021" and its ending "021" is neither
// "001" nor "990", while Ocorrencia_Unica is true for it. Each of the 16 fields has its own "S N"
// check, and the message number is the position plus one: field 1 fails with "-2" and field 16
// with "-17". A field inserted in the middle therefore shifts both the positions and this pairing.
// No order list is passed, so the fields go in the order written here.
inline constexpr Registro_Fixo R0021{
    "0021", "1:1", Facultativo,
    {
        Texto(1, "Regime Especial de Tributação para a Plataforma de Exportação de Serviços de Tecnologia da Informação (Repes): S - Sim N - Não"_cp),
        Texto(1, "Regime Especial de Aquisição de Bens de Capital para Empresas Exportadoras (Recap):S - Sim N - Não"_cp),
        Texto(1, "Programa de Apoio ao Desenvolvimento Tecnológico da Indústria de Semicondutores (Padis):S - Sim N - Não"_cp),
        Texto(1, "Programa de Apoio ao Desenvolvimento Tecnológico da Indústria de Equipamentos para TV Digital (PATVD): S - Sim N - Não "_cp),
        Texto(1, "Regime Especial de Incentivos para o Desenvolvimento da Infraestrutura (Reidi): S - Sim N - Não"_cp),
        Texto(1, "Regime Especial de Incentivos para o Desenvolvimento da Infraestrutura da Indústria Petrolífera das Regiões Norte, Nordeste e Centro-Oeste (Repenec): S - Sim N - Não"_cp),
        Texto(1, "Regime Especial de Incentivo a Computadores para Uso Educacional(Reicomp): S - Sim N - Não"_cp),
        Texto(1, "Regime Especial para a Indústria Aeronáutica Brasileira (Retaero): S - Sim N - Não"_cp),
        Texto(1, "Regime Especial de Tributação para Desenvolvimento da Atividade de Exibição Cinematográfica (Recine): S - Sim N - Não"_cp),
        Texto(1, "Estabelecimentos industriais façam jus a crédito presumido do IPI na aquisição de resíduos sólidos, de que trata a Lei nº 12.375, de 30 de dezembro de 2010: S - Sim N - Não"_cp),
        Texto(1, "Regime Especial de Tributação para construção, ampliação, reforma ou modernização de estádios de futebol (Recopa): S - Sim N - Não"_cp),
        Texto(1, "Habilitada para fins de fruição dos benefícios fiscais, não abrangidos na alínea anterior, relativos à realização, no Brasil, da Copa das Confederações FIFA 2013 e da Copa do Mundo FIFA 2014: S - Sim N - Não"_cp),
        Texto(1, "Regime Especial Tributário para a Indústria de Defesa (Retid): S - Sim N - Não"_cp),
        Texto(1, "Regime Especial de Tributação do Programa Nacional de Banda Larg para Implantação de Redes de Telecomunicações (REPNBL-Redes): S - Sim N - Não"_cp),
        Texto(1, "Regime Especial de Incentivo ao Desenvolvimento da Infraestrutura da Indústria de Fertilizantes (REIF): S - Sim N - Não"_cp),
        Texto(1, "Habilitada para fins de fruição dos benefícios fiscais, relativos à realização, no Brasil, dos Jogos Olímpicos de 2016 e dos Jogos Paraolímpicos de 2016, de que trata a Lei nº 12.780, de 2013: S - Sim N - Não"_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) Registro0021 no arquivo do SPEDECF :: Função Registro0021 chamada mais de 1(uma) vez"_cp),
        Um_De(1, "S N", "-2   Regime Especial de Tributação para a Plataforma de Exportação de Serviços de Tecnologia da Informação (Repes) Inválido :: "_cp),
        Um_De(2, "S N", "-3   Regime Especial de Aquisição de Bens de Capital para Empresas Exportadoras (Recap) Inválido :: "_cp),
        Um_De(3, "S N", "-4   Programa de Apoio ao Desenvolvimento Tecnológico da Indústria de Semicondutores (Padis) Inválido :: "_cp),
        Um_De(4, "S N", "-5   Programa de Apoio ao Desenvolvimento Tecnológico da Indústria de Equipamentos para TV Digital (PATVD) Inválido :: "_cp),
        Um_De(5, "S N", "-6   Regime Especial de Incentivos para o Desenvolvimento da Infraestrutura (Reidi) Inválido:: "_cp),
        Um_De(6, "S N", "-7   Regime Especial de Incentivos para o Desenvolvimento da Infraestrutura da Indústria Petrolífera das Regiões Norte, Nordeste e Centro-Oeste (Repenec) Inválido :: "_cp),
        Um_De(7, "S N", "-8   Regime Especial de Incentivo a Computadores para Uso Educacional (Reicomp) Inválido :: "_cp),
        Um_De(8, "S N", "-9   Regime Especial para a Indústria Aeronáutica Brasileira (Retaero) Inválido :: "_cp),
        Um_De(9, "S N", "-10  Regime Especial de Tributação para Desenvolvimento da Atividade de Exibição Cinematográfica (Recine) Inválido :: "_cp),
        Um_De(10, "S N", "-11  Estabelecimentos industriais façam jus a crédito presumido do IPI na aquisição de resíduos sólidos Inválido :: "_cp),
        Um_De(11, "S N", "-12  Regime Especial de Tributação para construção, ampliação, reforma ou modernização de estádios de futebol (Recopa) Inválido :: "_cp),
        Um_De(12, "S N", "-13  Habilitada para fins de fruição dos benefícios fiscais, não abrangidos na alínea anterior, relativos à realização Inválido :: "_cp),
        Um_De(13, "S N", "-14  Regime Especial Tributário para a Indústria de Defesa (Retid) Inválido :: "_cp),
        Um_De(14, "S N", "-15  Regime Especial de Tributação do Programa Nacional de Banda Larga para Implantação de Redes de Telecomunicações (REPNBL-Redes) Inválido :: "_cp),
        Um_De(15, "S N", "-16  Regime Especial de Incentivo ao Desenvolvimento da Infraestrutura da Indústria de Fertilizantes (REIF) Inválido :: "_cp),
        Um_De(16, "S N", "-17  Habilitada para fins de fruição dos benefícios fiscais, relativos à realização, no Brasil,  Inválido :: "_cp),
    }};

// The choice between Numero and Texto decides which characters survive, since numeric filtering
// keeps only digits and commas. A CEP typed as "01310-100" becomes "01310100" and fits its 8
// places, and a CNAE typed as "6201-5/01" becomes "6201501" and fits its 7. The street number is
// text, so "12A" keeps its letter. The telephone is text too and its punctuation counts towards
// the limit: "(11) 98765-4321" takes exactly 15 characters. Only the state (field 7) and the
// municipality (field 8) have their contents checked; their positions must follow if an address
// field is added before them.
inline constexpr Registro_Fixo R0030{
    "0030", "1:1", Obrigatorio,
    {
        Numero(4, "Código da natureza jurídica, conforme tabela do Sped (Disponibilizada no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas).                 "_cp),
        Numero(7, "Código da atividade econômica (CNAE-Fiscal), conforme tabela do Sped (Disponibilizada no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas). "_cp),
        Texto(150, "Endereço"_cp),
        Texto(6, "Número"_cp),
        Texto(50, "Complemento"_cp),
        Texto(50, "Bairro/Distrito "_cp),
        Texto(2, "UF, conforme do tabela do Sped (Disponibilizada no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas). "_cp),
        Texto(7, "Código do Município, conforme tabela do Sped (Disponibilizada no programa da ECF no diretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas). "_cp),
        Numero(8, "CEP"_cp),
        Texto(15, "DDD + número de telefone."_cp),
        Texto(115, "Correio eletrônico"_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) Registro0030 no arquivo do SPEDECF :: Função Registro0030 chamada mais de 1(uma) vez"_cp),
        Valida(7, validadores::vUF, "-1   UF Inválido :: "_cp),
        Valida(8, validadores::vCod_Municipio, "-2   Código do Município Inválido :: "_cp),
    }};

// Repeats once per SCP, so it has no single-occurrence check, and its check list is empty: the two
// fields are only normalised and cut. The CNPJ is a text field here, unlike in 0000, so
// punctuation is not filtered out. Typed as "12.345.678/0001-95" it has 18 characters and would be
// cut to "12.345.678/000", with the excess noted in Lista_Obs, whereas a numeric field would
// reduce it to the 14 digits "12345678000195". Callers therefore need to pass the bare digits.
inline constexpr Registro_Fixo R0035{
    "0035", "1:N", Facultativo,
    {
        Texto(14, "Identificação da SCP (CNPJ – Art. 52 da Instrução Normativa RFB no 1.470, de 30 de maio de 2014) "_cp),
        Texto(255, "Descrição da SCP "_cp),
    },
    {
    }};

// "2:N" states a minimum of two signatories, but no check in this table counts them; its single
// check looks at one entry at a time. Field 2 is numeric with 14 places, enough for the 14 digits
// of a CNPJ or the 11 of a CPF once dots, slash and hyphen are filtered out. The telephone is text
// with 14 places, one fewer than in 0030: "(11) 3456-7890" fits exactly, while a number with nine
// digits written in the same style has 15 characters and loses its last one, so it should come
// without punctuation.
inline constexpr Registro_Fixo R0930{
    "0930", "2:N", Facultativo,
    {
        Texto(255, "Nome do Signatário."_cp),
        Numero(14, "CPF/CNPJ."_cp),
        Texto(3, "Código de qualificação do assinante, conforme tabela do Sped (Disponibilizada no programa da ECF nodiretório Arquivos de Programas/Programas Sped/ECf/SpedEcf/Recursos/Tabelas)."_cp),
        Texto(255, "Número de inscrição do contabilista no Conselho Regional de Contabilidade."_cp),
        Texto(60, "E-mail do signatário"_cp),
        Texto(14, "DDD e telefone do signatário"_cp),
    },
    {
        Cnpj_Ou_Cpf(2, "-1   CNPJ ou CPF Inválido :: "_cp),
    }};

// Closes the block, and is mandatory in catalogo.cpp because its code ends in "990". The only
// check is the one on single occurrence: the total is taken as received and is not compared here
// with the number of registers written, so the caller has to supply the right count. Being
// numeric, the field keeps digits and commas and drops other characters, so "1.250" becomes
// "1250". The maximum of 255 is a length in characters and not a limit on the count itself.
inline constexpr Registro_Fixo R0990{
    "0990", "1:1", Obrigatorio,
    {
        Numero(255, "Quantidade total de registros do Bloco 0        "_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) Registro0990 no arquivo do SPEDECF :: Função Registro0990 chamada mais de 1(uma) vez"_cp),
    }};
// clang-format on

} // namespace fiscarel::classico::registros
