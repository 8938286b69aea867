// Rules that read the lines of the dynamic tables as the program computes
// them (dinamica/fonte_da_geracao.h): the period's tax loss and negative
// CSLL base registered in part B, and the donees of the deductions of the
// IRPJ.
#include <algorithm>
#include <optional>
#include <string>

#include "dinamica/fonte_da_geracao.h"
#include "texto1252.h"
#include "validacao/regra.h"
#include "validacao/valor.h"

namespace fiscarel::validacao {

using namespace literais;

namespace {

// Cents of an exact decimal already rounded to the cent; nothing when it
// does not fit.
std::optional<int64_t> centavos(const dinamica::Decimal &valor) {
  const auto lido = Le_Decimal(valor.Negativo() ? (-valor).Texto(2) : valor.Texto(2));
  if (!lido) return std::nullopt;
  return valor.Negativo() ? -*lido : *lido;
}

// The M410 of a period with the indicator of the period's own result in
// part B (PF, the tax loss, for the IRPJ; BC, the negative base, for the
// CSLL) add up to that result as the e-Lalur or e-Lacs computes it: the
// loss of line 175 (with 349, the rural activity's, where the rural table
// applies). Periods with no such M410 are not checked: whether a loss must
// be registered the manual's text does not say.
struct Resultado_Negativo {
  const char *regra;
  const char *tributo;   // COD_TRIBUTO: I or C
  const char *indicador; // IND_VAL_LAN_LALB_PB: PF or BC
  const char *registro;  // M300 or M350
  const char *descricao; // what the result is called
};

void resultado_negativo(Verificacao &v, const Resultado_Negativo &r) {
  auto &fonte = dinamica::Fonte_Ativa();
  const int tributo = v.Campo("M410", "COD_TRIBUTO"), valor = v.Campo("M410", "VAL_LAN_LALB_PB");
  const int indicador = v.Campo("M410", "IND_VAL_LAN_LALB_PB");
  const int periodo = v.Campo("M030", "PER_APUR");
  if (!v.Aplica() || !fonte.Ativa() || !fonte.Escrituracao_Valida()) return;
  dinamica::Avaliador avaliador(fonte.Tabelas(), fonte);
  const auto &acervo = v.acervo();
  for (const Id m030 : v.Registros("M030")) {
    int64_t soma = 0;
    bool legivel = true;
    std::vector<int32_t> linhas;
    for (const Id id : v.Registros("M410")) {
      if (acervo.Pai(id) != m030 || v.Valor(id, tributo) != r.tributo ||
          v.Valor(id, indicador) != r.indicador)
        continue;
      const auto lancado = Le_Decimal(v.Valor(id, valor));
      legivel = legivel && lancado && Acumula(soma, *lancado);
      linhas.push_back(acervo.Linha(id));
    }
    if (linhas.empty() || !legivel) continue;
    const std::string per(v.Valor(m030, periodo));
    const auto geral = avaliador.Valor(r.registro, per, "175");
    const auto rural = avaliador.Valor(r.registro, per, "349");
    if (!geral.valor || !rural.valor) continue;
    const auto base = centavos(*geral.valor + *rural.valor);
    if (!base) continue;
    const int64_t negativo = *base < 0 ? -*base : 0;
    if (negativo == soma) continue;
    v.Achado(linhas.front(), "M410",
             "Período "_cp + per + ": soma dos M410 " + r.indicador + " (" + Formata(soma) +
                 ") difere " + r.descricao + " (" + Formata(negativo) + ", linha 175 do " +
                 r.registro + "): " + Linhas(linhas));
  }
}

constexpr Resultado_Negativo resultados[] = {
    {"REGRA_PREJUIZO_FISCAL", "I", "PF", "M300", "do prejuízo fiscal do período"_cp},
    {"REGRA_BC_NEGATIVA", "C", "BC", "M350", "da base de cálculo negativa da CSLL do período"_cp},
};

void prejuizo_fiscal(Verificacao &v) { resultado_negativo(v, resultados[0]); }
void bc_negativa(Verificacao &v) { resultado_negativo(v, resultados[1]); }

// The deductions of the IRPJ whose donees or beneficiaries a Y730
// identifies (the manual's note on Y730: PAT, culture, audiovisual, the
// children's and the elderly's funds, PRONON, PRONAS, the extended leave,
// recycling and the other deductions), by table: the financial companies'
// and the insurers' tables number them otherwise.
struct Deducoes {
  const char *tabela;
  const char *codigos[10];
};
constexpr Deducoes deducoes[] = {
    {"N630A", {"6", "8", "10", "11", "12", "14", "15", "16", "16.10", "16.50"}},
    {"N630B", {"6", "8", "9", "10", "11", "13", "14", "15", "15.10", "15.50"}},
    {"N630C", {"6", "8", "9", "10", "11", "13", "14", "15", "15.10", "15.50"}},
};

// A deduction with a value asks for the Y730 of its donees. The manual asks
// for one per deduction, by Y730.DEDUCAO; the codes of that field are not
// in the data at hand, so the return must have a Y730 at all.
void obrigatoriedade_y730(Verificacao &v) {
  auto &fonte = dinamica::Fonte_Ativa();
  const int periodo = v.Campo("N030", "PER_APUR");
  if (!v.Aplica() || !fonte.Ativa() || !fonte.Escrituracao_Valida() ||
      v.acervo().Ocorrencias(v.acervo().Indice("Y730")) > 0)
    return;
  const auto &acervo = v.acervo();
  std::vector<int32_t> linhas;
  std::string quais;
  for (const Id n030 : v.Registros("N030")) {
    const std::string per(v.Valor(n030, periodo));
    for (const auto &tabela : deducoes)
      for (const char *codigo : tabela.codigos) {
        const auto *linha = fonte.Procura("N630", nenhum, per, codigo);
        if (linha == nullptr || std::string_view(linha->linha.tabela->nome) != tabela.tabela)
          continue;
        const auto valor = fonte.Valor_Do_Registro(linha->id);
        if (!valor || valor->Negativo() || valor->Zero()) continue;
        linhas.push_back(acervo.Linha(linha->id));
        if (quais.size() < 200)
          quais += (quais.empty() ? "" : ", ") + std::string(codigo) + " (" + per + ")";
      }
  }
  if (linhas.empty()) return;
  std::sort(linhas.begin(), linhas.end());
  v.Achado(linhas.front(), "N630",
           "Y730 obrigatório: dedução do IRPJ informada no N630 "_cp + quais + ", " +
               Linhas(linhas) + "; o Y730 identifica os seus destinatários"_cp);
}

constexpr Regra regras[] = {
    {"REGRA_PREJUIZO_FISCAL", "M030 M410", Gravidade::Erro, prejuizo_fiscal},
    {"REGRA_BC_NEGATIVA", "M030 M410", Gravidade::Erro, bc_negativa},
    {"REGRA_OBRIGATORIEDADE_REG", "N030 Y730", Gravidade::Erro, obrigatoriedade_y730},
};

} // namespace

std::span<const Regra> Regras_Calculos() { return regras; }

} // namespace fiscarel::validacao
