// Test doubles for the byte-stream seam: input from a script, output to
// memory, each call counted so a test can see how the console used them, and
// wrappers that make a chosen call fail.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "console/byte_stream.h"

namespace column_trick {

class TScriptedSource final : public TByteSource {
 public:
  // Each read hands out at most chunk bytes, to exercise buffer boundaries.
  explicit TScriptedSource(std::string script, std::size_t chunk = SIZE_MAX)
      : Script(std::move(script)), Chunk(chunk) {}

  TStreamResult Read(char* buffer, std::size_t capacity) override {
    ++Reads;
    const std::size_t size = std::min({capacity, Chunk, Script.size() - Delivered});
    std::memcpy(buffer, Script.data() + Delivered, size);
    Delivered += size;
    return TStreamResult::Of(size);
  }

  std::string Script;
  std::size_t Chunk;
  std::size_t Delivered = 0;
  int Reads = 0;
};

class TCapturingSink final : public TByteSink {
 public:
  TStreamResult Write(const char* data, std::size_t size) override {
    ++Writes;
    Text.append(data, size);
    return TStreamResult::Of(size);
  }

  std::string Text;
  int Writes = 0;
};

// Which call of a run misbehaves, and how. The calls made through every
// TFaultySource and TFaultySink sharing a plan are numbered together from 0 in
// the order they happen, reads and writes alike, and each one is logged.
struct TFaultPlan {
  enum TFault : std::uint8_t {
    None,
    Replace,     // the call returns Result and moves no byte
    ShortWrite,  // a write passes on only the first half of its bytes
  };
  struct TCall {
    bool IsRead;
    TStreamResult Result;
  };

  TFault Fault = None;
  std::size_t At = 0;
  TStreamResult Result;
  std::vector<TCall> Log;

  TFault FaultOfNextCall() const { return Log.size() == At ? Fault : None; }
};

class TFaultySource final : public TByteSource {
 public:
  TFaultySource(TByteSource& inner, TFaultPlan& plan) : Inner(inner), Plan(plan) {}

  TStreamResult Read(char* buffer, std::size_t capacity) override {
    const TStreamResult result =
        Plan.FaultOfNextCall() == TFaultPlan::Replace ? Plan.Result : Inner.Read(buffer, capacity);
    Plan.Log.push_back({true, result});
    return result;
  }

 private:
  TByteSource& Inner;
  TFaultPlan& Plan;
};

class TFaultySink final : public TByteSink {
 public:
  TFaultySink(TByteSink& inner, TFaultPlan& plan) : Inner(inner), Plan(plan) {}

  TStreamResult Write(const char* data, std::size_t size) override {
    TStreamResult result;
    switch (Plan.FaultOfNextCall()) {
      case TFaultPlan::Replace:
        result = Plan.Result;
        break;
      case TFaultPlan::ShortWrite:
        result = Inner.Write(data, (size + 1) / 2);
        break;
      case TFaultPlan::None:
        result = Inner.Write(data, size);
        break;
    }
    Plan.Log.push_back({false, result});
    return result;
  }

 private:
  TByteSink& Inner;
  TFaultPlan& Plan;
};

}  // namespace column_trick
