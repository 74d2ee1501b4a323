/*
 * Checks answers at two levels: parsing a bare run, then reading one through a console fed from a
 * script. Each test walks a table; the second builds a new source, sink and console per row, so no
 * buffered byte or end-of-input state carries over.
 */
#include "console/answer.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "console/scripted_streams.h"

namespace column_trick {
namespace {

TEST(ParseAnswer, GivesTheSignedThirtyTwoBitValue) {
  const struct {
    std::string_view Run;
    std::int32_t Value;
  } cases[] = {
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"-0", 0},
      {"$7FFFFFFF", INT_MAX},
      {"$80000000", INT_MIN},
      {"-$80000000", INT_MIN},
      {"0xAbCdEf", 0xABCDEF},
      {"-x10", -16},
      {"00000000000000000000000000000042", 42},
  };
  for (const auto& c : cases) {
    // An empty optional never equals a number, so a rejected run fails here too.
    EXPECT_EQ(ParseAnswer(c.Run), c.Value) << c.Run;
  }
}

// Read from the console: blanks and line ends skipped, one run of at most 32
// visible bytes taken, and what follows it left for the next read.
TEST(ReadAnswer, TakesOneRunAndLeavesWhatFollows) {
  const struct {
    std::string Input;
    TAnswer::TKind Kind;
    std::int32_t Value;
    // What Peek must give afterwards. With 32 zeros then "12", the run limit stops the answer at 0
    // and leaves '1'; after 0x1A the '2' stays hidden, since end of input is final.
    int Next;
  } cases[] = {
      {"\r\n \t 2 x", TAnswer::Number, 2, ' '},
      {"-3\n", TAnswer::Number, -3, '\n'},
      {std::string(32, '0') + "12", TAnswer::Number, 0, '1'},
      {"ab\n2", TAnswer::NotANumber, 0, '\n'},
      {"  \x1a"
       "2",
       TAnswer::EndOfInput, 0, TConsole::kEndOfInput},
      {"", TAnswer::EndOfInput, 0, TConsole::kEndOfInput},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("input \"" + c.Input + "\"");
    TScriptedSource source(c.Input);
    TCapturingSink sink;
    TConsole console(source, sink);
    const TAnswer answer = ReadAnswer(console);
    EXPECT_EQ(answer.Kind, c.Kind);
    EXPECT_EQ(answer.Value, c.Value);
    EXPECT_EQ(console.Peek(), c.Next);
  }
}

}  // namespace
}  // namespace column_trick
