// The formats of the report: text (console and erro.txt's reader), JSON (for
// programs) and HTML (for people: one page, errors first, grouped by block
// and register).
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "relatorio.h"

namespace ferramenta {

// One line per finding: "linha 49: K155: erro de importação: VL_SLD_INI: ...".
std::string linha_do_achado(const Achado &achado);

class Visao_Texto : public Visao {
public:
  // Each finding's line goes to `escreve`; with a heading, the report starts
  // with "Conferência de ARQUIVO (leiaute NNNN)".
  Visao_Texto(std::function<void(std::string_view)> escreve, bool com_cabecalho)
      : escreve_(std::move(escreve)), com_cabecalho_(com_cabecalho) {}
  void inicio(const std::string &arquivo, const std::string &leiaute) override;
  void achado(const Achado &achado, std::string_view texto_linha) override;
  void fim(const Resumo &) override {}

private:
  std::function<void(std::string_view)> escreve_;
  bool com_cabecalho_;
};

// Version of the JSON report's schema (docs/relatorio.schema.json).
inline constexpr int versao_esquema_json = 1;

// One JSON object, written as the findings come: memory does not grow with
// the report.
class Visao_Json : public Visao {
public:
  explicit Visao_Json(std::ostream &destino) : destino_(destino) {}
  void inicio(const std::string &arquivo, const std::string &leiaute) override;
  void achado(const Achado &achado, std::string_view texto_linha) override;
  void fim(const Resumo &resumo) override;

private:
  std::ostream &destino_;
  bool primeiro_ = true;
};

// One self-contained page, written at the end: the listed findings are kept
// (at most --max-erros of them), with the text of their lines. Lines the
// tool no longer has at hand are read again from `entrada` when it is a file.
class Visao_Html : public Visao {
public:
  Visao_Html(std::ostream &destino, std::filesystem::path entrada)
      : destino_(destino), entrada_(std::move(entrada)) {}
  void inicio(const std::string &arquivo, const std::string &leiaute) override;
  void achado(const Achado &achado, std::string_view texto_linha) override;
  void fim(const Resumo &resumo) override;

private:
  struct Item {
    Achado achado;
    std::string texto;
  };
  std::ostream &destino_;
  std::filesystem::path entrada_;
  std::string arquivo_, leiaute_;
  std::vector<Item> itens_;
};

} // namespace ferramenta
