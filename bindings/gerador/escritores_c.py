"""The C header of a layout's typed writers (fiscarel_NNNN.h): a static
inline function per register over Grava_Registro, which passes exactly the
register's field count, so that the ABI does not grow."""
import textwrap

# C's and C++'s: the header is included by both.
_RESERVADAS = set("""
auto break case char const continue default do double else enum extern float for goto if inline
int long register restrict return short signed sizeof static struct switch typedef union unsigned
void volatile while alignas alignof and and_eq asm bitand bitor bool catch char8_t char16_t
char32_t class compl concept consteval constexpr constinit const_cast co_await co_return
co_yield decltype delete dynamic_cast explicit export false friend mutable namespace new
noexcept not not_eq nullptr operator or or_eq private protected public reinterpret_cast
requires static_assert static_cast template this thread_local throw true try typeid typename
using virtual wchar_t xor xor_eq""".split())


def _nome(nome):
    return nome + "_" if nome in _RESERVADAS else nome


def _comentario(linhas, recuo=" * "):
    saida = []
    for linha in linhas:
        partes = textwrap.wrap(linha, 96, subsequent_indent="    ", break_on_hyphens=False) or [""]
        saida += [(recuo + p).rstrip() for p in partes]
    return saida


def _funcao(leiaute, registro):
    nome = f"Grava_{leiaute.codigo}_{registro.codigo}"
    parametros = registro.parametros
    documentacao = [f"@brief {registro.codigo}: {registro.nome}.", "",
                    f"{registro.resumo()}."]
    if registro.e_9900:
        documentacao.append(
            "Writes every 9900 line, computed by the library from the lines written: "
            'Grava_Registro("9900", NULL, 0).')
    else:
        documentacao.append(
            f'Grava_Registro("{registro.codigo}", fields, {len(parametros)}): every field is '
            "passed; NULL or \"\" leaves one empty.")
    documentacao += [f"@param {_nome(c.identificador)} {c.descricao()}." for c in parametros]
    documentacao.append("@return As Grava_Registro: FISCAREL_OK, FISCAREL_RECUSADO, "
                        "FISCAREL_ARGUMENTO_INVALIDO.")
    linhas = ["/**"] + _comentario(documentacao) + [" */"]
    if not parametros:
        linhas += [f"FISCAREL_EM_LINHA int32_t {nome}(void) {{",
                   f'  return Grava_Registro("{registro.codigo}", 0, 0);', "}"]
        return linhas
    n = len(parametros)
    nomes = [_nome(c.identificador) for c in parametros]
    assinatura = ", ".join(f"const char *{p}" for p in nomes)
    valores = ", ".join(nomes)
    cabecalho = f"FISCAREL_EM_LINHA int32_t {nome}({assinatura}) {{"
    campos = f"  const char *const fiscarel_campos_[{n}] = {{{valores}}};"
    # One parameter and one value a line once they do not fit in one.
    if len(cabecalho) > 100:
        cabecalho = (f"FISCAREL_EM_LINHA int32_t {nome}(\n    "
                     + ",\n    ".join(f"const char *{p}" for p in nomes) + ") {")
    if len(campos) > 100:
        campos = (f"  const char *const fiscarel_campos_[{n}] = {{\n      "
                  + ",\n      ".join(nomes) + "};")
    linhas += [
        cabecalho,
        campos,
        f'  return Grava_Registro("{registro.codigo}", fiscarel_campos_, {n});',
        "}",
    ]
    return linhas


def gera(leiaute, origem):
    guarda = f"FISCAREL_{leiaute.codigo}_H"
    exemplo = leiaute.registros[1] if len(leiaute.registros) > 1 else leiaute.registros[0]
    linhas = [
        "/*",
        f" * Fiscarel: the typed writers of Leiaute {leiaute.codigo} (ECF, ano-calendário "
        f"{leiaute.ano_calendario}).",
        f" * Generated from {origem} by bindings/gerador at build time; do not edit.",
        " */",
        f"/** @file fiscarel_{leiaute.codigo}.h",
        f" * @brief Typed writers of Leiaute {leiaute.codigo}: one function per register.",
        " *",
        f' * In a run opened by Inicia_ECF(output, tables, "{leiaute.codigo}"), each function',
        " * writes one record of its register with Grava_Registro, its parameters the",
        " * register's fields (REG left out) named as the layout names them, so that a",
        " * call cannot give a wrong number of fields. Texts are Windows-1252; NULL reads",
        " * as empty. The functions are static inline: the library exports nothing more.",
        " *",
        " * @code",
        f' * Inicia_ECF("/tmp/saida", "/usr/share/fiscarel/tabelas", "{leiaute.codigo}");',
        f" * Grava_{leiaute.codigo}_{exemplo.codigo}("
        + ", ".join('"..."' for _ in exemplo.parametros) + ");",
        " * ... one call per record, in file order ...",
        f" * Grava_{leiaute.codigo}_9900();     (every 9900 line, computed)",
        f' * Grava_{leiaute.codigo}_9990("");   (an empty count is computed)',
        f' * Grava_{leiaute.codigo}_9999("");',
        " * Finaliza_SPED();",
        " * @endcode",
        " */",
        f"#ifndef {guarda}",
        f"#define {guarda}",
        "",
        '#include "fiscarel.h"',
        "",
        "#ifndef FISCAREL_EM_LINHA",
        "#if defined(__cplusplus) || (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 199901L)",
        "#define FISCAREL_EM_LINHA static inline",
        "#else /* MSVC's C before C11 knows only __inline */",
        "#define FISCAREL_EM_LINHA static __inline",
        "#endif",
        "#endif",
        "",
        "#ifdef __cplusplus",
        'extern "C" {',
        "#endif",
        "",
    ]
    for registro in leiaute.registros:
        linhas += _funcao(leiaute, registro) + [""]
    linhas += ["#ifdef __cplusplus", "}", "#endif", "", f"#endif /* {guarda} */"]
    return "\n".join(linhas) + "\n"
