// Block Q: resource movements.
#include "registros.h"

namespace fiscarel::registros {

using namespace literais;

// One register per table, laid out like its field and check lists.
// clang-format off
const Registro RQ100{
    "Q100",
    {
        Data("Data da entrada ou da saída dos recursos."_cp),
        Texto(255, "Número do documento."_cp),
        Texto(255, "Histórico."_cp),
        Numero(21, "Valor de entrada dos recursos."_cp),
        Numero(21, "Valor de saída dos recursos."_cp),
        Numero(21, "Saldo Final."_cp),
    },
    {
        Data_Valida(1, "-1   Data da entrada ou da saída dos recursos Inválida(DDMMAAAA) :: "_cp),
    }};
// clang-format on

} // namespace fiscarel::registros
