// The whole register catalog against its fixture. The catalog is derived from
// the list of writers and the registers' rows; position by position (code,
// block, occurrence, mandatory flag) it must stay the table that the counts,
// the 9900 lines and 9999's notes have always followed.
#include <string>

#include "apoio.h"
#include "classico/tabela_registros.h"

using namespace teste;

namespace {

class CatalogoInteiro : public Execucao {};

TEST_F(CatalogoInteiro, CadaPosicaoConfereComAFixture) {
  inicia();
  std::string tabela;
  for (std::size_t posicao = 0; posicao < fiscarel::classico::Tabela_Registros.size(); ++posicao) {
    const auto &registro = fiscarel::classico::Tabela_Registros[posicao];
    tabela += std::to_string(posicao) + '\t' + registro.Codigo + '\t' + registro.Bloco + '\t' +
              registro.Ocorrencia + '\t' + (registro.Obrigatorio ? "obrigatorio" : "facultativo") +
              '\n';
  }
  EXPECT_EQ(tabela,
            le_arquivo(std::filesystem::path(FISCAREL_FIXTURES) / "catalogo" / "tabela.txt"));
}

} // namespace
