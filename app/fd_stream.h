// The byte streams bound to the process's file descriptors.
#pragma once

#include "console/byte_stream.h"

namespace column_trick {

class TFdSource final : public TByteSource {
 public:
  explicit TFdSource(int fd) : Fd(fd) {}
  // Waits rather than failing when the descriptor was left non-blocking.
  long Read(char* buffer, std::size_t capacity) override;

 private:
  int Fd;
};

class TFdSink final : public TByteSink {
 public:
  explicit TFdSink(int fd) : Fd(fd) {}
  long Write(const char* data, std::size_t size) override;

 private:
  int Fd;
};

}  // namespace column_trick
