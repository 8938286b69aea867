"""The Python module of a layout's typed writers (fiscarel/leiaute_NNNN.py):
a function per register taking its fields as keyword arguments, required
fields without a default."""
import keyword
import textwrap


def _nome(nome):
    return nome + "_" if keyword.iskeyword(nome) else nome


def _texto(texto):
    """Safe inside a docstring."""
    return texto.replace("\\", "\\\\").replace('"""', '\\"\\"\\"')


def _linhas(texto, recuo, pendente=""):
    return textwrap.wrap(_texto(texto), 96, initial_indent=recuo,
                         subsequent_indent=recuo + pendente, break_on_hyphens=False)


def _funcao(registro):
    parametros = registro.parametros
    argumentos = [
        f"{_nome(c.identificador)}: str" + (' = ""' if c.opcional else "") for c in parametros
    ]
    nome = f"grava_{registro.codigo}"
    linhas = [f"def {nome}(" + ", ".join(["*"] + argumentos if argumentos else []) + ") -> int:"]
    # One parameter a line once they do not fit in one.
    if len(linhas[0]) > 100:
        linhas = [f"def {nome}(", "    *,"] + [f"    {a}," for a in argumentos] + [") -> int:"]
    linhas.append(f'    """{_texto(registro.codigo)}: {_texto(registro.nome)}.')
    linhas.append("")
    if registro.e_9900:
        corpo = (f"{registro.resumo()}. Writes every 9900 line, computed by the library from the "
                 'lines written: Grava_Registro("9900", NULL, 0).')
    else:
        corpo = (f"{registro.resumo()}. Grava_Registro(\"{registro.codigo}\", ...) with every "
                 "field, given by name; None or \"\" leaves one empty.")
    linhas += _linhas(corpo, "    ")
    if parametros:
        linhas += ["", "    Args:"]
        for campo in parametros:
            linhas += _linhas(f"{_nome(campo.identificador)}: {campo.descricao()}.", "        ",
                              "    ")
    linhas += [
        "",
        "    Returns:",
        "        As Grava_Registro: 0 written, -1 rejected or no run open (the findings:",
        "        Info_Achado_*), -3 nothing done.",
        '    """',
    ]
    valores = [_nome(c.identificador) for c in parametros]
    tupla = f"({valores[0]},)" if len(valores) == 1 else f"({', '.join(valores)})"
    chamada = f'    return _grava("{registro.codigo}", {tupla})'
    if len(chamada) > 100:
        chamada = (f'    return _grava(\n        "{registro.codigo}",\n        (\n'
                   + "".join(f"            {v},\n" for v in valores) + "        ),\n    )")
    linhas.append(chamada)
    return linhas


def gera(leiaute, origem):
    codigo = leiaute.codigo
    linhas = [
        f'"""The typed writers of Leiaute {codigo} (ECF, ano-calendário '
        f'{leiaute.ano_calendario}): one function per register.',
        "",
        f'In a run of the layout (fiscarel.Geracao(output, tables, leiaute="{codigo}")),',
        "grava_<code> writes one record of its register with Grava_Registro, its",
        "fields given by name (keyword arguments named as the layout names them, REG",
        "left out), so that a call cannot give a wrong number of fields:",
        "",
        "    import fiscarel",
        f"    from fiscarel import leiaute_{codigo} as ecf",
        "",
        f'    with fiscarel.Geracao("/tmp/saida", tabelas, leiaute="{codigo}"):',
        '        ecf.grava_0001(IND_DAD="0")',
        "        ...",
        "        ecf.grava_9900()  # every 9900 line, computed",
        "        ecf.grava_9990()  # the counts of 9990 and 9999, computed",
        "        ecf.grava_9999()",
        "",
        "Optional fields default to empty. ESCRITORES maps each register code to its",
        "function, for programs that read records.",
        "",
        f"Generated from {origem} by bindings/gerador at build time; do not edit.",
        '"""',
        "from ._escritores import grava as _grava",
        "",
        f'LEIAUTE = "{codigo}"',
    ]
    for registro in leiaute.registros:
        linhas += ["", ""] + _funcao(registro)
    linhas += ["", "", "ESCRITORES = {"]
    linhas += [f'    "{r.codigo}": grava_{r.codigo},' for r in leiaute.registros]
    linhas.append("}")
    return "\n".join(linhas) + "\n"
