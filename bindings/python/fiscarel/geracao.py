"""A run of the library as a context manager."""
import os
import sys

from ._nativo import FUNCOES
from .catalogo import registro


class ErroFiscarel(Exception):
    def __init__(self, mensagem, codigo):
        super().__init__(mensagem)
        self.codigo = codigo


def _caminho(pasta):
    # The library hands folder names to the system as they are: Windows reads
    # them in its code page, the others in the file system's encoding.
    pasta = os.fspath(pasta)
    if sys.platform == "win32":
        return pasta.encode("cp1252") if isinstance(pasta, str) else pasta
    return os.fsencode(pasta)


# Write modes of Define_Modo_Gravacao (FISCAREL_GRAVACAO_* in fiscarel.h).
GRAVACAO_LINHA, GRAVACAO_LOTE, GRAVACAO_NENHUMA = 0, 1, 2


class Geracao:
    """with Geracao(output_folder, tables_folder) as g: ... opens the run on
    entry (ErroFiscarel when it cannot open) and ends it, writing log.txt, on
    exit, also when an exception leaves the block. `modo`, when given, is
    set with Define_Modo_Gravacao before the run opens and stays for the runs
    that follow, as that call does (GRAVACAO_LOTE: the files are written in
    large batches and at the end). Without `leiaute` the run is of the
    classic layout (Inicia_SPED); with one ("0012"), of that layout
    (Inicia_ECF; ValueError for a layout the library does not support),
    written with its typed writers (fiscarel.leiaute_0012) or Grava_Registro."""

    def __init__(self, saida, tabelas, modo=None, leiaute=None):
        self.saida, self.tabelas, self.modo, self.leiaute = saida, tabelas, modo, leiaute

    def __enter__(self):
        if self.modo is not None:
            resultado = FUNCOES["Define_Modo_Gravacao"](self.modo)
            if resultado == -1:
                raise ErroFiscarel("já há uma geração aberta", resultado)
            if resultado != 0:
                raise ValueError(f"modo de gravação desconhecido: {self.modo}")
        pastas = _caminho(self.saida), _caminho(self.tabelas)
        if self.leiaute is None:
            resultado = FUNCOES["Inicia_SPED"](*pastas)
        else:
            resultado = FUNCOES["Inicia_ECF"](*pastas, self.leiaute)
        if resultado == -1:
            raise ErroFiscarel("já há uma geração aberta", resultado)
        if resultado == -3:
            raise ValueError(f"leiaute não suportado: {self.leiaute}")
        if resultado != 0:
            raise ErroFiscarel("a geração não pôde começar: pasta ou tabela ausente", resultado)
        return self

    def __exit__(self, *excecao):
        FUNCOES["Finaliza_SPED"]()
        return False

    def grava(self, codigo, *campos):
        """Writes one line with the writer of its register: 0 written, -1
        rejected (see erro.txt). KeyError for a code without a writer."""
        if registro(codigo) is None:
            raise KeyError(f"registro sem escritor: {codigo}")
        return FUNCOES["Registro" + codigo](*campos)
