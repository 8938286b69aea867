/*
 * Prints the field table of one register from what the library's Info functions know about it. The
 * register code is put in upper case first and used in that form for each library call.
 * Descriptions are converted to UTF-8 before they are padded into columns.
 */
#include "campos.h"

#include <algorithm>
#include <cctype>

#include "fiscarel.h"
#include "texto.h"

namespace ferramenta {

namespace {

const char *nome_do_tipo(int32_t tipo) {
  switch (tipo) {
  case 1:
    return "texto";
  case 2:
    return "número";
  case 3:
    return "data";
  default:
    return "?";
  }
}

} // namespace

int lista_campos(const std::string &registro, Saidas &saidas, Relato &relato) {
  std::string codigo = registro;
  // toupper is undefined for negative char values, hence the unsigned char parameter.
  std::transform(codigo.begin(), codigo.end(), codigo.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // A negative count means an unknown register, while 0 is a known register without fields. The
  // two must stay apart: the first answers 2, the second 0.
  const int32_t quantidade = Info_Quantidade_Campos(codigo.c_str());
  if (quantidade < 0) {
    // Quotes the code as the user typed it, not the upper-case form.
    relato.escreve("fiscarel: registro desconhecido: \"" + registro + "\"");
    return 2;
  }
  auto &saida = saidas.saida;
  if (quantidade == 0) {
    saida << "Registro " << codigo
          << ": sem campos; calculado a partir das linhas aceitas e gravado ao final.\n";
    return 0;
  }

  saida << "Registro " << codigo << ": " << quantidade << (quantidade == 1 ? " campo" : " campos")
        << ", na ordem da linha |" << codigo << "|campo 1|...|\n"
        << "nº  tipo    máx.  descrição\n";
  bool tem_data = false;
  // The library numbers fields from 1, as the printed table does.
  for (int32_t campo = 1; campo <= quantidade; ++campo) {
    const int32_t tipo = Info_Tipo_Campo(codigo.c_str(), campo);
    tem_data = tem_data || tipo == 3;
    std::string descricao = para_utf8(Info_Descricao_Campo(codigo.c_str(), campo));
    // Cuts the trailing blanks. For a text of blanks only, find_last_not_of gives npos, and npos +
    // 1 wraps to 0, so the whole text goes.
    descricao.erase(descricao.find_last_not_of(' ') + 1);
    saida << a_direita(std::to_string(campo), 2) << "  " << a_esquerda(nome_do_tipo(tipo), 6)
          << a_direita(std::to_string(Info_Maximo_Campo(codigo.c_str(), campo)), 6) << "  "
          << descricao << '\n';
  }
  // The date hint appears only when at least one field of type 3 was listed.
  if (tem_data) saida << "Datas como no arquivo: ddmmaaaa (31122025).\n";
  return 0;
}

} // namespace ferramenta
