#!/usr/bin/env python3
"""Generates the typed writers of a layout from its catalogue: the C header
and the Python, C# and Pascal modules, one function per register over
Grava_Registro. The build runs it for the layouts in force; it takes any
catalogue, and stops with an error on one it cannot name safely.

Usage: gera_escritores.py CATALOGO [--c ARQ] [--python ARQ] [--csharp ARQ] [--pascal ARQ]
"""
import argparse
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import escritores_c  # noqa: E402
import escritores_csharp  # noqa: E402
import escritores_pascal  # noqa: E402
import escritores_python  # noqa: E402
import leiaute  # noqa: E402
from gera_ligacoes import grava_se_mudou  # noqa: E402

SAIDAS = {"c": escritores_c, "python": escritores_python, "csharp": escritores_csharp,
          "pascal": escritores_pascal}


def main():
    argumentos = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    argumentos.add_argument("catalogo", help="leiautes/ecf-NNNN.json")
    for nome in SAIDAS:
        argumentos.add_argument(f"--{nome}", metavar="ARQUIVO")
    opcoes = argumentos.parse_args()
    caminho = pathlib.Path(opcoes.catalogo)
    try:
        dados = leiaute.le_leiaute(caminho.read_text(encoding="utf-8"))
    except (leiaute.ErroCatalogo, KeyError, ValueError) as erro:
        sys.exit(f"{caminho}: {erro}")
    # Named by folder and file only, so the output is the same on every machine.
    origem = f"{caminho.parent.name}/{caminho.name}"
    for nome, saida in SAIDAS.items():
        arquivo = getattr(opcoes, nome)
        if arquivo:
            grava_se_mudou(arquivo, saida.gera(dados, origem))


if __name__ == "__main__":
    main()
