/*
 * Turns read and write calls on a descriptor into TStreamResult values. Each loop tries the call
 * first and waits in poll only when it would block, then tries again; other errors go through
 * ResultOfErrno.
 */
#include "posix/stream.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace column_trick {
namespace {

// A descriptor shared with a program that set O_NONBLOCK answers EAGAIN
// instead of waiting; wait for it the way a blocking one would.
bool WaitUntilReady(int fd, short events) {
  pollfd entry{fd, events, 0};
  // The timeout of -1 waits without limit. An interrupted wait counts as ready, since the caller
  // simply retries.
  return poll(&entry, 1, -1) >= 0 || errno == EINTR;
}

bool WouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

}  // namespace

TStreamResult ResultOfErrno(int error) {
  switch (error) {
    case EINTR:
      return TStreamResult::Failure(TStreamResult::Interrupted);
    case EACCES:
    case EPERM:
      return TStreamResult::Failure(TStreamResult::AccessDenied, error);
    default:
      break;
  }
  return TStreamResult::Failure(TStreamResult::Failed, error);
}

TStreamResult TFdSource::Read(char* buffer, std::size_t capacity) {
  for (;;) {
    const ssize_t result = read(Fd, buffer, capacity);
    if (result >= 0) return TStreamResult::Of(static_cast<std::size_t>(result));
    // Saved before poll can overwrite errno, so a failed wait still reports the error of the read.
    const int error = errno;
    if (WouldBlock(error) && WaitUntilReady(Fd, POLLIN)) continue;
    return ResultOfErrno(error);
  }
}

TStreamResult TFdSink::Write(const char* data, std::size_t size) {
  for (;;) {
    const ssize_t result = write(Fd, data, size);
    if (result > 0) return TStreamResult::Of(static_cast<std::size_t>(result));
    // A write of zero bytes sets no errno, so EIO stands in.
    if (result == 0) return TStreamResult::Failure(TStreamResult::Failed, EIO);
    const int error = errno;
    if (WouldBlock(error) && WaitUntilReady(Fd, POLLOUT)) continue;
    return ResultOfErrno(error);
  }
}

}  // namespace column_trick
