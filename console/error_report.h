// The three-line report written to standard error when the run ends on a
// failure, in the character set of the user's console.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/byte_stream.h"
#include "console/in_out_error.h"

namespace column_trick {

enum class TCharset : std::uint8_t { Utf8, Latin1, Ascii };

// Maps a locale's codeset name (nl_langinfo(CODESET)) to how the report's
// accented letters can be written; sets without them get the letters
// unaccented.
TCharset CharsetOfCodeset(std::string_view codeset);

// The last component of argv[0], or the program's own name when there is none.
std::string_view ModuleName(const char* argv0);

std::string ErrorReport(const EInOutError& error, std::string_view module, TCharset charset);

// Writes all of text, retrying interrupted and short writes; gives up quietly
// on any other failure, since there is nowhere left to report it.
void WriteAllQuietly(TByteSink& sink, std::string_view text) noexcept;

}  // namespace column_trick
