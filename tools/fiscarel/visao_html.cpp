/*
 * Produces the HTML report in one go at the end: `inicio` and `achado` only store what they
 * receive, and `fim` writes the page. Before writing, `fim` reads the input again for line texts
 * that did not come with their findings, then sorts the findings by group, block, register and
 * line. The nested headings depend on that order, since a heading opens whenever its value differs
 * from the previous item's. Stored texts stay raw until they are written, and are escaped at that
 * point.
 */
#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "fiscarel.h"
#include "leitor_linhas.h"
#include "texto.h"
#include "visoes.h"

namespace ferramenta {

namespace {

// Works on single bytes, which is sound for UTF-8 because the bytes of a multi-byte character are
// all 0x80 or above and match no case. Apostrophes pass unchanged, so an attribute holding the
// result must be enclosed in double quotes. Apply it once only: a second pass would turn "&lt;"
// into "&amp;lt;".
std::string escapa(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size());
  for (const char c : texto) {
    switch (c) {
    case '&':
      saida += "&amp;";
      break;
    case '<':
      saida += "&lt;";
      break;
    case '>':
      saida += "&gt;";
      break;
    case '"':
      saida += "&quot;";
      break;
    default:
      saida += c;
    }
  }
  return saida;
}

// The line with field `numero` (1 = the first after REG) marked.
std::string linha_marcada(std::string_view texto, int numero) {
  // Zero stands for a finding that names no field: the line is shown without a mark.
  if (numero <= 0) return escapa(texto);
  std::size_t inicio = 0;
  // The field starts after the (numero + 1)-th "|": one opens the line, one
  // follows REG.
  for (int barras = 0; barras < numero + 1; ++barras) {
    // For "|K155|1.01|200|" and field 2, three bars are passed, at 0, 5 and 10, so the field
    // starts at 11 and the mark falls on "200". A line with too few bars comes back unmarked.
    const auto barra = texto.find('|', inicio);
    if (barra == std::string_view::npos) return escapa(texto);
    inicio = barra + 1;
  }
  auto fim = texto.find('|', inicio);
  // A last field with no closing bar runs to the end of the line.
  if (fim == std::string_view::npos) fim = texto.size();
  // The cuts are made on the raw text and each piece is escaped afterwards. Escaping first would
  // shift the positions, and escaping the joined result would turn the mark tags into visible
  // text.
  return escapa(texto.substr(0, inicio)) + "<mark>" + escapa(texto.substr(inicio, fim - inicio)) +
         "</mark>" + escapa(texto.substr(fim));
}

// Errors first (import, then validation), then warnings.
int ordem(const Achado &achado) {
  // The result is also the index into `titulos` in `fim`, so the two must change together.
  if (!achado.erro()) return 2;
  return achado.etapa == Etapa::Importacao ? 0 : 1;
}

// The block is the first character of the register. A finding without a register gets an empty
// block, which sorts ahead of the others in its group and is headed "Arquivo".
std::string bloco_de(const Achado &achado) {
  return achado.registro.empty() ? std::string() : achado.registro.substr(0, 1);
}

// The class names must match those `fim` writes, and the ones on a finding come from `nome`
// applied to its gravity and stage. The plain `.achado` border has the colour of warnings; the
// more specific error rules override it.
const char *css = R"(
:root{--erro:#b3261e;--validacao:#8a4b00;--aviso:#5f5f00;--fundo:#fafafa;--linha:#e8e8e8}
*{box-sizing:border-box}
body{font-family:system-ui,-apple-system,"Segoe UI",Roboto,"DejaVu Sans",sans-serif;margin:0;
 padding:1rem;background:var(--fundo);color:#1c1c1c;line-height:1.4;max-width:70rem;margin:auto}
h1{font-size:1.4rem;margin:.2rem 0;word-break:break-all}
h2{font-size:1.2rem;border-bottom:2px solid #ccc;padding-bottom:.2rem;margin-top:1.6rem}
h3{font-size:1.05rem;margin:1rem 0 .4rem}
h4{font-size:1rem;margin:.6rem 0 .3rem;font-family:monospace}
.veredito{font-weight:bold;padding:.6rem;border-radius:.4rem;background:#e6f4ea}
.veredito.importacao{background:#fce8e6;color:var(--erro)}
.veredito.validacao{background:#fef0e1;color:var(--validacao)}
.contagens{display:flex;flex-wrap:wrap;gap:.5rem;list-style:none;padding:0}
.contagens li{background:#fff;border:1px solid var(--linha);border-radius:.4rem;padding:.4rem .7rem}
.contagens b{font-size:1.2rem}
.achado{background:#fff;border:1px solid var(--linha);border-left:.35rem solid var(--aviso);
 border-radius:.3rem;padding:.5rem .7rem;margin:.4rem 0;break-inside:avoid}
.achado.erro.importacao{border-left-color:var(--erro)}
.achado.erro.validacao{border-left-color:var(--validacao)}
.onde{font-size:.85rem;color:#555;margin:0}
.mensagem{margin:.25rem 0}
.linha{font-family:"DejaVu Sans Mono",monospace;font-size:.85rem;background:#f3f3f3;padding:.3rem;
 overflow-x:auto;white-space:pre-wrap;word-break:break-all;margin:.3rem 0 0}
mark{background:#ffd54f;color:#000;font-weight:bold}
.causa{font-size:.85rem;margin:.2rem 0 0}
table.calculados{border-collapse:collapse;background:#fff;margin:.6rem 0;width:100%}
table.calculados caption{text-align:left;font-weight:bold;padding:.3rem 0}
table.calculados th,table.calculados td{border:1px solid var(--linha);padding:.3rem .5rem;
 text-align:left;vertical-align:top}
table.calculados td.valor{text-align:right;font-variant-numeric:tabular-nums;white-space:nowrap}
footer{margin-top:2rem;font-size:.8rem;color:#666}
@media (max-width:40rem){body{padding:.5rem}.contagens li{flex:1 1 45%}}
@media print{body{background:#fff;max-width:none}.achado{border-color:#999}
 a{color:inherit;text-decoration:none}}
)";

} // namespace

void Visao_Html::inicio(const std::string &arquivo, const std::string &leiaute) {
  arquivo_ = arquivo;
  leiaute_ = leiaute;
}

void Visao_Html::achado(const Achado &achado, std::string_view texto_linha) {
  // Both are copied, since the text is only a view and is needed again in `fim`, long after this
  // call.
  itens_.push_back({achado, std::string(texto_linha)});
}

void Visao_Html::fim(const Resumo &resumo) {
  // Lines whose text was not at hand when their finding came: read again.
  std::set<long> faltam;
  // Findings without a line number have nothing to look up. The set keeps one entry for a line
  // with several findings, and its order gives the last line needed.
  for (const auto &item : itens_)
    if (item.texto.empty() && item.achado.linha > 0) faltam.insert(item.achado.linha);
  // With the error code, a failed query answers false instead of throwing. An input that is not a
  // regular file is not read again; its texts stay empty and those findings are written without
  // their line.
  std::error_code erro;
  if (!faltam.empty() && std::filesystem::is_regular_file(entrada_, erro)) {
    std::map<long, std::string> lidas;
    std::ifstream arquivo(entrada_, std::ios::binary);
    Leitor_Linhas leitor(arquivo);
    std::string linha;
    for (auto lido = leitor.proxima(linha);
         lido != Leitor_Linhas::Resultado::Fim && leitor.numero() <= *faltam.rbegin();
         lido = leitor.proxima(linha))
      if (lido == Leitor_Linhas::Resultado::Linha && faltam.contains(leitor.numero()))
        lidas.emplace(leitor.numero(), texto_para_mostrar(linha));
    for (auto &item : itens_)
      if (item.texto.empty() && lidas.contains(item.achado.linha))
        item.texto = lidas[item.achado.linha];
  }
  // The sort is stable, so findings on the same line of the same register keep the order in which
  // they arrived.
  std::stable_sort(itens_.begin(), itens_.end(), [](const Item &a, const Item &b) {
    if (ordem(a.achado) != ordem(b.achado)) return ordem(a.achado) < ordem(b.achado);
    if (bloco_de(a.achado) != bloco_de(b.achado)) return bloco_de(a.achado) < bloco_de(b.achado);
    if (a.achado.registro != b.achado.registro) return a.achado.registro < b.achado.registro;
    return a.achado.linha < b.achado.linha;
  });

  auto &saida = destino_;
  // A run that did not finish takes the import colours even with no import error counted. The
  // leading space separates the class from "veredito"; with an empty string only the default green
  // remains.
  const char *classe_veredito = !concluida(resumo) || resumo.erros_importacao > 0 ? " importacao"
                                : resumo.erros_validacao > 0                      ? " validacao"
                                                                                  : "";
  saida << "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n"
        << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        << "<title>Conferência de " << escapa(arquivo_) << "</title>\n<style>" << css
        << "</style>\n</head>\n<body>\n<header>\n<h1>Conferência de <code>" << escapa(arquivo_)
        << "</code></h1>\n";
  if (!leiaute_.empty()) saida << "<p>Leiaute " << escapa(leiaute_) << "</p>\n";
  saida << "<p class=\"veredito" << classe_veredito
        << "\" id=\"veredito\">Resultado: " << escapa(veredito(resumo))
        << "</p>\n<ul class=\"contagens\">\n"
        << "<li>Erros de importação: <b id=\"erros-importacao\">" << resumo.erros_importacao
        << "</b></li>\n<li>Erros de validação: <b id=\"erros-validacao\">" << resumo.erros_validacao
        << "</b></li>\n<li>Avisos: <b id=\"avisos\">" << resumo.avisos
        << "</b></li>\n<li>Registros lidos: <b>" << resumo.lidas << "</b></li>\n</ul>\n";
  if (const auto nota = nota_validacao(resumo); !nota.empty())
    saida << "<p class=\"nota\" id=\"nota-validacao\">" << escapa(nota) << "</p>\n";
  if (!resumo.calculados.empty()) {
    saida << "<table class=\"calculados\" id=\"calculados\">\n<caption>Impostos a pagar "
             "calculados, como o programa oficial os calcula</caption>\n<thead><tr><th>Período"
             "</th><th>Registro</th><th>Linha</th><th>Descrição</th><th>Valor</th></tr></thead>"
             "\n<tbody>\n";
    for (const auto &imposto : resumo.calculados)
      saida << "<tr data-registro=\"" << escapa(imposto.registro) << "\" data-periodo=\""
            << escapa(imposto.periodo) << "\"><td>" << escapa(imposto.periodo) << "</td><td>"
            << escapa(imposto.registro) << "</td><td>" << escapa(imposto.codigo) << "</td><td>"
            << escapa(imposto.descricao) << "</td><td class=\"valor\">"
            << escapa(valor_para_mostrar(imposto.valor)) << "</td></tr>\n";
    saida << "</tbody>\n</table>\n";
  }
  if (resumo.achados_listados < resumo.achados)
    saida << "<p>Listados os primeiros " << resumo.achados_listados << " de " << resumo.achados
          << " achados (--max-erros).</p>\n";
  saida << "</header>\n<main>\n";
  if (itens_.empty()) saida << "<p>Nenhum achado.</p>\n";

  const char *titulos[] = {"Erros de importação", "Erros de validação", "Avisos"};
  int grupo = -1;
  // An empty block or register is a real value, that of findings about the file as a whole, so the
  // starting value has to be something else for the first heading to open.
  std::string bloco = "\x01", registro = "\x01";
  for (const auto &item : itens_) {
    const auto &achado = item.achado;
    if (ordem(achado) != grupo) {
      if (grupo >= 0) saida << "</section>\n";
      grupo = ordem(achado);
      saida << "<section class=\"grupo\">\n<h2>" << titulos[grupo] << "</h2>\n";
      // Both are reset so that headings repeat in each group: if import errors end with K155 and
      // validation errors begin with it, the new section still gets its own "Bloco K" and K155.
      bloco = registro = "\x01";
    }
    if (bloco_de(achado) != bloco) {
      bloco = bloco_de(achado);
      registro = "\x01";
      saida << "<h3>" << (bloco.empty() ? std::string("Arquivo") : "Bloco " + escapa(bloco))
            << "</h3>\n";
    }
    if (achado.registro != registro) {
      registro = achado.registro;
      if (!registro.empty()) saida << "<h4>" << escapa(registro) << "</h4>\n";
    }
    saida << "<article class=\"achado " << nome(achado.gravidade) << ' ' << nome(achado.etapa)
          << "\"";
    if (achado.linha > 0) saida << " data-linha=\"" << achado.linha << "\"";
    saida << ">\n<p class=\"onde\">";
    if (achado.linha > 0) saida << "Linha " << achado.linha << " · ";
    if (!achado.campo.empty())
      saida << escapa(achado.campo) << " (campo " << achado.numero_campo << ") · ";
    saida << escapa(descricao(achado));
    if (!achado.regra.empty()) saida << " · " << escapa(achado.regra);
    saida << "</p>\n<p class=\"mensagem\">" << escapa(achado.mensagem) << "</p>\n";
    if (!item.texto.empty())
      saida << "<pre class=\"linha\">" << linha_marcada(item.texto, achado.numero_campo)
            << "</pre>\n";
    if (achado.causa > 0)
      saida << "<p class=\"causa\">Consequência da linha " << achado.causa << "</p>\n";
    saida << "</article>\n";
  }
  // The loop closes a section only when the next one opens, so the last is closed here. With no
  // findings none was opened.
  if (grupo >= 0) saida << "</section>\n";
  saida << "</main>\n<footer>fiscarel " << FISCAREL_VERSAO_MAIOR << '.' << FISCAREL_VERSAO_MENOR
        << "</footer>\n</body>\n</html>\n";
}

} // namespace ferramenta
