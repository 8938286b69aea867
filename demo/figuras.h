// The two pictures of the side panel, drawn rather than shipped as files.
#pragma once

#include <QPixmap>
#include <QSize>

namespace painel {

// A sheet of the ECF file, a few of its lines showing.
QPixmap figura_arquivo(QSize tamanho);

// The blocks of the file, one tile each, in file order.
QPixmap figura_blocos(QSize tamanho);

} // namespace painel
