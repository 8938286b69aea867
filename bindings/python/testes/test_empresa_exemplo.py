"""The example company's return written through the Python binding is, byte
for byte, the one the command-line tool writes.

Needs FISCAREL_FERRAMENTA (the fiscarel tool) and FISCAREL_EXEMPLOS (the
folder with empresa-exemplo.txt and tabelas/)."""
import os
import pathlib
import subprocess
import tempfile
import unittest

import fiscarel

EXEMPLOS = pathlib.Path(os.environ["FISCAREL_EXEMPLOS"])
ENTRADA = EXEMPLOS / "empresa-exemplo.txt"
TABELAS = EXEMPLOS / "tabelas"
CALCULADOS = {"9900", "9990", "9999"}  # block 9 is the library's


def data(valor):
    """A date of the file (31122025) as the writers read it (31/12/2025)."""
    if len(valor) == 8 and valor.isdigit():
        return f"{valor[:2]}/{valor[2:4]}/{valor[4:]}"
    return valor


def escreve_pela_ligacao(saida):
    catalogo = {r.codigo: r for r in fiscarel.registros()}
    recusadas = 0
    with fiscarel.Geracao(saida, TABELAS) as geracao:
        for linha in ENTRADA.read_text(encoding="cp1252").splitlines():
            codigo, *campos = linha[1:-1].split("|")
            if codigo in CALCULADOS:
                continue
            tipos = [c.tipo for c in catalogo[codigo].campos]
            campos = [data(v) if t == fiscarel.TipoCampo.DATA else v for v, t in zip(campos, tipos)]
            recusadas += geracao.grava(codigo, *campos) != 0
        for escritor in (fiscarel.Registro9900, fiscarel.Registro9990, fiscarel.Registro9999):
            recusadas += escritor() != 0
    return recusadas


class EmpresaExemplo(unittest.TestCase):
    def test_mesmos_bytes_que_a_ferramenta(self):
        with tempfile.TemporaryDirectory() as temporaria:
            ligacao = pathlib.Path(temporaria, "ligacao")
            ferramenta = pathlib.Path(temporaria, "ferramenta")
            ligacao.mkdir()
            ferramenta.mkdir()
            self.assertEqual(escreve_pela_ligacao(ligacao), 0)
            subprocess.run(
                [os.environ["FISCAREL_FERRAMENTA"], "gerar", str(ENTRADA), "--saida",
                 str(ferramenta), "--tabelas", str(TABELAS)],
                check=True, stdout=subprocess.DEVNULL)
            self.assertEqual(sorted(p.name for p in ligacao.iterdir()), ["SPEDECF.txt", "log.txt"])
            self.assertEqual(sorted(p.name for p in ferramenta.iterdir()), ["SPEDECF.txt", "log.txt"])
            for nome in ("SPEDECF.txt", "log.txt"):
                self.assertEqual((ligacao / nome).read_bytes(), (ferramenta / nome).read_bytes(), nome)


if __name__ == "__main__":
    unittest.main()
