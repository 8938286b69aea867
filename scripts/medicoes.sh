#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them. Without arguments, a short
# run that only proves they work (CI): small samples and a 20,000-line
# generation. For the real figures, on a quiet machine:
#   bash scripts/medicoes.sh --linhas=1000000
# Any argument goes to the program (Google Benchmark's flags included).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
dir="$raiz/build-medicoes"

bash "$raiz/scripts/dependencias.sh"
cmake -S "$raiz" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DFISCAREL_BENCH=ON \
  -DFISCAREL_TESTS=OFF -DFISCAREL_DEMO=OFF >/dev/null
cmake --build "$dir" -j"$(nproc)" --target fiscarel_medicoes
if [ $# -eq 0 ]; then
  set -- --benchmark_min_time=0.05 --linhas=20000
fi
"$dir/bench/fiscarel_medicoes" "$@"
