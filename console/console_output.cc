#include <algorithm>
#include <cerrno>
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
    if (Pending == sizeof OutBuffer) Flush();
    const std::size_t size = std::min(text.size(), sizeof OutBuffer - Pending);
    std::memcpy(OutBuffer + Pending, text.data(), size);
    Pending += size;
    text.remove_prefix(size);
  }
}

int TConsole::WritePending() noexcept {
  std::size_t written = 0;
  int error = 0;
  while (written < Pending && error == 0) {
    const long result = Output.Write(OutBuffer + written, Pending - written);
    if (result == -EINTR) continue;
    if (result > 0) {
      written += static_cast<std::size_t>(result);
    } else {
      // A write that takes nothing would otherwise be retried for ever.
      error = result == 0 ? EIO : static_cast<int>(-result);
    }
  }
  // Nothing more goes to a stream that has failed once.
  Pending = 0;
  return error;
}

void TConsole::Flush() {
  if (const int error = WritePending(); error != 0) {
    throw EInOutError{TFailure::SystemError, Place, error};
  }
}

void TConsole::FlushQuietly() noexcept { static_cast<void>(WritePending()); }

}  // namespace column_trick
