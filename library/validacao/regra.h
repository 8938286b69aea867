// The rows of the validation stage. A rule is one row: its name (the
// manual's REGRA_... where it has one), the registers it reads, what it
// checks, its severity as the manual declares it, and its message. Two kinds
// of row share one engine (motor.cpp):
//
// - Obrigacao: how many records of a register the return must (or may) have
//   when a condition on its parameters or on a parent record holds, said
//   entirely as data in the condition language of condicao.h;
// - Regra: a check that no condition can say (sums, balances, records
//   compared across registers), a function next to its row in the file of
//   its concern.
//
// Where the manual leaves the severity open, the row takes the milder one.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "acervo/acervo.h"
#include "achados/achados.h"

namespace fiscarel::validacao {

// The records the rules read come from the run's store.
using acervo::Acervo;
using acervo::Id;
using acervo::nenhum;

using achados::Gravidade;

// How many records an Obrigacao asks for, among those its filter takes.
struct Quantidade {
  enum class Tipo : uint8_t { Minimo, Nenhum, Maximo };
  Tipo tipo;
  int32_t valor;
};
inline constexpr Quantidade Obrigatorio{Quantidade::Tipo::Minimo, 1};
inline constexpr Quantidade Nao_Permitido{Quantidade::Tipo::Nenhum, 0};
constexpr Quantidade Pelo_Menos(int32_t n) { return {Quantidade::Tipo::Minimo, n}; }
constexpr Quantidade No_Maximo(int32_t n) { return {Quantidade::Tipo::Maximo, n}; }

struct Obrigacao {
  const char *regra;
  const char *registro;
  // When it applies (condicao.h); "" always. A test on a register above
  // `registro` (M300.IND_RELACAO for M305) makes it apply under each record
  // of that register that meets it; otherwise it applies to the return.
  const char *condicao;
  Quantidade quantidade;
  Gravidade gravidade = Gravidade::Erro;
  // Which records of `registro` count (a condition on their own fields);
  // "" all of them.
  const char *filtro = "";
  // A last word for the message (why a warning, what is dispensed); "" none.
  const char *nota = "";
};

// What a check function reads and reports through.
class Verificacao {
public:
  Verificacao(const Acervo &acervo, std::string_view regra, Gravidade gravidade)
      : acervo_(acervo), regra_(regra), gravidade_(gravidade) {}

  const Acervo &acervo() const { return acervo_; }
  // The number of a field (1 = the first after REG); a field or register the
  // run's layout lacks makes the rule not apply to it, and answers 0.
  int Campo(std::string_view codigo, std::string_view nome);
  std::span<const Id> Registros(std::string_view codigo) const {
    return acervo_.Do_Registro(codigo);
  }
  std::string_view Valor(Id id, int campo) const {
    return campo > 0 ? acervo_.Campo(id, campo) : std::string_view();
  }
  // A field of the register's first record: the company's parameters.
  std::string_view Parametro(std::string_view codigo, std::string_view nome);

  // A finding of the rule: `linha` the main line involved (0 when none),
  // `registro` its register; the message names the other lines.
  void Achado(int32_t linha, std::string_view registro, std::string mensagem);
  void Achado(int32_t linha, std::string_view registro, std::string mensagem, Gravidade gravidade);
  // The same for a finding one field decides: it names that field (number,
  // as Campo answers it, and value as written), so a report can mark it.
  struct No_Campo {
    int numero;
    std::string_view valor;
  };
  void Achado(int32_t linha, std::string_view registro, No_Campo campo, std::string mensagem);

