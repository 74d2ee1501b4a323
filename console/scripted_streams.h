// Test doubles for the byte-stream seam: input from a script, output to
// memory, each call counted so a test can see how the console used them.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "console/byte_stream.h"

namespace column_trick {

class TScriptedSource final : public TByteSource {
 public:
  // Each read hands out at most chunk bytes, to exercise buffer boundaries.
  explicit TScriptedSource(std::string script, std::size_t chunk = SIZE_MAX)
      : Script(std::move(script)), Chunk(chunk) {}

  long Read(char* buffer, std::size_t capacity) override {
    ++Reads;
    const std::size_t size = std::min({capacity, Chunk, Script.size() - Delivered});
    std::memcpy(buffer, Script.data() + Delivered, size);
    Delivered += size;
    return static_cast<long>(size);
  }

  std::string Script;
  std::size_t Chunk;
  std::size_t Delivered = 0;
  int Reads = 0;
};

class TCapturingSink final : public TByteSink {
 public:
  long Write(const char* data, std::size_t size) override {
    ++Writes;
    Text.append(data, size);
    return static_cast<long>(size);
  }

  std::string Text;
  int Writes = 0;
};

}  // namespace column_trick
