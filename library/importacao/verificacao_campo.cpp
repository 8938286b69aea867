/*
 * Checks one field's value against its layout description and, when it passes, appends it to the
 * line being built. Verifica_Campo runs the tests in a fixed order and answers the first failure
 * as a Falha, which Descreve_Falha turns into the message and Regra_Da_Falha into the rule's name.
 * Only constants are kept here; the caller's `linha` is the one thing written. A refused date may
 * leave some digits there, so a caller notes the length of `linha` beforehand and cuts back to it
 * on failure.
 */
#include "importacao/verificacao_campo.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "base/datas.h"
#include "base/normalizacao.h"
#include "texto1252.h"
#include "validadores/documentos.h"
#include "validadores/validadores.h"

namespace fiscarel::importacao {

using namespace literais;
using leiaute::Documento, leiaute::Tabela, leiaute::Tipo_Campo;

namespace {

// Plain comparisons also hold for accented bytes, negative where char is signed; std::isdigit
// would need a cast first.
bool digito(char c) { return c >= '0' && c <= '9'; }

// An empty text passes, so callers for whom empty matters test it themselves.
bool so_digitos(std::string_view texto) {
  for (char c : texto)
    if (!digito(c)) return false;
  return true;
}

// Eight bytes at once: none is a control character (below 0x20), "|" or
// 0x7F. Each test is exact for whether any lane matches.
bool oito_sem_proibidos(const char *bytes) {
  // Multiplying a byte by `uns` repeats it in all eight lanes; `altos` keeps each lane's top bit,
  // the mark of a match.
  constexpr uint64_t uns = 0x0101010101010101, altos = 0x8080808080808080;
  uint64_t x;
  // Copied because a field may start at an unaligned address.
  std::memcpy(&x, bytes, sizeof x);
  // A zero lane borrows and sets its top bit (0x00 - 0x01 = 0xFF); `& ~v` drops lanes whose top
  // bit was already set. A borrow can also mark the lane above a match, which does no harm as only
  // "any lane" is asked.
  const auto tem_zero = [](uint64_t v) { return (v - uns) & ~v & altos; };
  // The same borrow, for a range: 0x1F - 0x20 sets the top bit, 0x20 - 0x20 does not, and an
  // accented byte such as 0xE7 is dropped by `& ~x`.
  const uint64_t abaixo_de_20 = (x - 0x20 * uns) & ~x & altos;
  // XOR makes a lane equal to the sought byte zero.
  return (abaixo_de_20 | tem_zero(x ^ ('|' * uns)) | tem_zero(x ^ (0x7F * uns))) == 0;
}

// The bytes `caracteres` must look at: control characters, "|" and 0x7F.
constexpr auto suspeitos = [] {
  std::array<bool, 256> tabela{};
  for (int c = 0; c < 0x20; ++c)
    tabela[c] = true;
  tabela['|'] = tabela[0x7F] = true;
  return tabela;
}();

// "|" ends a field; control characters have no place in a line, but for the
// line breaks of the long texts. Every field of every record is read here:
// eight bytes at a time while none of them can fail, then one table lookup a
// byte; only a suspect byte is judged.
Falha caracteres(const Campo &campo, std::string_view valor) {
  // Stops at the first group holding a suspect byte, or with fewer than eight left: a good value
  // of 20 bytes takes two rounds and leaves four for the table.
  while (valor.size() >= 8 && oito_sem_proibidos(valor.data()))
    valor.remove_prefix(8);
  bool algum = false;
  // Unsigned, or an accented byte would index before the table's start.
  for (unsigned char c : valor)
    algum |= suspeitos[c];
  if (!algum) return Falha::Nenhuma;
  for (unsigned char c : valor) {
    if (c == '|' || c == 0x7F) return Falha::Caractere;
    // Line breaks pass only where the field accepts them; a tab is refused even there.
    if (c < 0x20 && !(campo.aceita_quebra_linha && (c == '\r' || c == '\n')))
      return Falha::Caractere;
  }
  return Falha::Nenhuma;
}

// ddmmaaaa, or dd/mm/aaaa written as ddmmaaaa.
Falha data(std::string_view valor, std::string &linha) {
  std::string_view partes[3];
  if (valor.size() == 10 && valor[2] == '/' && valor[5] == '/') {
    partes[0] = valor.substr(0, 2), partes[1] = valor.substr(3, 2), partes[2] = valor.substr(6, 4);
  } else if (valor.size() == 8) {
    partes[0] = valor.substr(0, 2), partes[1] = valor.substr(2, 2), partes[2] = valor.substr(4, 4);
  } else {
    return Falha::Data;
  }
  // `linha` already holds the earlier fields, so the date is read back from here.
  const auto inicio = linha.size();
  for (auto parte : partes) {
    // Parts are appended as they pass: "31/1a/2024" fails with "31" already in `linha`.
    if (!so_digitos(parte)) return Falha::Data;
    linha += parte;
  }
  return Valida_Data(std::string_view(linha).substr(inicio)) ? Falha::Nenhuma : Falha::Data;
}

// Digits with at most `decimais` of them after one ","; "-" first for NS.
// Read in one pass: most fields of a return are numbers.
Falha numero(const Campo &campo, std::string_view valor) {
  // front() needs a value that is not empty, which Verifica_Campo has made sure of.
  if (valor.front() == '-') {
    if (campo.tipo != Tipo_Campo::Numero_Com_Sinal) {
      // In an unsigned field "-12" and "-1,5" are reported for the sign, "-1x" as no number at
      // all.
      return so_digitos(valor.substr(1)) || valor.find(',') != std::string_view::npos
                 ? Falha::Sinal
                 : Falha::Numero;
    }
    valor.remove_prefix(1);
  }
  std::size_t antes_da_virgula = 0, depois_da_virgula = 0;
  bool virgula = false;
  for (const char c : valor) {
    if (digito(c))
      ++(virgula ? depois_da_virgula : antes_da_virgula);
    else if (c == ',' && !virgula)
      virgula = true;
    else
      return Falha::Numero;
  }
  // Refuses ",5", "5," and a lone "-", whose sign was removed above.
  if (antes_da_virgula == 0 || (virgula && depois_da_virgula == 0)) return Falha::Numero;
  if (depois_da_virgula > campo.decimais) return Falha::Decimais;
  // The size limits digits on both sides of the comma, leaving out comma and sign: "-1234,56"
  // counts six. A size of zero sets no limit.
  const auto digitos = antes_da_virgula + depois_da_virgula;
  if (campo.tamanho > 0 && campo.tamanho_fixo && digitos != std::size_t(campo.tamanho))
    return Falha::Tamanho_Exato;
  if (campo.tamanho > 0 && digitos > std::size_t(campo.tamanho)) return Falha::Digitos;
  return Falha::Nenhuma;
}

// Sizes are compared in bytes. A fixed size is tested first, so a longer value there gives
// Tamanho_Exato, not Tamanho_Maximo.
Falha tamanho_texto(const Campo &campo, std::string_view valor) {
  if (campo.tamanho <= 0) return Falha::Nenhuma;
  if (campo.tamanho_fixo && valor.size() != std::size_t(campo.tamanho)) return Falha::Tamanho_Exato;
  return valor.size() > std::size_t(campo.tamanho) ? Falha::Tamanho_Maximo : Falha::Nenhuma;
}

// The value against a NUL-terminated text, which ends at the first byte that
// differs (the value holds no NUL).
bool igual(std::string_view valor, const char *texto) {
  for (const char c : valor)
    if (c != *texto++) return false;
  // Without this a mere beginning would match: "0" against "01".
  return *texto == '\0';
}

bool na_lista(const Campo &campo, std::string_view valor) {
  for (uint16_t i = 0; i < campo.quantidade_valores; ++i)
    if (igual(valor, campo.valores[i])) return true;
  return false;
}

// A number whose digits are all the same passes the check digits
// (00000000000000, 11111111111) but names nobody: the official program
// refuses it.
bool digitos_repetidos(std::string_view valor) {
  // The empty test must come first, as front() is read last. A value with a letter is never taken
  // as repeated.
  return !valor.empty() && so_digitos(valor) &&
         valor.find_first_not_of(valor.front()) == std::string_view::npos;
}

bool cnpj_exato(std::string_view valor, bool alfanumerico) {
  return !digitos_repetidos(valor) && validadores::Cnpj_Exato(valor, alfanumerico);
}

bool cpf_exato(std::string_view valor) {
  return !digitos_repetidos(valor) && validadores::Cpf_Exato(valor);
}

// Matched exactly, so "sp" is refused. The message for Falha::Uf states their number, 27, and must
// follow this list.
constexpr std::string_view estados[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                                        "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                                        "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

Falha documento(const Campo &campo, std::string_view valor) {
  switch (campo.documento) {
  case Documento::Nenhum:
    return Falha::Nenhuma;
  case Documento::Cnpj:
    return cnpj_exato(valor, false) ? Falha::Nenhuma : Falha::Cnpj;
  case Documento::Cnpj_Alfanumerico:
    return cnpj_exato(valor, true) ? Falha::Nenhuma : Falha::Cnpj;
  case Documento::Cpf:
    return cpf_exato(valor) ? Falha::Nenhuma : Falha::Cpf;
  case Documento::Cnpj_Ou_Cpf:
  case Documento::Cnpj_Alfanumerico_Ou_Cpf: {
    const bool alfanumerico = campo.documento == Documento::Cnpj_Alfanumerico_Ou_Cpf;
    // Length alone decides: 11 bytes are judged as a CPF, any other length as a CNPJ.
    const bool valido = valor.size() == 11 ? cpf_exato(valor) : cnpj_exato(valor, alfanumerico);
    return valido ? Falha::Nenhuma : Falha::Cnpj_Ou_Cpf;
  }
  }
  return Falha::Nenhuma;
}

// The table lookups read a code followed by the field terminator.
Falha tabela(const Campo &campo, std::string_view valor) {
  if (campo.tabela == Tabela::Nenhuma) return Falha::Nenhuma;
  if (campo.tabela == Tabela::Uf) {
    for (const auto estado : estados)
      if (valor == estado) return Falha::Nenhuma;
    return Falha::Uf;
  }
  // Copied to add the terminator, since the view's own next byte may be anything: "123" is looked
  // up as "123|".
  std::string codigo(valor);
  codigo += '|';
  if (campo.tabela == Tabela::Municipio)
    return validadores::vCod_Municipio(codigo) ? Falha::Nenhuma : Falha::Municipio;
  // Any table not handled above ends here, so a new Tabela value needs its own branch before this
  // line.
  return validadores::vCOD_PAIS(codigo) ? Falha::Nenhuma : Falha::Pais;
}

} // namespace

// Only spaces at the ends go; a tab stays, for `caracteres` to refuse. An all-blank value becomes
// empty, hence missing if required. The result views the caller's bytes and must not outlive them.
std::string_view Sem_Brancos(std::string_view valor) {
  while (!valor.empty() && valor.front() == ' ')
    valor.remove_prefix(1);
  while (!valor.empty() && valor.back() == ' ')
    valor.remove_suffix(1);
  return valor;
}

// The order matters: `numero` needs a value that is not empty, and `igual` one without NUL, which
// `caracteres` refuses. An empty optional field passes and appends nothing.
Falha Verifica_Campo(const Campo &campo, std::string_view valor, std::string &linha) {
  if (valor.empty()) return campo.obrigatorio ? Falha::Obrigatorio : Falha::Nenhuma;
  if (auto falha = caracteres(campo, valor); falha != Falha::Nenhuma) return falha;
  // A date skips the size, list, document and table tests, and `data` appends it itself:
  // "05/03/2024" goes in as "05032024".
  if (campo.data) return data(valor, linha);
  const auto falha =
      campo.tipo == Tipo_Campo::Texto ? tamanho_texto(campo, valor) : numero(campo, valor);
  if (falha != Falha::Nenhuma) return falha;
  if (campo.valores != nullptr && !na_lista(campo, valor)) return Falha::Valor;
  if (auto falha_documento = documento(campo, valor); falha_documento != Falha::Nenhuma)
    return falha_documento;
  if (auto falha_tabela = tabela(campo, valor); falha_tabela != Falha::Nenhuma) return falha_tabela;
  // Appended as given: leading zeros stay.
  linha += valor;
  return Falha::Nenhuma;
}

// Builds "name: rule :: value", with the limits taken from the field, so it must be given the same
// `campo` and `valor` that failed.
std::string Descreve_Falha(const Campo &campo, Falha falha, std::string_view valor) {
  const auto tamanho = std::to_string(campo.tamanho);
  std::string regra;
  switch (falha) {
  case Falha::Nenhuma:
    break;
  case Falha::Obrigatorio:
    regra = "campo obrigatório não preenchido"_cp;
    break;
  case Falha::Caractere:
    regra = "caractere não permitido (\"|\" ou de controle)"_cp;
    break;
  case Falha::Tamanho_Maximo:
    regra = "mais caracteres que o permitido (máximo "_cp + tamanho + "; informados " +
            std::to_string(valor.size()) + ")";
    break;
  case Falha::Tamanho_Exato:
    regra = "deve ter exatamente " + tamanho + " caracteres";
    break;
  case Falha::Numero:
    regra = "valor não numérico (dígitos, com \",\" antes das casas decimais)"_cp;
    break;
  case Falha::Sinal:
    regra = "valor negativo num campo sem sinal"_cp;
    break;
  case Falha::Decimais:
    regra = campo.decimais == 0 ? std::string("o campo não tem casas decimais"_cp)
                                : "mais casas decimais que o permitido (máximo "_cp +
                                      std::to_string(campo.decimais) + ")";
    break;
  case Falha::Digitos:
    regra = "mais dígitos que o permitido (máximo "_cp + tamanho + ")";
    break;
  case Falha::Data:
    regra = "data inválida (ddmmaaaa ou dd/mm/aaaa)"_cp;
    break;
  case Falha::Valor:
    regra = "valor fora da lista do leiaute (";
    for (uint16_t i = 0; i < campo.quantidade_valores; ++i) {
      if (i > 0) regra += ", ";
      regra += campo.valores[i];
    }
    regra += ")";
    break;
  case Falha::Cnpj:
    regra = "CNPJ inválido"_cp;
    break;
  case Falha::Cpf:
    regra = "CPF inválido"_cp;
    break;
  case Falha::Cnpj_Ou_Cpf:
    regra = "CNPJ ou CPF inválido"_cp;
    break;
  case Falha::Municipio:
    regra = "código de município ausente da tabela municipio.res"_cp;
    break;
  case Falha::Pais:
    regra = "código de país ausente da tabela pais.res"_cp;
    break;
  case Falha::Uf:
    regra = "sigla fora das 27 unidades da federação"_cp;
    break;
  }
  std::string linha(campo.nome);
  linha += ": ";
  linha += regra;
  linha += " :: ";
  linha += valor;
  return linha;
}

// The names are literals, so the pointer stays valid for the whole run. Falha::Nenhuma gives an
// empty text, not null.
const char *Regra_Da_Falha(Falha falha) {
  switch (falha) {
  case Falha::Nenhuma:
    break;
  case Falha::Obrigatorio:
    return "CAMPO_OBRIGATORIO";
  case Falha::Caractere:
    return "CAMPO_CARACTERE";
  case Falha::Tamanho_Maximo:
    return "CAMPO_TAMANHO";
  case Falha::Tamanho_Exato:
    return "CAMPO_TAMANHO_EXATO";
  case Falha::Numero:
    return "CAMPO_NUMERICO";
  case Falha::Sinal:
    return "CAMPO_SINAL";
  case Falha::Decimais:
    return "CAMPO_DECIMAIS";
  case Falha::Digitos:
    return "CAMPO_DIGITOS";
  case Falha::Data:
    return "CAMPO_DATA";
  case Falha::Valor:
    return "CAMPO_VALOR";
  case Falha::Cnpj:
    return "REGRA_VALIDA_CNPJ";
  case Falha::Cpf:
    return "REGRA_VALIDA_CPF";
  case Falha::Cnpj_Ou_Cpf:
    return "REGRA_VALIDA_CPF_CNPJ";
  case Falha::Municipio:
    return "CAMPO_MUNICIPIO";
  case Falha::Pais:
    return "CAMPO_PAIS";
  case Falha::Uf:
    return "CAMPO_UF";
  }
  return "";
}

} // namespace fiscarel::importacao
