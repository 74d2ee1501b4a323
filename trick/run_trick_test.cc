/*
 * Plays whole runs of the trick from the outside: scripted bytes go in, and the text written, the
 * error report and the exit status are compared with what is expected. PlayScript drives most
 * tests; two call RunProgram themselves, to see how much input was read when the deal is seeded
 * and what was already written at each read. Transcript loads a stored run, and UpTo cuts it after
 * a given text, which gives the output expected of a run that stops there.
 */
#include "trick/run_trick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "console/scripted_streams.h"
#include "grid/scripted_random.h"
#include "trick/program.h"
#include "trick/scripted_run.h"

namespace column_trick {
namespace {

const TFixedReportLocale kLocale("column-trick", TCharset::Utf8);

std::string Transcript(const std::string& name) {
  // Binary mode keeps the CR LF pairs as stored, on platforms that would otherwise translate them.
  std::ifstream file(std::string(COLUMN_TRICK_TEST_DATA) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file) << name;
  return {std::istreambuf_iterator<char>(file), {}};
}

// The transcript up to and including the end of the first occurrence of
// text at or after the occurrence'th.
std::string UpTo(const std::string& transcript, std::string_view text, int occurrence = 1) {
  std::size_t at = 0;
  // Each further search starts one character past the last match, so asking for occurrence 2 steps
  // over the first one.
  for (int i = 0; i < occurrence; ++i) at = transcript.find(text, i == 0 ? 0 : at + 1);
  EXPECT_NE(at, std::string::npos);
  return transcript.substr(0, at + text.size());
}

// The two questions differ in one letter, "se" against "ce". A search for the later one therefore
// passes over the first question: occurrence 1 is the second question and occurrence 2 the third.
constexpr std::string_view kFirstQuestion = "Dans quelle colonne se trouve votre numero ?  :  ";
constexpr std::string_view kLaterQuestion = "Dans quelle colonne ce trouve votre numero ?  :  ";

TEST(RunTrick, WritesTheWholeTranscriptByteForByte) {
  const struct {
    std::string Input;
    std::string Transcript;
    std::size_t Bytes;
  } cases[] = {
      {"\n1\n1\n1\n\n\n", "zero_deal_1_1_1.txt", 2760},
      {"\n2\n2\n2\n\n\n", "zero_deal_2_2_2.txt", 2761},
  };
  for (const auto& c : cases) {
    const std::string expected = Transcript(c.Transcript);
    ASSERT_EQ(expected.size(), c.Bytes);
    ASSERT_EQ(std::count(expected.begin(), expected.end(), '\n'), 62);
    std::string bare = expected;
    // The search resumes where the pair was cut out, not before it, so a stray CR and LF brought
    // together by the cut are not taken for a pair and still fail the check below.
    for (std::size_t at = 0; (at = bare.find("\r\n", at)) != std::string::npos;) bare.erase(at, 2);
    ASSERT_EQ(bare.find_first_of("\r\n"), std::string::npos) << "every line break is CR LF";
    // The same input goes in as one block and then a byte at a time; how it is split must not show
    // in the output.
    for (const std::size_t chunk : {SIZE_MAX, std::size_t{1}}) {
      const TScriptedRun run = PlayScript(c.Input, chunk);
      EXPECT_EQ(run.Out, expected) << c.Transcript << " in chunks of " << chunk;
      EXPECT_EQ(run.Err, "");
      EXPECT_EQ(run.Status, 0);
    }
  }
}

TEST(RunTrick, TranscriptEndsWithTheRevealedMiddleNumberAndTheClosingLine) {
  // Worked out by hand rather than taken from the stored transcripts, so that
  // those are checked too. Zero deal, answers 2 2 2: the third grid's middle
  // row is 11 14 17.
  const std::string out = PlayScript("\n2\n2\n2\n\n\n").Out;
  // The text checked starts at the fifth of the grid's nine rows, so its first row is the middle
  // one, and answer 2 picks 14 from it.
  EXPECT_TRUE(
      out.ends_with("\r\n                                |11|  |14|  |17|\r\n"
                    "                                |20|  |23|  |26|\r\n"
                    "                                |03|  |06|  |09|\r\n"
                    "                                |12|  |15|  |18|\r\n"
                    "                                |21|  |24|  |27|\r\n"
                    "\r\n\r\n"
                    "Dans quelle colonne ce trouve votre numero ?  :  \r\n"
                    "Le numero que vous avez choisie est le : 14\r\n\r\n"
                    "Merci de votre test. Appuyiez sur entrer pour quitter le programme."))
      << out;
}

TEST(RunTrick, SeedsTheDealOnlyAfterTheFirstEnter) {
  // One byte per read makes Delivered exact: 19 when the seed is drawn, the length of the first
  // line. In a single block the whole script would already count as delivered.
  TScriptedSource source("typed before Enter\n2\n2\n2\n\n\n", 1);
  TCapturingSink out, err;
  TScriptedRandom random;
  std::size_t deliveredAtSeed = 0;
  random.OnSeed = [&] { deliveredAtSeed = source.Delivered; };
  ASSERT_EQ(RunProgram({source, out, err, random, kLocale}), 0);
  EXPECT_EQ(random.Seeds, 1);
  EXPECT_EQ(deliveredAtSeed, std::string("typed before Enter\n").size());
}

TEST(RunTrick, RepromptsWithoutAnyOtherTextAndIgnoresBlankLines) {
  const std::string expected = Transcript("zero_deal_2_2_2.txt");
  const std::string reprompt = "Entrer un choix correct  :  ";
  std::string withReprompts = expected;
  const std::size_t afterFirst = UpTo(expected, kFirstQuestion).size();
  withReprompts.insert(afterFirst, reprompt + reprompt);
  // Searched in the text that already holds the first two re-prompts, so the position takes in the
  // 56 characters they added.
  const std::size_t afterThird = UpTo(withReprompts, kLaterQuestion, 2).size();
  withReprompts.insert(afterThird, reprompt);

  // The first line only ends the opening wait. At the first question the blank lines are passed
  // over, while 0 and 4 each bring a re-prompt, the " x" after the 4 being ignored. The second
  // question takes 2, and the third refuses -7 before taking 2.
  const TScriptedRun run = PlayScript("anything\n\n \t\n0\n\n4 x\n2\n2\n-7\n2\n\n\n");
  EXPECT_EQ(run.Out, withReprompts);
  EXPECT_EQ(run.Status, 0);
}

TEST(RunTrick, EndsOnAFailureWithTheReportAndNothingMoreOnOutput) {
  // A number outside the columns is asked for again, but text that is not a number, or 2147483648,
  // one more than a signed 32-bit integer holds, ends the run. Empty input gets past the opening
  // wait and fails only at the first question. One script is split after \x1a because the digit 2
  // behind it would be read as part of the escape.
  const std::string expected = Transcript("zero_deal_2_2_2.txt");
  const struct {
    std::string Input;
    std::string Out;
    std::string Err;
  } cases[] = {
      {"\nabc\n2\n2\n\n\n", UpTo(expected, kFirstQuestion),
       Report("00401201", "Saisie numérique incorrecte")},
      {"\n2\n2abc\n", UpTo(expected, kLaterQuestion),
       Report("00401202", "Saisie numérique incorrecte")},
      {"\n2\n2\n0\n2147483648\n",
       UpTo(expected, kLaterQuestion, 2) + "Entrer un choix correct  :  ",
       Report("00401203", "Saisie numérique incorrecte")},
      {"\n2\n", UpTo(expected, kLaterQuestion), Report("00401202", "Fin de saisie inattendue")},
      {"", UpTo(expected, kFirstQuestion), Report("00401201", "Fin de saisie inattendue")},
      {"\n2\n\x1a"
       "2\n2\n",
       UpTo(expected, kLaterQuestion), Report("00401202", "Fin de saisie inattendue")},
      // A Ctrl+Z inside a line being discarded, read in the same block as the
      // lines after it, ends the input there.
      {"go\x1a\n2\n2\n2\n\n\n", UpTo(expected, kFirstQuestion),
       Report("00401201", "Fin de saisie inattendue")},
      {"\n2 \x1a\n2\n2\n\n\n", UpTo(expected, kLaterQuestion),
       Report("00401202", "Fin de saisie inattendue")},
  };
  for (const auto& c : cases) {
    const TScriptedRun run = PlayScript(c.Input);
    EXPECT_EQ(run.Out, c.Out) << c.Input;
    EXPECT_EQ(run.Err, c.Err) << c.Input;
    EXPECT_EQ(run.Status, 1) << c.Input;
  }
}

TEST(RunTrick, EndOfInputAtTheLastWaitsIsANormalEnd) {
  const std::string expected = Transcript("zero_deal_2_2_2.txt");
  // The scripts stop right after the third answer, with or without its line break, at a Ctrl+Z, or
  // one Enter short. The reveal and the closing line are still written in full.
  for (const std::string input :
       {"\n2\n2\n2", "\n2\n2\n2\n", "\n2\n2\n2\x1a\n\n", "\n2\n2\n2\n\n"}) {
    const TScriptedRun run = PlayScript(input);
    EXPECT_EQ(run.Out, expected);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Status, 0);
  }
}

// Hands out one line per read and notes what had been written by then.
class TLineByLineSource final : public TByteSource {
 public:
  TLineByLineSource(std::vector<std::string> lines, const TCapturingSink& out)
      : Lines(std::move(lines)), Out(out) {}
  // Entry i of OutputAtRead is the output as it stood when read i began, since the copy is taken
  // before anything is handed out. After the last line a read returns 0 bytes, the end of the
  // input. A line longer than capacity would lose its tail, so lines must be short.
  TStreamResult Read(char* buffer, std::size_t capacity) override {
    OutputAtRead.push_back(Out.Text);
    if (Next == Lines.size()) return TStreamResult::Of(0);
    const std::string& line = Lines[Next++];
    const std::size_t size = std::min(capacity, line.size());
    std::copy_n(line.data(), size, buffer);
    return TStreamResult::Of(size);
  }

