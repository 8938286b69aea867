// Parameter and argument lists of the exported writers, by arity.
#pragma once

// Supplies, for each arity from 1 to 31, the two texts the exporting macro pastes into a writer:
// its parameter list and the same names as initialisers of its argumentos array. The arity is
// joined to the macro name with ##, so both macros of a pair carry the same number and must agree
// in names and order. Position carries the meaning: cN becomes argumentos[N - 1], which the engine
// reads as field N of the register. The lists stay plain text until a writer is expanded.
#define FISCAREL_PARAMETROS_1 const char *c1
// Lands between the braces of argumentos, so one name still makes an array of one element and the
// engine receives the same pointer type as for longer registers.
#define FISCAREL_ARGUMENTOS_1 c1
#define FISCAREL_PARAMETROS_2 const char *c1, const char *c2
// The bare commas suit an initialiser. Forwarded through a further function-like macro, c1, c2
// could be taken as two macro arguments.
#define FISCAREL_ARGUMENTOS_2 c1, c2
// Null is accepted in every position: with c2 null, argumentos[1] is null and field 2 reads as
// empty text, while c1 and c3 keep their places.
#define FISCAREL_PARAMETROS_3 const char *c1, const char *c2, const char *c3
// With 8-byte pointers the array takes 24 bytes, and 24 / 8 = 3 satisfies the static_assert in the
// exporting macro. Without c3 it would be 16 / 8 = 2 and the build would stop.
#define FISCAREL_ARGUMENTOS_3 c1, c2, c3
// There is no pair for arity 0: a writer without arguments goes through the totaliser macro, which
// declares (void) and builds no array.
#define FISCAREL_PARAMETROS_4 const char *c1, const char *c2, const char *c3, const char *c4
// The static_assert counts the names but not their order: c1, c3, c2, c4 would compile and send
// the third argument to field 2. Keep them ascending.
#define FISCAREL_ARGUMENTOS_4 c1, c2, c3, c4
// The backslash must close its line to join the next one to the definition. A // comment inside
// the list would swallow the parameters after it, because lines are joined before comments are
// removed.
#define FISCAREL_PARAMETROS_5                                                                      \
  const char *c1, const char *c2, const char *c3, const char *c4, const char *c5
#define FISCAREL_ARGUMENTOS_5 c1, c2, c3, c4, c5
// The static_assert sees only the array, not this list: a c7 added here alone would be accepted
// from the caller and never reach a field.
#define FISCAREL_PARAMETROS_6                                                                      \
  const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6
// These are the caller's pointers, not copies. The texts must stay valid and unchanged until the
// writer returns, since a call with errors or observations reads them a second time to trace the
// fields.
#define FISCAREL_ARGUMENTOS_6 c1, c2, c3, c4, c5, c6
// A C-linkage name does not encode the parameter types, so changing a writer's arity changes its
// binary interface and callers have to be rebuilt with the new declaration.
#define FISCAREL_PARAMETROS_7                                                                      \
  const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6,  \
      const char *c7
#define FISCAREL_ARGUMENTOS_7 c1, c2, c3, c4, c5, c6, c7
// The arity chosen for a writer must equal registro.campos.size(), because Linha_Montada::monta
// counts by the register and not by the array. With 8 fields it reads argumentos[0] to
// argumentos[7].
#define FISCAREL_PARAMETROS_8                                                                      \
  const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6,  \
      const char *c7, const char *c8
#define FISCAREL_ARGUMENTOS_8 c1, c2, c3, c4, c5, c6, c7, c8
// The arity must appear in the list of writers as the plain token 9. Next to ## a macro argument
// is not expanded, so a constant's name, or 09, would paste into a macro that is not defined here.
#define FISCAREL_PARAMETROS_9                                                                      \
  const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6,  \
      const char *c7, const char *c8, const char *c9
#define FISCAREL_ARGUMENTOS_9 c1, c2, c3, c4, c5, c6, c7, c8, c9
#define FISCAREL_PARAMETROS_10                                                                     \
  const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6,  \
      const char *c7, const char *c8, const char *c9, const char *c10
