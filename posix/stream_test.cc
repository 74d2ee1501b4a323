#include "posix/stream.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

namespace column_trick {
namespace {

TEST(FdStream, ErrnoReadsInTheSeamsTerms) {
  const struct {
    int Error;
    TStreamResult::TKind Kind;
    int Number;
  } cases[] = {
      {EINTR, TStreamResult::Interrupted, 0},      {EACCES, TStreamResult::AccessDenied, EACCES},
      {EPERM, TStreamResult::AccessDenied, EPERM}, {EPIPE, TStreamResult::Failed, EPIPE},
      {ENOSPC, TStreamResult::Failed, ENOSPC},     {EISDIR, TStreamResult::Failed, EISDIR},
  };
  for (const auto& c : cases) {
    const TStreamResult result = ResultOfErrno(c.Error);
    EXPECT_EQ(result.Kind, c.Kind) << c.Error;
    EXPECT_EQ(result.Number, c.Number) << c.Error;
    EXPECT_EQ(result.Bytes, 0u);
  }
}

// Both ends of a pipe, closed at the end of the test unless a test closed one
// first.
struct TPipe {
  TPipe() { EXPECT_EQ(pipe(Ends), 0); }
  ~TPipe() {
    Close(0);
    Close(1);
  }
  void Close(int end) {
    if (Ends[end] >= 0) close(Ends[end]);
    Ends[end] = -1;
  }
  int Ends[2] = {-1, -1};
};

// The writer of standard input going away ends the input; the reader of
// standard output going away is a failure to report.
TEST(FdStream, APipeEndsInputWhenItsWriterGoesAndRefusesAWriteWhenItsReaderGoes) {
  TPipe input;
  ASSERT_EQ(TFdSink(input.Ends[1]).Write("2\n", 2).Bytes, 2u);
  input.Close(1);
  TFdSource source(input.Ends[0]);
  char buffer[8];
  const TStreamResult read = source.Read(buffer, sizeof buffer);
  ASSERT_EQ(read.Kind, TStreamResult::Moved);
  EXPECT_EQ(std::string(buffer, read.Bytes), "2\n");
  const TStreamResult end = source.Read(buffer, sizeof buffer);
  EXPECT_EQ(end.Kind, TStreamResult::Moved);
  EXPECT_EQ(end.Bytes, 0u);

  TPipe output;
  output.Close(0);
  const auto previous = std::signal(SIGPIPE, SIG_IGN);
  const TStreamResult written = TFdSink(output.Ends[1]).Write("x", 1);
  std::signal(SIGPIPE, previous);
  EXPECT_EQ(written.Kind, TStreamResult::Failed);
  EXPECT_EQ(written.Number, EPIPE);
}

}  // namespace
}  // namespace column_trick
