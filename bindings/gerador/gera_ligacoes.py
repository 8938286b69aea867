#!/usr/bin/env python3
"""Generates the Python, Pascal and C# declarations of the library from its
public header, so that every export reaches every binding. The build runs it;
it stops with an error on any declaration it does not understand.

Usage: gera_ligacoes.py CABECALHO VERSAO [--python ARQ] [--pascal ARQ] [--csharp ARQ]
"""
import argparse
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import cabecalho  # noqa: E402
import saida_csharp  # noqa: E402
import saida_pascal  # noqa: E402
import saida_python  # noqa: E402

SAIDAS = {"python": saida_python, "pascal": saida_pascal, "csharp": saida_csharp}


def grava_se_mudou(arquivo, texto):
    """Keeps the file's date when nothing changed, so nothing rebuilds."""
    arquivo = pathlib.Path(arquivo)
    if arquivo.exists() and arquivo.read_text(encoding="utf-8") == texto:
        return
    arquivo.parent.mkdir(parents=True, exist_ok=True)
    arquivo.write_text(texto, encoding="utf-8", newline="\n")


def main():
    argumentos = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    argumentos.add_argument("cabecalho")
    argumentos.add_argument("versao", help="version of the library, as in project(VERSION)")
    for nome in SAIDAS:
        argumentos.add_argument(f"--{nome}", metavar="ARQUIVO")
    opcoes = argumentos.parse_args()
    try:
        api = cabecalho.le_api(pathlib.Path(opcoes.cabecalho).read_text(encoding="utf-8"))
    except cabecalho.ErroCabecalho as erro:
        sys.exit(f"{opcoes.cabecalho}: {erro}")
    soversion = opcoes.versao.split(".")[0]
    for nome, saida in SAIDAS.items():
        arquivo = getattr(opcoes, nome)
        if arquivo:
            grava_se_mudou(arquivo, saida.gera(api, opcoes.versao, soversion))


if __name__ == "__main__":
    main()
