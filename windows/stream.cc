#include "windows/stream.h"

#include <windows.h>

#include <algorithm>

#include "windows/ctrl_c.h"

namespace column_trick {
namespace {

// ReadFile and WriteFile count in DWORDs; the console's buffers are far
// smaller, but a caller may ask for more.
DWORD Clamped(std::size_t size) {
  return static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD));
}

}  // namespace

TStreamResult ResultOfLastError(unsigned long error, bool reading) {
  switch (error) {
    case ERROR_ACCESS_DENIED:
      return TStreamResult::Failure(TStreamResult::AccessDenied, static_cast<int>(error));
    case ERROR_BROKEN_PIPE:
      if (reading) return TStreamResult::Failure(TStreamResult::EndOfInput);
      break;
    default:
      break;
  }
  return TStreamResult::Failure(TStreamResult::Failed, static_cast<int>(error));
}

TStreamResult TWinSource::Read(char* buffer, std::size_t capacity) {
  DWORD read = 0;
  SetLastError(ERROR_SUCCESS);
  if (!ReadFile(Handle, buffer, Clamped(capacity), &read, nullptr)) {
    const DWORD error = GetLastError();
    if (error == ERROR_OPERATION_ABORTED && CtrlCPressed(1000)) ExitAsCtrlC();
    return ResultOfLastError(error, true);
  }
  // A console read that Ctrl+C cancels succeeds with no byte and says so
  // only through the last error; Ctrl+Z at the start of a line, the end of
  // input, leaves it alone.
  if (read == 0 && GetLastError() == ERROR_OPERATION_ABORTED) {
    if (CtrlCPressed(1000)) ExitAsCtrlC();
    // Cancelled by anything else (Ctrl+C ignored by this process): nothing
    // was read, and the same read may be made again.
    return TStreamResult::Failure(TStreamResult::Interrupted);
  }
  return TStreamResult::Of(read);
}

TStreamResult TWinSink::Write(const char* data, std::size_t size) {
  DWORD written = 0;
  if (!WriteFile(Handle, data, Clamped(size), &written, nullptr)) {
    return ResultOfLastError(GetLastError(), false);
  }
  // A non-blocking pipe with no room answers so; we have no way to wait for
  // it, and retrying would spin.
  if (written == 0 && size > 0) {
    return TStreamResult::Failure(TStreamResult::Failed, ERROR_WRITE_FAULT);
  }
  return TStreamResult::Of(written);
}

}  // namespace column_trick
