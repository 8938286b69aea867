"""The generator reads every declaration of the header or stops, and a new
export reaches the three bindings."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))

import cabecalho  # noqa: E402
import saida_csharp  # noqa: E402
import saida_pascal  # noqa: E402
import saida_python  # noqa: E402

MOLDURA = """#include <stdint.h>
#ifdef __cplusplus
extern "C" {
#endif
%s
#ifdef __cplusplus
}
#endif
"""


def api(declaracoes):
    return cabecalho.le_api(MOLDURA % declaracoes)


class Leitura(unittest.TestCase):
    def test_cabecalho_do_projeto(self):
        raiz = pathlib.Path(__file__).resolve().parents[3]
        lida = cabecalho.le_api((raiz / "include" / "fiscarel.h").read_text(encoding="utf-8"))
        nomes = [f.nome for f in lida.funcoes]
        self.assertIn("Registro9999", nomes)
        self.assertEqual(sum(f.escritor for f in lida.funcoes), 173)
        trata = next(f for f in lida.funcoes if f.nome == "Trata_SPED")
        self.assertEqual(trata.convencao, "registro")

    def test_declaracoes_nao_entendidas_param_a_geracao(self):
        for declaracao in (
            "FISCAREL_API double FISCAREL_CALL Valor(const char *codigo);",
            "FISCAREL_API void FISCAREL_REGISTRO Trata(const char *linha);",
            "FISCAREL_API int32_t FISCAREL_CALL Conta(const char *);",
            "FISCAREL_API int32_t FISCAREL_CALL Conta(char *saida);",
            "FISCAREL_API int32_t FISCAREL_CALL Chama(void (*f)(int32_t x));",
            "typedef int32_t Numero;",
            "int32_t sem_exportar(void);",
            "FISCAREL_API int32_t FISCAREL_CALL Dupla(void);\n"
            "FISCAREL_API int32_t FISCAREL_CALL Dupla(void);",
        ):
            with self.subTest(declaracao=declaracao), self.assertRaises(cabecalho.ErroCabecalho):
                api(declaracao)


class NovaExportacao(unittest.TestCase):
    """As other exports will come: a catalogue query and a handler with a user pointer."""

    def setUp(self):
        self.api = api(
            "typedef void(FISCAREL_CALL *Tratador_Contexto)(const char *texto, void *contexto);\n"
            "FISCAREL_API const char *FISCAREL_CALL Leiaute_Nome(int32_t indice);\n"
            "FISCAREL_API void FISCAREL_CALL Define_Tratador_Contexto(Tratador_Contexto t, void *contexto);\n"
            "FISCAREL_API int32_t FISCAREL_CALL RegistroZ100(const char *c1, const char *c2);"
        )

    def test_python(self):
        texto = saida_python.gera(self.api, "1.10", "1")
        self.assertIn("Tratador_Contexto = PADRAO(None, c_char_p, c_void_p)", texto)
        self.assertIn("('Leiaute_Nome', PADRAO, c_char_p, (('indice', c_int32), )),", texto)
        self.assertIn("('Define_Tratador_Contexto', PADRAO, None, "
                      "(('t', Tratador_Contexto), ('contexto', c_void_p), )),", texto)

    def test_pascal(self):
        texto = saida_pascal.gera(self.api, "1.10", "1")
        convencao = "{$IFDEF MSWINDOWS}stdcall;{$ELSE}cdecl;{$ENDIF}"
        self.assertIn("  Tratador_Contexto = procedure(texto: PAnsiChar; contexto: Pointer); " + convencao,
                      texto)
        self.assertIn(f"function Leiaute_Nome(indice: Int32): PAnsiChar; {convencao} "
                      "external BibliotecaFiscarel;", texto)
        self.assertIn("  if Codigo = 'Z100' then\n  begin\n"
                      "    if Length(Campos) = 2 then Result := RegistroZ100(Campos[0], Campos[1]);", texto)

    def test_csharp(self):
        texto = saida_csharp.gera(self.api, "1.10", "1")
        self.assertIn("public delegate void Tratador_Contexto(IntPtr texto, IntPtr contexto);", texto)
        self.assertIn("public static extern IntPtr Leiaute_Nome(int indice);", texto)
        self.assertIn("public static string Leiaute_Nome(int indice) => "
                      "Texto1252.Texto(Nativo.Leiaute_Nome(indice));", texto)
        self.assertIn('case "Z100": return campos.Length == 2 ? RegistroZ100(campos[0], campos[1]) : -3;',
                      texto)


if __name__ == "__main__":
    unittest.main()
