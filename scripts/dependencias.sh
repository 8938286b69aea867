#!/usr/bin/env bash
# Installs what the build needs on Debian 12, when it is missing.
set -euo pipefail

# Qt 6 and a font for the demonstration program and its headless tests;
# Google Benchmark for the benchmarks. Python 3 compiles the layout catalogues
# and generates the language bindings at build time; pip, venv (Debian's
# Python installs packages only into a virtual environment), Free Pascal and
# Mono test the bindings; pkg-config and dpkg-dev check the installed library
# and its Debian packages. nlohmann/json writes the tool's JSON report, which
# the tests check against its schema with python3-jsonschema; Chromium renders
# its HTML report in the tests, headless. Doxygen writes the API reference.
pacotes=(g++ cmake make libgtest-dev libbenchmark-dev qt6-base-dev fonts-dejavu-core
  python3 python3-pip python3-venv fp-compiler mono-mcs mono-runtime pkg-config dpkg-dev
  nlohmann-json3-dev python3-jsonschema chromium doxygen "$@")
faltando=()
for pacote in "${pacotes[@]}"; do
  dpkg -s "$pacote" >/dev/null 2>&1 || faltando+=("$pacote")
done
[ ${#faltando[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Faltam pacotes: ${faltando[*]}. Instale-os (como root): apt-get install ${faltando[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y "${faltando[@]}"
