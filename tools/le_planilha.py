#!/usr/bin/env python3
"""Reads the Receita's spreadsheet of dynamic tables (an .xlsx) into the
project's text form, one file per table:

    le_planilha.py PLANILHA.xlsx [--leiaute 0012] [--destino tabelas-dinamicas]
    le_planilha.py PLANILHA.xlsx --confere        # compares, writes nothing

The layout comes from the file name ("..._Leiaute_12_...") unless given. The
text form (tabelas-dinamicas/README.md) is written to DESTINO/NNNN/: INDICE.tsv,
one TABELA.tsv per sheet and ORIGEM.txt (the spreadsheet's name and SHA-256).
Files of tables the spreadsheet no longer has are removed.

Only the Python standard library: an .xlsx is a zip of XML. The reader keeps
the Receita's values as written, with the reading pitfalls undone:
- a code stored as a number is the integer written ("1000", never "1,000" or
  "1000.0"); a number that is not an integer is refused where a code or date
  is expected;
- blanks, non-breaking spaces and line breaks at both ends are dropped; line
  breaks inside texts are kept (as "\\n" in the file);
- dates are ddmmaaaa; a date stored as a number gets its leading zero back.

It refuses, naming the sheet, what it does not know: a sheet that is neither
INDICE, PARTEB_PADRAO, PARTEB_PARTEA nor a register of the layout catalogue
(leiautes/ecf-NNNN.json) followed by a variant letter; a column whose title it
does not know; a value where no column is; a type or format it does not know.
"""
import argparse
import hashlib
import json
import os
import re
import sys
import unicodedata
import zipfile
import xml.etree.ElementTree as ET

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NS = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
NS_REL = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}"

# Column titles as the Receita writes them (accents, case, blanks and line
# breaks vary between sheets) and the name each takes in the text form.
COLUNAS = {
    "CODIGO": "CODIGO",
    "DESCRICAO": "DESCRICAO",
    "DT_INI": "DT_INI",
    "DT_FIM": "DT_FIM",
    "TIPO": "TIPO",
    "FORMATO": "FORMATO",
    "FORMULA": "FORMULA",
    "TIPO_LANC": "TIPO_LANC",
    "ORIENTACOES": "ORIENTACOES",
    "RELAC": "RELAC",
    "CONTA_SUPERIOR": "CONTA_SUPERIOR",
    "NIVEL": "NIVEL",
    "NATUREZA": "NATUREZA",
    "ORDEM": "ORDEM",
    "TRIBUTO": "TRIBUTO",
    "NOME_CONTA": "NOME_CONTA",
    "RELACIONAMENTO_POSSIVEL": "RELACIONAMENTO",
    "COD_QUALIF": "COD_QUALIF",
}
# The link back to the index: a title with no values under it.
COLUNA_LIGACAO = "VOLTAR_INDICE"

COLUNAS_DATA = {"DT_INI", "DT_FIM"}
# Where a number stored in the cell must be an integer.
COLUNAS_INTEIRAS = {"CODIGO", "CONTA_SUPERIOR", "NIVEL", "NATUREZA", "ORDEM", "COD_QUALIF"}
TIPOS = {"S", "A", "R", "E", "CA", "CNA"}
FORMATOS = {"", "N", "NS", "LD", "T", "TD", "D"}
VARIANTES = "ABCDER"
FOLHAS_ESPECIAIS = {"PARTEB_PADRAO", "PARTEB_PARTEA"}

BRANCOS = " \t\r\n\u00a0"


class ErroPlanilha(Exception):
    pass


def titulo(texto):
    """A column title without accents, case or blanks: 'TIPO\\nLANÇ' -> 'TIPO_LANC'."""
    sem_acento = "".join(
        c for c in unicodedata.normalize("NFD", texto) if unicodedata.category(c) != "Mn"
    )
    return re.sub(r"[\s_]+", "_", sem_acento.strip(BRANCOS)).upper()


def desfaz_escapes_excel(texto):
    """Excel writes control characters as _xHHHH_ (and a literal '_x' as _x005F_x)."""
    return re.sub(r"_x([0-9A-Fa-f]{4})_", lambda m: chr(int(m.group(1), 16)), texto)


def texto_de(elemento):
    """The text of a shared or inline string: its runs, without phonetic hints."""
    partes = []
    for filho in elemento:
        if filho.tag == NS + "t":
            partes.append(filho.text or "")
        elif filho.tag == NS + "r":
            partes.extend(t.text or "" for t in filho.findall(NS + "t"))
    return desfaz_escapes_excel("".join(partes))


