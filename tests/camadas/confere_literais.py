#!/usr/bin/env python3
"""Every text the library writes is Windows-1252: a string literal of
library/ that holds a character outside ASCII must be converted at compile
time (the `_cp` suffix on it or on a literal it is joined to), or its UTF-8
bytes would reach a message or a file as "Ã§".

Usage: confere_literais.py RAIZ_DO_PROJETO
"""
import pathlib
import re
import sys

raiz = pathlib.Path(sys.argv[1])
fichas = re.compile(
    r'//[^\n]*|/\*.*?\*/|\'(?:\\.|[^\'\\\n])*\'|"(?:\\.|[^"\\\n])*"(_cp)?|\S', re.S)

falhas = []
for arquivo in sorted((raiz / "library").glob("*/*")):
    if arquivo.suffix not in (".h", ".cpp"):
        continue
    texto = arquivo.read_text(encoding="utf-8")
    # Adjacent literals are one: a suffix on any of them converts the whole.
    sequencia = []

    def conclui():
        if sequencia and not any(convertido for _, _, convertido in sequencia):
            for inicio, literal, _ in sequencia:
                if any(ord(c) > 127 for c in literal):
                    linha = texto.count("\n", 0, inicio) + 1
                    falhas.append(f"{arquivo.relative_to(raiz)}:{linha}: {literal[:60]}")
        sequencia.clear()

    for ficha in fichas.finditer(texto):
        bruta = ficha.group(0)
        if bruta.startswith("//") or bruta.startswith("/*"):
            continue
        if bruta.startswith('"'):
            sequencia.append((ficha.start(), bruta, ficha.group(1) is not None))
        else:
            conclui()
    conclui()

for falha in falhas:
    print(falha)
print(f"{len(falhas)} literais fora do Windows-1252")
sys.exit(1 if falhas else 0)
