/*
 * Checks the mappings from codeset name to charset and from argv[0] to module name, both plain
 * functions of their argument, so the locale of the test run has no effect.
 */
#include "posix/posix_report_locale.h"

#include <gtest/gtest.h>

namespace column_trick {
namespace {

TEST(PosixReportLocale, CharsetFollowsTheLocaleCodeset) {
  EXPECT_EQ(CharsetOfCodeset("UTF-8"), TCharset::Utf8);
  EXPECT_EQ(CharsetOfCodeset("ISO-8859-1"), TCharset::Latin1);
  EXPECT_EQ(CharsetOfCodeset("ISO-8859-15"), TCharset::Latin1);
  EXPECT_EQ(CharsetOfCodeset("ISO-8859-2"), TCharset::Ascii);  // no è
  EXPECT_EQ(CharsetOfCodeset("ANSI_X3.4-1968"), TCharset::Ascii);
  EXPECT_EQ(CharsetOfCodeset("KOI8-R"), TCharset::Ascii);
}

TEST(PosixReportLocale, ModuleIsTheProgramFileNameWithoutItsDirectory) {
  EXPECT_EQ(ModuleName("column-trick"), "column-trick");
  EXPECT_EQ(ModuleName("./build/column-trick"), "column-trick");
  EXPECT_EQ(ModuleName("/usr/games/tour"), "tour");
  // Nothing follows the last slash, so the fallback name applies, as it does for an empty or null
  // argv[0].
  EXPECT_EQ(ModuleName("/usr/bin/"), "column-trick");
  EXPECT_EQ(ModuleName(""), "column-trick");
  EXPECT_EQ(ModuleName(nullptr), "column-trick");
}

}  // namespace
}  // namespace column_trick
