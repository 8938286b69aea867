// The exported validators, listed once. Each one-argument validator V has
// an internal form `validacao::V(std::string_view)` and the export
// `uint8_t V(const char *)`; vInscEst takes two texts.
#pragma once

// Identifiers and addresses (vInscEst, with two arguments, is apart).
#define FISCAREL_VALIDADORES_IDENTIFICACAO(X)                                                      \
  X(vCNPJ)                                                                                         \
  X(vCNPJ_Alfanumerico)                                                                            \
  X(vCPF)                                                                                          \
  X(vCEP)                                                                                          \
  X(vUF)                                                                                           \
  X(vMovimento)

// Lookups in the reference tables of the run's input folder.
#define FISCAREL_VALIDADORES_TABELAS(X)                                                            \
  X(vCOD_CFOP)                                                                                     \
  X(vCOD_NCM)                                                                                      \
  X(vCod_Municipio)                                                                                \
  X(vCOD_PAIS)

// Coded values of the layouts.
#define FISCAREL_VALIDADORES_CODIFICADOS(X)                                                        \
  X(vCod_Leiaute)                                                                                  \
  X(vInd_tipo_titulo_credito)                                                                      \
  X(vInd_emitente_titulo)                                                                          \
  X(vIND_ATIV)                                                                                     \
  X(vCod_situacao_documento_fiscal)                                                                \
  X(vInd_tipo_transporte)                                                                          \
  X(vInd_tipo_operacao)                                                                            \
  X(vInd_emitente_documento_fiscal)                                                                \
  X(vInd_origem_processo)                                                                          \
  X(vInd_tipo_referencia_base)                                                                     \
  X(vInd_tipo_receita)                                                                             \
  X(vCod_classific_item_4_4_2)                                                                     \
  X(vCod_modelo_documento_fiscal_4_1_1)                                                            \
  X(vInd_tipo_veiculo_transportador)                                                               \
  X(vInd_natureza_frete)                                                                           \
  X(vInd_tipo_frete)                                                                               \
  X(vInd_tipo_transporte_carga_coletada)                                                           \
  X(vInd_tipo_servico_prestado)                                                                    \
  X(vInd_origem)                                                                                   \
  X(vIND_PERFIL)                                                                                   \
  X(vCOD_FIN)                                                                                      \
  X(vIDENT_MERC)                                                                                   \
  X(vTIPO_ITEM)                                                                                    \
  X(vIND_OPER)                                                                                     \
  X(vIND_PGTO)                                                                                     \
  X(vIND_PGTO_ANT)                                                                                 \
  X(vCOD_DOC_IMP)                                                                                  \
  X(vIND_APUR)                                                                                     \
  X(vTP_PROD)                                                                                      \
  X(vIND_ARM)                                                                                      \
  X(vIND_VEIC_OPER)                                                                                \
  X(vIND_FRT_RED)                                                                                  \
  X(vIND_NAV)                                                                                      \
  X(vIND_TFA)                                                                                      \
  X(vIND_REC)                                                                                      \
  X(vIND_MOV_ST)                                                                                   \
  X(vIND_MOV)                                                                                      \
  X(vIND_AJ)                                                                                       \
  X(vIND_DOC)                                                                                      \
  X(vIND_PROP)                                                                                     \
  X(vIND_DOC_Informe_tipo_documento)                                                               \
  X(vTP_CHC)                                                                                       \
  X(vTIPO_MEDICAO)                                                                                 \
  X(vCOD_NAT_CC)                                                                                   \
  X(vIND_CTA)                                                                                      \
  X(vTIPO_MOV)                                                                                     \
  X(vCOD_DISP)                                                                                     \
  X(vTP_LIGACAO)                                                                                   \
  X(vCOD_GRUPO_TENSAO)                                                                             \
  X(vTP_ASSINANTE)                                                                                 \
  X(vOPER)                                                                                         \
  X(vIND_APUR_ICMS)                                                                                \
  X(vCST_ICMS)                                                                                     \
  X(vCST_IPI)                                                                                      \
  X(vCST_PIS)                                                                                      \
  X(vCST_COFINS)                                                                                   \
  X(vCOD_PROD)                                                                                     \
  X(vIND_SIT)

// Applies X to the names of the three groups above, in that order, with nothing between one
// expansion and the next. X must therefore take a single name and expand to something complete,
// semicolon or body included: with FISCAREL_DECLARA_VALIDADOR, X(vCPF) becomes "bool
// vCPF(std::string_view valor);". The same list yields the internal declarations and the exported
// functions, so a name added to one group gets both, and linking then needs a definition of its
// internal form. A name may stand in one group only, because a second entry would define its
// export twice. vInscEst stays out because these expansions have room for one argument.
#define FISCAREL_VALIDADORES(X)                                                                    \
  FISCAREL_VALIDADORES_IDENTIFICACAO(X)                                                            \
  FISCAREL_VALIDADORES_TABELAS(X)                                                                  \
  FISCAREL_VALIDADORES_CODIFICADOS(X)
