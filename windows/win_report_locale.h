// What the error report needs to know of Windows: the executable's file name
// and the code page the report is shown in.
#pragma once

#include <string>
#include <string_view>

#include "console/error_report.h"

namespace column_trick {

// errors is the HANDLE the report goes to. When it is a console, the report is
// in the console's output code page; otherwise in the OEM code page, the one
// a console shows a redirected file in.
class TWinReportLocale final : public TReportLocale {
 public:
  explicit TWinReportLocale(void* errors) : Errors(errors) {}
  std::string Module() const override;
  std::string InConsoleCharset(std::string_view utf8) const override;

 private:
  unsigned CodePage() const;

  void* Errors;
};

// text in codePage by Windows' own conversion, with no best fit: a letter the
// code page lacks is written without its accent.
std::string ToCodePage(std::wstring_view text, unsigned codePage);

std::wstring WideOfUtf8(std::string_view utf8);

// The last component of a Windows path.
std::wstring_view FileNameOf(std::wstring_view path);

}  // namespace column_trick
