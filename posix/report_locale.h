// What the error report needs of a POSIX system: the program's name as it
// was started, and the locale's character set.
#pragma once

#include <string>
#include <string_view>

#include "console/error_report.h"

namespace column_trick {

// Maps a locale's codeset name (nl_langinfo(CODESET)) to how the report's
// accented letters can be written; sets without them get the letters
// unaccented.
TCharset CharsetOfCodeset(std::string_view codeset);

// The last component of argv[0], or the program's own name when there is none.
std::string_view ModuleName(const char* argv0);

class TPosixReportLocale final : public TReportLocale {
 public:
  explicit TPosixReportLocale(const char* argv0) : Argv0(argv0) {}
  std::string Module() const override;
  // Looks the locale up only now, when a report is written.
  std::string InConsoleCharset(std::string_view utf8) const override;

 private:
  const char* Argv0;
};

}  // namespace column_trick
