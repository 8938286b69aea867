// `gerar` has the library write into a temporary folder inside the output
// folder and moves the files into place only when the run ends: a run killed
// halfway, or ended by an error of its own, leaves the files of the run
// before it as they were. A temporary folder that a run did not end is known
// by its name and removed by the next run.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ferramenta {

inline constexpr std::string_view prefixo_temporario = ".fiscarel-temporario-";

// Whether two paths name the same file once links are resolved: a second
// name of the file (a hard link) or a symbolic link to it, also to a file not
// there yet.
bool mesmo_arquivo(const std::filesystem::path &a, const std::filesystem::path &b);

class Saidas_Provisorias {
public:
  // `pasta`: the user's output folder. Removes what runs that did not end
  // left there, sparing a folder that holds one of `poupar` (the run's input
  // and report), then creates the temporary folder, where each output
  // already in `pasta` has a stand-in, so that the library replaces and
  // notes it as it would the real one: an empty file, or the same link (the
  // library writes through a link that leads nowhere yet). Where the folder
  // cannot be created, the library writes straight into `pasta`, and says
  // so if it cannot.
  Saidas_Provisorias(const std::string &pasta, const std::vector<std::filesystem::path> &poupar);
  // A run that did not reach conclui(): its files go, the old ones stay.
  ~Saidas_Provisorias();
  Saidas_Provisorias(const Saidas_Provisorias &) = delete;
  Saidas_Provisorias &operator=(const Saidas_Provisorias &) = delete;

  // The folder to give the library: the temporary one, or `pasta`.
  const std::string &pasta_da_biblioteca() const { return da_biblioteca_; }
  bool provisoria() const { return da_biblioteca_ != pasta_; }

  // An output the run could not put in place, and why (in Portuguese).
  struct Falha {
    std::string nome, motivo;
  };
  // Every output the run wrote takes the place of the one in `pasta`; an
  // old one the run replaced without writing it again (erro.txt, a run
  // without findings) is removed, as the library removes it. An output that
  // cannot be moved stays in the temporary folder, named in its Falha.
  std::vector<Falha> conclui();

private:
  std::string pasta_, da_biblioteca_;
};

} // namespace ferramenta
