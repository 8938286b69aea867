#include "classico/tabela_registros.h"

#include <utility>

#include "classico/registros.h"

namespace fiscarel::classico {

std::array<Registro_Info, Tamanho_Tabela_Registros> Tabela_Registros;

namespace {

struct Posicao {
  std::string_view codigo;
  const Registro_Fixo *registro = nullptr; // null: a position without a writer
};

#define FISCAREL_POSICAO_ESCRITOR(codigo, ...) Posicao{#codigo, &registros::R##codigo},
constexpr Posicao escritores[] = {
    FISCAREL_ESCRITORES(FISCAREL_POSICAO_ESCRITOR, FISCAREL_POSICAO_ESCRITOR)};
#undef FISCAREL_POSICAO_ESCRITOR

// Positions kept from the catalogue as it always was, with no writer, no
// occurrence and no count of their own: K357 and 9099 have no writer, and
// the second U100 is never found, since lookup stops at the first one, which
// the catalogue counts ahead of U030 (so the 9900 lines list U100 first).
struct Sem_Escritor {
  int posicao;
  std::string_view codigo;
};
constexpr Sem_Escritor sem_escritor[] = {{44, "K357"}, {106, "U100"}, {175, "9099"}};
static_assert(std::size(sem_escritor) == Posicoes_Sem_Escritor);

// Position 0 is the sink; 1 to 176 follow the list of writers, with the
// positions above between them and U100 ahead of U030.
constexpr auto posicoes = [] {
  std::array<Posicao, Tamanho_Tabela_Registros> tabela{};
  std::size_t escritor = 0, extra = 0;
  for (int posicao = 1; posicao < Tamanho_Tabela_Registros; ++posicao) {
    if (extra < std::size(sem_escritor) && sem_escritor[extra].posicao == posicao)
      tabela[posicao] = {sem_escritor[extra++].codigo};
    else
      tabela[posicao] = escritores[escritor++];
  }
  for (int posicao = 1; posicao + 1 < Tamanho_Tabela_Registros; ++posicao) {
    if (tabela[posicao].codigo != "U030") continue;
    std::swap(tabela[posicao], tabela[posicao + 1]);
    break;
  }
  return tabela;
}();
static_assert(posicoes[104].registro == &registros::RU100);
static_assert(posicoes[105].codigo == "U030" && posicoes[106].registro == nullptr);
static_assert(posicoes[Tamanho_Tabela_Registros - 1].codigo == "9999");

} // namespace

int Indice_Registro(std::string_view codigo) {
  for (int i = 0; i < Tamanho_Tabela_Registros; ++i)
    if (Tabela_Registros[i].Codigo == codigo) return i;
  return 0;
}

void Configura_Tabela_Registros() {
  for (int i = 0; i < Tamanho_Tabela_Registros; ++i) {
    const auto &posicao = posicoes[i];
    auto &registro = Tabela_Registros[i];
    registro.Codigo = posicao.codigo;
    if (!registro.Codigo.empty()) registro.Bloco = registro.Codigo.substr(0, 1); // not the sink
    registro.Ocorrencia = posicao.registro != nullptr ? posicao.registro->ocorrencia : "";
    registro.Obrigatorio = posicao.registro != nullptr && posicao.registro->obrigatorio;
    registro.Qtd_OK = 0;
    registro.Qtd_Erros = 0;
    registro.Qtd_Obs = 0;
  }
}

bool Ocorrencia_Unica(const Registro_Info &registro) {
  return Ocorrencia_Maxima_Um(registro.Ocorrencia);
}

} // namespace fiscarel::classico
