// The harness of the validation rules' tests: the example returns of each
// form of taxation changed by a case (a field replaced, a record taken out
// or added), run through the library's calls, and the findings of the
// validation stage each case must give.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "apoio.h"
#include "texto1252.h"

namespace teste {

// An example return as its records (registros_de), changed by a test: a
// field replaced, a record taken out with what is under it, records added.
class Declaracao {
public:
  static Declaracao De(const std::string &arquivo);

  const std::vector<std::string> &Registros() const { return registros_; }

  // "", the code, then the fields.
  static std::vector<std::string> separa(const std::string &registro) {
    std::vector<std::string> partes;
    std::size_t inicio = 0;
    for (std::size_t fim; (fim = registro.find('|', inicio)) != std::string::npos; inicio = fim + 1)
      partes.push_back(registro.substr(inicio, fim - inicio));
    return partes;
  }

  // The place (from 1, as the run numbers its records) of the `ocorrencia`-th
  // record of `codigo` (from 0).
  int Linha(const std::string &codigo, int ocorrencia = 0) const {
    int vistas = 0;
    for (std::size_t i = 0; i < registros_.size(); ++i)
      if (codigo_de(registros_[i]) == codigo && vistas++ == ocorrencia)
        return static_cast<int>(i) + 1;
    ADD_FAILURE() << codigo << " " << ocorrencia << " ausente";
    return 0;
  }

  // A field, by its name in the layout, of the `ocorrencia`-th record of
  // `codigo`; the value in UTF-8.
  Declaracao &Campo(const std::string &codigo, const std::string &nome, const std::string &valor,
                    int ocorrencia = 0) {
    auto &registro = registros_.at(Linha(codigo, ocorrencia) - 1);
    auto partes = separa(registro);
    for (int campo = 1; campo <= Leiaute_Quantidade_Campos("0012", codigo.c_str()); ++campo)
      if (nome == Leiaute_Nome_Campo("0012", codigo.c_str(), campo)) {
        partes.at(campo + 1) = cp(valor);
        registro = junta_campos(partes);
        return *this;
      }
    ADD_FAILURE() << codigo << "." << nome << " desconhecido";
    return *this;
  }

  // Takes out every record of `codigo` (or only the `ocorrencia`-th) and
  // the records under each (or only the record).
  Declaracao &Sem(const std::string &codigo, int ocorrencia = -1, bool com_filhos = true) {
    int vistas = 0;
    for (std::size_t i = 0; i < registros_.size();) {
      if (codigo_de(registros_[i]) != codigo || (ocorrencia >= 0 && vistas++ != ocorrencia)) {
        ++i;
        continue;
      }
      registros_.erase(registros_.begin() + static_cast<long>(i),
                       registros_.begin() +
                           static_cast<long>(com_filhos ? fim_do_escopo(i) : i + 1));
    }
    return *this;
  }

  // Adds records (UTF-8) after the `ocorrencia`-th record of `depois_de`
  // and the records under it.
  Declaracao &Mais(const std::string &depois_de, const std::vector<std::string> &novos,
                   int ocorrencia = 0) {
    const auto fim = fim_do_escopo(static_cast<std::size_t>(Linha(depois_de, ocorrencia) - 1));
    for (std::size_t i = 0; i < novos.size(); ++i)
      registros_.insert(registros_.begin() + static_cast<long>(fim + i), cp(novos[i]));
    return *this;
  }

private:
  std::vector<std::string> registros_;

  static std::string codigo_de(const std::string &registro) { return registro.substr(1, 4); }

