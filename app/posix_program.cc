#include "app/posix_program.h"

#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <csignal>

#include "app/fd_stream.h"
#include "app/program.h"

namespace column_trick {
namespace {

class TPosixReportLocale final : public TReportLocale {
 public:
  explicit TPosixReportLocale(const char* argv0) : Argv0(argv0) {}
  std::string Module() const override { return std::string(ModuleName(Argv0)); }
  std::string InConsoleCharset(std::string_view utf8) const override {
    std::setlocale(LC_CTYPE, "");
    return ToCharset(utf8, CharsetOfCodeset(nl_langinfo(CODESET)));
  }

 private:
  const char* Argv0;
};

}  // namespace

int RunPosixProgram(const char* argv0, TRandomIndex& random) {
  // A reader that goes away must give a write error we can report, not kill us.
  std::signal(SIGPIPE, SIG_IGN);

  TFdSource input(STDIN_FILENO);
  TFdSink output(STDOUT_FILENO);
  TFdSink errors(STDERR_FILENO);
  const TPosixReportLocale locale(argv0);
  return RunProgram({input, output, errors, random, locale});
}

}  // namespace column_trick
