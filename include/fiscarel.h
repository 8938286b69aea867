/*
 * Fiscarel: writes the SPED ECF file (Escrituração Contábil Fiscal) register
 * by register.
 *
 * A run: Inicia_ECF(output folder, folder of the reference tables, layout),
 * one Grava_Registro call per line in file order (0000 ... 9999), then
 * Finaliza_SPED. A run of the classic layout (Inicia_SPED) is written instead
 * by one writer per register (Registro0000 ... Registro9999). Each writer
 * returns 0 (FISCAREL_OK) when its line was appended to SPEDECF.txt and -1
 * (FISCAREL_RECUSADO) when it was rejected (diagnostics in erro.txt) or no
 * run is open. Validators return 1 (valid) or 0 (invalid).
 *
 * The header follows a run: opening and ending it, writing its lines, the
 * findings, the layouts and their fields, the dynamic tables and their
 * calculation, the validators; the classic writers and the older entry
 * points come last.
 *
 * Every text is single-byte Windows-1252; a null text is read as empty. A
 * query that answers a text answers null when its index is out of range or
 * its code or name unknown; "" is a text that exists but is empty. The
 * library keeps no pointer it was given but the message handler and its
 * context, and lets no exception escape.
 *
 * Calls from several threads are serialised: every export holds one lock of
 * the library while it runs, so a call never sees another one half done. The
 * lock is recursive: the message handler may call the library. There is one
 * run per process, not one per thread: lines written from several threads
 * during a run go into it in the order the calls take the lock.
 */
#ifndef FISCAREL_H
#define FISCAREL_H

#include <stdint.h>

#if defined(_WIN32)
#define FISCAREL_CALL __stdcall
#if defined(FISCAREL_BUILD)
#define FISCAREL_API __declspec(dllexport)
#elif defined(FISCAREL_ESTATICA) /* linked with the static library */
#define FISCAREL_API
#else
#define FISCAREL_API __declspec(dllimport)
#endif
#else
#define FISCAREL_CALL
#define FISCAREL_API __attribute__((visibility("default")))
#endif

/* Results of the run and writer calls; each function below says which it
 * answers. */
#define FISCAREL_OK 0
/* The line was rejected or no run is open; Inicia_ECF and Inicia_SPED: a run
 * is already open. */
#define FISCAREL_RECUSADO (-1)
/* Inicia_ECF and Inicia_SPED: a folder or reference table is missing, or an
 * old output file could not be removed. */
#define FISCAREL_FALHA_ARQUIVOS (-2)
/* An unknown register code or layout, or a wrong number of fields: nothing
 * was done. */
#define FISCAREL_ARGUMENTO_INVALIDO (-3)

/* The version of this header and of the library, 1.10; Info_Versao answers
 * FISCAREL_VERSAO (110). The library's build refuses a header whose version
 * differs from the project's. */
#define FISCAREL_VERSAO_MAIOR 1
#define FISCAREL_VERSAO_MENOR 10
#define FISCAREL_VERSAO (FISCAREL_VERSAO_MAIOR * 100 + FISCAREL_VERSAO_MENOR)

