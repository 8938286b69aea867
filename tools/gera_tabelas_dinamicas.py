#!/usr/bin/env python3
"""Compiles the dynamic tables (tabelas-dinamicas/NNNN/*.tsv) into one C++
source of read-only tables (library/dinamica/tabelas.h). Run by CMake:

    gera_tabelas_dinamicas.py SAIDA.cpp TABELAS_DINAMICAS LEIAUTES
    gera_tabelas_dinamicas.py --casos CASOS.tsv SAIDA.cpp TABELAS_DINAMICAS LEIAUTES

Every formula is read into its program here (tools/formulas_dinamicas.py),
after the corrections of TABELAS_DINAMICAS/correcoes.tsv (an empty ESCRITO
gives a calculated row the formula its sheet left out); a formula that
cannot be read, or that names a line no table of its register has, stops the
build naming the layout, table and code. The layouts share one pool of texts
(Windows-1252), rows and programs: what two tables or two layouts have in
common is stored once.

With --casos, compiles instead the formulas of a test table (columns PERIODO,
FORMULA, ESPERADO, NOTA) against the newest layout, for the evaluator's tests
(tests/dinamica/casos_formulas.h).
"""
import glob
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import formulas_dinamicas as formulas  # noqa: E402
from literal_c import literal  # noqa: E402

COLUNAS = [
    "CODIGO", "DESCRICAO", "DT_INI", "DT_FIM", "TIPO", "FORMATO", "FORMULA", "TIPO_LANC",
    "ORIENTACOES", "RELAC", "CONTA_SUPERIOR", "NIVEL", "NATUREZA", "ORDEM", "TRIBUTO",
    "NOME_CONTA", "RELACIONAMENTO", "COD_QUALIF",
]
ENUM_COLUNA = {c: "_".join(p.capitalize() for p in c.split("_")) for c in COLUNAS}
TIPOS = {"": "Nenhum", "S": "Sintetica", "A": "Analitica", "R": "Rotulo", "E": "Editavel",
         "CA": "Calculada_Alteravel", "CNA": "Calculada"}
FORMATOS = {"": "Nenhum", "N": "Numero", "NS": "Numero_Com_Sinal", "LD": "Lista", "T": "Texto",
            "TD": "Tabela", "D": "Data"}
# Not formulas: the values of a list, the picture of a date.
SEM_PROGRAMA = {"LD", "D"}
DESCRICOES = {"DESCRICAO", "NOME_CONTA"}


class ErroGeracao(Exception):
    pass


def desfaz_escapes(campo):
    return re.sub(r"\\(.)", lambda m: {"t": "\t", "n": "\n", "r": "\r", "\\": "\\"}[m.group(1)],
                  campo)


def le_tsv(caminho):
    """(columns, [row dict]) of a file of the text form."""
    with open(caminho, encoding="utf-8") as arquivo:
        linhas = arquivo.read().split("\n")
    if linhas[-1] == "":
        linhas.pop()
    colunas = linhas[0].split("\t")
    desconhecidas = [c for c in colunas if c not in COLUNAS and c not in
                     ("TABELA", "ESCRITO", "LIDO", "MOTIVO", "PERIODO", "ESPERADO", "NOTA")]
    if desconhecidas:
        raise ErroGeracao(f"{caminho}: colunas desconhecidas {desconhecidas}")
    saida = []
    for numero, linha in enumerate(linhas[1:], start=2):
        campos = linha.split("\t")
        if len(campos) != len(colunas):
            raise ErroGeracao(f"{caminho}:{numero}: {len(campos)} campos, o cabeçalho tem "
                              f"{len(colunas)}")
        saida.append(dict(zip(colunas, (desfaz_escapes(c) for c in campos))))
    return colunas, saida


def contexto_do_leiaute(pasta_leiautes, leiaute, registros):
    with open(os.path.join(pasta_leiautes, f"ecf-{leiaute}.json"), encoding="utf-8") as arquivo:
        catalogo = json.load(arquivo)
    campos = {r["codigo"]: {c["nome"] for c in r["campos"]}
              for r in catalogo["registros"] if r["codigo"] in ("0000", "0010", "0020")}
    return formulas.Contexto(registros, campos)


def le_correcoes(pasta):
    caminho = os.path.join(pasta, "correcoes.tsv")
    if not os.path.exists(caminho):
        return {}
    correcoes = {}
    for linha in le_tsv(caminho)[1]:
        correcoes.setdefault((linha["TABELA"], linha["CODIGO"]), []).append(
            [linha["ESCRITO"], linha["LIDO"], False])
    return correcoes


