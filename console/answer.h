// Reading a typed answer: skip blanks and line ends, take the run of visible
// bytes that follows (at most 32 of them) and read it as a signed 32-bit
// integer, decimal or hexadecimal.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "console/console.h"

namespace column_trick {

inline constexpr std::size_t kAnswerRunLimit = 32;

struct TAnswer {
  enum TKind : std::uint8_t { Number, NotANumber, EndOfInput };
  TKind Kind = EndOfInput;
  std::int32_t Value = 0;
};

// An optional '+' or '-', then decimal digits within the 32-bit signed range,
// or hexadecimal digits after '$', 'x', 'X', '0x' or '0X' that fit in 32 bits
// and are taken as the signed value of those bits ('-' negates it).
std::optional<std::int32_t> ParseAnswer(std::string_view run);

// Leaves whatever follows the run (its end, or the rest of a longer run)
// unread.
TAnswer ReadAnswer(TConsole& console);

}  // namespace column_trick
