#!/usr/bin/env bash
# Main job: builds the library and the `fiscarel` tool, then generates the
# ECF file of the example company with the shipped reference tables: the
# Leiaute 12 return (the layout in force), with --classico the return of the
# classic layout, or with --leiaute NNNN the return of an earlier year in the
# layout of its year (0008 for 2021, 0009 for 2022, 0010 for 2023).
# Usage: scripts/exemplo.sh [--classico | --leiaute NNNN] [output folder]
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
entrada="$raiz/exemplos/empresa-exemplo-0012.txt"
case "${1:-}" in
--classico)
  entrada="$raiz/exemplos/empresa-exemplo.txt"
  shift
  ;;
--leiaute)
  entrada="$raiz/exemplos/empresa-exemplo-${2:-}.txt"
  if [ -z "${2:-}" ] || [ ! -f "$entrada" ]; then
    echo "exemplo.sh: --leiaute NNNN, com um dos exemplos de exemplos/: 0008, 0009, 0010 ou 0012" >&2
    exit 2
  fi
  shift 2
  ;;
esac
saida="${1:-$raiz/saida-exemplo}"

bash "$raiz/scripts/dependencias.sh"
rm -rf "$raiz/build"
cmake -S "$raiz" -B "$raiz/build" -DCMAKE_BUILD_TYPE=Release -DFISCAREL_TESTS=OFF -DFISCAREL_DEMO=OFF >/dev/null
cmake --build "$raiz/build" -j"$(nproc)"
mkdir -p "$saida"
"$raiz/build/tools/fiscarel" gerar "$entrada" --saida "$saida" --tabelas "$raiz/exemplos/tabelas"
