// The white panel at the right of the window: version, pictures, legend.
#pragma once

class QWidget;

namespace painel {

inline constexpr int largura_painel_lateral = 276;

QWidget *cria_painel_lateral(QWidget *pai);

} // namespace painel
