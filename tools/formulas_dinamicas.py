"""The formula language of the dynamic tables, read into the compact program
the library runs (library/dinamica/programa.h describes the bytes).

    SE (N620(1) > 0) ENTAO N620(1) * 0,15 SENAO 0 FIM_SE
    SOMA(M300(6:"92.99"))          lines of a code range, in table order
    N620("20.01";"A01":PERIODO_ANTERIOR())   a line over a range of periods
    0010.COD_QUALIF_PJ()           a field of block 0

Precedence, lowest first: OU; E; comparisons (= <> < <= > >=); + -; * /;
unary minus; a number (decimal comma), a text, a reference, a field, a
function, SE ... ENTAO ... [SENAO ...] FIM_SE, a parenthesised expression.

What the Receita's spreadsheets write that the language tolerates, and why:
typographic quotes for straight ones; non-breaking spaces and line breaks as
blanks; a stray "|" at the very end (P500 2, X360 33); closing parentheses
left over at the very end (N600 24 and 36); a parenthesis left open, closed
by the ENTAO, SENAO or FIM_SE of its SE (P300 9); the last FIM_SE missing at
the very end (N660 3); SE without SENAO, worth 0 when its condition fails
(T181 6, N620 4). Anything else stops with the reason; the typos that no rule
can read are corrected by tabelas-dinamicas/correcoes.tsv.
"""
import re
import struct

# Opcodes: the same numbers as library/dinamica/programa.h.
FIM = 0x00
NUMERO = 0x01  # int64 mantissa (little endian), uint8 decimal places
TEXTO = 0x02  # uint8 length, bytes (Windows-1252)
LINHA = 0x03  # register (4 bytes), uint8 form, code, [code]; see FORMAS
CAMPO = 0x04  # register (4 bytes), uint8 length, field name
FUNCAO = 0x05  # uint8 function
SOMA, SUBTRAI, MULTIPLICA, DIVIDE, NEGA = 0x10, 0x11, 0x12, 0x13, 0x14
IGUAL, DIFERENTE, MENOR, MENOR_IGUAL, MAIOR, MAIOR_IGUAL = 0x20, 0x21, 0x22, 0x23, 0x24, 0x25
E, OU = 0x28, 0x29
DESVIA = 0x30  # uint16 target (offset in the program)
DESVIA_SE_FALSO = 0x31  # uint16 target

# Forms of a line reference (bits of its uint8).
FAIXA_CODIGOS = 0x01  # two codes: the lines between them, summed
UM_PERIODO = 0x02  # the period comes from the stack
FAIXA_PERIODOS = 0x04  # two periods from the stack (first, last), summed

# Functions: number and name, arity. SOMA is also the name of the addition
# opcode above; the function is the sum of its argument (a code range is
# already a sum), so it stays apart here.
FUNCOES = {
    "SOMA": (0, 1),
    "MESES_PERIODO": (1, 0),
    "PERIODO_ATUAL": (2, 0),
    "PERIODO_ANTERIOR": (3, 0),
    "BAL_RED": (4, 1),
    "T_DRE": (5, 1),
    "DEBITO": (6, 1),
    "CREDITO": (7, 1),
    "MES": (8, 1),
}
# Fields of block 0 the formulas may also name alone: COD_QUALIF_PJ() is
# 0010.COD_QUALIF_PJ().
CAMPOS_SOLTOS = {
    "COD_QUALIF_PJ": "0010",
    "FORMA_APUR_I": "0010",
    "IND_ALIQ_CSLL": "0020",
    "DT_INI": "0000",
}
COMPARACOES = {"=": IGUAL, "<>": DIFERENTE, "<": MENOR, "<=": MENOR_IGUAL, ">": MAIOR,
               ">=": MAIOR_IGUAL}
PALAVRAS = {"SE", "ENTAO", "SENAO", "FIM_SE", "E", "OU"}


class ErroFormula(Exception):
    pass


TOKEN = re.compile(
    r"""
    (?P<campo>[0-9A-Z]{4}\.[A-Z_][A-Z0-9_]*)   # 0010.COD_QUALIF_PJ
  | (?P<numero>\d+(?:[.,]\d+)*)                # 20000, 0,15, 17.10
  | (?P<nome>[A-Z_][A-Z0-9_]*)
  | "(?P<texto>[^"]*)"
  | (?P<simbolo><=|>=|<>|[-+*/()=<>:;])
    """,
    re.VERBOSE,
)


def limpa(texto):
    """The tolerated spellings undone: quotes, blanks, the trailing '|'."""
    texto = re.sub("[\u201c\u201d\u201e\u2033]", '"', texto)
    texto = re.sub(r"[\u00a0\r\n\t]", " ", texto).strip()
    if texto.endswith("|"):
        texto = texto[:-1].rstrip()
    return texto


