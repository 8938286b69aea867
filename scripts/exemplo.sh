#!/usr/bin/env bash
# Main job: builds the library and writes an example ECF file with the
# shipped reference tables. Usage: scripts/exemplo.sh [output folder]
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
saida="${1:-$raiz/saida-exemplo}"

bash "$raiz/scripts/dependencias.sh"
rm -rf "$raiz/build"
cmake -S "$raiz" -B "$raiz/build" -DCMAKE_BUILD_TYPE=Release -DFISCAREL_TESTS=OFF >/dev/null
cmake --build "$raiz/build" -j"$(nproc)"
"$raiz/build/fiscarel_exemplo" "$saida" "$raiz/exemplos/tabelas"
