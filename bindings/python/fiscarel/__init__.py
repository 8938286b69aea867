"""Fiscarel: writes the SPED ECF file register by register.

Every export of the library is a function of this module taking and
answering str (Windows-1252 at the boundary; validators answer bool):

    import fiscarel
    with fiscarel.Geracao("/tmp/saida", "/usr/share/fiscarel/tabelas") as g:
        fiscarel.Registro0000("LECF", "0004", ...)
        ...

`fiscarel.nativo` holds the same exports as plain ctypes functions (bytes).
Each layout in force has its typed writers, one function per register with
its fields as keyword arguments (fiscarel.leiaute_0012.grava_C050(...)), for
a run opened with Geracao(..., leiaute="0012").
"""
import types as _types

from ._declaracoes import VERSAO
from ._nativo import FUNCOES as _FUNCOES
from ._nativo import NATIVAS as _NATIVAS
from .catalogo import Campo, Registro, TipoCampo, registro, registros
from .geracao import GRAVACAO_LINHA, GRAVACAO_LOTE, GRAVACAO_NENHUMA, ErroFiscarel, Geracao
from .texto import de_1252, para_1252

globals().update(_FUNCOES)
nativo = _types.SimpleNamespace(**_NATIVAS)

__version__ = VERSAO
__all__ = [
    "Campo", "ErroFiscarel", "GRAVACAO_LINHA", "GRAVACAO_LOTE", "GRAVACAO_NENHUMA", "Geracao",
    "Registro", "TipoCampo", "de_1252", "nativo", "para_1252", "registro", "registros",
] + sorted(_FUNCOES)
