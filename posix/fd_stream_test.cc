#include "posix/fd_stream.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace column_trick {
namespace {

TEST(FdStream, ErrnoReadsInTheSeamsTerms) {
  const struct {
    int Error;
    bool Reading;
    TStreamResult::TKind Kind;
    int Number;
  } cases[] = {
      {EINTR, true, TStreamResult::Interrupted, 0},
      {EINTR, false, TStreamResult::Interrupted, 0},
      {EACCES, false, TStreamResult::AccessDenied, EACCES},
      {EPERM, true, TStreamResult::AccessDenied, EPERM},
      // The writer of standard input going away ends the input; a reader of
      // standard output going away is a failure to report.
      {EPIPE, true, TStreamResult::EndOfInput, 0},
      {EPIPE, false, TStreamResult::Failed, EPIPE},
      {ENOSPC, false, TStreamResult::Failed, ENOSPC},
      {EISDIR, true, TStreamResult::Failed, EISDIR},
  };
  for (const auto& c : cases) {
    const TStreamResult result = ResultOfErrno(c.Error, c.Reading);
    EXPECT_EQ(result.Kind, c.Kind) << c.Error << (c.Reading ? " reading" : " writing");
    EXPECT_EQ(result.Number, c.Number) << c.Error;
    EXPECT_EQ(result.Bytes, 0u);
  }
}

}  // namespace
}  // namespace column_trick
