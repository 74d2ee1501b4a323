#include "windows/report_locale.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace column_trick {
namespace {

TEST(WinReportLocale, LettersTheCodePageLacksLoseOnlyTheirAccent) {
  const std::wstring notANumber = WideOfUtf8("Saisie numérique incorrecte");
  const std::wstring refused = WideOfUtf8("Accès au fichier refusé");
  const struct {
    unsigned CodePage;
    std::string_view NotANumber;
    std::string_view Refused;
  } cases[] = {
      // A French console, and the Latin-1-like code page of Windows itself.
      {850, "Saisie num\x82rique incorrecte", "Acc\x8As au fichier refus\x82"},
      {1252, "Saisie num\xE9rique incorrecte", "Acc\xE8s au fichier refus\xE9"},
      // Central European has é but not è; a best fit would write è as 'c'.
      {852, "Saisie num\x82rique incorrecte", "Acces au fichier refus\x82"},
      // Cyrillic and Greek have neither.
      {866, "Saisie numerique incorrecte", "Acces au fichier refuse"},
      {737, "Saisie numerique incorrecte", "Acces au fichier refuse"},
      {CP_UTF8, "Saisie num\xC3\xA9rique incorrecte", "Acc\xC3\xA8s au fichier refus\xC3\xA9"},
      // UTF-7 and GB18030 have every letter, and refuse the flag that turns
      // best fit off; wine knows no GB18030.
      {CP_UTF7, "Saisie num+AOk-rique incorrecte", "Acc+AOg-s au fichier refus+AOk-"},
      {54936, "Saisie num\xA8\xA6rique incorrecte", "Acc\xA8\xA8s au fichier refus\xA8\xA6"},
  };
  for (const auto& c : cases) {
    if (!IsValidCodePage(c.CodePage)) continue;
    EXPECT_EQ(ToCodePage(notANumber, c.CodePage), c.NotANumber) << c.CodePage;
    EXPECT_EQ(ToCodePage(refused, c.CodePage), c.Refused) << c.CodePage;
  }
  EXPECT_EQ(ToCodePage(L"", 850), "");
  // A sign with no letter under it has nothing better than the default.
  EXPECT_EQ(ToCodePage(L"1\u221E", 850), "1?");
}

TEST(WinReportLocale, ModuleIsTheExecutablesFileNameInTheReportsCodePage) {
  EXPECT_EQ(FileNameOf(L"C:\\Jeux\\column-trick.exe"), L"column-trick.exe");
  EXPECT_EQ(FileNameOf(L"\\\\?\\D:\\tour\\tour.exe"), L"tour.exe");
  EXPECT_EQ(FileNameOf(L"Z:/build-windows/tour.exe"), L"tour.exe");
  EXPECT_EQ(FileNameOf(L"tour.exe"), L"tour.exe");
  // The tests run with no console, so the report is in the OEM code page.
  ASSERT_EQ(GetConsoleOutputCP(), 0u);
  const TWinReportLocale locale;
  EXPECT_EQ(locale.Module(), "column_trick_tests.exe");
  EXPECT_EQ(locale.InConsoleCharset("é"), ToCodePage(L"\u00E9", GetOEMCP()));
}

}  // namespace
}  // namespace column_trick
