#include "geracao.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

#include "falhas_gravacao.h"
#include "fiscarel.h"
#include "leiautes.h"
#include "leitor_linhas.h"
#include "linha_entrada.h"
#include "progresso.h"
#include "resumo.h"
#include "texto.h"

namespace ferramenta {

namespace fs = std::filesystem;

namespace {

std::uintmax_t tamanho(const fs::path &arquivo) {
  std::error_code erro;
  const auto bytes = fs::file_size(arquivo, erro);
  return erro ? 0 : bytes;
}

// X990 of blocks 0 to Y: the closers that carry their block's line count.
bool encerra_bloco(const std::string &codigo) {
  return codigo.size() == 4 && codigo[0] != '9' && codigo.ends_with("990");
}

// 9900, 9990 and 9999 are computed by the library from what it accepted.
bool calculado_pela_biblioteca(const std::string &codigo) {
  return codigo == "9900" || codigo == "9990" || codigo == "9999";
}

std::string campos(int quantidade) {
  return std::to_string(quantidade) + (quantidade == 1 ? " campo" : " campos");
}

class Gerador {
public:
  Gerador(const Opcoes_Geracao &opcoes, Relato &relato, const Falhas_Gravacao &falhas)
      : opcoes_(opcoes), relato_(relato), falhas_(falhas),
        erro_txt_(fs::path(opcoes.saida) / "erro.txt") {}

  // Once an output could not be written, later lines would only make a
  // damaged file look complete: the run stops.
  bool interrompida() const { return resumo_.interrompida_na_linha > 0; }

  void trata(long numero, std::string_view bruta) {
    ++resumo_.lidas;
    const auto texto = para_cp1252(bruta);
    if (!texto.valido) return ignora(numero, texto.problema);
    auto linha = separa_campos(texto.cp1252);
    if (!linha.valida) return ignora(numero, linha.problema);
    if (calculado_pela_biblioteca(linha.codigo)) {
      ++resumo_.substituidas;
      return;
    }
    const auto *leiaute = leiautes_.procura(linha.codigo);
    if (leiaute == nullptr)
      return ignora(numero, "registro desconhecido: " + citacao(linha.codigo));
    if (static_cast<int>(linha.campos.size()) != leiaute->quantidade_campos)
      return ignora(numero, "o registro " + linha.codigo + " tem " +
                                campos(leiaute->quantidade_campos) + " e a linha traz " +
                                std::to_string(linha.campos.size()));
    prepara_datas(*leiaute, linha.campos);
    grava(numero, linha.codigo, linha.campos, *leiaute);
  }

  void linha_longa(long numero) {
    ++resumo_.lidas;
    ignora(numero,
           "linha longa demais (mais de " + std::to_string(tamanho_maximo_linha) + " bytes)");
  }

  // Block 9 as the library computes it, after the input's own 9001 and 9100.
  Resumo conclui() {
    if (!tem_9001_) bloco_9("9001", [] { return Registro9001("0"); });
    bloco_9("9900", Registro9900);
    bloco_9("9990", Registro9990);
    bloco_9("9999", Registro9999);
    return resumo_;
  }

  // After the library's last write (log.txt), which may fail too.
  void registra_falhas(Resumo &resumo) const {
    for (const char *nome : nomes_saidas)
      if (falhas_.falhou(nome)) resumo.saidas_com_falha.insert(nome);
  }

private:
  void ignora(long numero, const std::string &motivo) {
    ++resumo_.ignoradas;
    const auto texto = "linha " + std::to_string(numero) + ": " + motivo;
    relato_.escreve(texto + " (ignorada)");
    if (resumo_.primeiros_motivos.size() < motivos_no_resumo)
      resumo_.primeiros_motivos.push_back(texto);
  }

  void grava(long numero, const std::string &codigo, std::vector<std::string> &campos,
             const Leiaute &leiaute) {
    if (codigo == "9100" && !tem_9001_) bloco_9("9001", [] { return Registro9001("0"); });
    if (falhas_.alguma()) {
      resumo_.interrompida_na_linha = numero;
      ++resumo_.nao_gravadas;
      return;
    }
    if (encerra_bloco(codigo) && !opcoes_.manter_totais) recalcula_total(numero, codigo, campos[0]);
    // When no field can draw an observation, erro.txt need not be measured
    // around the call (two system calls a line).
    const bool sem_observacao = cabe_sem_observacao(leiaute, campos);

    std::vector<const char *> argumentos;
    for (const auto &campo : campos)
      argumentos.push_back(campo.c_str());
    const auto antes = sem_observacao ? 0 : tamanho(erro_txt_);
    const auto falhas_antes = falhas_.quantas();
    const auto sped_antes = falhas_.falhou("SPEDECF.txt");
    const auto resultado =
        Grava_Registro(codigo.c_str(), argumentos.data(), static_cast<int32_t>(argumentos.size()));
    if (falhas_.quantas() != falhas_antes) resumo_.interrompida_na_linha = numero;
    if (resultado != 0 && falhas_.falhou("SPEDECF.txt") && !sped_antes) {
      ++resumo_.nao_gravadas;
      relato_.escreve("linha " + std::to_string(numero) + ": registro " + codigo +
                      " não gravado: SPEDECF.txt não pôde ser gravado");
      return;
    }
    if (resultado != 0) {
      ++resumo_.recusadas;
      relato_.escreve("linha " + std::to_string(numero) + ": registro " + codigo +
                      " recusado (veja erro.txt)");
      return;
    }
    ++resumo_.aceitas;
    // An accepted line writes to erro.txt only when it has observations.
    if (!sem_observacao && tamanho(erro_txt_) != antes) ++resumo_.com_observacoes;
    ++aceitas_no_bloco_[static_cast<unsigned char>(codigo[0])];
    if (codigo == "9001") tem_9001_ = true;
  }