  std::vector<std::string> Lines;
  const TCapturingSink& Out;
  std::size_t Next = 0;
  std::vector<std::string> OutputAtRead;
};

TEST(RunTrick, EveryPromptIsWrittenOutBeforeTheReadThatWaitsForItsAnswer) {
  TCapturingSink out, err;
  TLineByLineSource source({"\n", "2\n", "2\n", "2\n", "\n", "\n"}, out);
  TScriptedRandom random;
  ASSERT_EQ(RunProgram({source, out, err, random, kLocale}), 0);
  const std::string expected = Transcript("zero_deal_2_2_2.txt");
  ASSERT_EQ(source.OutputAtRead.size(), 6u);
  EXPECT_EQ(source.OutputAtRead[0], UpTo(expected, "pour commencer."));
  EXPECT_EQ(source.OutputAtRead[1], UpTo(expected, kFirstQuestion));
  EXPECT_EQ(source.OutputAtRead[2], UpTo(expected, kLaterQuestion));
  EXPECT_EQ(source.OutputAtRead[3], UpTo(expected, kLaterQuestion, 2));
  // The wait after the reveal comes before the closing line, so that line appears only in the last
  // snapshot.
  EXPECT_EQ(source.OutputAtRead[4], UpTo(expected, "est le : 14"));
  EXPECT_EQ(source.OutputAtRead[5], expected);
  EXPECT_EQ(out.Writes, 6) << "one write per read that waits, none at the end";
}

}  // namespace
}  // namespace column_trick
