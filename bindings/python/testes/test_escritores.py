"""The typed writers of each layout in force (fiscarel.leiaute_NNNN): the
example company's Leiaute 12 return written through them is, byte for byte,
the example file and the tool's run; each function takes its register's
fields, by name, as the library's catalogue lists them.

Needs FISCAREL_FERRAMENTA (the fiscarel tool) and FISCAREL_EXEMPLOS (the
folder with empresa-exemplo-0012.txt and tabelas/)."""
import importlib
import inspect
import os
import pathlib
import re
import subprocess
import tempfile
import unicodedata
import unittest

import fiscarel
from fiscarel import leiaute_0012

EXEMPLOS = pathlib.Path(os.environ["FISCAREL_EXEMPLOS"])
ENTRADA = EXEMPLOS / "empresa-exemplo-0012.txt"
TABELAS = EXEMPLOS / "tabelas"
LEIAUTES = ("0011", "0012")


def registros(caminho, escritores):
    """(code, fields) of each record of a return; a line that opens no
    register of the layout continues the long text of the record above."""
    linhas = caminho.read_bytes().decode("cp1252").split("\r\n")
    assert linhas.pop() == "", "a return ends in CR LF"
    lidos = []
    for linha in linhas:
        if re.match(r"\|[0-9A-Z]{4}\|", linha) and linha[1:5] in escritores:
            lidos.append(linha)
        else:
            lidos[-1] += "\r\n" + linha
    return [(r[1:5], r[6:-1].split("|")) for r in lidos]


def escreve_pela_ligacao(saida):
    """Each record through its typed writer, its fields given by name; the
    9900 lines and the counts of 9990 and 9999 left to the library."""
    recusados = 0
    with fiscarel.Geracao(saida, TABELAS, leiaute="0012"):
        for codigo, campos in registros(ENTRADA, leiaute_0012.ESCRITORES):
            escritor = leiaute_0012.ESCRITORES[codigo]
            if codigo == "9900":
                if campos[0] != "0000":
                    continue  # one call writes every 9900 line
                campos = []
            elif codigo in ("9990", "9999"):
                campos = []
            nomes = list(inspect.signature(escritor).parameters)
            recusados += escritor(**dict(zip(nomes, campos))) != 0
    return recusados


def identificador(nome):
    sem_acentos = unicodedata.normalize("NFKD", nome).encode("ascii", "ignore").decode()
    return re.sub(r"[^A-Za-z0-9_]", "_", sem_acentos)


class EmpresaExemplo(unittest.TestCase):
    def test_mesmos_bytes_que_o_arquivo_e_a_ferramenta(self):
        with tempfile.TemporaryDirectory() as temporaria:
            ligacao = pathlib.Path(temporaria, "ligacao")
            ferramenta = pathlib.Path(temporaria, "ferramenta")
            ligacao.mkdir()
            ferramenta.mkdir()
            self.assertEqual(escreve_pela_ligacao(ligacao), 0)
            self.assertEqual((ligacao / "SPEDECF.txt").read_bytes(), ENTRADA.read_bytes())
            subprocess.run(
                [os.environ["FISCAREL_FERRAMENTA"], "gerar", str(ENTRADA), "--saida",
                 str(ferramenta), "--tabelas", str(TABELAS)],
                check=True, stdout=subprocess.DEVNULL)
            self.assertEqual(sorted(p.name for p in ligacao.iterdir()), ["SPEDECF.txt", "log.txt"])
            self.assertEqual(sorted(p.name for p in ferramenta.iterdir()), ["SPEDECF.txt", "log.txt"])
            for nome in ("SPEDECF.txt", "log.txt"):
                self.assertEqual((ligacao / nome).read_bytes(), (ferramenta / nome).read_bytes(), nome)


