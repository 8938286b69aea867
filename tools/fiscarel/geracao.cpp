#include "geracao.h"

#include <filesystem>
#include <fstream>

#include "execucao.h"
#include "falhas_gravacao.h"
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
  // The run begins by removing its old outputs: an input among them would be lost.
  if (!entrada_fora_das_saidas(opcoes.entrada, opcoes.saida, relato)) return 2;
  Falhas_Gravacao falhas;
  relato.ouve_biblioteca([&falhas](std::string_view mensagem) { falhas.ouve(mensagem); });
  // Batched: one write per 64 KiB of lines instead of three system calls a
  // line. The library tells of a batch it could not write, and which calls
  // it held.
  const int32_t modo = opcoes.linha_a_linha ? FISCAREL_GRAVACAO_LINHA : FISCAREL_GRAVACAO_LOTE;
  if (!inicia_execucao(opcoes.saida, opcoes.tabelas, leiaute, modo)) {
    Define_Modo_Gravacao(FISCAREL_GRAVACAO_LINHA);
    relato.ouve_biblioteca({});
    relato.escreve("fiscarel: a geração não pôde começar.");
    return 2;
  }

  Opcoes_Gerador do_gerador;
  do_gerador.leiaute = leiaute.tipo == Leiaute_Entrada::Tipo::Catalogo ? leiaute.codigo : "";
  do_gerador.erro_txt = fs::path(opcoes.saida) / "erro.txt";
  do_gerador.manter_totais = opcoes.manter_totais;
  Gerador gerador(do_gerador, relato, falhas);
  Progresso progresso(saidas.erros, saidas.terminal, tamanho_do_arquivo(opcoes.entrada));
  relato.acompanha(&progresso);
  le_registros(entrada, do_gerador.leiaute, gerador, &progresso, relato);
  progresso.apaga();
  relato.acompanha(nullptr);

  auto resumo = gerador.conclui();
  Finaliza_SPED();
  Define_Modo_Gravacao(FISCAREL_GRAVACAO_LINHA); // the library's default, for what runs next
  relato.ouve_biblioteca({});
  gerador.registra_falhas(resumo);
  std::error_code erro;
  const auto pasta = fs::absolute(opcoes.saida, erro).lexically_normal();
  resumo.sped = pasta / "SPEDECF.txt";
  resumo.erro = pasta / "erro.txt";
  resumo.log = pasta / "log.txt";
  imprime_resumo(resumo, saidas.saida);
  return codigo_de_saida(resumo);
}

} // namespace ferramenta
