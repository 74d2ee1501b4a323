// The one failure the dialogue raises: an answer that is not a number, input
// ending during a question, or the operating system failing a console call.
#pragma once

#include <cstdint>

namespace column_trick {

enum class TFailure : std::uint8_t { NotANumber, EndOfInput, SystemError };

struct EInOutError {
  TFailure Failure;
  // Identifies the step of the trick that was reading (or about to read) when
  // it failed; shown in the error report.
  std::uint32_t Place;
  int ErrorNumber = 0;  // errno, for SystemError
};

}  // namespace column_trick
