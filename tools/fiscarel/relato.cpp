#include "relato.h"

#include <string>

#include "fiscarel.h"
#include "progresso.h"
#include "texto.h"

namespace ferramenta {

namespace {

// The library's sink is a plain function: it reaches the Relato through here.
Relato *relato_ativo = nullptr;

void FISCAREL_CALL recebe_da_biblioteca(const char *texto) {
  if (relato_ativo != nullptr) relato_ativo->da_biblioteca(para_utf8(texto));
}

} // namespace

Relato::Relato(std::ostream &erros) : erros_(erros), anterior_(relato_ativo) {
  relato_ativo = this;
  Define_Tratador_Mensagem(recebe_da_biblioteca);
}

Relato::~Relato() {
  relato_ativo = anterior_;
  if (anterior_ == nullptr) Define_Tratador_Mensagem(nullptr);
}

void Relato::da_biblioteca(std::string_view mensagem) {
  std::string texto(mensagem);
  if (!pasta_.empty())
    for (auto i = texto.find(pasta_); i != std::string::npos;
         i = texto.find(pasta_, i + nome_pasta_.size()))
      texto.replace(i, pasta_.size(), nome_pasta_);
  // The library's texts carry the user's: paths, values.
  escreve("fiscarel: " + visivel(texto));
  if (ouvinte_) ouvinte_(texto);
}

void Relato::escreve(std::string_view texto) {
  if (progresso_ != nullptr) progresso_->apaga();
  erros_ << visivel(texto, true) << '\n';
  erros_.flush();
}

} // namespace ferramenta
