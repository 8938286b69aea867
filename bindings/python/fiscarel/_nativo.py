"""Loads libfiscarel and makes two functions per export from the generated
declarations: the ctypes one (bytes in and out) and a Python one that takes
and answers str, converting at the boundary, and bool for uint8_t answers."""
import ctypes
import os
import sys

from . import _declaracoes
from .texto import de_1252, para_1252

_TEXTOS = ctypes.POINTER(ctypes.c_char_p)


def _nome_biblioteca():
    """FISCAREL_BIBLIOTECA (a path) wins; otherwise the system's search."""
    if os.environ.get("FISCAREL_BIBLIOTECA"):
        return os.environ["FISCAREL_BIBLIOTECA"]
    if sys.platform == "win32":
        return "fiscarel.dll"
    if sys.platform == "darwin":
        return f"libfiscarel.{_declaracoes.SOVERSION}.dylib"
    return f"libfiscarel.so.{_declaracoes.SOVERSION}"


biblioteca = ctypes.CDLL(_nome_biblioteca())

# The library keeps the address of a callback: its Python object must live on.
_callbacks_vivos = {}


def _callback(nome, tipo):
    def converte(funcao):
        if funcao is None:
            _callbacks_vivos.pop(nome, None)
            return tipo()  # the null function pointer
        textos = [t is ctypes.c_char_p for t in tipo._argtypes_]

        def chamada(*argumentos):
            return funcao(*(de_1252(a) if e else a for e, a in zip(textos, argumentos)))

        _callbacks_vivos[nome] = tipo(chamada)
        return _callbacks_vivos[nome]

    return converte


def _conversao(nome, tipo):
    if tipo is ctypes.c_char_p:
        return para_1252
    if tipo is _TEXTOS:
        return lambda valores: (ctypes.c_char_p * len(valores))(*map(para_1252, valores))
    if isinstance(tipo, type) and issubclass(tipo, ctypes._CFuncPtr):
        return _callback(nome, tipo)
    return lambda valor: valor


def _resposta(tipo):
    if tipo is ctypes.c_char_p:
        return de_1252
    if tipo is ctypes.c_uint8:
        return bool
    return lambda valor: valor


def _exporta(nome, convencao, retorno, parametros):
    nativa = convencao(retorno, *(tipo for _, tipo in parametros))((nome, biblioteca))
    conversoes = [_conversao(nome, tipo) for _, tipo in parametros]
    resposta = _resposta(retorno)
    nomes = ", ".join(parametro for parametro, _ in parametros)

    def funcao(*argumentos):
        if len(argumentos) != len(conversoes):
            raise TypeError(f"{nome}({nomes}) recebe {len(conversoes)} argumentos, não {len(argumentos)}")
        return resposta(nativa(*(c(a) for c, a in zip(conversoes, argumentos))))

    funcao.__name__ = funcao.__qualname__ = nome
    funcao.__doc__ = f"{nome}({nomes}): texts as str, converted to Windows-1252."
    return nativa, funcao


NATIVAS, FUNCOES = {}, {}
for _declaracao in _declaracoes.FUNCOES:
    if _declaracao[1] is None:  # a convention ctypes cannot call on this platform
        continue
    NATIVAS[_declaracao[0]], FUNCOES[_declaracao[0]] = _exporta(*_declaracao)
