"""The Delphi / Free Pascal unit of a layout's typed writers
(FiscarelLeiauteNNNN.pas): a function per register taking Unicode texts,
converted to Windows-1252 at the call, over Grava_Registro."""
import textwrap

from escritores_csharp import _opcionais
from saida_pascal import _RESERVADAS


def _nome(nome):
    return nome + "_" if nome.lower() in _RESERVADAS else nome


def _comentario(linhas):
    saida = []
    for linha in linhas:
        saida += textwrap.wrap(linha, 96, initial_indent="  ", subsequent_indent="    ",
                               break_on_hyphens=False) or [""]
    saida[0] = "{" + saida[0][1:]
    saida[-1] += " }"
    return saida


def _cabecalho(registro, com_padroes=True):
    """The function's heading, one parameter a line once they do not fit in one."""
    parametros = registro.parametros
    opcionais = _opcionais(parametros) if com_padroes else 0
    grupos = []
    for i, campo in enumerate(parametros):
        padrao = " = ''" if i >= len(parametros) - opcionais else ""
        grupos.append(f"const {_nome(campo.identificador)}: UnicodeString{padrao}")
    linha = f"function Grava{registro.codigo}" + (f"({'; '.join(grupos)})" if grupos else "")
    if len(linha) + len(": Int32;") <= 100:
        return [linha + ": Int32;"]
    return ([f"function Grava{registro.codigo}("] + [f"  {g};" for g in grupos[:-1]]
            + [f"  {grupos[-1]}): Int32;"])


def _declaracao(registro):
    if registro.e_9900:
        corpo = ("Writes every 9900 line, computed by the library from the lines written: "
                 "Grava_Registro('9900', nil, 0).")
    else:
        corpo = (f"Grava_Registro('{registro.codigo}', ...) with every field, converted to "
                 "Windows-1252 (EFiscarelTexto for a character it lacks); '' leaves one empty.")
    documentacao = [f"{registro.codigo}: {registro.nome}. {registro.resumo()}. {corpo}"]
    documentacao += [f"{_nome(c.identificador)}: {c.descricao()}." for c in registro.parametros]
    linhas = _comentario(documentacao)
    return linhas + _cabecalho(registro)


def _implementacao(registro):
    valores = ", ".join(_nome(c.identificador) for c in registro.parametros)
    linhas = _cabecalho(registro, com_padroes=False)
    chamada = f"  Result := Grava('{registro.codigo}', [{valores}]);"
    linhas += ["begin"] + textwrap.wrap(chamada, 100, subsequent_indent="    ",
                                        break_on_hyphens=False, break_long_words=False)
    linhas.append("end;")
    return linhas


def _despacho(leiaute):
    linhas = [
        "function GravaPorCodigo(const Codigo: AnsiString;",
        "  const Campos: array of UnicodeString): Int32;",
        "begin",
        "  Result := -3;",
    ]
    for i, registro in enumerate(leiaute.registros):
        n = len(registro.parametros)
        argumentos = ", ".join(f"Campos[{k}]" for k in range(n))
        chamada = f"Grava{registro.codigo}({argumentos})" if n else f"Grava{registro.codigo}"
        linhas += [
            f"  {'if' if i == 0 else 'else if'} Codigo = '{registro.codigo}' then",
            "  begin",
        ]
        linhas += textwrap.wrap(f"    if Length(Campos) = {n} then Result := {chamada};", 100,
                                subsequent_indent="      ", break_on_hyphens=False,
                                break_long_words=False)
        linhas.append("  end")
    linhas[-1] += ";"
    linhas.append("end;")
    return linhas


def gera(leiaute, origem):
    codigo = leiaute.codigo
    linhas = [
        f"{{ The typed writers of Leiaute {codigo} (ECF, ano-calendário "
        f"{leiaute.ano_calendario}).",
        f"  In a run opened by Inicia_ECF(output, tables, '{codigo}'), GravaXXXX writes",
        "  one record of its register with Grava_Registro, its parameters the",
        "  register's fields (REG left out) named as the layout names them, so that a",
        "  call cannot give a wrong number of fields; trailing optional fields default",
        "  to empty. Texts are Unicode, converted to Windows-1252 at the call.",
        f"  Generated from {origem} by bindings/gerador at build time; do not edit. }}",
        f"unit FiscarelLeiaute{codigo};",
        "",
        "{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}",
        "",
        "interface",
        "",
        "const",
        f"  Leiaute{codigo} = '{codigo}';",
        "",
    ]
    for registro in leiaute.registros:
        linhas += _declaracao(registro) + [""]
    linhas += [
        "{ The typed writer of a register code ('C050') with its field texts, for",
        "  programs that read records; -3 when the layout has no such register or",
        "  the number of fields differs from its own. }",
        "function GravaPorCodigo(const Codigo: AnsiString;",
        "  const Campos: array of UnicodeString): Int32;",
        "",
        "implementation",
        "",
        "uses",
        "  Fiscarel, FiscarelTexto;",
        "",
        "function Grava(const Codigo: AnsiString; const Campos: array of UnicodeString): Int32;",
        "var",
        "  Textos: array of RawByteString;",
        "  Ponteiros: array of PAnsiChar;",
        "  I: Integer;",
        "begin",
        "  if Length(Campos) = 0 then",
        "    Exit(Grava_Registro(PAnsiChar(Codigo), nil, 0));",
        "  SetLength(Textos, Length(Campos));",
        "  SetLength(Ponteiros, Length(Campos));",
        "  for I := 0 to High(Campos) do",
        "  begin",
        "    Textos[I] := Para1252(Campos[I]);",
        "    Ponteiros[I] := PAnsiChar(Textos[I]);",
        "  end;",
        "  Result := Grava_Registro(PAnsiChar(Codigo), @Ponteiros[0], Length(Campos));",
        "end;",
        "",
    ]
    for registro in leiaute.registros:
        linhas += _implementacao(registro) + [""]
    linhas += _despacho(leiaute)
    linhas += ["", "end."]
    return "\n".join(linhas) + "\n"
