// Block 9 counts: 9900, 9990 and 9999 take no argument and derive their lines
// from the accepted-line counters of the catalog. Their rows (bloco_9.h) hold
// their occurrence and single-occurrence check; the calls end like every other
// writer's, through Conclui_Chamada.
#include <string>

#include "base/arquivos.h"
#include "base/execucao.h"
#include "base/normalizacao.h"
#include "base/rastro.h"
#include "classico/conclusao.h"
#include "classico/registros.h"
#include "classico/tabela_registros.h"
#include "importacao/importacao.h"

namespace fiscarel::classico::registros {

using namespace literais;

namespace {

struct Dependencia {
  const char *pai;
  const char *filho;
};

// Parent and child registers that Registro9999 reviews. H005 has no writer,
// so its count stays 0 and every run with E010 lines gets this observation.
constexpr Dependencia Tabela_Dependencias[] = {
    {"H005", "E010"},
};

Registro_Info &info(const char *codigo) { return Tabela_Registros[Indice_Registro(codigo)]; }

Contadores contadores(Registro_Info &registro) {
  return {registro.Qtd_OK, registro.Qtd_Erros, registro.Qtd_Obs, registro.Codigo};
}

// The single line of 9990 or 9999, ready for SPEDECF.txt.
std::string linha_unica(const Registro_Fixo &registro, const std::string &quantidade) {
  std::string linha = "|";
  linha += registro.codigo;
  linha += '|';
  linha += quantidade;
  linha += fim_de_linha;
  return linha;
}

// "-" and a number, the start of an observation. Built in place: GCC 12 at -O3
// flags `"-" + std::to_string(n)` with a false -Wrestrict.
std::string numero_com_traco(int numero) {
  std::string texto(1, '-');
  texto += std::to_string(numero);
  return texto;
}

// One line per register with accepted lines, in catalog order, then the
// lines of 9900, 9990 and 9999; false when any could not be written.
bool escreve_9900(Registro_Info &registro) {
  bool todas_escritas = true;
  for (const auto &entrada : Tabela_Registros) {
    if (entrada.Qtd_OK <= 0) continue;
    if (entrada.Codigo == R9900.codigo) {
      ++registro.Qtd_OK; // stands for the 9900/9900 line written below
      continue;
    }
    std::string codigo = entrada.Codigo;
    std::string quantidade = std::to_string(entrada.Qtd_OK);
    std::string versao, tabela;
    Formata_Texto(codigo, 4, "Registro que será totalizado no próximo campo:           "_cp);
    Formata_Numero(quantidade, 255, "Total de registros do tipo informado no campo anterior:  ");
    Formata_Texto(
        versao, 4,
        "Versão da tabela dinâmica utilizada. Será preenchido somente para registros dinâmicos"_cp);
    Formata_Texto(tabela, 255, "Identificação da Tabela Dinâmica Utilizada:"_cp);
    if (gravacao::Grava_Linha("|9900|" + codigo + quantidade + versao + tabela))
      ++registro.Qtd_OK;
    else
      todas_escritas = false;
  }
  const std::string finais[] = {"|9900|9900|" + std::to_string(registro.Qtd_OK + 2) + "|||",
                                "|9900|9990|1|||", "|9900|9999|1|||"};
  for (const auto &linha : finais)
    todas_escritas = gravacao::Grava_Linha(linha) && todas_escritas;
  return todas_escritas;
}

} // namespace

int32_t Escreve_9900() {
  if (!Verifica_Inicio() || !importacao::Escritor_Fixo_Permitido(R9900.codigo)) return -1;
  Lista_Campos.Adiciona_Cabecalho(R9900.codigo);
  auto &registro = Info_Registro(R9900);
  // A second block of counts would repeat every 9900 line and make the 9999
  // total disagree with the file.
  Confere_Regras(R9900, registro, nullptr);
  // Without an error, each line is written, and its observations flushed, on its own.
  return Conclui_Chamada(contadores(registro), [&registro] { return escreve_9900(registro); });
}

int32_t Escreve_9990() {
  if (!Verifica_Inicio() || !importacao::Escritor_Fixo_Permitido(R9990.codigo)) return -1;
  Lista_Campos.Adiciona_Cabecalho(R9990.codigo);
  int32_t linhas_bloco = 1;
  for (const auto &entrada : Tabela_Registros)
    if (entrada.Bloco == "9") linhas_bloco += entrada.Qtd_OK;
  std::string quantidade = std::to_string(linhas_bloco + 2);
  Formata_Numero(quantidade, 255, "Quantidade total de linhas do Bloco 9:");
  auto &registro = Info_Registro(R9990);
  Confere_Regras(R9990, registro, nullptr);
  return Conclui_Chamada(contadores(registro), linha_unica(R9990, quantidade));
}

int32_t Escreve_9999() {
  if (!Verifica_Inicio() || !importacao::Escritor_Fixo_Permitido(R9999.codigo)) return -1;
  int32_t linhas_arquivo = 2; // the 9900/9900 line and this one
  for (const auto &entrada : Tabela_Registros)
    linhas_arquivo += entrada.Qtd_OK;
  std::string quantidade = std::to_string(linhas_arquivo);
  Formata_Numero(quantidade, 255, "Quantidade total de linhas do arquivo digital:");
  auto &registro = Info_Registro(R9999);
  Confere_Regras(R9999, registro, nullptr); // a file never gets two 9999 lines

  for (int posicao = 0; posicao < Tamanho_Tabela_Registros - 1; ++posicao) {
    const auto &entrada = Tabela_Registros[posicao];
    if (entrada.Obrigatorio && entrada.Qtd_OK == 0)
      Lista_Obs.push_back(
          numero_com_traco(posicao + 1) + " Registro" + entrada.Codigo +
          " obrigatório : O arquivo deve conter pelo menos 1 registro deste tipo"_cp);
  }

  int numero = 0;
  for (const auto &par : Tabela_Dependencias) {
    const auto &pai = info(par.pai), &filho = info(par.filho);
    if (pai.Qtd_OK != 0 || filho.Qtd_OK <= 0) continue;
    Lista_Obs.push_back(numero_com_traco(numero++) + "Deve haver pelo menos 1 Registro" + par.pai +
                        " para cada Registro" + par.filho + " - Total de Registros" + par.pai +
                        " = " + std::to_string(pai.Qtd_OK) + " - Total de Registros" + par.filho +
                        " = " + std::to_string(filho.Qtd_OK));
  }
  return Conclui_Chamada(contadores(registro), linha_unica(R9999, quantidade));
}

} // namespace fiscarel::classico::registros
