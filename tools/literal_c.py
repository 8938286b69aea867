"""The C string literals of the generated sources."""


def literal(texto):
    """A C string literal holding the Windows-1252 bytes of the text."""
    partes = []
    for byte in texto.encode("cp1252"):
        if byte in (0x22, 0x5C):
            partes.append("\\" + chr(byte))
        elif 0x20 <= byte < 0x7F:
            partes.append(chr(byte))
        else:
            partes.append(f"\\{byte:03o}")
    return '"' + "".join(partes) + '"'
