// Any bytes as the whole of standard input: the run ends, writes nothing but
// the trick's texts in their order with every grid holding 1 to 27 once, and
// ends with status 0 exactly when three answers were accepted.
#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "fuzz/fuzz_check.h"
#include "fuzz/reference_reading.h"
#include "fuzz/trick_transcript.h"
#include "trick/scripted_run.h"

namespace column_trick {
namespace {

// The same deal for every input, so that only the input varies.
class TFixedRandom final : public TRandomIndex, private TIndexDraw {
 public:
  // Seeding again restarts the engine from the same constant, so the piped and the typed run deal
  // the same grid. The base with Below is private, so draws are reached through the reference
  // returned here.
  TIndexDraw& Seed() override {
    Engine.seed(20240527u);
    return *this;
  }

 private:
  // The remainder keeps the index below count. Its slight lean toward low indices does no harm
  // here, but count must not be 0.
  unsigned Below(unsigned count) override { return static_cast<unsigned>(Engine() % count); }
  std::minstd_rand Engine;
};

// What the plain reading makes of the input: the questions asked, and for
// each its re-prompts and accepted column, or the failure that ended the run.
struct TExpectedRun {
  int Questions = 0;
  std::array<int, 3> Reprompts{};
  std::array<int, 3> Columns{};
  std::string_view Failure;  // empty after three accepted answers
};

// The first SkipLine uses up the line typed at the start prompt, before any question. For
// "\n5\n2\n1\n3\n" the 5 costs question one a re-prompt, then 2, 1 and 3 are accepted: Reprompts
// is {1, 0, 0}, Columns is {2, 1, 3}.
TExpectedRun ExpectedRun(std::string_view input) {
  reference::TReferenceInput reading(input);
  TExpectedRun run;
  reading.SkipLine();
  for (std::size_t question = 0; question < 3; ++question) {
    ++run.Questions;
    for (;;) {
      const reference::TReferenceAnswer answer = reading.ReadAnswer();
      // The rest of the line goes whatever was read, so "2 3" answers one question, not two. At
      // the end of input this does nothing.
      reading.SkipLine();
      if (answer.Kind == reference::TReferenceAnswer::EndOfInput) {
        run.Failure = "Fin de saisie inattendue";
        return run;
      }
      if (answer.Kind == reference::TReferenceAnswer::NotANumber) {
        run.Failure = "Saisie numérique incorrecte";
        return run;
      }
      // A number outside 1 to 3 is asked for again, while a run that is no number ends the
      // program.
      if (answer.Value >= 1 && answer.Value <= 3) {
        run.Columns[question] = answer.Value;
        break;
      }
      ++run.Reprompts[question];
    }
  }
  return run;
}

// column is an answer from 1 to 3, not an index; the 0 left in Columns for an unanswered question
// would read before the row.
bool InColumn(const TShownGrid& grid, int column, int number) {
  return std::any_of(grid.Cells.begin(), grid.Cells.end(),
                     [&](const auto& row) { return row[column - 1] == number; });
}

TScriptedRun Play(const std::string& input, std::size_t chunk) {
  TFixedRandom random;
  TScriptedRun run = PlayScript(input, chunk, random);
  // Input that has ended, at its end or at a Ctrl+Z, is never read again.
  const auto reads = static_cast<std::size_t>(run.Reads);
  if (chunk == 1) {
    const std::size_t ctrlZ = input.find('\x1a');
    Require(run.Delivered <= (ctrlZ == std::string::npos ? input.size() : ctrlZ + 1),
            "nothing read past a Ctrl+Z");
    Require(reads <= run.Delivered + 1, "no read after the end");
  } else {
    Require(reads <= 2, "no read after the end");
  }
  return run;
}

void CheckRun(const std::string& input, const TScriptedRun& run) {
  const TExpectedRun expected = ExpectedRun(input);
  const auto lines = static_cast<std::size_t>(std::count(input.begin(), input.end(), '\n'));
  Require(run.Out.size() <= kLongestPlainRun + kReprompt.size() * (lines + 1),
          "output bounded by the input's length");

  TTranscriptReader out(run.Out);
  out.ReadOpening();
  std::array<TShownGrid, 3> grids;
  for (int question = 0; question < expected.Questions; ++question) {
    out.ReadText(kTwoLineBreaks);
    grids[question] = out.ReadGrid();
    out.ReadText(kTwoLineBreaks);
    out.ReadText(kQuestions[question]);
    for (int i = 0; i < expected.Reprompts[question]; ++i) out.ReadText(kReprompt);
  }
  if (!expected.Failure.empty()) {
    Require(out.AtEnd(), "nothing written after the failing question");
    Require(run.Err == Report("0040120" + std::to_string(expected.Questions), expected.Failure),
            "the report, once");
    Require(run.Status == 1, "status 1 without three accepted answers");
    return;
  }

  out.ReadText("\r\n");
  out.ReadText(kReveal);
  const int revealed = out.ReadNumberBefore(kTwoLineBreaks);
  out.ReadText(kClosing);
  Require(out.AtEnd(), "the closing text ends the output");
  Require(run.Err.empty(), "no report after a normal run");
  Require(run.Status == 0, "status 0 after three accepted answers");

  const auto& [first, second, third] = expected.Columns;
  Require(revealed == grids[2].Cells[4][third - 1], "the middle of the third answered column");
  for (int number = 1; number <= 27; ++number) {
    if (InColumn(grids[0], first, number) && InColumn(grids[1], second, number) &&
        InColumn(grids[2], third, number)) {
      Require(revealed == number, "truthful answers reveal the chosen number");
    }
  }
}

}  // namespace
}  // namespace column_trick

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace column_trick;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const TScriptedRun piped = Play(input, SIZE_MAX);
  CheckRun(input, piped);
  const TScriptedRun typed = Play(input, 1);
  Require(typed.Status == piped.Status && typed.Out == piped.Out && typed.Err == piped.Err,
          "the same run however the input is cut");
  return 0;
}
