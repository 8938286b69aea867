"""Grava_Registro for the typed writers of each layout (leiaute_NNNN.py)."""
from ._nativo import FUNCOES, NATIVAS
from .texto import para_1252


def grava(codigo, campos):
    """Writes one record with its field texts (str; None reads as empty),
    all of them: the typed writer passes exactly its register's fields. No
    fields is a null list, as 9900 takes it."""
    if not campos:
        return NATIVAS["Grava_Registro"](para_1252(codigo), None, 0)
    return FUNCOES["Grava_Registro"](codigo, campos, len(campos))
