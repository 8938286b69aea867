// The message handler with a caller's pointer, and how it and the plain
// handler replace each other.
#include "apoio.h"

using namespace teste;

namespace {

struct Caixa {
  std::vector<std::string> textos;
};

void FISCAREL_CALL guarda_na_caixa(const char *texto, void *contexto) {
  static_cast<Caixa *>(contexto)->textos.emplace_back(texto);
}

// The plain handler has no pointer of its own: it needs this one global.
std::vector<std::string> recebidas_simples;
void FISCAREL_CALL guarda_simples(const char *texto) { recebidas_simples.emplace_back(texto); }

// A guard message: any call outside a run shows one.
void provoca_mensagem() { Trata_SPED("|0000|x|"); }

const std::string guarda =
    cp("-0   Função Inicia_SPED não foi chamada antes de chamar uma função de registro");

class TratadorContexto : public Execucao {
protected:
  void SetUp() override {
    Execucao::SetUp();
    recebidas_simples.clear();
  }
  // No handler may outlive the test's variables it points to.
  void TearDown() override {
    Define_Tratador_Mensagem(nullptr);
    Execucao::TearDown();
  }
};

TEST_F(TratadorContexto, CadaMensagemVoltaComOPonteiroDoChamador) {
  Caixa primeira, segunda;
  Define_Tratador_Mensagem_Contexto(guarda_na_caixa, &primeira);
  provoca_mensagem();
  Define_Tratador_Mensagem_Contexto(guarda_na_caixa, &segunda);
  provoca_mensagem();
  provoca_mensagem();
  EXPECT_EQ(primeira.textos, std::vector<std::string>{guarda});
  EXPECT_EQ(segunda.textos, (std::vector<std::string>{guarda, guarda}));
  EXPECT_TRUE(mensagens.empty()); // the fixture's handler was replaced
}

// The lock is recursive: a handler may call the library.
void FISCAREL_CALL guarda_versao(const char *, void *contexto) {
  *static_cast<int32_t *>(contexto) = Info_Versao();
}

TEST_F(TratadorContexto, TratadorPodeChamarABiblioteca) {
  int32_t versao = 0;
  Define_Tratador_Mensagem_Contexto(guarda_versao, &versao);
  provoca_mensagem();
  EXPECT_EQ(versao, FISCAREL_VERSAO);
}

enum class Instalacao { Simples, Contexto, Simples_Nulo, Contexto_Nulo };
enum class Destino { Simples, Contexto, Padrao };

TEST_F(TratadorContexto, UmTratadorSubstituiOOutro) {
  const struct {
    const char *nome;
    std::vector<Instalacao> passos;
    Destino destino;
  } casos[] = {
      {"contexto depois do simples",
       {Instalacao::Simples, Instalacao::Contexto},
       Destino::Contexto},
      {"simples depois do contexto", {Instalacao::Contexto, Instalacao::Simples}, Destino::Simples},
#ifndef _WIN32 // the Windows default, a message box, is tested on its own
      {"contexto nulo", {Instalacao::Contexto, Instalacao::Contexto_Nulo}, Destino::Padrao},
      {"simples nulo depois do contexto",
       {Instalacao::Contexto, Instalacao::Simples_Nulo},
       Destino::Padrao},
      {"contexto nulo depois do simples",
       {Instalacao::Simples, Instalacao::Contexto_Nulo},
       Destino::Padrao},
#endif
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.nome);
    Caixa caixa;
    recebidas_simples.clear();
    for (const auto passo : caso.passos) {
      switch (passo) {
      case Instalacao::Simples:
        Define_Tratador_Mensagem(guarda_simples);
        break;
      case Instalacao::Contexto:
        Define_Tratador_Mensagem_Contexto(guarda_na_caixa, &caixa);
        break;
      case Instalacao::Simples_Nulo:
        Define_Tratador_Mensagem(nullptr);
        break;
      case Instalacao::Contexto_Nulo:
        Define_Tratador_Mensagem_Contexto(nullptr, &caixa);
        break;
      }
    }
    testing::internal::CaptureStderr();
    provoca_mensagem();
    const auto saida_de_erro = testing::internal::GetCapturedStderr();
    const auto esperadas = [&](Destino destino) {
      return caso.destino == destino ? std::vector<std::string>{guarda}
                                     : std::vector<std::string>{};
    };
    EXPECT_EQ(recebidas_simples, esperadas(Destino::Simples));
    EXPECT_EQ(caixa.textos, esperadas(Destino::Contexto));
    EXPECT_EQ(saida_de_erro, caso.destino == Destino::Padrao
                                 ? "-0   Função Inicia_SPED não foi chamada antes de chamar uma "
                                   "função de registro\n"
                                 : "");
    Define_Tratador_Mensagem(nullptr);
  }
}

} // namespace