def coluna_da_referencia(referencia):
    letras = re.match(r"[A-Z]+", referencia).group(0)
    numero = 0
    for letra in letras:
        numero = numero * 26 + ord(letra) - 64
    return numero - 1


class Celula:
    __slots__ = ("texto", "numero")

    def __init__(self, texto, numero):
        self.texto = texto  # as the cell holds it
        self.numero = numero  # True when stored as a number


class Pasta:
    """The workbook: its sheets in order and the cells of each."""

    def __init__(self, caminho):
        self.zip = zipfile.ZipFile(caminho)
        nomes = set(self.zip.namelist())
        livro = ET.fromstring(self.zip.read("xl/workbook.xml"))
        relacoes = ET.fromstring(self.zip.read("xl/_rels/workbook.xml.rels"))
        alvos = {r.get("Id"): r.get("Target") for r in relacoes}
        self.folhas = []
        for folha in livro.find(NS + "sheets"):
            alvo = alvos[folha.get(NS_REL + "id")]
            caminho_folha = alvo.lstrip("/") if alvo.startswith("/") else "xl/" + alvo
            self.folhas.append((folha.get("name"), caminho_folha))
        self.compartilhados = []
        if "xl/sharedStrings.xml" in nomes:
            raiz = ET.fromstring(self.zip.read("xl/sharedStrings.xml"))
            self.compartilhados = [texto_de(si) for si in raiz.findall(NS + "si")]

    def linhas(self, nome, caminho):
        """Yields (row number, {column index: Celula}) in sheet order."""
        raiz = ET.fromstring(self.zip.read(caminho))
        numero_linha = 0
        for linha in raiz.iter(NS + "row"):
            numero_linha = int(linha.get("r") or numero_linha + 1)
            celulas, coluna = {}, -1
            for c in linha.findall(NS + "c"):
                coluna = coluna_da_referencia(c.get("r")) if c.get("r") else coluna + 1
                celula = self.celula(c, nome, numero_linha)
                if celula is not None:
                    celulas[coluna] = celula
            yield numero_linha, celulas

    def celula(self, c, nome, numero_linha):
        tipo, valor = c.get("t", "n"), c.find(NS + "v")
        if tipo == "inlineStr":
            texto = c.find(NS + "is")
            return Celula("" if texto is None else texto_de(texto), False)
        if valor is None:
            return None
        if tipo == "s":
            return Celula(self.compartilhados[int(valor.text)], False)
        if tipo == "str":  # the cached result of a spreadsheet formula
            return Celula(desfaz_escapes_excel(valor.text or ""), False)
        if tipo == "n":
            return Celula(valor.text, True)
        raise ErroPlanilha(f"{nome}, linha {numero_linha}: célula de tipo {tipo!r} não esperada")


def inteiro_escrito(texto, onde):
    """The integer a number cell holds, as written: '1000' for 1000 or 1E3."""
    try:
        numero = float(texto)
    except ValueError:
        raise ErroPlanilha(f"{onde}: número ilegível {texto!r}")
    if not numero.is_integer():
        raise ErroPlanilha(f"{onde}: número não inteiro {texto!r} onde se espera um código")
    return str(int(numero))


def valor_da_coluna(coluna, celula, onde):
    if celula is None:
        return ""
    if celula.numero:
        if coluna in COLUNAS_DATA:
            return inteiro_escrito(celula.texto, onde).zfill(8)
        if coluna in COLUNAS_INTEIRAS:
            return inteiro_escrito(celula.texto, onde)
        return celula.texto
    texto = celula.texto.replace("\r\n", "\n").replace("\r", "\n").strip(BRANCOS)
    if coluna in COLUNAS_DATA and texto and not data_valida(texto):
        raise ErroPlanilha(f"{onde}: data {texto!r} não é ddmmaaaa")
    return texto


def data_valida(texto):
    if not re.fullmatch(r"\d{8}", texto):
        return False
    dia, mes, ano = int(texto[:2]), int(texto[2:4]), int(texto[4:])
    dias = [31, 29 if ano % 4 == 0 and (ano % 100 != 0 or ano % 400 == 0) else 28, 31, 30,
            31, 30, 31, 31, 30, 31, 30, 31]
    return 1 <= mes <= 12 and 1 <= dia <= dias[mes - 1]


