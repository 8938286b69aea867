#!/usr/bin/env bash
# Main job: builds the library and the `fiscarel` tool, then generates the
# ECF file of the example company with the shipped reference tables: the
# Leiaute 12 return (the layout in force) or, with --classico, the return of
# the classic layout.
# Usage: scripts/exemplo.sh [--classico] [output folder]
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
entrada="$raiz/exemplos/empresa-exemplo-0012.txt"
if [ "${1:-}" = "--classico" ]; then
  entrada="$raiz/exemplos/empresa-exemplo.txt"
  shift
fi
saida="${1:-$raiz/saida-exemplo}"

bash "$raiz/scripts/dependencias.sh"
rm -rf "$raiz/build"
cmake -S "$raiz" -B "$raiz/build" -DCMAKE_BUILD_TYPE=Release -DFISCAREL_TESTS=OFF -DFISCAREL_DEMO=OFF >/dev/null
cmake --build "$raiz/build" -j"$(nproc)"
mkdir -p "$saida"
"$raiz/build/tools/fiscarel" gerar "$entrada" --saida "$saida" --tabelas "$raiz/exemplos/tabelas"
