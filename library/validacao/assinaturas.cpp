// The signatories of the return (0930): at most two, one of them the
// company's representative and, where the company keeps bookkeeping, the
// other its accountant (qualification 900). A return without any 0930 is
// the structure's finding (the register is required), not these rules'.
#include "validacao/regra.h"

namespace fiscarel::validacao {

namespace {

constexpr Obrigacao obrigacoes[] = {
    {"REGRA_OCORRENCIA_0930", "0930", "", No_Maximo(2)},
    {"REGRA_OBRIGATORIO_ASSIN_CONTADOR", "0930",
     "existe 0930 e 0010.FORMA_TRIB fora 8,9 ou existe 0930 e 0010.TIP_ESC_PRE em C", Obrigatorio,
     Gravidade::Erro, "0930.IDENT_QUALIF em 900"},
    {"REGRA_OBRIGATORIO_ASSIN_CONTADOR", "0930", "existe 0930", Obrigatorio, Gravidade::Erro,
     "0930.IDENT_QUALIF fora 900"},
};

} // namespace

std::span<const Obrigacao> Obrigacoes_Assinaturas() { return obrigacoes; }

} // namespace fiscarel::validacao
