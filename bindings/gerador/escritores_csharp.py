"""The C# class of a layout's typed writers (LeiauteNNNN.cs): a static method
per register over Ecf.GravaRegistro, with XML documentation."""
import textwrap
from xml.sax.saxutils import escape

from saida_csharp import _RESERVADAS


def _nome(nome):
    return "@" + nome if nome in _RESERVADAS else nome


def _documento(marca, texto, atributos=""):
    """An XML documentation element, wrapped."""
    conteudo = textwrap.wrap(f"<{marca}{atributos}>{escape(texto)}</{marca}>", 92,
                             break_on_hyphens=False, break_long_words=False)
    return [f"        /// {linha}" for linha in conteudo]


def _opcionais(parametros):
    """How many trailing fields may be left out (they default to empty)."""
    n = 0
    for campo in reversed(parametros):
        if not campo.opcional:
            break
        n += 1
    return n


def _metodo(registro):
    parametros = registro.parametros
    if registro.e_9900:
        resumo = (f"{registro.codigo}: {registro.nome}. {registro.resumo()}. Writes every 9900 "
                  'line, computed by the library from the lines written: Grava_Registro("9900", '
                  "NULL, 0).")
    else:
        resumo = (f"{registro.codigo}: {registro.nome}. {registro.resumo()}. "
                  f'Grava_Registro("{registro.codigo}", ...) with every field; null or "" '
                  "leaves one empty.")
    linhas = _documento("summary", resumo)
    for campo in parametros:
        linhas += _documento("param", campo.descricao() + ".", f' name="{campo.identificador}"')
    linhas += _documento("returns", "As Grava_Registro: 0 written, -1 rejected or no run open, "
                                    "-3 nothing done.")
    opcionais = _opcionais(parametros)
    declarados = []
    for i, campo in enumerate(parametros):
        padrao = ' = ""' if i >= len(parametros) - opcionais else ""
        declarados.append(f"string {_nome(campo.identificador)}{padrao}")
    argumentos = "".join(f", {_nome(c.identificador)}" for c in parametros)
    cabecalho = f"        public static int Grava{registro.codigo}({', '.join(declarados)})"
    if len(cabecalho) <= 100:
        linhas.append(cabecalho)
    else:  # one parameter a line
        linhas += ([f"        public static int Grava{registro.codigo}("]
                   + [f"            {d}," for d in declarados[:-1]]
                   + [f"            {declarados[-1]})"])
    linhas += textwrap.wrap(f'            => Ecf.GravaRegistro("{registro.codigo}"{argumentos});', 100,
                            subsequent_indent="                ", break_on_hyphens=False,
                            break_long_words=False)
    return linhas


def gera(leiaute, origem):
    codigo = leiaute.codigo
    linhas = [
        f"// The typed writers of Leiaute {codigo} (ECF, ano-calendário {leiaute.ano_calendario}).",
        f"// Generated from {origem} by bindings/gerador at build time; do not edit.",
        "namespace Fiscarel",
        "{",
    ]
    linhas += [
        line.replace("        ///", "    ///", 1)
        for line in _documento(
            "summary",
            f"The typed writers of Leiaute {codigo}: in a run of the layout (new Geracao(output, "
            f'tables, "{codigo}")), GravaXXXX writes one record of its register with '
            "Grava_Registro, its parameters the register's fields (REG left out) named as the "
            "layout names them, so that a call cannot give a wrong number of fields. Trailing "
            "optional fields default to empty; named arguments may give any field.",
        )
    ]
    linhas += [
        f"    public static class Leiaute{codigo}",
        "    {",
        "        /// <summary>The layout's code, as Inicia_ECF takes it.</summary>",
        f'        public const string Codigo = "{codigo}";',
    ]
    for registro in leiaute.registros:
        linhas += [""] + _metodo(registro)
    linhas += ["    }", "}"]
    return "\n".join(linhas) + "\n"
