/*
 * Plays the trick as one straight sequence of prompts, grids and waits on the console. Two grids
 * take turns as source and target of the redeal, A to B and back to A, so the third answer picks
 * its number from gridA. Each wait or question is given its own place, the one a failure there is
 * reported against. Nothing is caught here.
 */
#include "trick/run_trick.h"

#include <string_view>

#include "console/dialogue.h"
#include "console/grid_view.h"
#include "grid/deal.h"
#include "trick/opening.h"

namespace column_trick {
namespace {

constexpr std::string_view kBannerIndent = "                 ";
static_assert(kBannerIndent.size() == 17);

constexpr std::string_view kFirstQuestion = "Dans quelle colonne se trouve votre numero ?  :  ";
constexpr std::string_view kLaterQuestion = "Dans quelle colonne ce trouve votre numero ?  :  ";
constexpr std::string_view kReveal = "Le numero que vous avez choisie est le : ";
constexpr std::string_view kClosing =
    "Merci de votre test. Appuyiez sur entrer pour quitter le programme.";

void WriteBlankLines(TConsole& console, int count) {
  for (int i = 0; i < count; ++i) console.WriteLine();
}

void WriteBanner(TConsole& console) {
  for (const auto line : kBanner) {
    console.WritePrompt(kBannerIndent);
    console.WriteLine(line);
  }
}

// The revealed number written right after its text, with no padding.
void WriteReveal(TConsole& console, int number) {
  // Holds 0 to 99 only: 14 gives '1' and '4', while 9 gives '0' and '9', of which just the second
  // is written.
  const char digits[] = {static_cast<char>('0' + number / 10),
                         static_cast<char>('0' + number % 10)};
  console.WritePrompt(kReveal);
  console.WritePrompt(number < 10 ? std::string_view(digits + 1, 1) : std::string_view(digits, 2));
}

}  // namespace

void RunTrick(TConsole& console, TRandomIndex& random) {
  TNumberGrid gridA;
  TNumberGrid gridB;

  WriteBlankLines(console, 1);
  WriteBanner(console);
  WriteBlankLines(console, 2);
  for (const auto line : kInstructions) console.WriteLine(line);
  console.WritePrompt(kStartPrompt);
  WaitForEnter(console, kPlaceStart);
  WriteBlankLines(console, 2);

  // Must stay below the first wait: the random source may be seeded only once Enter has been read.
  DealGrid(gridA, random);
  ShowGrid(console, gridA);
  WriteBlankLines(console, 2);

  const int first = AskColumn(console, kFirstQuestion, kPlaceQuestion1);
  GatherAndRedeal(gridA, first, gridB);
  WriteBlankLines(console, 2);
  ShowGrid(console, gridB);
  WriteBlankLines(console, 2);

  const int second = AskColumn(console, kLaterQuestion, kPlaceQuestion2);
  WriteBlankLines(console, 2);
  GatherAndRedeal(gridB, second, gridA);
  ShowGrid(console, gridA);
  WriteBlankLines(console, 2);

  const int third = AskColumn(console, kLaterQuestion, kPlaceQuestion3);
  WriteBlankLines(console, 1);
  WriteReveal(console, RevealedNumber(gridA, third));
  WaitForEnter(console, kPlaceReveal);
  WriteBlankLines(console, 2);

  console.WritePrompt(kClosing);
  WaitForEnter(console, kPlaceClosing);
  // With piped input, output may still be pending here. The place changes before the flush so that
  // a failing write is reported against the end of the run, not the closing wait.
  console.EnterPlace(kPlaceEnd);
  console.Flush();
}

}  // namespace column_trick
