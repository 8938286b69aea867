/*
 * Builds the whole window in the constructor and turns presses of its buttons into library calls.
 * Block pages are filled from the library's list of writers; a press looks up the writer and its
 * sample texts by code, converts the texts to Windows-1252, makes the call and passes the result
 * to Informa_Resultado. The folder fields are read at the moment of a press, so an edit counts
 * from the next press on. The 0000 button starts a run before writing and the 9999 button ends it
 * after writing, so the other writers depend on being pressed between them.
 */
#include "janela.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "abas_em_linhas.h"
#include "amostras.h"
#include "botoes_registro.h"
#include "cp1252.h"
#include "escritores.h"
#include "fiscarel.h"
#include "grade_botoes.h"
#include "painel_lateral.h"
#include "validacoes.h"

namespace painel {
namespace {

// Pixel sizes of the window as it was designed.
constexpr int largura_janela = 1093;
constexpr int altura_janela = 636;
constexpr int altura_diretorios = 121;
constexpr int largura_campo_diretorio = 367;

// What fits in the pages at that size.
constexpr int linhas_por_coluna = 12;
constexpr int linhas_por_coluna_funcoes = 14;
constexpr int abas_por_linha = 9;

// One page per character, in this order. The character is also what cria_pagina_bloco compares
// with the first character of a writer's code, so a writer whose block is absent here gets no
// button.
const char *const blocos = "0CEJKLMNPQTUWXY9";

// The texts of the window keep their long-standing wording, slips included.

const char *const sequencia =
    "Sequencia (21, 1, 2, 15, 4, 23, 185, 186, 187, 188, 24, 80, 5, 133, 134, 158, 159, 197, "
    "162, 181, 163, 198, 184, 171, 189, 190, 191, 192, 193, 194, 195, 196, 172, 178, 179, 180, "
    "181, 182)";

const char *const ajuda_diretorios =
    "No diretório de saida serão criadoss os arquivos da dll  contendo as informações da geração "
    "do SPED.\nNo diretório de entrada devem estar disponiveis os arquivos CFOP.res e, NCM.res, "
    "MUNICIPIO.res e PAIS.res\nDeve haver permissão de escrita de leitura nestes diretórios para "
    "todos os usuários";

// Folders are handed to the library as the bytes the file system names them
// by; every other text goes as Windows-1252.
std::string nome_de_pasta(const QLineEdit *campo) {
  return QFile::encodeName(campo->text()).toStdString();
}

// Gives one output text per input text in the same order, so the count that chama checks is still
// the count of the sample row.
std::vector<std::string> campos_cp1252(const std::vector<std::string> &utf8) {
  std::vector<std::string> saida;
  saida.reserve(utf8.size());
  for (const auto &campo : utf8)
    saida.push_back(para_cp1252(QString::fromStdString(campo)));
  return saida;
}

} // namespace

// The window keeps dialogos by reference and also hands it to tratador_, so the object must
// outlive the window.
Janela::Janela(Dialogos &dialogos, QWidget *pai)
    : QWidget(pai), dialogos_(dialogos), tratador_(dialogos) {
  setWindowTitle("Demonstração da biblioteca Fiscarel (libfiscarel.so)");
  setFixedSize(largura_janela, altura_janela);
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

  auto *sped = new QTabWidget(this);
  sped->addTab(cria_pagina_sped(), "SPED");

  auto *linha = new QHBoxLayout(this);
  linha->setContentsMargins(0, 0, 0, 0);
  linha->setSpacing(0);
  linha->addWidget(sped, 1);
  linha->addWidget(cria_painel_lateral(this));

  // The menu item only shows an order of calls; choosing it does nothing.
  addAction(new QAction(sequencia, this));
  // With this policy Qt builds the right-click menu from the widget's own actions, so the action
  // added above needs no menu code.
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

// Sets paginas_ first, because the header made by abas_em_linhas works on the finished set of
// tabs. cria_diretorios, called from here, sets the two folder fields that the button handlers
// read later.
QWidget *Janela::cria_pagina_sped() {
  auto *pagina = new QWidget;
  paginas_ = new QTabWidget(pagina);
  paginas_->setObjectName("Blocos");
  for (const char *b = blocos; *b != '\0'; ++b)
    paginas_->addTab(cria_pagina_bloco(QChar(*b)), QString("Bloco ") + *b);
  paginas_->addTab(cria_pagina_funcoes(), "Funções Adicionais");
  paginas_->setCurrentIndex(0);

  auto *sair = new QPushButton("Sai&r", pagina);
  sair->setObjectName("Sair");
  QFont negrito = sair->font();
  negrito.setBold(true);
  sair->setFont(negrito);
  connect(sair, &QPushButton::clicked, this, &QWidget::close);

  auto *coluna = new QVBoxLayout(pagina);
  coluna->setContentsMargins(6, 0, 6, 6);
  coluna->setSpacing(0);
  coluna->addWidget(cria_diretorios());
  coluna->addSpacing(4);
  coluna->addWidget(abas_em_linhas(paginas_, abas_por_linha));
  coluna->addWidget(paginas_, 1);
  coluna->addSpacing(6);
  coluna->addWidget(sair, 0, Qt::AlignRight);
  return pagina;
}

QWidget *Janela::cria_diretorios() {
  auto *painel = new QWidget;
  painel->setFixedHeight(altura_diretorios);
  auto *grade = new QGridLayout(painel);
  grade->setContentsMargins(4, 4, 4, 4);

  // The object names (Edit1 with BitBtn1, Edit2 with BitBtn2) are how
  // scripts and tests find the two folders.
  const auto linha_de_pasta = [&](int linha, const char *rotulo, char numero,
                                  const QString &inicial) {
    // The outer captures are by reference, which holds only because this lambda is called before
    // cria_diretorios returns. The click handler outlives it and therefore copies the field
    // pointer.
    auto *campo = new QLineEdit(inicial, painel);
    campo->setObjectName(QString("Edit") + numero);
    campo->setFixedWidth(largura_campo_diretorio);
    auto *botao = new QPushButton(painel);
    botao->setObjectName(QString("BitBtn") + numero);
    botao->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    botao->setFixedSize(25, 25);
    connect(botao, &QPushButton::clicked, this, [this, campo] { escolhe_pasta(campo); });
    grade->addWidget(new QLabel(rotulo, painel), linha, 0);
    grade->addWidget(campo, linha, 1);
    grade->addWidget(botao, linha, 2, Qt::AlignLeft);
    return campo;
  };
  // No drive letters here: the output goes where the program was started,
  // the tables are read from beside the program, where the build puts them.
  pasta_saida_ = linha_de_pasta(0, "Diretorio de Saída", '1', QDir::currentPath());
  pasta_entrada_ =
      linha_de_pasta(1, "Diretório de Entrada:", '2', QCoreApplication::applicationDirPath());
  grade->addWidget(new QLabel(ajuda_diretorios, painel), 2, 0, 1, 4);
  // Column 3 holds only the end of the help text, which spans all four columns. Giving it the
  // spare width keeps the fields and their buttons together at the left.
  grade->setColumnStretch(3, 1);
  return painel;
}

// The handlers capture codigo by value, since they run long after the caller's reference was
// passed. They also carry the button, whose caption names the writer in an error box.
QPushButton *Janela::cria_botao_registro(const std::string &codigo) {
  auto *botao = new QPushButton(legenda_do_registro(codigo));
  botao->setToolTip(QString::fromStdString("Registro" + codigo));
  const Estilo estilo = estilo_do_registro(codigo);
  QFont fonte = botao->font();
  fonte.setBold(estilo.negrito);
  fonte.setUnderline(estilo.sublinhado);
  botao->setFont(fonte);

  // Only the buttons that open and close the run do more than write their
  // sample line; T120 and X353 are writers like any other.
  if (codigo == "0000")
    connect(botao, &QPushButton::clicked, this, [this, botao] { registro_0000(botao); });
  else if (codigo == "9999")
    connect(botao, &QPushButton::clicked, this, [this, botao] { registro_9999(botao); });
  else
    connect(botao, &QPushButton::clicked, this, [this, botao, codigo] { escreve(botao, codigo); });
  return botao;
}

// Keeps the order of the library's list, so pressing the buttons page by page, down each column,
// follows file order. The code must not be empty, as its first character decides the page.
QWidget *Janela::cria_pagina_bloco(QChar bloco) {
  QList<QPushButton *> botoes;
  for (const auto &e : escritores())
    if (e.codigo[0] == bloco) botoes.append(cria_botao_registro(e.codigo));
  return pagina_em_colunas(botoes, linhas_por_coluna);
}

QWidget *Janela::cria_pagina_funcoes() {
  QList<QPushButton *> botoes;
  const auto &lista = validacoes();
  for (std::size_t i = 0; i < lista.size(); ++i) {
    auto *botao = new QPushButton(QString::fromUtf8(lista[i].legenda));
    // Captures the index by value, and valida looks the entry up again when pressed.
    connect(botao, &QPushButton::clicked, this, [this, i] { valida(i); });
    botoes.append(botao);
  }
  auto *versao = new QPushButton("Versão da DLL");
  connect(versao, &QPushButton::clicked, this, [this] { informa(QString::number(Info_Versao())); });
  botoes.append(versao);
  return pagina_em_colunas(botoes, linhas_por_coluna_funcoes);
}

// Zero is success and shows nothing. Only -1 points the user to the output folder; other values,
// chamada_invalida (-3) among them, give the general message. The folder named is the field's
// current text, even if it was edited after the run started.
void Janela::Informa_Resultado(const QAbstractButton *botao, int32_t resultado) {
  if (resultado == -1)
    informa("Erro na chamada do " + botao->text() + ", verifique o erro em " +
            pasta_saida_->text());
  else if (resultado != 0)
    informa("Retorno desconhecido");
}

// A code without a writer or without a sample row never reaches the library: it yields
// chamada_invalida, which is reported as an unknown result.
void Janela::escreve(const QAbstractButton *botao, const std::string &codigo) {
  const Escritor *destino = escritor(codigo);
  const auto *exemplo = amostras(codigo);
  const int32_t resultado = destino != nullptr && exemplo != nullptr
                                ? chama(*destino, campos_cp1252(*exemplo))
                                : chamada_invalida;
  Informa_Resultado(botao, resultado);
}

// Both folder names are temporaries that live until the whole call expression ends, so their
// c_str() pointers are valid for Inicia_SPED but not beyond it.
void Janela::registro_0000(const QAbstractButton *botao) {
  // -1 (a run is open) and -2 (the start failed) alike deserve the warning;
  // 0000 is written either way, as it always was.
  if (Inicia_SPED(nome_de_pasta(pasta_saida_).c_str(), nome_de_pasta(pasta_entrada_).c_str()) != 0)
    dialogos_.mostra("Atenção", "Erro durante chamada da função Inicia_SPED.", Icone::erro);
  escreve(botao, "0000");
}

// The run is closed after the 9999 line has been attempted, whatever its result. A rejected 9999
// therefore shows its error box first and the closing message after it.
void Janela::registro_9999(const QAbstractButton *botao) {
  escreve(botao, "9999");
  Finaliza_SPED();
  informa("Verifique os arquivo de saída em " + pasta_saida_->text());
}

// The validator answers nonzero for a valid argument. The box text is the entry's stem followed by
// a space and either the fixed word for valid or the entry's own wording for invalid.
void Janela::valida(std::size_t indice) {
  const Validacao &v = validacoes()[indice];
  const bool valido = v.valida(para_cp1252(QString::fromStdString(v.argumento))) != 0;
  const QString resposta = valido ? QString(" Válido") : " " + QString::fromUtf8(v.invalido);
  dialogos_.mostra(QString::fromUtf8(v.titulo), QString::fromUtf8(v.raiz) + resposta,
                   Icone::nenhum);
}

// The chooser opens in the program's folder whatever the field holds. An empty answer means it was
// cancelled and leaves the field unchanged.
void Janela::escolhe_pasta(QLineEdit *campo) {
  const QString escolhida = dialogos_.escolhe_pasta(QCoreApplication::applicationDirPath());
  if (!escolhida.isEmpty()) campo->setText(QDir::toNativeSeparators(escolhida));
}

void Janela::informa(const QString &texto) {
  dialogos_.mostra(titulo_painel, texto, Icone::nenhum);
}

} // namespace painel
