/*
 * Checks the complete report text for each kind of failure, using a fixed locale so that the
 * result does not depend on the machine running the test. Cases with accents are repeated per
 * character set.
 */
#include "console/error_report.h"

#include <gtest/gtest.h>

namespace column_trick {
namespace {

TEST(ErrorReport, NamesTheFailureThePlaceAndTheModuleInThreeCrLfLines) {
  const struct {
    EInOutError Error;
    TCharset Charset;
    // Expected accents are spelled as byte escapes, so the comparison is with exact bytes:
    // \xc3\xa9 in UTF-8, \xe9 in Latin-1.
    std::string_view Message;
  } cases[] = {
      {{TFailure::NotANumber, 0x00401201}, TCharset::Utf8, "Saisie num\xc3\xa9rique incorrecte"},
      {{TFailure::NotANumber, 0x00401201}, TCharset::Latin1, "Saisie num\xe9rique incorrecte"},
      {{TFailure::NotANumber, 0x00401201}, TCharset::Ascii, "Saisie numerique incorrecte"},
      {{TFailure::EndOfInput, 0x00401201}, TCharset::Utf8, "Fin de saisie inattendue"},
      {{TFailure::AccessDenied, 0x00401201},
       TCharset::Utf8,
       "Acc\xc3\xa8s au fichier refus\xc3\xa9"},
      {{TFailure::AccessDenied, 0x00401201}, TCharset::Latin1, "Acc\xe8s au fichier refus\xe9"},
      {{TFailure::AccessDenied, 0x00401201}, TCharset::Ascii, "Acces au fichier refuse"},
      {{TFailure::SystemError, 0x00401201, 32}, TCharset::Ascii, "Erreur E/S 32"},
      {{TFailure::SystemError, 0x00401201, 112}, TCharset::Utf8, "Erreur E/S 112"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorReport(c.Error, TFixedReportLocale("column-trick", c.Charset)),
              "Exception EInOutError dans le module column-trick dans 00401201.\r\n" +
                  std::string(c.Message) + ".\r\n\r\n");
  }
  // A short place is padded with zeros: 0xABCDEF shows as 00ABCDEF. The first line without its CR
  // LF is 53 characters long, so the message is left out of this comparison.
  EXPECT_EQ(ErrorReport({TFailure::EndOfInput, 0xABCDEF}, TFixedReportLocale("x", TCharset::Ascii))
                .substr(0, 53),
            "Exception EInOutError dans le module x dans 00ABCDEF.");
}

}  // namespace
}  // namespace column_trick
