// The byte streams bound to the process's file descriptors (POSIX).
#pragma once

#include "console/byte_stream.h"

namespace column_trick {

// Waits rather than failing when the descriptor was left non-blocking. A pipe
// whose writers have all gone reads as 0 bytes, the end of the stream, as a
// file does at its end.
class TFdSource final : public TByteSource {
 public:
  explicit TFdSource(int fd) : Fd(fd) {}
  TStreamResult Read(char* buffer, std::size_t capacity) override;

 private:
  int Fd;
};

class TFdSink final : public TByteSink {
 public:
  explicit TFdSink(int fd) : Fd(fd) {}
  TStreamResult Write(const char* data, std::size_t size) override;

 private:
  int Fd;
};

// How errno reads in the seam's terms. No errno means the end of the input:
// read() says so by returning 0.
TStreamResult ResultOfErrno(int error);

}  // namespace column_trick