#ifdef __cplusplus
extern "C" {
#endif

/* ---- the run ----
 * The message handler, the version, opening and ending a run, and how its
 * files are written. */

/* Receives every user-facing message of the library (Windows-1252 text). */
typedef void(FISCAREL_CALL *Tratador_Mensagem)(const char *texto);

/* The same with a pointer of the caller's, handed back untouched with every
 * message, so that the handler needs no global variable. */
typedef void(FISCAREL_CALL *Tratador_Mensagem_Contexto)(const char *texto, void *contexto);

/* Installs the message sink; null restores the default (standard error as
 * UTF-8 on Linux, a blocking message box on Windows). There is one sink:
 * installing either kind of handler replaces the other. */
FISCAREL_API void FISCAREL_CALL Define_Tratador_Mensagem(Tratador_Mensagem tratador);
FISCAREL_API void FISCAREL_CALL
Define_Tratador_Mensagem_Contexto(Tratador_Mensagem_Contexto tratador, void *contexto);

/* The library's version number: FISCAREL_VERSAO (110). */
FISCAREL_API int32_t FISCAREL_CALL Info_Versao(void);

/* Opens a run of a layout: "0008" to "0012" start a catalogue run, written
 * with Grava_Registro (see "writing a return" below); "0001" to "0004" start
 * the classic run exactly as Inicia_SPED. 0: opened. -1: a run is already
 * open (nothing changes). -2: the output or input folder is missing (an
 * empty or null text names no folder), or one of cfop.res, municipio.res,
 * ncm.res and pais.res is missing (or is not a regular file), or an old
 * output file could not be removed (the message says which; no run is open,
 * and no old output was removed). -3: any other layout (a message names the
 * supported ones; no run is opened). */
FISCAREL_API int32_t FISCAREL_CALL Inicia_ECF(const char *diretorio_saida,
                                              const char *diretorio_entrada, const char *leiaute);

/* Opens a run of the classic layout, written with the writers RegistroXXXX
 * (the last section); answers as Inicia_ECF, -3 aside. */
FISCAREL_API int32_t FISCAREL_CALL Inicia_SPED(const char *diretorio_saida,
                                               const char *diretorio_entrada);

/* The layout of the open run ("0012"); "" in a classic run or with no run. */
FISCAREL_API const char *FISCAREL_CALL Info_Leiaute_Geracao(void);

/* Ends the run and writes log.txt; does nothing without an open run. */
FISCAREL_API void FISCAREL_CALL Finaliza_SPED(void);

/* Whether the last run was concluded. 1: Finaliza_SPED concluded it (every
 * stage of its end done) and every output was written. -1: it was not: a
 * write of the run failed (Info_Registros_Nao_Gravados and the messages
 * tell which), or a call failed inside (memory exhausted), which the message
 * handler was told: that call answered as a rejection or did nothing, and
 * the run was ended where it stopped, its memory given back, the calls that
 * had answered 0 written and log.txt not; the next calls find no run open.
 * 0: a run is open, or none has been run. */
FISCAREL_API int32_t FISCAREL_CALL Info_Geracao_Concluida(void);

/* Write modes of Define_Modo_Gravacao. */
#define FISCAREL_GRAVACAO_LINHA 0   /* each line appended on its own (the default) */
#define FISCAREL_GRAVACAO_LOTE 1    /* lines gathered in memory, appended in large writes */
#define FISCAREL_GRAVACAO_NENHUMA 2 /* a check only: no file is created, removed or written */

/* How the runs that start from now on write their files; it stays until
 * changed. 0: set. -1: a run is open (its files are already being written
 * in its mode; a message says so, nothing changes). -3: an unknown mode (a
 * message names the modes). Calls answer the same in every mode but for
 * what each mode says below of failed writes and of the output folder, and
 * a run leaves the same files whether it wrote them line by line or
 * batched.
 *
 * FISCAREL_GRAVACAO_LINHA (the default): every accepted line is appended to
 * SPEDECF.txt on its own (open, write, close), and so is every diagnostics
 * block to erro.txt. A writer that answered 0 has its line in the file; a
 * line that cannot be written whole is taken back and its call answers -1.
 *
 * FISCAREL_GRAVACAO_LOTE: SPEDECF.txt and erro.txt gather in memory and are
 * appended in large writes: by the call that leaves 64 KiB or more waiting,
 * and by Finaliza_SPED, before log.txt; the library never reads them in
 * between. A writer's 0 means its line passed its checks and waits in
 * memory. Each write is all or nothing: one that fails (disk full, an I/O
 * error, a failed close) is taken back whole, the call that made it answers
 * -1, and every writer call whose lines it held counts as not written: an
 * error in log.txt, in the 9900 and 9999 counts and in
 * Info_Registros_Nao_Gravados; the message handler is told. A process that
 * ends without Finaliza_SPED loses what waits in memory, never what was
 * written before; one that dies during a write may leave part of that
 * write at the end of the file.
 *
 * FISCAREL_GRAVACAO_NENHUMA: a run that only checks: SPEDECF.txt, erro.txt
 * and log.txt are neither created nor removed nor written, and the output
 * folder is not looked at (it may be empty); the reference tables are still
 * needed. */
FISCAREL_API int32_t FISCAREL_CALL Define_Modo_Gravacao(int32_t modo);

/* Writer calls of the open run (or, with none open, of the run Finaliza_SPED
 * ended last) whose lines passed their checks but could not be written to
 * SPEDECF.txt: each counted as an error in log.txt. Line by line, a call
 * that answered -1 for it; batched, also every call whose lines waited in a
 * write that failed, though it had answered 0. */
FISCAREL_API int32_t FISCAREL_CALL Info_Registros_Nao_Gravados(void);

/* Diagnostics blocks (one per register: its errors and observations, or
 * the notes on the files a run replaced) the open run (or the run
 * Finaliza_SPED ended last) produced for erro.txt, whether written, waiting
 * in memory or, in a run that writes nothing, dropped: a call that raised it
 * left a block about itself or about the structure it closed. */
FISCAREL_API int32_t FISCAREL_CALL Info_Blocos_Diagnostico(void);

/* ---- writing a return ----
 * A run of a catalogue layout (Leiaute 8 to 12) gives every record to
 * Grava_Registro: its code (the four characters of the register, "C050")
 * and its field texts without REG, in layout order. A Leiaute 12 run:
 *
 *   Inicia_ECF("/tmp/saida", "/opt/fiscarel/tabelas", "0012");
 *   const char *c0000[] = {"LECF", "0012", "24513687000127",
 *                          "SERRA AZUL DISTRIBUIDORA DE ALIMENTOS LTDA", "0", "0", "", "",
 *                          "01012025", "31122025", "N", "", "1"};
 *   Grava_Registro("0000", c0000, 13);   (trailing empty fields may be left out)
 *   const char *c0001[] = {"0"};
 *   Grava_Registro("0001", c0001, 1);
 *   ... one call per line, in file order ...
 *   Grava_Registro("9900", NULL, 0);     (the 9900 lines are computed)
 *   const char *vazio[] = {""};
 *   Grava_Registro("9990", vazio, 1);    (an empty count is computed)
 *   Grava_Registro("9999", vazio, 1);
 *   Finaliza_SPED();                     (the validation rules, then log.txt)
 */

/* Writes one record. In a run of a catalogue layout (Inicia_ECF with "0008"
 * to "0012") it is the writer of every register; its field texts may stop
 * before trailing fields, which then read as empty. Each field is checked
 * against the layout (blanks at both ends dropped; dates ddmmaaaa or
 * dd/mm/aaaa, written ddmmaaaa) and the record's position against the
 * structure; every fault is a finding (see "findings" below). An import error
 * rejects the line (-1; its block in erro.txt names the input line and traces
 * its fields); warnings and validation errors leave it written (0). A field
 * whose attributes the layout's catalogue could only infer (Leiautes 9 and
 * 10) is never an error: a value failing them is written as given, with a
 * warning ("atributo inferido para o leiaute 0009"). -3 (nothing written or
 * counted): a code the layout does not have, more fields than the register
 * has, or fields given to 9900. Grava_Registro("9900", NULL, 0) writes every
 * 9900 line. A closer (0990 ... Y990) or 9990/9999 with an empty count gets
 * the computed one; a closer's count must be the number of records given for
 * its block, rejected or not (as the official program counts the block's
 * lines in the file), or the closer is rejected; the file gets the count of
 * the records written. 9990 and 9999 are always written with the computed
 * count (a different one is a warning: the official program rebuilds block
 * 9). 9990 counts every line of block 9, the 9999 included.
 * Otherwise (a classic run, or none open) it calls the writer of the code
 * (RegistroXXXX, the last section) with `quantidade` field texts, exactly as
 * its own export would: 0 written, -1 rejected or no run open; -3 when the
 * code is unknown or `quantidade` is not its number of fields (nothing is
 * done). */
FISCAREL_API int32_t FISCAREL_CALL Grava_Registro(const char *codigo, const char *const *campos,
                                                  int32_t quantidade);

/* Grava_Registro for the record of input line `linha` (from 1), which its
 * findings carry; a negative `linha` is a record of no input line (the
 * caller's own, computed), whose findings carry none. Grava_Registro (and 0
 * here) numbers each record by its place among the records given in the run. */
FISCAREL_API int32_t FISCAREL_CALL Grava_Registro_Linha(const char *codigo,
                                                        const char *const *campos,
                                                        int32_t quantidade, int32_t linha);

/* ---- findings ----
 * Every fault found in a return is a finding: the input line it is about (0
 * when none), the register, the field (its layout name and number, from 1;
 * "" and 0 when none), the value, the rule (a stable name, the manual's
 * REGRA_... where it has one), the message (Windows-1252), the stage and the
 * severity, and the line of the finding it follows from (0 when none). As in
 * the official program, an import error (line form, fields, structure, block
 * totals) keeps the file from being imported; a validation error (content: a
 * required register missing, a period that ends before it starts) keeps it
 * from being sent; warnings do neither.
 * A catalogue run finds all of them; a classic run gives its writers' errors
 * and observations as import errors and warnings. The findings of the last
 * call (a writer, Grava_Registro*, Registra_*, or Finaliza_SPED with what the
 * end of the run finds) stay readable until the next such call; texts stay
 * valid until then. */
#define FISCAREL_ETAPA_IMPORTACAO 1
#define FISCAREL_ETAPA_VALIDACAO 2
#define FISCAREL_GRAVIDADE_ERRO 1
#define FISCAREL_GRAVIDADE_AVISO 2

/* Number of findings of the last call, and finding `indice` (from 0) of
 * them: 0 or null out of range. */
FISCAREL_API int32_t FISCAREL_CALL Info_Quantidade_Achados(void);
FISCAREL_API int32_t FISCAREL_CALL Info_Achado_Linha(int32_t indice);
FISCAREL_API const char *FISCAREL_CALL Info_Achado_Registro(int32_t indice);
FISCAREL_API const char *FISCAREL_CALL Info_Achado_Campo(int32_t indice);
FISCAREL_API int32_t FISCAREL_CALL Info_Achado_Numero_Campo(int32_t indice);
FISCAREL_API const char *FISCAREL_CALL Info_Achado_Valor(int32_t indice);
FISCAREL_API const char *FISCAREL_CALL Info_Achado_Regra(int32_t indice);
FISCAREL_API const char *FISCAREL_CALL Info_Achado_Mensagem(int32_t indice);
FISCAREL_API int32_t FISCAREL_CALL Info_Achado_Etapa(int32_t indice);
FISCAREL_API int32_t FISCAREL_CALL Info_Achado_Gravidade(int32_t indice);
FISCAREL_API int32_t FISCAREL_CALL Info_Achado_Causa(int32_t indice);

/* Findings of the open run (or of the last one, once it has ended) of a
 * stage and a severity; 0 counts every stage or severity; -1 for any other
 * value. */
FISCAREL_API int32_t FISCAREL_CALL Info_Total_Achados(int32_t etapa, int32_t gravidade);

/* An input line the caller could not give as a record (its form, its code
 * or its number of fields is wrong): one import error of line `linha` about
 * register `codigo` (as far as the line tells it). In a catalogue run the
 * line also counts among the records of its block (by the code's first
 * character; with no code, of the block being read), opens no scope, and
 * the registers then left without their parent are findings caused by it,
 * as is a required register missing from the scope the line stood in when
 * the line was of its code or told none. 0 registered; -1 no run open. */
FISCAREL_API int32_t FISCAREL_CALL Registra_Linha_Ilegivel(int32_t linha, const char *codigo,
                                                           const char *regra, const char *mensagem);

/* A finding of the caller's own about its input (a blank line, its own
 * rule), counted with the run's and, in a catalogue run, written to
 * erro.txt. `etapa` and `gravidade` as above. 0 registered; -1 no run
 * open; -3 an unknown stage or severity. */
FISCAREL_API int32_t FISCAREL_CALL Registra_Achado(int32_t linha, const char *registro,
                                                   const char *campo, int32_t numero_campo,
                                                   const char *valor, const char *regra,
                                                   const char *mensagem, int32_t etapa,
                                                   int32_t gravidade, int32_t causa);

/* Structure errors of the open catalogue run so far (import errors, each
 * rejecting its record): a register out of place (its parent is not the
 * register above it, its block is out of the layout's order, its block does
 * not start with the opener, it comes after 9999, the file does not start
 * with 0000) or beyond its occurrence. A required register missing is a
 * validation error, a block without its closer and no 9999 are warnings
 * (see Info_Total_Achados). 0 in a classic run or with no run. */
FISCAREL_API int32_t FISCAREL_CALL Info_Erros_Estrutura(void);

/* ---- catalogue layouts (Leiaute 8 to 12) ----
 * The layouts of the years still open to rectification and of the year in
 * force are compiled into the library from their catalogues.
 * Registers are listed in file order; fields are numbered from 1, the first
 * field after REG. Texts are Windows-1252 and stay valid while the library is
 * loaded. */

/* How many validation rules apply to a layout: the content rules of the
 * official program (registers its parameters require or forbid, sums and
 * balances across registers, signatories) that a catalogue run checks as it
 * ends, its findings those of Finaliza_SPED (stage validation). Leiaute 12's
 * rules, applied to Leiaute 11 where its registers and fields are the same;
 * 0 for a catalogue layout without them (0008 to 0010); -1 for any other
 * code (the classic layouts included). */
FISCAREL_API int32_t FISCAREL_CALL Leiaute_Quantidade_Regras_Validacao(const char *leiaute);

/* Number of catalogue layouts and the code of layout `indice` (from 0, oldest
 * first); null out of range. */
FISCAREL_API int32_t FISCAREL_CALL Info_Quantidade_Leiautes(void);
FISCAREL_API const char *FISCAREL_CALL Info_Codigo_Leiaute(int32_t indice);

/* Registers of a layout: their number (-1 for an unknown layout), the code of
 * register `indice` (from 0), its title, level, parent ("" for 0000) and
 * occurrence ("1:1", "0:N", "0:12"); null or -1 when there is no such
 * register. */
FISCAREL_API int32_t FISCAREL_CALL Leiaute_Quantidade_Registros(const char *leiaute);
FISCAREL_API const char *FISCAREL_CALL Leiaute_Codigo_Registro(const char *leiaute, int32_t indice);
FISCAREL_API const char *FISCAREL_CALL Leiaute_Nome_Registro(const char *leiaute,
                                                             const char *codigo);
FISCAREL_API int32_t FISCAREL_CALL Leiaute_Nivel_Registro(const char *leiaute, const char *codigo);
FISCAREL_API const char *FISCAREL_CALL Leiaute_Pai_Registro(const char *leiaute,
                                                            const char *codigo);
FISCAREL_API const char *FISCAREL_CALL Leiaute_Ocorrencia_Registro(const char *leiaute,
                                                                   const char *codigo);

/* Fields of a register: their number (-1 for an unknown register), and of
 * field `campo` its name, type ("C" text, "N" unsigned number, "NS" signed
 * number), size (0: no limit), exact-size flag, decimals, date flag and
 * required flag; null or -1 when there is no such field. */
FISCAREL_API int32_t FISCAREL_CALL Leiaute_Quantidade_Campos(const char *leiaute,
                                                             const char *codigo);
FISCAREL_API const char *FISCAREL_CALL Leiaute_Nome_Campo(const char *leiaute, const char *codigo,
                                                          int32_t campo);
FISCAREL_API const char *FISCAREL_CALL Leiaute_Tipo_Campo(const char *leiaute, const char *codigo,
                                                          int32_t campo);
FISCAREL_API int32_t FISCAREL_CALL Leiaute_Tamanho_Campo(const char *leiaute, const char *codigo,
                                                         int32_t campo);
FISCAREL_API int32_t FISCAREL_CALL Leiaute_Tamanho_Fixo(const char *leiaute, const char *codigo,
                                                        int32_t campo);
FISCAREL_API int32_t FISCAREL_CALL Leiaute_Decimais_Campo(const char *leiaute, const char *codigo,
                                                          int32_t campo);
FISCAREL_API int32_t FISCAREL_CALL Leiaute_Data_Campo(const char *leiaute, const char *codigo,
                                                      int32_t campo);
FISCAREL_API int32_t FISCAREL_CALL Leiaute_Obrigatorio_Campo(const char *leiaute,
                                                             const char *codigo, int32_t campo);

/* The valid values of a field: how many (0 when the layout gives no list) and
 * value `indice` (from 0); -1 or null when there is no such field or value. */
FISCAREL_API int32_t FISCAREL_CALL Leiaute_Quantidade_Valores(const char *leiaute,
                                                              const char *codigo, int32_t campo);
FISCAREL_API const char *FISCAREL_CALL Leiaute_Valor_Campo(const char *leiaute, const char *codigo,
                                                           int32_t campo, int32_t indice);

/* ---- dynamic tables (Leiaute 11 and 12) ----
 * The Receita's "Tabelas Dinâmicas" of each layout, compiled into the
 * library: the referential charts (L100A, L300A, P150B, U100E...), the
 * e-Lalur and e-Lacs (M300A, M350R...), the tax computations (N500 ... N670,
 * P130 ... P500, T120 ... T181, U180, U182), the X and Y tables and the Part B
 * tables (PARTEB_PADRAO, PARTEB_PARTEA). Tables and rows are in the
 * spreadsheet's order, numbered from 0. Texts are Windows-1252 and stay
 * valid while the library is loaded; descriptions carry their blanks as one
 * space. */

/* Number of tables of a layout ("0012"; -1 for a layout without them) and
 * the name of table `indice` ("M300A"); null out of range. */
FISCAREL_API int32_t FISCAREL_CALL Tabela_Dinamica_Quantidade(const char *leiaute);
FISCAREL_API const char *FISCAREL_CALL Tabela_Dinamica_Nome(const char *leiaute, int32_t indice);

/* The spreadsheet the layout's tables come from: "planilha: NOME\nsha256:
 * ...\n"; null for a layout without tables. */
FISCAREL_API const char *FISCAREL_CALL Tabela_Dinamica_Origem(const char *leiaute);

/* A table's description (from the spreadsheet's index), its register
 * ("M300"; "" for the PARTEB_ tables), its number of rows and of columns;
 * null or -1 for an unknown table. */
FISCAREL_API const char *FISCAREL_CALL Tabela_Dinamica_Descricao(const char *leiaute,
                                                                 const char *tabela);
FISCAREL_API const char *FISCAREL_CALL Tabela_Dinamica_Registro(const char *leiaute,
                                                                const char *tabela);
FISCAREL_API int32_t FISCAREL_CALL Tabela_Dinamica_Quantidade_Linhas(const char *leiaute,
                                                                     const char *tabela);
FISCAREL_API int32_t FISCAREL_CALL Tabela_Dinamica_Quantidade_Colunas(const char *leiaute,
                                                                      const char *tabela);

/* The name of column `indice` of a table, in the spreadsheet's order:
 * CODIGO, DESCRICAO, DT_INI, DT_FIM (ddmmaaaa; empty: no end), TIPO (S
 * synthetic, A analytic; R label, E typed by the company, CA calculated and
 * changeable, CNA calculated), FORMATO (N, NS, LD list, T text, TD table,
 * D date), FORMULA (the formula as the spreadsheet writes it, or the values
 * of a list), TIPO_LANC, ORIENTACOES, RELAC, CONTA_SUPERIOR, NIVEL,
 * NATUREZA, ORDEM, TRIBUTO, NOME_CONTA, RELACIONAMENTO, COD_QUALIF; null out
 * of range. */
FISCAREL_API const char *FISCAREL_CALL Tabela_Dinamica_Nome_Coluna(const char *leiaute,
                                                                   const char *tabela,
                                                                   int32_t indice);

/* The value of column `coluna` (one of the names above) of row `linha`; ""
 * when the table lacks the column or the cell is empty; null for an unknown
 * table, row or column name. */
FISCAREL_API const char *FISCAREL_CALL Tabela_Dinamica_Valor(const char *leiaute,
                                                             const char *tabela, int32_t linha,
                                                             const char *coluna);

/* The row of a code: the first row of `codigo` in force on `data`
 * (ddmmaaaa; empty or null: any date); -1 when there is none or the date is
 * not ddmmaaaa. Codes are as the spreadsheet writes them ("3.01", "20.01",
 * "1000"). */
FISCAREL_API int32_t FISCAREL_CALL Tabela_Dinamica_Linha(const char *leiaute, const char *tabela,
                                                         const char *codigo, const char *data);

/* The tables of a register ("M300") that apply to a company: table `indice`
 * (from 0) of those chosen by 0010.COD_QUALIF_PJ (01 A, 02 B, 03 C; with
 * 0020.IND_ATIV_RURAL "S" the rural table R follows A), by 0010.TIP_ENT for
 * U100 and U150 (11 B, 12 C, 06 D, 15 E, any other A) and by X370.METODO for
 * X375 (PRL A, MCL B, MLT C, MDL D, PIC E); fields a register does not use
 * are ignored. Null when `indice` is past the last, or none applies. */
FISCAREL_API const char *FISCAREL_CALL Tabela_Dinamica_Aplicavel(
    const char *leiaute, const char *registro, const char *cod_qualif_pj, const char *tip_ent,
    const char *ind_ativ_rural, const char *metodo, int32_t indice);

/* ---- the lines of the dynamic tables in a run (Leiaute 11 and 12) ----
 * A catalogue run of a layout with dynamic tables checks each line of a
 * table register (L100 ... Y681) against the table that applies to the
 * company (from block 0) in the line's period: the findings of its call,
 * warnings of stage import, as the official program acts on such a line
 * while it imports the file: a code the table lacks (REGRA_LINHA_DESPREZADA:
 * the program drops the line; the file still gets it), a description or a
 * chart's account type other than the table's (REGRA_LINHA_ATUALIZADA), a
 * label line (type R) with a value (ROTULO_COM_VALOR), a line ahead of one
 * the table puts before it (LINHA_FORA_DE_ORDEM). A code twice in a period
 * is the validation stage's REGRA_DUPLICIDADE_DESPREZADA. As the run ends,
 * each calculated line (CA, CNA) given with a value other than its formula's
 * is a warning of Finaliza_SPED (LINHA_CALCULADA_DIFERENTE), with both
 * values; the program keeps the value of a CA line and redoes a CNA one.
 * Values are exact decimals, rounded half away from zero to the cent per
 * line. Periods are the codes of PER_APUR: "A00" the year, "A01" to "A12"
 * the months, "T01" to "T04" the quarters; the months of V030 and Y680 are
 * "A01" to "A12"; the X and Y tables are of the year, "A00". */

/* Modes of Define_Calculo. */
#define FISCAREL_CALCULO_NENHUM 0 /* the lines go as given (the default) */
#define FISCAREL_CALCULO_LINHAS 1 /* the calculated lines are written too */

/* Whether the runs that start from now on write the calculated lines; it
 * stays until changed. 0: set. -1: a run is open (nothing changes; a message
 * says so). -3: an unknown mode.
 * With FISCAREL_CALCULO_LINHAS, in a catalogue run of a layout with dynamic
 * tables, the lines of a table register in a period, with the records under
 * each (M305 ... M315 under M300), wait until a record that is not theirs
 * (or Finaliza_SPED); then they are written in table order together with
 * every calculated line (CA, CNA) of the register's applicable tables in
 * force in the period, with the table's description and the computed value:
 * the file carries what the program will show. A CA line given with a value
 * keeps it; a CNA line given gets the computed value. A writer's 0 for a
 * waiting line means it passed its checks, as in batched writing; a write
 * that fails later counts its lines as not written. Other runs are not
 * touched. */
FISCAREL_API int32_t FISCAREL_CALL Define_Calculo(int32_t modo);

/* The value the formula of line `codigo` of register `registro` gives in
 * period `periodo` ("T01") from the lines the open run has received, for a
 * caller that fills the calculated lines it writes: the period being written
 * or one already closed; for a register repeated under several records of a
 * period (V100 under each V010), the lines of the last such record.
 * 0: computed, read it from Info_Valor_Calculado ("1234,56", two decimals
 * for an amount). -1: not now: no catalogue run of a layout with dynamic
 * tables is open, the return does not have the period, or the formula fails
 * (a division by zero). -3: no table of the register applies to the company,
 * or the code is not a row with a formula of the applicable tables.
 * Info_Motivo_Calculo says why (Windows-1252); both texts stay valid until
 * the next call. */
FISCAREL_API int32_t FISCAREL_CALL Calcula_Linha(const char *registro, const char *periodo,
                                                 const char *codigo);
FISCAREL_API const char *FISCAREL_CALL Info_Valor_Calculado(void);
FISCAREL_API const char *FISCAREL_CALL Info_Motivo_Calculo(void);

/* Lines of the register the open run (or the last one) added: calculated
 * lines no call gave, written under FISCAREL_CALCULO_LINHAS. */
FISCAREL_API int32_t FISCAREL_CALL Info_Linhas_Calculadas(const char *registro);

/* The taxes due that the last catalogue run of a layout with dynamic tables
 * computed as it ended, one per line of tax to pay, for each period of the
 * return: IRPJ and CSLL of the lucro real (N630 and N670, the year or a
 * quarter), of the presumido (P300, P500), of the arbitrado (T150, T181) and
 * of the immune and exempt (U180, U182), as the program computes them. Read
 * after Finaliza_SPED, until the next run starts: how many, and of entry
 * `indice` (from 0) the register, the period, the line's code, its
 * description and its value ("-11550,00"); null out of range. */
FISCAREL_API int32_t FISCAREL_CALL Info_Quantidade_Calculados(void);
FISCAREL_API const char *FISCAREL_CALL Info_Calculado_Registro(int32_t indice);
FISCAREL_API const char *FISCAREL_CALL Info_Calculado_Periodo(int32_t indice);
FISCAREL_API const char *FISCAREL_CALL Info_Calculado_Codigo(int32_t indice);
FISCAREL_API const char *FISCAREL_CALL Info_Calculado_Descricao(int32_t indice);
FISCAREL_API const char *FISCAREL_CALL Info_Calculado_Valor(int32_t indice);

/* ---- the validators by name ----
 * For tools that take the validator's name from their user. The one-text
 * validators (every one below but vInscEst), in the order of this header:
 * Info_Nome_Validador(0 to Info_Quantidade_Validadores() - 1); null out of
 * range. Info_Validador_Tabelas answers 1 for a lookup in the reference
 * tables (it needs an open run), 0 for the others, -1 for an unknown name.
 * Valida_Por_Nome calls the validator of that name exactly as its own export
 * would: 1 valid, 0 invalid; -1 for an unknown name. */
FISCAREL_API int32_t FISCAREL_CALL Info_Quantidade_Validadores(void);
FISCAREL_API const char *FISCAREL_CALL Info_Nome_Validador(int32_t indice);
FISCAREL_API int32_t FISCAREL_CALL Info_Validador_Tabelas(const char *nome);
FISCAREL_API int32_t FISCAREL_CALL Valida_Por_Nome(const char *nome, const char *valor);

/* ---- validators ---- */
/* Identifiers and addresses (an empty CNPJ is valid; vInscEst always answers 1). */
FISCAREL_API uint8_t FISCAREL_CALL vCNPJ(const char *valor);
/* The alphanumeric CNPJ of Leiaute 12: 12 characters 0-9 or A-Z and 2 check
 * digits (each character weighs its code minus 48; usual weights, modulus
 * 11); punctuation allowed, empty valid; an all-digit CNPJ is judged the same
 * way. */
FISCAREL_API uint8_t FISCAREL_CALL vCNPJ_Alfanumerico(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vCPF(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vCEP(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vUF(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vInscEst(const char *inscricao, const char *outro);
FISCAREL_API uint8_t FISCAREL_CALL vMovimento(const char *valor);

/* Reference tables; need an open run; the argument ends in a terminator ("5101|"). */
FISCAREL_API uint8_t FISCAREL_CALL vCOD_CFOP(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vCOD_NCM(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vCod_Municipio(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vCOD_PAIS(const char *valor);

/* Coded values of the layouts. */
FISCAREL_API uint8_t FISCAREL_CALL vCod_Leiaute(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vInd_tipo_titulo_credito(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vInd_emitente_titulo(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vIND_ATIV(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vCod_situacao_documento_fiscal(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vInd_tipo_transporte(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vInd_tipo_operacao(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vInd_emitente_documento_fiscal(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vInd_origem_processo(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vInd_tipo_referencia_base(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vInd_tipo_receita(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vCod_classific_item_4_4_2(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vCod_modelo_documento_fiscal_4_1_1(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vInd_tipo_veiculo_transportador(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vInd_natureza_frete(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vInd_tipo_frete(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vInd_tipo_transporte_carga_coletada(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vInd_tipo_servico_prestado(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vInd_origem(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vIND_PERFIL(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vCOD_FIN(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vIDENT_MERC(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vTIPO_ITEM(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vIND_OPER(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vIND_PGTO(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vIND_PGTO_ANT(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vCOD_DOC_IMP(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vIND_APUR(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vTP_PROD(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vIND_ARM(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vIND_VEIC_OPER(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vIND_FRT_RED(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vIND_NAV(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vIND_TFA(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vIND_REC(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vIND_MOV_ST(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vIND_MOV(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vIND_AJ(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vIND_DOC(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vIND_PROP(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vIND_DOC_Informe_tipo_documento(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vTP_CHC(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vTIPO_MEDICAO(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vCOD_NAT_CC(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vIND_CTA(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vTIPO_MOV(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vCOD_DISP(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vTP_LIGACAO(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vCOD_GRUPO_TENSAO(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vTP_ASSINANTE(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vOPER(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vIND_APUR_ICMS(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vCST_ICMS(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vCST_IPI(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vCST_PIS(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vCST_COFINS(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vCOD_PROD(const char *valor);
FISCAREL_API uint8_t FISCAREL_CALL vIND_SIT(const char *valor);
/* ---- end of validators ---- */

/* ---- the classic layout (Leiaute 1 to 4) and the older entry points ----
 * A classic run, opened by Inicia_SPED (or Inicia_ECF with "0001" to "0004"),
 * is written with one writer per register: a text per field in layout order,
 * dates typed dd/mm/aaaa; the writers of 9900, 9990 and 9999 take none and
 * compute their lines. In a catalogue run the writers answer -1 with a
 * message.
 *
 *   Inicia_SPED("/tmp/saida", "/opt/fiscarel/tabelas");
 *   Registro0000("LECF", "0004", "24513687000127", "SERRA AZUL DISTRIBUIDORA DE ALIMENTOS LTDA",
 *                "0", "0", "", "", "01/01/2024", "31/12/2024", "N", "", "1", "");
 *   Registro0001("0");
 *   ... one writer per line, in file order ...
 *   Registro9001("0");
 *   Registro9900();
 *   Registro9990();
 *   Registro9999();
 *   Finaliza_SPED();
 */

/* Trata_SPED alone takes its argument in a register on 32-bit Windows: EAX,
 * the "register" convention of the Delphi programs it was made for. Compilers
 * that cannot declare that (32-bit MSVC) do not see it; everywhere else it is
 * the plain C convention. */
#if defined(_WIN32) && (defined(__i386__) || defined(_M_IX86))
#if defined(__GNUC__)
#define FISCAREL_REGISTRO __attribute__((regparm(1)))
#else
#define FISCAREL_SEM_TRATA_SPED
#endif
#endif
#ifndef FISCAREL_REGISTRO
#define FISCAREL_REGISTRO
#endif

/* Appends a ready line to SPEDECF.txt (see FISCAREL_REGISTRO above). */
#ifndef FISCAREL_SEM_TRATA_SPED
FISCAREL_API void Trata_SPED(const char *linha) FISCAREL_REGISTRO;
#endif

/* ---- the writers by register code ----
 * For tools that work from the layout or from text lines. Codes are the four
 * characters of the register ("C050"); fields are numbered from 1. */

/* Number of writers (173) and the code of writer `indice` (0 to 172, in file
 * order); null out of range. */
FISCAREL_API int32_t FISCAREL_CALL Info_Quantidade_Registros(void);
FISCAREL_API const char *FISCAREL_CALL Info_Codigo_Registro(int32_t indice);

/* Number of fields (text arguments) of the writer; -1 for an unknown code.
 * 9900, 9990 and 9999 take none. */
FISCAREL_API int32_t FISCAREL_CALL Info_Quantidade_Campos(const char *codigo);

/* Field kinds answered by Info_Tipo_Campo. */
#define FISCAREL_CAMPO_INEXISTENTE 0
#define FISCAREL_CAMPO_TEXTO 1
#define FISCAREL_CAMPO_NUMERO 2
#define FISCAREL_CAMPO_DATA 3 /* typed dd/mm/aaaa */

/* Field `campo` of the writer: its maximum length (0 when there is no such
 * field), its kind (1 text, 2 number, 3 date typed dd/mm/aaaa; 0 when there is
 * no such field) and its description (Windows-1252; null when there is no
 * such field). The description stays valid while the library is loaded. */
FISCAREL_API int32_t FISCAREL_CALL Info_Maximo_Campo(const char *codigo, int32_t campo);
FISCAREL_API int32_t FISCAREL_CALL Info_Tipo_Campo(const char *codigo, int32_t campo);
FISCAREL_API const char *FISCAREL_CALL Info_Descricao_Campo(const char *codigo, int32_t campo);

/* ---- writers (generated from library/classico/lista_escritores.h) ---- */
FISCAREL_API int32_t FISCAREL_CALL Registro0000(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8, const char *c9,
                                                const char *c10, const char *c11, const char *c12,
                                                const char *c13, const char *c14);
FISCAREL_API int32_t FISCAREL_CALL Registro0001(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL Registro0010(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8, const char *c9,
                                                const char *c10, const char *c11, const char *c12,
                                                const char *c13);
FISCAREL_API int32_t FISCAREL_CALL Registro0020(
    const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6,
    const char *c7, const char *c8, const char *c9, const char *c10, const char *c11,
    const char *c12, const char *c13, const char *c14, const char *c15, const char *c16,
    const char *c17, const char *c18, const char *c19, const char *c20, const char *c21,
    const char *c22, const char *c23, const char *c24, const char *c25, const char *c26,
    const char *c27, const char *c28, const char *c29, const char *c30, const char *c31);
FISCAREL_API int32_t FISCAREL_CALL Registro0021(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8, const char *c9,
                                                const char *c10, const char *c11, const char *c12,
                                                const char *c13, const char *c14, const char *c15,
                                                const char *c16);
FISCAREL_API int32_t FISCAREL_CALL Registro0030(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8, const char *c9,
                                                const char *c10, const char *c11);
FISCAREL_API int32_t FISCAREL_CALL Registro0035(const char *c1, const char *c2);
FISCAREL_API int32_t FISCAREL_CALL Registro0930(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6);
FISCAREL_API int32_t FISCAREL_CALL Registro0990(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroC001(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroC040(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8, const char *c9,
                                                const char *c10);
FISCAREL_API int32_t FISCAREL_CALL RegistroC050(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7);
FISCAREL_API int32_t FISCAREL_CALL RegistroC051(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroC053(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroC100(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroC150(const char *c1, const char *c2);
FISCAREL_API int32_t FISCAREL_CALL RegistroC155(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8, const char *c9);
FISCAREL_API int32_t FISCAREL_CALL RegistroC157(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5);
FISCAREL_API int32_t FISCAREL_CALL RegistroC350(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroC355(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5);
FISCAREL_API int32_t FISCAREL_CALL RegistroC990(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroE001(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroE010(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5);
FISCAREL_API int32_t FISCAREL_CALL RegistroE015(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5);
FISCAREL_API int32_t FISCAREL_CALL RegistroE020(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8, const char *c9);
FISCAREL_API int32_t FISCAREL_CALL RegistroE030(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroE155(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8);
FISCAREL_API int32_t FISCAREL_CALL RegistroE355(const char *c1, const char *c2, const char *c3,
                                                const char *c4);
FISCAREL_API int32_t FISCAREL_CALL RegistroE990(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroJ001(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroJ050(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7);
FISCAREL_API int32_t FISCAREL_CALL RegistroJ051(const char *c1, const char *c2);
FISCAREL_API int32_t FISCAREL_CALL RegistroJ053(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroJ100(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroJ990(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroK001(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroK030(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroK155(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8);
FISCAREL_API int32_t FISCAREL_CALL RegistroK156(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroK355(const char *c1, const char *c2, const char *c3,
                                                const char *c4);
FISCAREL_API int32_t FISCAREL_CALL RegistroK356(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroK915(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8, const char *c9,
                                                const char *c10, const char *c11, const char *c12,
                                                const char *c13, const char *c14, const char *c15,
                                                const char *c16, const char *c17);
FISCAREL_API int32_t FISCAREL_CALL RegistroK935(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8, const char *c9);
FISCAREL_API int32_t FISCAREL_CALL RegistroK990(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroL001(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroL030(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroL100(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8, const char *c9,
                                                const char *c10, const char *c11, const char *c12);
FISCAREL_API int32_t FISCAREL_CALL RegistroL200(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroL210(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroL300(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8);
FISCAREL_API int32_t FISCAREL_CALL RegistroL990(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroM001(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroM010(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8);
FISCAREL_API int32_t FISCAREL_CALL RegistroM030(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroM300(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6);
FISCAREL_API int32_t FISCAREL_CALL RegistroM305(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroM310(const char *c1, const char *c2, const char *c3,
                                                const char *c4);
FISCAREL_API int32_t FISCAREL_CALL RegistroM312(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroM315(const char *c1, const char *c2);
FISCAREL_API int32_t FISCAREL_CALL RegistroM350(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6);
FISCAREL_API int32_t FISCAREL_CALL RegistroM355(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroM360(const char *c1, const char *c2, const char *c3,
                                                const char *c4);
FISCAREL_API int32_t FISCAREL_CALL RegistroM362(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroM365(const char *c1, const char *c2);
FISCAREL_API int32_t FISCAREL_CALL RegistroM410(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7);
FISCAREL_API int32_t FISCAREL_CALL RegistroM415(const char *c1, const char *c2);
FISCAREL_API int32_t FISCAREL_CALL RegistroM500(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8, const char *c9,
                                                const char *c10);
FISCAREL_API int32_t FISCAREL_CALL RegistroM990(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroN001(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroN030(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroN500(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroN600(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroN610(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroN615(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6);
FISCAREL_API int32_t FISCAREL_CALL RegistroN620(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroN630(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroN650(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroN660(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroN670(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroN990(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroP001(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroP030(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroP100(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8, const char *c9,
                                                const char *c10, const char *c11, const char *c12);
FISCAREL_API int32_t FISCAREL_CALL RegistroP130(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroP150(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8);
FISCAREL_API int32_t FISCAREL_CALL RegistroP200(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroP230(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroP300(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroP400(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroP500(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroP990(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroQ001(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroQ100(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6);
FISCAREL_API int32_t FISCAREL_CALL RegistroQ990(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroT001(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroT030(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroT120(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroT150(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroT170(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroT181(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroT990(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroU001(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroU030(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroU100(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8, const char *c9,
                                                const char *c10, const char *c11, const char *c12);
FISCAREL_API int32_t FISCAREL_CALL RegistroU150(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8);
FISCAREL_API int32_t FISCAREL_CALL RegistroU180(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroU182(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroU990(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroW001(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroW100(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8, const char *c9,
                                                const char *c10, const char *c11, const char *c12,
                                                const char *c13, const char *c14);
FISCAREL_API int32_t FISCAREL_CALL RegistroW200(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8, const char *c9,
                                                const char *c10, const char *c11, const char *c12,
                                                const char *c13, const char *c14, const char *c15,
                                                const char *c16, const char *c17, const char *c18,
                                                const char *c19, const char *c20);
FISCAREL_API int32_t FISCAREL_CALL RegistroW250(
    const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6,
    const char *c7, const char *c8, const char *c9, const char *c10, const char *c11,
    const char *c12, const char *c13, const char *c14, const char *c15, const char *c16,
    const char *c17, const char *c18, const char *c19, const char *c20, const char *c21,
    const char *c22, const char *c23, const char *c24, const char *c25, const char *c26);
FISCAREL_API int32_t FISCAREL_CALL RegistroW300(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8, const char *c9,
                                                const char *c10, const char *c11, const char *c12,
                                                const char *c13);
FISCAREL_API int32_t FISCAREL_CALL RegistroW990(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroX001(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroX280(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5);
FISCAREL_API int32_t FISCAREL_CALL RegistroX291(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroX292(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroX300(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8, const char *c9,
                                                const char *c10, const char *c11, const char *c12,
                                                const char *c13, const char *c14, const char *c15,
                                                const char *c16, const char *c17);
FISCAREL_API int32_t FISCAREL_CALL RegistroX310(const char *c1, const char *c2, const char *c3,
                                                const char *c4);
FISCAREL_API int32_t FISCAREL_CALL RegistroX320(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8, const char *c9,
                                                const char *c10, const char *c11, const char *c12,
                                                const char *c13, const char *c14, const char *c15,
                                                const char *c16);
FISCAREL_API int32_t FISCAREL_CALL RegistroX330(const char *c1, const char *c2, const char *c3,
                                                const char *c4);
FISCAREL_API int32_t FISCAREL_CALL RegistroX340(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8);
FISCAREL_API int32_t FISCAREL_CALL RegistroX350(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8, const char *c9,
                                                const char *c10, const char *c11, const char *c12,
                                                const char *c13, const char *c14);
FISCAREL_API int32_t FISCAREL_CALL RegistroX351(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8, const char *c9,
                                                const char *c10, const char *c11, const char *c12,
                                                const char *c13, const char *c14);
FISCAREL_API int32_t FISCAREL_CALL RegistroX352(const char *c1, const char *c2, const char *c3,
                                                const char *c4);
FISCAREL_API int32_t FISCAREL_CALL RegistroX353(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6);
FISCAREL_API int32_t FISCAREL_CALL RegistroX354(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroX355(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7);
FISCAREL_API int32_t FISCAREL_CALL RegistroX356(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroX357(const char *c1, const char *c2, const char *c3,
                                                const char *c4);
FISCAREL_API int32_t FISCAREL_CALL RegistroX390(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroX400(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroX410(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroX420(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8, const char *c9);
FISCAREL_API int32_t FISCAREL_CALL RegistroX430(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7);
FISCAREL_API int32_t FISCAREL_CALL RegistroX450(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8, const char *c9);
FISCAREL_API int32_t FISCAREL_CALL RegistroX460(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroX470(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroX480(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroX490(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroX500(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroX510(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroX990(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroY001(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroY520(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5);
FISCAREL_API int32_t FISCAREL_CALL RegistroY540(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroY550(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroY560(const char *c1, const char *c2, const char *c3,
                                                const char *c4);
FISCAREL_API int32_t FISCAREL_CALL RegistroY570(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7);
FISCAREL_API int32_t FISCAREL_CALL RegistroY580(const char *c1, const char *c2, const char *c3,
                                                const char *c4);
FISCAREL_API int32_t FISCAREL_CALL RegistroY590(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5);
FISCAREL_API int32_t FISCAREL_CALL RegistroY600(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8, const char *c9,
                                                const char *c10, const char *c11, const char *c12,
                                                const char *c13, const char *c14, const char *c15,
                                                const char *c16);
FISCAREL_API int32_t FISCAREL_CALL RegistroY612(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6);
FISCAREL_API int32_t FISCAREL_CALL RegistroY620(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8, const char *c9,
                                                const char *c10, const char *c11, const char *c12,
                                                const char *c13, const char *c14, const char *c15,
                                                const char *c16);
FISCAREL_API int32_t FISCAREL_CALL RegistroY630(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6);
FISCAREL_API int32_t FISCAREL_CALL RegistroY640(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5);
FISCAREL_API int32_t FISCAREL_CALL RegistroY650(const char *c1, const char *c2);
FISCAREL_API int32_t FISCAREL_CALL RegistroY660(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroY671(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8, const char *c9,
                                                const char *c10, const char *c11, const char *c12,
                                                const char *c13);
FISCAREL_API int32_t FISCAREL_CALL RegistroY672(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8, const char *c9,
                                                const char *c10, const char *c11, const char *c12,
                                                const char *c13, const char *c14, const char *c15,
                                                const char *c16, const char *c17);
FISCAREL_API int32_t FISCAREL_CALL RegistroY680(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL RegistroY681(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroY682(const char *c1, const char *c2);
FISCAREL_API int32_t FISCAREL_CALL RegistroY690(const char *c1, const char *c2);
FISCAREL_API int32_t FISCAREL_CALL RegistroY720(const char *c1, const char *c2, const char *c3);
FISCAREL_API int32_t FISCAREL_CALL RegistroY800(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5);
FISCAREL_API int32_t FISCAREL_CALL RegistroY990(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL Registro9001(const char *c1);
FISCAREL_API int32_t FISCAREL_CALL Registro9100(const char *c1, const char *c2, const char *c3,
                                                const char *c4, const char *c5, const char *c6,
                                                const char *c7, const char *c8, const char *c9,
                                                const char *c10, const char *c11, const char *c12,
                                                const char *c13, const char *c14, const char *c15,
                                                const char *c16);
FISCAREL_API int32_t FISCAREL_CALL Registro9900(void);
FISCAREL_API int32_t FISCAREL_CALL Registro9990(void);
FISCAREL_API int32_t FISCAREL_CALL Registro9999(void);
/* ---- end of writers ---- */

#ifdef __cplusplus
}
#endif

#endif /* FISCAREL_H */
