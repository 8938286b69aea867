"""The Doxygen filter makes the header's comments documentation without
moving a line: every section a group, closed; every example verbatim."""
import pathlib
import re
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))

import filtro_doxygen  # noqa: E402

RAIZ = pathlib.Path(__file__).resolve().parents[3]


class Filtro(unittest.TestCase):
    def test_cabecalho_do_projeto(self):
        original = (RAIZ / "include" / "fiscarel.h").read_text(encoding="utf-8")
        filtrado = filtro_doxygen.filtra(original)
        linhas = filtrado.splitlines()
        self.assertEqual(linhas[: len(original.splitlines())][-1], original.splitlines()[-1])
        self.assertEqual(len(linhas), len(original.splitlines()) + filtrado.endswith("/** @} */\n"))
        secoes = re.findall(r"(?m)^/\* ---- (.*?) ----", original)
        grupos = [s for s in secoes if not s.startswith("end of ")]
        self.assertEqual(re.findall(r"/\*\* @name (.*?)(?:\n| \*/)", filtrado), grupos)
        self.assertEqual(filtrado.count("/** @{ */"), filtrado.count("/** @} */"))
        self.assertEqual(filtrado.count("@verbatim"), filtrado.count("@endverbatim"))
        self.assertTrue(filtrado.startswith("/** @file"))
        self.assertTrue("#define FISCAREL_GRAVACAO_LOTE 1    /**< lines gathered" in filtrado)
        self.assertNotRegex(filtrado, r"(?m)^/\*(?!\*)")  # no plain comment left at a line's start

    def test_exemplo_e_texto_literal(self):
        filtrado = filtro_doxygen.filtra(
            "/* file */\n/* Does it:\n *\n *   Chama(1);\n *   Chama(2);\n */\nint Chama(int);\n")
        self.assertEqual(filtrado, "/** @file file */\n/** Does it:\n *\n * @verbatim   Chama(1);\n"
                                   "     Chama(2); @endverbatim\n */\nint Chama(int);\n")


if __name__ == "__main__":
    unittest.main()
