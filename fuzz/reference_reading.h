// A second reading of typed answers, written plainly and apart from the
// console's own so that the fuzz targets can set the two side by side: it
// works on the whole input at once, checks ranges by comparing digit texts and
// converts with the standard library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace column_trick::reference {

// The integer a run of visible bytes stands for, if it is one.
std::optional<std::int32_t> ReadInteger(std::string_view run);

struct TReferenceAnswer {
  enum TKind : std::uint8_t { Number, NotANumber, EndOfInput };
  TKind Kind;
  std::int32_t Value = 0;
};

class TReferenceInput {
 public:
  explicit TReferenceInput(std::string_view bytes) : Bytes(bytes) {}

  // Skips blanks, then reads the run that follows; leaves the rest of the run
  // and of its line in place.
  TReferenceAnswer ReadAnswer();
  // Passes the next LF, or stops where input ends.
  void SkipLine();

  std::size_t Position() const { return Pos; }
  // True once a read has met the end of the bytes or a 0x1A byte, which is
  // then at Position().
  bool Ended() const { return HasEnded; }

 private:
  bool AtEnd();

  std::string_view Bytes;
  std::size_t Pos = 0;
  bool HasEnded = false;
};

}  // namespace column_trick::reference
