# Lists the functions that include/fiscarel.h exports, one per line:
# name, convention (stdcall or c) and the bytes of its arguments on 32-bit x86
# (what stdcall puts after the "@" of the decorated name).
# Usage: awk -f scripts/prototipos.awk include/fiscarel.h
/^[[:space:]]*#/ { next }
/FISCAREL_API/ { declaracao = ""; lendo = 1 }
lendo {
  declaracao = declaracao " " $0
  if (index($0, ";") == 0) next
  lendo = 0
  abre = index(declaracao, "(")
  antes = substr(declaracao, 1, abre - 1)
  sub(/[[:space:]]+$/, "", antes)
  nome = antes
  sub(/.*[^A-Za-z0-9_]/, "", nome)
  convencao = antes ~ /FISCAREL_CALL/ ? "stdcall" : "c"
  argumentos = substr(declaracao, abre + 1)
  sub(/\).*/, "", argumentos)
  gsub(/^[[:space:]]+|[[:space:]]+$/, "", argumentos)
  bytes = 0
  if (argumentos != "" && argumentos != "void") {
    n = split(argumentos, partes, ",")
    for (i = 1; i <= n; i++)
      bytes += partes[i] ~ /(int64_t|double)[[:space:]]+[A-Za-z_0-9]+[[:space:]]*$/ && partes[i] !~ /\*/ ? 8 : 4
  }
  print nome, convencao, bytes
}
