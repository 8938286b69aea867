/*
 * Builds a register's line in one reusable buffer, normalising each argument straight into it.
 * Views of the fields are cut only at the end, when the buffer can no longer move, and the next
 * call to monta overwrites what they show.
 */
#include "linha_montada.h"

#include "arquivos.h"
#include "normalizacao.h"

namespace fiscarel {

namespace {

// Straight from the argument to `destino` (room for the value as received
// and its "|"): the same field and observation as the traced normaliser.
char *normaliza_sem_rastro(const Campo &campo, std::string_view recebido, char *destino) {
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

void Linha_Montada::monta(const Registro &registro, const char *const *argumentos) {
  const std::string_view codigo = registro.codigo;
  tamanho_ = 0;
  reserva(codigo.size() + 2);
  anexa("|");
  anexa(codigo);
  anexa("|");
  const auto quantidade = registro.campos.size();
  if (fins_.size() < quantidade) fins_.resize(quantidade);
  for (std::size_t i = 0; i < quantidade; ++i) {
    const auto &campo = registro.campo(i + 1);
    std::string_view recebido = argumentos[i] != nullptr ? argumentos[i] : "";
    // Dates are converted in data_ first, so that the space reserved below is measured on the
    // converted text.
    if (campo.data) {
      data_.assign(recebido);
      Converte_Data(data_);
      recebido = data_;
    }
    reserva(recebido.size() + 1);
    tamanho_ = static_cast<std::size_t>(
        normaliza_sem_rastro(campo, recebido, buffer_.data() + tamanho_) - buffer_.data());
    fins_[i] = tamanho_;
  }
  reserva(fim_de_linha.size());
  anexa(fim_de_linha);
  valores_.resize(quantidade);
  // Skips "|", the code and "|": for "L200" the first field starts at 6. Each later field starts
  // where the previous one ended, after its "|".
  auto inicio = codigo.size() + 2;
  for (std::size_t i = 0; i < quantidade; ++i) {
    valores_[i] = texto().substr(inicio, fins_[i] - inicio);
    inicio = fins_[i];
  }
}

void Linha_Montada::reserva(std::size_t mais) {
  // Doubling keeps regrowth rare: an empty buffer asked for 6 characters gets 12. It must run
  // before anexa, which copies without checking the room.
  if (buffer_.size() < tamanho_ + mais) buffer_.resize(2 * (tamanho_ + mais));
}

void Linha_Montada::anexa(std::string_view parte) {
  parte.copy(buffer_.data() + tamanho_, parte.size());
  tamanho_ += parte.size();
}

} // namespace fiscarel
