// The balance sheet (L100 of the lucro real, P100 of the lucro presumido,
// U100 of the immune and exempt) balanced: assets equal liabilities and
// equity, at the start and at the end of the periods the manual names.
// Every amount is read in exact cents; a value that cannot be read leaves
// its sum unchecked (the field check reports it).
#include "acervo/grupos.h"
#include "texto1252.h"
#include "validacao/regra.h"
#include "validacao/valor.h"

namespace fiscarel::validacao {

using namespace literais;

namespace {

struct Balanco {
  const char *regra, *registros;
  Gravidade gravidade;
  const char *registro;  // the balance sheet lines: L100, P100, U100
  const char *periodo;   // their period: L030, P030, U030
  const char *periodos;  // the periods the rule applies to, space-separated
  const char *valor;     // VAL_CTA_REF_INI or VAL_CTA_REF_FIN
  const char *indicador; // its D/C
  const char *saldo;     // "iniciais" or "finais", for the message
  const char *contados = "";
};

// Over the analytic lines of each period: the assets (nature 01) equal the
// liabilities and equity (02 and 03), their balances signed D and C.
void balanco(Verificacao &v, const Balanco &b) {
  const int tipo = v.Campo(b.registro, "TIPO"), natureza = v.Campo(b.registro, "COD_NAT");
  const int valor = v.Campo(b.registro, b.valor), indicador = v.Campo(b.registro, b.indicador);
  const int per_apur = v.Campo(b.periodo, "PER_APUR");
  for (const auto &[periodo, linhas] : acervo::Grupos(v.acervo(), b.registro, b.periodo)) {
    const auto codigo = v.Valor(periodo, per_apur);
    if (codigo.size() != 3 || std::string_view(b.periodos).find(codigo) == std::string_view::npos)
      continue;
    int64_t ativo = 0, passivo = 0;
    bool legivel = true;
    for (const Id id : linhas) {
      if (v.Valor(id, tipo) != "A") continue;
      const auto nat = v.Valor(id, natureza);
      if (nat != "01" && nat != "02" && nat != "03") continue;
      const auto saldo = Le_Saldo(v.Valor(id, valor), v.Valor(id, indicador));
      legivel =
          legivel && saldo && (nat == "01" ? Acumula(ativo, *saldo) : Acumula(passivo, -*saldo));
    }
    if (legivel && ativo != passivo)
      v.Achado(v.acervo().Linha(periodo), v.acervo().Codigo(periodo),
               "Período "_cp + std::string(codigo) + ": ativo " + Formata(ativo) +
                   " difere do passivo e patrimônio líquido "_cp + Formata(passivo) + " (saldos " +
                   b.saldo + " das linhas analíticas do "_cp + b.registro + ")");
  }
}

constexpr auto erro = Gravidade::Erro;
constexpr Balanco balancos[] = {
    {"REGRA_BALANCO_SALDO_FINAL", "L030 L100", erro, "L100", "L030", "A00 A12 T04",
     "VAL_CTA_REF_FIN", "IND_VAL_CTA_REF_FIN", "finais"},
    {"REGRA_BALANCO_SALDO_INICIAL", "L030 L100", erro, "L100", "L030",
     "A00 A01 A02 A03 A04 A05 A06 A07 A08 A09 A10 A11 A12 T01", "VAL_CTA_REF_INI",
     "IND_VAL_CTA_REF_INI", "iniciais"},
    {"REGRA_BALANCO_SALDO_FINAL", "P030 P100", erro, "P100", "P030", "T04", "VAL_CTA_REF_FIN",
     "IND_VAL_CTA_REF_FIN", "finais"},
    {"REGRA_BALANCO_SALDO_INICIAL", "P030 P100", erro, "P100", "P030", "T01", "VAL_CTA_REF_INI",
     "IND_VAL_CTA_REF_INI", "iniciais"},
    {"REGRA_BALANCO_SALDO_FINAL", "U030 U100", erro, "U100", "U030", "T04", "VAL_CTA_REF_FIN",
     "IND_VAL_CTA_REF_FIN", "finais"},
    {"REGRA_BALANCO_SALDO_INICIAL", "U030 U100", erro, "U100", "U030", "T01", "VAL_CTA_REF_INI",
     "IND_VAL_CTA_REF_INI", "iniciais"},
};

constexpr auto regras = Regras_Da_Tabela<balancos, balanco>::regras;

} // namespace

std::span<const Regra> Regras_Balanco() { return regras; }

} // namespace fiscarel::validacao