  static std::string junta_campos(const std::vector<std::string> &partes) {
    std::string registro;
    for (const auto &parte : partes)
      registro += parte + "|";
    return registro;
  }
  // One past the last record under record `i`.
  std::size_t fim_do_escopo(std::size_t i) const {
    const auto nivel = Leiaute_Nivel_Registro("0012", codigo_de(registros_[i]).c_str());
    std::size_t fim = i + 1;
    while (fim < registros_.size() &&
           Leiaute_Nivel_Registro("0012", codigo_de(registros_[fim]).c_str()) > nivel)
      ++fim;
    return fim;
  }
};

struct Achado {
  std::string resumo;   // "line RULE register severity"
  std::string mensagem; // UTF-8
  std::string campo;    // "NAME number value" of the field that decides it; "" none
};

class Validacao : public Execucao {
protected:
  // The findings of the validation stage of a run of the return.
  std::vector<Achado> achados_de(const Declaracao &declaracao, int32_t erros_de_importacao = 0) {
    Finaliza_SPED();
    EXPECT_EQ(Inicia_ECF(saida.string().c_str(), FISCAREL_TABELAS, "0012"), 0);
    std::vector<Achado> achados;
    // Each call's findings: most come as the run ends, a required child
    // missing when its parent's scope closes.
    const auto colhe = [&achados] {
      for (int32_t i = 0; i < Info_Quantidade_Achados(); ++i) {
        if (Info_Achado_Etapa(i) != FISCAREL_ETAPA_VALIDACAO) continue;
        achados.push_back(
            {std::to_string(Info_Achado_Linha(i)) + " " + Info_Achado_Regra(i) + " " +
                 Info_Achado_Registro(i) +
                 (Info_Achado_Gravidade(i) == FISCAREL_GRAVIDADE_AVISO ? " aviso" : " erro"),
             fiscarel::cp1252_para_utf8(Info_Achado_Mensagem(i)),
             Info_Achado_Numero_Campo(i) == 0
                 ? std::string()
                 : std::string(Info_Achado_Campo(i)) + " " +
                       std::to_string(Info_Achado_Numero_Campo(i)) + " " + Info_Achado_Valor(i)});
      }
    };
    const auto grava = [&](const std::string &codigo, const std::vector<std::string> &campos) {
      std::vector<const char *> textos;
      for (const auto &campo : campos)
        textos.push_back(campo.c_str());
      Grava_Registro(codigo.c_str(), textos.data(), static_cast<int32_t>(textos.size()));
      colhe();
    };
    for (const auto &registro : declaracao.Registros()) {
      auto partes = Declaracao::separa(registro);
      grava(partes.at(1), {partes.begin() + 2, partes.end()});
    }
    Grava_Registro("9900", nullptr, 0);
    grava("9990", {""});
    grava("9999", {""});
    EXPECT_EQ(Info_Total_Achados(FISCAREL_ETAPA_IMPORTACAO, FISCAREL_GRAVIDADE_ERRO),
              erros_de_importacao);
    Finaliza_SPED();
    colhe();
    return achados;
  }
  std::vector<std::string> resumos(const Declaracao &declaracao) {
    std::vector<std::string> lista;
    for (const auto &achado : achados_de(declaracao))
      lista.push_back(achado.resumo);
    return lista;
  }
};

inline constexpr auto real = "lucro-real-anual-0012.txt";
inline constexpr auto presumido = "lucro-presumido-trimestral-0012.txt";
inline constexpr auto isenta = "isenta-0012.txt";
inline constexpr auto empresa = "empresa-exemplo-0012.txt";

// A case: an example changed, and every validation finding it must give
// ("line RULE register severity"), one per fault.
struct Caso {
  const char *nome;
  const char *exemplo;
  std::function<void(Declaracao &)> mudanca;
  std::vector<std::string> achados;
};

class Regras : public Validacao {
protected:
  void confere(const std::vector<Caso> &casos) {
    for (const auto &caso : casos) {
      SCOPED_TRACE(caso.nome);
      auto declaracao = Declaracao::De(caso.exemplo);
      caso.mudanca(declaracao);
      EXPECT_EQ(resumos(declaracao), caso.achados);
    }
  }
};

// Block K of the lucro real return in two quarters, each account carried
// from the first to the second.
void trimestres(Declaracao &d);
// The two quarters with the second quarter's first balance a cent off the
// first quarter's final one.
void trimestres_sem_batimento(Declaracao &d);

} // namespace teste
