"""The spreadsheet reader (tools/le_planilha.py) on small workbooks built
here: each pitfall of the Receita's spreadsheets, and each refusal."""
import os
import sys
import tempfile
import unittest
import zipfile
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import le_planilha  # noqa: E402

NS = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
NS_R = 'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'


def coluna(indice):
    return chr(ord("A") + indice)


class Pasta:
    """A workbook written as the Receita's are: shared strings (some with
    runs and phonetic hints), inline strings, numbers."""

    def __init__(self):
        self.folhas = []
        self.compartilhados = []

    def compartilhado(self, xml):
        self.compartilhados.append(xml)
        return len(self.compartilhados) - 1

    def folha(self, nome, linhas):
        """linhas: {row number: {column index: cell}}; a cell is a str (shared
        string), ("runs", [parts]), ("inline", text) or ("numero", "123")."""
        self.folhas.append((nome, linhas))

    def celula(self, referencia, valor):
        if isinstance(valor, str):
            indice = self.compartilhado(f'<t xml:space="preserve">{escape(valor)}</t>')
            return f'<c r="{referencia}" t="s"><v>{indice}</v></c>'
        tipo, conteudo = valor
        if tipo == "runs":
            runs = "".join(f"<r><t xml:space=\"preserve\">{escape(p)}</t></r>" for p in conteudo)
            indice = self.compartilhado(runs + "<rPh sb=\"0\" eb=\"1\"><t>FONETICA</t></rPh>")
            return f'<c r="{referencia}" t="s"><v>{indice}</v></c>'
        if tipo == "inline":
            return f'<c r="{referencia}" t="inlineStr"><is><t>{escape(conteudo)}</t></is></c>'
        return f'<c r="{referencia}" s="3"><v>{conteudo}</v></c>'

    def grava(self, caminho):
        with zipfile.ZipFile(caminho, "w") as arquivo:
            folhas, relacoes = [], []
            for numero, (nome, linhas) in enumerate(self.folhas, start=1):
                folhas.append(f'<sheet name="{nome}" sheetId="{numero}" r:id="rId{numero}"/>')
                relacoes.append(f'<Relationship Id="rId{numero}" Type="worksheet" '
                                f'Target="worksheets/sheet{numero}.xml"/>')
                xml_linhas = []
                for linha, celulas in sorted(linhas.items()):
                    xml = "".join(self.celula(f"{coluna(c)}{linha}", v)
                                  for c, v in sorted(celulas.items()))
                    xml_linhas.append(f'<row r="{linha}">{xml}</row>')
                arquivo.writestr(f"xl/worksheets/sheet{numero}.xml",
                                 f"<worksheet {NS}><sheetData>{''.join(xml_linhas)}"
                                 "</sheetData></worksheet>")
            arquivo.writestr("xl/workbook.xml",
                             f"<workbook {NS} {NS_R}><sheets>{''.join(folhas)}</sheets></workbook>")
            arquivo.writestr("xl/_rels/workbook.xml.rels",
                             '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/'
                             f'relationships">{"".join(relacoes)}</Relationships>')
            arquivo.writestr("xl/sharedStrings.xml",
                             f"<sst {NS}>{''.join(f'<si>{s}</si>' for s in self.compartilhados)}</sst>")


def indice(*tabelas):
    linhas = {1: {0: "Tabela", 1: "Descrição", 2: "Hiperlink"}}
    for numero, (nome, descricao) in enumerate(tabelas, start=2):
        linhas[numero] = {0: nome, 1: descricao, 2: "Link"}
    return linhas


def cabecalho_p200():
    return {0: "CÓDIGO", 1: "DESCRIÇÃO", 2: "DT_INI", 3: "DT_FIM", 4: "TIPO", 5: "FORMATO",
            6: "FÓRMULA", 7: "ORIENTAÇÕES", 8: "Voltar Indice"}


def pasta_p200():
    pasta = Pasta()
    pasta.folha("INDICE", indice(("P200", "P200 - Base do IRPJ"),
                                 ("ParteB_Padrao", "Tabela Padrão RFB - Parte B ")))
    pasta.folha("P200", {
        1: cabecalho_p200(),
        2: {0: ("numero", "1"), 1: "DISCRIMINAÇÃO", 2: "01012015", 4: "R"},
        3: {0: ("numero", "1000"), 1: ("runs", ["\u00a0Receita ", "Bruta"]), 2: "01012015",
            3: ("numero", "31122024"), 4: "E ", 5: "N\u00a0", 7: "Primeira parte."},
        4: {7: "Continuação."},
        5: {0: " 20.01", 1: ("inline", "Arrendamento\nMercantil "), 2: ("numero", "1012025"),
            4: "CNA", 5: "N", 6: "\u00a0SOMA(P200(2:20))\n"},
        6: {},
        7: {0: ("numero", "1E3"), 1: "Com tab\tno meio", 2: "01012015", 4: "E", 5: "N"},
    })
    pasta.folha("PARTEB_PADRAO", {
        1: {1: "Tabela Padrão RFB - Parte B ", 4: "I - IRPJ", 5: "Voltar Indice"},
        2: {4: "C - CSLL"},
        4: {0: "Código", 1: "Descrição", 2: "DT_INI", 3: "DT_FIM", 4: "Tributo"},
        5: {0: ("numero", "3170"), 1: "Incentivo", 2: "01012024", 4: "A"},
    })
    return pasta


