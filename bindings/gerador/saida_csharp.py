"""The C# P/Invoke declarations Fiscarel.cs (.NET and Mono).

Texts cross as null-terminated Windows-1252 byte arrays: CharSet.Ansi alone
would send UTF-8 on Linux and macOS. Class Nativo holds the declarations;
class Ecf repeats every export whose types map plainly with .NET strings and
bools, converting at the boundary (Texto1252.cs)."""

_NATIVOS = {"vazio": "void", "int32": "int", "uint8": "byte", "texto": "byte[]",
            "textos": "IntPtr[]", "ponteiro": "IntPtr"}
_IDIOMATICOS = {"vazio": "void", "int32": "int", "uint8": "bool", "texto": "string",
                "ponteiro": "IntPtr"}
# P/Invoke has no register convention: a FISCAREL_REGISTRO export is declared
# cdecl, right on every platform but 32-bit Windows, where it must not be called.
_CONVENCOES = {
    "padrao": "CallingConvention.Winapi",
    "c": "CallingConvention.Cdecl",
    "registro": "CallingConvention.Cdecl",
}
_RESERVADAS = set("""
abstract as base bool break byte case catch char checked class const continue decimal default
delegate do double else enum event explicit extern false finally fixed float for foreach goto
if implicit in int interface internal is lock long namespace new null object operator out
override params private protected public readonly ref return sbyte sealed short sizeof
stackalloc static string struct switch this throw true try typeof uint ulong unchecked unsafe
ushort using virtual void volatile while""".split())


def _nome(nome):
    return "@" + nome if nome in _RESERVADAS else nome


def _nativo(tipo, retorno=False):
    if retorno and tipo == "texto":
        return "IntPtr"  # owned by the library: never freed by the marshaller
    return _NATIVOS.get(tipo, tipo)


def _parametros(assinatura, tipos):
    return ", ".join(f"{tipos(p.tipo)} {_nome(p.nome)}" for p in assinatura.parametros)


def _declaracao(funcao):
    return [
        f"        [DllImport(Biblioteca, CallingConvention = {_CONVENCOES[funcao.convencao]}, "
        "CharSet = CharSet.Ansi, ExactSpelling = true)]",
        f"        public static extern {_nativo(funcao.retorno, True)} {funcao.nome}"
        f"({_parametros(funcao, _nativo)});",
    ]


def _idiomatica(funcao):
    tipos = [funcao.retorno] + [p.tipo for p in funcao.parametros]
    if any(t not in _IDIOMATICOS for t in tipos):
        return []  # arrays and callbacks: written by hand in the idiomatic layer
    argumentos = ", ".join(
        f"Texto1252.Bytes({_nome(p.nome)})" if p.tipo == "texto" else _nome(p.nome)
        for p in funcao.parametros
    )
    chamada = f"Nativo.{funcao.nome}({argumentos})"
    corpo = {"texto": f"Texto1252.Texto({chamada})", "uint8": f"{chamada} != 0"}.get(
        funcao.retorno, chamada
    )
    assinatura = _parametros(funcao, lambda t: _IDIOMATICOS[t])
    return [f"        public static {_IDIOMATICOS[funcao.retorno]} {funcao.nome}({assinatura}) => {corpo};"]


def _despacho(escritores):
    linhas = [
        "        /// <summary>Calls the writer of a register code (\"C050\") with its field",
        "        /// texts, as its own function would; -3 when the code has no writer or",
        "        /// the number of fields differs.</summary>",
        "        public static int GravaPorCodigo(string codigo, byte[][] campos)",
        "        {",
        "            switch (codigo)",
        "            {",
    ]
    for escritor in escritores:
        n = len(escritor.parametros)
        argumentos = ", ".join(f"campos[{k}]" for k in range(n))
        linhas.append(
            f'                case "{escritor.nome[-4:]}": return campos.Length == {n} '
            f"? {escritor.nome}({argumentos}) : -3;"
        )
    linhas += ["                default: return -3;", "            }", "        }"]
    return linhas


def gera(api, versao, soversion):
    del soversion  # the runtime looks the library up by its plain name
    linhas = [
        "// P/Invoke declarations of every export of fiscarel.h, for .NET and Mono.",
        "// Generated from the header by bindings/gerador at build time; do not edit.",
        "using System;",
        "using System.Runtime.InteropServices;",
        "",
        "namespace Fiscarel",
        "{",
    ]
    for callback in api.callbacks:
        linhas += [
            f"    [UnmanagedFunctionPointer({_CONVENCOES[callback.convencao]})]",
            f"    public delegate {_nativo(callback.retorno)} {callback.nome}"
            f"({_parametros(callback, lambda t: 'IntPtr' if t == 'texto' else _nativo(t))});",
            "",
        ]
    linhas += [
        "    /// <summary>The exports as the library declares them; texts are",
        "    /// null-terminated Windows-1252 byte arrays.</summary>",
        "    public static partial class Nativo",
        "    {",
        '        public const string Biblioteca = "fiscarel";',
        f'        public const string Versao = "{versao}";',
        "",
    ]
    for funcao in api.funcoes:
        linhas += _declaracao(funcao)
    linhas.append("")
    linhas += _despacho([f for f in api.funcoes if f.escritor])
    linhas += [
        "    }",
        "",
        "    /// <summary>The exports with .NET strings (converted to and from",
        "    /// Windows-1252) and bools for the validators' answers.</summary>",
        "    public static partial class Ecf",
        "    {",
    ]
    for funcao in api.funcoes:
        linhas += _idiomatica(funcao)
    linhas += ["    }", "}"]
    return "\n".join(linhas) + "\n"