class ComoOCatalogoDaBiblioteca(unittest.TestCase):
    """The generator reads the JSON catalogues; the library was compiled from
    them by another generator: the two must agree on every register."""

    def test_uma_funcao_por_registro_com_os_seus_campos(self):
        for leiaute in LEIAUTES:
            modulo = importlib.import_module(f"fiscarel.leiaute_{leiaute}")
            codigos = [fiscarel.Leiaute_Codigo_Registro(leiaute, i)
                       for i in range(fiscarel.Leiaute_Quantidade_Registros(leiaute))]
            self.assertEqual(list(modulo.ESCRITORES), codigos, leiaute)
            for codigo in codigos:
                with self.subTest(leiaute=leiaute, registro=codigo):
                    funcao = getattr(modulo, f"grava_{codigo}")
                    self.assertIs(modulo.ESCRITORES[codigo], funcao)
                    parametros = list(inspect.signature(funcao).parameters.values())
                    quantidade = fiscarel.Leiaute_Quantidade_Campos(leiaute, codigo)  # REG aside
                    campos = range(1, quantidade + 1) if codigo != "9900" else ()
                    self.assertEqual(
                        [p.name for p in parametros],
                        [identificador(fiscarel.Leiaute_Nome_Campo(leiaute, codigo, n)) for n in campos])
                    calculado = codigo == "9999" or (
                        codigo[1:] == "990" and fiscarel.Leiaute_Nivel_Registro(leiaute, codigo) == 1)
                    self.assertEqual(
                        [p.default is inspect.Parameter.empty for p in parametros],
                        [fiscarel.Leiaute_Obrigatorio_Campo(leiaute, codigo, n) == 1 and not calculado
                         for n in campos])
                    self.assertTrue(all(p.kind is inspect.Parameter.KEYWORD_ONLY for p in parametros))
                    for parametro in parametros:
                        self.assertIn(f"{parametro.name}: ", funcao.__doc__)


class UmRegistro(unittest.TestCase):
    """The 0000 of the example company through grava_0000, one field made
    wrong at a time: the finding names that field, so each argument reaches
    its own place in the line."""

    def setUp(self):
        pasta = tempfile.TemporaryDirectory()
        self.addCleanup(pasta.cleanup)
        self.saida = pathlib.Path(pasta.name)
        nomes = list(inspect.signature(leiaute_0012.grava_0000).parameters)
        self.campos = dict(zip(nomes, registros(ENTRADA, leiaute_0012.ESCRITORES)[0][1]))

    def test_campo_errado_e_o_achado_desse_campo(self):
        casos = [("COD_VER", "0011", 2), ("CNPJ", "24513687000128", 3), ("IND_SIT_INI_PER", "9", 5),
                 ("DT_INI", "32012025", 9), ("RETIFICADORA", "X", 11), ("TIP_ECF", "7", 13),
                 ("EVENTO_SCP", "5", 15)]
        for nome, valor, numero in casos:
            with self.subTest(campo=nome):
                with fiscarel.Geracao(self.saida, TABELAS, leiaute="0012"):
                    self.assertEqual(leiaute_0012.grava_0000(**{**self.campos, nome: valor}), -1)
                    self.assertEqual(fiscarel.Info_Achado_Campo(0), nome)
                    self.assertEqual(fiscarel.Info_Achado_Numero_Campo(0), numero)
                    self.assertEqual(fiscarel.Info_Achado_Valor(0), valor)

    def test_none_e_campo_vazio(self):
        with fiscarel.Geracao(self.saida, TABELAS, leiaute="0012"):
            self.assertEqual(leiaute_0012.grava_0000(**{**self.campos, "NUM_REC": None}), 0)
        self.assertEqual((self.saida / "SPEDECF.txt").read_bytes(), ENTRADA.read_bytes().split(b"\n")[0] + b"\n")

    def test_chamada_sem_os_nomes_dos_campos_e_recusada_antes_da_biblioteca(self):
        obrigatorios = {k: v for k, v in self.campos.items() if k not in ("NOME",)}
        casos = [((), obrigatorios),  # a required field missing
                 (("LECF",), {}),  # fields by position
                 ((), {**self.campos, "NOME_FANTASIA": "X"})]  # a field the register lacks
        for posicionais, nomeados in casos:
            with self.subTest(posicionais=posicionais, nomeados=sorted(nomeados)):
                with self.assertRaises(TypeError):
                    leiaute_0012.grava_0000(*posicionais, **nomeados)

    def test_leiaute_desconhecido(self):
        with self.assertRaises(ValueError):
            with fiscarel.Geracao(self.saida, TABELAS, leiaute="0099"):
                pass
        self.assertEqual(list(self.saida.iterdir()), [])


if __name__ == "__main__":
    unittest.main()
