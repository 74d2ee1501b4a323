// The two ways the trick waits for the user: a plain Enter, and a column
// question asked again until the answer is 1, 2 or 3.
#pragma once

#include <string_view>

#include "console/console.h"
#include "console/read_place.h"

namespace column_trick {

// Reads and discards one input line, whatever it holds; returns at once at end
// of input.
void WaitForEnter(TConsole& console, TReadPlace place);

// Writes prompt and returns the first answer from 1 to 3, re-prompting after
// any other number. Raises EInOutError when an answer is not a number or input
// ends first.
int AskColumn(TConsole& console, std::string_view prompt, TReadPlace place);

}  // namespace column_trick
