// Records the official program does not take twice: a record repeated with
// the same key under the same parents (the repeat is dropped, a warning), a
// donation registered twice (an error), and a period whose dates fall
// outside the return's (dropped, a warning).
#include <unordered_map>

#include "base/datas.h"
#include "texto1252.h"
#include "validacao/manual.h"
#include "validacao/periodo.h"
#include "validacao/regra.h"

namespace fiscarel::validacao {

using namespace literais;

namespace {

struct Chave {
  std::vector<int> campos;
  std::vector<std::string_view> nomes;
};

// The key of a record and its parent, as one text.
std::string chave_de(Verificacao &v, Id id, const Chave &chave) {
  std::string texto = std::to_string(v.acervo().Pai(id));
  for (const int campo : chave.campos) {
    texto += '|';
    texto += v.Valor(id, campo);
  }
  return texto;
}

std::string descreve_chave(Verificacao &v, Id id, const Chave &chave) {
  std::string texto;
  for (std::size_t i = 0; i < chave.campos.size(); ++i) {
    if (i > 0) texto += ", ";
    texto += chave.nomes[i];
    texto += " = ";
    texto += v.Valor(id, chave.campos[i]);
  }
  return texto;
}

// Each repeat of a key under the same parent, with the line it repeats.
void repetidos(Verificacao &v, std::string_view codigo, const Chave &chave,
               const std::string &efeito) {
  std::unordered_map<std::string, Id> vistos;
  for (const Id id : v.Registros(codigo)) {
    const auto [primeiro, novo] = vistos.emplace(chave_de(v, id, chave), id);
    if (novo) continue;
    const Id pai = v.acervo().Pai(id);
    v.Achado(v.acervo().Linha(id), codigo,
             std::string(codigo) + " repetido" +
                 (pai == nenhum ? std::string()
                                : std::string(" sob o ") + v.acervo().Codigo(pai) + " da linha " +
                                      std::to_string(v.acervo().Linha(pai))) +
                 " com a chave da linha " + std::to_string(v.acervo().Linha(primeiro->second)) +
                 " (" + descreve_chave(v, id, chave) + ")" + efeito);
  }
}

void duplicidade_desprezada(Verificacao &v) {
  for (const auto *registro : Registros_Do_Manual("REGRA_DUPLICIDADE_DESPREZADA")) {
    if (v.acervo().Indice(registro->codigo) < 0) continue; // not in this layout
    Chave chave;
    chave.nomes = Palavras(registro->chave);
    for (const auto nome : chave.nomes)
      chave.campos.push_back(v.Campo(registro->codigo, nome));
    // A register the manual gives no key cannot repeat one.
    if (!chave.campos.empty())
      repetidos(v, registro->codigo, chave, ": a linha será desprezada"_cp);
  }
}

void duplicidade_y730(Verificacao &v) {
  Chave chave;
  for (const char *nome : {"DEDUCAO", "TIPO", "DATA", "DESTINATARIO"}) {
    chave.nomes.push_back(nome);
    chave.campos.push_back(v.Campo("Y730", nome));
  }
  repetidos(v, "Y730", chave, "");
}

// A period whose dates fall outside the return's (0000.DT_INI to DT_FIN)
// is not imported.
void periodo_desprezado(Verificacao &v) {
  const auto inicio = Dia(v.Parametro("0000", "DT_INI"));
  const auto fim = Dia(v.Parametro("0000", "DT_FIN"));
  // A return whose own period ends before it starts has that error already;
  // no period could fall inside it.
  if (!inicio || !fim || *inicio > *fim) return;
  for (const auto *registro : Registros_Do_Manual("REGRA_PERIODO_DESPREZADO")) {
    const int indice = v.acervo().Indice(registro->codigo);
    if (indice < 0) continue;
    const auto &campos = v.acervo().Leiaute().registros[indice];
    // Only registers with dates of their own: the manual lists P200 and S200 too.
    if (campos.data_inicial < 0) continue;
    const int dt_ini = campos.data_inicial, dt_fin = campos.data_final;
    for (const Id id : v.Registros(registro->codigo)) {
      const auto de = Dia(v.Valor(id, dt_ini)), ate = Dia(v.Valor(id, dt_fin));
      if (!de || !ate || (*de >= *inicio && *ate <= *fim)) continue;
      v.Achado(v.acervo().Linha(id), registro->codigo,
               {*de < *inicio ? dt_ini : dt_fin, v.Valor(id, *de < *inicio ? dt_ini : dt_fin)},
               "Período de "_cp + Data_Com_Barras(v.Valor(id, dt_ini)) + " a " +
                   Data_Com_Barras(v.Valor(id, dt_fin)) + " fora do período da escrituração ("_cp +
                   Data_Com_Barras(v.Parametro("0000", "DT_INI")) + " a " +
                   Data_Com_Barras(v.Parametro("0000", "DT_FIN")) +
                   "): a linha será desprezada"_cp);
    }
  }
}

constexpr Regra regras[] = {
    {"REGRA_DUPLICIDADE_DESPREZADA", "", Gravidade::Aviso, duplicidade_desprezada, "", true},
    {"REGRA_DUPLICIDADE_REGI", "Y730", Gravidade::Erro, duplicidade_y730},
    {"REGRA_PERIODO_DESPREZADO", "0000", Gravidade::Aviso, periodo_desprezado, "", true},
};

} // namespace

std::span<const Regra> Regras_Repeticoes() { return regras; }

} // namespace fiscarel::validacao
