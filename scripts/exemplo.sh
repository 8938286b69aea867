#!/usr/bin/env bash
# Main job: builds the library and the `fiscarel` tool, then generates the
# ECF file of the example company with the shipped reference tables.
# Usage: scripts/exemplo.sh [output folder]
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
saida="${1:-$raiz/saida-exemplo}"

bash "$raiz/scripts/dependencias.sh"
rm -rf "$raiz/build"
cmake -S "$raiz" -B "$raiz/build" -DCMAKE_BUILD_TYPE=Release -DFISCAREL_TESTS=OFF -DFISCAREL_DEMO=OFF >/dev/null
cmake --build "$raiz/build" -j"$(nproc)"
mkdir -p "$saida"
"$raiz/build/tools/fiscarel" gerar "$raiz/exemplos/empresa-exemplo.txt" \
  --saida "$saida" --tabelas "$raiz/exemplos/tabelas"
