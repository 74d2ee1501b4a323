/*
 * Passes the unwritten rest to the sink until none is left; empty data makes no call and yields
 * Moved with 0 bytes.
 */
#include "console/byte_stream.h"

namespace column_trick {

TStreamResult WriteAll(TByteSink& sink, std::string_view data) noexcept {
  const std::size_t size = data.size();
  while (!data.empty()) {
    const TStreamResult result = sink.Write(data.data(), data.size());
    if (result.Kind == TStreamResult::Interrupted) continue;
    if (result.Kind != TStreamResult::Moved) return result;
    if (result.Bytes == 0) return TStreamResult::Failure(TStreamResult::Failed);
    // After 3 of 10 bytes, the next call gets the last 7.
    data.remove_prefix(result.Bytes);
  }
  return TStreamResult::Of(size);
}

}  // namespace column_trick
