#include "classico/linha_montada.h"

#include "base/arquivos.h"
#include "base/datas.h"
#include "base/normalizacao.h"

namespace fiscarel::classico {

namespace {

// Straight from the argument to `destino` (room for the value as received
// and its "|"): the same field and observation as the traced normaliser.
char *normaliza_sem_rastro(const Campo_Fixo &campo, std::string_view recebido, char *destino) {
  switch (campo.normalizador) {
  case Normalizador::Texto:
    return Normaliza_Texto(recebido, destino, campo.maximo, campo.descricao);
  case Normalizador::Numero:
    return Normaliza_Numero(recebido, destino, campo.maximo, campo.descricao);
  case Normalizador::Numero_Com_Sinal:
    return Normaliza_Numero_Com_Sinal(recebido, destino, campo.maximo, campo.descricao);
  }
  return destino;
}

} // namespace

void Linha_Montada::monta(const Registro_Fixo &registro, const char *const *argumentos) {
  const std::string_view codigo = registro.codigo;
  const auto quantidade = registro.campos.size();
  // Room for the whole line before the first field: a field keeps at most
  // what it received (a date, eight characters) and its "|". Then every field
  // is normalised straight to its place and seen there, with no check or copy
  // per field.
  std::size_t maximo = codigo.size() + 2 + fim_de_linha.size();
  recebidos_.resize(quantidade);
  for (std::size_t i = 0; i < quantidade; ++i) {
    recebidos_[i] = argumentos[i] != nullptr ? argumentos[i] : "";
    maximo += recebidos_[i].size() + 1 + (registro.campo(i + 1).data ? 8 : 0);
  }
  if (buffer_.size() < maximo) buffer_.resize(2 * maximo);
  char *destino = buffer_.data();
  *destino++ = '|';
  destino += codigo.copy(destino, codigo.size());
  *destino++ = '|';
  valores_.resize(quantidade);
  for (std::size_t i = 0; i < quantidade; ++i) {
    const auto &campo = registro.campo(i + 1);
    std::string_view recebido = recebidos_[i];
    if (campo.data) {
      data_.assign(recebido);
      Converte_Data(data_);
      recebido = data_;
    }
    char *fim = normaliza_sem_rastro(campo, recebido, destino);
    valores_[i] = {destino, static_cast<std::size_t>(fim - destino)};
    destino = fim;
  }
  destino += fim_de_linha.copy(destino, fim_de_linha.size());
  tamanho_ = static_cast<std::size_t>(destino - buffer_.data());
}

} // namespace fiscarel::classico
