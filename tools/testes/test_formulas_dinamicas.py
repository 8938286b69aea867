"""The formula language (tools/formulas_dinamicas.py): every formula of both
spreadsheets reads, the tolerated spellings read as the plain ones, and
what the language does not have is refused with its reason."""
import os
import sys
import unittest

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(AQUI, ".."))
import formulas_dinamicas as formulas  # noqa: E402
import gera_tabelas_dinamicas as gerador  # noqa: E402

RAIZ = os.path.dirname(os.path.dirname(AQUI))
TABELAS = os.path.join(RAIZ, "tabelas-dinamicas")
LEIAUTES = os.path.join(RAIZ, "leiautes")


def contexto():
    return gerador.contexto_do_leiaute(LEIAUTES, "0012", {"P200", "N620", "L300", "M300", "V100"})


class TodasAsFormulas(unittest.TestCase):
    def test_cada_formula_das_duas_planilhas(self):
        """Compiles every layout as the build does: the first formula that
        does not read stops it, naming layout, table and code."""
        pools, correcoes = gerador.Pools(), gerador.le_correcoes(TABELAS)
        leiautes = gerador.leiautes_em(TABELAS)
        self.assertEqual(leiautes, ["0011", "0012"])
        for leiaute in leiautes:
            try:
                gerador.gera_leiaute(os.path.join(TABELAS, leiaute), leiaute, pools, LEIAUTES,
                                     correcoes, [])
            except gerador.ErroGeracao as erro:
                self.fail(str(erro))
        # Every correction still finds its typo.
        self.assertTrue(all(usada for lista in correcoes.values() for _, _, usada in lista))


class Linguagem(unittest.TestCase):
    def compila(self, texto):
        return formulas.compila(texto, contexto())

    def test_grafias_toleradas_leem_como_as_simples(self):
        pares = [
            ('P200(“20.01”)', 'P200("20.01")'),
            ("SOMA(P200(10:21))|", "SOMA(P200(10:21))"),
            ("(1 + 2)))", "(1 + 2)"),
            ("\u00a0SE (1 > 0)\nENTAO 1\r\nSENAO 0 FIM_SE", "SE (1 > 0) ENTAO 1 SENAO 0 FIM_SE"),
            ("SE (1 + 1 > 1 ENTAO 4 SENAO 5 FIM_SE", "SE ((1 + 1) > 1) ENTAO 4 SENAO 5 FIM_SE"),
            ("SE 1 > 2 ENTAO 1 SENAO 3", "SE 1 > 2 ENTAO 1 SENAO 3 FIM_SE"),
            ("SE 1 > 2 ENTAO 1 FIM_SE", "SE 1 > 2 ENTAO 1 SENAO 0 FIM_SE"),
            ("COD_QUALIF_PJ()", "0010.COD_QUALIF_PJ()"),
            ("0010.COD_QUALIF_PJ( )", "0010.COD_QUALIF_PJ()"),
            ("SOMA (P200 (2:4))", "SOMA(P200(2:4))"),
        ]
        for tolerada, simples in pares:
            with self.subTest(tolerada=tolerada):
                self.assertEqual(self.compila(tolerada), self.compila(simples))

    def test_codigos_como_escritos(self):
        referencias = formulas.referencias(self.compila(
            'P200(17.10) + SOMA(P200(22:"25.99")) + L300(942010000) + N620("20.01";"A01":"A02")'))
        self.assertEqual(referencias, [("P200", "17.10", False), ("P200", "22", True),
                                       ("P200", "25.99", True), ("L300", "942010000", False),
                                       ("N620", "20.01", False)])

    def test_recusas(self):
        casos = [
            ("", "fórmula vazia"),
            ("M(344)", "nome desconhecido 'M'"),
            ("P999(1)", "nome desconhecido 'P999'"),
            ("0010.NADA()", "o registro 0010 não tem o campo NADA"),
            ("1 + ", "fórmula incompleta"),
            ("SE (1 > 0) 1 SENAO 0 FIM_SE", "esperava 'ENTAO'"),
            ("SOMA(1, 2)", "não entendo"),
            ("P200()", "esperava o código de uma linha"),
            ("1 2", "sobra '2'"),
            ("1,2,3", "número mal escrito"),
            ("99999999999999999999", "número grande demais"),
            ("T_DRE()", "não esperava ')'"),
            ("MESES_PERIODO(1)", "esperava ')'"),
            ("1 # 2", "não entendo"),
        ]
        for texto, mensagem in casos:
            with self.subTest(texto=texto):
                with self.assertRaises(formulas.ErroFormula) as erro:
                    self.compila(texto)
                self.assertIn(mensagem, str(erro.exception))

    def test_desvios_apontam_para_dentro_do_programa(self):
        programa = self.compila("SE (1 > 0) ENTAO SE (2 > 1) ENTAO 3 SENAO 4 FIM_SE SENAO 5 FIM_SE")
        alvos, i = [], 0
        while programa[i] != formulas.FIM:
            opcode = programa[i]
            i += 1
            if opcode == formulas.NUMERO:
                i += 9
            elif opcode in (formulas.DESVIA, formulas.DESVIA_SE_FALSO):
                alvos.append(programa[i] | programa[i + 1] << 8)
                i += 2
        self.assertEqual(len(alvos), 4)
        self.assertTrue(all(0 < alvo < len(programa) for alvo in alvos))


if __name__ == "__main__":
    unittest.main()
