// The byte streams bound to the JavaScript host that loaded the program: the
// page's console, or node's standard streams for the tests. The host gives
// the module three functions:
//
//   consoleRead(capacity)       a promise of at most capacity bytes
//                               (Uint8Array); none is the end of the stream
//   consoleWrite(stream, bytes) 1 for standard output, 2 for standard error
//   programEnded(status)        the exit status, once the run is over
//
// A read suspends the program (ASYNCIFY) until its promise settles, so the
// page goes on running while the program waits for a line.
#pragma once

#include "console/byte_stream.h"

namespace column_trick {

class TJsSource final : public TByteSource {
 public:
  TStreamResult Read(char* buffer, std::size_t capacity) override;
};

class TJsSink final : public TByteSink {
 public:
  enum TStream : int { Output = 1, Errors = 2 };
  explicit TJsSink(TStream stream) : Stream(stream) {}
  TStreamResult Write(const char* data, std::size_t size) override;

 private:
  TStream Stream;
};

void HandExitStatus(int status);

}  // namespace column_trick
