// The cash book (Q100): each line an entry or an exit, its balance running
// from the line before, the last one the entries less the exits. Every amount is read in exact
// cents; a book with an amount that cannot be read is left unchecked (the field check reports it).
#include <optional>
#include <vector>

#include "texto1252.h"
#include "validacao/regra.h"
#include "validacao/valor.h"

namespace fiscarel::validacao {

using namespace literais;

namespace {

struct Caixa {
  int32_t linha;
  int64_t entrada, saida, saldo;
  Verificacao::No_Campo sld_fin;
};
// Its lines as read; nothing when any amount cannot be read.
std::optional<std::vector<Caixa>> livro_caixa(Verificacao &v) {
  const int entrada = v.Campo("Q100", "VL_ENTRADA"), saida = v.Campo("Q100", "VL_SAIDA");
  const int saldo = v.Campo("Q100", "SLD_FIN");
  std::vector<Caixa> linhas;
  for (const Id id : v.Registros("Q100")) {
    const auto zero_se_vazio = [](std::string_view texto) {
      return texto.empty() ? std::optional<int64_t>(0) : Le_Decimal(texto);
    };
    const auto e = zero_se_vazio(v.Valor(id, entrada)), s = zero_se_vazio(v.Valor(id, saida));
    const auto f = Le_Decimal(v.Valor(id, saldo));
    if (!e || !s || !f) return std::nullopt;
    linhas.push_back({v.acervo().Linha(id), *e, *s, *f, {saldo, v.Valor(id, saldo)}});
  }
  return linhas;
}

// A line moves cash one way: an entry or an exit, not both.
void entrada_ou_saida(Verificacao &v) {
  const auto linhas = livro_caixa(v);
  if (!linhas) return;
  for (const auto &linha : *linhas)
    if (linha.entrada != 0 && linha.saida != 0)
      v.Achado(linha.linha, "Q100",
               "VL_ENTRADA " + Formata(linha.entrada) + " e VL_SAIDA " + Formata(linha.saida) +
                   ": só um dos dois pode ser informado"_cp);
}

// Each line's balance is the one before plus its entry less its exit.
void saldo_lc(Verificacao &v) {
  const auto linhas = livro_caixa(v);
  if (!linhas) return;
  for (std::size_t i = 1; i < linhas->size(); ++i) {
    const auto &antes = (*linhas)[i - 1], &linha = (*linhas)[i];
    int64_t esperado = antes.saldo;
    if (!Acumula(esperado, linha.entrada) || !Acumula(esperado, -linha.saida)) continue;
    if (linha.saldo != esperado)
      v.Achado(linha.linha, "Q100", linha.sld_fin,
               "SLD_FIN " + Formata(linha.saldo) + " difere do saldo da linha " +
                   std::to_string(antes.linha) + " (" + Formata(antes.saldo) +
                   ") mais a entrada menos a saída ("_cp + Formata(esperado) + ")");
  }
}

// The last balance is the entries less the exits, give or take R$ 1,00.
void saldo_lc_folga(Verificacao &v) {
  const auto linhas = livro_caixa(v);
  if (!linhas || linhas->empty()) return;
  int64_t movimento = 0;
  for (const auto &linha : *linhas)
    if (!Acumula(movimento, linha.entrada) || !Acumula(movimento, -linha.saida)) return;
  const auto &ultima = linhas->back();
  int64_t diferenca = ultima.saldo;
  if (!Acumula(diferenca, -movimento)) return;
  if (diferenca >= -100 && diferenca <= 100) return;
  v.Achado(ultima.linha, "Q100", ultima.sld_fin,
           "SLD_FIN da última linha ("_cp + Formata(ultima.saldo) +
               ") difere das entradas menos as saídas ("_cp + Formata(movimento) +
               ") em mais de R$ 1,00");
}

constexpr auto erro = Gravidade::Erro;
constexpr Regra regras[] = {
    {"REGRA_ENTRADA_SAIDA", "Q100", erro, entrada_ou_saida},
    {"REGRA_SALDO_LC", "Q100", erro, saldo_lc},
    {"REGRA_SALDO_LC_FOLGA", "Q100", erro, saldo_lc_folga},
};

} // namespace

std::span<const Regra> Regras_Livro_Caixa() { return regras; }

} // namespace fiscarel::validacao
