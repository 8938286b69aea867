"""The typed writers generated from a layout catalogue: one function per
register passing exactly its fields, named for every language, or the
generator stops."""
import json
import pathlib
import sys
import types
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))

import escritores_c  # noqa: E402
import escritores_csharp  # noqa: E402
import escritores_pascal  # noqa: E402
import escritores_python  # noqa: E402
import leiaute  # noqa: E402

RAIZ = pathlib.Path(__file__).resolve().parents[3]


def campo(nome, obrigatorio=True, **outros):
    return {"nome": nome, "tipo": "C", "tamanho": 10, "tamanho_fixo": False, "decimais": None,
            "data": False, "obrigatorio": obrigatorio, "valores": None, **outros}


def registro(codigo, *campos, pai="0000"):
    lista = [campo("REG", valores=[codigo])] + list(campos)
    for n, dados in enumerate(lista, 1):
        dados["n"] = n
    return {"codigo": codigo, "bloco": codigo[0], "nivel": 1, "pai": pai, "ocorrencia": "1:1",
            "nome": f"Registro {codigo}", "campos": lista}


def catalogo(*registros):
    return json.dumps({"leiaute": "0099", "ano_calendario": 2099, "manual": "",
                       "registros": list(registros)})


PEQUENO = leiaute.le_leiaute(catalogo(
    registro("0000", campo("NOME_ESC"), campo("NÍVEL", tipo="N", tamanho=1, valores=["1", "2"]),
             campo("in", obrigatorio=False), campo("class", obrigatorio=False), pai=None),
    registro("0990", campo("QTD_LIN")),
    registro("9900", campo("REG_BLC"), campo("QTD_REG_BLC")),
    registro("9999", campo("QTD_LIN")),
))


class Nomes(unittest.TestCase):
    def test_identificador_de_cada_linguagem(self):
        for nome, esperado in (("NÍVEL", "NIVEL"), ("NIF/CNPJ", "NIF_CNPJ"),
                               ("IND_E-COM_TI", "IND_E_COM_TI"), ("OBSERVAÇÃO", "OBSERVACAO"),
                               ("1A", "_1A"), ("DT_INI", "DT_INI")):
            with self.subTest(nome=nome):
                self.assertEqual(leiaute.identificador(nome), esperado)

    def test_campos_do_mesmo_identificador_param_a_geracao(self):
        for nomes in (("NÍVEL", "NIVEL"), ("valor", "VALOR"), ("A/B", "A-B")):
            with self.subTest(nomes=nomes), self.assertRaises(leiaute.ErroCatalogo):
                leiaute.le_leiaute(catalogo(registro("0000", *map(campo, nomes), pai=None)))

    def test_palavras_reservadas(self):
        self.assertIn("{NOME_ESC, NIVEL, in, class_}", escritores_c.gera(PEQUENO, "x"))
        self.assertIn("in_: str = \"\", class_: str = \"\")", escritores_python.gera(PEQUENO, "x"))
        csharp = escritores_csharp.gera(PEQUENO, "x")
        self.assertIn("string @in = \"\",", csharp)
        self.assertIn("string @class = \"\")", csharp)
        pascal = escritores_pascal.gera(PEQUENO, "x")
        self.assertIn("const in_: UnicodeString = '';", pascal)
        self.assertIn("Grava('0000', [NOME_ESC, NIVEL, in_, class_]);", pascal)


