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

void TConsole::Flush() {
  std::size_t written = 0;
  while (written < Pending) {
    const long result = Output.Write(OutBuffer + written, Pending - written);
    if (result == -EINTR) continue;
    if (result <= 0) {
      // Nothing more goes to a stream that has failed once. A write that
      // takes nothing would otherwise be retried for ever.
      OutputBroken = true;
      Pending = 0;
      throw EInOutError{TFailure::SystemError, Place,
                        result == 0 ? EIO : static_cast<int>(-result)};
    }
    written += static_cast<std::size_t>(result);
  }
  Pending = 0;
}

void TConsole::FlushQuietly() noexcept {
  if (OutputBroken) return;
  try {
    Flush();
  } catch (const EInOutError&) {
  }
}

}  // namespace column_trick
