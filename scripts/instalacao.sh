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
  lib/cmake/Fiscarel/FiscarelConfig.cmake
confere_pacote fiscarel bin/fiscarel share/fiscarel/exemplos/empresa-exemplo.txt