class Python(unittest.TestCase):
    """The generated module run with Grava_Registro replaced: what each
    function passes."""

    def setUp(self):
        self.chamadas = []
        escritores = types.ModuleType("fiscarel._escritores")
        escritores.grava = lambda codigo, campos: self.chamadas.append((codigo, campos)) or 0
        pacote = types.ModuleType("fiscarel")
        pacote.__path__ = []
        sys.modules.update({"fiscarel": pacote, "fiscarel._escritores": escritores})
        self.addCleanup(sys.modules.pop, "fiscarel")
        self.addCleanup(sys.modules.pop, "fiscarel._escritores")
        self.modulo = types.ModuleType("fiscarel.leiaute_0099")
        self.modulo.__package__ = "fiscarel"
        exec(escritores_python.gera(PEQUENO, "leiautes/ecf-0099.json"), self.modulo.__dict__)

    def test_cada_funcao_passa_todos_os_campos_do_registro(self):
        m = self.modulo
        casos = [
            (lambda: m.grava_0000(NIVEL="1", NOME_ESC="LECF"), ("0000", ("LECF", "1", "", ""))),
            (lambda: m.grava_0000(NOME_ESC="LECF", NIVEL="2", class_="x"),
             ("0000", ("LECF", "2", "", "x"))),
            (lambda: m.grava_0990(), ("0990", ("",))),  # the count, computed
            (lambda: m.grava_0990(QTD_LIN="3"), ("0990", ("3",))),
            (lambda: m.grava_9900(), ("9900", ())),
            (lambda: m.grava_9999(), ("9999", ("",))),
        ]
        for chamada, esperada in casos:
            with self.subTest(esperada=esperada):
                self.chamadas.clear()
                self.assertEqual(chamada(), 0)
                self.assertEqual(self.chamadas, [esperada])

    def test_campos_errados_nao_chegam_a_biblioteca(self):
        m = self.modulo
        for chamada in (lambda: m.grava_0000(NOME_ESC="LECF"),  # NIVEL is required
                        lambda: m.grava_0000("LECF", "1"),  # by position
                        lambda: m.grava_0000(NOME_ESC="LECF", NIVEL="1", NOME="X"),
                        lambda: m.grava_9900(REG_BLC="0000")):
            with self.assertRaises(TypeError):
                chamada()
        self.assertEqual(self.chamadas, [])

    def test_documentacao_de_cada_campo(self):
        documento = self.modulo.grava_0000.__doc__
        self.assertIn("0000: Registro 0000.", documento)
        self.assertIn("NIVEL: N (number), up to 1 digit; required; values: 1, 2 (field NÍVEL).",
                      documento)
        self.assertEqual(list(self.modulo.ESCRITORES), ["0000", "0990", "9900", "9999"])


class Saidas(unittest.TestCase):
    def test_c_passa_a_quantidade_de_campos_do_registro(self):
        c = escritores_c.gera(PEQUENO, "leiautes/ecf-0099.json")
        self.assertIn("FISCAREL_EM_LINHA int32_t Grava_0099_9900(void) {\n"
                      '  return Grava_Registro("9900", 0, 0);\n}', c)
        self.assertIn('const char *const fiscarel_campos_[1] = {QTD_LIN};\n'
                      '  return Grava_Registro("0990", fiscarel_campos_, 1);', c)
        self.assertIn('return Grava_Registro("0000", fiscarel_campos_, 4);', c)
        self.assertIn("@param NIVEL N (number), up to 1 digit; required; values: 1, 2 (field NÍVEL).", c)

    def test_csharp_e_pascal_com_os_campos_finais_opcionais_vazios(self):
        csharp = escritores_csharp.gera(PEQUENO, "x")
        self.assertIn("public static int Grava0990(string QTD_LIN = \"\")", csharp)
        self.assertIn("public static int Grava9900()\n            => Ecf.GravaRegistro(\"9900\");", csharp)
        pascal = escritores_pascal.gera(PEQUENO, "x")
        self.assertIn("function Grava0990(const QTD_LIN: UnicodeString = ''): Int32;", pascal)
        self.assertIn("  else if Codigo = '9900' then\n  begin\n"
                      "    if Length(Campos) = 0 then Result := Grava9900;", pascal)

    def test_catalogos_do_projeto(self):
        for arquivo in sorted((RAIZ / "leiautes").glob("ecf-*.json")):
            with self.subTest(catalogo=arquivo.name):
                lido = leiaute.le_leiaute(arquivo.read_text(encoding="utf-8"))
                python = escritores_python.gera(lido, arquivo.name)
                compile(python, arquivo.name, "exec")
                self.assertEqual(python.count("\ndef grava_"), len(lido.registros))


if __name__ == "__main__":
    unittest.main()
