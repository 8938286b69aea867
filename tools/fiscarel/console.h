// The tool writes UTF-8. A Windows console shows it only in its UTF-8 code
// page: switched for the run, given back at the end. Elsewhere, nothing.
#pragma once

#ifdef _WIN32
#include <windows.h>
#endif

namespace ferramenta {

class Console_UTF8 {
public:
#ifdef _WIN32
  Console_UTF8() : anterior_(GetConsoleOutputCP()) {
    if (anterior_ != 0) SetConsoleOutputCP(CP_UTF8);
  }
  ~Console_UTF8() {
    if (anterior_ != 0) SetConsoleOutputCP(anterior_);
  }

private:
  UINT anterior_; // 0 without a console (output redirected to a file or pipe)
#else
  Console_UTF8() = default;
#endif
  Console_UTF8(const Console_UTF8 &) = delete;
  Console_UTF8 &operator=(const Console_UTF8 &) = delete;
};

} // namespace ferramenta