// Names count from one and indexes from zero: c10 is argumentos[9], normalised under
// registro.campo(10).
#define FISCAREL_ARGUMENTOS_10 c1, c2, c3, c4, c5, c6, c7, c8, c9, c10
#define FISCAREL_PARAMETROS_11                                                                     \
  const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6,  \
      const char *c7, const char *c8, const char *c9, const char *c10, const char *c11
// A register may trace its fields in another order through ordem_normalizacao, but that works by
// field number: 11 picks campo(11) and valores[10]. This list therefore stays ascending whatever
// that order is.
#define FISCAREL_ARGUMENTOS_11 c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11
#define FISCAREL_PARAMETROS_12                                                                     \
  const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6,  \
      const char *c7, const char *c8, const char *c9, const char *c10, const char *c11,            \
      const char *c12
// The room for the line is computed from these texts: each adds its length and one for its "|",
// and a date field eight more. Twelve texts of 5 characters, none a date, add 12 * 6 = 72.
#define FISCAREL_ARGUMENTOS_12 c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12
#define FISCAREL_PARAMETROS_13                                                                     \
  const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6,  \
      const char *c7, const char *c8, const char *c9, const char *c10, const char *c11,            \
      const char *c12, const char *c13
// Rules use the same count from one: a rule with campo 13 reads valores[12], which came from c13,
// while campo 0 stands for no field and gives an empty view.
#define FISCAREL_ARGUMENTOS_13 c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13
#define FISCAREL_PARAMETROS_14                                                                     \
  const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6,  \
      const char *c7, const char *c8, const char *c9, const char *c10, const char *c11,            \
      const char *c12, const char *c13, const char *c14
#define FISCAREL_ARGUMENTOS_14 c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14
#define FISCAREL_PARAMETROS_15                                                                     \
  const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6,  \
      const char *c7, const char *c8, const char *c9, const char *c10, const char *c11,            \
      const char *c12, const char *c13, const char *c14, const char *c15
// Linha_Montada keeps views of these texts in recebidos_, replaced at the next monta, so those
// views must not be used once the writer has returned.
#define FISCAREL_ARGUMENTOS_15 c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15
#define FISCAREL_PARAMETROS_16                                                                     \
  const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6,  \
      const char *c7, const char *c8, const char *c9, const char *c10, const char *c11,            \
      const char *c12, const char *c13, const char *c14, const char *c15, const char *c16
#define FISCAREL_ARGUMENTOS_16 c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, c16
// A parameter inserted in the middle renumbers those after it: with a new c5, the former c5
// becomes c6, and the register's fields, rules and callers must shift with it.
#define FISCAREL_PARAMETROS_17                                                                     \
  const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6,  \
      const char *c7, const char *c8, const char *c9, const char *c10, const char *c11,            \
      const char *c12, const char *c13, const char *c14, const char *c15, const char *c16,         \
      const char *c17
#define FISCAREL_ARGUMENTOS_17                                                                     \
  c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, c16, c17
#define FISCAREL_PARAMETROS_18                                                                     \
  const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6,  \
      const char *c7, const char *c8, const char *c9, const char *c10, const char *c11,            \
      const char *c12, const char *c13, const char *c14, const char *c15, const char *c16,         \
      const char *c17, const char *c18
// A repeated name also passes the count: ending in c17, c17 still gives 18 elements, but field 18
// would receive the text of field 17.
#define FISCAREL_ARGUMENTOS_18                                                                     \
  c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, c16, c17, c18
#define FISCAREL_PARAMETROS_19                                                                     \
  const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6,  \
      const char *c7, const char *c8, const char *c9, const char *c10, const char *c11,            \
      const char *c12, const char *c13, const char *c14, const char *c15, const char *c16,         \
      const char *c17, const char *c18, const char *c19
#define FISCAREL_ARGUMENTOS_19                                                                     \
  c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, c16, c17, c18, c19
