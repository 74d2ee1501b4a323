/*
 * Builds the error report from a failure. ErrorReport formats the place, asks the locale for the
 * module name, and passes the text chosen by Message through the locale's conversion. Only that
 * message is converted; the module name goes in as given.
 */
#include "console/error_report.h"

#include <cstdio>

namespace column_trick {
namespace {

// The messages are written in UTF-8 here and converted on the way out.
std::string Message(const EInOutError& error) {
  switch (error.Failure) {
    case TFailure::NotANumber:
      return "Saisie numérique incorrecte";
    case TFailure::EndOfInput:
      return "Fin de saisie inattendue";
    case TFailure::AccessDenied:
      return "Accès au fichier refusé";
    case TFailure::SystemError:
      return "Erreur E/S " + std::to_string(error.ErrorNumber);
  }
  // Reached only if Failure holds a value outside the enumeration.
  return {};
}

// The accented letters of the messages, as written in each character set.
struct TAccentedLetter {
  std::string_view Utf8;
  char Latin1;
  char Ascii;
};
constexpr TAccentedLetter kAccentedLetters[] = {{"é", '\xE9', 'e'}, {"è", '\xE8', 'e'}};

}  // namespace

std::string ToCharset(std::string_view utf8, TCharset charset) {
  if (charset == TCharset::Utf8) return std::string(utf8);
  std::string converted;
  while (!utf8.empty()) {
    // Bytes that match no listed letter are copied one at a time, so any other multi-byte
    // character passes through unchanged.
    std::size_t taken = 1;
    char byte = utf8.front();
    for (const auto& letter : kAccentedLetters) {
      if (utf8.starts_with(letter.Utf8)) {
        // The two UTF-8 bytes of "é" become one: 0xE9 in Latin-1, 'e' in ASCII.
        taken = letter.Utf8.size();
        byte = charset == TCharset::Latin1 ? letter.Latin1 : letter.Ascii;
      }
    }
    converted += byte;
    utf8.remove_prefix(taken);
  }
  return converted;
}

std::string ErrorReport(const EInOutError& error, const TReportLocale& locale) {
  // Eight hexadecimal digits and the terminating zero.
  char place[9];
  std::snprintf(place, sizeof place, "%08X", static_cast<unsigned>(error.Place));
  std::string report = "Exception EInOutError dans le module ";
  report.append(locale.Module()).append(" dans ").append(place).append(".\r\n");
  report.append(locale.InConsoleCharset(Message(error))).append(".\r\n\r\n");
  return report;
}

}  // namespace column_trick
