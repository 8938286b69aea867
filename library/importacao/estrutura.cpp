#include "importacao/estrutura.h"

#include <algorithm>

#include "achados/achados.h"
#include "texto1252.h"

namespace fiscarel::importacao {

using namespace literais;
using achados::Etapa, achados::Gravidade;

namespace {

bool abertura(const Registro &registro) {
  return registro.nivel == 1 && std::string_view(registro.codigo).substr(1) == "001";
}
bool encerramento(const Registro &registro) {
  return registro.nivel == 1 && std::string_view(registro.codigo).substr(1) == "990";
}
bool final_do_arquivo(const Registro &registro) {
  return std::string_view(registro.codigo) == "9999";
}

// What each register opens or closes, known from the start of the run: every
// record asks, and the code need not be read again.
enum Papel : uint8_t { abre_bloco = 1, fecha_bloco = 2, fecha_arquivo = 4 };

uint8_t papel_de(const Registro &registro) {
  return (abertura(registro) ? abre_bloco : 0) | (encerramento(registro) ? fecha_bloco : 0) |
         (final_do_arquivo(registro) ? fecha_arquivo : 0);
}

// A fault of the record's position, reported once the scopes it ends are
// closed, so that findings come in the order of the lines they are about.
struct Falta {
  const char *regra;
  std::string mensagem;
  int32_t causa;
};

} // namespace

void Estrutura::Inicia(const Leiaute &leiaute) {
  leiaute_ = &leiaute;
  const auto registros = leiaute.Registros();
  int nivel_maximo = 0;
  for (const auto &registro : registros)
    nivel_maximo = std::max<int>(nivel_maximo, registro.nivel);
  abertos_.assign(nivel_maximo + 1, Escopo{});
  no_pai_.assign(registros.size(), 0);
  fim_escopo_.assign(registros.size(), 0);
  ordem_bloco_.assign(registros.size(), 0);
  presente_.assign(registros.size(), false);
  ilegivel_.assign(registros.size(), 0);
  sem_codigo_ = 0;
  papel_.resize(registros.size());
  // Descendants follow their ancestor in file order, up to the next register
  // at its level or above.
  for (std::size_t i = 0; i < registros.size(); ++i) {
    std::size_t fim = i + 1;
    while (fim < registros.size() && registros[fim].nivel > registros[i].nivel)
      ++fim;
    fim_escopo_[i] = static_cast<uint16_t>(fim);
    papel_[i] = papel_de(registros[i]);
    ordem_bloco_[i] =
        i == 0 ? 0
               : ordem_bloco_[i - 1] + (registros[i].Bloco() != registros[i - 1].Bloco() ? 1 : 0);
  }
  ordem_relatada_.assign(ordem_bloco_.back() + 1, false);
  bloco_atual_ = -1;
  abertura_bloco_ = -1;
  linha_abertura_ = 0;
  encerrado_ = false;
  sem_lugar_ = 0;
  erros_ = 0;
}

// The line that could not be given as a record explains a missing register
// of level `nivel` when nothing was placed at that level or above since.
int32_t Estrutura::causa(int nivel) const {
  if (sem_lugar_ == 0) return 0;
  for (int n = 0; n <= nivel && n < static_cast<int>(abertos_.size()); ++n)
    if (abertos_[n].indice >= 0 && abertos_[n].linha > sem_lugar_) return 0;
  return sem_lugar_;
}

void Estrutura::Linha_Sem_Lugar(int32_t linha, int indice) {
  sem_lugar_ = linha;
  (indice >= 0 ? ilegivel_[indice] : sem_codigo_) = linha;
}

void Estrutura::erro(int32_t linha, const char *codigo, const char *regra,
                     const std::string &mensagem, int32_t causa) {
  achados::Adiciona(linha, codigo, regra, mensagem, Etapa::Importacao, Gravidade::Erro).causa =
      causa;
  ++erros_;
}

// The scope of a register ends: each required child that never came under
// it is missing. A scope taken as present after a fault checks nothing.
void Estrutura::fecha(const Escopo &escopo) {
  if (escopo.presumido) return;
  const auto &pai = leiaute_->registros[escopo.indice];
  for (int filho = escopo.indice + 1; filho < fim_escopo_[escopo.indice]; ++filho) {
    const auto &registro = leiaute_->registros[filho];
    // Whole blocks may be absent, and block 9 is rebuilt: the official
    // program fills them itself.
    if (registro.pai != escopo.indice || registro.minimo == 0 || registro.nivel <= 1 ||
        registro.Bloco() == '9' || no_pai_[filho] > 0)
      continue;
    // A line of the scope that could not be read may have been it.
    const int32_t causa = ilegivel_[filho] > escopo.linha ? ilegivel_[filho]
                          : sem_codigo_ > escopo.linha    ? sem_codigo_
                                                          : 0;
    achados::Adiciona(0, registro.codigo, "REGISTRO_OBRIGATORIO",
                      "Registro " + std::string(registro.codigo) +
                          " obrigatório ausente: deve haver pelo menos um sob o "_cp + pai.codigo +
                          (escopo.linha > 0 ? " da linha " + std::to_string(escopo.linha) : ""),
                      Etapa::Validacao, Gravidade::Erro)
        .causa = causa;
  }
}

void Estrutura::abre(int indice, int32_t linha, bool presumido) {
  const auto &registro = leiaute_->registros[indice];
  fecha_a_partir(registro.nivel);
  if (ordem_bloco_[indice] != bloco_atual_) bloco_sem_encerramento();
  abertos_[registro.nivel] = Escopo{indice, linha, presumido};
  presente_[indice] = true;
  if (!presumido) ++no_pai_[indice];
  // A new parent instance: its descendants start counting again.
  for (int i = indice + 1; i < fim_escopo_[indice]; ++i)
    no_pai_[i] = 0;
  bloco_atual_ = ordem_bloco_[indice];
  if (papel_[indice] & abre_bloco) {
    abertura_bloco_ = presumido ? -1 : indice;
    linha_abertura_ = linha;
  }
  if (papel_[indice] & fecha_bloco) abertura_bloco_ = -1;
  if (papel_[indice] & fecha_arquivo) encerrado_ = true;
}

// The ancestors of `indice` that are not open, from the highest down, taken
// as present.
void Estrutura::presume(int indice, int32_t linha) {
  std::vector<int> cadeia;
  for (int i = indice; i >= 0 && abertos_[leiaute_->registros[i].nivel].indice != i;
       i = leiaute_->registros[i].pai)
    cadeia.push_back(i);
  for (auto i = cadeia.rbegin(); i != cadeia.rend(); ++i)
    abre(*i, linha, true);
}

bool Estrutura::Posiciona(int indice, int32_t linha) {
  const auto &registro = leiaute_->registros[indice];
  // Built only for a message: most records have no fault.
  const auto codigo = [&registro] { return std::string(registro.codigo); };
  if (encerrado_) {
    erro(linha, registro.codigo, "ESTRUTURA_APOS_9999",
         codigo() + " fora de lugar: nenhum registro vem depois do 9999");
    return false;
  }
  if (registro.pai < 0) {
    if (abertos_[0].indice >= 0) {
      erro(linha, registro.codigo, "ESTRUTURA_OCORRENCIA",
           "O registro deve ocorrer uma única vez no arquivo"_cp);
      return false;
    }
    abre(indice, linha, false);
    return true;
  }

  std::vector<Falta> faltas;
  if (abertos_[0].indice < 0) {
    faltas.push_back({"ESTRUTURA_HIERARQUIA",
                      codigo() + " fora de lugar: o arquivo começa pelo 0000"_cp, causa(0)});
    presume(0, linha);
  }
  const int bloco = ordem_bloco_[indice];
  if (bloco < bloco_atual_ && !ordem_relatada_[bloco]) {
    ordem_relatada_[bloco] = true;
    faltas.push_back(
        {"ESTRUTURA_ORDEM_BLOCOS",
         codigo() + " fora de lugar: o bloco " + registro.Bloco() + " vem antes no arquivo", 0});
  }
  if (bloco != bloco_atual_ && (papel_[indice] & (abre_bloco | fecha_arquivo)) == 0) {
    faltas.push_back({"ESTRUTURA_ABERTURA",
                      codigo() + " fora de lugar: o bloco " + registro.Bloco() +
                          " começa pelo "_cp + registro.Bloco() + "001",
                      causa(1)});
    // The block's opener is the first register of the block.
    int opener = indice;
    while (leiaute_->registros[opener].nivel > 1)
      opener = leiaute_->registros[opener].pai;
    if (!abertura(leiaute_->registros[opener])) opener = -1;
    if (opener >= 0) presume(opener, linha);
  }
  const auto &pai = leiaute_->registros[registro.pai];
  if (abertos_[registro.nivel - 1].indice != registro.pai) {
    faltas.push_back({"ESTRUTURA_HIERARQUIA",
                      codigo() + " fora de lugar: deve vir sob " + pai.codigo,
                      causa(registro.nivel - 1)});
    presume(registro.pai, linha);
  }
  const bool excedente = registro.maximo > 0 && no_pai_[indice] >= registro.maximo;
  if (excedente) {
    if (registro.maximo == 1 && pai.pai < 0)
      faltas.push_back(
          {"ESTRUTURA_OCORRENCIA", "O registro deve ocorrer uma única vez no arquivo"_cp, 0});
    else
      faltas.push_back({"ESTRUTURA_OCORRENCIA",
                        codigo() + ": ocorrência máxima atingida ("_cp +
                            std::to_string(registro.maximo) + " sob o " + pai.codigo + ")",
                        0});
  }
  // A record beyond its occurrence joins the instance still open, so that
  // what follows it is not taken from that instance.
  if (excedente && abertos_[registro.nivel].indice == indice)
    ++no_pai_[indice];
  else
    abre(indice, linha, false);
  for (const auto &falta : faltas)
    erro(linha, registro.codigo, falta.regra, falta.mensagem, falta.causa);
  return true;
}

// Closes the scopes open at `nivel` and below, the deepest first.
void Estrutura::fecha_a_partir(int nivel) {
  for (int i = static_cast<int>(abertos_.size()) - 1; i >= nivel; --i) {
    if (abertos_[i].indice >= 0) fecha(abertos_[i]);
    abertos_[i] = Escopo{};
  }
}

// The block left without its closer, if any: a warning on its opener.
void Estrutura::bloco_sem_encerramento() {
  if (abertura_bloco_ < 0) return;
  const auto &aberta = leiaute_->registros[abertura_bloco_];
  achados::Adiciona(linha_abertura_, aberta.codigo, "BLOCO_SEM_ENCERRAMENTO",
                    std::string("Bloco ") + aberta.Bloco() + " sem o registro de encerramento " +
                        aberta.Bloco() + "990",
                    Etapa::Importacao, Gravidade::Aviso);
  abertura_bloco_ = -1;
}

void Estrutura::Conclui() {
  fecha_a_partir(1);
  bloco_sem_encerramento();
  const auto &inicial = leiaute_->registros[0];
  if (abertos_[0].indice < 0) {
    erro(0, inicial.codigo, "ARQUIVO_SEM_0000",
         "Nenhum registro: a escrituração começa pelo 0000"_cp);
    return;
  }
  // Block 0 carries the company's parameters: without it, its required
  // registers are missing, each of them.
  if (!presente_[1] && abertura(leiaute_->registros[1])) {
    const auto &abertura_0 = leiaute_->registros[1];
    achados::Adiciona(0, abertura_0.codigo, "REGISTRO_OBRIGATORIO",
                      "Registro " + std::string(abertura_0.codigo) +
                          " obrigatório ausente: o bloco 0 traz os parâmetros da escrituração"_cp,
                      Etapa::Validacao, Gravidade::Erro);
    fecha(Escopo{1, 0, false});
  }
  if (!encerrado_)
    achados::Adiciona(0, "9999", "BLOCO_9", "Arquivo sem o registro 9999", Etapa::Importacao,
                      Gravidade::Aviso);
}

} // namespace fiscarel::importacao
