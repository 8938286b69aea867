/*
 * Runs tests against the library in throwaway folders and lets them call an exported writer by its
 * register code. The fixture creates the folders and small reference tables, installs a handler
 * that collects messages, and undoes this when the test ends; a test opens the run itself through
 * inicia. Writer calls go through a table generated from the writer list, which turns a vector of
 * texts into the separate arguments of the C function. The text helpers split a written file into
 * lines or records and join lines back. The message list, the handler and the library's modes
 * outlive a single test, so SetUp sets them again before the next one.
 */
#include "apoio.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "classico/lista_escritores.h"
#include "texto1252.h"

namespace teste {

// Global because the handler is a plain function pointer and has no object to write to; SetUp
// empties it, so a test does not see the messages of the one before.
std::vector<std::string> mensagens;

namespace {

// Stores a copy of the text, so the pointer need not stay valid after the call. FISCAREL_CALL has
// to match the calling convention of the handler type.
void FISCAREL_CALL captura(const char *texto) { mensagens.emplace_back(texto); }

} // namespace

// Converts one character at a time, so the result can be shorter than the input: "ã" is the two
// bytes C3 A3 in UTF-8 and the single byte E3 in Windows-1252. Text that cannot be converted
// throws, so a mistyped expectation fails at once and is not compared in altered form.
std::string cp(std::string_view utf8) {
  std::string saida;
  for (std::size_t i = 0; i < utf8.size();) {
    // le_utf8 moves i past the character it read, which is why the loop header has no increment.
    const auto c = fiscarel::le_utf8(utf8, i);
    if (!c) throw std::runtime_error("UTF-8 malformado");
    const int convertido = fiscarel::byte_cp1252(*c);
    // A negative answer means that the character has no byte in Windows-1252.
    if (convertido < 0) throw std::runtime_error("caractere fora do Windows-1252");
    saida += static_cast<char>(convertido);
  }
  return saida;
}

namespace {

using Chamada = int32_t (*)(const std::vector<std::string> &);

// Spreads the vector over the writer's parameters: for I = 0, 1, 2 the call is
// funcao(campos[0].c_str(), campos[1].c_str(), campos[2].c_str()). The indexing is unchecked, so
// campos needs at least as many items as there are indices; escreve makes sure of that. The
// pointers belong to campos and hold for the duration of the call.
template <typename Funcao, std::size_t... I>
int32_t chama_com(Funcao funcao, const std::vector<std::string> &campos,
                  std::index_sequence<I...>) {
  return funcao(campos[I].c_str()...);
}

// One row of the writer table. Writers differ in their number of parameters, so chamada hides each
// behind one common signature; aridade must be the count that chamada expands to, and the macros
// below keep the two in step.
struct Escritor {
  std::string_view codigo;
  int aridade;
  Chamada chamada;
};

// For the code C040 the row holds the text "C040" and a lambda that calls RegistroC040. The same n
// gives both the stored arity and the index sequence. The lambda captures nothing, as it must to
// convert to the plain function pointer in Chamada, and the closing comma separates this row from
// the next.
#define ESCRITOR_COM_CAMPOS(codigo, n)                                                             \
  {#codigo, n, [](const std::vector<std::string> &campos) {                                        \
     return chama_com(&Registro##codigo, campos, std::make_index_sequence<n>{});                   \
   }},
// The lambda ignores its vector, which escreve has already found to be empty.
#define ESCRITOR_SEM_CAMPOS(codigo)                                                                \
  {#codigo, 0, [](const std::vector<std::string> &) { return Registro##codigo(); }},

// Keeps the order of the writer list, which codigos_escritores passes on.
const Escritor escritores[] = {FISCAREL_ESCRITORES(ESCRITOR_COM_CAMPOS, ESCRITOR_SEM_CAMPOS)};

// Compares the whole code, case included, and answers null for an unknown one. The pointer leads
// into the static table, so it stays valid.
const Escritor *procura(std::string_view codigo) {
  for (const auto &escritor : escritores)
    if (escritor.codigo == codigo) return &escritor;
  return nullptr;
}

} // namespace

// Mistakes in the test itself, an unknown code or a wrong number of fields, throw before the
// writer runs, so they cannot be confused with the int32_t that the writer answers.
int32_t escreve(std::string_view codigo, const std::vector<std::string> &campos) {
  const auto *escritor = procura(codigo);
  if (escritor == nullptr) throw std::invalid_argument("registro desconhecido");
  // The count must match exactly: with too few fields chama_com would index past the end of the
  // vector, and with too many the surplus would be dropped unnoticed.
  if (static_cast<int>(campos.size()) != escritor->aridade)
    throw std::invalid_argument("quantidade de campos diferente da do registro");
  return escritor->chamada(campos);
}

// The -1 keeps an unknown code apart from a writer that takes no fields, whose arity is 0.
int aridade(std::string_view codigo) {
  const auto *escritor = procura(codigo);
  return escritor == nullptr ? -1 : escritor->aridade;
}

// The views point at string literals in the table, so they remain valid after the vector is gone.
std::vector<std::string_view> codigos_escritores() {
  std::vector<std::string_view> codigos;
  for (const auto &escritor : escritores)
    codigos.push_back(escritor.codigo);
  return codigos;
}

// Binary mode keeps CR LF as two bytes on every platform. A file that cannot be opened gives an
// empty text, the same as an empty file; Execucao::existe tells the two apart.
std::string le_arquivo(const std::filesystem::path &caminho) {
  std::ifstream arquivo(caminho, std::ios::binary);
  std::ostringstream conteudo;
  conteudo << arquivo.rdbuf();
  return conteudo.str();
}

// Replaces any earlier content and writes the bytes as given, without translating line ends. The
// folder must already exist, since opening the stream does not create it.
void grava_arquivo(const std::filesystem::path &caminho, std::string_view conteudo) {
  std::ofstream arquivo(caminho, std::ios::binary);
  arquivo.write(conteudo.data(), static_cast<std::streamsize>(conteudo.size()));
}

std::vector<std::string> repete(std::size_t vezes, const std::string &valor) {
  return std::vector<std::string>(vezes, valor);
}

// Keeps the order of the parts and any repeated values, since a field's position decides which
// argument it becomes.
std::vector<std::string> junta(std::initializer_list<std::vector<std::string>> partes) {
  std::vector<std::string> todos;
  for (const auto &parte : partes)
    todos.insert(todos.end(), parte.begin(), parte.end());
  return todos;
}

// Takes only lines that are ended: "a\r\nb" gives just "a", and a lone "\n" stays inside its line.
// Empty lines are kept as empty texts.
std::vector<std::string> linhas_de(const std::string &texto) {
  std::vector<std::string> saida;
  std::size_t inicio = 0, fim;
  while ((fim = texto.find("\r\n", inicio)) != std::string::npos) {
    saida.push_back(texto.substr(inicio, fim - inicio));
    inicio = fim + 2;
  }
  return saida;
}

// Collects lines in registro until a record is complete, then drops it, blanks its count or keeps
// it as it is. A W300 or Y800 whose end marker never comes absorbs the lines after it and is not
// returned.
std::vector<std::string> registros_de(const std::string &texto) {
  std::vector<std::string> registros;
  std::string registro;
  for (const auto &linha : linhas_de(texto)) {
    // The line break goes back only between the lines of one record, so a record of a single line
    // carries none.
    registro += (registro.empty() ? "" : "\r\n") + linha;
    // W300 and Y800 end with their marker; every other record with its line.
    if ((registro.starts_with("|W300|") || registro.starts_with("|Y800|")) &&
        !registro.ends_with("FIM|"))
      continue;
    // The code sits between the first two bars: "|C040|..." gives "C040". An empty line would make
    // substr throw std::out_of_range, because position 1 lies past its end.
    const auto codigo = registro.substr(1, 4);
    // Tested before the general closer case because 9990 also ends in "990" and would otherwise be
    // kept with an empty count. The empty branch drops these three codes.
    if (codigo == "9900" || codigo == "9990" || codigo == "9999") {
    } else if (codigo.ends_with("990")) {
      // The closer is rebuilt from its code alone, so "|C990|25|" becomes "|C990||".
      registros.push_back("|" + codigo + "||");
    } else {
      registros.push_back(registro);
    }
    registro.clear();
  }
  return registros;
}

// The reverse of linhas_de for lines that hold no CR LF themselves; an empty list gives an empty
// text.
std::string linhas(const std::vector<std::string> &linhas) {
  std::string texto;
  for (const auto &linha : linhas)
    texto += linha + "\r\n";
  return texto;
}

// Prepares everything a run needs but does not open one, so a test can still change the tables or
// the modes before it calls inicia.
void Execucao::SetUp() {
  std::random_device aleatorio;
  // Two random numbers in the name keep test processes running side by side out of each other's
  // folders.
  raiz = std::filesystem::temp_directory_path() /
         ("fiscarel-" + std::to_string(aleatorio()) + std::to_string(aleatorio()));
  saida = raiz / "saida";
  entrada = raiz / "entrada";
  std::filesystem::create_directories(saida);
  std::filesystem::create_directories(entrada);
  // The first line of each table is a header, which the lookups skip, so only the codes from the
  // second line on are found.
  grava_arquivo(entrada / "cfop.res", "CFOP;DESCRICAO\r\n5101;Venda\r\n1101;Compra\r\n");
  grava_arquivo(entrada / "ncm.res", "NCM;DESCRICAO\r\n01012100;Cavalos\r\n");
  grava_arquivo(entrada / "municipio.res",
                "COD_MUN;MUNICIPIO;UF\r\n3550308;Sao Paulo;SP\r\n3304557;Rio de Janeiro;RJ\r\n");
  // The country column is four bytes wide, so these three-digit codes carry a blank and depend on
  // the lookup trimming the column.
  grava_arquivo(entrada / "pais.res", "PAIS;NOME\r\n105 ;BRASIL\r\n249 ;ESTADOS UNIDOS\r\n");
  Define_Modo_Gravacao(FISCAREL_GRAVACAO_LINHA); // whatever a test before chose
  Define_Calculo(FISCAREL_CALCULO_NENHUM);
  mensagens.clear();
  Define_Tratador_Mensagem(captura);
}

// The run is finished first, while captura still receives its messages and before its folder is
// deleted; some systems refuse to remove a file that is open. The modes and the handler then go
// back to their defaults, so that nothing chosen here reaches the next test.
void Execucao::TearDown() {
  Finaliza_SPED();
  Define_Modo_Gravacao(FISCAREL_GRAVACAO_LINHA);
  Define_Calculo(FISCAREL_CALCULO_NENHUM);
  Define_Tratador_Mensagem(nullptr);
  std::error_code ignorado;
  // The overload with an error code does not throw on a failed removal, so a leftover folder does
  // not fail the test.
  std::filesystem::remove_all(raiz, ignorado);
}

// ASSERT_EQ leaves only this function when it fails: the test is marked as failed, but its body
// goes on after the call unless it checks HasFatalFailure.
void Execucao::inicia() {
  ASSERT_EQ(Inicia_SPED(saida.string().c_str(), entrada.string().c_str()), 0);
}

} // namespace teste
