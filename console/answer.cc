/*
 * Turns console bytes into a signed 32-bit answer. ReadAnswer drops blanks, gathers a bounded run
 * through Peek and Take, and hands it to ParseAnswer, which strips the sign, then the prefix, and
 * accumulates digits. A bad digit, an empty run or an overflow gives no value, which ReadAnswer
 * reports as NotANumber.
 */
#include "console/answer.h"

namespace column_trick {
namespace {

constexpr int kBlankLimit = 0x20;

int DigitValue(char c, unsigned base) {
  int digit = -1;
  if (c >= '0' && c <= '9') digit = c - '0';
  if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
  // A hexadecimal letter is worth at least 10, so in base 10 this comparison rejects it.
  return digit < static_cast<int>(base) ? digit : -1;
}

// Removes a hexadecimal prefix; true when there was one.
bool TakeHexPrefix(std::string_view& text) {
  if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
    text.remove_prefix(1);
    return true;
  }
  if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
    return true;
  }
  return false;
}

}  // namespace

std::optional<std::int32_t> ParseAnswer(std::string_view run) {
  bool negative = false;
  if (run.starts_with('+') || run.starts_with('-')) {
    negative = run.front() == '-';
    run.remove_prefix(1);
  }
  const bool hex = TakeHexPrefix(run);
  if (run.empty()) return std::nullopt;

  const unsigned base = hex ? 16 : 10;
  // The negative decimal range reaches one further: 2147483648 is accepted only after '-'.
  const std::uint64_t limit = hex ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
  std::uint64_t value = 0;
  for (const char c : run) {
    const int digit = DigitValue(c, base);
    if (digit < 0) return std::nullopt;
    value = value * base + static_cast<unsigned>(digit);
    // Checking after every digit keeps the 64-bit value from overflowing, however long the run is.
    if (value > limit) return std::nullopt;
  }
  auto bits = static_cast<std::uint32_t>(value);
  if (negative) bits = 0u - bits;  // wraps like 32-bit negation: -$80000000 stays the lowest value
  return static_cast<std::int32_t>(bits);
}

TAnswer ReadAnswer(TConsole& console) {
  int byte = console.Peek();
  // kEndOfInput is -1, which is also below kBlankLimit, so it must be tested separately or the
  // loop would never end.
  for (; byte != TConsole::kEndOfInput && byte <= kBlankLimit; byte = console.Peek())
    console.Take();
  if (byte == TConsole::kEndOfInput) return {TAnswer::EndOfInput};

  char run[kAnswerRunLimit];
  std::size_t length = 0;
  while (length < kAnswerRunLimit) {
    const int next = console.Peek();
    if (next == TConsole::kEndOfInput || next <= kBlankLimit) break;
    run[length++] = static_cast<char>(next);
    console.Take();
  }
  const auto value = ParseAnswer({run, length});
  if (!value) return {TAnswer::NotANumber};
  return {TAnswer::Number, *value};
}

}  // namespace column_trick
