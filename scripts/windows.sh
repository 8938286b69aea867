#!/usr/bin/env bash
# Windows: builds fiscarel.dll, fiscarel.exe and the example for 64 and 32
# bits with mingw-w64, checks what the DLLs export and import, then runs under
# Wine (64-bit) the test suite, the C caller, the tool on the example company
# and a varied run whose three files must equal, byte for byte, those of the
# Linux build. The 32-bit programs are built and checked but not run: Debian
# 12's wine32 cannot be installed without upgrading the system's own packages.
# Usage: scripts/windows.sh [Linux build folder, default build-normal]
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
linux="${1:-$raiz/build-normal}"
inicio=$SECONDS

bash "$raiz/scripts/dependencias.sh" g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix \
  binutils-mingw-w64-x86-64 binutils-mingw-w64-i686 wine wine64 googletest

constroi() { # folder, toolchain, targets...
  local dir="$1" cadeia="$2"
  shift 2
  rm -rf "$dir"
  cmake -S "$raiz" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$raiz/cmake/$cadeia.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DFISCAREL_DEMO=OFF -DFISCAREL_LIGACOES=OFF -DFISCAREL_DOCS=OFF >/dev/null
  cmake --build "$dir" -j2 "$@"
}
# 64 bits: everything, tests included (the bindings are tested on Linux).
# 32 bits: what ships, and the callers.
constroi "$raiz/build-win64" mingw-w64-x86_64
constroi "$raiz/build-win32" mingw-w64-i686 --target fiscarel fiscarel_cli fiscarel_exemplo \
  fiscarel_chamador fiscarel_execucao_variada

for bits in 64 32; do
  dir="$raiz/build-win$bits"
  bash "$raiz/scripts/exportacoes_dll.sh" "$dir/fiscarel.dll"
  for programa in "$dir/tools/fiscarel.exe" "$dir/fiscarel_exemplo.exe"; do
    outras=$(x86_64-w64-mingw32-objdump -p "$programa" | sed -n 's/^[[:space:]]*DLL Name: //p' |
      grep -viE '^(kernel32|msvcrt|user32|fiscarel)\.dll$' || true)
    [ -z "$outras" ] || { echo "$programa importa $outras" >&2; exit 1; }
  done
done
echo "Compilação Windows e conferências das DLLs: $((SECONDS - inicio)) s"

# A throw-away Wine prefix, without a display: message boxes are created by
# Wine's null driver (the tests close theirs).
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
WINEPREFIX="$(mktemp -d)"
temporaria="$(mktemp -d)"
encerra() {
  wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX" "$temporaria"
}
trap encerra EXIT
wineboot -i >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
wineserver -k # the desktop process restarts with the null driver
wineserver -p # kept up across the runs below
wine cmd /c exit >/dev/null 2>&1 # the desktop process starts here, not inside a timed test

# A test that fails is run once more before the run fails: Wine now and then
# fails to start a process under load (exit status, no output at all); a real
# fault fails both times.
(cd "$raiz/build-win64" && ctest --output-on-failure -j2 --timeout 300 --repeat until-pass:2)

# The tool on the example company: SPEDECF.txt is the input itself.
mkdir "$temporaria/ferramenta"
WINEPATH="Z:$raiz/build-win64" wine "$raiz/build-win64/tools/fiscarel.exe" gerar \
  "Z:$raiz/exemplos/empresa-exemplo.txt" --saida "Z:$temporaria/ferramenta" \
  --tabelas "Z:$raiz/exemplos/tabelas" >/dev/null
cmp "$raiz/exemplos/empresa-exemplo.txt" "$temporaria/ferramenta/SPEDECF.txt"
echo "fiscarel.exe gerar: SPEDECF.txt igual à entrada da empresa de exemplo"

# The same varied run from the Linux and the Windows builds.
[ -f "$linux/CMakeCache.txt" ] ||
  cmake -S "$raiz" -B "$linux" -DCMAKE_BUILD_TYPE=Debug -DFISCAREL_DEMO=OFF >/dev/null
cmake --build "$linux" -j2 --target fiscarel_execucao_variada >/dev/null
mkdir "$temporaria/linux" "$temporaria/windows"
"$linux/fiscarel_execucao_variada" "$temporaria/linux" "$raiz/exemplos/tabelas" \
  >"$temporaria/linux.txt"
wine "$raiz/build-win64/fiscarel_execucao_variada.exe" "Z:$temporaria/windows" \
  "Z:$raiz/exemplos/tabelas" | tr -d '\r' >"$temporaria/windows.txt"
cmp "$temporaria/linux.txt" "$temporaria/windows.txt"
for arquivo in SPEDECF.txt erro.txt log.txt; do
  cmp "$temporaria/linux/$arquivo" "$temporaria/windows/$arquivo"
done
# Batched on Windows (mode 1), the same files as line by line on Linux.
mkdir "$temporaria/windows-lote"
wine "$raiz/build-win64/fiscarel_execucao_variada.exe" "Z:$temporaria/windows-lote" \
  "Z:$raiz/exemplos/tabelas" 1 | tr -d '\r' >"$temporaria/windows-lote.txt"
cmp "$temporaria/linux.txt" "$temporaria/windows-lote.txt"
for arquivo in SPEDECF.txt erro.txt log.txt; do
  cmp "$temporaria/linux/$arquivo" "$temporaria/windows-lote/$arquivo"
done
# The run must stay varied, or the comparison proves little.
for marca in 'Erro(s) do Registro' "$(printf 'Observa\xe7\xe3o do Registro')" \
  "$(printf 'previamente existente foi substitu\xeddo')" "$(printf 'A\xc7\xdaCAR')"; do
  LC_ALL=C grep -qF "$marca" "$temporaria/linux/erro.txt" "$temporaria/linux/SPEDECF.txt" || {
    echo "A execução variada perdeu: $marca" >&2
    exit 1
  }
done
echo "Execução variada: SPEDECF.txt, erro.txt, log.txt e os resultados iguais no Linux e no Windows, linha a linha e em lote"
echo "Parte Windows: $((SECONDS - inicio)) s"
