// The register rules of the manual this stage does not check, each with its
// reason. Every other rule name of the manual has its row in a concern's
// table (the tests hold the two lists to the manual's).
#include "texto1252.h"
#include "validacao/regra.h"

namespace fiscarel::validacao {

using namespace literais;

namespace {

constexpr auto sem_texto = "o manual não traz a sua condição"_cp;
constexpr auto ecd = "compara com a escrituração contábil (ECD) que o programa recupera: o arquivo "
                     "não a traz"_cp;
constexpr auto ecf_anterior = "compara com os saldos da ECF anterior que o programa recupera "
                              "(E010, E015, E020): o arquivo não os traz"_cp;

constexpr Fora_De_Alcance regras[] = {
    {"REGRA_0021_PREENCHIDO", sem_texto},
    {"REGRA_CAMPOS_X430", sem_texto},
    {"REGRA_CCUS_UNICO", sem_texto},
    {"REGRA_DIVERGENCIA_E020_M010", sem_texto},
    {"REGRA_HOMEPAGE_SERVIDOR", sem_texto},
    {"REGRA_OCORRENCIA_0930_1", sem_texto},
    {"REGRA_OCORRENCIA_0930_2", sem_texto},
    {"REGRA_PRIMEIRA_OCORRENCIA", sem_texto},
    {"REGRA_ROYALTIES_BRASIL", sem_texto},
    {"REGRA_ROYALTIES_EXTERIOR", sem_texto},
    {"REGRA_X351_PREENCHER", sem_texto},
    {"REGRA_X352_PREENCHER", sem_texto},
    {"REGRA_X353_PREENCHER", sem_texto},
    {"REGRA_X354_PREENCHER", sem_texto},
    {"REGRA_X355_PREENCHER", sem_texto},
    {"REGRA_X356_PREENCHER", sem_texto},
    {"REGRA_X357_PREENCHER", sem_texto},
    {"REGRA_Y520_OBRIGATORIO_P", sem_texto},
    {"REGRA_Y520_OBRIGATORIO_R", sem_texto},
    {"REGRA_Y672_PREENCHIDO", sem_texto},
    {"REGRA_C157_OBRIGATORIO", ecd},
    {"REGRA_CONTA_SUBSTITUTA_SALDO_ZERO", ecd},
    {"REGRA_CONTA_FORA_ULTIMO_PLANO_DE_CONTAS", ecd},
    {"REGRA_COMPATIBILIDADE_E155_K155", ecd},
    {"REGRA_COMPATIBILIDADE_E355_K355", ecd},
    {"REGRA_COMPATIBILIDADE_K155_E155", ecd},
    {"REGRA_COMPATIBILIDADE_K355_E355", ecd},
    {"REGRA_COMPATIBILIDADE_C155_E015", ecf_anterior},
    {"REGRA_COMPATIBILIDADE_C157_E015", ecf_anterior},
    {"REGRA_COMPATIBILIDADE_E015_C155_C157", ecf_anterior},
    {"REGRA_COMPATIBILIDADE_L100_E010", ecf_anterior},
    {"REGRA_COMPATIBILIDADE_P100_E010", ecf_anterior},
    {"REGRA_COMPATIBILIDADE_U100_E010", ecf_anterior},
    {"REGRA_EXISTENCIA_E015_K155", ecf_anterior},
    {"REGRA_EXISTENCIA_K155_E015", ecf_anterior},
    {"REGRA_EXISTENCIA_MAPEAMENTO", ecf_anterior},
    {"REGRA_EXISTENCIA_M010", ecf_anterior},
    {"REGRA_SALDOS_M010_E020", ecf_anterior},
    {"REGRA_SALDO_DISPONIVEL_PARTE_B",
     "o saldo disponível de uma conta da parte B é calculado pelo programa (M500) a partir da ECF "
     "anterior e dos períodos; o manual não diz como"_cp},
    {"REGRA_LINHA_ALTERADA",
     "o texto é o mesmo da REGRA_PERIODO_DESPREZADO (datas incompatíveis): não diz quando o "
     "período é alterado em vez de desprezado"_cp},
    {"REGRA_ISENCAO_REDUCAO",
     "a condição é ambígua: não diz se a soma N630(17) + P300(8) é exigida ou é o que exige o "
     "X280"_cp},
    {"REGRA_RECEITA_REDUCOES", "a lista de linhas do P130 está incompleta na fonte (\"...\")"_cp},
    {"REGRA_COMPARA_CONT_REF_SF",
     "o texto compara com o saldo inicial do L100 (provável erro) e as contas sem K156 dependem "
     "do mapeamento do J051 por centro de custos, que o texto não detalha; é só aviso"_cp},
    {"REGRA_COMPARA_CONT_REF_SI",
     "divide o saldo inicial na proporção dos saldos finais sem dizer como arredonda; é só aviso"_cp},
    {"REGRA_FINANCEIRAS_NAO_OBRIGATORIO",
     "não é uma verificação: dispensa o M312 e o M362, o que REGRA_REGISTRO_M312_OBRIGATORIO e "
     "REGRA_REGISTRO_M362_OBRIGATORIO aplicam"_cp},
    {"REGRA_OCORRENCIA_UNITARIA_ARQ",
     "conferida na importação pela estrutura do arquivo (ESTRUTURA_OCORRENCIA)"_cp},
};

} // namespace

std::span<const Fora_De_Alcance> Regras_Fora_De_Alcance() { return regras; }

} // namespace fiscarel::validacao