def le_tabela(pasta, nome, caminho):
    """Columns and rows of a table sheet. The header is the first row whose
    first cell is the code's title; rows above it (legends) are not data."""
    colunas, linhas = None, []
    for numero, celulas in pasta.linhas(nome, caminho):
        if colunas is None:
            primeira = celulas.get(0)
            if primeira is not None and titulo(primeira.texto) == "CODIGO":
                colunas = cabecalho(nome, celulas)
            continue
        onde = lambda c: f"{nome}, linha {numero}, coluna {c}"
        for indice, celula in celulas.items():
            nome_coluna = colunas.get(indice)
            if nome_coluna is None and celula.texto.strip(BRANCOS):
                raise ErroPlanilha(f"{onde(indice + 1)}: valor {celula.texto[:40]!r} fora das colunas")
        valores = {c: valor_da_coluna(c, celulas.get(i), onde(c)) for i, c in colunas.items() if c}
        if not valores["CODIGO"]:
            continua_orientacao(linhas, valores, onde)
            continue
        confere_linha(valores, onde)
        linhas.append(valores)
    if colunas is None:
        raise ErroPlanilha(f"{nome}: não há cabeçalho com CÓDIGO na primeira coluna")
    return [c for c in colunas.values() if c], linhas


def continua_orientacao(linhas, valores, onde):
    """A row without a code is blank, or carries on the orientation of the row
    above (P500 6 runs over two rows); anything else is refused."""
    preenchidas = [c for c, v in valores.items() if v]
    if not preenchidas:
        return
    if preenchidas != ["ORIENTACOES"] or not linhas:
        raise ErroPlanilha(f"{onde('CODIGO')}: linha sem código")
    anterior = linhas[-1]
    anterior["ORIENTACOES"] = "\n".join(t for t in (anterior["ORIENTACOES"], valores["ORIENTACOES"]) if t)


def cabecalho(nome, celulas):
    """{column index: name in the text form}; "" for the link to the index."""
    colunas = {}
    for indice, celula in sorted(celulas.items()):
        chave = titulo(celula.texto)
        if chave == COLUNA_LIGACAO:
            colunas[indice] = ""
        elif chave in COLUNAS:
            if COLUNAS[chave] in colunas.values():
                raise ErroPlanilha(f"{nome}: coluna {celula.texto!r} repetida")
            colunas[indice] = COLUNAS[chave]
        elif chave:
            raise ErroPlanilha(f"{nome}: coluna desconhecida {celula.texto!r}")
    return colunas


def confere_linha(valores, onde):
    if "TIPO" in valores and valores["TIPO"] not in TIPOS:
        raise ErroPlanilha(f"{onde('TIPO')}: tipo desconhecido {valores['TIPO']!r}")
    if "FORMATO" in valores and valores["FORMATO"] not in FORMATOS:
        raise ErroPlanilha(f"{onde('FORMATO')}: formato desconhecido {valores['FORMATO']!r}")
    if re.search(r"\s", valores["CODIGO"]):
        raise ErroPlanilha(f"{onde('CODIGO')}: código com brancos {valores['CODIGO']!r}")


def le_indice(pasta, nome, caminho):
    """{table name: description} from the INDICE sheet (Tabela, Descrição, link)."""
    indice, cabecalho_visto = {}, False
    for numero, celulas in pasta.linhas(nome, caminho):
        textos = [celulas[i].texto.strip(BRANCOS) if i in celulas else "" for i in range(3)]
        if not cabecalho_visto:
            if [titulo(t) for t in textos[:2]] != ["TABELA", "DESCRICAO"]:
                raise ErroPlanilha(f"{nome}: o cabeçalho deve ser Tabela, Descrição")
            cabecalho_visto = True
            continue
        if max(celulas, default=0) > 2:
            raise ErroPlanilha(f"{nome}, linha {numero}: valor fora das colunas")
        if textos[0]:
            indice[textos[0].upper()] = textos[1]
    return indice


def registros_do_leiaute(leiaute):
    """Registers of the layout catalogue that carry a table code."""
    caminho = os.path.join(RAIZ, "leiautes", f"ecf-{leiaute}.json")
    with open(caminho, encoding="utf-8") as arquivo:
        catalogo = json.load(arquivo)
    return {
        r["codigo"]
        for r in catalogo["registros"]
        if any(c["nome"] == "CODIGO" for c in r["campos"])
    }


def folha_conhecida(nome, registros):
    if nome in FOLHAS_ESPECIAIS:
        return True
    return (len(nome) == 4 and nome in registros) or (
        len(nome) == 5 and nome[:4] in registros and nome[4] in VARIANTES
    )