def tokens(texto):
    posicao, saida = 0, []
    while True:
        while posicao < len(texto) and texto[posicao] == " ":
            posicao += 1
        if posicao == len(texto):
            return saida
        achado = TOKEN.match(texto, posicao)
        if achado is None:
            raise ErroFormula(f"não entendo {texto[posicao:posicao + 20]!r}")
        tipo = achado.lastgroup
        saida.append((tipo, achado.group(tipo), posicao))
        posicao = achado.end()


class Contexto:
    """What a formula may name: the registers that have tables and the
    fields of block 0 in the layout."""

    def __init__(self, registros, campos_bloco_0):
        self.registros = registros  # {"M300", "N500", ...}
        self.campos = campos_bloco_0  # {"0010": {"COD_QUALIF_PJ", ...}, ...}


class Leitor:
    def __init__(self, texto, contexto):
        self.itens = tokens(texto)
        self.posicao = 0
        self.contexto = contexto
        self.codigo = bytearray()

    # --- tokens ---
    def atual(self):
        return self.itens[self.posicao] if self.posicao < len(self.itens) else (None, None, -1)

    def eh(self, tipo, valor=None):
        t, v, _ = self.atual()
        return t == tipo and (valor is None or v == valor)

    def consome(self, tipo, valor=None):
        if not self.eh(tipo, valor):
            t, v, p = self.atual()
            esperado = valor or tipo
            achado = "o fim" if t is None else repr(v)
            raise ErroFormula(f"esperava {esperado!r}, encontrei {achado}")
        item = self.itens[self.posicao]
        self.posicao += 1
        return item[1]

    def palavra(self, valor):
        return self.eh("nome", valor)

    # --- bytes ---
    def emite(self, *partes):
        for parte in partes:
            self.codigo.extend(parte if isinstance(parte, (bytes, bytearray)) else bytes([parte]))

    def emite_texto(self, texto):
        dados = texto.encode("cp1252")
        if len(dados) > 255:
            raise ErroFormula(f"texto longo demais: {texto[:20]!r}")
        self.emite(len(dados), dados)

    def emite_numero(self, escrito):
        inteiro, _, fracao = escrito.replace(".", ",").partition(",")
        if "," in fracao:
            raise ErroFormula(f"número mal escrito: {escrito!r}")
        mantissa = int(inteiro + fracao)
        if mantissa >= 2**63 or len(fracao) > 18:
            raise ErroFormula(f"número grande demais: {escrito!r}")
        self.emite(NUMERO, struct.pack("<qB", mantissa, len(fracao)))

    def desvio(self, opcode):
        self.emite(opcode, b"\0\0")
        return len(self.codigo) - 2

    def resolve(self, lugar):
        if len(self.codigo) > 0xFFFF:
            raise ErroFormula("fórmula longa demais")
        struct.pack_into("<H", self.codigo, lugar, len(self.codigo))

    # --- grammar ---
    def programa(self):
        self.expressao()
        # Closing parentheses left over at the very end.
        while self.eh("simbolo", ")"):
            self.posicao += 1
        if self.posicao != len(self.itens):
            raise ErroFormula(f"sobra {self.atual()[1]!r} depois da fórmula")
        self.emite(FIM)
        return bytes(self.codigo)

    def expressao(self):
        self.conjuncao()
        while self.palavra("OU"):
            self.posicao += 1
            self.conjuncao()
            self.emite(OU)

    def conjuncao(self):
        self.comparacao()
        while self.palavra("E"):
            self.posicao += 1
            self.comparacao()
            self.emite(E)

    def comparacao(self):
        self.soma()
        t, v, _ = self.atual()
        if t == "simbolo" and v in COMPARACOES:
            self.posicao += 1
            self.soma()
            self.emite(COMPARACOES[v])

    def soma(self):
        self.produto()
        while self.eh("simbolo", "+") or self.eh("simbolo", "-"):
            operador = self.consome("simbolo")
            self.produto()
            self.emite(SOMA if operador == "+" else SUBTRAI)

    def produto(self):
        self.unario()
        while self.eh("simbolo", "*") or self.eh("simbolo", "/"):
            operador = self.consome("simbolo")
            self.unario()
            self.emite(MULTIPLICA if operador == "*" else DIVIDE)

    def unario(self):
        if self.eh("simbolo", "-"):
            self.posicao += 1
            self.unario()
            self.emite(NEGA)
        elif self.eh("simbolo", "+"):
            self.posicao += 1
            self.unario()
        else:
            self.primario()

    def primario(self):
        t, v, _ = self.atual()
        if t == "numero":
            self.posicao += 1
            self.emite_numero(v)
        elif t == "texto":
            self.posicao += 1
            self.emite(TEXTO)
            self.emite_texto(v)
        elif t == "simbolo" and v == "(":
            self.posicao += 1
            self.expressao()
            if not self.fecha_sem_parentese():
                self.consome("simbolo", ")")
        elif t == "campo":
            self.posicao += 1
            registro, nome = v.split(".")
            self.parenteses_vazios()
            self.campo(registro, nome)
        elif t == "nome" and v == "SE":
            self.se()
        elif t == "nome" and v in FUNCOES:
            self.funcao(v)
        elif t == "nome" and v in CAMPOS_SOLTOS:
            self.posicao += 1
            self.parenteses_vazios()
            self.campo(CAMPOS_SOLTOS[v], v)
        elif t == "nome" and v in self.contexto.registros:
            self.referencia(v)
        elif t == "nome":
            raise ErroFormula(f"nome desconhecido {v!r}")
        else:
            raise ErroFormula("fórmula incompleta" if t is None else f"não esperava {v!r}")

    def fecha_sem_parentese(self):
        """A parenthesis left open is closed by the ENTAO, SENAO or FIM_SE of
        its SE, or by the end (P300 9: "SE (P300(3) + ... > P230(38) ENTAO")."""
        t, v, _ = self.atual()
        return t is None or (t == "nome" and v in ("ENTAO", "SENAO", "FIM_SE"))

    def parenteses_vazios(self):
        self.consome("simbolo", "(")
        self.consome("simbolo", ")")

    def campo(self, registro, nome):
        if nome not in self.contexto.campos.get(registro, ()):
            raise ErroFormula(f"o registro {registro} não tem o campo {nome}")
        self.emite(CAMPO, registro.encode("ascii"))
        self.emite_texto(nome)

    def se(self):
        self.consome("nome", "SE")
        self.expressao()
        self.consome("nome", "ENTAO")
        senao = self.desvio(DESVIA_SE_FALSO)
        self.expressao()
        fim = self.desvio(DESVIA)
        self.resolve(senao)
        if self.palavra("SENAO"):
            self.posicao += 1
            self.expressao()
        else:
            self.emite_numero("0")
        # The last FIM_SE may be missing at the very end (N660 3).
        if self.atual()[0] is not None:
            self.consome("nome", "FIM_SE")
        self.resolve(fim)

    def funcao(self, nome):
        self.posicao += 1
        numero, aridade = FUNCOES[nome]
        self.consome("simbolo", "(")
        if aridade == 1:
            self.expressao()
        self.consome("simbolo", ")")
        self.emite(FUNCAO, numero)

    def codigo_de_linha(self):
        t, v, _ = self.atual()
        if t not in ("numero", "texto") or not v.strip():
            raise ErroFormula(f"esperava o código de uma linha, encontrei {v!r}")
        self.posicao += 1
        return v.strip()

    def referencia(self, registro):
        """REG(code), REG(code:code), REG(code;period), REG(code;period:period)."""
        self.posicao += 1
        self.consome("simbolo", "(")
        codigos = [self.codigo_de_linha()]
        forma = 0
        if self.eh("simbolo", ":"):
            self.posicao += 1
            codigos.append(self.codigo_de_linha())
            forma |= FAIXA_CODIGOS
        if self.eh("simbolo", ";"):
            self.posicao += 1
            self.expressao()
            forma |= UM_PERIODO
            if self.eh("simbolo", ":"):
                self.posicao += 1
                self.expressao()
                forma = (forma & ~UM_PERIODO) | FAIXA_PERIODOS
        self.consome("simbolo", ")")
        self.emite(LINHA, registro.encode("ascii"), forma)
        for codigo in codigos:
            self.emite_texto(codigo)


