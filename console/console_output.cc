/*
 * Gathers text in OutBuffer and sends it through WritePending, which both flushes share: Flush
 * throws on failure, FlushQuietly ignores it.
 */
#include <algorithm>
#include <cstring>

#include "console/console.h"
#include "console/in_out_error.h"

namespace column_trick {

void TConsole::WriteLine(std::string_view text) {
  Append(text);
  Append("\r\n");
}

void TConsole::WritePrompt(std::string_view text) { Append(text); }

void TConsole::Append(std::string_view text) {
  while (!text.empty()) {
    // A buffer filled exactly to its end is written only when more text arrives; longer text is
    // split across several writes.
    if (Pending == sizeof OutBuffer) Flush();
    const std::size_t size = std::min(text.size(), sizeof OutBuffer - Pending);
    std::memcpy(OutBuffer + Pending, text.data(), size);
    Pending += size;
    text.remove_prefix(size);
  }
}

TStreamResult TConsole::WritePending() noexcept {
  const TStreamResult result = WriteAll(Output, {OutBuffer, Pending});
  // Nothing more goes to a stream that has failed once.
  Pending = 0;
  return result;
}

void TConsole::Flush() {
  // With nothing pending, no write is made and the result is still Moved.
  if (const TStreamResult result = WritePending(); result.Kind != TStreamResult::Moved) {
    throw StreamFailure(result, Place);
  }
}

void TConsole::FlushQuietly() noexcept { static_cast<void>(WritePending()); }

}  // namespace column_trick
