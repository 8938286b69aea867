// Pictures of the window, one per inner page, for the documentation.
#pragma once

#include <QString>

namespace painel {

class Janela;

// Saves "<pasta>/painel-<page>.png" for every inner page ("painel-bloco-c.png",
// "painel-funcoes-adicionais.png"), creating the folder. False, with the name
// of the file in `falha`, when one cannot be written.
bool salva_capturas(Janela &janela, const QString &pasta, QString &falha);

} // namespace painel
