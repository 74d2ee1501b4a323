// The one failure the dialogue raises: an answer that is not a number, input
// ending during a question, or the operating system failing a console call.
#pragma once

#include <cstdint>

#include "console/byte_stream.h"

namespace column_trick {

enum class TFailure : std::uint8_t { NotANumber, EndOfInput, AccessDenied, SystemError };

struct EInOutError {
  TFailure Failure;
  // Identifies the step of the trick that was reading (or about to read) when
  // it failed; shown in the error report.
  std::uint32_t Place;
  int ErrorNumber = 0;  // the system's own number, for SystemError
};

// The error a failed read or write raises at place.
inline EInOutError StreamFailure(const TStreamResult& result, std::uint32_t place) {
  if (result.Kind == TStreamResult::AccessDenied) return {TFailure::AccessDenied, place};
  return {TFailure::SystemError, place, result.Number};
}

}  // namespace column_trick
