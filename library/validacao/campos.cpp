// The manual's field rules that are a condition and a demand on one field:
// "vazio se FORMA_TRIB 8 ou 9", "obrigatório se TIP_ECF = 2", "TIP_ENT 13 ->
// N", a date within the return's period, a code that is not the company's
// own CNPJ. Each is a row: the field, when (condicao.h, asked about each
// record of the field's register) and what the field must be. A row naming
// a field its layout lacks passes that layout over.
#include <algorithm>
#include <optional>
#include <unordered_set>

#include "base/datas.h"
#include "texto1252.h"
#include "validacao/condicao.h"
#include "validacao/regra.h"
#include "validacao/valor.h"
#include "validadores/validadores.h"

namespace fiscarel::validacao {

using namespace literais;

namespace {

// What the field must be when the condition holds. The value demands
// (Um_De and after) pass an empty field: whether it must be filled is a
// rule of its own.
enum class Exige : uint8_t {
  // Vazio and Preenchido are settled by cumpre before it lets empty fields through, so another
  // demand that has to judge an empty field must join them in its first switch.
  Vazio,
  Preenchido,
  Um_De,       // one of `valores` ("1,4")
  // Compared item by item, never as part of a longer code: with 4,6,10,11 in the row, the value 1
  // passes and 10 does not.
  Nenhum_De,   // none of `valores`
  Tamanho,     // exactly `valores` characters
  Tamanho_Min, // at least `valores` characters
  // From here to Valor_Ate the demand names another field, and confere_campo recognises these
  // demands by their position between the two enumerators. A new demand that needs another field
  // belongs inside the span. One that does not belongs outside it, or its valores would be looked
  // up as a field name and its records skipped.
  Igual_A,     // the same as the field `valores` ("APUR_CSLL", "0000.CNPJ")
  Diferente_De,
  Mesma_Raiz, // the first 8 digits of the CNPJ in `valores`
  Outra_Raiz, // not those
  // Both date demands accept the same day, so a pair of rows with Data_Desde and Data_Ate gives a
  // closed interval, as the Q100 rows do with the period's two dates.
  Data_Ate,   // a date on or before the date in `valores`
  Data_Desde, // on or after it
  Valor_Ate,  // an amount at most the one in `valores`
  // Without a field of the record's own to compare:
  Soma,      // the sum of the record's fields in `valores` ("REC_LIQ -CUSTOS"), empty ones 0
  // Both bounds are included, and the first comma separates them, so the lower bound cannot carry
  // decimals: 0,100 means from 0 to 100, not a tenth.
  Entre,     // a number from `valores` to ("0,100"; up to four decimal places)
  Cnpj,      // a CNPJ with valid check digits
  Existe_Em, // among the values of "J050.COD_CTA" (or of several, "K155.COD_CTA K355.COD_CTA")
};

// One row of the table below: confere_campo reads it for a whole return, and Regras_Da_Tabela
// turns it into a rule. The members are filled by position, so a row that sets gravidade or nota
// must also write valores, even when its demand reads none, and the order of the members cannot
// change without rewriting the rows.
struct Campo_Condicionado {
  // Not unique: rows with the same name are checked separately and their findings add up.
  // REGRA_DATA_FIM_SOC, for one, has a row for the start of the period and another for its end.
  const char *regra;
  // The field's register first, then the others the condition and the
  // demand read (the store keeps them).
  const char *registros;
  const char *campo;
  // The rows use em, fora, vazio and maior over REG.CAMPO, joined by e and ou. Where a term counts
  // for both sides of an ou, the rows write it twice, as in 0010.FORMA_TRIB em 8,9 e 0010.TIP_ENT
  // fora 14 ou 0010.FORMA_TRIB em 8,9 e 0010.TIP_ENT vazio.
  const char *condicao;
  Exige exige;
  // Read according to exige: a list of codes, a length, one field, fields to add or to search, or
  // two bounds. Vazio, Preenchido and Cnpj do not read it.
  const char *valores = "";
  Gravidade gravidade = Gravidade::Erro;
  const char *nota = ""; // why a warning, how an ambiguous text was read
  const char *contados = "";
};

// "1,4" as "1 ou 4".
std::string lista(std::string_view valores, std::string_view ultimo) {
  // A copy, because the separators are overwritten; the words are views into it, so it has to live
  // until the text is built.
  std::string copia(valores);
  // Commas become spaces so that one splitter serves both kinds of row: 1,4 as well as
  // K155.COD_CTA K355.COD_CTA.
  std::replace(copia.begin(), copia.end(), ',', ' ');
  const auto palavras = Palavras(copia);
  std::string texto;
  for (std::size_t i = 0; i < palavras.size(); ++i) {
    // The first word gets nothing before it, the last gets ultimo and the others a comma. With "
    // nem " as ultimo, 01,02,12,13 comes out as 01, 02, 12 nem 13, and a list of two shows no
    // comma at all.
    if (i > 0) texto += i + 1 == palavras.size() ? ultimo : ", ";
    texto += palavras[i];
  }
  return texto;
}

// Compares whole items, which a plain find over the list would not: looking for 1 in 4,6,10,11
// must fail even though 10 begins with it. Items are taken as written, so 1 and 01 are different
// codes and a blank beside a comma would count as part of the item.
bool um_de(std::string_view valor, std::string_view valores) {
  std::size_t inicio = 0;
  while (inicio <= valores.size()) {
    // The last item has no comma after it, and min turns find's npos into the end of the list. For
    // 1,4 the items run from 0 to 1 and from 2 to 3; inicio then becomes 4, past the size of 3,
    // and the loop ends.
    const auto fim = std::min(valores.find(',', inicio), valores.size());
    if (valores.substr(inicio, fim - inicio) == valor) return true;
    inicio = fim + 1;
  }
  return false;
}

// The record a field named "REG.CAMPO" (or "CAMPO", the record's own) is
// read from for record `id`: the record itself, the record of that register
// above it, or the register's first record (the company's parameters).
struct Referencia {
  // Left at nenhum when nothing can be read, either because the layout lacks the field or because
  // the return has no record of the register; confere_campo then skips the record.
  Id id = nenhum;
  int campo = 0;
  std::string nome;
};
Referencia referencia(Verificacao &v, std::string_view codigo, Id id, std::string_view texto) {
  Referencia r;
  std::string_view registro = codigo, nome = texto;
  // The fifth character tells the two forms apart, so a register's code must have four. 0000.CNPJ
  // splits into 0000 and CNPJ, while APUR_CSLL has an underscore there and DT_INI a letter, and
  // both stay whole as fields of the record itself.
  if (texto.size() > 5 && texto[4] == '.') {
    registro = texto.substr(0, 4);
    nome = texto.substr(5);
  }
  // A field of the record's own register is shown without the register, even where the row wrote
  // it; a field of another register keeps the full text.
  r.nome = registro == codigo ? std::string(nome) : std::string(texto);
  r.campo = v.Campo(registro, nome);
  if (r.campo == 0) return r;
  // The nearest source wins: the record itself, then the one above it, and only then the
  // register's first. Trying the first one earlier would compare a child with the data of another
  // parent. The last step suits a register such as 0000, whose fields are read as parameters of
  // the whole return.
  if (registro == codigo)
    r.id = id;
  else if (const Id acima = v.acervo().Ascendente(id, v.acervo().Indice(registro)); acima != nenhum)
    r.id = acima;
  else
    r.id = v.acervo().Primeiro(registro);
  return r;
}

// The sum of a record's fields ("REC_LIQ -CUSTOS"), empty ones 0; nothing
// when one cannot be read.
std::optional<int64_t> soma_de(Verificacao &v, std::string_view codigo, Id id,
                               std::string_view campos) {
  // In cents, as Le_Decimal gives them. With REC_LIQ of 1000,00 and CUSTOS of 400,00, the row
  // REC_LIQ -CUSTOS takes the sum from 0 to 100000 and then to 60000.
  int64_t soma = 0;
  for (auto nome : Palavras(campos)) {
    // The sign belongs to the row: it is cut off before the name is looked up, since the layout
    // knows the field without it.
    const bool menos = nome.starts_with('-');
    if (menos) nome.remove_prefix(1);
    const auto texto = v.Valor(id, v.Campo(codigo, nome));
    const auto parcela = texto.empty() ? std::optional<int64_t>(0) : Le_Decimal(texto);
    // A partial sum is never returned. It would make confere_campo report a difference that comes
    // only from the part left out, so one unreadable amount, or an addition that Acumula refuses,
    // gives up the whole sum and the record is skipped.
    if (!parcela || !Acumula(soma, menos ? -*parcela : *parcela)) return std::nullopt;
  }
  return soma;
}

// Every value of the fields named ("J050.COD_CTA ...") in the return.
std::unordered_set<std::string_view> valores_de(Verificacao &v, std::string_view campos) {
  // Holds views of the stored text, not copies, so the set must not outlive the records in the
  // store. Repeated values collapse, which is all that a test of membership needs.
  std::unordered_set<std::string_view> valores;
  for (const auto nome : Palavras(campos)) {
    // Names must be written in full here, four characters of register and a dot before the field:
    // unlike referencia, there is no register of the record's own to fall back on.
    // J051.COD_CTA_REF gives J051 and COD_CTA_REF.
    const auto registro = nome.substr(0, 4);
    const int campo = v.Campo(registro, nome.substr(5));
    for (const Id id : v.Registros(registro))
      valores.insert(v.Valor(id, campo));
  }
  return valores;
}

// Whether `valor` meets the demand; `outro` is the field the demand names,
// as read for the same record.
bool cumpre(const Campo_Condicionado &linha, std::string_view valor, std::string_view outro) {
  // There are two switches because the order matters. Vazio and Preenchido judge emptiness itself
  // and must answer before the early return for an empty value, which would otherwise let a
  // missing required field pass. Whatever reaches the second switch has a value.
  switch (linha.exige) {
  case Exige::Vazio:
    return valor.empty();
  case Exige::Preenchido:
    return !valor.empty();
  default:
    break;
  }
  if (valor.empty()) return true;
  switch (linha.exige) {
  case Exige::Um_De:
    return um_de(valor, linha.valores);
  case Exige::Nenhum_De:
    return !um_de(valor, linha.valores);
  case Exige::Tamanho:
    return valor.size() == static_cast<std::size_t>(std::stoi(linha.valores));
  case Exige::Tamanho_Min:
    return valor.size() >= static_cast<std::size_t>(std::stoi(linha.valores));
  case Exige::Igual_A:
    // The other field may be empty here although valor is not: Igual_A then fails and Diferente_De
    // passes. The comparison is one of text, so 1 and 01 differ.
    return valor == outro;
  case Exige::Diferente_De:
    return valor != outro;
  case Exige::Mesma_Raiz:
  case Exige::Outra_Raiz:
    // Whether the roots are the same is compared with what the demand wants, so one expression
    // serves both. With roots 11111111 and 22222222 sameness is false: Mesma_Raiz wants true and
    // fails, Outra_Raiz wants false and passes. A code shorter than 8 on either side has no root
    // to compare and passes.
    return outro.size() < 8 || valor.size() < 8 ||
           (valor.substr(0, 8) == outro.substr(0, 8)) == (linha.exige == Exige::Mesma_Raiz);
  case Exige::Data_Ate:
  case Exige::Data_Desde: {
    // The comparisons below need numbers that grow with the dates, and 0 stands for no date.
    // Without the test for 0, an unreadable valor would pass Data_Ate as the earliest date of all
    // and fail Data_Desde.
    const auto a = Data_Numerica(valor), b = Data_Numerica(outro);
    if (a == 0 || b == 0) return true; // not a date: the field check says so
    return linha.exige == Exige::Data_Ate ? a <= b : a >= b;
  }
  case Exige::Valor_Ate: {
    // Compared as numbers, since as text 9,00 would sort after 10,00. Equal amounts pass, and
    // where either cannot be read there is nothing to compare and the row stays silent.
    const auto a = Le_Decimal(valor), b = Le_Decimal(outro);
    return !a || !b || *a <= *b;
  }
  case Exige::Soma: // compared as read, before
    // A record whose sum agrees or cannot be read has already been skipped in confere_campo, so
    // only a mismatch arrives here.
    return false;
  case Exige::Cnpj:
    return validadores::vCNPJ(valor);
  case Exige::Entre: {
    const auto virgula = std::string_view(linha.valores).find(',');
    // All three numbers are read with the same 4 decimal places, because they are compared as
    // scaled integers; reading one of them with the default would put it on another scale. A value
    // of 6 against the row 0,6 passes, since it equals the upper bound.
    const auto a = Le_Decimal(valor, 4);
    const auto de = Le_Decimal(std::string_view(linha.valores).substr(0, virgula), 4);
    const auto ate = Le_Decimal(std::string_view(linha.valores).substr(virgula + 1), 4);
    return !a || !de || !ate || (*a >= *de && *a <= *ate);
  }
  // Existe_Em would land here and pass, but confere_campo decides it first and does not call
  // cumpre for it. A demand added to Exige without a case of its own would pass every value.
  default:
    return true;
  }
}

// Puts the demand into words, as the middle of the message: it follows the field and its value and
// comes before the condition. valor_outro is the text of the other field or, for Soma, the
// computed amount; demands that need neither ignore it. Literals with accents go through _cp, and
// a new one must too, or the message would mix encodings.
std::string demanda(const Campo_Condicionado &linha, const Referencia &outro,
                    std::string_view valor_outro) {
  // A lambda, so that the text is formatted as a date only for the two date demands; elsewhere
  // valor_outro may be a code or an amount.
  const auto como_data = [&] { return Data_Com_Barras(valor_outro); };
  switch (linha.exige) {
  case Exige::Vazio:
    return "deve ficar vazio";
  case Exige::Preenchido:
    return "obrigatório"_cp;
  case Exige::Um_De:
    return "deve ser " + lista(linha.valores, " ou ");
  case Exige::Nenhum_De:
    return "não pode ser "_cp + lista(linha.valores, " nem ");
  case Exige::Tamanho:
    return "deve ter " + std::string(linha.valores) + " caracteres";
  case Exige::Tamanho_Min:
    return "deve ter pelo menos " + std::string(linha.valores) + " caracteres";
  case Exige::Igual_A:
    return "deve ser igual a " + outro.nome + " (" + std::string(valor_outro) + ")";
  case Exige::Diferente_De:
    return "não pode ser igual a "_cp + outro.nome + " (" + std::string(valor_outro) + ")";
  case Exige::Mesma_Raiz:
    return "deve ter a raiz (8 primeiros dígitos) de "_cp + outro.nome + " (" +
           std::string(valor_outro) + ")";
  case Exige::Outra_Raiz:
    return "não pode ter a raiz (8 primeiros dígitos) de "_cp + outro.nome + " (" +
           std::string(valor_outro) + ")";
  case Exige::Data_Ate:
    return "deve ser até "_cp + outro.nome + " (" + como_data() + ")";
  case Exige::Data_Desde:
    return "deve ser a partir de " + outro.nome + " (" + como_data() + ")";
  case Exige::Valor_Ate:
    return "deve ser no máximo "_cp + outro.nome + " (" + std::string(valor_outro) + ")";
  case Exige::Soma:
    // The fields are shown as the row writes them, minus signs included, and the computed sum
    // follows: deve ser REC_LIQ -CUSTOS = and the amount. The declared value already stands at the
    // start of the message, so the two can be compared.
    return "deve ser " + std::string(linha.valores) + " = " + std::string(valor_outro);
  case Exige::Entre:
    return "deve estar entre " + lista(linha.valores, " e ");
  case Exige::Cnpj:
    return "CNPJ inválido"_cp;
  case Exige::Existe_Em:
    return "não consta de "_cp + lista(linha.valores, " nem ");
  }
  // Each enumerator has its return above. As the switch has no default, a compiler that warns
  // about unhandled enumerators will point here when a demand is added to Exige and has no words
  // yet.
  return {};
}

// The return's period, 0000.DT_INI to DT_FIN, when it is one: a start
// after the end (REGRA_DATA_INI_MAIOR) leaves every date measured against it
// undecided, as the program leaves it.
bool periodo_legivel(Verificacao &v) {
  const auto de = Data_Numerica(v.Parametro("0000", "DT_INI"));
  const auto ate = Data_Numerica(v.Parametro("0000", "DT_FIN"));
  // A period of a single day is accepted. The tests for 0 must go with the comparison, since an
  // unreadable start would otherwise come before any end and make the period look readable.
  return de != 0 && ate != 0 && de <= ate;
}

// Checks one row against the whole return, going from what rules out the row to what rules out a
// record. The layout and the return's dates come first, and either may drop the row. Then each
// record of the register is asked the condition, its value is held against the demand, and a
// mismatch becomes a finding. What cannot be decided, such as an unreadable amount or a missing
// reference, is skipped without a finding.
void confere_campo(Verificacao &v, const Campo_Condicionado &linha) {
  // A view into the row's own literal, so it stays valid after the list that Palavras returned is
  // gone.
  const auto codigo = Palavras(linha.registros).front();
  const int campo = v.Campo(codigo, linha.campo);
  // This must come before campos[campo - 1] below, where a 0 would index before the first field.
  if (campo == 0) return;
  // A layout that requires the field on import (Leiaute 11's IND_ALIQ_CSLL)
  // is not asked to leave it empty.
  const auto &registro = v.acervo().Leiaute().registros[v.acervo().Indice(codigo)];
  if (linha.exige == Exige::Vazio && registro.campos[campo - 1].obrigatorio) return;
  // Covers both ends of the period: a row against 0000.DT_FIN is dropped even when only DT_INI is
  // unreadable. Rows that compare two dates of the same record, like DAT_ENCER with DAT_ABERT, are
  // still checked.
  if (std::string_view(linha.valores).starts_with("0000.DT_") && !periodo_legivel(v)) return;
  // Read per layout: a field the layout lacks makes the row pass it over.
  const auto condicao = Condicao::Le(linha.condicao, v.acervo().Leiaute());
  if (!condicao) return;
  // Relies on the order of the enumerators in Exige: Igual_A first, Valor_Ate last, and between
  // them the demands that referencia serves. Soma comes right after and stays out, because its
  // valores is a list of signed fields and not one name.
  const bool com_outro = linha.exige >= Exige::Igual_A && linha.exige <= Exige::Valor_Ate;
  // Gathered once for the row and not for each record, because it walks the records of the
  // registers named; the other demands get an empty set.
  const auto existentes = linha.exige == Exige::Existe_Em ? valores_de(v, linha.valores)
                                                          : std::unordered_set<std::string_view>();
  for (const Id id : v.Registros(codigo)) {
    // A negative answer means that no alternative held. Otherwise the number is kept, because
    // Descreve needs it to tell which of the conditions joined by ou was the reason.
    const int alternativa = condicao->Avalia(v.acervo(), id);
    if (alternativa < 0) continue;
    const auto valor = v.Valor(id, campo);
    Referencia outro;
    std::string_view valor_outro;
    // Declared out here because valor_outro becomes a view into it and is still read by demanda
    // after the block for Soma has closed. As a local of that block, the text would be gone by the
    // time the message is built.
    std::string calculado;
    if (com_outro) {
      outro = referencia(v, codigo, id, linha.valores);
      if (outro.id == nenhum) continue;
      valor_outro = v.Valor(outro.id, outro.campo);
    }
    // Handled before cumpre because the sum needs the record, which cumpre does not receive. A
    // declared LUC_BRUTO of 600,00 against 1000,00 less 400,00 is 60000 on both sides and is
    // skipped here; one of 500,00 goes on to the message.
    if (linha.exige == Exige::Soma) {
      const auto soma = soma_de(v, codigo, id, linha.valores);
      const auto declarado = Le_Decimal(valor);
      // Equality is exact to the cent, with no tolerance for rounding.
      if (!soma || !declarado || *soma == *declarado) continue;
      calculado = Formata(*soma);
      valor_outro = calculado;
    }
    // Against a register the return lacks, its own obligation speaks.
    if (linha.exige == Exige::Existe_Em
            ? valor.empty() || existentes.empty() || existentes.contains(valor)
            : cumpre(linha, valor, valor_outro))
      continue;
    // A message may read, for instance, COD_SCP = 123: deve ter 14 caracteres, followed by quando
    // with the condition and by the row's note after a semicolon, where there are any. An empty
    // value leaves out the equals sign.
    std::string mensagem = std::string(linha.campo);
    if (!valor.empty() && linha.exige != Exige::Preenchido)
      mensagem += " = " + (linha.exige == Exige::Data_Ate || linha.exige == Exige::Data_Desde
                               ? Data_Com_Barras(valor)
                               : std::string(valor));
    mensagem += ": " + demanda(linha, outro, valor_outro);
    if (const auto porque = condicao->Descreve(v.acervo(), id, alternativa); !porque.empty())
      mensagem += " quando " + porque;
    if (*linha.nota) mensagem += std::string("; ") + linha.nota;
    // The message is built once and reported under each line number that Cada_Linha passes for the
    // record. The field's number and value go with it, which ties the finding to the field and not
    // only to the record.
    v.acervo().Cada_Linha(id, [&](int32_t numero) {
      v.Achado(numero, codigo, Verificacao::No_Campo{campo, valor}, mensagem);
    });
  }
}

// Rows on the same field may differ in severity. For PER_INCEN_FINOR, 0,100 is an error row and
// 0,6 a warning row: a value of 8 brings only the warning, and 120 brings both. A field required
// in one case and forbidden in the other takes two rows with opposite conditions, as DT_SIT_ESP
// does with 0000.SIT_ESPECIAL fora 0 and em 0.
constexpr auto aviso = Gravidade::Aviso;
constexpr auto ambiguo = "o texto do manual é ambíguo: lido no sentido mais brando, é só aviso"_cp;

// clang-format off
constexpr Campo_Condicionado linhas[] = {
    // 0000: the special situation, the rectifying return, the SCP.
    {"REGRA_PAT_REMAN_CIS_OBRIGATORIO", "0000", "PAT_REMAN_CIS", "0000.SIT_ESPECIAL em 6", Exige::Preenchido},
    {"REGRA_NAO_PREENCHER_SIT_ESP_CISAO_PARCIAL", "0000", "PAT_REMAN_CIS", "0000.SIT_ESPECIAL fora 6 ou 0000.SIT_ESPECIAL vazio", Exige::Vazio},
    {"REGRA_DT_SIT_OBRIGATORIO", "0000", "DT_SIT_ESP", "0000.SIT_ESPECIAL fora 0", Exige::Preenchido},
    {"REGRA_NAO_PREENCHER_SIT_ESP_NORMAL", "0000", "DT_SIT_ESP", "0000.SIT_ESPECIAL em 0", Exige::Vazio},
    {"REGRA_REC_ANTERIOR_OBRIGATORIO", "0000", "NUM_REC", "0000.RETIFICADORA em S,F", Exige::Preenchido},
    {"REGRA_NRO_REC_ANTERIOR_NAO_SE_APLICA", "0000", "NUM_REC", "0000.RETIFICADORA em N", Exige::Vazio},
    {"REGRA_SCP_OBRIGATORIO", "0000", "COD_SCP", "0000.TIP_ECF em 2", Exige::Preenchido},
    {"REGRA_SCP_NAO_PREENCHER", "0000", "COD_SCP", "0000.TIP_ECF em 0,1", Exige::Vazio},
    {"REGRA_VALIDA_TAM_SCP", "0000", "COD_SCP", "", Exige::Tamanho, "14"},
    {"REGRA_CNPJ_DIFERENTE_SCP", "0000", "COD_SCP", "", Exige::Diferente_De, "CNPJ"},
    {"REGRA_EVENTO_SCP_OBRIGATORIO", "0000", "EVENTO_SCP", "0000.TIP_ECF em 2 e 0000.SIT_ESPECIAL em 0", Exige::Preenchido},
    {"REGRA_EVENTO_SCP_NAO_PREENCHER", "0000", "EVENTO_SCP", "0000.TIP_ECF fora 2 ou 0000.SIT_ESPECIAL fora 0", Exige::Vazio},
    {"REGRA_VALIDA_TAM_SCP", "0035", "COD_SCP", "", Exige::Tamanho, "14"},
    {"REGRA_CNPJ_DIFERENTE_SCP", "0035 0000", "COD_SCP", "", Exige::Diferente_De, "0000.CNPJ"},
    // 0010: what each form of taxation fills.
    {"REGRA_DESENQUADRAMENTO_IMUNE_ISENTA", "0010 0000", "FORMA_TRIB", "0000.SIT_ESPECIAL em 8", Exige::Um_De, "8,9"},
    {"REGRA_FORMA_APUR_VALIDA", "0010", "FORMA_APUR", "0010.FORMA_TRIB em 5,6,7,8,9 ou 0010.FORMA_TRIB em 3,4 e 0010.OPT_REFIS fora S", Exige::Nenhum_De, "A"},
    {"REGRA_FORMA_APUR_VALIDA", "0010", "FORMA_APUR", "0010.FORMA_TRIB em 8,9,10", Exige::Nenhum_De, "T"},
    {"REGRA_NAO_PREENCHER_IMUNE", "0010", "FORMA_APUR", "0010.FORMA_TRIB em 8,9", Exige::Vazio},
    {"REGRA_NAO_PREENCHER_IMUNE", "0010", "COD_QUALIF_PJ", "0010.FORMA_TRIB em 8,9", Exige::Vazio},
    {"REGRA_NAO_PREENCHER_IMUNE", "0010", "FORMA_TRIB_PER", "0010.FORMA_TRIB em 8,9", Exige::Vazio},
    {"REGRA_COD_QUALIF_PJ", "0010", "COD_QUALIF_PJ", "0010.FORMA_TRIB em 3,4,5,7", Exige::Um_De, "01,02"},
    {"REGRA_COD_QUALIF_PJ_OBRIGATORIO", "0010", "COD_QUALIF_PJ", "0010.FORMA_TRIB em 1,2,3,4,5,6,7", Exige::Preenchido},
    {"REGRA_FORMA_TRIB_PER_OBRIGATORIO", "0010", "FORMA_TRIB_PER", "0010.FORMA_TRIB fora 8,9", Exige::Preenchido},
    {"REGRA_MES_BAL_RED_OBRIGATORIO", "0010", "MES_BAL_RED", "0010.FORMA_APUR em A", Exige::Preenchido},
    {"REGRA_NAO_PREENCHER_TRIMESTRAL", "0010", "MES_BAL_RED", "0010.FORMA_APUR em T", Exige::Vazio},
    {"REGRA_PREENCHER_TIP_ESC", "0010", "TIP_ESC_PRE", "0010.FORMA_TRIB em 3,4,5,7,8,9", Exige::Preenchido},
    {"REGRA_PREENCHER_TIP_ESC_SAF", "0010", "TIP_ESC_PRE", "0010.FORMA_TRIB em 10", Exige::Um_De, "C"},
    {"REGRA_PREENCHER_IMUNE", "0010", "TIP_ENT", "0010.FORMA_TRIB em 8,9", Exige::Preenchido},
    {"REGRA_PREENCHER_IMUNE", "0010", "FORMA_APUR_I", "0010.FORMA_TRIB em 8,9", Exige::Preenchido},
    {"REGRA_PREENCHER_IMUNE", "0010", "APUR_CSLL", "0010.FORMA_TRIB em 8,9", Exige::Preenchido},
    {"REGRA_NAO_PREENCHER_SAF", "0010", "TIP_ENT", "0010.FORMA_TRIB em 10", Exige::Vazio},
    {"REGRA_NAO_PREENCHER_SAF", "0010", "FORMA_APUR_I", "0010.FORMA_TRIB em 10", Exige::Vazio},
    {"REGRA_NAO_PREENCHER_SAF", "0010", "APUR_CSLL", "0010.FORMA_TRIB em 10", Exige::Vazio},
    {"REGRA_APUR_IGUAL", "0010", "FORMA_APUR_I", "0010.APUR_CSLL fora D", Exige::Igual_A, "APUR_CSLL"},
    {"REGRA_IND_RECEITA_SAF", "0010", "IND_REC_RECEITA", "0010.FORMA_TRIB em 10", Exige::Um_De, "1"},
    // 0020: the indicators a form of taxation or kind of entity answers N.
    {"REGRA_PREENCHIMENTO_IMUNE_ISENTA_DESOBRIGADA", "0020 0010", "IND_ALIQ_CSLL", "0010.FORMA_TRIB em 8,9 e 0010.APUR_CSLL em D", Exige::Vazio},
    {"REGRA_PREENCHIMENTO_IND_ALIQ_CSSL", "0020", "IND_ALIQ_CSLL", "", Exige::Um_De, "1,4"},
    {"REGRA_PREENCHIMENTO_ATIV_13", "0020 0010", "IND_PART_CONS", "0010.TIP_ENT em 13", Exige::Um_De, "N"},
    {"REGRA_PREENCHIMENTO_ATIV_13", "0020 0010", "IND_PART_COLIG", "0010.TIP_ENT em 13", Exige::Um_De, "N"},
    {"REGRA_PREENCHIMENTO_ATIV_13", "0020 0010", "IND_REC_EXT", "0010.TIP_ENT em 13", Exige::Um_De, "N"},
    {"REGRA_PREENCHIMENTO_ATIV_13", "0020 0010", "IND_ATIV_EXT", "0010.TIP_ENT em 13", Exige::Um_De, "N"},
    {"REGRA_PREENCHIMENTO_ATIV_13", "0020 0010", "IND_PGTO_EXT", "0010.TIP_ENT em 13", Exige::Um_De, "N"},
    {"REGRA_PREENCHIMENTO_ATIV_13", "0020 0010", "IND_E-COM_TI", "0010.TIP_ENT em 13", Exige::Um_De, "N"},
    {"REGRA_PREENCHIMENTO_ATIV_13", "0020 0010", "IND_ROY_REC", "0010.TIP_ENT em 13", Exige::Um_De, "N"},
    {"REGRA_PREENCHIMENTO_ATIV_13", "0020 0010", "IND_ROY_PAG", "0010.TIP_ENT em 13", Exige::Um_De, "N"},
    {"REGRA_PREENCHIMENTO_ATIV_13", "0020 0010", "IND_REND_SERV", "0010.TIP_ENT em 13", Exige::Um_De, "N"},
    {"REGRA_PREENCHIMENTO_ATIV_13", "0020 0010", "IND_PGTO_REM", "0010.TIP_ENT em 13", Exige::Um_De, "N"},
    {"REGRA_PREENCHIMENTO_IMUNE_ISENTA", "0020 0010", "IND_OP_EXT", "0010.FORMA_TRIB em 8,9", Exige::Um_De, "N"},
    {"REGRA_PREENCHIMENTO_IMUNE_ISENTA", "0020 0010", "IND_INOV_TEC", "0010.FORMA_TRIB em 8,9", Exige::Um_De, "N"},
    {"REGRA_PREENCHIMENTO_IMUNE_ISENTA", "0020 0010", "IND_CAP_INF", "0010.FORMA_TRIB em 8,9", Exige::Um_De, "N"},
    {"REGRA_PREENCHIMENTO_IMUNE_ISENTA", "0020 0010", "IND_PJ_HAB", "0010.FORMA_TRIB em 8,9 e 0010.TIP_ENT fora 14 ou 0010.FORMA_TRIB em 8,9 e 0010.TIP_ENT vazio", Exige::Um_De, "N"},
    {"REGRA_PREENCHIMENTO_IMUNE_ISENTA", "0020 0010", "IND_POLO_AM", "0010.FORMA_TRIB em 8,9", Exige::Um_De, "N"},
    {"REGRA_PREENCHIMENTO_IMUNE_ISENTA", "0020 0010", "IND_ZON_EXP", "0010.FORMA_TRIB em 8,9", Exige::Um_De, "N"},
    {"REGRA_PREENCHIMENTO_IMUNE_ISENTA", "0020 0010", "IND_AREA_COM", "0010.FORMA_TRIB em 8,9", Exige::Um_De, "N"},
    {"REGRA_PREENCHIMENTO_IND_OP_VINC", "0020", "IND_OP_VINC", "0020.IND_OP_EXT em N", Exige::Um_De, "N"},
    {"REGRA_PREENCHIMENTO_IND_PART_EXT", "0020 0010", "IND_PART_EXT", "0010.FORMA_TRIB em 8,9 ou 0010.FORMA_TRIB em 5,7 e 0010.OPT_REFIS em N", Exige::Um_De, "N"},
    {"REGRA_PREENCHIMENTO_IND_ATIV_RURAL", "0020 0010", "IND_ATIV_RURAL", "0010.COD_QUALIF_PJ em 02,03", Exige::Um_De, "N"},
    {"REGRA_PREENCHIMENTO_IND_LUC_EXP", "0020 0010", "IND_LUC_EXP", "0010.COD_QUALIF_PJ fora 01 ou 0010.FORMA_TRIB fora 1,2,3,4", Exige::Um_De, "N"},
    {"REGRA_PREENCHIMENTO_IND_RED_ISEN", "0020 0010", "IND_RED_ISEN", "0010.OPT_REFIS fora S ou 0010.COD_QUALIF_PJ fora 01 ou 0010.FORMA_TRIB fora 5,7", Exige::Um_De, "N"},
    {"REGRA_PREENCHIMENTO_IND_FIN", "0020 0010", "IND_FIN", "0010.FORMA_TRIB fora 1,2,3,4", Exige::Um_De, "N"},
    {"REGRA_PREENCHIMENTO_PJ", "0020 0010", "IND_ATIV_EXT", "0010.COD_QUALIF_PJ fora 01", Exige::Um_De, "N"},
    {"REGRA_PREENCHIMENTO_PAIS_A_PAIS", "0020 0000", "IND_PAIS_A_PAIS", "0000.TIP_ECF em 2", Exige::Um_De, "N"},
    {"REGRA_PREENCHIMENTO_CEBAS", "0020", "CEBAS", "0020.POSSUI_CEBRAS em S", Exige::Preenchido},
    {"REGRA_HABILITAÇÃO_POSSUI_CEBAS"_cp, "0020 0010", "POSSUI_CEBRAS", "0010.FORMA_TRIB fora 8,9 ou 0010.TIP_ENT fora 01,02,16", Exige::Nenhum_De, "S", aviso,
     "o manual diz só quando o campo é habilitado: lido como S só para imune ou isenta de TIP_ENT 01, 02 ou 16, é só aviso"_cp},
    // The signatories and the SCPs.
    {"REGRA_CONTADOR_CPF", "0930", "IDENT_CPF_CNPJ", "0930.IDENT_QUALIF em 900", Exige::Tamanho, "11"},
    {"REGRA_OBRIGATORIO_CONTADOR", "0930", "IND_CRC", "0930.IDENT_QUALIF em 900", Exige::Preenchido},
    // Dates within the return's period.
    {"REGRA_DT_ALT_DATA_MAIOR", "J050 0000", "DT_ALT", "", Exige::Data_Ate, "0000.DT_FIN"},
    {"REGRA_DT_ALT_DATA_MAIOR", "J100 0000", "DT_ALT", "", Exige::Data_Ate, "0000.DT_FIN"},
    {"REGRA_MENOR_IGUAL_DT_FIN", "M010 0000", "DT_AP_LAL", "", Exige::Data_Ate, "0000.DT_FIN"},
    {"REGRA_MENOR_IGUAL_DT_FIN", "Q100 0000", "DATA", "", Exige::Data_Ate, "0000.DT_FIN"},
    {"REGRA_MAIOR_IGUAL_DT_INI", "Q100 0000", "DATA", "", Exige::Data_Desde, "0000.DT_INI"},
    {"REGRA_MENOR_IGUAL_DT_FIN", "X280 0000", "VIG_INI", "", Exige::Data_Ate, "0000.DT_FIN"},
    {"REGRA_MAIOR_IGUAL_DT_INI", "X280 0000", "VIG_FIM", "", Exige::Data_Desde, "0000.DT_INI"},
    {"REGRA_MAIOR_IGUAL_VIG_INI", "X280", "VIG_FIM", "", Exige::Data_Desde, "VIG_INI"},
    {"REGRA_W100_DATA_MAIOR", "W100", "DT_FIN", "", Exige::Data_Desde, "DT_INI"},
    {"REGRA_W100_DATA_MENOR_IGUAL_ECF", "W100 0000", "DT_FIN", "", Exige::Data_Desde, "0000.DT_INI"},
    {"REGRA_W100_DATA_MENOR_IGUAL_ECF", "W100 0000", "DT_FIN", "", Exige::Data_Ate, "0000.DT_FIN"},
    {"REGRA_DATA_FIM_SOC", "Y600 0000", "DT_FIM_SOC", "", Exige::Data_Desde, "0000.DT_INI"},
    {"REGRA_DATA_FIM_SOC", "Y600 0000", "DT_FIM_SOC", "", Exige::Data_Ate, "0000.DT_FIN"},
    {"REGRA_DATA_MAIOR_DT_FIN", "Y630 0000", "DAT_ABERT", "", Exige::Data_Ate, "0000.DT_FIN", aviso,
     "o manual pede uma data anterior ao fim do período; a do próprio dia é aceita, e uma depois é só aviso"_cp},
    {"REGRA_DATA_MAIOR_DT_FIN", "Y630 0000", "DAT_ENCER", "", Exige::Data_Ate, "0000.DT_FIN", aviso,
     "o manual pede uma data anterior ao fim do período; a do próprio dia é aceita, e uma depois é só aviso"_cp},
    {"REGRA_DATA_ABERT_ENCER", "Y630", "DAT_ENCER", "", Exige::Data_Desde, "DAT_ABERT"},
    {"REGRA_MENOR_DT_INI_ESC", "Y720 0000", "DT_LUC_LIQ", "", Exige::Data_Ate, "0000.DT_INI"},
    {"REGRA_DT_DOACAO_ENTRE_DT_INICIA_DT_FINAL", "Y730 0000", "DATA", "", Exige::Data_Desde, "0000.DT_INI"},
    {"REGRA_DT_DOACAO_ENTRE_DT_INICIA_DT_FINAL", "Y730 0000", "DATA", "", Exige::Data_Ate, "0000.DT_FIN"},
    // The chart of accounts and the justifications.
    {"REGRA_COD_CTA_SUP_OBRIGATORIO", "J050", "COD_CTA_SUP", "J050.NÍVEL maior 1"_cp, Exige::Preenchido},
    {"REGRA_CONTA_SUPERIOR_NAO_SE_APLICA", "J050", "COD_CTA_SUP", "J050.NÍVEL em 1"_cp, Exige::Vazio},
    {"REGRA_MAIOR_QUE_UM", "J050", "NÍVEL"_cp, "", Exige::Entre, "1,999999"},
    {"REGRA_CCUS_NO_CENTRO_CUSTOS", "J051 J100", "COD_CCUS", "", Exige::Existe_Em, "J100.COD_CCUS"},
    {"REGRA_CTA_REF_MAPEADA_J051", "K156 J051", "COD_CTA_REF", "", Exige::Existe_Em, "J051.COD_CTA_REF"},
    {"REGRA_CTA_REF_MAPEADA_J051", "K356 J051", "COD_CTA_REF", "", Exige::Existe_Em, "J051.COD_CTA_REF"},
    {"REGRA_K915_JUSTIFICATIVA", "K915", "JUSTIFICATIVA", "", Exige::Tamanho_Min, "20"},
    {"REGRA_K935_JUSTIFICATIVA", "K935", "JUSTIFICATIVA", "", Exige::Tamanho_Min, "20"},
    // The Lalur and Lacs.
    {"REGRA_IND_RELACAO", "M300", "IND_RELACAO", "M300.TIPO_LANCAMENTO em P", Exige::Um_De, "1"},
    {"REGRA_IND_RELACAO", "M350", "IND_RELACAO", "M350.TIPO_LANCAMENTO em P", Exige::Um_De, "1"},
    {"REGRA_PEA", "M305 M300", "IND_VL_CTA", "M300.TIPO_LANCAMENTO em A", Exige::Nenhum_De, "C", aviso},
    {"REGRA_PEA", "M305 M300", "IND_VL_CTA", "M300.TIPO_LANCAMENTO em E,P", Exige::Nenhum_De, "D", aviso},
    {"REGRA_PEA", "M355 M350", "IND_VL_CTA", "M350.TIPO_LANCAMENTO em A", Exige::Nenhum_De, "C", aviso},
    {"REGRA_PEA", "M355 M350", "IND_VL_CTA", "M350.TIPO_LANCAMENTO em E,P", Exige::Nenhum_De, "D", aviso},
    {"REGRA_NAO_PREENCHER_CTP", "M410", "COD_CTA_B_CTP", "M410.IND_VAL_LAN_LALB_PB em PF,BC", Exige::Vazio},
    // Country-by-country report (W100, W250).
    {"REGRA_IND_CONTROLADORA_OBRIGATORIO", "W100 0000", "IND_CONTROLADORA", "0000.SIT_ESPECIAL em 0", Exige::Preenchido},
    {"REGRA_IND_CONTROLADORA_NAO_PREENCHER", "W100 0000", "IND_CONTROLADORA", "0000.SIT_ESPECIAL fora 0", Exige::Vazio},
    {"REGRA_NOME_CONTROLADORA_OBRIGATORIO", "W100", "NOME_CONTROLADORA", "W100.IND_CONTROLADORA em N", Exige::Preenchido},
    {"REGRA_JURISDICAO_CONTROLADORA_OBRIGATORIO", "W100", "JURISDICAO_CONTROLADORA", "W100.IND_CONTROLADORA em N", Exige::Preenchido, "", aviso,
     "o manual não declara se é erro ou aviso"_cp},
    {"REGRA_TIN_CONTROLADORA_OBRIGATORIO", "W100", "TIN_CONTROLADORA", "W100.IND_CONTROLADORA em N", Exige::Preenchido, "", aviso,
     "o manual não declara se é erro ou aviso"_cp},
    {"REGRA_IND_ENTREGA_OBRIGATORIO", "W100", "IND_ENTREGA", "W100.IND_CONTROLADORA em S,N", Exige::Preenchido},
    {"REGRA_IND_ENTREGA_JURISDICAO_BRASIL", "W100", "IND_ENTREGA", "W100.JURISDICAO_CONTROLADORA em BR", Exige::Um_De, "1,2"},
    {"REGRA_IND_ENTREGA_IND_CONTROLADORA", "W100", "IND_ENTREGA", "W100.IND_CONTROLADORA em S", Exige::Um_De, "1,2"},
    {"REGRA_IND_MODALIDADE_OBRIGATORIO", "W100", "IND_MODALIDADE", "W100.IND_ENTREGA em 3,4", Exige::Preenchido},
    {"REGRA_NOME_SUBSTITUTA_OBRIGATORIO", "W100", "NOME_SUBSTITUTA", "W100.IND_ENTREGA em 4", Exige::Preenchido},
    {"REGRA_NOME_SUBSTITUTA_OBRIGATORIO", "W100", "NOME_SUBSTITUTA", "W100.IND_ENTREGA fora 4", Exige::Vazio},
    {"REGRA_JURISDICAO_SUBSTITUTA_OBRIGATORIA", "W100", "JURISDICAO_SUBSTITUTA", "W100.IND_ENTREGA em 4", Exige::Preenchido},
    {"REGRA_JURISDICAO_SUBSTITUTA_OBRIGATORIA", "W100", "JURISDICAO_SUBSTITUTA", "W100.IND_ENTREGA fora 4", Exige::Vazio},
    {"REGRA_JURISDICAO_SUBSTITUTA_OBRIGATORIA", "W100", "JURISDICAO_SUBSTITUTA", "W100.IND_ENTREGA em 4 e W100.IND_MODALIDADE em 2", Exige::Um_De, "BR"},
    {"REGRA_TIN_SUBSTITUTA_OBRIGATORIO", "W100", "TIN_SUBSTITUTA", "W100.IND_ENTREGA em 4 e W100.JURISDICAO_SUBSTITUTA em BR", Exige::Preenchido},
    {"REGRA_TIN_SUBSTITUTA_OBRIGATORIO", "W100", "TIN_SUBSTITUTA", "W100.IND_ENTREGA fora 4", Exige::Vazio},
    {"REGRA_CNPJ_BASICO_DIFERENTE_CONTROLADORA", "W100 0000", "TIN_CONTROLADORA", "W100.IND_CONTROLADORA em N e W100.JURISDICAO_CONTROLADORA em BR", Exige::Outra_Raiz, "0000.CNPJ"},
    {"REGRA_DATA_PAIS_A_PAIS_OBRIGATORIO", "W100", "DT_INI", "W100.IND_CONTROLADORA em S e W100.IND_ENTREGA em 2 ou W100.IND_ENTREGA em 3 e W100.IND_MODALIDADE em 1,2", Exige::Preenchido},
    {"REGRA_DATA_PAIS_A_PAIS_OBRIGATORIO", "W100", "DT_FIN", "W100.IND_CONTROLADORA em S e W100.IND_ENTREGA em 2 ou W100.IND_ENTREGA em 3 e W100.IND_MODALIDADE em 1,2", Exige::Preenchido},
    {"REGRA_DATA_PAIS_A_PAIS_OBRIGATORIO", "W100", "TIP_MOEDA", "W100.IND_CONTROLADORA em S e W100.IND_ENTREGA em 2 ou W100.IND_ENTREGA em 3 e W100.IND_MODALIDADE em 1,2", Exige::Preenchido},
    {"REGRA_DATA_PAIS_A_PAIS_OBRIGATORIO", "W100", "IND_IDIOMA", "W100.IND_CONTROLADORA em S e W100.IND_ENTREGA em 2 ou W100.IND_ENTREGA em 3 e W100.IND_MODALIDADE em 1,2", Exige::Preenchido},
    {"REGRA_VALIDA_TIN_CONTROLADORA", "W100", "TIN_CONTROLADORA", "W100.JURISDICAO_CONTROLADORA em BR", Exige::Cnpj},
    {"REGRA_VALIDA_TIN", "W250", "TIN", "W250.JURISDICAO_TIN em BR", Exige::Cnpj},
    {"REGRA_JURISDICAO_IN_NAO_PREENCHER", "W250", "JURISDICAO_NI", "W250.NI vazio", Exige::Vazio},
    {"REGRA_TIPO_NI_OBRIGATORIO", "W250", "TIPO_NI", "W250.NI vazio", Exige::Vazio},
    {"REGRA_DESC_OUTROS_OBRIGATORIO", "W250", "DESC_OUTROS", "W250.ATIV_13 em S", Exige::Preenchido},
    {"REGRA_JURISDICAO_TIN_OBRIGATORIO", "W250", "JURISDICAO_TIN", "W250.TIN fora NOTIN", Exige::Preenchido},
    {"REGRA_JURISDICAO_TIN_NAO_PREENCHER", "W250", "JURISDICAO_TIN", "W250.TIN em NOTIN", Exige::Vazio, "", aviso,
     "o manual ressalva casos de controladora sem TIN que não detalha: é só aviso"_cp},
    // Block X.
    {"REGRA_IND_CONCEDENTE", "X280", "IND_CONCEDENTE", "X280.IND_ATIV em 03,07,09", Exige::Nenhum_De, "OU"},
    {"REGRA_IND_CONCEDENTE", "X280", "IND_CONCEDENTE", "X280.IND_ATIV em 02,04,05,06", Exige::Nenhum_De, "AM,NE"},
    {"REGRA_VALIDA_CNPJ_MATRIZ", "X280 0000", "CNPJ_INCENTIVO", "", Exige::Mesma_Raiz, "0000.CNPJ"},
    {"REGRA_LUC_BRUTO_VALOR", "X350", "LUC_BRUTO", "", Exige::Soma, "REC_LIQ -CUSTOS"},
    {"REGRA_LUC_OPER_VALOR", "X350", "LUC_OPER", "", Exige::Soma, "LUC_BRUTO REC_AUFERIDAS REC_OUTRAS_OPER -DESP_BRASIL -DESP_OPER"},
    {"REGRA_LUC_LIQ_ANT_IR_VALOR", "X350", "LUC_LIQ_ANT_IR", "", Exige::Soma, "LUC_OPER REC_PARTIC REC_OUTRAS -DESP_OUTRAS"},
    {"REGRA_LUC_LIQ_VALOR", "X350", "LUC_LIQ", "", Exige::Soma, "LUC_LIQ_ANT_IR -IMP_DEV"},
    {"REGRA_ATIV_PROP_VALOR", "X355", "REND_ATIV_PROP", "", Exige::Soma, "REND_TOTAL -REND_PASS_PROP"},
    {"REGRA_ATIV_PROP_VALOR", "X355", "REND_ATIV_PROP_REAL", "", Exige::Soma, "REND_TOTAL_REAL -REND_PASS_PROP_REAL"},
    {"REGRA_MOTIVO_NAO_CONSOL_PREENCHER", "X340", "MOT_NAO_CONSOL", "X340.IND_CONSOL em N", Exige::Preenchido},
    {"REGRA_MOTIVO_NAO_CONSOL_PREENCHER", "X340", "MOT_NAO_CONSOL", "X340.IND_CONSOL em S", Exige::Vazio},
    {"REGRA_CONSOLIDACAO_E_IND_CONTROLE", "X340", "IND_CONTROLE", "X340.IND_CONSOL em S", Exige::Nenhum_De, "4,6,10,11"},
    {"REGRA_NAO_PREENCHER_CNPJ", "X340", "CNPJ", "X340.PAIS fora 105", Exige::Vazio},
    {"REGRA_NAO_PREENCHER_CNPJ", "X340", "CNPJ", "X340.PAIS em 105", Exige::Preenchido},
    {"REGRA_COD_NCM_OBRIGATORIO", "X370", "COD_NCM", "X370.TIPO_TRANSACAO em 01,02,12,13", Exige::Preenchido},
    {"REGRA_COD_NCM_OBRIGATORIO", "X370", "COD_NCM", "X370.TIPO_TRANSACAO fora 01,02,12,13", Exige::Vazio},
    {"REGRA_TIPO_DEMAIS_OBRIGATORIO", "X370", "TIPO_DEMAIS", "X370.TIPO_TRANSACAO fora 01,02,12,13", Exige::Preenchido},
    {"REGRA_TIPO_DEMAIS_OBRIGATORIO", "X370", "TIPO_DEMAIS", "X370.TIPO_TRANSACAO em 01,02,12,13", Exige::Vazio},
    {"REGRA_VL_ESPONTANEO_OBRIGATORIO", "X370", "VL_ESPONTANEO", "X370.IND_AJUSTES em S", Exige::Preenchido},
    {"REGRA_VL_ESPONTANEO_OBRIGATORIO", "X370", "VL_ESPONTANEO", "X370.IND_AJUSTES em N", Exige::Vazio},
    {"REGRA_VL_COMPENSATORIO_OBRIGATORIO", "X370", "VL_COMPENSATORIO", "X370.IND_AJUSTES em S", Exige::Preenchido},
    {"REGRA_VL_COMPENSATORIO_OBRIGATORIO", "X370", "VL_COMPENSATORIO", "X370.IND_AJUSTES em N", Exige::Vazio},
    {"REGRA_AJ_COMPENSATORIO_OBRIGATORIO", "X370", "TIP_AJ_COMPENSATORIO", "X370.VL_COMPENSATORIO maior 0", Exige::Preenchido},
    {"REGRA_DESCRICAO_OBRIGATORIO", "X370", "DESCRICAO", "X370.METODO em OUT", Exige::Preenchido},
    {"REGRA_COMP_INTENCIONAL_OBRIGATORIO", "X370", "COMP_INTENCIONAL", "X370.METODO fora PIC", Exige::Preenchido},
    {"REGRA_DADOS_MULTIP_OBRIGATORIO", "X370", "IND_DADOS_MULTIP", "X370.METODO fora PIC,MDL", Exige::Preenchido},
    {"REGRA_SIMPLIFIC_OBRIGATORIO", "X370", "IND_SIMPLIFIC", "X370.TIPO_TRANSACAO em 03,04", Exige::Preenchido},
    {"REGRA_INCORP_OBRIGATORIO", "X485", "CNPJ_INCORP", "X485.TIPO_BENEF em 9", Exige::Preenchido},
    {"REGRA_INCORP_OBRIGATORIO", "X485", "CNPJ_INCORP", "X485.TIPO_BENEF fora 9", Exige::Vazio},
    {"REGRA_INCORP_OBRIGATORIO", "X485 0000", "CNPJ_INCORP", "", Exige::Diferente_De, "0000.CNPJ"},
    {"REGRA_ID_OBRA_2018_OBRIGATORIO", "X485", "ID_OBRA_2018", "X485.TIPO_BENEF em 10", Exige::Preenchido},
    {"REGRA_ID_OBRA_2018_OBRIGATORIO", "X485", "ID_OBRA_2018", "X485.TIPO_BENEF fora 10", Exige::Vazio},
    {"REGRA_ID_OBRA_2018_OBRIGATORIO", "X485", "ID_OBRA_2020", "X485.TIPO_BENEF em 10", Exige::Preenchido},
    {"REGRA_ID_OBRA_2018_OBRIGATORIO", "X485", "ID_OBRA_2020", "X485.TIPO_BENEF fora 10", Exige::Vazio},
    {"REGRA_ID_OBRA_EEI_OBRIGATORIO", "X485", "ID_OBRA_EEI", "X485.TIPO_BENEF em 11", Exige::Preenchido},
    {"REGRA_ID_OBRA_EEI_OBRIGATORIO", "X485", "ID_OBRA_EEI", "X485.TIPO_BENEF fora 11", Exige::Vazio},
    {"REGRA_PORT_CEBAS_OBRIGATORIO", "X485", "PORT_CEBAS", "X485.TIPO_BENEF em 12", Exige::Preenchido},
    {"REGRA_PORT_CEBAS_OBRIGATORIO", "X485", "PORT_CEBAS", "X485.TIPO_BENEF fora 12", Exige::Vazio},
    {"REGRA_DIFERENTE_BRASIL", "V010", "PAIS", "", Exige::Nenhum_De, "BR"},
    {"REGRA_PERCENTUAL", "N615", "PER_INCEN_FINOR", "", Exige::Entre, "0,100"},
    {"REGRA_PERCENTUAL", "N615", "PER_INCEN_FINAM", "", Exige::Entre, "0,100"},
    {"REGRA_PERCENTUAL_MAIOR_6", "N615", "PER_INCEN_FINOR", "", Exige::Entre, "0,6", aviso},
    {"REGRA_PERCENTUAL_MAIOR_6", "N615", "PER_INCEN_FINAM", "", Exige::Entre, "0,6", aviso},
    {"REGRA_TOTAL_DIFERENTE", "N615", "VL_TOTAL", "", Exige::Soma, "VL_LIQ_INCEN_FINOR VL_LIQ_INCEN_FINAM"},
    // Block Y: the partners, the participations, the foreign payments.
    {"REGRA_TIP_EXT_PERMITIDO", "Y520 0020", "TIP_EXT", "0020.IND_PGTO_EXT em N", Exige::Nenhum_De, "P"},
    {"REGRA_TIP_EXT_PERMITIDO", "Y520 0020", "TIP_EXT", "0020.IND_REC_EXT em N", Exige::Nenhum_De, "R"},
    {"REGRA_FORMA_PAGTO_INVALIDA", "Y520", "FORMA", "Y520.TIP_EXT em P", Exige::Nenhum_De, "4"},
    {"REGRA_FORMA_PAGTO_INVALIDA", "Y520", "FORMA", "Y520.TIP_EXT em R", Exige::Nenhum_De, "5"},
    {"REGRA_OBRIGATORIO_BRASIL", "Y600", "CPF_CNPJ", "Y600.PAIS em 105", Exige::Preenchido},
    {"REGRA_OBRIGATORIO_BRASIL", "Y600", "CPF_CNPJ", "Y600.PAIS fora 105", Exige::Vazio},
    {"REGRA_CPF_IND_QUALIF_PJ_FI", "Y600", "CPF_CNPJ", "Y600.IND_QUALIF em PJ,FI", Exige::Tamanho, "14"},
    {"REGRA_CPF_IND_QUALIF_PJ_FI", "Y600", "CPF_CNPJ", "Y600.IND_QUALIF em PF", Exige::Tamanho, "11"},
    {"REGRA_QUALIF_REP_LEG_OBRIGATORIO", "Y600", "QUALIF_REP_LEG", "Y600.CPF_REP_LEG vazio", Exige::Vazio},
    {"REGRA_OBRIGATORIO_BRASIL", "Y620", "CNPJ", "Y620.PAIS em 105", Exige::Preenchido},
    {"REGRA_OBRIGATORIO_BRASIL", "Y620", "CNPJ", "Y620.PAIS fora 105", Exige::Vazio},
    {"REGRA_OBRIGATORIO_BRASIL", "Y620 0000", "CNPJ", "", Exige::Diferente_De, "0000.CNPJ"},
    {"REGRA_PREENCHER_IND_PROC_CART", "Y620", "NUM_PROC_CART", "Y620.IND_PROC_CART em S", Exige::Preenchido},
    {"REGRA_PREENCHER_IND_PROC_CART", "Y620", "NUM_PROC_CART", "Y620.IND_PROC_CART em N", Exige::Vazio},
    {"REGRA_PREENCHER_IND_PROC_CART", "Y620", "NOME_CART", "Y620.IND_PROC_CART em S", Exige::Preenchido},
    {"REGRA_PREENCHER_IND_PROC_CART", "Y620", "NOME_CART", "Y620.IND_PROC_CART em N", Exige::Vazio},
    {"REGRA_PREENCHER_IND_PROC_RFB", "Y620", "NUM_PROC_RFB", "Y620.IND_PROC_RFB em S", Exige::Preenchido},
    {"REGRA_PREENCHER_IND_PROC_RFB", "Y620", "NUM_PROC_RFB", "Y620.IND_PROC_RFB em N", Exige::Vazio},
    {"REGRA_VL_DECL_MENOR_VL_CONS", "Y640", "VL_DECL", "", Exige::Valor_Ate, "VL_CONS"},
    {"REGRA_NAO_PREECHER_ESC_CONT", "Y672 0010", "VL_CAPITAL_ANT", "0010.TIP_ESC_PRE em C e 0010.FORMA_TRIB em 5", Exige::Vazio},
    {"REGRA_NAO_PREECHER_ESC_CONT", "Y672 0010", "VL_CAPITAL", "0010.TIP_ESC_PRE em C e 0010.FORMA_TRIB em 5", Exige::Vazio},
    {"REGRA_NAO_PREECHER_ESC_CONT", "Y672 0010", "VL_ESTOQUE_ANT", "0010.TIP_ESC_PRE em C e 0010.FORMA_TRIB em 5", Exige::Vazio},
    {"REGRA_NAO_PREECHER_ESC_CONT", "Y672 0010", "VL_ESTOQUES", "0010.TIP_ESC_PRE em C e 0010.FORMA_TRIB em 5", Exige::Vazio},
    {"REGRA_NAO_PREECHER_ESC_CONT", "Y672 0010", "VL_CAIXA_ANT", "0010.TIP_ESC_PRE em C e 0010.FORMA_TRIB em 5", Exige::Vazio},
    {"REGRA_NAO_PREECHER_ESC_CONT", "Y672 0010", "VL_CAIXA", "0010.TIP_ESC_PRE em C e 0010.FORMA_TRIB em 5", Exige::Vazio},
    {"REGRA_NAO_PREECHER_ESC_CONT", "Y672 0010", "VL_APLIC_FIN_ANT", "0010.TIP_ESC_PRE em C e 0010.FORMA_TRIB em 5", Exige::Vazio},
    {"REGRA_NAO_PREECHER_ESC_CONT", "Y672 0010", "VL_APLIC_FIN", "0010.TIP_ESC_PRE em C e 0010.FORMA_TRIB em 5", Exige::Vazio},
    {"REGRA_NAO_PREECHER_ESC_CONT", "Y672 0010", "VL_CTA_REC_ANT", "0010.TIP_ESC_PRE em C e 0010.FORMA_TRIB em 5", Exige::Vazio},
    {"REGRA_NAO_PREECHER_ESC_CONT", "Y672 0010", "VL_CTA_REC", "0010.TIP_ESC_PRE em C e 0010.FORMA_TRIB em 5", Exige::Vazio},
    {"REGRA_NAO_PREECHER_ESC_CONT", "Y672 0010", "VL_CTA_PAG_ANT", "0010.TIP_ESC_PRE em C e 0010.FORMA_TRIB em 5", Exige::Vazio},
    {"REGRA_NAO_PREECHER_ESC_CONT", "Y672 0010", "VL_CTA_PAG", "0010.TIP_ESC_PRE em C e 0010.FORMA_TRIB em 5", Exige::Vazio},
    {"REGRA_Y672_CAPITAL_NAO_INFORMADO", "Y672 0010", "VL_CAPITAL", "0010.FORMA_TRIB em 5 e 0010.TIP_ESC_PRE em L ou 0010.FORMA_TRIB em 6,7", Exige::Preenchido, "", aviso},
    {"REGRA_Y672_METODO", "Y672 0010", "IND_AVAL_ESTOQ", "Y672.VL_ESTOQUES maior 0 e 0010.FORMA_TRIB em 5,7 e 0010.TIP_ESC_PRE em L", Exige::Preenchido},
    {"REGRA_OBRIGATORIO_LUCRO_REAL", "Y720 0010", "LUC_LIQ", "0010.FORMA_TRIB em 1,2,3,4", Exige::Preenchido},
    {"REGRA_OBRIGATORIO_LUCRO_REAL", "Y720 0010", "LUC_LIQ", "0010.FORMA_TRIB em 5,6,7,8,9", Exige::Vazio},
    {"REGRA_OBRIGATORIO_LUCRO_REAL", "Y720 0010", "DT_LUC_LIQ", "0010.FORMA_TRIB em 1,2,3,4", Exige::Preenchido},
    {"REGRA_OBRIGATORIO_LUCRO_REAL", "Y720 0010", "DT_LUC_LIQ", "0010.FORMA_TRIB em 5,6,7,8,9", Exige::Vazio},
    {"REGRA_OBRIGATORIO_LUCRO_REAL", "Y720 0010", "REC_BRUT_ANT", "0010.FORMA_TRIB em 1,2,3,4", Exige::Preenchido},
    {"REGRA_OBRIGATORIO_LUCRO_REAL", "Y720 0010", "REC_BRUT_ANT", "0010.FORMA_TRIB em 5,6,7,8,9", Exige::Vazio},
    {"REGRA_PRAZO_INTIMACAO_OBRIGATORIO", "Y720", "INT_ATRASO", "Y720.INTIMACAO em S", Exige::Preenchido},
    {"REGRA_CNPJ_CONTRIBUINTE", "Y730 0000", "DESTINATARIO", "Y730.DEDUCAO fora 20", Exige::Diferente_De, "0000.CNPJ"},
    {"REGRA_CPF_IND_QUALIF_PJ_Y730", "Y730", "DESTINATARIO", "Y730.TIPO_DESTINATARIO em PJ", Exige::Tamanho, "14"},
    {"REGRA_CPF_IND_QUALIF_PJ_Y730", "Y730", "DESTINATARIO", "Y730.TIPO_DESTINATARIO em PF", Exige::Tamanho, "11"},
};
// clang-format on

} // namespace

// The rows, as Regras of the registry.
std::span<const Regra> Regras_Campos() {
  // Each row becomes a rule that is checked by confere_campo, so a new row using the existing
  // demands needs no further code. Table and function are template arguments, fixed at compile
  // time. The array is static because the span returned only points at it: an automatic one would
  // end with the call.
  static constexpr auto regras = Regras_Da_Tabela<linhas, confere_campo>::regras;
  return regras;
}

} // namespace fiscarel::validacao
