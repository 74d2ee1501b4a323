#include "posix/report_locale.h"

#include <langinfo.h>

#include <algorithm>
#include <cctype>
#include <clocale>

namespace column_trick {

namespace {

// A codeset name as systems spell it differently: ISO-8859-1 (glibc),
// ISO8859-1 (macOS, the BSDs), iso88591 or 8859-1; only its letters and
// digits count, in lower case, without an "iso" before the number.
std::string NormalisedCodeset(std::string_view codeset) {
  std::string name;
  for (const char c : codeset) {
    if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
      name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  if (name.starts_with("iso8859")) name.erase(0, 3);
  return name;
}

}  // namespace

TCharset CharsetOfCodeset(std::string_view codeset) {
  // The 8-bit sets that hold é and è at their Latin-1 codes, ISO 8859-1, -3,
  // -9, -14, -15, -16 and Windows-1252, by number and by Latin name.
  static constexpr std::string_view kLatin1Sets[] = {
      "88591",       "88593",  "88599",  "885914", "885915", "885916", "cp1252",
      "windows1252", "latin1", "latin3", "latin5", "latin8", "latin9", "latin10"};
  const std::string name = NormalisedCodeset(codeset);
  if (name == "utf8") return TCharset::Utf8;
  if (std::find(std::begin(kLatin1Sets), std::end(kLatin1Sets), name) != std::end(kLatin1Sets)) {
    return TCharset::Latin1;
  }
  return TCharset::Ascii;
}

std::string_view ModuleName(const char* argv0) {
  const std::string_view path = argv0 == nullptr ? "" : argv0;
  const std::string_view name = path.substr(path.find_last_of('/') + 1);
  return name.empty() ? "column-trick" : name;
}

std::string TPosixReportLocale::Module() const { return std::string(ModuleName(Argv0)); }

std::string TPosixReportLocale::InConsoleCharset(std::string_view utf8) const {
  std::setlocale(LC_CTYPE, "");
  return ToCharset(utf8, CharsetOfCodeset(nl_langinfo(CODESET)));
}

}  // namespace column_trick
