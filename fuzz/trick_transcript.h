// Reads what the trick wrote to standard output back, piece by piece, against
// the texts the user is meant to see; any other byte breaks a property.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace column_trick {

// A drawn grid as shown: Cells[row][column], column 0 on the left.
struct TShownGrid {
  std::array<std::array<int, 3>, 9> Cells{};
};

class TTranscriptReader {
 public:
  explicit TTranscriptReader(std::string_view transcript) : Rest(transcript) {}

  // The blank line, banner, instructions and start prompt that open every run.
  void ReadOpening();
  void ReadText(std::string_view text);
  // Nine row lines holding each of 1 to 27 once.
  TShownGrid ReadGrid();
  // A number in plain decimal, then the text that must follow it.
  int ReadNumberBefore(std::string_view text);
  bool AtEnd() const { return Rest.empty(); }

 private:
  std::string_view Rest;
};

inline constexpr std::string_view kTwoLineBreaks = "\r\n\r\n";
inline constexpr std::string_view kQuestions[] = {
    "Dans quelle colonne se trouve votre numero ?  :  ",
    "Dans quelle colonne ce trouve votre numero ?  :  ",
    "Dans quelle colonne ce trouve votre numero ?  :  ",
};
inline constexpr std::string_view kReprompt = "Entrer un choix correct  :  ";
inline constexpr std::string_view kReveal = "Le numero que vous avez choisie est le : ";
inline constexpr std::string_view kClosing =
    "Merci de votre test. Appuyiez sur entrer pour quitter le programme.";
// A run with no re-prompt and a two-digit number writes this many bytes.
inline constexpr std::size_t kLongestPlainRun = 2761;

}  // namespace column_trick
