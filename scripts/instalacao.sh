#!/usr/bin/env bash
# Checks a build as its users get it: installs it into a staging prefix,
# builds and runs C programs against it with find_package and with
# pkg-config, installs the Python binding with pip (offline) into a virtual
# environment and runs it, builds Pascal and C# programs against the
# installed units and classes (the Pascal one with a unit folder of its own),
# all writing the same Leiaute 12 return through the typed writers, and
# builds the Debian packages and checks what each one holds.
# Usage: scripts/instalacao.sh BUILD_FOLDER
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)"
palco="$(mktemp -d)"
trap 'rm -rf "$palco"' EXIT
prefixo="$palco/usr"
# lib/x86_64-linux-gnu on Debian (cmake/Instalacao.cmake).
libdir="$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")"

cmake --install "$build" --prefix "$prefixo" >/dev/null

echo "== consumidor com find_package(Fiscarel)"
cmake -S "$raiz/tests/consumidores" -B "$palco/cmake" -DCMAKE_PREFIX_PATH="$prefixo" >/dev/null
cmake --build "$palco/cmake" >/dev/null
mkdir "$palco/saida-cmake" "$palco/saida-0012"
"$palco/cmake/consumidor" "$palco/saida-cmake"
# The typed writers' return, which the other languages must write too.
"$palco/cmake/escritores_0012" "$palco/saida-0012"

echo "== consumidor com pkg-config"
PKG_CONFIG_PATH="$(dirname "$(find "$prefixo" -name fiscarel.pc)")"
export PKG_CONFIG_PATH
read -r -a opcoes <<<"$(pkg-config --cflags --libs fiscarel)"
cc -Wall -Wextra -Werror -o "$palco/consumidor-pc" "$raiz/tests/consumidores/consumidor.c" \
  "${opcoes[@]}" -DTABELAS="\"$(pkg-config --variable=tabelas fiscarel)\"" \
  -Wl,-rpath,"$(pkg-config --variable=libdir fiscarel)"
mkdir "$palco/saida-pc" "$palco/saida-pc-0012"
"$palco/consumidor-pc" "$palco/saida-pc"
cc -Wall -Wextra -Werror -o "$palco/escritores-pc" "$raiz/tests/consumidores/escritores_0012.c" \
  "${opcoes[@]}" -DTABELAS="\"$(pkg-config --variable=tabelas fiscarel)\"" \
  -Wl,-rpath,"$(pkg-config --variable=libdir fiscarel)"
"$palco/escritores-pc" "$palco/saida-pc-0012"

echo "== Python: pip install sem rede num ambiente virtual, da instalação e do código-fonte"
export PIP_DISABLE_PIP_VERSION_CHECK=1 PYTHONDONTWRITEBYTECODE=1
tabelas="$(pkg-config --variable=tabelas fiscarel)"
for origem in "$prefixo/share/fiscarel/bindings/python" "$raiz/bindings/python"; do
  rm -rf "$palco/venv" "$palco/saida-python" "$palco/saida-python-0012"
  python3 -m venv "$palco/venv"
  "$palco/venv/bin/pip" install --quiet --no-index --no-deps "$origem"
  mkdir "$palco/saida-python" "$palco/saida-python-0012"
  # The same runs as the C consumers', found by its soname libfiscarel.so.1.
  LD_LIBRARY_PATH="$(pkg-config --variable=libdir fiscarel)" "$palco/venv/bin/python" - \
    "$palco/saida-python" "$palco/saida-python-0012" "$tabelas" <<'PYTHON'
import sys
import fiscarel
from fiscarel import leiaute_0012 as ecf

saida, saida_0012, tabelas = sys.argv[1:]
with fiscarel.Geracao(saida, tabelas):
    assert fiscarel.Registro0000("LECF", "0004", "24513687000127", "EMPRESA EXEMPLO LTDA", "0", "0",
                                 "", "", "01/01/2024", "31/12/2024", "N", "", "1", "") == 0
    assert fiscarel.Registro9001("0") == 0
    assert fiscarel.Registro9900() == fiscarel.Registro9990() == fiscarel.Registro9999() == 0
with fiscarel.Geracao(saida_0012, tabelas, leiaute="0012"):
    assert ecf.grava_0000(NOME_ESC="LECF", COD_VER="0012", CNPJ="24513687000127",
                          NOME="EMPRESA EXEMPLO LTDA", IND_SIT_INI_PER="0", SIT_ESPECIAL="0",
                          DT_INI="01012025", DT_FIN="31122025", RETIFICADORA="N", TIP_ECF="0") == 0
    assert ecf.grava_9001(IND_DAD="0") == 0
    assert ecf.grava_9900() == ecf.grava_9990() == ecf.grava_9999() == 0
