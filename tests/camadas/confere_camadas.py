#!/usr/bin/env python3
"""The library's rooms look only down: every #include of library/ names a
file of its own room or of a room below it, in the order ARCHITECTURE.md
declares; no loose source at library/'s root but the export map; each room
in its own namespace (base: fiscarel itself).

Usage: confere_camadas.py RAIZ_DO_PROJETO
"""
import pathlib
import re
import sys

raiz = pathlib.Path(sys.argv[1])
biblioteca = raiz / "library"

# The declared order, lowest first, from the map's line
# "Ordem das salas: base < ... < geracao".
mapa = (raiz / "ARCHITECTURE.md").read_text(encoding="utf-8")
declarada = re.search(r"^Ordem das salas: (.+)$", mapa, re.M)
if not declarada:
    sys.exit("ARCHITECTURE.md: falta a linha 'Ordem das salas: base < ... < geracao'")
ordem = [sala.strip() for sala in declarada.group(1).split("<")]
nivel = {sala: i for i, sala in enumerate(ordem)}

falhas = []
salas = sorted(p.name for p in biblioteca.iterdir() if p.is_dir())
for sala in salas:
    if sala not in nivel:
        falhas.append(f"library/{sala}/: sala fora da ordem declarada")
for solto in sorted(biblioteca.iterdir()):
    if solto.is_file() and solto.name != "exportacoes.map":
        falhas.append(f"library/{solto.name}: arquivo solto na raiz da biblioteca")
for sala in ordem:
    if not (biblioteca / sala).is_dir():
        falhas.append(f"ARCHITECTURE.md: a sala {sala} não existe em library/")

inclusao = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"', re.M)
abertura = re.compile(r"^namespace (fiscarel(?:::\w+)*)\s*\{", re.M)
for arquivo in sorted(biblioteca.glob("*/*")):
    if arquivo.suffix not in (".h", ".cpp"):
        continue
    sala = arquivo.parent.name
    if sala not in nivel:
        continue
    texto = arquivo.read_text(encoding="utf-8")
    nome = arquivo.relative_to(raiz)
    for incluida in inclusao.findall(texto):
        if incluida in nivel and nivel[incluida] > nivel[sala]:
            falhas.append(f"{nome}: inclui {incluida}/, acima de {sala}/")
    for espaco in abertura.findall(texto):
        partes = espaco.split("::")
        propria = sala == "base" and (len(partes) == 1 or partes[1] not in nivel)
        propria = propria or (len(partes) > 1 and partes[1] == sala)
        if not propria:
            falhas.append(f"{nome}: namespace {espaco} fora da sala {sala}")

for falha in falhas:
    print(falha)
print(f"{len(ordem)} salas, {len(falhas)} falhas")
sys.exit(1 if falhas else 0)
