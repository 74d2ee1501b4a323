#include "console/dialogue.h"

#include "console/answer.h"
#include "console/in_out_error.h"

namespace column_trick {

void WaitForEnter(TConsole& console, TReadPlace place) {
  console.EnterPlace(place);
  console.DiscardLine();
}

int AskColumn(TConsole& console, std::string_view prompt, TReadPlace place) {
  console.EnterPlace(place);
  console.WritePrompt(prompt);
  for (;;) {
    const TAnswer answer = ReadAnswer(console);
    console.DiscardLine();
    // Input that has ended can never bring an answer: asking again would
    // only repeat the prompt for ever.
    if (answer.Kind == TAnswer::EndOfInput) throw EInOutError{TFailure::EndOfInput, place};
    if (answer.Kind == TAnswer::NotANumber) throw EInOutError{TFailure::NotANumber, place};
    if (answer.Value >= 1 && answer.Value <= 3) return answer.Value;
    console.WritePrompt("Entrer un choix correct  :  ");
  }
}

}  // namespace column_trick
