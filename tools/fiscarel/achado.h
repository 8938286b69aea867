// The findings of a run as the tool reports them: read from the library
// after each call, texts in UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ferramenta {

enum class Etapa { Importacao = 1, Validacao = 2 };
enum class Gravidade { Erro = 1, Aviso = 2 };

struct Achado {
  long linha = 0; // 0: about no line of the input
  std::string registro, campo;
  int numero_campo = 0;
  std::string valor, regra, mensagem;
  Etapa etapa = Etapa::Importacao;
  Gravidade gravidade = Gravidade::Erro;
  long causa = 0;

  bool erro() const { return gravidade == Gravidade::Erro; }
};

// The findings of the library's last call, into `achados` (replaced).
void le_achados(std::vector<Achado> &achados);

// "importacao", "validacao"; "erro", "aviso": as the reports name them.
const char *nome(Etapa etapa);
const char *nome(Gravidade gravidade);
// "erro de importação", "erro de validação", "aviso": for people.
std::string descricao(const Achado &achado);

} // namespace ferramenta
