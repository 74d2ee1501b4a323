// The byte streams bound to the process's file descriptors (POSIX).
#pragma once

#include "console/byte_stream.h"

namespace column_trick {

// Waits rather than failing when the descriptor was left non-blocking; a
// broken pipe is the end of the input.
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

// How errno reads in the seam's terms.
TStreamResult ResultOfErrno(int error, bool reading);

}  // namespace column_trick
