// The steps `gerar` and `conferir` share: open the input and learn its
// layout, open the matching run, feed it the input's records.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "fiscarel.h"
#include "gerador.h"
#include "leiaute_entrada.h"
#include "relato.h"

namespace ferramenta {

class Progresso;

// Opens the input and reads its layout. False, with the message said, when
// the file cannot be read or declares a layout the library does not write.
bool abre_entrada(const std::string &caminho, std::ifstream &entrada, Leiaute_Entrada &leiaute,
                  Relato &relato);

// False, with the message said, when the input is one of the outputs of the
// folder, which the run would remove as it begins.
bool entrada_fora_das_saidas(const std::string &entrada, const std::string &saida, Relato &relato);

// Inicia_SPED for the classic layouts, Inicia_ECF for a catalogue one, in
// the write mode given (Define_Modo_Gravacao).
bool inicia_execucao(const std::string &saida, const std::string &tabelas,
                     const Leiaute_Entrada &leiaute, int32_t modo = FISCAREL_GRAVACAO_LINHA);

// Every record of the input to the generator, until it stops on an output
// that could not be written; `catalogo` is the run's catalogue layout (empty
// for a classic run), whose long texts span lines.
void le_registros(std::istream &entrada, const std::string &catalogo, Gerador &gerador,
                  Progresso *progresso, Relato &relato);

std::uintmax_t tamanho_do_arquivo(const std::string &caminho);

} // namespace ferramenta