class Pools:
    """Texts, rows, cells and programs shared by every layout."""

    def __init__(self):
        self.textos, self.bytes_textos = {"": 0}, 1
        self.ordem_textos = [""]
        self.celulas, self.celulas_por_linha = [], {}
        self.linhas, self.indice_linhas = [], {}
        self.programas, self.offset_programas = bytearray([formulas.FIM]), {}
        self.vetores = {}  # uint16 arrays by content

    def texto(self, texto):
        if texto not in self.textos:
            self.textos[texto] = self.bytes_textos
            self.ordem_textos.append(texto)
            self.bytes_textos += len(texto.encode("cp1252")) + 1
        return self.textos[texto]

    def programa(self, codigo):
        if codigo is None:
            return 0
        if codigo not in self.offset_programas:
            self.offset_programas[codigo] = len(self.programas)
            self.programas.extend(codigo)
        return self.offset_programas[codigo]

    def linha(self, celulas, programa, tipo, formato):
        chave = (tuple(celulas), programa, tipo, formato)
        if chave not in self.indice_linhas:
            if tuple(celulas) not in self.celulas_por_linha:
                self.celulas_por_linha[tuple(celulas)] = len(self.celulas)
                self.celulas.extend(celulas)
            self.indice_linhas[chave] = len(self.linhas)
            self.linhas.append((self.celulas_por_linha[tuple(celulas)], programa, tipo, formato))
        return self.indice_linhas[chave]

    def vetor(self, valores):
        chave = tuple(valores)
        if chave not in self.vetores:
            self.vetores[chave] = f"vetor_{len(self.vetores)}"
        return self.vetores[chave]


def compila_formula(texto, contexto, onde):
    try:
        return formulas.compila(texto, contexto)
    except (formulas.ErroFormula, UnicodeEncodeError) as erro:
        raise ErroGeracao(f"{onde}: fórmula ilegível ({erro}): {texto!r}")


def gera_leiaute(pasta, leiaute, pools, pasta_leiautes, correcoes, saida):
    _, indice = le_tsv(os.path.join(pasta, "INDICE.tsv"))
    tabelas = []
    for entrada in indice:
        colunas, linhas = le_tsv(os.path.join(pasta, entrada["TABELA"] + ".tsv"))
        tabelas.append((entrada["TABELA"], entrada["DESCRICAO"], colunas, linhas))
    registros = {nome[:4] for nome, *_ in tabelas if not nome.startswith("PARTEB")}
    contexto = contexto_do_leiaute(pasta_leiautes, leiaute, registros)
    codigos_do_registro = {}
    for nome, _, _, linhas in tabelas:
        if not nome.startswith("PARTEB"):
            codigos_do_registro.setdefault(nome[:4], set()).update(l["CODIGO"] for l in linhas)

    entradas = []
    for nome, descricao, colunas, linhas in tabelas:
        indices, codigos = [], []
        for linha in linhas:
            onde = f"{leiaute} {nome} {linha['CODIGO']}"
            programa = None
            formula = lida = linha.get("FORMULA", "")
            for correcao in correcoes.get((nome, linha["CODIGO"]), []):
                # An empty ESCRITO gives a formula the sheet left out.
                if (correcao[0] == "" and lida == "") or (correcao[0] and correcao[0] in lida):
                    lida = correcao[1] if not correcao[0] else lida.replace(correcao[0], correcao[1])
                    correcao[2] = True
            if lida and linha.get("FORMATO", "") not in SEM_PROGRAMA:
                programa = compila_formula(lida, contexto, onde)
                for registro, codigo, limite in formulas.referencias(programa):
                    if not limite and codigo not in codigos_do_registro[registro]:
                        raise ErroGeracao(f"{onde}: a fórmula usa {registro}({codigo}), linha que "
                                          f"nenhuma tabela do {registro} tem: {formula!r}")
            celulas = []
            for coluna in colunas:
                # The formula as the library runs it: the sheet's, corrected.
                valor = lida if coluna == "FORMULA" else linha[coluna]
                if coluna in DESCRICOES:
                    valor = re.sub(r"\s+", " ", valor.replace("\u00a0", " ")).strip()
                celulas.append(pools.texto(valor))
            indices.append(pools.linha(celulas, pools.programa(programa),
                                       TIPOS[linha.get("TIPO", "")],
                                       FORMATOS[linha.get("FORMATO", "")]))
            codigos.append(linha["CODIGO"].encode("cp1252"))
        if len(pools.linhas) > 0xFFFF:
            raise ErroGeracao("mais de 65535 linhas distintas: os índices são de 16 bits")
        ordem = sorted(range(len(codigos)), key=lambda i: (codigos[i], i))
        nome_colunas = pools.vetor(("colunas",) + tuple(colunas))
        registro = "" if nome.startswith("PARTEB") else nome[:4]
        entradas.append(
            "    {%s, %s, %s, %s, %d, %s, %s, %d}," % (
                literal(nome), literal(registro), literal(descricao), nome_colunas, len(colunas),
                pools.vetor(indices), pools.vetor(ordem), len(linhas)))
    with open(os.path.join(pasta, "ORIGEM.txt"), encoding="utf-8") as arquivo:
        origem = arquivo.read()
    saida.append(f"constexpr Tabela tabelas_{leiaute}[] = {{")
    saida.extend(entradas)
    saida.append("};")
    return "    {%s, tabelas_%s, %d, %s}," % (literal(leiaute), leiaute, len(tabelas),
                                               literal(origem))


