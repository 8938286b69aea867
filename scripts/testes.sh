#!/usr/bin/env bash
# Builds from scratch and runs every test twice: a plain build, then one
# under AddressSanitizer and UndefinedBehaviorSanitizer; then the Windows
# builds, their checks and tests under Wine (scripts/windows.sh).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"

bash "$raiz/scripts/dependencias.sh"
for variante in normal sanitizado; do
  dir="$raiz/build-$variante"
  opcao=OFF
  [ "$variante" = sanitizado ] && opcao=ON
  rm -rf "$dir"
  cmake -S "$raiz" -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DFISCAREL_SANITIZE=$opcao >/dev/null
  cmake --build "$dir" -j"$(nproc)"
  (cd "$dir" && ctest --output-on-failure -j"$(nproc)")
done
bash "$raiz/scripts/exportacoes.sh" "$raiz/build-normal/libfiscarel.so"
bash "$raiz/scripts/instalacao.sh" "$raiz/build-normal"
bash "$raiz/scripts/windows.sh" "$raiz/build-normal"
