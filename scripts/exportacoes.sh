#!/usr/bin/env bash
# Checks that the shared library exports exactly the functions of the header.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
biblioteca="$1"

exportadas=$(nm -D --defined-only "$biblioteca" | awk '{print $3}' | sort)
declaradas=$(grep -oE 'FISCAREL_CALL[[:space:]]+[A-Za-z_0-9]+\(|FISCAREL_API void Trata_SPED\(' \
  "$raiz/include/fiscarel.h" | sed -E 's/.*[[:space:]]([A-Za-z_0-9]+)\($/\1/' | sort)
if [ "$exportadas" != "$declaradas" ]; then
  echo "As exportações diferem do cabeçalho:" >&2
  diff <(echo "$declaradas") <(echo "$exportadas") >&2 || true
  exit 1
fi
echo "Exportações conferem com o cabeçalho: $(echo "$exportadas" | wc -l) funções."
