/*
 * Computes the value of a table line, given by register, period and code, as a decimal or an error
 * text. Valor chooses between the informed value, zero and the line's formula; Calcula looks the
 * formula up and guards it; Executa runs its byte program on a stack. A reference to another line
 * inside a program goes back to Valor, so evaluation recurses through the lines a formula depends
 * on. Results, periods and table choices are kept in the object's maps once computed, so later
 * answers reflect the source as it was at the first question. em_curso_ holds the formulas now
 * running and stops circular ones.
 */
#include "dinamica/avaliacao.h"

#include "base/datas.h"

#include <algorithm>

#include "dinamica/programa.h"
#include "leiaute/leiaute.h"
#include "texto1252.h"

namespace fiscarel::dinamica {

namespace {

using namespace literais;

// A value on the evaluator's stack.
struct Valor_Pilha {
  // Tells which of numero, texto and logico holds the value; the other two keep their defaults.
  enum class Tipo : uint8_t { Numero, Texto, Logico };
  Tipo tipo = Tipo::Numero;
  Decimal numero;
  std::string texto;
  bool logico = false;

  static Valor_Pilha De_Numero(Decimal n) { return {Tipo::Numero, std::move(n), {}, false}; }
  static Valor_Pilha De_Texto(std::string t) { return {Tipo::Texto, {}, std::move(t), false}; }
  static Valor_Pilha De_Logico(bool l) { return {Tipo::Logico, {}, {}, l}; }
};

// Reads the operands of a program (programa.h).
class Leitura {
public:
  explicit Leitura(const uint8_t *inicio) : inicio_(inicio), atual_(inicio) {}