def compila(texto, contexto):
    """The program of a formula as the spreadsheet writes it."""
    limpo = limpa(texto)
    if not limpo:
        raise ErroFormula("fórmula vazia")
    return Leitor(limpo, contexto).programa()


def referencias(programa):
    """(register, code, bound) of every line a program names, for the build's
    checks; `bound` is true for the ends of a code range, which need not be
    codes of the table (M300(6:"92.99"))."""
    saida, i = [], 0
    while programa[i] != FIM:
        opcode = programa[i]
        i += 1
        if opcode == NUMERO:
            i += 9
        elif opcode == TEXTO:
            i += 1 + programa[i]
        elif opcode == LINHA:
            registro, forma = programa[i:i + 4].decode("ascii"), programa[i + 4]
            i += 5
            for _ in range(2 if forma & FAIXA_CODIGOS else 1):
                codigo = programa[i + 1:i + 1 + programa[i]].decode("cp1252")
                saida.append((registro, codigo, bool(forma & FAIXA_CODIGOS)))
                i += 1 + programa[i]
        elif opcode == CAMPO:
            i += 4
            i += 1 + programa[i]
        elif opcode == FUNCAO:
            i += 1
        elif opcode in (DESVIA, DESVIA_SE_FALSO):
            i += 2
    return saida