print(f"python: fiscarel {fiscarel.__version__}, {len(fiscarel.registros())} registros")
PYTHON
  cmp "$palco/saida-cmake/SPEDECF.txt" "$palco/saida-python/SPEDECF.txt"
  cmp "$palco/saida-0012/SPEDECF.txt" "$palco/saida-python-0012/SPEDECF.txt"
done

echo "== Pascal: as unidades instaladas, compiladas numa pasta do programa"
ligacoes="$prefixo/share/fiscarel/bindings"
mkdir -p "$palco/pascal/unidades" "$palco/saida-pascal"
cat >"$palco/pascal/exemplo.pas" <<'PASCAL'
program exemplo;
{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}
uses Fiscarel, FiscarelLeiaute0012;
begin
  if Inicia_ECF(PAnsiChar(AnsiString(ParamStr(1))), PAnsiChar(AnsiString(ParamStr(2))),
    Leiaute0012) <> 0 then Halt(1);
  if (Grava0000('LECF', '0012', '24513687000127', 'EMPRESA EXEMPLO LTDA', '0', '0', '', '',
      '01012025', '31122025', 'N', '', '0') <> 0) or (Grava9001('0') <> 0) or
    (Grava9900 <> 0) or (Grava9990 <> 0) or (Grava9999 <> 0) then Halt(1);
  Finaliza_SPED;
end.
PASCAL
(cd "$palco/pascal" && fpc -vew -FUunidades -Fu"$ligacoes/pascal" -Fl"$prefixo/$libdir" exemplo.pas >/dev/null)
if [ -n "$(find "$ligacoes/pascal" -type f ! -name '*.pas')" ]; then
  echo "A compilação gravou na pasta instalada das unidades" >&2
  exit 1
fi
LD_LIBRARY_PATH="$prefixo/$libdir" "$palco/pascal/exemplo" "$palco/saida-pascal" "$tabelas"
cmp "$palco/saida-0012/SPEDECF.txt" "$palco/saida-pascal/SPEDECF.txt"
echo "pascal: SPEDECF.txt igual ao do C"

echo "== C#: as classes instaladas"
mkdir -p "$palco/csharp" "$palco/saida-csharp"
cat >"$palco/csharp/Exemplo.cs" <<'CSHARP'
using Fiscarel;

static class Exemplo
{
    static int Main(string[] argumentos)
    {
        using (new Geracao(argumentos[0], argumentos[1], Leiaute0012.Codigo))
        {
            if (Leiaute0012.Grava0000("LECF", "0012", "24513687000127", "EMPRESA EXEMPLO LTDA", "0", "0",
                    "", "", "01012025", "31122025", "N", "", "0") != 0 ||
                Leiaute0012.Grava9001(IND_DAD: "0") != 0 || Leiaute0012.Grava9900() != 0 ||
                Leiaute0012.Grava9990() != 0 || Leiaute0012.Grava9999() != 0)
                return 1;
        }
        return 0;
    }
}
CSHARP
mcs -warnaserror+ -out:"$palco/csharp/Exemplo.exe" "$palco/csharp/Exemplo.cs" "$ligacoes"/csharp/*.cs
LD_LIBRARY_PATH="$prefixo/$libdir" mono "$palco/csharp/Exemplo.exe" "$palco/saida-csharp" "$tabelas"
cmp "$palco/saida-0012/SPEDECF.txt" "$palco/saida-csharp/SPEDECF.txt"
echo "csharp: SPEDECF.txt igual ao do C"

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
confere_pacote libfiscarel1 "$libdir/libfiscarel.so.1" share/fiscarel/tabelas/pais.res \
  share/doc/libfiscarel1/copyright share/doc/libfiscarel1/changelog.gz
confere_pacote libfiscarel-dev include/fiscarel.h include/fiscarel_0011.h include/fiscarel_0012.h \
  "$libdir/libfiscarel.so" "$libdir/pkgconfig/fiscarel.pc" "$libdir/cmake/Fiscarel/FiscarelConfig.cmake" \
  share/fiscarel/bindings/python/fiscarel/_declaracoes.py \
  share/fiscarel/bindings/python/fiscarel/leiaute_0012.py share/fiscarel/bindings/pascal/Fiscarel.pas \
  share/fiscarel/bindings/pascal/FiscarelLeiaute0012.pas share/fiscarel/bindings/csharp/Fiscarel.cs \
  share/fiscarel/bindings/csharp/Leiaute0012.cs share/doc/libfiscarel-dev/api/index.html \
  share/doc/libfiscarel-dev/copyright share/doc/libfiscarel-dev/changelog.gz
confere_pacote fiscarel bin/fiscarel share/fiscarel/exemplos/empresa-exemplo.txt \
  share/doc/fiscarel/copyright share/doc/fiscarel/changelog.gz
dpkg-deb -f "$palco/deb/libfiscarel1_"*.deb Maintainer
