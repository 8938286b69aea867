"""Reads a layout catalogue (leiautes/ecf-NNNN.json; schema in
leiautes/README.md) into what the typed writers are generated from: every
register with its fields, each field with an ASCII identifier and a line
that documents it.

The same identifiers serve every language, so that a field has one name in
C, Python, C# and Pascal; a register whose identifiers clash stops the
generator instead of shifting a field."""
import json
import re
import unicodedata
from dataclasses import dataclass

# The 9900 lines are computed by the library: Grava_Registro("9900", NULL, 0).
CODIGO_9900 = "9900"

_TIPOS = {"C": "text", "N": "number", "NS": "signed number"}


class ErroCatalogo(Exception):
    pass


def identificador(nome):
    """The field's name as an identifier of every language: accents dropped,
    anything else but letters, digits and "_" made "_" ("NIF/CNPJ" ->
    "NIF_CNPJ", "NÍVEL" -> "NIVEL")."""
    sem_acentos = unicodedata.normalize("NFKD", nome).encode("ascii", "ignore").decode("ascii")
    texto = re.sub(r"[^A-Za-z0-9_]", "_", sem_acentos)
    if not texto or texto[0].isdigit():
        texto = "_" + texto
    return texto


@dataclass(frozen=True)
class Campo:
    numero: int  # from 1, the first field after REG
    nome: str  # as the catalogue writes it
    identificador: str
    tipo: str  # C, N or NS
    tamanho: object  # int, or None: no limit
    tamanho_fixo: bool
    decimais: object  # int or None
    data: bool
    obrigatorio: bool
    valores: tuple  # empty: no list
    incerto: bool
    # The count of a closer (0990 ... Y990, 9990) or of 9999: empty, the
    # library writes the computed one.
    calculado: bool

    @property
    def opcional(self):
        """May be left empty: not required, or computed when empty."""
        return self.calculado or not self.obrigatorio

    def descricao(self):
        """One line about the field: "N (number), exactly 8 digits, date
        ddmmaaaa; required"."""
        unidade = "character" if self.tipo == "C" else "digit"
        partes = [f"{self.tipo} ({_TIPOS[self.tipo]})"]
        if self.tamanho is None:
            partes.append("no size limit")
        else:
            medida = "exactly" if self.tamanho_fixo else "up to"
            plural = "" if self.tamanho == 1 else "s"
            partes.append(f"{medida} {self.tamanho} {unidade}{plural}")
        if self.decimais:
            partes.append(f"{self.decimais} decimals after a comma")
        if self.data:
            partes.append("date ddmmaaaa (dd/mm/aaaa accepted)")
        texto = ", ".join(partes)
        if self.calculado:
            texto += "; empty: the library writes the computed count"
        else:
            texto += "; required" if self.obrigatorio else "; optional"
        if self.valores:
            texto += "; values: " + ", ".join(self.valores)
        if self.incerto:
            texto += "; attributes inferred: a value failing them is written, with a warning"
        if self.nome != self.identificador:
            texto += f" (field {self.nome})"
        return texto


@dataclass(frozen=True)
class Registro:
    codigo: str
    nome: str
    nivel: int
    pai: object  # code, or None for 0000
    ocorrencia: str
    campos: tuple  # of Campo, REG left out

    @property
    def e_9900(self):
        return self.codigo == CODIGO_9900

    @property
    def parametros(self):
        """The fields the writer takes: none for 9900."""
        return () if self.e_9900 else self.campos

    def resumo(self):
        """"Level 3, under C040, occurrence 0:N"."""
        lugar = f"under {self.pai}" if self.pai else "the first register"
        return f"Level {self.nivel}, {lugar}, occurrence {self.ocorrencia}"


@dataclass(frozen=True)
class Leiaute:
    codigo: str  # "0012"
    ano_calendario: int
    registros: tuple  # of Registro, in file order


def _encerramento(dados):
    """A block's closer (level 1, X990) or 9999, as the library tells them."""
    return (dados["nivel"] == 1 and dados["codigo"][1:] == "990") or dados["codigo"] == "9999"


def _campo(registro, dados, encerramento):
    valores = tuple(dados.get("valores") or ())
    if any("*/" in v or "}" in v or "\n" in v for v in valores):
        raise ErroCatalogo(f"{registro}.{dados['nome']}: valor que os comentários não comportam")
    return Campo(
        numero=dados["n"] - 1,
        nome=dados["nome"],
        identificador=identificador(dados["nome"]),
        tipo=dados["tipo"],
        tamanho=dados.get("tamanho"),
        tamanho_fixo=bool(dados.get("tamanho_fixo")),
        decimais=dados.get("decimais"),
        data=bool(dados.get("data")),
        obrigatorio=bool(dados.get("obrigatorio")),
        valores=valores,
        incerto=bool(dados.get("incerto")),
        calculado=encerramento and dados["n"] == 2,
    )


def _registro(dados):
    codigo = dados["codigo"]
    if not re.fullmatch(r"[0-9A-Z]{4}", codigo):
        raise ErroCatalogo(f"código de registro ilegível: {codigo!r}")
    primeiro, *resto = dados["campos"]
    if primeiro["nome"] != "REG":
        raise ErroCatalogo(f"{codigo}: o primeiro campo não é REG")
    campos = tuple(_campo(codigo, c, _encerramento(dados)) for c in resto)
    if [c.numero for c in campos] != list(range(1, len(campos) + 1)):
        raise ErroCatalogo(f"{codigo}: campos fora de ordem")
    vistos = {}
    for campo in campos:
        # Pascal does not tell case apart.
        chave = campo.identificador.upper()
        if chave in vistos:
            raise ErroCatalogo(
                f"{codigo}: os campos {vistos[chave]} e {campo.nome} têm o mesmo identificador "
                f"{campo.identificador}"
            )
        vistos[chave] = campo.nome
    return Registro(codigo, dados["nome"], dados["nivel"], dados.get("pai"), dados["ocorrencia"],
                    campos)


def le_leiaute(texto):
    dados = json.loads(texto)
    codigo = dados["leiaute"]
    if not re.fullmatch(r"[0-9]{4}", codigo):
        raise ErroCatalogo(f"leiaute ilegível: {codigo!r}")
    registros = tuple(_registro(r) for r in dados["registros"])
    if len({r.codigo for r in registros}) != len(registros):
        raise ErroCatalogo(f"{codigo}: registro repetido")
    return Leiaute(codigo, dados["ano_calendario"], registros)
