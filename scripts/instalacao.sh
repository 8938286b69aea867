#!/usr/bin/env bash
# Checks a build as its users get it: installs it into a staging prefix,
# builds and runs a C program against it with find_package and with
# pkg-config, installs the Python binding with pip (offline) and runs it, and
# builds the Debian packages and checks what each one holds.
# Usage: scripts/instalacao.sh BUILD_FOLDER
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)"
palco="$(mktemp -d)"
trap 'rm -rf "$palco"' EXIT
prefixo="$palco/usr"

cmake --install "$build" --prefix "$prefixo" >/dev/null

echo "== consumidor com find_package(Fiscarel)"
cmake -S "$raiz/tests/consumidores" -B "$palco/cmake" -DCMAKE_PREFIX_PATH="$prefixo" >/dev/null
cmake --build "$palco/cmake" >/dev/null
mkdir "$palco/saida-cmake"
"$palco/cmake/consumidor" "$palco/saida-cmake"

echo "== consumidor com pkg-config"
PKG_CONFIG_PATH="$(dirname "$(find "$prefixo" -name fiscarel.pc)")"
export PKG_CONFIG_PATH
read -r -a opcoes <<<"$(pkg-config --cflags --libs fiscarel)"
cc -Wall -Wextra -Werror -o "$palco/consumidor-pc" "$raiz/tests/consumidores/consumidor.c" \
  "${opcoes[@]}" -DTABELAS="\"$(pkg-config --variable=tabelas fiscarel)\"" \
  -Wl,-rpath,"$(pkg-config --variable=libdir fiscarel)"
mkdir "$palco/saida-pc"
"$palco/consumidor-pc" "$palco/saida-pc"

echo "== Python: pip install sem rede, da instalação e do código-fonte"
export PIP_ROOT_USER_ACTION=ignore PIP_DISABLE_PIP_VERSION_CHECK=1 PYTHONDONTWRITEBYTECODE=1
for origem in "$prefixo/share/fiscarel/bindings/python" "$raiz/bindings/python"; do
  rm -rf "$palco/python" "$palco/saida-python"
  python3 -m pip install --quiet --no-index --no-deps --target "$palco/python" "$origem"
  mkdir "$palco/saida-python"
  # The same run as the C consumer's, found by its soname libfiscarel.so.1.
  LD_LIBRARY_PATH="$(pkg-config --variable=libdir fiscarel)" PYTHONPATH="$palco/python" python3 - \
    "$palco/saida-python" "$(pkg-config --variable=tabelas fiscarel)" <<'PYTHON'
import sys
import fiscarel

saida, tabelas = sys.argv[1:]
with fiscarel.Geracao(saida, tabelas):
    assert fiscarel.Registro0000("LECF", "0004", "24513687000127", "EMPRESA EXEMPLO LTDA", "0", "0",
                                 "", "", "01/01/2024", "31/12/2024", "N", "", "1", "") == 0
    assert fiscarel.Registro9001("0") == 0
    assert fiscarel.Registro9900() == fiscarel.Registro9990() == fiscarel.Registro9999() == 0
print(f"python: fiscarel {fiscarel.__version__}, {len(fiscarel.registros())} registros")
PYTHON
  cmp "$palco/saida-cmake/SPEDECF.txt" "$palco/saida-python/SPEDECF.txt"
done

echo "== pacotes Debian"
if ! relato="$(cd "$build" && cpack -G DEB -B "$palco/deb" 2>&1)"; then
  echo "$relato" >&2
  exit 1
fi
confere_pacote() {
  local pacote="$1" conteudo
  shift
  conteudo="$(dpkg-deb -c "$palco/deb/${pacote}_"*.deb)"
  for caminho in "$@"; do
    if ! grep -q " \./usr/$caminho\( \|$\)" <<<"$conteudo"; then
      echo "O pacote $pacote não contém /usr/$caminho" >&2
      exit 1
    fi
  done
  echo "$pacote: $(dpkg-deb -f "$palco/deb/${pacote}_"*.deb Version Depends | paste -sd ' ')"
}
confere_pacote libfiscarel1 lib/libfiscarel.so.1 share/fiscarel/tabelas/pais.res
confere_pacote libfiscarel-dev include/fiscarel.h lib/libfiscarel.so lib/pkgconfig/fiscarel.pc \
  lib/cmake/Fiscarel/FiscarelConfig.cmake share/fiscarel/bindings/python/fiscarel/_declaracoes.py \
  share/fiscarel/bindings/pascal/Fiscarel.pas share/fiscarel/bindings/csharp/Fiscarel.cs
confere_pacote fiscarel bin/fiscarel share/fiscarel/exemplos/empresa-exemplo.txt
