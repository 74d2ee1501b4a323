// The seam between the dialogue and the operating system: the console reads and
// writes raw bytes through these, so tests can script the input, capture the
// output and make any call fail.
#pragma once

#include <cstddef>

namespace column_trick {

// Both calls behave like read(2) and write(2), except that a failure is
// returned as the negated errno value instead of -1.
class TByteSource {
 public:
  virtual ~TByteSource() = default;
  // Bytes read (0 at end of stream) or -errno.
  virtual long Read(char* buffer, std::size_t capacity) = 0;
};

class TByteSink {
 public:
  virtual ~TByteSink() = default;
  // Bytes written, possibly fewer than size, or -errno.
  virtual long Write(const char* data, std::size_t size) = 0;
};

}  // namespace column_trick
