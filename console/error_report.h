// The three-line report written to standard error when the run ends on a
// failure, in the character set of the user's console.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/in_out_error.h"

namespace column_trick {

enum class TCharset : std::uint8_t { Utf8, Latin1, Ascii };

// The report's UTF-8 text in charset.
std::string ToCharset(std::string_view utf8, TCharset charset);

// What the report needs to know of the system it is shown on. Asked only when
// a report is written, so a normal run never pays for looking it up.
class TReportLocale {
 public:
  virtual ~TReportLocale() = default;
  // The running program's file name without its directory.
  virtual std::string Module() const = 0;
  // utf8 as the console shows it; letters its character set lacks lose their
  // accent.
  virtual std::string InConsoleCharset(std::string_view utf8) const = 0;
};

// A fixed module name and character set.
class TFixedReportLocale final : public TReportLocale {
 public:
  TFixedReportLocale(std::string_view module, TCharset charset)
      : ModuleText(module), Charset(charset) {}
  std::string Module() const override { return ModuleText; }
  std::string InConsoleCharset(std::string_view utf8) const override {
    return ToCharset(utf8, Charset);
  }

 private:
  std::string ModuleText;
  TCharset Charset;
};

std::string ErrorReport(const EInOutError& error, const TReportLocale& locale);

}  // namespace column_trick
