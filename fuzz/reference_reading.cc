/*
 * Turns input bytes into expected answers by moving one position forward over them. ReadAnswer
 * passes blanks, cuts out a run of limited length and has ReadInteger convert it; SkipLine must
 * follow to drop what is left of the line. Both stop through AtEnd, which remembers the end once
 * met and leaves a 0x1A in place.
 */
#include "fuzz/reference_reading.h"

#include <algorithm>
#include <charconv>

namespace column_trick::reference {
namespace {

constexpr std::size_t kRunLimit = 32;
constexpr char kEndOfInputByte = 0x1A;

// Without the cast, bytes from 0x80 up would be negative where char is signed and pass for blanks.
// LF counts as blank, so empty lines before an answer are skipped.
bool IsBlank(char byte) { return static_cast<unsigned char>(byte) <= 0x20; }

}  // namespace

std::optional<std::int32_t> ReadInteger(std::string_view run) {
  const bool negative = run.starts_with('-');
  if (negative || run.starts_with('+')) run.remove_prefix(1);

  bool hex = false;
  for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (run.starts_with(prefix)) {
      hex = true;
      run.remove_prefix(prefix.size());
      break;
    }
  }
  const std::string_view digits = hex ? "0123456789abcdefABCDEF" : "0123456789";
  if (run.empty() || run.find_first_not_of(digits) != std::string_view::npos) return std::nullopt;

  // Too large when the significant digits are more, or the same number but
  // greater as text, than those of the largest allowed magnitude.
  const std::string_view significant = run.substr(std::min(run.find_first_not_of('0'), run.size()));
  if (hex) {
    if (significant.size() > 8) return std::nullopt;
  } else {
    const std::string_view largest = negative ? "2147483648" : "2147483647";
    // At equal length, text order is numeric order: "2147483648" is refused without a minus and
    // accepted with one.
    if (significant.size() > largest.size() ||
        (significant.size() == largest.size() && significant > largest)) {
      return std::nullopt;
    }
  }

  // For "000" no significant digits remain; from_chars then fails and leaves this 0 as the result.
  std::int64_t magnitude = 0;
  std::from_chars(significant.data(), significant.data() + significant.size(), magnitude,
                  hex ? 16 : 10);
  // Hexadecimal digits are the bits of a 32-bit value: $FFFFFFFF is -1.
  if (hex) magnitude = static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
  const std::int64_t value = negative ? -magnitude : magnitude;
  // -(-2147483648) has no 32-bit value; it wraps to itself.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

bool TReferenceInput::AtEnd() {
  if (Pos == Bytes.size() || Bytes[Pos] == kEndOfInputByte) HasEnded = true;
  return HasEnded;
}

TReferenceAnswer TReferenceInput::ReadAnswer() {
  while (!AtEnd() && IsBlank(Bytes[Pos])) ++Pos;
  if (AtEnd()) return {TReferenceAnswer::EndOfInput};
  const std::size_t start = Pos;
  while (!AtEnd() && !IsBlank(Bytes[Pos]) && Pos - start < kRunLimit) ++Pos;
  const auto value = ReadInteger(Bytes.substr(start, Pos - start));
  if (!value) return {TReferenceAnswer::NotANumber};
  return {TReferenceAnswer::Number, *value};
}

void TReferenceInput::SkipLine() {
  while (!AtEnd()) {
    if (Bytes[Pos++] == '\n') return;
  }
}

}  // namespace column_trick::reference