def le_planilha(caminho, leiaute):
    """{'INDICE': {...}, 'tabelas': {name: (columns, rows)}} in sheet order."""
    pasta = Pasta(caminho)
    registros = registros_do_leiaute(leiaute)
    indice, tabelas = None, {}
    for nome, caminho_folha in pasta.folhas:
        if nome.upper() == "INDICE":
            indice = le_indice(pasta, nome, caminho_folha)
        elif folha_conhecida(nome, registros):
            tabelas[nome] = le_tabela(pasta, nome, caminho_folha)
        else:
            raise ErroPlanilha(f"aba desconhecida: {nome!r} (nem INDICE, nem PARTEB_*, nem "
                               f"registro do leiaute {leiaute} seguido de {', '.join(VARIANTES)})")
    if indice is None:
        raise ErroPlanilha("a planilha não tem a aba INDICE")
    sem_indice = [n for n in tabelas if n.upper() not in indice]
    if sem_indice:
        raise ErroPlanilha(f"abas que o INDICE não descreve: {', '.join(sem_indice)}")
    # The index of Leiaute 11 still lists X291, whose sheet is gone: noted, not read.
    sem_aba = [n for n in indice if n not in {t.upper() for t in tabelas}]
    return {"indice": {n: indice[n.upper()] for n in tabelas}, "tabelas": tabelas,
            "sem_aba": sem_aba}


def escapa(texto):
    return (texto.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")
            .replace("\r", "\\r"))


def tsv(colunas, linhas):
    saida = ["\t".join(colunas)]
    saida += ["\t".join(escapa(linha.get(c, "")) for c in colunas) for linha in linhas]
    return "\n".join(saida) + "\n"


def arquivos_do_leiaute(caminho, dados):
    """{file name: content} of the text form of one spreadsheet."""
    with open(caminho, "rb") as arquivo:
        resumo = hashlib.sha256(arquivo.read()).hexdigest()
    arquivos = {
        "ORIGEM.txt": f"planilha: {os.path.basename(caminho)}\nsha256: {resumo}\n"
        + "".join(f"no INDICE, sem aba: {nome}\n" for nome in dados["sem_aba"]),
        "INDICE.tsv": tsv(["TABELA", "DESCRICAO"],
                          [{"TABELA": n, "DESCRICAO": d} for n, d in dados["indice"].items()]),
    }
    for nome, (colunas, linhas) in dados["tabelas"].items():
        arquivos[nome + ".tsv"] = tsv(colunas, linhas)
    return arquivos


def leiaute_do_nome(caminho):
    achado = re.search(r"Leiaute_(\d+)", os.path.basename(caminho))
    if achado is None:
        raise ErroPlanilha("o nome da planilha não diz o leiaute: use --leiaute")
    return achado.group(1).zfill(4)


def main():
    argumentos = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    argumentos.add_argument("planilha")
    argumentos.add_argument("--leiaute")
    argumentos.add_argument("--destino", default=os.path.join(RAIZ, "tabelas-dinamicas"))
    argumentos.add_argument("--confere", action="store_true",
                            help="compara com o texto gravado, sem gravar")
    opcoes = argumentos.parse_args()
    try:
        leiaute = opcoes.leiaute or leiaute_do_nome(opcoes.planilha)
        arquivos = arquivos_do_leiaute(opcoes.planilha, le_planilha(opcoes.planilha, leiaute))
    except (ErroPlanilha, OSError, zipfile.BadZipFile, ET.ParseError) as erro:
        sys.exit(f"le_planilha: {opcoes.planilha}: {erro}")
    pasta = os.path.join(opcoes.destino, leiaute)
    existentes = set(os.listdir(pasta)) if os.path.isdir(pasta) else set()
    if opcoes.confere:
        def gravado(nome):
            with open(os.path.join(pasta, nome), encoding="utf-8") as arquivo:
                return arquivo.read()

        diferentes = sorted(n for n, conteudo in arquivos.items()
                            if n not in existentes or gravado(n) != conteudo)
        sobrando = sorted(existentes - set(arquivos))
        if diferentes or sobrando:
            sys.exit(f"le_planilha: {pasta} difere da planilha: {diferentes + sobrando}")
        print(f"{pasta}: igual à planilha ({len(arquivos)} arquivos)")
        return
    os.makedirs(pasta, exist_ok=True)
    for nome in existentes - set(arquivos):
        if nome.endswith(".tsv"):
            os.remove(os.path.join(pasta, nome))
    for nome, conteudo in arquivos.items():
        with open(os.path.join(pasta, nome), "w", encoding="utf-8", newline="\n") as arquivo:
            arquivo.write(conteudo)
    print(f"{pasta}: {len(arquivos) - 2} tabelas")


if __name__ == "__main__":
    main()
