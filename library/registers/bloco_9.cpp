// Block 9: opening line and warnings (the counts are written by hand, in bloco_9_totais.cpp).
#include "registros.h"

namespace fiscarel::registros {

using namespace literais;

// One register per table, laid out like its field and check lists.
// clang-format off
const Registro R9001{
    "9001",
    {
        Numero(1, "Indicador de movimento:"_cp),
    },
    {
        Unica_Ocorrencia("-1   Só deve haver 1(um) Registro9001 no arquivo do SPEDECF : Função Registro9001 chamada mais de 1(uma) vez"_cp),
        Valida(1, validacao::vMovimento, "-2   Indicador de movimento inválido: "_cp),
    }};

// The rule list is empty, so this register may be written any number of times and Confere_Regras
// adds no error for it, whatever the fields hold. The caller's sixteen arguments are matched by
// position alone: the fifth is the content found, the sixth the value expected, and the seventh
// the period. Swapping two entries here would put values in the wrong columns without an error
// from the rules. The period is plain text of at most 3 characters and is not compared with the
// list of periods, and the CNPJ in field 13 is not verified either.
const Registro R9100{
    "9100",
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
// clang-format on

} // namespace fiscarel::registros
