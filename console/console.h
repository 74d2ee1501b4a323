// The console as the trick sees it: buffered text output and buffered byte
// input over the byte-stream seam.
//
// Output is gathered and written in one call just before any read that may
// wait, so a prompt is always visible (on a terminal or to a program driving
// us through pipes) and a scripted run costs few system calls. Input is read
// in large blocks; memory stays the same however long a line is.
#pragma once

#include <cstddef>
#include <string_view>

#include "console/byte_stream.h"
#include "console/read_place.h"

namespace column_trick {

class TConsole {
 public:
  static constexpr int kEndOfInput = -1;

  TConsole(TByteSource& input, TByteSink& output) : Input(input), Output(output) {}
  TConsole(const TConsole&) = delete;
  TConsole& operator=(const TConsole&) = delete;

  // The step now reading; failures are reported against it.
  void EnterPlace(TReadPlace place) { Place = place; }

  // Texts and line ends, each line ended by CR LF.
  void WriteLine(std::string_view text = {});
  void WritePrompt(std::string_view text);
  // Writes out everything gathered so far.
  void Flush();
  // Before the error report: writes out what is pending. A failure here is
  // dropped; the report names the first one.
  void FlushQuietly() noexcept;

  // The next input byte without taking it, or kEndOfInput. End of input comes
  // at the end of the stream or at a 0x1A byte and is final.
  int Peek();
  void Take() { ++Position; }
  // Takes bytes up to and including the next LF, or up to end of input.
  void DiscardLine();

 private:
  void Append(std::string_view text);
  // Moved, or the failure that stopped the writing; what was pending is gone
  // either way.
  TStreamResult WritePending() noexcept;
  void Refill();

  TByteSource& Input;
  TByteSink& Output;
  TReadPlace Place = kPlaceStart;

  std::size_t Pending = 0;
  char OutBuffer[8192];

  bool AtEnd = false;
  std::size_t Position = 0;
  std::size_t Filled = 0;
  char InBuffer[65536];
};

}  // namespace column_trick