  // The closer counts the lines accepted in its block, itself included.
  void recalcula_total(long numero, const std::string &codigo, std::string &total) {
    const auto calculado =
        std::to_string(aceitas_no_bloco_[static_cast<unsigned char>(codigo[0])] + 1);
    if (total == calculado) return;
    ++resumo_.totais_corrigidos;
    relato_.escreve("linha " + std::to_string(numero) + ": total do " + codigo + " " +
                    citacao(total) + " recalculado para " + calculado +
                    " (linhas aceitas no bloco)");
    total = calculado;
  }

  template <typename Escritor> void bloco_9(const char *codigo, Escritor escritor) {
    if (falhas_.alguma()) {
      resumo_.bloco_9_completo = false;
      return;
    }
    const auto antes = tamanho(erro_txt_);
    if (escritor() != 0) {
      resumo_.bloco_9_completo = false;
      relato_.escreve(std::string("fiscarel: o registro ") + codigo + " calculado não foi gravado" +
                      (falhas_.alguma() ? "" : " (veja erro.txt)"));
    } else if (tamanho(erro_txt_) != antes) {
      resumo_.bloco_9_com_observacoes = true;
    }
    if (std::string_view(codigo) == "9001") tem_9001_ = true;
  }

  const Opcoes_Geracao &opcoes_;
  Relato &relato_;
  const Falhas_Gravacao &falhas_;
  fs::path erro_txt_;
  Leiautes leiautes_;
  Resumo resumo_;
  std::array<long, 256> aceitas_no_bloco_{};
  bool tem_9001_ = false;
};

} // namespace

int gera(const Opcoes_Geracao &opcoes, Saidas &saidas, Relato &relato) {
  std::error_code erro;
  std::ifstream entrada;
  if (!fs::is_directory(opcoes.entrada, erro)) entrada.open(opcoes.entrada, std::ios::binary);
  if (!entrada.is_open()) {
    relato.escreve("fiscarel: não foi possível ler o arquivo de entrada " + opcoes.entrada);
    return 2;
  }
  // The run begins by removing its old outputs: an input among them would be lost.
  for (const char *nome : nomes_saidas) {
    if (fs::equivalent(opcoes.entrada, fs::path(opcoes.saida) / nome, erro)) {
      relato.escreve("fiscarel: o arquivo de entrada é o " + std::string(nome) +
                     " da pasta de saída, que a geração substituiria; use outra pasta de saída.");
      return 2;
    }
  }
  Falhas_Gravacao falhas;
  relato.ouve_biblioteca([&falhas](std::string_view mensagem) { falhas.ouve(mensagem); });
  if (Inicia_SPED(opcoes.saida.c_str(), opcoes.tabelas.c_str()) != 0) {
    relato.ouve_biblioteca({});
    relato.escreve("fiscarel: a geração não pôde começar.");
    return 2;
  }

  Gerador gerador(opcoes, relato, falhas);
  Progresso progresso(saidas.erros, saidas.terminal, tamanho(opcoes.entrada));
  relato.acompanha(&progresso);
  Leitor_Linhas leitor(entrada);
  std::string linha;
  for (auto lido = leitor.proxima(linha); lido != Leitor_Linhas::Resultado::Fim;
       lido = leitor.proxima(linha)) {
    if (lido == Leitor_Linhas::Resultado::Longa_Demais)
      gerador.linha_longa(leitor.numero());
    else
      gerador.trata(leitor.numero(), linha);
    if (gerador.interrompida()) {
      relato.escreve("fiscarel: geração interrompida na linha " + std::to_string(leitor.numero()) +
                     ": um arquivo de saída não pôde ser gravado.");
      break;
    }
    progresso.avanca(leitor.numero(), leitor.bytes_lidos());
  }
  progresso.apaga();
  relato.acompanha(nullptr);

  auto resumo = gerador.conclui();
  Finaliza_SPED();
  relato.ouve_biblioteca({});
  gerador.registra_falhas(resumo);
  const auto pasta = fs::absolute(opcoes.saida, erro).lexically_normal();
  resumo.sped = pasta / "SPEDECF.txt";
  resumo.erro = pasta / "erro.txt";
  resumo.log = pasta / "log.txt";
  imprime_resumo(resumo, saidas.saida);
  return codigo_de_saida(resumo);
}

} // namespace ferramenta
