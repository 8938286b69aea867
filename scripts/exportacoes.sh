#!/usr/bin/env bash
# Checks that the shared library exports exactly the functions of the header.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
biblioteca="$1"

# Each export is listed as name@@FISCAREL_n; the version node itself is an
# absolute symbol.
simbolos=$(nm -D --defined-only --with-symbol-versions "$biblioteca" | awk '$2 != "A" {print $3}')
sem_versao=$(echo "$simbolos" | grep -v '@@FISCAREL_[0-9]*$' || true)
if [ -n "$sem_versao" ]; then
  echo "Exportações sem a versão de símbolo da biblioteca:" >&2
  echo "$sem_versao" >&2
  exit 1
fi
exportadas=$(echo "$simbolos" | sed 's/@@.*//' | sort)
# A declaration may break its line after FISCAREL_CALL: the header is read as one line.
declaradas=$(tr '\n' ' ' <"$raiz/include/fiscarel.h" |
  grep -oE 'FISCAREL_CALL[[:space:]]+[A-Za-z_0-9]+\(|FISCAREL_API void Trata_SPED\(' |
  sed -E 's/.*[[:space:]]([A-Za-z_0-9]+)\($/\1/' | sort)
if [ "$exportadas" != "$declaradas" ]; then
  echo "As exportações diferem do cabeçalho:" >&2
  diff <(echo "$declaradas") <(echo "$exportadas") >&2 || true
  exit 1
fi
echo "Exportações conferem com o cabeçalho: $(echo "$exportadas" | wc -l) funções."
