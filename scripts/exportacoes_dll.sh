#!/usr/bin/env bash
# Checks a Windows fiscarel.dll: it exports exactly the functions of the
# header (32-bit: each stdcall one under its plain and its decorated name,
# Registro0000 and Registro0000@56) and imports only system DLLs.
# Usage: scripts/exportacoes_dll.sh fiscarel.dll
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
dll="$1"

formato=$(x86_64-w64-mingw32-objdump -f "$dll" | sed -n 's/.*file format //p')
case "$formato" in
  pei-x86-64) objdump=x86_64-w64-mingw32-objdump; decoradas=0 ;;
  pei-i386) objdump=i686-w64-mingw32-objdump; decoradas=1 ;;
  *) echo "$dll: formato inesperado: $formato" >&2; exit 1 ;;
esac
tabela=$("$objdump" -p "$dll")

exportadas=$(echo "$tabela" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/s/^[[:space:]]*\[[[:space:]]*[0-9]*\] //p' | sort)
declaradas=$(awk -v decoradas=$decoradas '{
    print $1
    if (decoradas && $2 == "stdcall") print $1 "@" $3
  }' <(awk -f "$raiz/scripts/prototipos.awk" "$raiz/include/fiscarel.h") | sort)
if [ "$exportadas" != "$declaradas" ]; then
  echo "$dll: as exportações diferem do cabeçalho (< cabeçalho, > DLL):" >&2
  diff <(echo "$declaradas") <(echo "$exportadas") >&2 || true
  exit 1
fi

# A machine without MinGW has none of its runtime DLLs (libstdc++, libgcc,
# libwinpthread): only DLLs that every Windows has may be imported.
importadas=$(echo "$tabela" | sed -n 's/^[[:space:]]*DLL Name: //p' | sort -f | tr '\n' ' ')
for importada in $importadas; do
  case "${importada,,}" in
    kernel32.dll | msvcrt.dll | user32.dll) ;;
    *) echo "$dll: importa $importada, que não é do sistema" >&2; exit 1 ;;
  esac
done
echo "$dll ($formato): $(echo "$exportadas" | wc -l) exportações conferem com o cabeçalho; importa só $importadas"
