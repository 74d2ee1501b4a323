/*
 * Gives the error report its program name and its text in a character set that suits the locale.
 * The codeset name is looked up on each conversion and mapped to one of three charsets.
 */
#include "posix/posix_report_locale.h"

#include <langinfo.h>

#include <algorithm>
#include <clocale>

namespace column_trick {

TCharset CharsetOfCodeset(std::string_view codeset) {
  // The 8-bit sets that hold é and è at their Latin-1 codes.
  static constexpr std::string_view kLatin1Sets[] = {"ISO-8859-1",  "ISO-8859-3",  "ISO-8859-9",
                                                     "ISO-8859-14", "ISO-8859-15", "ISO-8859-16",
                                                     "CP1252"};
  if (codeset == "UTF-8") return TCharset::Utf8;
  if (std::find(std::begin(kLatin1Sets), std::end(kLatin1Sets), codeset) != std::end(kLatin1Sets)) {
    return TCharset::Latin1;
  }
  return TCharset::Ascii;
}

std::string_view ModuleName(const char* argv0) {
  const std::string_view path = argv0 == nullptr ? "" : argv0;
  // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
  const std::string_view name = path.substr(path.find_last_of('/') + 1);
  return name.empty() ? "column-trick" : name;
}

std::string TPosixReportLocale::Module() const { return std::string(ModuleName(Argv0)); }

std::string TPosixReportLocale::InConsoleCharset(std::string_view utf8) const {
  // Until setlocale is called the process runs in the "C" locale, and nl_langinfo would describe
  // that one.
  std::setlocale(LC_CTYPE, "");
  return ToCharset(utf8, CharsetOfCodeset(nl_langinfo(CODESET)));
}

}  // namespace column_trick