#define FISCAREL_PARAMETROS_20                                                                     \
  const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6,  \
      const char *c7, const char *c8, const char *c9, const char *c10, const char *c11,            \
      const char *c12, const char *c13, const char *c14, const char *c15, const char *c16,         \
      const char *c17, const char *c18, const char *c19, const char *c20
#define FISCAREL_ARGUMENTOS_20                                                                     \
  c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, c16, c17, c18, c19, c20
#define FISCAREL_PARAMETROS_21                                                                     \
  const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6,  \
      const char *c7, const char *c8, const char *c9, const char *c10, const char *c11,            \
      const char *c12, const char *c13, const char *c14, const char *c15, const char *c16,         \
      const char *c17, const char *c18, const char *c19, const char *c20, const char *c21
// The exporting macro makes both the characters and the pointers const, so normalisation works in
// the engine's own buffers and a date is converted in a copy.
#define FISCAREL_ARGUMENTOS_21                                                                     \
  c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, c16, c17, c18, c19, c20, c21
#define FISCAREL_PARAMETROS_22                                                                     \
  const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6,  \
      const char *c7, const char *c8, const char *c9, const char *c10, const char *c11,            \
      const char *c12, const char *c13, const char *c14, const char *c15, const char *c16,         \
      const char *c17, const char *c18, const char *c19, const char *c20, const char *c21,         \
      const char *c22
// The comma before the backslash is part of the list: without it c21 and c22 would meet with
// nothing between them and the writer would not compile.
#define FISCAREL_ARGUMENTOS_22                                                                     \
  c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, c16, c17, c18, c19, c20, c21,  \
      c22
#define FISCAREL_PARAMETROS_23                                                                     \
  const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6,  \
      const char *c7, const char *c8, const char *c9, const char *c10, const char *c11,            \
      const char *c12, const char *c13, const char *c14, const char *c15, const char *c16,         \
      const char *c17, const char *c18, const char *c19, const char *c20, const char *c21,         \
      const char *c22, const char *c23
// A pair is checked only where a writer of that arity expands it, so a slip in an arity that no
// writer uses would stay unnoticed until the first one does.
#define FISCAREL_ARGUMENTOS_23                                                                     \
  c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, c16, c17, c18, c19, c20, c21,  \
      c22, c23
#define FISCAREL_PARAMETROS_24                                                                     \
  const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6,  \
      const char *c7, const char *c8, const char *c9, const char *c10, const char *c11,            \
      const char *c12, const char *c13, const char *c14, const char *c15, const char *c16,         \
      const char *c17, const char *c18, const char *c19, const char *c20, const char *c21,         \
      const char *c22, const char *c23, const char *c24
// The first line of names ends at c21, so the second must hold 24 - 21 = 3.
#define FISCAREL_ARGUMENTOS_24                                                                     \
  c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, c16, c17, c18, c19, c20, c21,  \
      c22, c23, c24
#define FISCAREL_PARAMETROS_25                                                                     \
  const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6,  \
      const char *c7, const char *c8, const char *c9, const char *c10, const char *c11,            \
      const char *c12, const char *c13, const char *c14, const char *c15, const char *c16,         \
      const char *c17, const char *c18, const char *c19, const char *c20, const char *c21,         \
      const char *c22, const char *c23, const char *c24, const char *c25
#define FISCAREL_ARGUMENTOS_25                                                                     \
  c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, c16, c17, c18, c19, c20, c21,  \
      c22, c23, c24, c25
#define FISCAREL_PARAMETROS_26                                                                     \
  const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6,  \
      const char *c7, const char *c8, const char *c9, const char *c10, const char *c11,            \
      const char *c12, const char *c13, const char *c14, const char *c15, const char *c16,         \
      const char *c17, const char *c18, const char *c19, const char *c20, const char *c21,         \
      const char *c22, const char *c23, const char *c24, const char *c25, const char *c26
