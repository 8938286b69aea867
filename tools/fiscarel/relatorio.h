// The report of a run: every finding goes through here, counted by stage and
// severity, and the first `maximo` are listed in each format asked for
// (console text, JSON, HTML), which are views of the same findings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "achado.h"
#include "resumo.h"

namespace ferramenta {

// One format of the report.
class Visao {
public:
  virtual ~Visao() = default;
  // Before the first finding.
  virtual void inicio(const std::string &arquivo, const std::string &leiaute) = 0;
  // A listed finding and, when the tool has it at hand, the text of its line
  // (UTF-8; empty when not at hand).
  virtual void achado(const Achado &achado, std::string_view texto_linha) = 0;
  // After the last one, with the run's figures.
  virtual void fim(const Resumo &resumo) = 0;
};

class Relatorio {
public:
  explicit Relatorio(long maximo) : maximo_(maximo) {}
  void visao(Visao &visao) { visoes_.push_back(&visao); }

  void inicio(const std::string &arquivo, const std::string &leiaute);
  // `texto_linha`: the text of the record being handled, at line `linha`.
  void recebe(const std::vector<Achado> &achados, long linha, std::string_view texto_linha);
  void fim(Resumo &resumo);

  long erros() const { return erros_; }
  long erros_importacao() const { return erros_importacao_; }

private:
  long maximo_;
  long listados_ = 0, recebidos_ = 0, erros_ = 0, erros_importacao_ = 0;
  std::vector<Visao *> visoes_;
};

} // namespace ferramenta
