"""The idiomatic layer: str at the boundary, the run as a context manager,
the catalogue as objects, the message handler as a Python function."""
import os
import pathlib
import tempfile
import unittest

import fiscarel

SEM_GERACAO = "-0   Função Inicia_SPED não foi chamada antes de chamar uma função de registro"


class Mensagens(unittest.TestCase):
    def setUp(self):
        self.recebidas = []
        fiscarel.Define_Tratador_Mensagem(self.recebidas.append)
        self.addCleanup(fiscarel.Define_Tratador_Mensagem, None)


class Textos(Mensagens):
    def test_str_vai_em_windows_1252(self):
        self.assertEqual(fiscarel.para_1252("Ação €"), b"A\xe7\xe3o \x80")
        self.assertEqual(fiscarel.de_1252(b"Sa\xedda \x80"), "Saída €")

    def test_caractere_fora_do_windows_1252_e_recusado_antes_da_chamada(self):
        with self.assertRaises(UnicodeEncodeError):
            fiscarel.vUF("中")
        self.assertEqual(self.recebidas, [])

    def test_validadores_respondem_bool(self):
        self.assertIs(fiscarel.vCNPJ("24.513.687/0001-27"), True)
        self.assertIs(fiscarel.vCNPJ("24.513.687/0001-28"), False)
        self.assertIs(fiscarel.nativo.vCNPJ(b"24.513.687/0001-27"), 1)

    def test_texto_fora_do_alcance_chega_como_none(self):
        self.assertIsNone(fiscarel.Info_Achado_Registro(fiscarel.Info_Quantidade_Achados()))
        self.assertIsNone(fiscarel.Info_Codigo_Registro(-1))

    def test_quantidade_de_argumentos_errada(self):
        with self.assertRaises(TypeError):
            fiscarel.Registro0001()

    def test_mensagem_chega_como_str(self):
        self.assertEqual(fiscarel.Registro0001("0"), -1)
        self.assertEqual(self.recebidas, [SEM_GERACAO])

    def test_tratador_com_contexto_substitui_o_simples(self):
        com_contexto = []
        fiscarel.Define_Tratador_Mensagem_Contexto(
            lambda texto, contexto: com_contexto.append((texto, contexto)), 1234)
        self.addCleanup(fiscarel.Define_Tratador_Mensagem_Contexto, None, None)
        self.assertEqual(fiscarel.Registro0001("0"), -1)
        self.assertEqual(com_contexto, [(SEM_GERACAO, 1234)])
        self.assertEqual(self.recebidas, [])


class Catalogo(unittest.TestCase):
    def test_todos_os_registros_em_ordem(self):
        registros = fiscarel.registros()
        self.assertEqual(len(registros), fiscarel.Info_Quantidade_Registros())
        self.assertEqual(registros[0].codigo, "0000")
        self.assertEqual(registros[-1].codigo, "9999")

    def test_campos_de_um_registro(self):
        y720 = fiscarel.registro("Y720")
        self.assertEqual([c.tipo for c in y720.campos],
                         [fiscarel.TipoCampo.NUMERO, fiscarel.TipoCampo.DATA, fiscarel.TipoCampo.NUMERO])
        self.assertEqual(y720.campos[0].descricao, "Lucro líquido.")
        self.assertEqual(y720.campos[1].maximo, 8)
        self.assertIs(y720.escritor(), fiscarel.RegistroY720)
        self.assertIsNone(fiscarel.registro("Z999"))


class Geracao(Mensagens):
    def setUp(self):
        super().setUp()
        pasta = tempfile.TemporaryDirectory()
        self.addCleanup(pasta.cleanup)
        self.saida = pathlib.Path(pasta.name)
        self.tabelas = pathlib.Path(os.environ["FISCAREL_EXEMPLOS"]) / "tabelas"

    def test_abre_e_encerra(self):
        with fiscarel.Geracao(self.saida, self.tabelas) as geracao:
            self.assertEqual(geracao.grava("0001", "0"), 0)
            self.assertFalse((self.saida / "log.txt").exists())
        self.assertTrue((self.saida / "log.txt").exists())
        self.assertEqual((self.saida / "SPEDECF.txt").read_bytes(), b"|0001|0|\r\n")
        self.assertEqual(fiscarel.Registro0001("0"), -1)  # no run left open

    def test_encerra_quando_uma_excecao_sai_do_bloco(self):
        with self.assertRaises(ZeroDivisionError):
            with fiscarel.Geracao(self.saida, self.tabelas):
                1 / 0
        self.assertTrue((self.saida / "log.txt").exists())

    def test_segunda_geracao_aberta(self):
        with fiscarel.Geracao(self.saida, self.tabelas):
            with self.assertRaises(fiscarel.ErroFiscarel) as erro:
                with fiscarel.Geracao(self.saida, self.tabelas):
                    pass
            self.assertEqual(erro.exception.codigo, -1)

    def test_pasta_de_tabelas_ausente(self):
        with self.assertRaises(fiscarel.ErroFiscarel) as erro:
            with fiscarel.Geracao(self.saida, self.saida / "nenhuma"):
                pass
        self.assertEqual(erro.exception.codigo, -2)
        self.assertEqual(fiscarel.Registro0001("0"), -1)

    def test_em_lote_grava_ao_encerrar(self):
        self.addCleanup(fiscarel.Define_Modo_Gravacao, fiscarel.GRAVACAO_LINHA)
        with fiscarel.Geracao(self.saida, self.tabelas, modo=fiscarel.GRAVACAO_LOTE) as geracao:
            self.assertEqual(geracao.grava("0001", "0"), 0)
            self.assertFalse((self.saida / "SPEDECF.txt").exists())
            with self.assertRaises(fiscarel.ErroFiscarel) as erro:  # not while a run is open
                with fiscarel.Geracao(self.saida, self.tabelas, modo=fiscarel.GRAVACAO_LINHA):
                    pass
            self.assertEqual(erro.exception.codigo, -1)
        self.assertEqual((self.saida / "SPEDECF.txt").read_bytes(), b"|0001|0|\r\n")
        self.assertEqual(fiscarel.Info_Registros_Nao_Gravados(), 0)
        with self.assertRaises(ValueError):
            with fiscarel.Geracao(self.saida, self.tabelas, modo=7):
                pass

    def test_sem_gravacao_nada_e_escrito(self):
        self.addCleanup(fiscarel.Define_Modo_Gravacao, fiscarel.GRAVACAO_LINHA)
        with fiscarel.Geracao("", self.tabelas, modo=fiscarel.GRAVACAO_NENHUMA) as geracao:
            self.assertEqual(geracao.grava("0001", "0"), 0)
            self.assertEqual(geracao.grava("0001", "0"), -1)  # a second 0001
            self.assertEqual(fiscarel.Info_Blocos_Diagnostico(), 1)
        self.assertEqual(list(self.saida.iterdir()), [])

    def test_codigo_sem_escritor(self):
        with fiscarel.Geracao(self.saida, self.tabelas) as geracao:
            with self.assertRaises(KeyError):
                geracao.grava("Z999", "0")


if __name__ == "__main__":
    unittest.main()
