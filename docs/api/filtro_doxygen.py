#!/usr/bin/env python3
"""Doxygen's input filter for include/fiscarel.h: the header's plain comments
made documentation, so that the reference is its text and the header keeps
no markup of Doxygen's. The file's first comment describes the file; a
section comment ("/* ---- the run ----") opens a group of the declarations
that follow, until the next one; any other comment at the start of a line
documents the declaration after it, a comment after a #define that macro;
the indented lines of a comment (its examples) are kept as they are. Lines
keep their numbers, so Doxygen's warnings point into the header.

Usage: filtro_doxygen.py HEADER (the filtered text on standard output)"""
import re
import sys

_COMENTARIO = re.compile(r"^/\*(?!\*)(.*?)\*/", re.M | re.S)
_SECAO = re.compile(r"\s*---- (.*?) ----(.*)", re.S)
_EXEMPLO = re.compile(r"^ \*(?:   | *$)")


def _exemplos(corpo):
    """Runs of indented lines as verbatim text."""
    linhas = corpo.split("\n")
    exemplo = [_EXEMPLO.match(linha) is not None and linha.strip() != "*" for linha in linhas]
    for i, linha in enumerate(linhas):
        if not exemplo[i]:
            continue
        # Inside verbatim text Doxygen keeps the comment's stars: the lines
        # after the first lose theirs.
        if i == 0 or not exemplo[i - 1]:
            linhas[i] = " * @verbatim" + linha[2:]
        else:
            linhas[i] = "  " + linha[2:]
        if i == len(linhas) - 1 or not exemplo[i + 1]:
            linhas[i] += " @endverbatim"
    return "\n".join(linhas)


def filtra(texto):
    estado = {"primeiro": True, "grupo": False}

    def troca(achado):
        corpo = achado.group(1)
        fecha = "/** @} */ " if estado["grupo"] else ""
        if estado["primeiro"]:
            estado["primeiro"] = False
            return "/** @file" + _exemplos(corpo) + "*/"
        secao = _SECAO.match(corpo)
        if secao is None:
            return "/**" + _exemplos(corpo) + "*/"
        titulo, resto = secao.groups()
        if titulo.startswith("end of "):
            estado["grupo"] = False
            return fecha.rstrip() + " " * (len(achado.group(0)) - len(fecha.rstrip()))
        estado["grupo"] = True
        return f"{fecha}/** @name {titulo}{_exemplos(resto)}*/ /** @{{ */"

    texto = _COMENTARIO.sub(troca, texto)
    # A comment after a macro's value documents the macro.
    texto = re.sub(r"(?m)^(#define [^\n]*?)/\*(?!\*) ?", r"\1/**< ", texto)
    if estado["grupo"]:
        texto += "/** @} */\n"
    return texto


if __name__ == "__main__":
    with open(sys.argv[1], encoding="utf-8") as cabecalho:
        sys.stdout.write(filtra(cabecalho.read()))
