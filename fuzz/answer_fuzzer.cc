// Any bytes at a column question: the console's reading of an answer agrees
// with the plain reading, and looks no further than the end of the answer's
// line.
#include <cstdint>
#include <string>

#include "console/answer.h"
#include "console/scripted_streams.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/reference_reading.h"

namespace column_trick {
namespace {

bool SameAnswer(const TAnswer& answer, const reference::TReferenceAnswer& expected) {
  switch (answer.Kind) {
    case TAnswer::Number:
      return expected.Kind == reference::TReferenceAnswer::Number && answer.Value == expected.Value;
    case TAnswer::NotANumber:
      return expected.Kind == reference::TReferenceAnswer::NotANumber;
    case TAnswer::EndOfInput:
      return expected.Kind == reference::TReferenceAnswer::EndOfInput;
  }
  return false;  // not one of the three outcomes
}

// The answer read, the bytes taken from the source by the time the rest of its
// line is discarded, and the next byte after that.
struct TReading {
  TAnswer Answer;
  std::size_t Delivered;
  int Next;
};

TReading ReadAnswerLine(const std::string& input, std::size_t chunk) {
  TScriptedSource source(input, chunk);
  TCapturingSink sink;
  TConsole console(source, sink);
  const TAnswer answer = ReadAnswer(console);
  console.DiscardLine();
  const std::size_t delivered = source.Delivered;
  const int next = console.Peek();
  Require(sink.Writes == 0, "reading an answer writes nothing");
  return {answer, delivered, next};
}

}  // namespace
}  // namespace column_trick

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace column_trick;
  const std::string input(reinterpret_cast<const char*>(data), size);

  reference::TReferenceInput expected(input);
  const reference::TReferenceAnswer answer = expected.ReadAnswer();
  expected.SkipLine();
  const std::size_t lineEnd = expected.Position();
  const bool ended = expected.Ended() || lineEnd == input.size() || input[lineEnd] == 0x1A;
  const int next = ended ? TConsole::kEndOfInput : static_cast<unsigned char>(input[lineEnd]);

  // Typed a byte at a time, the bytes handed over are exactly those the console
  // has looked at: up to the LF that ends the answer's line, or up to and
  // including the 0x1A that ends input.
  const TReading typed = ReadAnswerLine(input, 1);
  Require(SameAnswer(typed.Answer, answer), "agrees with the plain reading");
  Require(typed.Delivered == (expected.Ended() && lineEnd < input.size() ? lineEnd + 1 : lineEnd),
          "reads no further than the end of the answer's line");
  Require(typed.Next == next, "leaves the next line whole");

  const TReading piped = ReadAnswerLine(input, SIZE_MAX);
  Require(SameAnswer(piped.Answer, answer), "the same answer however the input is cut");
  Require(piped.Next == next, "the same next byte however the input is cut");
  return 0;
}
