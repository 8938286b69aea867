// The conditions of the validation rules, written as the manual states them:
//
//   0010.FORMA_TRIB em 1,2,3,4 ou 0010.FORMA_TRIB em 5,7,8,9 e 0010.TIP_ESC_PRE em C
//
// Alternatives are joined by " ou ", tests within one by " e " (which binds
// tighter). A test is `REG.CAMPO operador valores`:
//   em v1,v2    the field is one of the values
//   fora v1,v2  the field is filled and none of the values
//   contem a,b  the field holds one of the texts (0010.FORMA_TRIB_PER contem R)
//   vazio       the field is empty
//   maior n     the field is a number above n
//   mes B,E     a monthly period (PER_APUR A01 to A12) whose month is marked
//               with one of the letters in 0010.MES_BAL_RED
// or `existe REG`: the return has a record of the register.
//
// A field is read from the record the condition is asked about when its
// register is that record's or one of its ancestors' (J050.IND_CTA asked
// about a J051 reads the J050 above it), else from the register's first
// record: the company's parameters, 0000, 0010 and 0020, occur once.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "acervo/acervo.h"

namespace fiscarel::validacao {

// The records the rules read come from the run's store.
using acervo::Acervo;
using acervo::Id;
using acervo::nenhum;

class Condicao {
public:
  // The condition of `texto` in `leiaute`; nothing, with the reason in
  // `erro`, for a register or field the layout lacks or a malformed text.
  // An empty text always holds.
  static std::optional<Condicao> Le(std::string_view texto, const leiaute::Leiaute &leiaute,
                                    std::string *erro = nullptr);

  bool Vazia() const { return alternativas_.empty(); }
  // The registers whose fields or presence it reads.
  std::vector<int> Registros() const;

  // The first alternative that holds for record `contexto` (`nenhum`: the
  // return as a whole), or -1.
  int Avalia(const Acervo &acervo, Id contexto) const;
  // Alternative `alternativa` with the values read: "0010.FORMA_TRIB = 1
  // (lucro real) e 0010.TIP_ESC_PRE = C".
  std::string Descreve(const Acervo &acervo, Id contexto, int alternativa) const;
  // The condition as a demand on a record, without values: "IDENT_QUALIF =
  // 900", "TIP_ROY = R". Fields are named without their register.
  std::string Exige() const;

private:
  enum class Operador : uint8_t { Em, Fora, Contem, Vazio, Maior, Mes, Existe };
  struct Teste {
    int registro = -1;
    int campo = 0; // 0 for Existe
    Operador operador = Operador::Em;
    std::vector<std::string> valores;
    int64_t limite = 0;                   // Maior, in cents
    std::string nome_campo;               // as the layout names it
    int registro_mes = -1, campo_mes = 0; // 0010.MES_BAL_RED, for Mes
  };
  std::vector<std::vector<Teste>> alternativas_;

  bool vale(const Teste &teste, const Acervo &acervo, Id contexto) const;
  static Id origem(const Acervo &acervo, int registro, Id contexto);
  std::string descreve(const Teste &teste, const Acervo &acervo, Id contexto) const;
};

// The forms of taxation (0010.FORMA_TRIB) by name, for messages.
std::string_view Nome_Forma_Tributacao(std::string_view codigo);

} // namespace fiscarel::validacao
