/*
 * Reads a return record by record and feeds it to the library, to write the outputs into a folder
 * or, with no output folder, just to check it. The paths are checked first, the first line that is
 * not blank then picks the layout, the report's views are attached, and after that the library
 * starts. Leitor_Registros splits the input, the Gerador handles each result and the findings
 * reach the views through the Relatorio. The library's write mode and calculation setting, and the
 * listener on relato, outlast a run, so they are put back both after a failed start and at the
 * normal end.
 */
#include "execucao.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "falhas_gravacao.h"
#include "fiscarel.h"
#include "gerador.h"
#include "leiaute_entrada.h"
#include "leiautes.h"
#include "leitor_registros.h"
#include "progresso.h"
#include "saidas_provisorias.h"
#include "texto.h"
#include "visoes.h"

namespace ferramenta {

namespace fs = std::filesystem;

namespace {

bool entrada_padrao(const std::string &caminho) { return caminho == "-"; }

// Why a file cannot be read, in the user's words.
std::string motivo_leitura(const std::string &caminho, int erro_abertura) {
  // The path is looked at again after the failed open, so that a missing file and a folder get
  // their own words. The error number counts only for something that exists and is not a folder.
  std::error_code erro;
  const auto estado = fs::status(caminho, erro);
  if (!fs::exists(estado)) return "o arquivo não existe";
  if (fs::is_directory(estado)) return "é uma pasta, não um arquivo";
  if (erro_abertura == EACCES) return "sem permissão de leitura";
  return erro_abertura != 0 ? std::strerror(erro_abertura) : "erro de leitura";
}

bool abre(const std::string &caminho, std::ifstream &arquivo, Relato &relato) {
  std::error_code erro;
  // Cleared so that an error left by an earlier call is not given as the reason for this one.
  errno = 0;
  // Some systems let a folder be opened as a stream and fail only when it is read, so a folder is
  // never opened and falls through to the message.
  if (!fs::is_directory(caminho, erro)) arquivo.open(caminho, std::ios::binary);
  if (arquivo.is_open()) return true;
  relato.escreve("fiscarel: não foi possível ler o arquivo de entrada " + visivel(caminho) + ": " +
                 motivo_leitura(caminho, errno));
  return false;
}

// False, with the message said, when the input is one of the outputs of the
// folder, which the run would remove as it begins.
bool entrada_fora_das_saidas(const std::string &entrada, const std::string &saida, Relato &relato) {
  std::error_code erro;
  for (const char *nome : nomes_saidas) {
    // Compares the files themselves, not the spelling of the paths, so a link or a relative path
    // to an output is caught too. An output that does not exist yet gives an error, which counts
    // as no match.
    if (fs::equivalent(entrada, fs::path(saida) / nome, erro)) {
      relato.escreve("fiscarel: o arquivo de entrada é o " + std::string(nome) +
                     " da pasta de saída, que a geração substituiria; use outra pasta de saída.");
      return false;
    }
  }
  return true;
}

bool saida_utilizavel(const std::string &saida, Relato &relato) {
  std::error_code erro;
  // A folder that does not exist yet is accepted; only an existing path that is not a folder is
  // refused.
  if (fs::exists(saida, erro) && !fs::is_directory(saida, erro)) {
    relato.escreve("fiscarel: --saida " + visivel(saida) + " é um arquivo, não uma pasta.");
    return false;
  }
  return true;
}

// False, with the message said, when the report would take the place of the
// input, of a reference table or of an output of the run: checked before
// anything is written.
bool relatorio_em_lugar_proprio(const Opcoes_Execucao &opcoes, Relato &relato) {
  if (opcoes.relatorio.empty()) return true;
  // Answers false each time, so that a caller can give the message and return in one statement.
  const auto recusa = [&](const std::string &o_que) {
    relato.escreve("fiscarel: o relatório " + visivel(opcoes.relatorio) + " é " + o_que +
                   "; grave o relatório em outro arquivo.");
    return false;
  };
  if (!entrada_padrao(opcoes.entrada) && mesmo_arquivo(opcoes.relatorio, opcoes.entrada))
    return recusa("o arquivo de entrada, que ele substituiria");
  // A check has no output folder, hence no outputs the report could collide with.
  if (!opcoes.saida.empty())
    for (const char *nome : nomes_saidas)
      if (mesmo_arquivo(opcoes.relatorio, fs::path(opcoes.saida) / nome))
        return recusa("o " + std::string(nome) + " da pasta de saída, que a geração grava");
  for (const char *tabela : {"cfop.res", "municipio.res", "ncm.res", "pais.res"})
    if (mesmo_arquivo(opcoes.relatorio, fs::path(opcoes.tabelas) / tabela))
      return recusa("a tabela " + std::string(tabela) + " de --tabelas, que a ferramenta lê");
  return true;
}

// False, with the message said, when the input is UTF-16, which the tool
// does not read.
bool entrada_legivel(const Opcoes_Execucao &opcoes, Marca_Codificacao marca, Relato &relato) {
  const bool little_endian = marca == Marca_Codificacao::Utf16_Little_Endian;
  if (!little_endian && marca != Marca_Codificacao::Utf16_Big_Endian) return true;
  relato.escreve((entrada_padrao(opcoes.entrada)
                      ? std::string("fiscarel: a entrada padrão")
                      : "fiscarel: o arquivo de entrada " + visivel(opcoes.entrada)) +
                 " está em UTF-16 (" + (little_endian ? "little-endian" : "big-endian") +
                 "); a ferramenta lê UTF-8 ou Windows-1252: salve-o numa dessas codificações.");
  return false;
}

bool inicia_execucao(const std::string &saida, const std::string &tabelas,
                     const Leiaute_Entrada &leiaute, int32_t modo, bool calcular) {
  // The write mode and the calculation are set before the library starts. A failure at any step
  // answers false with the earlier settings still in force, so the caller has to restore the
  // defaults. A catalogue layout starts through Inicia_ECF, which takes its code; any other starts
  // through Inicia_SPED, which takes none.
  if (Define_Modo_Gravacao(modo) != 0) return false;
  if (Define_Calculo(calcular ? FISCAREL_CALCULO_LINHAS : FISCAREL_CALCULO_NENHUM) != 0)
    return false;
  if (leiaute.tipo == Leiaute_Entrada::Tipo::Catalogo)
    return Inicia_ECF(saida.c_str(), tabelas.c_str(), leiaute.codigo.c_str()) == 0;
  return Inicia_SPED(saida.c_str(), tabelas.c_str()) == 0;
}

// The report's formats, as the options ask.
struct Visoes {
  // Owns the views. The page and its file are used only when opcoes.relatorio is given, and the
  // file has to stay open for as long as the page view writes to it.
  std::unique_ptr<Visao> principal, pagina;
  std::ofstream arquivo_pagina;
};

bool monta_visoes(const Opcoes_Execucao &opcoes, bool conferencia, Saidas &saidas, Relato &relato,
                  Relatorio &relatorio, Visoes &visoes) {
  const fs::path entrada = entrada_padrao(opcoes.entrada) ? fs::path() : fs::path(opcoes.entrada);
  if (opcoes.formato == "json") {
    visoes.principal = std::make_unique<Visao_Json>(saidas.saida);
  } else if (opcoes.formato == "html") {
    visoes.principal = std::make_unique<Visao_Html>(saidas.saida, entrada);
  } else if (conferencia) {
    // In text, the findings of a check are written straight to the report's output, while those of
    // gerar go through relato like the tool's other messages.
    visoes.principal = std::make_unique<Visao_Texto>(
        [&saidas](std::string_view linha) { saidas.saida << linha << '\n'; }, true);
  } else {
    visoes.principal = std::make_unique<Visao_Texto>(
        [&relato](std::string_view linha) { relato.escreve(linha); }, false);
  }
  relatorio.visao(*visoes.principal);
  if (!opcoes.relatorio.empty()) {
    // Opening empties an existing file at once, so relatorio_em_lugar_proprio must have accepted
    // the path before this point.
    visoes.arquivo_pagina.open(opcoes.relatorio, std::ios::binary | std::ios::trunc);
    if (!visoes.arquivo_pagina.is_open()) {
      relato.escreve("fiscarel: não foi possível gravar o relatório " + visivel(opcoes.relatorio));
      return false;
    }
    visoes.pagina = std::make_unique<Visao_Html>(visoes.arquivo_pagina, entrada);
    relatorio.visao(*visoes.pagina);
  }
  return true;
}

// What a return without a 0000 gets: one import error, and no run. A line
// with no end, before any record, is that error and the only line read.
int sem_abertura(const Opcoes_Execucao &opcoes, const Leitor_Registros &leitor,
                 Leitor_Registros::Resultado lido, bool conferencia, Relatorio &relatorio,
                 Saidas &saidas) {
  const bool vazio = lido == Leitor_Registros::Resultado::Fim;
  const bool interrompida = lido == Leitor_Registros::Resultado::Interrompida;
  Resumo resumo;
  resumo.arquivo = opcoes.entrada;
  Achado achado;
  achado.linha = vazio ? 0 : leitor.primeira_linha();
  if (interrompida) {
    achado.regra = "LINHA_SEM_FIM";
    achado.mensagem = motivo_linha_sem_fim(leitor.bytes_lidos());
    // Only this case counts a line as read, and the same line as unreadable; the other two leave
    // both counts at their defaults.
    resumo.lidas = resumo.ilegiveis = 1;
  } else {
    achado.registro = "0000";
    achado.regra = vazio ? "ARQUIVO_VAZIO" : "ARQUIVO_SEM_0000";
    achado.mensagem = vazio ? "o arquivo não tem registros: a escrituração começa pelo 0000"
                            : "a escrituração começa pelo 0000, e a primeira linha não o é";
  }
  relatorio.inicio(opcoes.entrada, "");
  relatorio.recebe({achado}, 0, {});
  resumo.erros_importacao = 1;
  relatorio.fim(resumo);
  // The other formats are complete once relatorio.fim has run; only text gets a closing summary
  // after it.
  if (opcoes.formato == "texto") {
    if (conferencia)
      imprime_resumo_conferencia(resumo, saidas.saida);
    else
      saidas.saida << "Resultado: " << veredito(resumo) << "\nNenhum arquivo foi gerado.\n";
  }
  return 1;
}

} // namespace

int executa_entrada(const Opcoes_Execucao &opcoes, Saidas &saidas, Relato &relato) {
  // The empty output folder is the only thing that tells a check from a generation; every later
  // choice between the two rests on it.
  const bool conferencia = opcoes.saida.empty();
  std::ifstream arquivo;
  if (!entrada_padrao(opcoes.entrada) && !abre(opcoes.entrada, arquivo, relato)) return 2;
  // With standard input, arquivo stays closed and is not used. Otherwise the reader works on
  // arquivo, which must live as long as leitor does.
  std::istream &entrada = entrada_padrao(opcoes.entrada) ? std::cin : arquivo;
  if (!conferencia && !saida_utilizavel(opcoes.saida, relato)) return 2;
  if (!relatorio_em_lugar_proprio(opcoes, relato)) return 2;

  // The first line that is not blank declares the layout.
  Leitor_Registros leitor(entrada);
  std::vector<std::string> partes;
  std::vector<long> em_branco;
  auto lido = leitor.proximo(partes);
  if (!entrada_legivel(opcoes, leitor.marca(), relato)) return 2;
  for (; lido == Leitor_Registros::Resultado::Em_Branco; lido = leitor.proximo(partes))
    em_branco.push_back(leitor.primeira_linha());
  const auto leiaute = lido == Leitor_Registros::Resultado::Registro ? leiaute_da_linha(partes[0])
                                                                     : Leiaute_Entrada{};
  if (leiaute.tipo == Leiaute_Entrada::Tipo::Nao_Suportado) {
    relato.escreve(
        "fiscarel: linha " + std::to_string(leitor.primeira_linha()) + ": leiaute " +
        visivel(citacao(leiaute.codigo)) +
        " (COD_VER do 0000) não suportado; leiautes suportados: " + nomes_dos_leiautes());
    return 2;
  }

  Relatorio relatorio(opcoes.maximo);
  Visoes visoes;
  // The views come before the test for a missing 0000, because that error is reported through them
  // as well.
  if (!monta_visoes(opcoes, conferencia, saidas, relato, relatorio, visoes)) return 2;
  if (leiaute.tipo == Leiaute_Entrada::Tipo::Sem_0000)
    return sem_abertura(opcoes, leitor, lido, conferencia, relatorio, saidas);

  // conferir writes nothing at all: the library runs without files.
  if (!conferencia && !entrada_padrao(opcoes.entrada) &&
      !entrada_fora_das_saidas(opcoes.entrada, opcoes.saida, relato))
    return 2;
  Falhas_Gravacao falhas;
  // The listener refers to a local object, so each way out from here on must detach it. It is
  // attached before the library starts, so that a write failing during the start is noted too.
  relato.ouve_biblioteca([&falhas](std::string_view mensagem) { falhas.ouve(mensagem); });
  // Batched, gerar makes one write per 64 KiB of lines instead of three
  // system calls a line; the library tells of a batch it could not write.
  const int32_t modo = conferencia            ? FISCAREL_GRAVACAO_NENHUMA
                       : opcoes.linha_a_linha ? FISCAREL_GRAVACAO_LINHA
                                              : FISCAREL_GRAVACAO_LOTE;
  // gerar writes into a temporary folder, its files put in place at the end.
  std::optional<Saidas_Provisorias> provisorias;
  if (!conferencia) {
    std::vector<fs::path> poupar;
    if (!opcoes.relatorio.empty()) poupar.emplace_back(opcoes.relatorio);
    if (!entrada_padrao(opcoes.entrada)) poupar.emplace_back(opcoes.entrada);
    provisorias.emplace(opcoes.saida, poupar);
    if (provisorias->provisoria())
      relato.nomeia_pasta(para_utf8(provisorias->pasta_da_biblioteca()), para_utf8(opcoes.saida));
  }
  // A check passes the empty folder and never turns the calculation on, whatever opcoes.calcular
  // says.
  const bool iniciada =
      inicia_execucao(conferencia ? opcoes.saida : provisorias->pasta_da_biblioteca(),
                      opcoes.tabelas, leiaute, modo, opcoes.calcular && !conferencia);
  if (!iniciada) {
    // The library's defaults, for what runs next.
    Define_Modo_Gravacao(FISCAREL_GRAVACAO_LINHA);
    Define_Calculo(FISCAREL_CALCULO_NENHUM);
    relato.ouve_biblioteca({});
    relato.escreve(conferencia ? "fiscarel: a conferência não pôde começar."
                               : "fiscarel: a geração não pôde começar.");
    return 2;
  }
  const bool catalogo = leiaute.tipo == Leiaute_Entrada::Tipo::Catalogo;
  // This can be set only now, since the layout comes from the first record, which has already been
  // read; it has to be in place before the next one is.
  if (catalogo)
    leitor.textos_longos(marcas_de_fim(leiaute.codigo), codigos_do_leiaute(leiaute.codigo));

  Opcoes_Gerador do_gerador;
  do_gerador.leiaute = leiaute.codigo;
  do_gerador.catalogo = catalogo;
  do_gerador.manter_totais = opcoes.manter_totais;
  do_gerador.conferencia = conferencia;
  do_gerador.calcular = opcoes.calcular && !conferencia;
  do_gerador.marca_utf8 = leitor.marca() == Marca_Codificacao::Utf8;
  relatorio.inicio(opcoes.entrada, leiaute.codigo);
  Gerador gerador(do_gerador, relatorio, relato, falhas);
  for (const long linha : em_branco)
    gerador.em_branco(linha);
  const bool mostra_progresso = !conferencia && opcoes.formato == "texto";
  std::error_code sem_tamanho;
  // For a file whose size cannot be had, file_size answers the largest value of its type, not 0,
  // so the error code decides and 0 is passed on. Standard input also gives 0.
  const auto bytes =
      entrada_padrao(opcoes.entrada) ? 0 : fs::file_size(opcoes.entrada, sem_tamanho);
  Progresso progresso(saidas.erros, saidas.terminal && mostra_progresso, sem_tamanho ? 0 : bytes);
  relato.acompanha(&progresso);
  using Resultado = Leitor_Registros::Resultado;
  // Starts with the result already in lido, the first record, and reads the next one only after
  // handling it; calling proximo first would lose the 0000.
  for (; lido != Resultado::Fim; lido = leitor.proximo(partes)) {
    if (lido == Resultado::Em_Branco)
      gerador.em_branco(leitor.primeira_linha());
    else if (lido == Resultado::Longa_Demais)
      gerador.longo_demais(leitor.primeira_linha());
    else if (lido == Resultado::Sem_Fim)
      gerador.sem_fim(leitor.primeira_linha(), leitor.fim_sem_marca(), partes.front());
    else if (lido == Resultado::Interrompida)
      gerador.sem_fim_de_linha(leitor.primeira_linha(), leitor.bytes_lidos());
    else
      gerador.trata(leitor.primeira_linha(), partes);
    // An interrupted run leaves the loop but not the method, so conclui, the restored defaults and
    // the report still follow.
    if (gerador.interrompida()) {
      relato.escreve("fiscarel: geração interrompida na linha " +
                     std::to_string(leitor.ultima_linha()) + ": " +
                     gerador.motivo_da_interrupcao() + ".");
      break;
    }
    progresso.avanca(leitor.ultima_linha(), leitor.bytes_lidos());
  }
  progresso.apaga();
  // relato outlives progresso, which is local, so it must not keep the pointer.
  relato.acompanha(nullptr);

  // conclui runs with the listener attached and the run's own write mode still set; the defaults
  // return only after it, and the failed outputs are gathered once the listener is gone.
  auto resumo = gerador.conclui();
  Define_Modo_Gravacao(FISCAREL_GRAVACAO_LINHA);
  Define_Calculo(FISCAREL_CALCULO_NENHUM);
  for (int32_t i = 0; i < Info_Quantidade_Calculados(); ++i)
    resumo.calculados.push_back({Info_Calculado_Registro(i), Info_Calculado_Periodo(i),
                                 Info_Calculado_Codigo(i), para_utf8(Info_Calculado_Descricao(i)),
                                 Info_Calculado_Valor(i)});
  relato.ouve_biblioteca({});
  for (const char *nome : nomes_saidas)
    if (falhas.falhou(nome)) resumo.saidas_com_falha.insert(nome);
  if (provisorias) {
    const fs::path pasta = provisorias->pasta_da_biblioteca();
    // A file that could not take its final place stays in the library's folder, and the message
    // says where. It joins the failed writes in the same set, so an output that failed both ways
    // is listed once.
    for (const auto &falha : provisorias->conclui()) {
      relato.escreve("fiscarel: não foi possível pôr o novo " + falha.nome +
                     " no lugar do anterior (" + falha.motivo + "); ele ficou em " +
                     visivel((pasta / falha.nome).string()));
      resumo.saidas_com_falha.insert(falha.nome);
    }
    relato.nomeia_pasta({}, {});
  }
  resumo.arquivo = opcoes.entrada;
  if (!conferencia) {
    std::error_code erro;
    // The report shows full paths without dot steps: from /trabalho, "./a/../final" becomes
    // /trabalho/final, and the first output /trabalho/final/SPEDECF.txt. A check leaves these
    // paths unset.
    const auto pasta = fs::absolute(opcoes.saida, erro).lexically_normal();
    resumo.sped = pasta / "SPEDECF.txt";
    resumo.erro = pasta / "erro.txt";
    resumo.log = pasta / "log.txt";
  }
  // Comes after the failed outputs and the paths are filled in, since the views get the summary
  // here.
  relatorio.fim(resumo);
  // Nothing may follow a JSON or HTML report on the same output, or the document would no longer
  // be well formed.
  if (opcoes.formato == "texto") {
    if (conferencia)
      imprime_resumo_conferencia(resumo, saidas.saida);
    else
      imprime_resumo(resumo, saidas.saida);
  }
  return codigo_de_saida(resumo);
}

} // namespace ferramenta
