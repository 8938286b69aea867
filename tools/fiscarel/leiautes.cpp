/*
 * Loads the registers of one run from the library into a map, then serves each input line from it.
 * Gerador::trata asks procura for the register, takes null as an unknown code, checks the field
 * count and lets prepara_datas rewrite the dates in place before the record is written. The map is
 * filled only in the constructors, which keeps the pointers procura hands out valid as long as the
 * object lives. The two functions at the end query the library directly.
 */
#include "leiautes.h"

#include <algorithm>

#include "fiscarel.h"

namespace ferramenta {

namespace {
constexpr int32_t tipo_data = 3; // Info_Tipo_Campo
}

Leiautes::Leiautes() {
  for (int32_t i = 0; i < Info_Quantidade_Registros(); ++i) {
    const char *codigo = Info_Codigo_Registro(i);
    Leiaute leiaute;
    leiaute.quantidade_campos = Info_Quantidade_Campos(codigo);
    for (int32_t campo = 1; campo <= leiaute.quantidade_campos; ++campo) {
      leiaute.data.push_back(Info_Tipo_Campo(codigo, campo) == tipo_data);
      if (leiaute.data.back()) leiaute.datas.push_back(static_cast<std::size_t>(campo - 1));
      leiaute.maximo.push_back(Info_Maximo_Campo(codigo, campo));
      // A text field with maximum 10 gets 10. A date field gets INT64_MAX, which no length
      // exceeds, or -1 when its maximum is under 8, which even an empty value (size 0) exceeds.
      leiaute.sem_observacao.push_back(!leiaute.data.back()        ? leiaute.maximo.back()
                                       : leiaute.maximo.back() < 8 ? -1
                                                                   : INT64_MAX);
    }
    leiautes_.emplace(codigo, std::move(leiaute));
  }
}

Leiautes::Leiautes(const std::string &catalogo) {
  const char *leiaute = catalogo.c_str();
  for (int32_t i = 0; i < Leiaute_Quantidade_Registros(leiaute); ++i) {
    const char *codigo = Leiaute_Codigo_Registro(leiaute, i);
    Leiaute registro;
    registro.quantidade_campos = Leiaute_Quantidade_Campos(leiaute, codigo);
    // Only the count and the all-false flags are filled for a catalogue register: datas stays
    // empty, so prepara_datas leaves such a line untouched.
    registro.data.assign(static_cast<std::size_t>(registro.quantidade_campos), false);
    leiautes_.emplace(codigo, std::move(registro));
  }
}

const Leiaute *Leiautes::procura(const std::string &codigo) const {
  // Asked once per line: compared in place, with no call.
  if (ultimo_ != nullptr && codigo.size() == ultimo_codigo_.size() &&
      std::equal(codigo.begin(), codigo.end(), ultimo_codigo_.begin(),
                 [](char a, char b) { return a == b; }))
    return ultimo_;
  const auto encontrado = leiautes_.find(codigo);
  if (encontrado == leiautes_.end()) return nullptr;
  // Code and pointer change together, and only on a hit: an unknown code leaves the previous
  // register at hand. The method is const yet writes here, so threads sharing one object would
  // need a lock.
  ultimo_codigo_ = codigo;
  ultimo_ = &encontrado->second;
  return ultimo_;
}

void prepara_datas(const Leiaute &leiaute, Campos_Entrada &campos) {
  for (const auto i : leiaute.datas) {
    // The indexes in datas ascend, so the first one past the end of a short line means the rest
    // are past it too.
    if (i >= campos.size()) break;
    const auto valor = campos[i];
    const bool oito_digitos =
        valor.size() == 8 &&
        std::all_of(valor.begin(), valor.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Only the digits are checked, not the calendar: "99999999" becomes "99/99/9999".
    if (oito_digitos) {
      std::string data(valor.substr(0, 2));
      data += '/';
      data += valor.substr(2, 2);
      data += '/';
      data += valor.substr(4);
      campos.troca(i, data);
    }
  }
}

bool cabe_sem_observacao(const Leiaute &leiaute, const Campos_Entrada &campos) {
  const auto n = std::min(campos.size(), leiaute.sem_observacao.size());
  for (std::size_t i = 0; i < n; ++i)
    if (static_cast<int64_t>(campos[i].size()) > leiaute.sem_observacao[i]) return false;
  return true;
}

std::map<std::string, std::string> marcas_de_fim(const std::string &catalogo) {
  std::map<std::string, std::string> marcas;
  const char *leiaute = catalogo.c_str();
  for (int32_t i = 0; i < Leiaute_Quantidade_Registros(leiaute); ++i) {
    const std::string codigo = Leiaute_Codigo_Registro(leiaute, i);
    const int32_t ultimo = Leiaute_Quantidade_Campos(leiaute, codigo.c_str());
    // Fields count from 1 but their values from 0. The last field must admit exactly one value,
    // equal to the code plus "FIM"; a register with no fields is skipped.
    if (ultimo < 1 || Leiaute_Quantidade_Valores(leiaute, codigo.c_str(), ultimo) != 1) continue;
    const std::string valor = Leiaute_Valor_Campo(leiaute, codigo.c_str(), ultimo, 0);
    if (valor == codigo + "FIM") marcas.emplace(codigo, valor);
  }
  return marcas;
}

std::set<std::string> codigos_do_leiaute(const std::string &catalogo) {
  std::set<std::string> codigos;
  for (int32_t i = 0; i < Leiaute_Quantidade_Registros(catalogo.c_str()); ++i)
    codigos.emplace(Leiaute_Codigo_Registro(catalogo.c_str(), i));
  return codigos;
}

} // namespace ferramenta
