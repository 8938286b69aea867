/*
 * Writes the report as a single JSON object straight to the stream. `inicio` opens the object and
 * the `achados` array, `achado` adds one element per call, and `fim` closes the array and appends
 * the totals, so the output parses only if they are called in that order. The outer structure is
 * written by hand, while texts go through the JSON library, which escapes them.
 */
#include <nlohmann/json.hpp>

#include "visoes.h"

namespace ferramenta {

namespace {

using nlohmann::json;

// Missing values become null, so a finding keeps the same keys whether or not it has a register, a
// field or a line.
json texto_ou_nulo(const std::string &texto) { return texto.empty() ? json() : json(texto); }
json numero_ou_nulo(long numero) { return numero > 0 ? json(numero) : json(); }

// The texts are UTF-8 already (the tool converts every Windows-1252 text it
// reads); a stray byte is replaced rather than stopping the report.
std::string serializa(const json &valor) {
  return valor.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace

void Visao_Json::inicio(const std::string &arquivo, const std::string &leiaute) {
  destino_ << "{\"versao_esquema\":" << versao_esquema_json
           << ",\"arquivo\":" << serializa(json(arquivo))
           << ",\"leiaute\":" << serializa(texto_ou_nulo(leiaute)) << ",\"achados\":[";
}

void Visao_Json::achado(const Achado &achado, std::string_view) {
  json objeto = {{"linha", numero_ou_nulo(achado.linha)},
                 {"registro", texto_ou_nulo(achado.registro)},
                 {"campo", texto_ou_nulo(achado.campo)},
                 {"numero_campo", numero_ou_nulo(achado.numero_campo)},
                 {"valor", texto_ou_nulo(achado.valor)},
                 {"regra", texto_ou_nulo(achado.regra)},
                 {"mensagem", achado.mensagem},
                 {"etapa", nome(achado.etapa)},
                 {"gravidade", nome(achado.gravidade)},
                 {"causa", numero_ou_nulo(achado.causa)}};
  // The comma goes before each element but the first, because when one is written it is not known
  // whether another will follow.
  destino_ << (primeiro_ ? "" : ",") << serializa(objeto);
  primeiro_ = false;
}

void Visao_Json::fim(const Resumo &resumo) {
  // Of a run that did not end, nothing is said of the file as a whole.
  const bool importaria = concluida(resumo) && resumo.erros_importacao == 0;
  // `transmitiria` builds on `importaria`: with no import errors and two validation errors the
  // first is false and the second true, and an unfinished run makes both false.
  const json figuras = {{"registros_lidos", resumo.lidas},
                        {"aceitos", resumo.aceitas},
                        {"aceitos_com_avisos", resumo.com_observacoes},
                        {"recusados", resumo.recusadas},
                        {"nao_gravados", resumo.nao_gravadas},
                        {"ilegiveis", resumo.ilegiveis},
                        {"linhas_em_branco", resumo.em_branco},
                        {"bloco_9_da_entrada", resumo.substituidas},
                        {"erros_importacao", resumo.erros_importacao},
                        {"erros_validacao", resumo.erros_validacao},
                        {"avisos", resumo.avisos},
                        {"achados", resumo.achados},
                        {"achados_listados", resumo.achados_listados},
                        {"regras_de_validacao", resumo.regras_de_validacao},
                        {"tabelas_dinamicas", resumo.tabelas_dinamicas},
                        {"validacao_feita", validacao_feita(resumo)},
                        {"importaria", importaria},
                        {"transmitiria", importaria && resumo.erros_validacao == 0},
                        {"resultado", veredito(resumo)}};
  // Created as an array explicitly, so that an empty list is written as [] and not as null.
  json calculados = json::array();
  for (const auto &imposto : resumo.calculados)
    calculados.push_back({{"registro", imposto.registro},
                          {"periodo", imposto.periodo},
                          {"codigo", imposto.codigo},
                          {"descricao", imposto.descricao},
                          {"valor", imposto.valor}});
  destino_ << "],\"calculados\":" << serializa(calculados) << ",\"resumo\":" << serializa(figuras)
           << "}\n";
}

} // namespace ferramenta
