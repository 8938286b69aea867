#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang 16 under AddressSanitizer
# and UndefinedBehaviorSanitizer, then runs each for a while, two at a time.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [target...]
# A target that finds a fault leaves the input in build-fuzz/achados/.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
segundos="${1:-60}"
shift || true

# Debian 12's clang 14 crashes on this code; clang 16 builds it.
bash "$raiz/scripts/dependencias.sh" clang-16 libclang-rt-16-dev
dir="$raiz/build-fuzz"
cmake -S "$raiz" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 \
  -DFISCAREL_SANITIZE=ON -DFISCAREL_FUZZ=ON -DFISCAREL_TESTS=OFF -DFISCAREL_DEMO=OFF >/dev/null
cmake --build "$dir" -j"$(nproc)"

alvos=("$@")
if [ ${#alvos[@]} -eq 0 ]; then
  for executavel in "$dir"/fuzz/fuzz_*; do alvos+=("$(basename "$executavel" | sed 's/^fuzz_//')"); done
fi

roda_alvo() {
  local alvo="$1" corpus="$dir/corpus/$1" sementes=()
  mkdir -p "$corpus" "$dir/achados"
  [ -d "$raiz/fuzz/corpus/$alvo" ] && sementes=("$raiz/fuzz/corpus/$alvo")
  if "$dir/fuzz/fuzz_$alvo" -max_total_time="$segundos" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$dir/achados/$alvo-" \
    "$corpus" "${sementes[@]}" >"$dir/fuzz-$alvo.log" 2>&1; then
    echo "fuzz_$alvo: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$dir/fuzz-$alvo.log" |
      grep -o '[0-9]*$') execuções em ${segundos}s, nenhuma falha"
  else
    echo "fuzz_$alvo: FALHA (veja $dir/fuzz-$alvo.log)" >&2
    tail -n 40 "$dir/fuzz-$alvo.log" >&2
    return 1
  fi
}
# The targets write their outputs on every call: a memory file system, when
# there is one, keeps the disk out of the measure.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
export -f roda_alvo
export dir raiz segundos
printf '%s\n' "${alvos[@]}" | xargs -P 2 -I{} bash -c 'roda_alvo "$@"' _ {}