  uint8_t Byte() { return *atual_++; }
  // Low byte first: the bytes 34 12 (hexadecimal) read as 0x1234.
  uint16_t Dezesseis() {
    const uint16_t valor = static_cast<uint16_t>(atual_[0] | (atual_[1] << 8));
    atual_ += 2;
    return valor;
  }
  int64_t Sessenta_E_Quatro() {
    uint64_t valor = 0;
    // Also low byte first, so the loop starts at the highest byte. The final cast restores the
    // sign: eight bytes FF give -1.
    for (int i = 7; i >= 0; --i)
      valor = (valor << 8) | atual_[i];
    atual_ += 8;
    return static_cast<int64_t>(valor);
  }
  // A length byte, then that many characters, so at most 255. The view points into the program and
  // copies nothing.
  std::string_view Texto() {
    const uint8_t tamanho = Byte();
    const std::string_view texto(reinterpret_cast<const char *>(atual_), tamanho);
    atual_ += tamanho;
    return texto;
  }
  // Register codes take four characters and carry no length byte.
  std::string_view Registro() {
    const std::string_view registro(reinterpret_cast<const char *>(atual_), 4);
    atual_ += 4;
    return registro;
  }
  // Destinations count from the first byte of the program, not from the jump, which is why inicio_
  // is kept.
  void Salta(uint16_t destino) { atual_ = inicio_ + destino; }

private:
  const uint8_t *inicio_, *atual_;
};

// Failure is a null valor with its message in the second member; callers test valor, not the text.
Resultado falha(std::string erro) { return {std::nullopt, std::move(erro)}; }

// Key of the result maps and of em_curso_, such as "P500|T01|2". The bars keep the three parts
// from running into one another.
std::string chave(std::string_view registro, std::string_view periodo, std::string_view codigo) {
  std::string texto(registro);
  texto += '|';
  texto += periodo;
  texto += '|';
  texto += codigo;
  return texto;
}

// The line as error messages show it: "P500 2 (T01)".
std::string nome_da_linha(std::string_view registro, std::string_view periodo,
                          std::string_view codigo) {
  return std::string(registro) + " " + std::string(codigo) + " (" + std::string(periodo) + ")";
}

// A text that reads as a number is one (a field "1"); anything else is not.
std::optional<Decimal> como_numero(const Valor_Pilha &valor) {
  if (valor.tipo == Valor_Pilha::Tipo::Numero) return valor.numero;
  if (valor.tipo == Valor_Pilha::Tipo::Texto) return Decimal::Le(valor.texto);
  // A condition is not a number, so arithmetic on one fails.
  return std::nullopt;
}

// -1, 0, 1; null when the two cannot be compared.
std::optional<int> compara(const Valor_Pilha &a, const Valor_Pilha &b) {
  using Tipo = Valor_Pilha::Tipo;
  // Two texts compare byte by byte even when both read as numbers: "10" comes before "9". Dates
  // written year first fall in calendar order this way.
  if (a.tipo == Tipo::Texto && b.tipo == Tipo::Texto) {
    const int resultado = a.texto.compare(b.texto);
    return resultado < 0 ? -1 : resultado > 0 ? 1 : 0;
  }
  if (a.tipo == Tipo::Logico || b.tipo == Tipo::Logico) {
    if (a.tipo != b.tipo) return std::nullopt;
    // For conditions 1 means just "different", not "greater"; Executa refuses order comparisons
    // between them.
    return a.logico == b.logico ? 0 : 1;
  }
  // With a number on one side, the text on the other must read as a number: "1" equals 1, while
  // "A" gives null.
  const auto x = como_numero(a), y = como_numero(b);
  if (!x || !y) return std::nullopt;
  return Compara(*x, *y);
}

bool verdade(Opcode comparacao, int ordem) {
  switch (comparacao) {
  case Opcode::Igual:
    return ordem == 0;
  case Opcode::Diferente:
    return ordem != 0;
  case Opcode::Menor:
    return ordem < 0;
  case Opcode::Menor_Igual:
    return ordem <= 0;
  case Opcode::Maior:
    return ordem > 0;
  // Executa passes the six comparison opcodes here, so what remains is Maior_Igual.
  default:
    return ordem >= 0;
  }
}

} // namespace

Avaliador::Avaliador(const Leiaute_Dinamico &leiaute, const Fonte &fonte)
    : leiaute_(leiaute), fonte_(fonte) {}

Escolha Avaliador::Tabelas(std::string_view registro, std::string_view metodo) const {
  std::string chave(registro);
  chave += '|';
  chave += metodo;
  // One choice is kept per register and method. The company's fields are read from the source only
  // when the pair is new.
  if (const auto achada = escolhas_.find(chave); achada != escolhas_.end()) return achada->second;
  const Empresa empresa{fonte_.Campo("0010", "COD_QUALIF_PJ"), fonte_.Campo("0010", "TIP_ENT"),
                        fonte_.Campo("0020", "IND_ATIV_RURAL")};
  return escolhas_.emplace(chave, Tabelas_Aplicaveis(leiaute_, registro, empresa, metodo))
      .first->second;
}

std::optional<Periodo> Avaliador::Periodo_Da_Declaracao(std::string_view codigo) const {
  // Null is kept as well, so an unknown period code is not worked out again.
  if (const auto achado = periodos_.find(codigo); achado != periodos_.end()) return achado->second;
  return periodos_
      .emplace(std::string(codigo),
               Periodo_De(codigo, Data_Numerica(fonte_.Campo("0000", "DT_INI")),
                          Data_Numerica(fonte_.Campo("0000", "DT_FIN"))))
      .first->second;
}

Linha_Aplicavel Avaliador::Procura(std::string_view registro, std::string_view periodo,
                                   std::string_view codigo) const {
  const auto datas = Periodo_Da_Declaracao(periodo);
  // A period without dates is looked up with 0 for both.
  const uint32_t inicio = datas ? datas->inicio : 0, fim = datas ? datas->fim : 0;
  // The choice outlives the loop: its span points into it.
  const auto escolha = Tabelas(registro);
  for (const auto *tabela : escolha.Tabelas()) {
    // The first table that holds the code wins, in the order of the choice. When none does, the
    // result has a null tabela, which callers must test before using the line.
    const int posicao = Procura_Codigo(*tabela, codigo, inicio, fim);
    if (posicao >= 0) return {tabela, posicao};
  }
  return {};
}

std::vector<Linha_Aplicavel> Avaliador::Calculadas(std::string_view registro,
                                                   std::string_view periodo) const {
  const auto datas = Periodo_Da_Declaracao(periodo);
  const uint32_t inicio = datas ? datas->inicio : 0, fim = datas ? datas->fim : 0;
  std::vector<Linha_Aplicavel> linhas;
  const auto escolha = Tabelas(registro);
  for (const auto *tabela : escolha.Tabelas())
    for (int posicao = 0; posicao < tabela->quantidade_linhas; ++posicao) {
      const Linha_Tabela linha(*tabela, posicao);
      const bool calculada =
          linha.Tipo() == Tipo_Linha::Calculada || linha.Tipo() == Tipo_Linha::Calculada_Alteravel;
      // The last condition keeps a line only when a lookup of its code in the same table lands on
      // it, so a repeated code is listed once per table, at the position the lookup would use.
      if (calculada && linha.Programa() != nullptr && linha.Vigente(inicio, fim) &&
          Procura_Codigo(*tabela, linha.Codigo(), inicio, fim) == posicao)
        linhas.push_back({tabela, posicao});
    }
  return linhas;
}

Resultado Avaliador::Valor(std::string_view registro, std::string_view periodo,
                           std::string_view codigo) {
  const auto nome = chave(registro, periodo, codigo);
  // Failures are kept too: a line that failed gives the same message again without running its
  // formula.
  if (const auto achado = valores_.find(nome); achado != valores_.end()) return achado->second;
  Resultado resultado;
  const auto informado = fonte_.Valor(registro, periodo, codigo);
  // With no table for the register there is no line type to consult: the informed value stands, or
  // zero without one.
  if (Tabelas(registro).quantidade == 0) {
    resultado.valor = informado.value_or(Decimal());
  } else if (const auto encontrada = Procura(registro, periodo, codigo); !encontrada.tabela) {
    // A code outside the tables counts as zero here, even when the source informs a value; Calcula
    // treats the same case as an error.
    resultado.valor = Decimal();
  } else {
    const auto linha = encontrada.Linha();
    const bool com_formula = linha.Programa() != nullptr;
    switch (linha.Tipo()) {
    // An informed value is ignored for a calculated line.
    case Tipo_Linha::Calculada:
      resultado = Calcula(registro, periodo, codigo);
      break;
    case Tipo_Linha::Calculada_Alteravel:
    case Tipo_Linha::Editavel:
      // For these two types the informed value wins over the formula, which runs only when nothing
      // was informed. An informed zero counts as informed.
      if (informado || !com_formula)
        resultado.valor = informado.value_or(Decimal());
      else
        resultado = Calcula(registro, periodo, codigo);
      break;
    case Tipo_Linha::Rotulo:
      resultado.valor = Decimal();
      break;
    default:
      resultado.valor = informado.value_or(Decimal());
    }
  }
  return valores_.emplace(nome, std::move(resultado)).first->second;
}

// Gives what the formula yields, whatever the source informs for this line. The lines it refers to
// still go through Valor, where their informed values can count.
Resultado Avaliador::Calcula(std::string_view registro, std::string_view periodo,
                             std::string_view codigo) {
  const auto nome = chave(registro, periodo, codigo);
  if (const auto achado = calculados_.find(nome); achado != calculados_.end())
    return achado->second;
  // If A uses B and B uses A, the second request for A arrives while A is still in the set and
  // fails here; the message then passes back through B to A. An informed value on a changeable
  // line ends the chain earlier, in Valor.
  if (em_curso_.contains(nome))
    return falha("fórmula circular em "_cp + nome_da_linha(registro, periodo, codigo));
  const auto encontrada = Procura(registro, periodo, codigo);
  Resultado resultado;
  if (encontrada.tabela == nullptr) {
    resultado = falha(nome_da_linha(registro, periodo, codigo) +
                      ": código fora das tabelas que se aplicam"_cp);
  } else if (const auto linha = encontrada.Linha(); linha.Programa() == nullptr) {
    // Checked before running, since Executa reads from the pointer at once.
    resultado = falha(nome_da_linha(registro, periodo, codigo) + ": linha sem fórmula"_cp);
  } else if (!Periodo_Da_Declaracao(periodo)) {
    resultado = falha("período desconhecido: "_cp + std::string(periodo));
  } else {
    // The mark covers just the run. Executa reports failures as return values, so the erase below
    // is reached after those as well.
    em_curso_.insert(nome);
    resultado = Executa(linha.Programa(), periodo);
    em_curso_.erase(nome);
    // Rounding comes before the result is stored, so formulas that use this line add the rounded
    // amount.
    if (resultado.valor && linha.Monetaria()) resultado.valor = resultado.valor->Arredonda(2);
  }
  return calculados_.emplace(nome, std::move(resultado)).first->second;
}

// Operands are pushed before the operation that takes them, and a good program leaves a single
// value at Fim. A failure returns at once and drops the stack.
Resultado Avaliador::Executa(const uint8_t *programa, std::string_view periodo) {
  using Tipo = Valor_Pilha::Tipo;
  std::vector<Valor_Pilha> pilha;
  Leitura leitura(programa);
  const auto invalido = [] { return falha("programa de fórmula inválido"_cp); };
  const auto desempilha = [&pilha](Valor_Pilha &valor) {
    if (pilha.empty()) return false;
    valor = std::move(pilha.back());
    pilha.pop_back();
    return true;
  };
  // Accepts a text that reads as a number, so a field holding "12" can enter a sum. The text and
  // condition versions below convert nothing.
  const auto desempilha_numero = [&](Decimal &numero) {
    Valor_Pilha valor;
    if (!desempilha(valor)) return false;
    const auto lido = como_numero(valor);
    if (!lido) return false;
    numero = *lido;
    return true;
  };
  const auto desempilha_texto = [&](std::string &texto) {
    Valor_Pilha valor;
    if (!desempilha(valor) || valor.tipo != Tipo::Texto) return false;
    texto = std::move(valor.texto);
    return true;
  };
  const auto desempilha_logico = [&](bool &logico) {
    Valor_Pilha valor;
    if (!desempilha(valor) || valor.tipo != Tipo::Logico) return false;
    logico = valor.logico;
    return true;
  };

  for (;;) {
    const auto opcode = static_cast<Opcode>(leitura.Byte());
    switch (opcode) {
    case Opcode::Fim: {
      Decimal numero;
      // More than one value left over fails just as an empty stack does.
      if (pilha.size() != 1 || !desempilha_numero(numero))
        return falha("a fórmula não dá um número"_cp);
      return {numero, {}};
    }
    case Opcode::Numero: {
      // Read in a statement of its own: the eight bytes must be consumed before the byte that
      // follows, and C++ does not fix the order in which arguments are evaluated.
      const int64_t mantissa = leitura.Sessenta_E_Quatro();
      pilha.push_back(Valor_Pilha::De_Numero(Decimal::De(mantissa, leitura.Byte())));
      break;
    }
    case Opcode::Texto:
      pilha.push_back(Valor_Pilha::De_Texto(std::string(leitura.Texto())));
      break;
    // Pushes the sum of a line, or a range of lines, over one or more periods. The bits of forma
    // say whether a second code follows and whether periods come from the stack; without a period
    // bit, the formula's own period is used.
    case Opcode::Linha: {
      const auto registro = leitura.Registro();
      const uint8_t forma = leitura.Byte();
      const auto primeiro = leitura.Texto();
      const auto ultimo = forma & Faixa_Codigos ? leitura.Texto() : primeiro;
      std::vector<std::string> periodos;
      if (forma & Faixa_Periodos) {
        std::string de, ate;
        // The end of the range was pushed last, so it comes off first.
        if (!desempilha_texto(ate) || !desempilha_texto(de)) return invalido();
        periodos = Periodos_Entre(de, ate);
      } else if (forma & Um_Periodo) {
        std::string outro;
        if (!desempilha_texto(outro)) return invalido();
        // An empty period text leaves the list empty, and the sum is then zero rather than an
        // error.
        if (!outro.empty()) periodos.push_back(outro);
      } else {
        periodos.emplace_back(periodo);
      }
      Decimal soma;
      for (const auto &de_periodo : periodos) {
        // Rebuilt for each period, because the lines in force may differ between them.
        std::vector<std::string> codigos;
        if (forma & Faixa_Codigos) {
          const auto datas = Periodo_Da_Declaracao(de_periodo);
          const uint32_t inicio = datas ? datas->inicio : 0, fim = datas ? datas->fim : 0;
          // Each code once, in table order, in force in the period.
          const auto escolha = Tabelas(registro);
          for (const auto *tabela : escolha.Tabelas())
            for (int posicao = 0; posicao < tabela->quantidade_linhas; ++posicao) {
              const Linha_Tabela linha(*tabela, posicao);
              const std::string_view codigo = linha.Codigo();
              // Both ends belong to the range, and the order is that of Compara_Codigos.
              if (Compara_Codigos(primeiro, codigo) <= 0 && Compara_Codigos(codigo, ultimo) <= 0 &&
                  linha.Vigente(inicio, fim) &&
                  std::find(codigos.begin(), codigos.end(), codigo) == codigos.end())
                codigos.emplace_back(codigo);
            }
        } else {
          // A single code is not checked here; Valor gives zero when it is in no table that
          // applies.
          codigos.emplace_back(primeiro);
        }
        for (const auto &codigo : codigos) {
          const auto parcela = Valor(registro, de_periodo, codigo);
          // One failed addend fails the whole formula and keeps its own message, so the error
          // names the line where the trouble began.
          if (!parcela.valor) return parcela;
          soma = soma + *parcela.valor;
        }
      }
      pilha.push_back(Valor_Pilha::De_Numero(std::move(soma)));
      break;
    }
    case Opcode::Campo: {
      const auto registro = leitura.Registro();
      const auto nome = leitura.Texto();
      std::string valor(fonte_.Campo(registro, nome));
      // Without a layout or a definition for the register, the field goes on the stack as the
      // source gives it.
      if (const auto *layout = leiaute::Procura_Leiaute(leiaute_.codigo); layout != nullptr)
        if (const auto *definicao = layout->Procura(registro); definicao != nullptr)
          for (const auto &campo : definicao->Campos())
            // A date as the formulas compare it, as text written year first:
            // P500 2 asks "0000.DT_INI() >= \"2022-01-01\"".
            if (nome == campo.nome && campo.data) valor = Data_Iso(valor);
      pilha.push_back(Valor_Pilha::De_Texto(std::move(valor)));
      break;
    }
    case Opcode::Funcao: {
      const auto funcao = static_cast<Funcao>(leitura.Byte());
      Decimal numero;
      std::string texto;
      switch (funcao) {
      // Linha has already added up its range, so this leaves the amount as it is; it does turn a
      // numeric text into a number and refuses other values.
      case Funcao::Soma:
        if (!desempilha_numero(numero)) return invalido();
        pilha.push_back(Valor_Pilha::De_Numero(numero));
        break;
      case Funcao::Meses_Periodo: {
        const auto datas = Periodo_Da_Declaracao(periodo);
        // Zero months is refused like missing dates, so a formula does not go on with a count of
        // 0.
        if (!datas || datas->meses == 0)
          return falha("MESES_PERIODO sem as datas do período "_cp + std::string(periodo));
        pilha.push_back(Valor_Pilha::De_Numero(Decimal::Inteiro(datas->meses)));
        break;
      }
      case Funcao::Periodo_Atual:
        pilha.push_back(Valor_Pilha::De_Texto(std::string(periodo)));
        break;
      case Funcao::Periodo_Anterior:
        pilha.push_back(Valor_Pilha::De_Texto(Periodo_Anterior(periodo)));
        break;
      case Funcao::Bal_Red:
        if (!desempilha_texto(texto)) return invalido();
        pilha.push_back(Valor_Pilha::De_Texto(Bal_Red(fonte_.Campo("0010", "MES_BAL_RED"), texto)));
        break;
      case Funcao::T_Dre:
      case Funcao::Debito:
      case Funcao::Credito:
        // The three functions take one number and share this pop; the nested choice below picks
        // which one is applied.
        if (!desempilha_numero(numero)) return invalido();
        pilha.push_back(Valor_Pilha::De_Numero(funcao == Funcao::T_Dre    ? T_Dre(numero)
                                               : funcao == Funcao::Debito ? Debito(numero)
                                                                          : Credito(numero)));
        break;
      case Funcao::Mes:
        if (!desempilha_texto(texto)) return invalido();
        pilha.push_back(Valor_Pilha::De_Texto(Mes(texto)));
        break;
      default:
        return invalido();
      }
      break;
    }
    case Opcode::Soma:
    case Opcode::Subtrai:
    case Opcode::Multiplica:
    case Opcode::Divide: {
      Decimal a, b;
      // The right operand is on top: with 7 and then 3 pushed, Subtrai gives 7 - 3 = 4.
      if (!desempilha_numero(b) || !desempilha_numero(a))
        return falha("conta com um valor que não é número"_cp);
      if (opcode == Opcode::Divide) {
        // Null stands for a division by zero, which becomes an error instead of a value.
        auto quociente = Decimal::Divide(a, b);
        if (!quociente) return falha("divisão por zero"_cp);
        pilha.push_back(Valor_Pilha::De_Numero(std::move(*quociente)));
      } else {
        pilha.push_back(Valor_Pilha::De_Numero(opcode == Opcode::Soma      ? a + b
                                               : opcode == Opcode::Subtrai ? a - b
                                                                           : a * b));
      }
      break;
    }
    case Opcode::Nega: {
      Decimal a;
      if (!desempilha_numero(a)) return falha("conta com um valor que não é número"_cp);
      pilha.push_back(Valor_Pilha::De_Numero(-a));
      break;
    }
    case Opcode::Igual:
    case Opcode::Diferente:
    case Opcode::Menor:
    case Opcode::Menor_Igual:
    case Opcode::Maior:
    case Opcode::Maior_Igual: {
      Valor_Pilha a, b;
      // Values come off with their types intact, since compara decides by type how to compare
      // them.
      if (!desempilha(b) || !desempilha(a)) return invalido();
      const auto ordem = compara(a, b);
      if (!ordem) return falha("comparação entre um número e um texto"_cp);
      // compara answers 0 or 1 for two conditions with no order between them, so only equality and
      // difference make sense.
      if (a.tipo == Tipo::Logico && opcode != Opcode::Igual && opcode != Opcode::Diferente)
        return falha("comparação de ordem entre condições"_cp);
      pilha.push_back(Valor_Pilha::De_Logico(verdade(opcode, *ordem)));
      break;
    }
    case Opcode::E:
    case Opcode::Ou: {
      bool a = false, b = false;
      // Both sides have been computed by now, so the left one does not spare the right. Numbers
      // are not accepted as conditions, not even 1.
      if (!desempilha_logico(b) || !desempilha_logico(a))
        return falha("E ou OU entre valores que não são condições"_cp);
      pilha.push_back(Valor_Pilha::De_Logico(opcode == Opcode::E ? a && b : a || b));
      break;
    }
    case Opcode::Desvia:
      // The destination is read first, as Salta then replaces the reading position.
      leitura.Salta(leitura.Dezesseis());
      break;
    case Opcode::Desvia_Se_Falso: {
      // Read even when the condition holds: this steps over the two operand bytes, so that reading
      // goes on at the next opcode.
      const uint16_t destino = leitura.Dezesseis();
      bool condicao = false;
      if (!desempilha_logico(condicao)) return falha("SE sem condição"_cp);
      if (!condicao) leitura.Salta(destino);
      break;
    }
    // An unknown opcode has operands of unknown length, so reading cannot resume after it.
    default:
      return invalido();
    }
  }
}

} // namespace fiscarel::dinamica
