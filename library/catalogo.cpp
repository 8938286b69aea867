/*
 * Builds the register table and answers lookups in it. Configura_Tabela_Registros first writes the
 * codes, then finds entries by code to attach their occurrence texts, and last derives block and
 * mandatory flag and zeroes the counters. Until it has run, the codes are empty and a lookup of a
 * real code answers 0. Position 0 keeps an empty code, so results for unknown codes land there
 * instead of outside the table.
 */
#include "catalogo.h"

namespace fiscarel {

std::array<Registro_Info, Tamanho_Tabela_Registros> Tabela_Registros;

namespace {

// Positions 1 to 176. K357 (44), the second U100 (106) and 9099 (175) have no
// writer; the second U100 is never found, since lookup stops at position 104.
constexpr std::string_view codigos[Tamanho_Tabela_Registros - 1] = {
    "0000", "0001", "0010", "0020", "0021", "0030", "0035", "0930", "0990", "C001", "C040", "C050",
    "C051", "C053", "C100", "C150", "C155", "C157", "C350", "C355", "C990", "E001", "E010", "E015",
    "E020", "E030", "E155", "E355", "E990", "J001", "J050", "J051", "J053", "J100", "J990", "K001",
    "K030", "K155", "K156", "K355", "K356", "K915", "K935", "K357", "K990", "L001", "L030", "L100",
    "L200", "L210", "L300", "L990", "M001", "M010", "M030", "M300", "M305", "M310", "M312", "M315",
    "M350", "M355", "M360", "M362", "M365", "M410", "M415", "M500", "M990", "N001", "N030", "N500",
    "N600", "N610", "N615", "N620", "N630", "N650", "N660", "N670", "N990", "P001", "P030", "P100",
    "P130", "P150", "P200", "P230", "P300", "P400", "P500", "P990", "Q001", "Q100", "Q990", "T001",
    "T030", "T120", "T150", "T170", "T181", "T990", "U001", "U100", "U030", "U100", "U150", "U180",
    "U182", "U990", "W001", "W100", "W200", "W250", "W300", "W990", "X001", "X280", "X291", "X292",
    "X300", "X310", "X320", "X330", "X340", "X350", "X351", "X352", "X353", "X354", "X355", "X356",
    "X357", "X390", "X400", "X410", "X420", "X430", "X450", "X460", "X470", "X480", "X490", "X500",
    "X510", "X990", "Y001", "Y520", "Y540", "Y550", "Y560", "Y570", "Y580", "Y590", "Y600", "Y612",
    "Y620", "Y630", "Y640", "Y650", "Y660", "Y671", "Y672", "Y680", "Y681", "Y682", "Y690", "Y720",
    "Y800", "Y990", "9001", "9100", "9900", "9990", "9099", "9999"};

// One occurrence text, written as minimum:maximum, and the codes that share it. Exactly one blank
// must separate two codes, also where a literal continues on the next line: a double blank would
// yield an empty code, which resolves to entry 0.
struct Ocorrencias {
  std::string_view texto;
  std::string_view registros; // codes separated by blanks
};

// E990 and J001 take "1:1" like every other opener and closer.
constexpr Ocorrencias ocorrencias[] = {
    {"1:1", "0000 0001 0010 0020 0021 0030 0990 C001 C990 E001 E990 J001 J990 K001 K990 L001 "
            "L990 M001 M990 N001 N615 N990 P001 P300 P400 P500 P990 Q001 Q990 T001 T990 U001 "
            "U990 W001 W990 X001 X990 Y001 Y990 9001 9900 9990 9999"},
    {"1:N", "0035 J050 J051 J100 K155 K156 K356 K915 K935 L100 M010 M300 M305 M310 M312 M350 "
            "M355 M360 M362 N600 N610 N620 N630 N660 N670 P100 P130 P150 P200 P230 T120 T150 "
            "T170 T181 U100 U150 U180 U182 W250 X280 X291 X292 X300 X310 X320 X330 X340 X390 "
            "X400 X410 X420 X430 X450 X460 X470 X480 X490 X500 X510 Y550 Y560 Y580 Y590 Y600 "
            "Y620 Y630 Y640 Y650 Y660 Y671 Y672"},
    {"0:N", "C050 C051 C053 C100 C155 C157 C350 C355 E010 E015 E020 E155 E355 J053 L200 L210 "
            "M315 M410 M415 M500 Q100 W200 W300 X350 X351 X352 X353 X354 X355 X356 X357 Y540 "
            "Y570 Y612 Y800 9100"},
    {"2:N", "0930"},
    {"0:1", "M365 W100 Y720"},
    {"0:12", "C040"},
    {"0:13", "C150 E030"},
    {"1:13", "K030 K355 L030 M030 N030 N500 N650"},
    {"1:12", "Y680 Y681 Y682 Y690"},
    {"1:4", "P030 T030 U030"},
    {"1:2", "Y520"},
    {"0", "L300"},
};

bool obrigatorio(std::string_view codigo) {
  if (codigo == "0000" || codigo == "0010" || codigo == "0020" || codigo == "0030" ||
      codigo == "9900" || codigo == "9999")
    return true;
  // Entry 0 has an empty code, and substr(1, 3) on it would throw.
  if (codigo.size() < 4) return false;
  // Block openers and closers are recognised by their last three characters: "C001" gives "001"
  // and "C990" gives "990".
  const auto final = codigo.substr(1, 3);
  return final == "001" || final == "990";
}

} // namespace

// A linear scan from the start, so of two equal codes the lower position wins. An empty code
// matches entry 0 at once, the same answer as for a code not found.
int Indice_Registro(std::string_view codigo) {
  for (int i = 0; i < Tamanho_Tabela_Registros; ++i)
    if (Tabela_Registros[i].Codigo == codigo) return i;
  return 0;
}

void Configura_Tabela_Registros() {
  // Must come before the occurrence loop, which looks the codes up. The list has no item for entry
  // 0, hence the shift by one: "0000" goes to position 1.
  for (int i = 1; i < Tamanho_Tabela_Registros; ++i)
    Tabela_Registros[i].Codigo = codigos[i - 1];

  for (const auto &grupo : ocorrencias) {
    std::string_view resto = grupo.registros;
    while (!resto.empty()) {
      const auto fim = resto.find(' ');
      Tabela_Registros[Indice_Registro(resto.substr(0, fim))].Ocorrencia = grupo.texto;
      // The last code has no blank after it. Without the npos test, fim + 1 would wrap to 0 and
      // the loop would start the same code again.
      resto = fim == std::string_view::npos ? std::string_view{} : resto.substr(fim + 1);
    }
  }

  // Includes entry 0, so the counters of the sink start from zero as well; its block stays empty
  // because its code does not have four characters.
  for (auto &registro : Tabela_Registros) {
    if (registro.Codigo.size() == 4) registro.Bloco = registro.Codigo.substr(0, 1);
    registro.Obrigatorio = obrigatorio(registro.Codigo);
    registro.Qtd_OK = 0;
    registro.Qtd_Erros = 0;
    registro.Qtd_Obs = 0;
  }
}

bool Ocorrencia_Unica(const Registro_Info &registro) {
  const std::string_view ocorrencia = registro.Ocorrencia;
  // Compares the last two characters, so "1:1" and "0:1" are single while "1:13" and "0:12" end in
  // digits only and are not. The size test comes first because size() - 2 would wrap for the
  // one-character text "0".
  return ocorrencia.size() >= 2 && ocorrencia.substr(ocorrencia.size() - 2) == ":1";
}

} // namespace fiscarel
