#!/usr/bin/env python3
"""Rewrites the writers' prototypes in include/fiscarel.h from the list of
writers (library/classico/lista_escritores.h). Run it after adding a writer;
the test PrototiposSeguemALista fails while the two disagree."""
import pathlib
import re

raiz = pathlib.Path(__file__).resolve().parent.parent
lista = (raiz / "library/classico/lista_escritores.h").read_text().split("#define", 1)[1]
cabecalho_arquivo = raiz / "include/fiscarel.h"
cabecalho = cabecalho_arquivo.read_text()

prototipos = []
for codigo, aridade in re.findall(r"X0?\((\w{4})(?:, (\d+))?\)", lista):
    if not aridade:
        prototipos.append(f"FISCAREL_API int32_t FISCAREL_CALL Registro{codigo}(void);")
        continue
    parametros = ", ".join(f"const char *c{i}" for i in range(1, int(aridade) + 1))
    prototipos.append(f"FISCAREL_API int32_t FISCAREL_CALL Registro{codigo}({parametros});")

inicio = "/* ---- writers (generated from library/classico/lista_escritores.h) ---- */\n"
fim = "/* ---- end of writers ---- */\n"
antes, resto = cabecalho.split(inicio)
_, depois = resto.split(fim)
texto = "\n".join(prototipos) + "\n"
cabecalho_arquivo.write_text(antes + inicio + texto + fim + depois)
print(f"{len(prototipos)} writers")
