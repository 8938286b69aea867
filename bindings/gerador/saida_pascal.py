"""The Delphi / Free Pascal unit Fiscarel.pas."""

_TIPOS = {"int32": "Int32", "uint8": "Byte", "texto": "PAnsiChar", "textos": "PPAnsiChar",
          "ponteiro": "Pointer"}
_CONVENCOES = {
    "padrao": "{$IFDEF MSWINDOWS}stdcall;{$ELSE}cdecl;{$ENDIF}",
    "c": "cdecl;",
    # Delphi's own register convention (first argument in EAX) on 32-bit Windows.
    "registro": "{$IF DEFINED(MSWINDOWS) AND DEFINED(CPUI386)}register;{$ELSE}cdecl;{$IFEND}",
}
_RESERVADAS = set("""
and array as asm begin case class const constructor destructor dispinterface div do downto
else end except exports file finalization finally for function goto if implementation in
inherited initialization inline interface is label library mod nil not object of operator or
out packed procedure program property raise record repeat resourcestring result self set shl
shr string then threadvar to try type unit until uses var while with xor""".split())


def _nome(nome):
    return nome + "_" if nome.lower() in _RESERVADAS else nome


def _cabecalho(assinatura, rotulo):
    parametros = "; ".join(f"{_nome(p.nome)}: {_TIPOS.get(p.tipo, p.tipo)}" for p in assinatura.parametros)
    lista = f"({parametros})" if parametros else ""
    if assinatura.retorno == "vazio":
        return f"procedure{rotulo}{lista};"
    return f"function{rotulo}{lista}: {_TIPOS[assinatura.retorno]};"


def _despacho(escritores):
    linhas = [
        "function GravaPorCodigo(const Codigo: AnsiString; const Campos: array of PAnsiChar): Int32;",
        "begin",
        "  Result := -3;",
    ]
    for i, escritor in enumerate(escritores):
        n = len(escritor.parametros)
        argumentos = ", ".join(f"Campos[{k}]" for k in range(n))
        chamada = f"{escritor.nome}({argumentos})" if n else escritor.nome
        linhas += [
            f"  {'if' if i == 0 else 'else if'} Codigo = '{escritor.nome[-4:]}' then",
            f"  begin",
            f"    if Length(Campos) = {n} then Result := {chamada};",
            f"  end",
        ]
    linhas[-1] += ";"
    linhas.append("end;")
    return linhas


def gera(api, versao, soversion):
    del soversion  # Delphi and Free Pascal bind the name the linker knows
    linhas = [
        "{ Declarations of every export of fiscarel.h for Delphi and Free Pascal.",
        "  Texts are PAnsiChar holding Windows-1252 (see FiscarelTexto for the",
        "  conversion). Generated from the header by bindings/gerador at build time;",
        "  do not edit. }",
        "unit Fiscarel;",
        "",
        "{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}",
        "",
        "interface",
        "",
        "const",
        f"  FiscarelVersao = '{versao}';",
        "{$IFDEF MSWINDOWS}",
        "  BibliotecaFiscarel = 'fiscarel.dll';",
        "{$ELSE}",
        "  BibliotecaFiscarel = 'fiscarel';",
        "{$ENDIF}",
        "",
        "type",
    ]
    for callback in api.callbacks:
        tipo = _cabecalho(callback, "")[:-1]
        linhas.append(f"  {callback.nome} = {tipo}; {_CONVENCOES[callback.convencao]}")
    linhas.append("")
    for funcao in api.funcoes:
        linhas.append(
            f"{_cabecalho(funcao, ' ' + funcao.nome)} {_CONVENCOES[funcao.convencao]} "
            "external BibliotecaFiscarel;"
        )
    escritores = [f for f in api.funcoes if f.escritor]
    linhas += [
        "",
        "{ Calls the writer of a register code ('C050') with its field texts, as its",
        "  own function would; -3 when the code has no writer or the number of",
        "  fields differs. }",
        "function GravaPorCodigo(const Codigo: AnsiString; const Campos: array of PAnsiChar): Int32;",
        "",
        "implementation",
        "",
    ]
    linhas += _despacho(escritores)
    linhas += ["", "end."]
    return "\n".join(linhas) + "\n"
