// What the error report needs to know of Windows: the executable's file name
// and the code page the report is shown in.
#pragma once

#include <string>
#include <string_view>

#include "console/error_report.h"

namespace column_trick {

// The report is in the console's output code page whenever the process has a
// console, standard error redirected or not; in the OEM code page when it has
// none.
class TWinReportLocale final : public TReportLocale {
 public:
  std::string Module() const override;
  std::string InConsoleCharset(std::string_view utf8) const override;

 private:
  static unsigned CodePage();
};

// text in codePage by Windows' own conversion, with no best fit: a letter the
// code page lacks is written without its accent.
std::string ToCodePage(std::wstring_view text, unsigned codePage);

std::wstring WideOfUtf8(std::string_view utf8);

// The last component of a Windows path.
std::wstring_view FileNameOf(std::wstring_view path);

}  // namespace column_trick
