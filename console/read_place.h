// The fixed code of every step that reads the console. The error report shows
// it so that a report can be traced to the step that failed; the values never
// change between runs or builds.
#pragma once

#include <cstdint>

namespace column_trick {

enum TReadPlace : std::uint32_t {
  kPlaceStart = 0x00401100,      // Enter to start the trick
  kPlaceQuestion1 = 0x00401201,  // first column question
  kPlaceQuestion2 = 0x00401202,  // second column question
  kPlaceQuestion3 = 0x00401203,  // third column question
  kPlaceReveal = 0x00401300,     // Enter after the revealed number
  kPlaceClosing = 0x00401400,    // Enter to quit
  kPlaceEnd = 0x00401500,        // last output, after the final Enter
};

}  // namespace column_trick
