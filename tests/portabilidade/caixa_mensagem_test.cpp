// Windows: with no sink installed, a message is a blocking message box with
// the exact text. A hook on this thread reads the box as it opens and
// presses its button, so nothing waits for a person.
#include <windows.h>

#include "../apoio.h"

using namespace teste;

namespace {

struct Caixa_Vista {
  int vezes = 0;
  std::string titulo, texto;
  bool so_botao_ok = false;
};

Caixa_Vista vista;
HHOOK gancho = nullptr;

std::string texto_de(HWND janela) {
  char texto[1024] = {};
  GetWindowTextA(janela, texto, sizeof texto);
  return texto;
}

bool botao_visivel(HWND caixa, int botao) {
  const HWND item = GetDlgItem(caixa, botao);
  return item != nullptr && (GetWindowLongA(item, GWL_STYLE) & WS_VISIBLE) != 0;
}

// Runs after each window procedure of this thread; once a message box has
// handled WM_INITDIALOG, its text and buttons are in place.
LRESULT CALLBACK apos_mensagem(int codigo, WPARAM wparam, LPARAM lparam) {
  const auto *retorno = reinterpret_cast<const CWPRETSTRUCT *>(lparam);
  char classe[16] = {};
  if (codigo == HC_ACTION && retorno->message == WM_INITDIALOG &&
      GetClassNameA(retorno->hwnd, classe, sizeof classe) > 0 &&
      std::string(classe) == "#32770") { // the dialog class of message boxes
    const HWND caixa = retorno->hwnd;
    ++vista.vezes;
    vista.titulo = texto_de(caixa);
    vista.texto = texto_de(GetDlgItem(caixa, 0xFFFF)); // the box's text control
    vista.so_botao_ok = botao_visivel(caixa, IDOK) && !botao_visivel(caixa, IDCANCEL) &&
                        !botao_visivel(caixa, IDNO);
    PostMessageA(caixa, WM_COMMAND, IDOK, 0);
  }
  return CallNextHookEx(gancho, codigo, wparam, lparam);
}

class CaixaDeMensagem : public Execucao {};

TEST_F(CaixaDeMensagem, TratadorPadraoMostraOTextoExatoComBotaoOk) {
  vista = {};
  gancho = SetWindowsHookExA(WH_CALLWNDPROCRET, apos_mensagem, nullptr, GetCurrentThreadId());
  ASSERT_NE(gancho, nullptr);
  Define_Tratador_Mensagem(nullptr);
  Trata_SPED("x"); // no run open: the guard message
  UnhookWindowsHookEx(gancho);

  EXPECT_EQ(vista.vezes, 1);
  EXPECT_EQ(vista.titulo, "Fiscarel");
  EXPECT_EQ(vista.texto, cp("-0   Função Inicia_SPED não foi chamada antes de chamar uma "
                            "função de registro"));
  EXPECT_TRUE(vista.so_botao_ok);
  EXPECT_TRUE(mensagens.empty()); // the test's own sink was replaced
}

} // namespace
