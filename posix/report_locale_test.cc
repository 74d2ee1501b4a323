#include "posix/report_locale.h"

#include <gtest/gtest.h>

namespace column_trick {
namespace {

// Each system spells the codeset its own way: glibc, macOS and the BSDs,
// other Unix systems.
TEST(PosixReportLocale, CharsetFollowsTheLocaleCodesetHoweverItIsSpelt) {
  const struct {
    std::string_view Codeset;
    TCharset Charset;
  } cases[] = {
      {"UTF-8", TCharset::Utf8},
      {"utf8", TCharset::Utf8},
      {"ISO-8859-1", TCharset::Latin1},
      {"ISO8859-1", TCharset::Latin1},
      {"iso88591", TCharset::Latin1},
      {"8859-1", TCharset::Latin1},
      {"ISO_8859-1", TCharset::Latin1},
      {"ISO-8859-15", TCharset::Latin1},
      {"ISO8859-15", TCharset::Latin1},
      {"ISO8859-9", TCharset::Latin1},
      {"CP1252", TCharset::Latin1},
      {"WINDOWS-1252", TCharset::Latin1},
      {"LATIN-9", TCharset::Latin1},
      // No è in these; the numbers must match whole, not as a prefix.
      {"ISO-8859-2", TCharset::Ascii},
      {"ISO8859-2", TCharset::Ascii},
      {"ISO8859-10", TCharset::Ascii},
      {"ISO8859-13", TCharset::Ascii},
      {"CP1251", TCharset::Ascii},
      {"ANSI_X3.4-1968", TCharset::Ascii},
      {"US-ASCII", TCharset::Ascii},
      {"KOI8-R", TCharset::Ascii},
      {"", TCharset::Ascii},
  };
  for (const auto& c : cases) EXPECT_EQ(CharsetOfCodeset(c.Codeset), c.Charset) << c.Codeset;
}

TEST(PosixReportLocale, ModuleIsTheProgramFileNameWithoutItsDirectory) {
  EXPECT_EQ(ModuleName("column-trick"), "column-trick");
  EXPECT_EQ(ModuleName("./build/column-trick"), "column-trick");
  EXPECT_EQ(ModuleName("/usr/games/tour"), "tour");
  EXPECT_EQ(ModuleName("/usr/bin/"), "column-trick");
  EXPECT_EQ(ModuleName(""), "column-trick");
  EXPECT_EQ(ModuleName(nullptr), "column-trick");
}

}  // namespace
}  // namespace column_trick
