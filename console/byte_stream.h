// The seam between the dialogue and the operating system: the console reads and
// writes raw bytes through these, so tests can script the input, capture the
// output and make any call fail.
//
// A call's outcome is told in the seam's own terms, never in a system's error
// numbers: each binding maps its system's failures into them, because the same
// number means different things on different systems.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace column_trick {

struct TStreamResult {
  enum TKind : std::uint8_t {
    Moved,         // Bytes were read or written; a read of 0 is the end of the stream
    Interrupted,   // nothing moved; the same call may simply be made again
    EndOfInput,    // a read whose writer has gone, as a closed pipe
    AccessDenied,  // the system refused access to the stream
    Failed,        // any other failure; Number is the system's own, shown to the user
  };

  TKind Kind = Moved;
  std::size_t Bytes = 0;
  int Number = 0;

  static TStreamResult Of(std::size_t bytes) { return {Moved, bytes, 0}; }
  static TStreamResult Failure(TKind kind, int number = 0) { return {kind, 0, number}; }
};

class TByteSource {
 public:
  virtual ~TByteSource() = default;
  // At most capacity bytes into buffer; waits until at least one byte or the
  // end of the stream is there.
  virtual TStreamResult Read(char* buffer, std::size_t capacity) = 0;
};

class TByteSink {
 public:
  virtual ~TByteSink() = default;
  // Some of the bytes, possibly fewer than size. A binding reports a write
  // that cannot take any byte as a failure of its system.
  virtual TStreamResult Write(const char* data, std::size_t size) = 0;
};

// Writes all of data, retrying interrupted calls and short writes. Returns
// Moved with data's size, or the first failure; a write that takes nothing is
// a failure, since retrying it would spin.
TStreamResult WriteAll(TByteSink& sink, std::string_view data) noexcept;

}  // namespace column_trick
