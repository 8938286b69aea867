#!/usr/bin/env python3
"""The reports of `fiscarel conferir` and `gerar` as their readers see them:
the JSON report against its schema (docs/relatorio.schema.json), and the
HTML page rendered by a real browser (Chromium, headless), whose DOM must
hold every finding.

    confere_relatorios.py FISCAREL TABELAS EXEMPLO ESQUEMA CHROMIUM

EXEMPLO is the example company's return; the cases plant faults in it.
"""
import json
import os
import re
import subprocess
import sys
import tempfile
from html.parser import HTMLParser

import jsonschema

FISCAREL, TABELAS, EXEMPLO, ESQUEMA, CHROMIUM = sys.argv[1:6]


def roda(*argumentos):
    processo = subprocess.run([FISCAREL, *argumentos], capture_output=True, check=False)
    return processo.returncode, processo.stdout.decode("utf-8"), processo.stderr.decode("utf-8")


def com_faltas(linhas):
    """A field error, a date error of content, an unknown register, a blank line."""
    linhas = list(linhas)

    def troca(inicio, de, para):
        i = next(i for i, linha in enumerate(linhas) if linha.startswith(inicio))
        assert de in linhas[i], (inicio, de)
        linhas[i] = linhas[i].replace(de, para, 1)

    troca(b"|K155|", b"|35000,00|", b"|35000.00|")
    troca(b"|0030|", b"|SP|", b"|XX|")
    troca(b"|K030|", b"|01012025|31122025|", b"|31122025|01012025|")
    i = next(i for i, linha in enumerate(linhas) if linha.startswith(b"|L100|"))
    linhas.insert(i, b"|L1OO|1|2|")
    linhas.insert(3, b"")
    return linhas


falhas = []


def confere(condicao, mensagem):
    if not condicao:
        falhas.append(mensagem)


def confere_json(nome, codigo, texto, validador):
    try:
        relatorio = json.loads(texto)
    except json.JSONDecodeError as erro:
        falhas.append(f"{nome}: JSON inválido: {erro}")
        return None
    for erro in validador.iter_errors(relatorio):
        falhas.append(f"{nome}: {erro.message} em {list(erro.absolute_path)}")
    resumo = relatorio.get("resumo", {})
    achados = relatorio.get("achados", [])
    if resumo.get("achados") == len(achados):  # every finding listed: the counts are theirs
        def quantos(etapa, gravidade):
            return sum(1 for a in achados if a["gravidade"] == gravidade
                       and (etapa is None or a["etapa"] == etapa))
        confere(resumo["erros_importacao"] == quantos("importacao", "erro"),
                f"{nome}: erros de importação contados e listados diferem")
        confere(resumo["erros_validacao"] == quantos("validacao", "erro"),
                f"{nome}: erros de validação contados e listados diferem")
        confere(resumo["avisos"] == quantos(None, "aviso"), f"{nome}: avisos diferem")
    erros = resumo.get("erros_importacao", 0) + resumo.get("erros_validacao", 0)
    confere(codigo == (1 if erros else 0), f"{nome}: saída {codigo} com {erros} erro(s)")
    confere(resumo.get("importaria") == (resumo.get("erros_importacao") == 0),
            f"{nome}: 'importaria' não condiz com os erros de importação")
    return relatorio


class Pagina(HTMLParser):
    """What a reader of the rendered page finds: the findings (articles),
    the marked values, the counts, the section titles and any outside
    reference."""

    def __init__(self):
        super().__init__()
        self.achados, self.marcas, self.titulos, self.externos = [], [], [], []
        self.calculados = []
        self.contagens, self.viewport = {}, False
        self._pilha, self._texto_de = [], None

    def handle_starttag(self, tag, atributos):
        atributos = dict(atributos)
        for nome in ("src", "href"):
            if re.match(r"\s*(https?:)?//", atributos.get(nome) or ""):
                self.externos.append(atributos[nome])
        if tag == "meta" and atributos.get("name") == "viewport":
            self.viewport = True
        if tag == "tr" and atributos.get("data-registro"):
            self.calculados.append((atributos["data-registro"], atributos.get("data-periodo")))
        if tag == "article":
            self.achados.append({"classes": atributos.get("class", "").split(),
                                 "linha": atributos.get("data-linha"), "marca": None})
        if tag in ("mark", "h2", "b"):
            self._texto_de = (tag, atributos.get("id"))
            self._texto = ""

    def handle_data(self, dados):
        if self._texto_de:
            self._texto += dados

    def handle_endtag(self, tag):
        if not self._texto_de or tag != self._texto_de[0]:
            return
        if tag == "mark":
            self.marcas.append(self._texto)
            self.achados[-1]["marca"] = self._texto
        elif tag == "h2":
            self.titulos.append(self._texto)
        elif self._texto_de[1]:
            self.contagens[self._texto_de[1]] = self._texto
        self._texto_de = None


