/*
 * Serves input bytes from a block that Refill replaces once Position reaches Filled. Peek and
 * DiscardLine both set AtEnd on the end-of-file byte, and once set it stops any further read.
 */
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
  // Without the unsigned conversion, byte 0xFF could come out as -1 and pass for kEndOfInput.
  return static_cast<unsigned char>(byte);
}

void TConsole::DiscardLine() {
  while (Peek() != kEndOfInput) {
    // Scans the block directly; when it runs out, the outer Peek refills it.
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
  // Pending output goes first, so a failed write throws before any input is read.
  Flush();
  for (;;) {
    const TStreamResult result = Input.Read(InBuffer, sizeof InBuffer);
    switch (result.Kind) {
      case TStreamResult::Interrupted:
        continue;
      case TStreamResult::Moved:
        if (result.Bytes > 0) {
          Position = 0;
          Filled = result.Bytes;
          return;
        }
        [[fallthrough]];
      // The writer of a pipe going away is the end of what it had to say.
      case TStreamResult::EndOfInput:
        AtEnd = true;
        return;
      case TStreamResult::AccessDenied:
      case TStreamResult::Failed:
        throw StreamFailure(result, Place);
    }
  }
}

}  // namespace column_trick
