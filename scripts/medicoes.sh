#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them. Without arguments, a short
# run that only proves they work (CI): small samples and returns of 20,000
# lines. For the real figures, on a quiet machine:
#   bash scripts/medicoes.sh --linhas=1000000
# Any argument goes to the program (Google Benchmark's flags included).
#   bash scripts/medicoes.sh --instrucoes [N]
# counts instead, under callgrind, the instructions per line of the physical
# floor, gerar (batched and line by line) and conferir: each program on the
# returns of N and of 2N K155 lines (20,000 by default), the difference over
# N. The counts repeat from run to run, busy machine or not.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
dir="$raiz/build-medicoes"

bash "$raiz/scripts/dependencias.sh"
cmake -S "$raiz" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DFISCAREL_BENCH=ON \
  -DFISCAREL_TESTS=OFF -DFISCAREL_DEMO=OFF >/dev/null
cmake --build "$dir" -j"$(nproc)" --target fiscarel_medicoes

if [ "${1:-}" = "--instrucoes" ]; then
  command -v valgrind >/dev/null || { echo "instale o valgrind (apt-get install valgrind)" >&2; exit 2; }
  n="${2:-20000}"
  temporaria="$(mktemp -d)"
  trap 'rm -rf "$temporaria"' EXIT
  mkdir "$temporaria/saida"
  for linhas in "$n" $((2 * n)); do
    mkdir "$temporaria/$linhas"
    "$dir/bench/fiscarel_medicoes" --linhas="$linhas" --entradas="$temporaria/$linhas"
  done
  instrucoes() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
      sed -n 's/.*Collected : //p'
  }
  ferramenta="$dir/tools/fiscarel"
  tabelas="$raiz/exemplos/tabelas"
  printf '%-10s %-20s %12s %8s\n' retorno programa "instr/linha" "razão"
  for retorno in classico leiaute12; do
    piso=0
    for programa in piso_fisico gerar gerar_linha_a_linha conferir; do
      total=()
      for linhas in "$n" $((2 * n)); do
        entrada="$temporaria/$linhas/entrada-$retorno.txt"
        case "$programa" in
        piso_fisico) comando=("$dir/bench/fiscarel_piso_fisico" "$entrada" "$temporaria/saida/SPEDECF.txt") ;;
        gerar) comando=("$ferramenta" gerar "$entrada" --saida "$temporaria/saida" --tabelas "$tabelas") ;;
        gerar_linha_a_linha) comando=("$ferramenta" gerar "$entrada" --saida "$temporaria/saida"
          --tabelas "$tabelas" --linha-a-linha) ;;
        conferir) comando=("$ferramenta" conferir "$entrada" --tabelas "$tabelas") ;;
        esac
        total+=("$(instrucoes "${comando[@]}")")
      done
      por_linha=$(((total[1] - total[0]) / n))
      [ "$programa" = piso_fisico ] && piso=$por_linha
      printf '%-10s %-20s %12d %8s\n' "$retorno" "$programa" "$por_linha" \
        "$(awk -v a="$por_linha" -v b="$piso" 'BEGIN { printf "%.2f", a / b }')"
    done
  done
  exit 0
fi

if [ $# -eq 0 ]; then
  set -- --benchmark_min_time=0.05 --linhas=20000
fi
"$dir/bench/fiscarel_medicoes" "$@"
