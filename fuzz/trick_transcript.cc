/*
 * Checks a transcript by consuming it from the front: ReadText demands that the rest starts with a
 * given text and cuts it off, and the larger readers build on that. The unread rest is the only
 * state, so calls must come in the order the run writes. A mismatch aborts through Require.
 */
#include "fuzz/trick_transcript.h"

#include <algorithm>

#include "fuzz/fuzz_check.h"
#include "trick/opening.h"

namespace column_trick {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

int DigitAt(std::string_view text, std::size_t at) {
  Require(at < text.size() && text[at] >= '0' && text[at] <= '9', "a digit");
  return text[at] - '0';
}

}  // namespace

void TTranscriptReader::ReadText(std::string_view text) {
  Require(Rest.starts_with(text), "only the trick's own texts, in their order");
  Rest.remove_prefix(text.size());
}

void TTranscriptReader::ReadOpening() {
  ReadText(kLineBreak);
  for (const std::string_view line : kBanner) {
    ReadText(std::string(17, ' '));
    ReadText(line);
    ReadText(kLineBreak);
  }
  ReadText(kTwoLineBreaks);
  for (const std::string_view line : kInstructions) {
    ReadText(line);
    ReadText(kLineBreak);
  }
  ReadText(kStartPrompt);
}

TShownGrid TTranscriptReader::ReadGrid() {
  TShownGrid grid;
  // Indexed by the number itself, so slot 0 stays unused and is left out of the count below.
  std::array<int, 28> seen{};
  for (auto& row : grid.Cells) {
    ReadText(std::string(30, ' '));
    for (int& cell : row) {
      ReadText("  |");
      cell = DigitAt(Rest, 0) * 10 + DigitAt(Rest, 1);
      Rest.remove_prefix(2);
      ReadText("|");
      Require(cell >= 1 && cell <= 27, "grid numbers are 1 to 27");
      ++seen[static_cast<std::size_t>(cell)];
    }
    ReadText(kLineBreak);
  }
  Require(std::count(seen.begin() + 1, seen.end(), 1) == 27, "each number once in every grid");
  return grid;
}

int TTranscriptReader::ReadNumberBefore(std::string_view text) {
  const std::size_t length = Rest.find(text);
  // A missing text gives npos and a missing number gives 0; both fail here, before Rest[0] is
  // looked at.
  Require(length == 1 || length == 2, "a number of one or two digits");
  Require(Rest[0] != '0', "no leading zero");
  const int number = length == 1 ? DigitAt(Rest, 0) : DigitAt(Rest, 0) * 10 + DigitAt(Rest, 1);
  Rest.remove_prefix(length);
  ReadText(text);
  return number;
}

}  // namespace column_trick