  bool Aplica() const { return aplica_; }
  struct Pendente {
    int32_t linha;
    std::string registro;
    std::string_view regra; // a row's name: static text
    std::string mensagem;
    Gravidade gravidade;
    const char *campo = ""; // the layout's name of the field that decides it
    int numero_campo = 0;
    std::string valor = {};
  };
  std::vector<Pendente> &Achados() { return achados_; }

private:
  const Acervo &acervo_;
  std::string_view regra_;
  Gravidade gravidade_;
  bool aplica_ = true;
  std::vector<Pendente> achados_;
};

struct Regra {
  const char *nome = "";
  const char *registros = ""; // the registers it reads, space-separated
  Gravidade gravidade = Gravidade::Erro;
  void (*verifica)(Verificacao &) = nullptr;
  // Registers it only counts under their parents (Acervo::Filhos_Contados).
  const char *contados = "";
  // It also reads the registers the manual lists the rule under
  // (Registros_Manual().regras).
  bool registros_do_manual = false;
};

// Rules that share one check, each a row of its own data that also carries
// the rule's name, registers and severity (`regra`, `registros`,
// `gravidade`, `contados`): one Regra per row, its check called with the row.
template <const auto &tabela, auto verifica> struct Regras_Da_Tabela {
  template <std::size_t I> static void chama(Verificacao &v) { verifica(v, tabela[I]); }
  template <std::size_t... I> static constexpr auto monta(std::index_sequence<I...>) {
    return std::array<Regra, sizeof...(I)>{Regra{tabela[I].regra, tabela[I].registros,
                                                 tabela[I].gravidade, &chama<I>,
                                                 tabela[I].contados}...};
  }
  static constexpr auto regras = monta(std::make_index_sequence<std::size(tabela)>{});
};

// The rules of several tables as one, in order.
template <std::size_t... N> constexpr auto Junta(const std::array<Regra, N> &...partes) {
  std::array<Regra, (N + ...)> todas{};
  std::size_t inicio = 0;
  ((std::copy(partes.begin(), partes.end(), todas.begin() + inicio), inicio += N), ...);
  return todas;
}

// The rows of each concern, in its file. Only the registry below names
// them: the engine and the tests read the rows through it.
std::span<const Obrigacao> Obrigacoes_Parametros(); // obrigacoes.cpp
std::span<const Regra> Regras_Obrigacoes();
std::span<const Regra> Regras_Formas_E_Periodos();   // formas_e_periodos.cpp
std::span<const Obrigacao> Obrigacoes_Assinaturas(); // assinaturas.cpp
std::span<const Obrigacao> Obrigacoes_Contas();      // contas.cpp
std::span<const Regra> Regras_Contas();
std::span<const Regra> Regras_Balanco();          // balanco.cpp
std::span<const Regra> Regras_Saldos_Contabeis(); // saldos_contabeis.cpp
std::span<const Regra> Regras_Livro_Caixa();      // livro_caixa.cpp
std::span<const Regra> Regras_Lucro_Exploracao(); // lucro_exploracao.cpp
std::span<const Regra> Regras_Parte_A();          // parte_a.cpp
std::span<const Regra> Regras_Incentivos();       // incentivos.cpp
std::span<const Obrigacao> Obrigacoes_Exterior(); // exterior.cpp
std::span<const Regra> Regras_Exterior();
std::span<const Regra> Regras_Repeticoes();             // repeticoes.cpp
std::span<const Regra> Regras_Calculos();               // calculos.cpp
std::span<const Regra> Regras_Campos();                 // campos.cpp
std::span<const Regra> Regras_Campos_Calculados();      // campos_calculados.cpp
std::span<const Regra> Regras_Saldos_Referenciais();    // saldos_referenciais.cpp
std::span<const Regra> Regras_Campos_Entre_Registros(); // campos_entre_registros.cpp

// A concern's rows and the layouts they apply to.
struct Conjunto_De_Regras {
  const char *assunto; // its file in this folder, for the tests' messages
  std::span<const Obrigacao> (*obrigacoes)() = nullptr;
  std::span<const Regra> (*regras)() = nullptr;
  // The layouts (COD_VER) its rows apply to, space-separated. A row still
  // passes over a layout that lacks one of the registers or fields it reads.
  const char *leiautes = "";

  std::span<const Obrigacao> Obrigacoes() const {
    return obrigacoes ? obrigacoes() : std::span<const Obrigacao>();
  }
  std::span<const Regra> Regras() const { return regras ? regras() : std::span<const Regra>(); }
  bool Aplica(std::string_view leiaute) const;
};

// The registry of the stage: every concern once, in the order its rows run
// (every obligation, then every check; the findings of one line keep that
// order). conjuntos.cpp.
std::span<const Conjunto_De_Regras> Conjuntos_De_Regras();

// Rule names of the manual that the stage does not check, and why.
struct Fora_De_Alcance {
  const char *regra;
  const char *motivo;
};
std::span<const Fora_De_Alcance> Regras_Fora_De_Alcance(); // fora_de_alcance.cpp

// "linha 12", "linhas 12 e 15", "linhas 12, 15, 20 e mais 4".
std::string Linhas(std::span<const int32_t> linhas);

// The words of a row's list ("K155 K355"), in order.
std::vector<std::string_view> Palavras(std::string_view texto);

} // namespace fiscarel::validacao
