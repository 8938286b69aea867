"""The catalogue of writers as Python objects: every register with its fields."""
import enum
from dataclasses import dataclass

from ._nativo import FUNCOES


class TipoCampo(enum.IntEnum):
    TEXTO = 1
    NUMERO = 2
    DATA = 3  # typed dd/mm/aaaa in the writers' arguments


@dataclass(frozen=True)
class Campo:
    numero: int  # from 1, in line order
    tipo: TipoCampo
    maximo: int
    descricao: str


@dataclass(frozen=True)
class Registro:
    codigo: str
    campos: tuple

    def escritor(self):
        """The writer of this register: Registro<code>(field texts...)."""
        return FUNCOES["Registro" + self.codigo]


def registro(codigo):
    """The register of a code ("C050"), or None when it has no writer."""
    quantidade = FUNCOES["Info_Quantidade_Campos"](codigo)
    if quantidade < 0:
        return None
    campos = tuple(
        Campo(
            n,
            TipoCampo(FUNCOES["Info_Tipo_Campo"](codigo, n)),
            FUNCOES["Info_Maximo_Campo"](codigo, n),
            FUNCOES["Info_Descricao_Campo"](codigo, n),
        )
        for n in range(1, quantidade + 1)
    )
    return Registro(codigo, campos)


def registros():
    """Every register, in file order."""
    codigos = map(FUNCOES["Info_Codigo_Registro"], range(FUNCOES["Info_Quantidade_Registros"]()))
    return [registro(codigo) for codigo in codigos]
