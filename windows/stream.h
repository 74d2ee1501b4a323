// The byte streams bound to the process's standard handles (Windows). They
// read and write the handles with ReadFile and WriteFile, so no C runtime text
// mode ever touches the bytes.
#pragma once

#include "console/byte_stream.h"

namespace column_trick {

// handle is a Windows HANDLE, as GetStdHandle gives it.
class TWinSource final : public TByteSource {
 public:
  explicit TWinSource(void* handle) : Handle(handle) {}
  TStreamResult Read(char* buffer, std::size_t capacity) override;

 private:
  void* Handle;
};

class TWinSink final : public TByteSink {
 public:
  explicit TWinSink(void* handle) : Handle(handle) {}
  TStreamResult Write(const char* data, std::size_t size) override;

 private:
  void* Handle;
};

// How a GetLastError value reads in the seam's terms.
TStreamResult ResultOfLastError(unsigned long error, bool reading);

}  // namespace column_trick