def renderiza(pagina, pasta):
    """The DOM after Chromium has loaded the page, with no network."""
    perfil = tempfile.mkdtemp(dir=pasta)
    processo = subprocess.run(
        [CHROMIUM, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
         "--no-first-run", "--disable-background-networking", "--disable-component-update",
         "--disable-sync", f"--user-data-dir={perfil}", "--dump-dom", "file://" + pagina],
        capture_output=True, timeout=120, check=False)
    return processo.stdout.decode("utf-8")


def confere_html(nome, caminho, relatorio, pasta, bruto):
    confere("@media print" in bruto, f"{nome}: página sem estilo de impressão")
    dom = renderiza(caminho, pasta)
    confere("<main>" in dom, f"{nome}: o navegador não mostrou a página")
    pagina = Pagina()
    pagina.feed(dom)
    confere(pagina.viewport, f"{nome}: página sem viewport (telefone)")
    confere(not pagina.externos, f"{nome}: referências de fora da página: {pagina.externos}")
    confere(not re.search(r"@import|url\(\s*['\"]?(https?:)?//", bruto),
            f"{nome}: estilo que busca algo fora da página")
    achados = relatorio["achados"]
    confere(len(pagina.achados) == len(achados),
            f"{nome}: {len(pagina.achados)} achados na página, {len(achados)} no JSON")
    resumo = relatorio["resumo"]
    for chave, identificador in (("erros_importacao", "erros-importacao"),
                                 ("erros_validacao", "erros-validacao"), ("avisos", "avisos")):
        confere(pagina.contagens.get(identificador) == str(resumo[chave]),
                f"{nome}: contagem {identificador} {pagina.contagens.get(identificador)} "
                f"em vez de {resumo[chave]}")
    # The taxes due of each period, as in the JSON.
    calculados = [(c["registro"], c["periodo"]) for c in relatorio["calculados"]]
    confere(pagina.calculados == calculados,
            f"{nome}: impostos da página {pagina.calculados}, no JSON {calculados}")
    # Errors first: import, validation, then warnings.
    ordem = ["Erros de importação", "Erros de validação", "Avisos"]
    confere(pagina.titulos == [t for t in ordem if t in pagina.titulos],
            f"{nome}: seções fora de ordem: {pagina.titulos}")
    for achado in achados:
        if achado["linha"] is None:
            continue
        na_pagina = [a for a in pagina.achados if a["linha"] == str(achado["linha"])
                     and achado["gravidade"] in a["classes"] and achado["etapa"] in a["classes"]]
        confere(na_pagina, f"{nome}: achado da linha {achado['linha']} ausente da página")
        if achado["valor"] and achado["numero_campo"]:
            confere(any(a["marca"] == achado["valor"] for a in na_pagina),
                    f"{nome}: o valor {achado['valor']!r} da linha {achado['linha']} não está "
                    "marcado")


def main():
    with open(ESQUEMA, encoding="utf-8") as arquivo:
        validador = jsonschema.Draft202012Validator(json.load(arquivo))
    with open(EXEMPLO, "rb") as arquivo:
        linhas = arquivo.read().split(b"\r\n")[:-1]
    with tempfile.TemporaryDirectory() as pasta:
        casos = {
            "exemplo": linhas,
            "faltas": com_faltas(linhas),
            "so0000": linhas[:1],
            "vazio": [],
        }
        for nome, conteudo in casos.items():
            entrada = os.path.join(pasta, nome + ".txt")
            with open(entrada, "wb") as arquivo:
                arquivo.write(b"".join(linha + b"\r\n" for linha in conteudo))
            codigo, saida, _ = roda("conferir", entrada, "--tabelas", TABELAS, "--formato=json")
            relatorio = confere_json(nome, codigo, saida, validador)
            if relatorio is not None and nome == "exemplo":
                # The example company's taxes: IRPJ and CSLL of its year, the
                # only period its form of taxation has.
                confere(len(relatorio["calculados"]) == 2,
                        f"exemplo: {len(relatorio['calculados'])} impostos calculados")
            saida_gerar = os.path.join(pasta, "saida-" + nome)
            os.mkdir(saida_gerar)
            codigo, saida, _ = roda("gerar", entrada, "--saida", saida_gerar, "--tabelas", TABELAS,
                                    "--formato=json")
            confere_json(nome + " (gerar)", codigo, saida, validador)
            if relatorio is None or nome not in ("exemplo", "faltas", "so0000"):
                continue
            pagina = os.path.join(pasta, nome + ".html")
            roda("conferir", entrada, "--tabelas", TABELAS, "--relatorio", pagina)
            with open(pagina, encoding="utf-8") as arquivo:
                confere_html(nome, pagina, relatorio, pasta, arquivo.read())
        # --max-erros stops listing, never counting.
        codigo, saida, _ = roda("conferir", os.path.join(pasta, "faltas.txt"), "--tabelas", TABELAS,
                                "--formato=json", "--max-erros", "2")
        relatorio = confere_json("max-erros", codigo, saida, validador)
        if relatorio:
            confere(len(relatorio["achados"]) == 2, "--max-erros 2 listou outra quantidade")
            confere(relatorio["resumo"]["achados"] > 2, "--max-erros deixou de contar")
    for falha in falhas:
        print("FALHA:", falha)
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
