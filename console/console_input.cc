#include <cerrno>

#include "console/console.h"
#include "console/in_out_error.h"

namespace column_trick {
namespace {

constexpr char kEndOfFileByte = 0x1A;

}  // namespace

int TConsole::Peek() {
  if (AtEnd) return kEndOfInput;
  if (Position == Filled) {
    Refill();
    if (AtEnd) return kEndOfInput;
  }
  const char byte = InBuffer[Position];
  if (byte == kEndOfFileByte) {
    AtEnd = true;
    return kEndOfInput;
  }
  return static_cast<unsigned char>(byte);
}

void TConsole::DiscardLine() {
  while (Peek() != kEndOfInput) {
    for (; Position < Filled; ++Position) {
      const char byte = InBuffer[Position];
      if (byte == '\n') {
        ++Position;
        return;
      }
      if (byte == kEndOfFileByte) {
        AtEnd = true;
        return;
      }
    }
  }
}

void TConsole::Refill() {
  Flush();
  for (;;) {
    const long result = Input.Read(InBuffer, sizeof InBuffer);
    if (result == -EINTR) continue;
    // The writer of a pipe going away is the end of what it had to say.
    if (result == 0 || result == -EPIPE) {
      AtEnd = true;
      return;
    }
    if (result < 0) throw EInOutError{TFailure::SystemError, Place, static_cast<int>(-result)};
    Position = 0;
    Filled = static_cast<std::size_t>(result);
    return;
  }
}

}  // namespace column_trick
