// Binds the program to a POSIX process: its standard descriptors, the clock
// and the locale.
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <csignal>

#include "app/fd_stream.h"
#include "app/program.h"

namespace {

class TPosixReportLocale final : public column_trick::TReportLocale {
 public:
  explicit TPosixReportLocale(const char* argv0) : Argv0(argv0) {}
  std::string Module() const override { return std::string(column_trick::ModuleName(Argv0)); }
  std::string InConsoleCharset(std::string_view utf8) const override {
    std::setlocale(LC_CTYPE, "");
    return column_trick::ToCharset(utf8, column_trick::CharsetOfCodeset(nl_langinfo(CODESET)));
  }

 private:
  const char* Argv0;
};

}  // namespace

int main(int /*argc*/, char** argv) {
  // A reader that goes away must give a write error we can report, not kill us.
  std::signal(SIGPIPE, SIG_IGN);

  column_trick::TFdSource input(STDIN_FILENO);
  column_trick::TFdSink output(STDOUT_FILENO);
  column_trick::TFdSink errors(STDERR_FILENO);
  column_trick::TClockSeededRandom random;
  const TPosixReportLocale locale(argv[0]);
  return column_trick::RunProgram({input, output, errors, random, locale});
}
