/*
 * Fiscarel: writes the SPED ECF file (Escrituração Contábil Fiscal) register
 * by register.
 *
 * A run: Inicia_SPED(output folder, folder of the reference tables), one
 * writer call per line in file order (Registro0000 ... Registro9999), then
 * Finaliza_SPED. Each writer returns 0 when its line was appended to
 * SPEDECF.txt and -1 when it was rejected (diagnostics in erro.txt) or no run
 * is open. Validators return 1 (valid) or 0 (invalid).
 *
 * Every text is single-byte Windows-1252; a null text is read as empty. The
 * library keeps no pointer it was given and lets no exception escape. Calls
 * are not thread-safe: one call at a time.
 */
#ifndef FISCAREL_H
#define FISCAREL_H

#include <stdint.h>

#if defined(_WIN32)
#define FISCAREL_CALL __stdcall
#if defined(FISCAREL_BUILD)
#define FISCAREL_API __declspec(dllexport)
#else
#define FISCAREL_API __declspec(dllimport)
#endif
#else
#define FISCAREL_CALL
#define FISCAREL_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Receives every user-facing message of the library (Windows-1252 text). */
typedef void(FISCAREL_CALL *Tratador_Mensagem)(const char *texto);

/* Installs the message sink; null restores the default (standard error as
 * UTF-8 on Linux, a blocking message box on Windows). */
FISCAREL_API void FISCAREL_CALL Define_Tratador_Mensagem(Tratador_Mensagem tratador);

/* The library's version number: 110. */
FISCAREL_API int32_t FISCAREL_CALL Info_Versao(void);

/* Opens a run. 0: opened. -1: a run is already open (nothing changes).
 * -2: the output or input folder, or one of cfop.res, municipio.res, ncm.res
 * and pais.res is missing, or an old output file could not be removed (the
 * message says which; no run is open). */
FISCAREL_API int32_t FISCAREL_CALL Inicia_SPED(const char *diretorio_saida,
                                               const char *diretorio_entrada);

/* Ends the run and writes log.txt; does nothing without an open run. */
FISCAREL_API void FISCAREL_CALL Finaliza_SPED(void);

/* Appends a ready line to SPEDECF.txt (plain C calling convention). */
FISCAREL_API void Trata_SPED(const char *linha);

/* ---- writers (generated from library/registers/lista_escritores.h) ---- */
/* ---- end of writers ---- */

/* ---- validators ---- */
/* ---- end of validators ---- */

#ifdef __cplusplus
}
#endif

#endif /* FISCAREL_H */
