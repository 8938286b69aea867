/*
 * Runs the validation rules over one return at a time. Inicia_Geracao prepares the layout's rules
 * and opens the record store for the registers they read, Recebe fills it, and Conclui_Geracao
 * checks the obligations, runs the rules and hands over the findings in line order. Abandona gives
 * up the rules but keeps what the dynamic tables read. The store and the active layout are shared
 * by all these calls, so they must come in that order, and the store stays readable until
 * Encerra_Geracao or the next start.
 */
#include "validacao/motor.h"

#include <algorithm>
#include <optional>

#include "dinamica/conferencia_linhas.h"
#include "texto1252.h"
#include "validacao/condicao.h"
#include "validacao/manual.h"
#include "validacao/regra.h"

namespace fiscarel::validacao {

using namespace literais;

namespace {

// An Obrigacao read for one layout.
struct Obrigacao_Lida {
  // Points into the rule set's own table, which must outlive this reading.
  const Obrigacao *linha;
  int registro;
  int escopo; // the register above `registro` the condition is asked under; -1 the return
  Condicao condicao, filtro;
};

// The rules of one layout, read once.
struct Preparo {
  const leiaute::Leiaute *leiaute = nullptr;
  std::vector<Obrigacao_Lida> obrigacoes;
  std::vector<const Regra *> regras;
  std::vector<std::string_view> guardar;  // the registers the rules read
  std::vector<std::string_view> contados; // and those they only count
};

// The accounting balances: a return holds them by the thousand, and one
// repeated word for word on the next line is kept once, with its count. The
// rules that read them count each record `Vezes` times.
constexpr std::string_view repetiveis[] = {"K155", "K355"};

// Climbs the parents of `de`, so a register does not count as above itself.
bool ancestral(const leiaute::Leiaute &leiaute, int registro, int de) {
  for (int i = leiaute.registros[de].pai; i >= 0; i = leiaute.registros[i].pai)
    if (i == registro) return true;
  return false;
}

// Picks what applies to the layout and collects the registers to store. Whatever a condition, a
// filter or a rule reads has to be in `guardar`, or its records would not be there when the check
// runs. Repeated codes in the list are expected.
Preparo prepara(const leiaute::Leiaute &leiaute) {
  Preparo preparo;
  preparo.leiaute = &leiaute;
  if (!Tem_Regras(leiaute)) return preparo;
  const auto guarda = [&](int indice) {
    preparo.guardar.push_back(leiaute.registros[indice].codigo);
  };
  std::vector<const Conjunto_De_Regras *> aplicados;
  for (const auto &conjunto : Conjuntos_De_Regras())
    if (conjunto.Aplica(leiaute.codigo)) aplicados.push_back(&conjunto);
  for (const auto *conjunto : aplicados)
    for (const auto &linha : conjunto->Obrigacoes()) {
      const int registro = leiaute.Indice(linha.registro);
      auto condicao = Condicao::Le(linha.condicao, leiaute);
      auto filtro = Condicao::Le(linha.filtro, leiaute);
      if (registro < 0 || !condicao || !filtro) continue; // not in this layout
      int escopo = -1;
      // The scope is the deepest register above this one that the condition reads: between
      // ancestors of levels 2 and 3, level 3 wins. Level 0 does not count, so a condition that
      // reads only such registers, or ones outside the ancestry, is asked once for the whole
      // return.
      for (const int usado : condicao->Registros())
        if (ancestral(leiaute, usado, registro) && leiaute.registros[usado].nivel > 0 &&
            (escopo < 0 || leiaute.registros[usado].nivel > leiaute.registros[escopo].nivel))
          escopo = usado;
      for (const int usado : condicao->Registros())
        guarda(usado);
      for (const int usado : filtro->Registros())
        guarda(usado);
      // A plain minimum over the whole return needs only the store's count and first line, so its
      // records are not kept. This is the same test as `contados` in verifica_obrigacao, and the
      // two must change together.
      if (escopo >= 0 || !filtro->Vazia() || linha.quantidade.tipo != Quantidade::Tipo::Minimo)
        guarda(registro);
      preparo.obrigacoes.push_back(
          {&linha, registro, escopo, std::move(*condicao), std::move(*filtro)});
    }
  for (const auto *conjunto : aplicados)
    for (const auto &regra : conjunto->Regras()) {
      const auto registros = Palavras(regra.registros), contados = Palavras(regra.contados);
      // A rule is taken only when the layout has all its registers, so its check can rely on
      // finding their indexes.
      const auto falta = [&](auto codigo) { return leiaute.Indice(codigo) < 0; };
      if (std::any_of(registros.begin(), registros.end(), falta) ||
          std::any_of(contados.begin(), contados.end(), falta))
        continue;
      preparo.regras.push_back(&regra);
      preparo.guardar.insert(preparo.guardar.end(), registros.begin(), registros.end());
      // Here a register the layout lacks is passed over and does not drop the rule, unlike those
      // the rule names itself.
      if (regra.registros_do_manual)
        for (const auto &registro : Registros_Do_Manual(regra.nome))
          if (leiaute.Indice(registro->codigo) >= 0) preparo.guardar.push_back(registro->codigo);
      preparo.contados.insert(preparo.contados.end(), contados.begin(), contados.end());
    }
  // The dynamic tables read the same store: their lines and block 0.
  for (const auto codigo : dinamica::Registros_Lidos(leiaute))
    preparo.guardar.push_back(codigo);
  return preparo;
}

// The layout is recognized by its address, so it must stay in place for the whole process. Each
// Preparo is held by pointer, which keeps the returned references and `ativo` valid when the
// vector grows.
const Preparo &preparo_de(const leiaute::Leiaute &leiaute) {
  // Few layouts: each is read once per process.
  static std::vector<std::unique_ptr<Preparo>> lidos;
  for (const auto &lido : lidos)
    if (lido->leiaute == &leiaute) return *lido;
  lidos.push_back(std::make_unique<Preparo>(prepara(leiaute)));
  return *lidos.back();
}

Acervo acervo;
// Null while no return with rules is open; Recebe, Abandona and Conclui_Geracao then do nothing.
const Preparo *ativo = nullptr;
bool abandonada = false; // an import error: the rules will not run

// Only names that start with REGRA_ are shown in the message; other rules keep their name in the
// finding's own field.
std::string com_nome(std::string mensagem, std::string_view regra) {
  if (regra.starts_with("REGRA_")) mensagem += " (" + std::string(regra) + ")";
  return mensagem;
}

// An Obrigacao over the return or under each record of its scope.
void verifica_obrigacao(const Obrigacao_Lida &lida, const std::vector<bool> &presentes,
                        std::vector<Verificacao::Pendente> &saida) {
  const auto &linha = *lida.linha;
  const auto &leiaute = acervo.Leiaute();
  const std::string codigo = leiaute.registros[lida.registro].codigo;
  struct Contagem {
    int32_t quantidade = 0;
    std::vector<int32_t> linhas; // the first; every one where a maximum names them
  };
  // The records that count, by the record of the scope they are under: the
  // scope's place among its register's records (in file order, so found by
  // halving), the last place for the return as a whole.
  const auto escopos = lida.escopo < 0 ? std::span<const Id>() : acervo.Do_Registro(lida.escopo);
  // One count per scope record, and a last one for the return. For three scope records there are
  // four places, 0 to 3.
  std::vector<Contagem> contagens(escopos.size() + 1);
  const auto lugar = [&](Id escopo) {
    // Needs the scope's records in ascending Id order. An Id not among them goes to the last
    // place, which a scoped obligation never checks.
    const auto achado = std::lower_bound(escopos.begin(), escopos.end(), escopo);
    return achado != escopos.end() && *achado == escopo
               ? static_cast<std::size_t>(achado - escopos.begin())
               : escopos.size();
  };
  const bool todas_as_linhas = linha.quantidade.tipo == Quantidade::Tipo::Maximo;
  const auto conta = [&](Contagem &contagem, Id id) {
    acervo.Cada_Linha(id, [&](int32_t linha) {
      // A record kept once for repeated lines counts once for each of them. Beyond the first, line
      // numbers are kept only for a maximum, which has to name them.
      if (contagem.quantidade++ == 0 || todas_as_linhas) contagem.linhas.push_back(linha);
    });
  };
  const bool contados =
      lida.escopo >= 0 || !lida.filtro.Vazia() || linha.quantidade.tipo != Quantidade::Tipo::Minimo;
  if (contados) {
    for (const Id id : acervo.Do_Registro(lida.registro)) {
      // A negative result means that no alternative of the filter holds for this record, so it
      // does not count.
      if (!lida.filtro.Vazia() && lida.filtro.Avalia(acervo, id) < 0) continue;
      if (lida.escopo >= 0) {
        const Id escopo = acervo.Ascendente(id, lida.escopo);
        if (escopo == nenhum) continue; // out of place: no scope to count it in
        conta(contagens[lugar(escopo)], id);
        continue;
      }
      conta(contagens.back(), id);
    }
  } else if (acervo.Ocorrencias(lida.registro) > 0) {
    // The records may not be in the store here, so the count comes from the totals it keeps for
    // the register.
    contagens.back() = {acervo.Ocorrencias(lida.registro), {acervo.Primeira_Linha(lida.registro)}};
  }

  const auto confere = [&](Id escopo, const Contagem &contagem) {
    // The alternative that held is passed on to Descreve, so the message explains the case that
    // actually applied. If none held, the obligation does not apply to this scope.
    const int alternativa = lida.condicao.Avalia(acervo, escopo);
    if (alternativa < 0) return;
    std::string sujeito = codigo;
    if (!lida.filtro.Vazia()) sujeito += " com " + lida.filtro.Exige();
    std::string onde;
    if (escopo != nenhum)
      onde = std::string(" sob o ") + acervo.Codigo(escopo) + " da linha " +
             std::to_string(acervo.Linha(escopo));
    auto porque = lida.condicao.Descreve(acervo, escopo, alternativa);
    if (!porque.empty()) porque = ": " + porque;
    const auto nota = std::string(*linha.nota ? std::string("; ") + linha.nota : "");
    const int32_t linha_escopo = escopo == nenhum ? 0 : acervo.Linha(escopo);
    const std::string registro_escopo = escopo == nenhum ? codigo : acervo.Codigo(escopo);
    const auto n = linha.quantidade.valor;
    switch (linha.quantidade.tipo) {
    case Quantidade::Tipo::Minimo: {
      if (contagem.quantidade >= n) return;
      // Missing from a return whose records needed it: the structure said so.
      const bool presumido = escopo == nenhum && lida.filtro.Vazia() &&
                             static_cast<std::size_t>(lida.registro) < presentes.size() &&
                             presentes[lida.registro];
      // Silent only when none is there: with a minimum of 2 and one record present, the shortage
      // is still reported.
      if (presumido && contagem.quantidade == 0) return;
      const bool erro = linha.gravidade == Gravidade::Erro;
      std::string mensagem =
          n == 1 ? sujeito + (erro ? " obrigatório"_cp : " esperado") + onde + porque + nota
                 : "Pelo menos " + std::to_string(n) + " " + sujeito + onde + porque + nota +
                       " (há "_cp + std::to_string(contagem.quantidade) + ")";
      saida.push_back({linha_escopo, registro_escopo, linha.regra,
                       com_nome(std::move(mensagem), linha.regra), linha.gravidade});
      return;
    }
    case Quantidade::Tipo::Nenhum: {
      if (contagem.quantidade == 0) return;
      std::string mensagem = sujeito + " não permitido"_cp + onde + porque + nota;
      if (contagem.quantidade > 1)
        mensagem += " (" + std::to_string(contagem.quantidade) + " registros)";
      saida.push_back({contagem.linhas.front(), codigo, linha.regra,
                       com_nome(std::move(mensagem), linha.regra), linha.gravidade});
      return;
    }
    case Quantidade::Tipo::Maximo: {
      if (contagem.quantidade <= n) return;
      std::string mensagem = "No máximo "_cp + std::to_string(n) + " " + sujeito + onde + porque +
                             nota + ": há "_cp + std::to_string(contagem.quantidade) + ", " +
                             Linhas(contagem.linhas);
      saida.push_back({contagem.linhas[n], codigo, linha.regra,
                       com_nome(std::move(mensagem), linha.regra), linha.gravidade});
      return;
    }
    }
  };
  if (lida.escopo < 0) {
    confere(nenhum, contagens.back());
    return;
  }
  // Scopes with no record counted are checked too, which is how a missing one is found.
  for (std::size_t i = 0; i < escopos.size(); ++i)
    confere(escopos[i], contagens[i]);
}

} // namespace

// Field numbers start at 1, so 0 is free to mean not found.
int Verificacao::Campo(std::string_view codigo, std::string_view nome) {
  const int indice = acervo_.Indice(codigo);
  if (indice >= 0) {
    const auto &registro = acervo_.Leiaute().registros[indice];
    for (int i = 0; i < registro.quantidade_campos; ++i)
      if (nome == registro.campos[i].nome) return i + 1;
  }
  // Not an error in the return: the rule runs on to its end, and Conclui_Geracao then discards all
  // its findings.
  aplica_ = false;
  return 0;
}

// Reads from the first record of the register. An absent record gives an empty text and leaves the
// rule in force, while an absent field also marks the rule as not applying.
std::string_view Verificacao::Parametro(std::string_view codigo, std::string_view nome) {
  const int campo = Campo(codigo, nome);
  const Id id = acervo_.Primeiro(codigo);
  return id == nenhum || campo == 0 ? std::string_view() : acervo_.Campo(id, campo);
}

void Verificacao::Achado(int32_t linha, std::string_view registro, std::string mensagem) {
  Achado(linha, registro, std::move(mensagem), gravidade_);
}

void Verificacao::Achado(int32_t linha, std::string_view registro, std::string mensagem,
                         Gravidade gravidade) {
  achados_.push_back(
      {linha, std::string(registro), regra_, com_nome(std::move(mensagem), regra_), gravidade});
}

// Adds the finding first and then fills in the field on the last one added. When the register or
// the field number is not in the layout, the finding stays without a field.
void Verificacao::Achado(int32_t linha, std::string_view registro, No_Campo campo,
                         std::string mensagem) {
  Achado(linha, registro, std::move(mensagem), gravidade_);
  const int indice = acervo_.Indice(registro);
  if (indice < 0 || campo.numero < 1 ||
      campo.numero > acervo_.Leiaute().registros[indice].quantidade_campos)
    return;
  auto &pendente = achados_.back();
  pendente.campo = acervo_.Leiaute().registros[indice].campos[campo.numero - 1].nome;
  pendente.numero_campo = campo.numero;
  pendente.valor.assign(campo.valor);
}

// Repeated, leading and trailing spaces give no empty words, and an empty text gives an empty
// list. The words are views into `texto`, which must outlive them.
std::vector<std::string_view> Palavras(std::string_view texto) {
  std::vector<std::string_view> lista;
  while (!texto.empty()) {
    const auto espaco = texto.find(' ');
    if (espaco != 0) lista.push_back(texto.substr(0, espaco));
    if (espaco == std::string_view::npos) break;
    texto.remove_prefix(espaco + 1);
  }
  return lista;
}

// Names at most five lines: three give "linhas 4, 9 e 12", while seven give the first five and
// then " e mais 2". The " e " before the last number is used only when none is left out.
std::string Linhas(std::span<const int32_t> linhas) {
  constexpr std::size_t citadas = 5;
  if (linhas.empty()) return {};
  std::string texto = linhas.size() == 1 ? "linha " : "linhas ";
  const auto mostradas = std::min(linhas.size(), citadas);
  for (std::size_t i = 0; i < mostradas; ++i) {
    if (i > 0) texto += i + 1 == mostradas && linhas.size() == mostradas ? " e " : ", ";
    texto += std::to_string(linhas[i]);
  }
  if (linhas.size() > mostradas) texto += " e mais " + std::to_string(linhas.size() - mostradas);
  return texto;
}

bool Tem_Regras(const leiaute::Leiaute &leiaute) {
  const auto conjuntos = Conjuntos_De_Regras();
  return std::any_of(conjuntos.begin(), conjuntos.end(), [&](const auto &conjunto) {
    return conjunto.Aplica(leiaute.codigo) &&
           (!conjunto.Obrigacoes().empty() || !conjunto.Regras().empty());
  });
}

// Counts what was prepared, so obligations and rules that the layout cannot take are not included.
int32_t Quantidade_Regras(const leiaute::Leiaute &leiaute) {
  const auto &preparo = preparo_de(leiaute);
  return static_cast<int32_t>(preparo.obrigacoes.size() + preparo.regras.size());
}

// Clears the state of the previous return before testing the layout, so one without rules does not
// leave old records or an old `ativo` behind.
void Inicia_Geracao(const leiaute::Leiaute &leiaute) {
  ativo = nullptr;
  abandonada = false;
  acervo.Encerra();
  if (!Tem_Regras(leiaute)) return;
  ativo = &preparo_de(leiaute);
  acervo.Inicia(leiaute, ativo->guardar, ativo->contados, repetiveis);
}

// Without an active layout the record is not stored and the caller gets `nenhum`.
Id Recebe(int indice, int32_t linha, std::string_view campos, bool recusado) {
  return ativo != nullptr ? acervo.Recebe(indice, linha, campos, recusado) : nenhum;
}

void Abandona() {
  if (ativo == nullptr || abandonada) return;
  abandonada = true;
  // The rules will not run, so the store is narrowed to the registers the dynamic tables still
  // need. A second call changes nothing.
  acervo.Restringe(dinamica::Registros_Lidos(acervo.Leiaute()));
}

void Conclui_Geracao(const std::vector<bool> &presentes) {
  if (ativo == nullptr || abandonada) return;
  std::vector<Verificacao::Pendente> pendentes;
  for (const auto &obrigacao : ativo->obrigacoes)
    verifica_obrigacao(obrigacao, presentes, pendentes);
  for (const auto *regra : ativo->regras) {
    // Each rule gets its own Verificacao, so a missing field in one does not affect the findings
    // of another.
    Verificacao verificacao(acervo, regra->nome, regra->gravidade);
    regra->verifica(verificacao);
    // A field the layout lacks: the rule does not apply to it.
    if (!verificacao.Aplica()) continue;
    for (auto &pendente : verificacao.Achados())
      pendentes.push_back(std::move(pendente));
  }
  // Findings of the whole return first, then in the order of their lines.
  std::stable_sort(pendentes.begin(), pendentes.end(),
                   [](const auto &a, const auto &b) { return a.linha < b.linha; });
  for (const auto &pendente : pendentes) {
    auto &achado =
        achados::Adiciona(pendente.linha, pendente.registro, pendente.regra, pendente.mensagem,
                          achados::Etapa::Validacao, pendente.gravidade);
    achado.campo.assign(pendente.campo);
    achado.numero_campo = pendente.numero_campo;
    achado.valor.assign(pendente.valor);
  }
}

// After this the store is closed, so the reference from Acervo_Da_Geracao must not be used to read
// the return's records.
void Encerra_Geracao() {
  ativo = nullptr;
  acervo.Encerra();
}

const Acervo &Acervo_Da_Geracao() { return acervo; }

} // namespace fiscarel::validacao
