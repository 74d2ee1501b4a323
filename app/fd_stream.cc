#include "app/fd_stream.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace column_trick {
namespace {

long ResultOf(ssize_t result) { return result < 0 ? -errno : static_cast<long>(result); }

// A descriptor shared with a program that set O_NONBLOCK answers EAGAIN
// instead of waiting; wait for it the way a blocking one would.
bool WaitUntilReady(int fd, short events) {
  pollfd entry{fd, events, 0};
  return poll(&entry, 1, -1) >= 0 || errno == EINTR;
}

}  // namespace

long TFdSource::Read(char* buffer, std::size_t capacity) {
  for (;;) {
    const long result = ResultOf(read(Fd, buffer, capacity));
    if ((result == -EAGAIN || result == -EWOULDBLOCK) && WaitUntilReady(Fd, POLLIN)) continue;
    return result;
  }
}

long TFdSink::Write(const char* data, std::size_t size) {
  for (;;) {
    const long result = ResultOf(write(Fd, data, size));
    if ((result == -EAGAIN || result == -EWOULDBLOCK) && WaitUntilReady(Fd, POLLOUT)) continue;
    return result;
  }
}

}  // namespace column_trick