#define FISCAREL_ARGUMENTOS_26                                                                     \
  c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, c16, c17, c18, c19, c20, c21,  \
      c22, c23, c24, c25, c26
#define FISCAREL_PARAMETROS_27                                                                     \
  const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6,  \
      const char *c7, const char *c8, const char *c9, const char *c10, const char *c11,            \
      const char *c12, const char *c13, const char *c14, const char *c15, const char *c16,         \
      const char *c17, const char *c18, const char *c19, const char *c20, const char *c21,         \
      const char *c22, const char *c23, const char *c24, const char *c25, const char *c26,         \
      const char *c27
#define FISCAREL_ARGUMENTOS_27                                                                     \
  c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, c16, c17, c18, c19, c20, c21,  \
      c22, c23, c24, c25, c26, c27
// Each argument is read as a zero-terminated string, so it must have its terminator, and text
// after the first zero character is not seen.
#define FISCAREL_PARAMETROS_28                                                                     \
  const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6,  \
      const char *c7, const char *c8, const char *c9, const char *c10, const char *c11,            \
      const char *c12, const char *c13, const char *c14, const char *c15, const char *c16,         \
      const char *c17, const char *c18, const char *c19, const char *c20, const char *c21,         \
      const char *c22, const char *c23, const char *c24, const char *c25, const char *c26,         \
      const char *c27, const char *c28
#define FISCAREL_ARGUMENTOS_28                                                                     \
  c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, c16, c17, c18, c19, c20, c21,  \
      c22, c23, c24, c25, c26, c27, c28
#define FISCAREL_PARAMETROS_29                                                                     \
  const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6,  \
      const char *c7, const char *c8, const char *c9, const char *c10, const char *c11,            \
      const char *c12, const char *c13, const char *c14, const char *c15, const char *c16,         \
      const char *c17, const char *c18, const char *c19, const char *c20, const char *c21,         \
      const char *c22, const char *c23, const char *c24, const char *c25, const char *c26,         \
      const char *c27, const char *c28, const char *c29
// Even with all 29 pointers null, monta reserves 29 characters for the "|" of each field, plus
// eight per date field, besides the code and the line end.
#define FISCAREL_ARGUMENTOS_29                                                                     \
  c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, c16, c17, c18, c19, c20, c21,  \
      c22, c23, c24, c25, c26, c27, c28, c29
#define FISCAREL_PARAMETROS_30                                                                     \
  const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6,  \
      const char *c7, const char *c8, const char *c9, const char *c10, const char *c11,            \
      const char *c12, const char *c13, const char *c14, const char *c15, const char *c16,         \
      const char *c17, const char *c18, const char *c19, const char *c20, const char *c21,         \
      const char *c22, const char *c23, const char *c24, const char *c25, const char *c26,         \
      const char *c27, const char *c28, const char *c29, const char *c30
#define FISCAREL_ARGUMENTOS_30                                                                     \
  c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, c16, c17, c18, c19, c20, c21,  \
      c22, c23, c24, c25, c26, c27, c28, c29, c30
// The largest arity available. A writer with 32 parameters needs its own pair first; otherwise the
// pasted name stays an unknown identifier and its function does not compile.
#define FISCAREL_PARAMETROS_31                                                                     \
  const char *c1, const char *c2, const char *c3, const char *c4, const char *c5, const char *c6,  \
      const char *c7, const char *c8, const char *c9, const char *c10, const char *c11,            \
      const char *c12, const char *c13, const char *c14, const char *c15, const char *c16,         \
      const char *c17, const char *c18, const char *c19, const char *c20, const char *c21,         \
      const char *c22, const char *c23, const char *c24, const char *c25, const char *c26,         \
      const char *c27, const char *c28, const char *c29, const char *c30, const char *c31
// Each list is written out in full and not built from the one before, so a change to one arity
// does not carry over to another.
#define FISCAREL_ARGUMENTOS_31                                                                     \
  c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, c16, c17, c18, c19, c20, c21,  \
      c22, c23, c24, c25, c26, c27, c28, c29, c30, c31
