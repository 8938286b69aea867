#include "geracao.h"

#include <filesystem>
#include <fstream>

#include "execucao.h"
#include "fiscarel.h"
#include "gerador.h"
#include "leitor_registros.h"
#include "progresso.h"
#include "resumo.h"

namespace ferramenta {

namespace fs = std::filesystem;

int gera(const Opcoes_Geracao &opcoes, Saidas &saidas, Relato &relato) {
  Leiaute_Entrada leiaute;
  std::ifstream entrada;
  if (!abre_entrada(opcoes.entrada, entrada, leiaute, relato)) return 2;
  if (!inicia_execucao(opcoes.saida, opcoes.tabelas, leiaute)) {
    relato.escreve("fiscarel: a geração não pôde começar.");
    return 2;
  }

  Opcoes_Gerador do_gerador;
  do_gerador.leiaute = leiaute.tipo == Leiaute_Entrada::Tipo::Catalogo ? leiaute.codigo : "";
  do_gerador.erro_txt = fs::path(opcoes.saida) / "erro.txt";
  do_gerador.manter_totais = opcoes.manter_totais;
  Gerador gerador(do_gerador, relato);
  Progresso progresso(saidas.erros, saidas.terminal, tamanho_do_arquivo(opcoes.entrada));
  relato.acompanha(&progresso);
  le_registros(entrada, do_gerador.leiaute, gerador, &progresso);
  progresso.apaga();
  relato.acompanha(nullptr);

  auto resumo = gerador.conclui();
  Finaliza_SPED();
  std::error_code erro;
  const auto pasta = fs::absolute(opcoes.saida, erro).lexically_normal();
  resumo.sped = pasta / "SPEDECF.txt";
  resumo.erro = pasta / "erro.txt";
  resumo.log = pasta / "log.txt";
  imprime_resumo(resumo, saidas.saida);
  return codigo_de_saida(resumo);
}

} // namespace ferramenta
