"""Windows-1252 at the boundary: every text the library reads or answers."""


def para_1252(valor):
    """A str as the library reads it; bytes and None (read as empty) pass as
    they are. A character Windows-1252 lacks raises UnicodeEncodeError."""
    if valor is None or isinstance(valor, bytes):
        return valor
    if not isinstance(valor, str):
        raise TypeError(f"texto esperado (str), recebido {type(valor).__name__}")
    return valor.encode("cp1252")


def de_1252(valor):
    """A text from the library as str; None stays None. The five bytes
    Windows-1252 leaves undefined become U+FFFD."""
    return None if valor is None else valor.decode("cp1252", errors="replace")
