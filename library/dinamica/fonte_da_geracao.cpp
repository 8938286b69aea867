/*
 * Indexes the lines of a return by register, group, period and code, and gives formulas their
 * values. Inicia must come first: it keeps the two sources and works out which registers open a
 * period. For a line, Lugar_De finds the period and group, Linha_Da_Tabela the table row, and
 * Indexa files it under a key that Procura and Valor rebuild when reading. Encerra drops the index
 * and the pointers, after which the lookups have nothing to read from.
 */
#include "dinamica/fonte_da_geracao.h"

#include "base/datas.h"

#include <array>

#include "dinamica/valor_linha.h"

namespace fiscarel::dinamica {

using acervo::Id, acervo::nenhum;

namespace {

// Field `nome` of a register (1 = the first after REG); 0 when it has none.
int campo_de(const leiaute::Registro &registro, std::string_view nome) {
  for (int i = 0; i < registro.quantidade_campos; ++i)
    if (nome == registro.campos[i].nome) return i + 1;
  return 0;
}

std::string chave(std::string_view registro, Id grupo, std::string_view periodo,
                  std::string_view codigo) {
  // The bars keep neighbouring parts apart, so that group 1 with period "2" cannot read like group
  // 12 with none. A key looks like "M300|12|A01|175".
  std::string texto(registro);
  texto += '|';
  texto += std::to_string(grupo);
  texto += '|';
  texto += periodo;
  texto += '|';
  texto += codigo;
  return texto;
}

} // namespace

void Fonte_Da_Geracao::Inicia(const acervo::Acervo &acervo, const Leiaute_Dinamico &tabelas) {
  // Clears the previous run before anything is set. Of the two arguments just the addresses are
  // kept, so both must outlive the use of this object up to Encerra.
  Encerra();
  acervo_ = &acervo;
  tabelas_ = &tabelas;
  const auto registros = acervo.Leiaute().Registros();
  // Both vectors run parallel to the registers of the layout and are read with a register's
  // number. PER_APUR is tried before MES, so a register with both goes by the first.
  origem_.assign(registros.size(), Origem_Periodo::Nenhuma);
  campo_periodo_.assign(registros.size(), 0);
  for (std::size_t i = 0; i < registros.size(); ++i) {
    // The registers that open a period: L030 ... U030 by PER_APUR; V030
    // and Y680 by the month.
    if (const int campo = campo_de(registros[i], "PER_APUR"); campo > 0) {
      origem_[i] = Origem_Periodo::Per_Apur;
      campo_periodo_[i] = campo;
    } else if (const int mes = campo_de(registros[i], "MES"); mes > 0 && registros[i].nivel > 1) {
      origem_[i] = Origem_Periodo::Mes;
      campo_periodo_[i] = mes;
    }
  }
}

void Fonte_Da_Geracao::Encerra() {
  acervo_ = nullptr;
  tabelas_ = nullptr;
  grupo_ = nenhum;
  // The map holds positions in this list, so the two must be emptied together.
  indexadas_ = {};
  por_chave_ = {};
  origem_ = {};
  campo_periodo_ = {};
}

// Derives the place from the ancestors. Under a parent that opens a period, the period is read
// from it and the grandparent is the candidate group: month "01" gives "A01". Under another parent
// the period is "A00" and the parent itself is the candidate. Without a parent, both stay at their
// defaults.
Lugar Fonte_Da_Geracao::Lugar_De(Id id) const {
  Lugar lugar;
  const Id pai = acervo_->Pai(id);
  if (pai == nenhum) return lugar;
  const int registro_pai = acervo_->Registro(pai);
  Id escopo = pai;
  switch (origem_[registro_pai]) {
  case Origem_Periodo::Per_Apur:
    lugar.periodo = acervo_->Campo(pai, campo_periodo_[registro_pai]);
    escopo = acervo_->Pai(pai);
    break;
  case Origem_Periodo::Mes:
    lugar.periodo = "A" + std::string(acervo_->Campo(pai, campo_periodo_[registro_pai]));
    escopo = acervo_->Pai(pai);
    break;
  case Origem_Periodo::Nenhuma:
    lugar.periodo = "A00";
    break;
  }
  // A block's opener holds one set of lines: no group.
  if (escopo != nenhum && acervo_->Leiaute().registros[acervo_->Registro(escopo)].nivel >= 2)
    lugar.grupo = escopo;
  return lugar;
}

bool Fonte_Da_Geracao::Escrituracao_Valida() const {
  const uint32_t inicio = Data_Numerica(Campo("0000", "DT_INI"));
  const uint32_t fim = Data_Numerica(Campo("0000", "DT_FIN"));
  // Zero marks a date that cannot be used. It is tested by itself because a zero start would pass
  // the comparison.
  return inicio != 0 && fim != 0 && inicio <= fim;
}

// A missing register or field comes back as empty text. For a register with variants, an empty
// qualification or entity kind then chooses no table.
Empresa Fonte_Da_Geracao::Da_Empresa() const {
  return {Campo("0010", "COD_QUALIF_PJ"), Campo("0010", "TIP_ENT"),
          Campo("0020", "IND_ATIV_RURAL")};
}

Escolha Fonte_Da_Geracao::Tabelas_Do_Registro(std::string_view registro, Id pai) const {
  std::string_view metodo;
  // The method stands in the parent row, so each X375 line follows its own X370. Without a parent
  // it stays empty, which names no variant.
  if (registro == "X375" && pai != nenhum) {
    const auto &definicao = acervo_->Leiaute().registros[acervo_->Registro(pai)];
    if (const int campo = campo_de(definicao, "METODO"); campo > 0)
      metodo = acervo_->Campo(pai, campo);
  }
  return Tabelas_Aplicaveis(*tabelas_, registro, Da_Empresa(), metodo);
}

Linha_Aplicavel Fonte_Da_Geracao::Linha_Da_Tabela(Id id, const Lugar &lugar, const Escolha &escolha,
                                                  int &ordem) const {
  ordem = -1;
  const auto &definicao = acervo_->Leiaute().registros[acervo_->Registro(id)];
  const auto codigo = acervo_->Campo(id, campo_de(definicao, "CODIGO"));
  const auto datas = Periodo_De(lugar.periodo, Data_Numerica(Campo("0000", "DT_INI")),
                                Data_Numerica(Campo("0000", "DT_FIN")));
  // A period that yields no dates is searched with zeros at both ends.
  const uint32_t inicio = datas ? datas->inicio : 0, fim = datas ? datas->fim : 0;
  for (int i = 0; i < escolha.quantidade; ++i) {
    const int posicao = Procura_Codigo(*escolha.tabelas[i], codigo, inicio, fim);
    if (posicao < 0) continue;
    // Packs the table's turn above the row position, so sorting by it puts the first table's rows
    // ahead: row 5 of the second table is 65541. This needs row positions below 65536. The first
    // table with the code wins.
    ordem = (i << 16) | posicao;
    return {escolha.tabelas[i], posicao};
  }
  return {};
}

void Fonte_Da_Geracao::Indexa(Id id, const Lugar &lugar, Linha_Aplicavel linha) {
  const std::string_view registro = acervo_->Codigo(id);
  // The size before the insertion is the position the new line will take. A repeated key leaves
  // the map as it was and the line is not added, so the first one stands. The code comes from the
  // table row, so `linha` must be one that was found.
  const auto [achada, nova] = por_chave_.emplace(
      chave(registro, lugar.grupo, lugar.periodo, linha.Linha().Codigo()), indexadas_.size());
  if (nova) indexadas_.push_back({id, lugar.grupo, lugar.periodo, linha});
}

const Linha_Indexada *Fonte_Da_Geracao::Procura(std::string_view registro, Id grupo,
                                                std::string_view periodo,
                                                std::string_view codigo) const {
  const auto achada = por_chave_.find(chave(registro, grupo, periodo, codigo));
  // Points into the indexed list, so do not hold it across another Indexa.
  return achada == por_chave_.end() ? nullptr : &indexadas_[achada->second];
}

bool Fonte_Da_Geracao::Tem_Periodo(std::string_view registro, std::string_view periodo) const {
  const auto &leiaute = acervo_->Leiaute();
  const int indice = leiaute.Indice(registro);
  if (indice < 0 || leiaute.registros[indice].pai < 0) return false;
  const int pai = leiaute.registros[indice].pai;
  // Mirrors Lugar_De: lines whose parent opens no period are all filed under "A00". Otherwise some
  // parent row must carry the period, with month "01" matching "A01".
  if (origem_[pai] == Origem_Periodo::Nenhuma) return periodo == "A00";
  for (const Id id : acervo_->Do_Registro(pai)) {
    const auto valor = acervo_->Campo(id, campo_periodo_[pai]);
    if (origem_[pai] == Origem_Periodo::Per_Apur
            ? valor == periodo
            : periodo.size() == 3 && periodo[0] == 'A' && periodo.substr(1) == valor)
      return true;
  }
  return false;
}

Id Fonte_Da_Geracao::Grupo_Corrente(std::string_view registro) const {
  const auto &leiaute = acervo_->Leiaute();
  const int indice = leiaute.Indice(registro);
  if (indice < 0 || leiaute.registros[indice].pai < 0) return nenhum;
  // Climbs the layout by the same steps with which Lugar_De climbs the rows; if the two differed,
  // lines would be filed under one group and sought under another. The last row of the scope
  // register is the current group.
  int escopo = leiaute.registros[indice].pai;
  if (origem_[escopo] != Origem_Periodo::Nenhuma) escopo = leiaute.registros[escopo].pai;
  if (escopo < 0 || leiaute.registros[escopo].nivel < 2) return nenhum;
  const auto registros = acervo_->Do_Registro(escopo);
  return registros.empty() ? nenhum : registros.back();
}

std::optional<Decimal> Fonte_Da_Geracao::Valor_Do_Registro(Id id) const {
  const auto &registro = acervo_->Leiaute().registros[acervo_->Registro(id)];
  // The registers with tables have at most twelve fields after REG.
  std::array<std::string_view, 16> campos{};
  // Field i + 1 goes to slot i, and the count is held to the array's size so that a longer
  // register cannot write past it.
  const std::size_t quantidade = std::min<std::size_t>(registro.quantidade_campos, campos.size());
  for (std::size_t i = 0; i < quantidade; ++i)
    campos[i] = acervo_->Campo(id, static_cast<int>(i) + 1);
  return Valor_Linha(registro, std::span(campos.data(), quantidade));
}

std::optional<Decimal> Fonte_Da_Geracao::Valor(std::string_view registro, std::string_view periodo,
                                               std::string_view codigo) const {
  // The current group comes first, so its own line hides one of no group with the same key. An
  // absent line gives null, not zero.
  const auto *linha = Procura(registro, grupo_, periodo, codigo);
  // The lines of no group (L300 read by M300) are read from any group.
  if (linha == nullptr && grupo_ != nenhum) linha = Procura(registro, nenhum, periodo, codigo);
  if (linha == nullptr) return std::nullopt;
  return Valor_Do_Registro(linha->id);
}

// Reads the first row of the register. An absent register, an unknown field and a blank field all
// look the same to the caller.
std::string_view Fonte_Da_Geracao::Campo(std::string_view registro, std::string_view campo) const {
  const Id id = acervo_->Primeiro(registro);
  if (id == nenhum) return {};
  const int numero = campo_de(acervo_->Leiaute().registros[acervo_->Registro(id)], campo);
  return numero == 0 ? std::string_view() : acervo_->Campo(id, numero);
}

Fonte_Da_Geracao &Fonte_Ativa() {
  // Built on the first call and shared by all callers, so an Inicia or Encerra made through one
  // reference is seen through the others.
  static Fonte_Da_Geracao fonte;
  return fonte;
}

} // namespace fiscarel::dinamica
