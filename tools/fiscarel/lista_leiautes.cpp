/*
 * Prints the layouts as plain text tables: the list of layouts, the registers of one layout, or
 * the fields of one register. The descriptions come from the library's Leiaute_ and Info_
 * functions, asked by layout and register code, and its texts go through texto() to become UTF-8.
 * Tables go to saidas.saida and errors to the Relato; the return value is 0, or 2 when the layout
 * or register is not known.
 */
#include "lista_leiautes.h"

#include <algorithm>
#include <cctype>

#include "fiscarel.h"
#include "leiaute_entrada.h"
#include "texto.h"

namespace ferramenta {

namespace {

// A null from the library becomes an empty text, so callers can join the result without testing
// it.
std::string texto(const char *cp1252) { return cp1252 == nullptr ? "" : para_utf8(cp1252); }

// One row of the field table, with each value already in the form it is printed in.
struct Campo {
  std::string nome, tipo, tamanho, decimais, obrigatorio, valores;
};

// Here `n` counts fields from 1, while the valid values of a field are counted from 0. A field the
// library marks as a date shows "data" in place of its own type.
Campo descreve(const char *leiaute, const char *codigo, int32_t n) {
  Campo campo;
  campo.nome = texto(Leiaute_Nome_Campo(leiaute, codigo, n));
  campo.tipo = Leiaute_Data_Campo(leiaute, codigo, n) == 1
                   ? "data"
                   : texto(Leiaute_Tipo_Campo(leiaute, codigo, n));
  const int32_t tamanho = Leiaute_Tamanho_Campo(leiaute, codigo, n);
  campo.tamanho = tamanho == 0 ? "-" : std::to_string(tamanho);
  // A size of 14 prints as "14" when it is a maximum and as "=14" when it is exact; the legend
  // under the table explains both.
  if (Leiaute_Tamanho_Fixo(leiaute, codigo, n) == 1) campo.tamanho = "=" + campo.tamanho;
  const int32_t decimais = Leiaute_Decimais_Campo(leiaute, codigo, n);
  campo.decimais = decimais > 0 ? std::to_string(decimais) : "";
  campo.obrigatorio = Leiaute_Obrigatorio_Campo(leiaute, codigo, n) == 1 ? "sim" : "";
  for (int32_t i = 0; i < Leiaute_Quantidade_Valores(leiaute, codigo, n); ++i)
    campo.valores += (i > 0 ? ", " : "") + texto(Leiaute_Valor_Campo(leiaute, codigo, n, i));
  return campo;
}

std::string maiusculas(std::string texto) {
  // The parameter is unsigned char because toupper() is undefined for the negative values a plain
  // char can hold, such as the bytes of an accented letter.
  std::transform(texto.begin(), texto.end(), texto.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return texto;
}

} // namespace

bool leiaute_do_catalogo(const std::string &leiaute) {
  // The list is kept in a local so that begin() and end() belong to the same container.
  const auto codigos = leiautes_do_catalogo();
  return std::find(codigos.begin(), codigos.end(), leiaute) != codigos.end();
}

int lista_campos_do_leiaute(const std::string &leiaute, const std::string &registro, Saidas &saidas,
                            Relato &relato) {
  // The code is looked up in capitals, so "c050" finds C050; the error message below quotes it as
  // it was typed.
  const std::string codigo = maiusculas(registro);
  const char *l = leiaute.c_str(), *c = codigo.c_str();
  const int32_t quantidade = Leiaute_Quantidade_Campos(l, c);
  // A negative count means the register is not in the layout. Zero is a valid answer: the heading
  // is printed and the table left out.
  if (quantidade < 0) {
    relato.escreve("fiscarel: registro desconhecido no leiaute " + leiaute + ": \"" + registro +
                   "\"");
    return 2;
  }
  auto &saida = saidas.saida;
  const std::string pai = texto(Leiaute_Pai_Registro(l, c));
  saida << "Registro " << codigo << " do leiaute " << leiaute << ": "
        << texto(Leiaute_Nome_Registro(l, c)) << '\n'
        << "Nível " << Leiaute_Nivel_Registro(l, c)
        << (pai.empty() ? std::string() : ", dentro do " + pai) << ", ocorrência "
        << texto(Leiaute_Ocorrencia_Registro(l, c)) << "; " << quantidade
        << (quantidade == 1 ? " campo" : " campos") << ", na ordem da linha |" << codigo
        << "|campo 1|...|\n";
  if (quantidade == 0) return 0;

  // The rows are gathered before the first is printed, since the name column must be as wide as
  // the longest name. It starts at 5, the width of its heading "campo".
  std::vector<Campo> campos;
  std::size_t coluna_nome = 5;
  for (int32_t n = 1; n <= quantidade; ++n) {
    campos.push_back(descreve(l, c, n));
    coluna_nome = std::max(coluna_nome, largura(campos.back().nome));
  }
  saida << "nº  " << a_esquerda("campo", coluna_nome) << "  tipo  tam.  dec.  obrig.  valores\n";
  for (std::size_t i = 0; i < campos.size(); ++i) {
    const auto &campo = campos[i];
    // These widths follow the heading: 4 for "tipo", 6 for "  tam." and for "  dec.", 6 for
    // "obrig.". A change to one needs the same change to the other.
    std::string linha = a_direita(std::to_string(i + 1), 2) + "  " +
                        a_esquerda(campo.nome, coluna_nome) + "  " + a_esquerda(campo.tipo, 4) +
                        a_direita(campo.tamanho, 6) + a_direita(campo.decimais, 6) + "  " +
                        a_esquerda(campo.obrigatorio, 6) + "  " + campo.valores;
    // Drops the padding left at the end of a row whose last columns are empty. The row holds at
    // least its number, so a character other than a space is always found.
    linha.erase(linha.find_last_not_of(' ') + 1);
    saida << linha << '\n';
  }
  saida << "Tamanho: máximo de caracteres (dígitos, nos números); =N exatamente N; - sem limite.\n"
           "Números com vírgula decimal (1234,56); datas ddmmaaaa (31122025).\n";
  return 0;
}

int lista_leiautes(const std::string &leiaute, Saidas &saidas, Relato &relato) {
  auto &saida = saidas.saida;
  if (leiaute.empty()) {
    saida << "Leiautes suportados (COD_VER do registro 0000):\n";
    for (const auto &codigo : leiautes_do_catalogo())
      saida << "  " << codigo << "  " << Leiaute_Quantidade_Registros(codigo.c_str())
            << " registros; fiscarel campos --leiaute " << codigo << " REGISTRO\n";
    saida << "  " << leiautes_classicos[0] << " a " << std::end(leiautes_classicos)[-1] << "  "
          << Info_Quantidade_Registros() << " registros (clássicos); fiscarel campos REGISTRO\n";
    return 0;
  }
  // The classic layouts are tested first because their registers come from the Info_ functions,
  // not from the catalogue checked further down.
  if (std::find(std::begin(leiautes_classicos), std::end(leiautes_classicos), leiaute) !=
      std::end(leiautes_classicos)) {
    // The classic layouts share the fixed writers, one per register.
    const int32_t quantidade = Info_Quantidade_Registros();
    saida << "Leiaute " << leiaute << " (clássico): " << quantidade
          << " registros, na ordem do arquivo, gravados pelas funções RegistroXXXX\n"
          << "reg.  campos\n";
    for (int32_t i = 0; i < quantidade; ++i) {
      const char *c = Info_Codigo_Registro(i);
      saida << c << "  " << a_direita(std::to_string(Info_Quantidade_Campos(c)), 6) << '\n';
    }
    return 0;
  }
  // Past this test the name is known to be in the catalogue, so the calls below ask only about a
  // layout the library lists.
  if (!leiaute_do_catalogo(leiaute)) {
    relato.escreve("fiscarel: leiaute desconhecido: \"" + leiaute +
                   "\"; leiautes suportados: " + nomes_dos_leiautes());
    return 2;
  }
  const char *l = leiaute.c_str();
  const int32_t quantidade = Leiaute_Quantidade_Registros(l);
  saida << "Leiaute " << leiaute << ": " << quantidade << " registros, na ordem do arquivo\n"
        << "reg.  nível  ocorr.  nome\n";
  for (int32_t i = 0; i < quantidade; ++i) {
    const char *c = Leiaute_Codigo_Registro(l, i);
    saida << c << "  " << a_direita(std::to_string(Leiaute_Nivel_Registro(l, c)), 5) << "  "
          << a_esquerda(texto(Leiaute_Ocorrencia_Registro(l, c)), 6) << "  "
          << texto(Leiaute_Nome_Registro(l, c)) << '\n';
  }
  return 0;
}

} // namespace ferramenta
