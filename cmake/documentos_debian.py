#!/usr/bin/env python3
"""The files Debian's policy wants in /usr/share/doc/<package> of every
package: copyright (machine-readable, the license from LICENSE) and
changelog.gz (Debian's format, each released version of CHANGELOG.md; the
first must be the version being packaged). gzip without a name or a date,
so that the same sources give the same bytes.

Usage: documentos_debian.py LICENSE CHANGELOG.md VERSION PACKAGE "MAINTAINER" OUTPUT_FOLDER
"""
import datetime
import email.utils
import gzip
import pathlib
import re
import sys
import textwrap


def copyright_debian(licenca):
    linhas = licenca.strip().splitlines()
    titular = next(l for l in linhas if l.startswith("Copyright")).replace("Copyright (c)", "").strip()
    permissao = next(i for i, l in enumerate(linhas) if l.startswith("Permission"))
    corpo = [" " + l if l.strip() else " ." for l in linhas[permissao:]]
    return "\n".join([
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/",
        "Upstream-Name: Fiscarel",
        "",
        "Files: *",
        f"Copyright: {titular}",
        "License: Expat",
        "",
        "License: Expat",
    ] + corpo) + "\n"


def versoes(historico):
    """(version, date, items) of each released version, newest first."""
    partes = re.split(r"(?m)^## ", historico)[1:]
    for parte in partes:
        titulo, _, corpo = parte.partition("\n")
        achado = re.fullmatch(r"\[([0-9.]+)\] - (\d{4}-\d{2}-\d{2})\s*", titulo)
        if achado is None:
            continue  # the version policy, what is not released yet
        itens, atual = [], None
        for linha in corpo.splitlines():
            if linha.startswith("- "):
                atual = linha[2:].strip()
                itens.append(atual)
            elif linha.startswith("  ") and atual is not None and linha.strip():
                itens[-1] += " " + linha.strip()
            else:
                atual = None
        yield achado.group(1), achado.group(2), itens


def changelog_debian(historico, versao, pacote, mantenedor):
    entradas = list(versoes(historico))
    if not entradas or entradas[0][0] != versao:
        sys.exit(f"CHANGELOG.md: a versão lançada mais recente deve ser {versao} (project(VERSION))")
    texto = []
    for numero, data, itens in entradas:
        texto.append(f"{pacote} ({numero}) unstable; urgency=medium\n")
        for item in itens:
            texto += textwrap.wrap(item, 78, initial_indent="  * ", subsequent_indent="    ")
        dia = datetime.datetime.strptime(data, "%Y-%m-%d").replace(tzinfo=datetime.timezone.utc)
        texto.append(f"\n -- {mantenedor}  {email.utils.format_datetime(dia)}\n")
    return "\n".join(texto)


def main():
    if len(sys.argv) != 7:
        sys.exit(__doc__.strip().splitlines()[-1])
    licenca, historico, versao, pacote, mantenedor, saida = sys.argv[1:]
    saida = pathlib.Path(saida)
    saida.mkdir(parents=True, exist_ok=True)
    (saida / "copyright").write_text(
        copyright_debian(pathlib.Path(licenca).read_text(encoding="utf-8")), encoding="utf-8")
    texto = changelog_debian(pathlib.Path(historico).read_text(encoding="utf-8"), versao, pacote,
                             mantenedor)
    with open(saida / "changelog.gz", "wb") as arquivo:
        with gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=arquivo, mtime=0) as z:
            z.write(texto.encode("utf-8"))


if __name__ == "__main__":
    main()
