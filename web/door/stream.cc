#include "web/door/stream.h"

#include <emscripten.h>

#include <algorithm>
#include <climits>

// The host's functions are looked up on the module at each call, so every
// instance talks to the host that made it.
EM_ASYNC_JS(int, JsConsoleRead, (char* buffer, int capacity), {
  const bytes = await Module.consoleRead(capacity);
  const size = Math.min(bytes.length, capacity);
  HEAPU8.set(bytes.subarray(0, size), buffer);
  return size;
});

EM_JS(void, JsConsoleWrite, (int stream, const char* data, int size),
      { Module.consoleWrite(stream, HEAPU8.slice(data, data + size)); });

EM_JS(void, JsProgramEnded, (int status), { Module.programEnded(status); });

namespace column_trick {
namespace {

int ClampedSize(std::size_t size) { return static_cast<int>(std::min<std::size_t>(size, INT_MAX)); }

}  // namespace

// The host's streams do not fail: a page cannot refuse text, and the tests'
// host reads files and pipes that are there.
TStreamResult TJsSource::Read(char* buffer, std::size_t capacity) {
  return TStreamResult::Of(static_cast<std::size_t>(JsConsoleRead(buffer, ClampedSize(capacity))));
}

TStreamResult TJsSink::Write(const char* data, std::size_t size) {
  const int taken = ClampedSize(size);
  JsConsoleWrite(Stream, data, taken);
  return TStreamResult::Of(static_cast<std::size_t>(taken));
}

void HandExitStatus(int status) { JsProgramEnded(status); }

}  // namespace column_trick
