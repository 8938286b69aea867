"""Reads the declarations of the public header (include/fiscarel.h).

Every export is `FISCAREL_API <type> [FISCAREL_CALL] Name(<type> name, ...);`
and every callback is `typedef <type>(FISCAREL_CALL *Name)(<type> name, ...);`.
Anything else between the preprocessor lines is an error: a binding must never
silently miss or mistype an export."""
import re
from dataclasses import dataclass

# C types the bindings know how to carry, by their spelling in the header.
TIPOS = {
    "void": "vazio",
    "int32_t": "int32",
    "uint8_t": "uint8",
    "const char *": "texto",
    "const char * const *": "textos",
    "void *": "ponteiro",
}


class ErroCabecalho(Exception):
    pass


@dataclass(frozen=True)
class Parametro:
    nome: str
    tipo: str  # a value of TIPOS (never "vazio") or a callback's name


@dataclass(frozen=True)
class Assinatura:
    nome: str
    retorno: str  # a value of TIPOS
    # "padrao": stdcall on Windows, cdecl elsewhere; "c": cdecl; "registro":
    # Delphi's register convention on 32-bit Windows, cdecl elsewhere
    convencao: str
    parametros: tuple

    @property
    def escritor(self):
        """A register writer: Registro + code, text fields, int32 result."""
        return (
            re.fullmatch(r"Registro[0-9A-Z]{4}", self.nome) is not None
            and self.retorno == "int32"
            and all(p.tipo == "texto" for p in self.parametros)
        )


@dataclass(frozen=True)
class Api:
    funcoes: tuple  # of Assinatura, in header order
    callbacks: tuple  # of Assinatura


def _sem_preprocessador(texto):
    texto = re.sub(r"/\*.*?\*/", " ", texto, flags=re.S)
    texto = re.sub(r"//[^\n]*", " ", texto)
    linhas, continua = [], False
    for linha in texto.splitlines():
        diretiva = continua or linha.lstrip().startswith("#")
        continua = diretiva and linha.rstrip().endswith("\\")
        if not diretiva:
            linhas.append(linha)
    return "\n".join(linhas).replace('extern "C" {', " ")


def _simbolos(instrucao):
    return re.findall(r"[A-Za-z_]\w*|[*(),]|\S", instrucao)


def _tipo(simbolos, callbacks, onde):
    escrito = " ".join(simbolos)
    if escrito in TIPOS:
        return TIPOS[escrito]
    if escrito in callbacks:
        return escrito
    raise ErroCabecalho(f"{onde}: tipo não suportado pelas ligações: '{escrito}'")


def _parametros(simbolos, callbacks, onde):
    if simbolos == ["void"]:
        return ()
    if "(" in simbolos or ")" in simbolos:
        raise ErroCabecalho(f"{onde}: parâmetro não suportado: '{' '.join(simbolos)}'")
    parametros, atual = [], []
    for simbolo in simbolos + [","]:
        if simbolo != ",":
            atual.append(simbolo)
            continue
        if len(atual) < 2 or not re.fullmatch(r"[A-Za-z_]\w*", atual[-1]) or atual[-1] in ("const",):
            raise ErroCabecalho(f"{onde}: parâmetro sem nome ou ilegível: '{' '.join(atual)}'")
        tipo = _tipo(atual[:-1], callbacks, onde)
        if tipo == "vazio":
            raise ErroCabecalho(f"{onde}: parâmetro do tipo void: '{' '.join(atual)}'")
        parametros.append(Parametro(atual[-1], tipo))
        atual = []
    return tuple(parametros)


def _fecha_parenteses(simbolos, inicio, onde):
    """Index of the ")" that closes the "(" at `inicio`."""
    nivel = 0
    for i in range(inicio, len(simbolos)):
        nivel += {"(": 1, ")": -1}.get(simbolos[i], 0)
        if nivel == 0:
            return i
    raise ErroCabecalho(f"{onde}: parênteses sem par")


def _funcao(simbolos, callbacks, texto):
    registro = bool(simbolos) and simbolos[-1] == "FISCAREL_REGISTRO"
    if registro:
        simbolos = simbolos[:-1]
    if "(" not in simbolos:
        raise ErroCabecalho(f"declaração não reconhecida: '{texto}'")
    abre = simbolos.index("(")
    fecha = _fecha_parenteses(simbolos, abre, texto)
    if fecha != len(simbolos) - 1 or abre < 3:
        raise ErroCabecalho(f"declaração não reconhecida: '{texto}'")
    nome = simbolos[abre - 1]
    if simbolos[abre - 2] == "FISCAREL_CALL":
        convencao, tipo = "padrao", simbolos[1 : abre - 2]
    else:
        convencao, tipo = "registro" if registro else "c", simbolos[1 : abre - 1]
    return Assinatura(
        nome,
        _tipo(tipo, callbacks, nome),
        convencao,
        _parametros(simbolos[abre + 1 : fecha], callbacks, nome),
    )


def _callback(simbolos, callbacks, texto):
    # typedef <type> ( [FISCAREL_CALL] * Name ) ( <parameters> )
    try:
        abre = simbolos.index("(")
        fecha = _fecha_parenteses(simbolos, abre, texto)
        miolo = simbolos[abre + 1 : fecha]
        convencao = "padrao" if miolo[0] == "FISCAREL_CALL" else "c"
        if convencao == "padrao":
            miolo = miolo[1:]
        if len(miolo) != 2 or miolo[0] != "*" or simbolos[fecha + 1] != "(" or simbolos[-1] != ")":
            raise ValueError
    except (ValueError, IndexError):
        raise ErroCabecalho(f"typedef não reconhecido: '{texto}'") from None
    nome = miolo[1]
    return Assinatura(
        nome,
        _tipo(simbolos[1:abre], callbacks, nome),
        convencao,
        _parametros(simbolos[fecha + 2 : -1], callbacks, nome),
    )


def le_api(texto):
    funcoes, callbacks, nomes = [], {}, set()
    for instrucao in _sem_preprocessador(texto).split(";"):
        texto_instrucao = " ".join(instrucao.split())
        if texto_instrucao in ("", "}"):
            continue
        simbolos = _simbolos(texto_instrucao)
        if simbolos[0] == "FISCAREL_API":
            assinatura = _funcao(simbolos, callbacks, texto_instrucao)
            funcoes.append(assinatura)
        elif simbolos[0] == "typedef":
            assinatura = _callback(simbolos, callbacks, texto_instrucao)
            callbacks[assinatura.nome] = assinatura
        else:
            raise ErroCabecalho(f"declaração não reconhecida: '{texto_instrucao}'")
        if assinatura.nome in nomes:
            raise ErroCabecalho(f"{assinatura.nome} declarado duas vezes")
        nomes.add(assinatura.nome)
    if not funcoes:
        raise ErroCabecalho("nenhuma exportação encontrada")
    return Api(tuple(funcoes), tuple(callbacks.values()))