def vetores(pools):
    saida = []
    for valores, nome in pools.vetores.items():
        if valores and valores[0] == "colunas":
            itens = ", ".join(f"Coluna::{ENUM_COLUNA[c]}" for c in valores[1:])
            saida.append(f"constexpr Coluna {nome}[] = {{{itens}}};")
        else:
            saida.append(f"constexpr uint16_t {nome}[] = {{{', '.join(map(str, valores))}}};")
    return saida


def bytes_c(dados):
    linhas = []
    for inicio in range(0, len(dados), 24):
        linhas.append("    " + ", ".join(f"0x{b:02x}" for b in dados[inicio:inicio + 24]) + ",")
    return linhas


def grava_se_mudou(destino, texto):
    try:
        with open(destino, encoding="utf-8") as atual:
            if atual.read() == texto:
                return
    except FileNotFoundError:
        pass
    with open(destino, "w", encoding="utf-8") as arquivo:
        arquivo.write(texto)


def leiautes_em(pasta):
    return sorted(os.path.basename(p) for p in glob.glob(os.path.join(pasta, "[0-9]" * 4)))


def gera_tabelas(destino, pasta, pasta_leiautes):
    pools, correcoes, corpo = Pools(), le_correcoes(pasta), []
    entradas = [gera_leiaute(os.path.join(pasta, leiaute), leiaute, pools, pasta_leiautes,
                             correcoes, corpo) for leiaute in leiautes_em(pasta)]
    for (tabela, codigo), lista in correcoes.items():
        for escrito, _, usada in lista:
            if not usada:
                print(f"gera_tabelas_dinamicas: aviso: correção sem uso em {tabela} {codigo}: "
                      f"{escrito!r}", file=sys.stderr)
    saida = [
        "// Generated by tools/gera_tabelas_dinamicas.py from tabelas-dinamicas/: do not edit.",
        '#include "dinamica/tabelas.h"',
        "",
        "namespace fiscarel::dinamica {",
        "namespace {",
        "constexpr char textos[] =",
        *("    " + literal(t) + ' "\\000"' for t in pools.ordem_textos),
        "    ;",
        "constexpr uint32_t celulas[] = {",
        *("    " + ", ".join(map(str, pools.celulas[i:i + 16])) + ","
          for i in range(0, len(pools.celulas), 16)),
        "};",
        "constexpr Linha linhas[] = {",
        *("    {%d, %d, Tipo_Linha::%s, Formato::%s}," % linha for linha in pools.linhas),
        "};",
        "constexpr uint8_t programas[] = {",
        *bytes_c(pools.programas),
        "};",
        *vetores(pools),
        *corpo,
        "constexpr Leiaute_Dinamico leiautes[] = {",
        *entradas,
        "};",
        "} // namespace",
        "",
        "std::span<const Leiaute_Dinamico> Leiautes_Dinamicos() { return leiautes; }",
        "const Linha *Linhas() { return linhas; }",
        "const uint32_t *Celulas() { return celulas; }",
        "const char *Textos() { return textos; }",
        "const uint8_t *Programas() { return programas; }",
        "",
        "} // namespace fiscarel::dinamica",
        "",
    ]
    grava_se_mudou(destino, "\n".join(saida))


def gera_casos(casos, destino, pasta, pasta_leiautes):
    """The test formulas, compiled against the newest layout's registers."""
    leiaute = leiautes_em(pasta)[-1]
    _, indice = le_tsv(os.path.join(pasta, leiaute, "INDICE.tsv"))
    registros = {e["TABELA"][:4] for e in indice if not e["TABELA"].startswith("PARTEB")}
    contexto = contexto_do_leiaute(pasta_leiautes, leiaute, registros)
    saida = [
        "// Generated by tools/gera_tabelas_dinamicas.py --casos: do not edit.",
        '#include "dinamica/casos_formulas.h"',
        "",
        "namespace teste {",
        "namespace {",
    ]
    itens = []
    for numero, caso in enumerate(le_tsv(casos)[1], start=2):
        programa = compila_formula(caso["FORMULA"], contexto, f"{casos}:{numero}")
        saida.append(f"constexpr uint8_t programa_{numero}[] = {{")
        saida.extend(bytes_c(programa))
        saida.append("};")
        itens.append("    {%d, %s, programa_%d, %s, %s}," % (
            numero, literal(caso["FORMULA"]), numero, literal(caso["PERIODO"]),
            literal(caso["ESPERADO"])))
    saida += ["constexpr Caso_Formula casos[] = {", *itens, "};", "} // namespace", "",
              "std::span<const Caso_Formula> Casos_Formulas() { return casos; }", "",
              "} // namespace teste", ""]
    grava_se_mudou(destino, "\n".join(saida))


def main():
    argumentos = sys.argv[1:]
    try:
        if argumentos[:1] == ["--casos"]:
            gera_casos(*argumentos[1:])
        else:
            gera_tabelas(*argumentos)
    except (ErroGeracao, OSError, KeyError, UnicodeEncodeError) as erro:
        sys.exit(f"gera_tabelas_dinamicas: {erro}")


if __name__ == "__main__":
    main()
