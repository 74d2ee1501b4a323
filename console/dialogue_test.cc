#include "console/dialogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "console/in_out_error.h"
#include "console/scripted_streams.h"

namespace column_trick {
namespace {

constexpr std::string_view kPrompt = "Q: ";
constexpr std::string_view kReprompt = "Entrer un choix correct  :  ";

// What one column question makes of an input: the column returned, or the
// failure that ended it, and whether it asked again first.
struct TOutcome {
  int Column = 0;
  bool Failed = false;
  TFailure Failure{};
  int Reprompts = 0;
};

TOutcome Ask(const std::string& input, std::size_t chunk = SIZE_MAX) {
  TScriptedSource source(input, chunk);
  TCapturingSink sink;
  TConsole console(source, sink);
  TOutcome outcome;
  try {
    outcome.Column = AskColumn(console, kPrompt, kPlaceQuestion1);
  } catch (const EInOutError& error) {
    outcome.Failed = true;
    outcome.Failure = error.Failure;
    EXPECT_EQ(error.Place, kPlaceQuestion1);
  }
  console.FlushQuietly();
  std::string_view text = sink.Text;
  EXPECT_TRUE(text.starts_with(kPrompt)) << text;
  text.remove_prefix(kPrompt.size());
  while (text.starts_with(kReprompt)) {
    ++outcome.Reprompts;
    text.remove_prefix(kReprompt.size());
  }
  EXPECT_TRUE(text.empty()) << "unexpected output: " << text;
  return outcome;
}

struct TCase {
  std::string Input;
  int Column;          // 0 when the question does not return
  int Reprompts;       // re-prompts written before the outcome
  TFailure Failure{};  // when Column is 0
};

const std::string k32Zeros(32, '0');

const TCase kCases[] = {
    // Accepted forms.
    {"1\n", 1, 0},
    {"3\r\n", 3, 0},
    {"   3\n", 3, 0},
    {"\t2\n", 2, 0},
    {"2 abc\n", 2, 0},
    {"02\n", 2, 0},
    {"+2\n", 2, 0},
    {"$2\n", 2, 0},
    {"x2\n", 2, 0},
    {"X3\n", 3, 0},
    {"0x2\n", 2, 0},
    {"0X2\n", 2, 0},
    {"+$3\n", 3, 0},
    {"-$FFFFFFFF\n", 1, 0},              // -(-1)
    {"-0xfffffffe\n", 2, 0},             // -(-2)
    {"$000000003\n", 3, 0},              // leading zeros still fit in 32 bits
    {k32Zeros.substr(1) + "2\n", 2, 0},  // a 32-byte run
    {"\n\n  \n2\n", 2, 0},               // blank lines write nothing
    // Every byte from 0x00 to 0x20 is a blank, before a run and after it.
    {std::string("\0\x01\x1f \x20", 5) + "3\n", 3, 0},
    {std::string("3\0x\n", 4), 3, 0},
    {"3\x1fx\n", 3, 0},
    {"2", 2, 0},      // no line end before the end of input
    {"3\x1a", 3, 0},  // Ctrl+Z ends input after the run
    // Numbers that are not a column bring the re-prompt.
    {"0\n2\n", 2, 1},
    {"4\n-1\n10\n1\n", 1, 3},
    {"2147483647\n3\n", 3, 1},
    {"-2147483648\n3\n", 3, 1},
    {"$FFFFFFFF\n3\n", 3, 1},     // the signed value of its bits: -1
    {"-$80000000\n3\n", 3, 1},    // negating the lowest value keeps it
    {k32Zeros + "2\n3\n", 3, 1},  // the 33rd byte is not taken: 0
    {"0\n", 0, 1, TFailure::EndOfInput},
    // Not a number.
    {"abc\n", 0, 0, TFailure::NotANumber},
    {"2abc\n", 0, 0, TFailure::NotANumber},
    {"3.\n", 0, 0, TFailure::NotANumber},
    {"1,2\n", 0, 0, TFailure::NotANumber},
    {"$\n", 0, 0, TFailure::NotANumber},
    {"0x\n", 0, 0, TFailure::NotANumber},
    {"x\n", 0, 0, TFailure::NotANumber},
    {"-\n", 0, 0, TFailure::NotANumber},
    {"+\n", 0, 0, TFailure::NotANumber},
    {"--1\n", 0, 0, TFailure::NotANumber},
    {"$-1\n", 0, 0, TFailure::NotANumber},
    {"00x1\n", 0, 0, TFailure::NotANumber},
    {"0xg\n", 0, 0, TFailure::NotANumber},
    {"1a\n", 0, 0, TFailure::NotANumber},  // 'a' and 'A' are not decimal digits
    {"A\n", 0, 0, TFailure::NotANumber},
    {"2\x7f\n", 0, 0, TFailure::NotANumber},  // 0x7F is visible, not a blank
    {"2147483648\n", 0, 0, TFailure::NotANumber},
    {"-2147483649\n", 0, 0, TFailure::NotANumber},
    {"$100000000\n", 0, 0, TFailure::NotANumber},
    {"x1FFFFFFFF\n", 0, 0, TFailure::NotANumber},
    {std::string(32, '1') + "\n", 0, 0, TFailure::NotANumber},
    {"\xc3\xa9\n", 0, 0, TFailure::NotANumber},
    {"0\nabc\n", 0, 1, TFailure::NotANumber},
    // End of input before any answer.
    {"", 0, 0, TFailure::EndOfInput},
    {"\n \n", 0, 0, TFailure::EndOfInput},
    {"\x1a"
     "2\n",
     0, 0, TFailure::EndOfInput},
    {"  \x1a", 0, 0, TFailure::EndOfInput},
};

TEST(AskColumn, ReadsEachFormOfAnswer) {
  for (const TCase& c : kCases) {
    for (const std::size_t chunk : {SIZE_MAX, std::size_t{1}, std::size_t{3}}) {
      SCOPED_TRACE("input \"" + c.Input + "\" in chunks of " + std::to_string(chunk));
      const TOutcome outcome = Ask(c.Input, chunk);
      EXPECT_EQ(outcome.Column, c.Column);
      EXPECT_EQ(outcome.Reprompts, c.Reprompts);
      EXPECT_EQ(outcome.Failed, c.Column == 0);
      if (c.Column == 0) {
        EXPECT_EQ(outcome.Failure, c.Failure);
      }
    }
  }
}

TEST(AskColumn, LeavesTheNextLineForTheNextRead) {
  // The rest of the answer's line is discarded, however long, and nothing
  // after that line is touched.
  const std::string input = "2 " + std::string(200000, 'z') + "\r\n3\n" + k32Zeros + "1111\n1\n";
  TScriptedSource source(input, 4096);
  TCapturingSink sink;
  TConsole console(source, sink);
  EXPECT_EQ(AskColumn(console, kPrompt, kPlaceQuestion1), 2);
  EXPECT_EQ(AskColumn(console, kPrompt, kPlaceQuestion2), 3);
  EXPECT_EQ(AskColumn(console, kPrompt, kPlaceQuestion3), 1);
  console.Flush();
  EXPECT_EQ(sink.Text, std::string(kPrompt) + std::string(kPrompt) + std::string(kPrompt) +
                           std::string(kReprompt));
}

TEST(WaitForEnter, DiscardsOneLineWhateverItHoldsAndStopsAtCtrlZ) {
  TScriptedSource source(std::string("abc\0\xff 9\r\n", 9) +
                             "x\x1a"
                             "more\n",
                         2);
  TCapturingSink sink;
  TConsole console(source, sink);
  WaitForEnter(console, kPlaceStart);
  EXPECT_EQ(console.Peek(), 'x');
  WaitForEnter(console, kPlaceStart);
  EXPECT_EQ(console.Peek(), TConsole::kEndOfInput);
  const std::size_t delivered = source.Delivered;
  WaitForEnter(console, kPlaceStart);
  EXPECT_EQ(source.Delivered, delivered) << "nothing is read after the end of input";
}

}  // namespace
}  // namespace column_trick
