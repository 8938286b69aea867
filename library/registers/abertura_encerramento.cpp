// Opening and closing registers of blocks 0 to Y: one field each.
#include "registros.h"

namespace fiscarel::registros {

using namespace literais;

// One register per table, laid out like its field and check lists.
// clang-format off
const Registro R0001{"0001",
    {Numero(1, "Indicador de movimento:0 - Bloco com dados informados.1 - Bloco sem dados informados. "_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) Registro0001 no arquivo do SPEDECF :: Função Registro0001 chamada mais de 1(uma) vez"_cp),
     Valida(1, validacao::vIND_MOV, "-2   Indicador de movimento Inválido :: "_cp)}};

// The total is whatever the caller passes: the one rule here concerns repetition, so the count is
// normalised and written without being compared with the lines of the block.
const Registro R0990{"0990",
    {Numero(255, "Quantidade total de registros do Bloco 0        "_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) Registro0990 no arquivo do SPEDECF :: Função Registro0990 chamada mais de 1(uma) vez"_cp)}};

// The occurrence rule concerns the register, not a field, so it reads no value; the second rule
// reads field 1 as it stands in the line, with its "|", so an argument of "0" is tested as "0|".
const Registro RC001{"C001",
    {Numero(1, "Indicador de Movimento:0- Bloco com dados informados;1- Bloco sem dados informados. "_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroC001 no arquivo do SPEDECF :: Função RegistroC001 chamada mais de 1(uma) vez"_cp),
     Valida(1, validacao::vMovimento, "-2   Indicador de Movimento Inválido :: "_cp)}};

// The repeat test reads Qtd_OK of this register: with 0 the rule passes, with 1 it can add the
// "-1" message. Calls that were not counted there do not use up the single occurrence.
const Registro RC990{"C990",
    {Numero(255, "Quantidade Total de Registros do Bloco C.  "_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroC990 no arquivo do SPEDECF :: Função RegistroC990 chamada mais de 1(uma) vez"_cp)}};

// Confere_Regras goes through the whole list without stopping at the first failure, so a repeated
// E001 with a refused indicator adds "-1" and then "-2" to Lista_Erros, in the order written here.
const Registro RE001{"E001",
    {Numero(1, "Indicador de Movimento:0 - Bloco com dados informados;1 - Bloco sem dados informados.  "_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroE001 no arquivo do SPEDECF :: Função RegistroE001 chamada mais de 1(uma) vez"_cp),
     Valida(1, validacao::vMovimento, "-2   Indicador de Movimento Inválido :: "_cp)}};

// The description is handed to the number normaliser along with the limit of 255; its trailing
// blanks are part of that text, not layout to be tidied.
const Registro RE990{"E990",
    {Numero(255, "Quantidade Total de Registros do Bloco E    "_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroE990 no arquivo do SPEDECF :: Função RegistroE990 chamada mais de 1(uma) vez"_cp)}};

// When a lookup table cannot be read, erro_tabela_nao_lida cuts this message at " Inválido",
// searched with the same _cp suffix. Both sides need the same encoding, or the accented word is
// not found and the cut is lost.
const Registro RJ001{"J001",
    {Numero(1, "Indicador de Movimento: 0 - Bloco com dados informados; 1 - Bloco sem dados informados  "_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroJ001 no arquivo do SPEDECF :: Função RegistroJ001 chamada mais de 1(uma) vez"_cp),
     Valida(1, validacao::vMovimento, "-2   Indicador de Movimento Inválido :: "_cp)}};

// Info_Registro finds the counters through the code "J990" and remembers the position by the
// address of this object, so the code has to match its entry in Tabela_Registros.
const Registro RJ990{"J990",
    {Numero(255, "Quantidade total de registros do Bloco J. "_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroJ990 no arquivo do SPEDECF :: Função RegistroJ990 chamada mais de 1(uma) vez"_cp)}};

// The line opens with "|K001|", which is the four characters of the code plus two bars, so field 1
// starts at offset 6; an indicator "0" with its "|" then ends at offset 8.
const Registro RK001{"K001",
    {Numero(1, "Indicador de movimento: 0 - Bloco com dados informados; 1 - Bloco sem dados informados "_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroK001 no arquivo do SPEDECF :: Função RegistroK001 chamada mais de 1(uma) vez"_cp),
     Valida(1, validacao::vMovimento, "-2   Indicador de movimento Inválida:: "_cp)}};

// A null argument is read as an empty text, and no rule names field 1, so leaving the count out
// adds no error from this list.
const Registro RK990{"K990",
    {Numero(255, "Quantidade total de registros do Bloco K.                                                          "_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroK990 no arquivo do SPEDECF :: Função RegistroK990 chamada mais de 1(uma) vez"_cp)}};

// These rules run only after Escreve_Registro has passed Verifica_Inicio and the layout has
// permitted "L001"; otherwise it returns -1 first, and nothing from this table reaches
// Lista_Erros.
const Registro RL001{"L001",
    {Numero(1, "Indicador de movimento: 0 - Bloco com dados informados; 1 - Bloco sem dados informados "_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroL001 no arquivo do SPEDECF :: Função RegistroL001 chamada mais de 1(uma) vez"_cp),
     Valida(1, validacao::vMovimento, "-2   Indicador de Movimento Inválido :: "_cp)}};

const Registro RL990{"L990",
    {Numero(255, "Quantidade total de registros do Bloco L.  "_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroL990 no arquivo do SPEDECF :: Função RegistroL990 chamada mais de 1(uma) vez"_cp)}};

// The "-1" and "-2" belong to the message texts and number the checks of this register; they are
// not the -1 that Escreve_Registro returns.
const Registro RM001{"M001",
    {Numero(1, "Indicador de movimento: 0 - Bloco com dados informados; 1 - Bloco sem dados informados. "_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroM001 no arquivo do SPEDECF :: Função RegistroM001 chamada mais de 1(uma) vez"_cp),
     Valida(1, validacao::vMovimento, "-2   Indicador de Movimento Inválido :: "_cp)}};

const Registro RM990{"M990",
    {Numero(255, "Quantidade total de registros do Bloco M. "_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroM990 no arquivo do SPEDECF :: Função RegistroM990 chamada mais de 1(uma) vez"_cp)}};

// The two 1s differ in meaning: in Numero it is the maximum length, in Valida the field number,
// counted from 1, so Confere_Regras reads valores[0].
const Registro RN001{"N001",
    {Numero(1, "Indicador de movimento:  0 - Bloco com dados informados;  1 - Bloco sem dados informados "_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroN001 no arquivo do SPEDECF :: Função RegistroN001 chamada mais de 1(uma) vez"_cp),
     Valida(1, validacao::vMovimento, "-2   Indicador de movimento Inválido :: "_cp)}};

// The caller's argument array carries no length: the engine reads one entry per field listed here,
// so adding a field means that the array passed for this register must grow with it.
const Registro RN990{"N990",
    {Numero(255, "Quantidade Total de Registros do Bloco N. "_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroN990 no arquivo do SPEDECF :: Função RegistroN990 chamada mais de 1(uma) vez"_cp)}};

// The field number given to Valida must not exceed the number of fields above it, because it is
// used directly as an index into the values of the line.
const Registro RP001{"P001",
    {Numero(1, "Indicador de movimento:  0 - Bloco com dados informados;  1 - Bloco sem dados informados "_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroP001 no arquivo do SPEDECF :: Função RegistroP001 chamada mais de 1(uma) vez"_cp),
     Valida(1, validacao::vMovimento, "-2   Indicador de movimento Inválido :: "_cp)}};

// The line is built before the rules run, since they read their values from it; a repeated P990 is
// therefore normalised in full and only then reported.
const Registro RP990{"P990",
    {Numero(255, "Quantidade Total de Registros do Bloco P."_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroP990 no arquivo do SPEDECF :: Função RegistroP990 chamada mais de 1(uma) vez"_cp)}};

// Takes vIND_MOV, as register 0001 does, while the other opening registers here take vMovimento;
// the choice of validator is made register by register, so a change to one does not reach them
// all.
const Registro RQ001{"Q001",
    {Numero(1, "Indicador de movimento:0 - Bloco com dados informados.1 - Bloco sem dados informados. "_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroQ001 no arquivo do SPEDECF :: Função RegistroQ001 chamada mais de 1(uma) vez"_cp),
     Valida(1, validacao::vIND_MOV, "-2   Indicador de movimento Inválido :: "_cp)}};

const Registro RQ990{"Q990",
    {Numero(255, "Quantidade Total de Registros do Bloco Q."_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroQ990 no arquivo do SPEDECF :: Função RegistroQ990 chamada mais de 1(uma) vez"_cp)}};

// An error or an observation makes the engine normalise the same arguments a second time, to trace
// the fields for the diagnostics; the rules themselves are not run again.
const Registro RT001{"T001",
    {Numero(1, "Indicador de movimento: 0 - Bloco com dados informados;  1 - Bloco sem dados informados "_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroT001 no arquivo do SPEDECF :: Função RegistroT001 chamada mais de 1(uma) vez"_cp),
     Valida(1, validacao::vMovimento, "-2   Indicador de movimento Inválido :: "_cp)}};

const Registro RT990{"T990",
    {Numero(255, "Quantidade Total de Registros do Bloco T."_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroT990 no arquivo do SPEDECF :: Função RegistroT990 chamada mais de 1(uma) vez"_cp)}};

const Registro RU001{"U001",
    {Numero(1, "Indicador de movimento: 0 - Bloco com dados informados; 1 - Bloco sem dados informados"_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroU001 no arquivo do SPEDECF :: Função RegistroU001 chamada mais de 1(uma) vez"_cp),
     Valida(1, validacao::vMovimento, "-2   Indicador de movimento Inválido :: "_cp)}};

const Registro RU990{"U990",
    {Numero(255, "Quantidade Total de Registros do Bloco U"_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroU990 no arquivo do SPEDECF :: Função RegistroU990 chamada mais de 1(uma) vez"_cp)}};

// The note of an unread table is cleared before each rule, so trouble met while checking the
// indicator cannot change the wording of the occurrence error.
const Registro RW001{"W001",
    {Numero(1, "Indicador de Movimento: 0 - Bloco com dados informados; 1 - Bloco sem dados informados."_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroW001 no arquivo do SPEDECF :: Função RegistroW001 chamada mais de 1(uma) vez"_cp),
     Valida(1, validacao::vMovimento, "-2   Indicador de movimento Inválido :: "_cp)}};

const Registro RW990{"W990",
    {Numero(255, "Quantidade Total de Registros do Bloco W. "_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroW990 no arquivo do SPEDECF :: Função RegistroW990 chamada mais de 1(uma) vez"_cp)}};

const Registro RX001{"X001",
    {Numero(1, "Indicador de Movimento: 0 - Bloco com dados informados; 1 - Bloco sem dados informados."_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroX001 no arquivo do SPEDECF :: Função RegistroX001 chamada mais de 1(uma) vez"_cp),
     Valida(1, validacao::vMovimento, "-2   Indicador de movimento Inválido :: "_cp)}};

const Registro RX990{"X990",
    {Numero(255, "Quantidade Total de Registros do Bloco X. "_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroX990 no arquivo do SPEDECF :: Função RegistroX990 chamada mais de 1(uma) vez"_cp)}};

// The indicator is checked by itself: a value meaning "no data" does not stop other registers of
// the block from being accepted by this table.
const Registro RY001{"Y001",
    {Numero(1, "Indicador de movimento:  0 - Bloco com dados informados. 1 - Bloco sem dados informados "_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroY001 no arquivo do SPEDECF :: Função RegistroY001 chamada mais de 1(uma) vez"_cp),
     Valida(1, validacao::vMovimento, "-2   Indicador de movimento Inválido :: "_cp)}};

const Registro RY990{"Y990",
    {Numero(255, "Quantidade Total de Registros do Bloco Y.  "_cp)},
    {Unica_Ocorrencia("-1   Só deve haver 1(um) RegistroY990 no arquivo do SPEECF :: Função RegistroY990 chamada mais de 1(uma) vez"_cp)}};
// clang-format on

} // namespace fiscarel::registros