class LePlanilha(unittest.TestCase):
    def setUp(self):
        self.pasta_temporaria = tempfile.TemporaryDirectory()
        self.addCleanup(self.pasta_temporaria.cleanup)

    def caminho(self, pasta):
        caminho = os.path.join(self.pasta_temporaria.name, "Tabelas_Leiaute_12_teste.xlsx")
        pasta.grava(caminho)
        return caminho

    def arquivos(self, pasta):
        caminho = self.caminho(pasta)
        return le_planilha.arquivos_do_leiaute(caminho, le_planilha.le_planilha(caminho, "0012"))

    def recusa(self, pasta, mensagem):
        with self.assertRaises(le_planilha.ErroPlanilha) as erro:
            self.arquivos(pasta)
        self.assertIn(mensagem, str(erro.exception))

    def test_le_como_a_receita_escreve(self):
        arquivos = self.arquivos(pasta_p200())
        self.assertEqual(arquivos["P200.tsv"],
                         "CODIGO\tDESCRICAO\tDT_INI\tDT_FIM\tTIPO\tFORMATO\tFORMULA\tORIENTACOES\n"
                         "1\tDISCRIMINAÇÃO\t01012015\t\tR\t\t\t\n"
                         "1000\tReceita Bruta\t01012015\t31122024\tE\tN\t\t"
                         "Primeira parte.\\nContinuação.\n"
                         "20.01\tArrendamento\\nMercantil\t01012025\t\tCNA\tN\t"
                         "SOMA(P200(2:20))\t\n"
                         "1000\tCom tab\\tno meio\t01012015\t\tE\tN\t\t\n")
        # The legend above the header is no data.
        self.assertEqual(arquivos["PARTEB_PADRAO.tsv"],
                         "CODIGO\tDESCRICAO\tDT_INI\tDT_FIM\tTRIBUTO\n"
                         "3170\tIncentivo\t01012024\t\tA\n")
        self.assertEqual(arquivos["INDICE.tsv"],
                         "TABELA\tDESCRICAO\nP200\tP200 - Base do IRPJ\n"
                         "PARTEB_PADRAO\tTabela Padrão RFB - Parte B\n")
        self.assertTrue(arquivos["ORIGEM.txt"].startswith(
            "planilha: Tabelas_Leiaute_12_teste.xlsx\nsha256: "))

    def test_indice_sem_aba_fica_anotado(self):
        pasta = pasta_p200()
        pasta.folhas[0] = ("INDICE", indice(("P200", "P200"), ("PARTEB_PADRAO", "B"),
                                            ("X291", "X291 - sem aba")))
        self.assertIn("no INDICE, sem aba: X291\n", self.arquivos(pasta)["ORIGEM.txt"])

    def test_recusas(self):
        casos = [
            (lambda p: p.folhas.append(("FOO", {1: cabecalho_p200()})), "aba desconhecida: 'FOO'"),
            (lambda p: p.folhas.append(("P200Z", {1: cabecalho_p200()})), "aba desconhecida"),
            (lambda p: p.folhas.append(("N500", {1: cabecalho_p200()})),
             "abas que o INDICE não descreve: N500"),
            (lambda p: p.folhas[1][1][1].update({9: "COLUNA NOVA"}),
             "coluna desconhecida 'COLUNA NOVA'"),
            (lambda p: p.folhas[1][1][2].update({0: ("numero", "3.01")}), "número não inteiro"),
            (lambda p: p.folhas[1][1][2].update({4: "X"}), "tipo desconhecido 'X'"),
            (lambda p: p.folhas[1][1][2].update({5: "NN"}), "formato desconhecido 'NN'"),
            (lambda p: p.folhas[1][1][2].update({2: "2015-01-01"}), "não é ddmmaaaa"),
            (lambda p: p.folhas[1][1][2].update({10: "solto"}), "fora das colunas"),
            (lambda p: p.folhas[1][1][4].update({1: "descrição sem código"}), "linha sem código"),
            (lambda p: p.folhas[1][1][2].update({0: "1 2"}), "código com brancos"),
            (lambda p: p.folhas[1][1].pop(1), "não há cabeçalho"),
        ]
        for muda, mensagem in casos:
            with self.subTest(mensagem=mensagem):
                pasta = pasta_p200()
                muda(pasta)
                self.recusa(pasta, mensagem)

    def test_grava_e_confere(self):
        caminho = self.caminho(pasta_p200())
        destino = os.path.join(self.pasta_temporaria.name, "tabelas")
        argv = sys.argv
        self.addCleanup(setattr, sys, "argv", argv)
        sys.argv = ["le_planilha.py", caminho, "--destino", destino]
        le_planilha.main()
        self.assertEqual(sorted(os.listdir(os.path.join(destino, "0012"))),
                         ["INDICE.tsv", "ORIGEM.txt", "P200.tsv", "PARTEB_PADRAO.tsv"])
        sys.argv.append("--confere")
        le_planilha.main()
        with open(os.path.join(destino, "0012", "P200.tsv"), "a", encoding="utf-8") as arquivo:
            arquivo.write("mudado\n")
        with self.assertRaises(SystemExit) as saida:
            le_planilha.main()
        self.assertIn("difere da planilha: ['P200.tsv']", str(saida.exception))


if __name__ == "__main__":
    unittest.main()
