"""The ctypes declarations of the Python binding (fiscarel/_declaracoes.py)."""

_CTYPES = {
    "vazio": "None",
    "int32": "c_int32",
    "uint8": "c_uint8",
    "texto": "c_char_p",
    "textos": "POINTER(c_char_p)",
    "ponteiro": "c_void_p",
}
_CONVENCOES = {"padrao": "PADRAO", "c": "C", "registro": "REGISTRO"}


def _tipo(tipo):
    return _CTYPES.get(tipo, tipo)  # a callback is referred to by its name


def _parametros(assinatura):
    itens = "".join(f"({p.nome!r}, {_tipo(p.tipo)}), " for p in assinatura.parametros)
    return f"({itens})"


def gera(api, versao, soversion):
    linhas = [
        '"""ctypes declarations of every export of fiscarel.h.',
        "",
        "Generated from the header by bindings/gerador at build time; do not edit.",
        '"""',
        "import sys",
        "from ctypes import CFUNCTYPE, POINTER, c_char_p, c_int32, c_uint8, c_void_p, sizeof",
        "",
        f'VERSAO = "{versao}"',
        f'SOVERSION = "{soversion}"',
        "",
        "# FISCAREL_CALL: stdcall on Windows, cdecl elsewhere; C: always cdecl.",
        "if sys.platform == 'win32':",
        "    from ctypes import WINFUNCTYPE as PADRAO",
        "else:",
        "    PADRAO = CFUNCTYPE",
        "C = CFUNCTYPE",
        "# FISCAREL_REGISTRO: Delphi's register convention on 32-bit Windows, which",
        "# ctypes cannot call (the export is left out there); cdecl elsewhere.",
        "REGISTRO = None if sys.platform == 'win32' and sizeof(c_void_p) == 4 else CFUNCTYPE",
        "",
        "# Callback types.",
    ]
    for callback in api.callbacks:
        argumentos = ", ".join([_tipo(callback.retorno)] + [_tipo(p.tipo) for p in callback.parametros])
        linhas.append(f"{callback.nome} = {_CONVENCOES[callback.convencao]}({argumentos})")
    linhas += ["", "# Exports: (name, convention, result, ((parameter, type), ...)).", "FUNCOES = ("]
    for funcao in api.funcoes:
        linhas.append(
            f"    ({funcao.nome!r}, {_CONVENCOES[funcao.convencao]}, "
            f"{_tipo(funcao.retorno)}, {_parametros(funcao)}),"
        )
    linhas.append(")")
    return "\n".join(linhas) + "\n"
