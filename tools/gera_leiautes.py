#!/usr/bin/env python3
"""Compiles the layout catalogues (leiautes/ecf-*.json) into one C++ source of
read-only tables (library/leiaute/leiaute.h). Run by CMake at build time:

    gera_leiautes.py SAIDA.cpp ecf-0008.json ecf-0009.json ...

Besides the catalogue's own facts, each field gets three facts derived here
from its name, so that a new layout needs no code:
- check digits: CNPJ, CNPJ_* (CNPJ); CPF, CPF_* (CPF); CPF_CNPJ and
  IDENT_CPF_CNPJ (CPF with 11 characters, CNPJ otherwise). From Leiaute 12 on,
  a text (C) CNPJ field takes the alphanumeric CNPJ. NIF/CNPJ (a foreign tax
  number or a CNPJ) is not checked;
- reference table: COD_MUN (municipality), PAIS of type N (country code;
  text PAIS fields hold names or other codes), UF (one of the 27 states);
- line breaks: allowed only in the field just before an end-marker field
  (the one whose single valid value is the code followed by FIM: W300, Y800).

A field marked "incerto" (attributes inferred for a layout whose manual
could not be read, Leiautes 9 and 10) keeps the mark, so that a value
failing its checks is noted instead of refused.

Each register also gets its period, when it has one: the date fields DT_INI
and DT_FIN (or DT_INI_x and DT_FIN_x), whose start may not come after its end.
"""
import json
import sys

from literal_c import literal


def documento(campo, leiaute):
    nome, texto = campo["nome"], campo["tipo"] == "C"
    alfanumerico = texto and int(leiaute) >= 12
    if nome in ("CPF_CNPJ", "IDENT_CPF_CNPJ"):
        return "Cnpj_Alfanumerico_Ou_Cpf" if alfanumerico else "Cnpj_Ou_Cpf"
    if nome == "CNPJ" or nome.startswith("CNPJ_"):
        return "Cnpj_Alfanumerico" if alfanumerico else "Cnpj"
    if nome == "CPF" or nome.startswith("CPF_"):
        return "Cpf"
    return "Nenhum"


def tabela(campo):
    if campo["nome"] == "COD_MUN":
        return "Municipio"
    if campo["nome"] == "PAIS" and campo["tipo"] == "N":
        return "Pais"
    if campo["nome"] == "UF":
        return "Uf"
    return "Nenhuma"


def periodo(campos):
    """Field numbers (1 = the first after REG) of the register's start and end
    dates, or -1, -1."""
    datas = {c["nome"]: i for i, c in enumerate(campos) if c["data"]}
    for nome, inicio in datas.items():
        if nome == "DT_INI" or nome.startswith("DT_INI_"):
            fim = datas.get("DT_FIN" + nome[len("DT_INI"):])
            if fim is not None:
                return inicio, fim
    return -1, -1


TIPOS = {"C": "Texto", "N": "Numero", "NS": "Numero_Com_Sinal"}


def ocorrencia(texto, codigo):
    minimo, maximo = texto.split(":")
    if minimo not in ("0", "1") or not (maximo == "N" or maximo.isdigit()):
        raise SystemExit(f"{codigo}: ocorrência inesperada {texto!r}")
    return int(minimo), 0 if maximo == "N" else int(maximo)


def gera_leiaute(dados, saida):
    leiaute = dados["leiaute"]
    registros = dados["registros"]
    indice = {r["codigo"]: i for i, r in enumerate(registros)}
    linhas_campos, linhas_registros = [], []
    for r in registros:
        codigo = r["codigo"]
        campos = r["campos"]
        if campos[0]["nome"] != "REG" or campos[0]["valores"] != [codigo]:
            raise SystemExit(f"{leiaute} {codigo}: o campo 1 deve ser REG")
        # The library looks registers up by their four characters as one number.
        if len(codigo) != 4 or not codigo.isascii():
            raise SystemExit(f"{leiaute} {codigo!r}: o código deve ter 4 caracteres ASCII")
        inicio = len(linhas_campos)
        marcas = {i for i, c in enumerate(campos) if c["valores"] == [codigo + "FIM"]}
        for i, c in enumerate(campos[1:], start=1):
            valores = c["valores"]
            nome_valores = "nullptr"
            if valores:
                nome_valores = f"valores_{leiaute}_{codigo}_{i}"
                itens = ", ".join(literal(v) for v in valores)
                saida.append(f"constexpr const char *{nome_valores}[] = {{{itens}}};")
            linhas_campos.append(
                "    {%s, Tipo_Campo::%s, %d, %d, %s, %s, %s, %s, %s, Documento::%s, Tabela::%s, %s, %d},"
                % (
                    literal(c["nome"]),
                    TIPOS[c["tipo"]],
                    c["tamanho"] or 0,
                    c["decimais"] or 0,
                    str(c["tamanho_fixo"]).lower(),
                    str(c["data"]).lower(),
                    str(c["obrigatorio"]).lower(),
                    str(i + 1 in marcas).lower(),
                    str(c.get("incerto", False)).lower(),
                    documento(c, leiaute),
                    tabela(c),
                    nome_valores,
                    len(valores or []),
                )
            )
        minimo, maximo = ocorrencia(r["ocorrencia"], codigo)
        pai = indice[r["pai"]] if r["pai"] is not None else -1
        data_inicial, data_final = periodo(campos)
        linhas_registros.append(
            "    {%s, %s, %d, %d, %s, %d, %d, campos_%s + %d, %d, %d, %d},"
            % (
                literal(codigo),
                literal(r["nome"]),
                r["nivel"],
                pai,
                literal(r["ocorrencia"]),
                minimo,
                maximo,
                leiaute,
                inicio,
                len(campos) - 1,
                data_inicial,
                data_final,
            )
        )
    ordem = sorted(range(len(registros)), key=lambda i: registros[i]["codigo"])
    saida.append(f"constexpr Campo campos_{leiaute}[] = {{")
    saida.extend(linhas_campos)
    saida.append("};")
    saida.append(f"constexpr Registro registros_{leiaute}[] = {{")
    saida.extend(linhas_registros)
    saida.append("};")
    saida.append(
        f"constexpr uint16_t por_codigo_{leiaute}[] = {{{', '.join(map(str, ordem))}}};"
    )
    return f"    {{{literal(leiaute)}, registros_{leiaute}, {len(registros)}, por_codigo_{leiaute}}},"


def main():
    destino, arquivos = sys.argv[1], sys.argv[2:]
    catalogos = [json.load(open(a, encoding="utf-8")) for a in arquivos]
    catalogos.sort(key=lambda d: d["leiaute"])
    saida = [
        "// Generated by tools/gera_leiautes.py from leiautes/*.json: do not edit.",
        '#include "leiaute/leiaute.h"',
        "",
        "namespace fiscarel::leiaute {",
        "namespace {",
    ]
    entradas = [gera_leiaute(dados, saida) for dados in catalogos]
    saida += [
        "constexpr Leiaute leiautes[] = {",
        *entradas,
        "};",
        "} // namespace",
        "",
        "std::span<const Leiaute> Leiautes() { return leiautes; }",
        "",
        "} // namespace fiscarel::leiaute",
        "",
    ]
    texto = "\n".join(saida)
    try:
        with open(destino, encoding="utf-8") as atual:
            if atual.read() == texto:
                return
    except FileNotFoundError:
        pass
    with open(destino, "w", encoding="utf-8") as arquivo:
        arquivo.write(texto)


if __name__ == "__main__":
    main()
