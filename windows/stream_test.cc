/*
 * Checks how Windows errors and byte counts come out of TWinSource, TWinSink and ResultOfLastError
 * as TStreamResult values. The mapping is tested first as a plain table, then through real
 * handles: pipes, a temporary file and a null handle. TPipe owns both ends of a pipe, and a test
 * closes one early to play the peer that has gone. The streams never close a handle, so that stays
 * with the test.
 */
#include "windows/stream.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace column_trick {
namespace {

TEST(WinStream, LastErrorReadsInTheSeamsTerms) {
  // Number repeats Error except at the end of input, which carries none: 109 gives EndOfInput with
  // 0 when reading, but Failed with 109 when writing.
  const struct {
    unsigned long Error;
    bool Reading;
    TStreamResult::TKind Kind;
    int Number;
  } cases[] = {
      {ERROR_ACCESS_DENIED, true, TStreamResult::AccessDenied, 5},
      {ERROR_ACCESS_DENIED, false, TStreamResult::AccessDenied, 5},
      // The writer of standard input going away ends the input; a reader of
      // standard output going away is a failure to report.
      {ERROR_BROKEN_PIPE, true, TStreamResult::EndOfInput, 0},
      {ERROR_BROKEN_PIPE, false, TStreamResult::Failed, 109},
      {ERROR_NO_DATA, false, TStreamResult::Failed, 232},
      {ERROR_DISK_FULL, false, TStreamResult::Failed, 112},
      {ERROR_INVALID_HANDLE, true, TStreamResult::Failed, 6},
      // Numbers that are errno values elsewhere mean something else here: 1
      // is not EPERM, 4 not EINTR, 13 not EACCES, 32 not EPIPE.
      {ERROR_INVALID_FUNCTION, true, TStreamResult::Failed, 1},
      {ERROR_TOO_MANY_OPEN_FILES, true, TStreamResult::Failed, 4},
      {ERROR_INVALID_DATA, false, TStreamResult::Failed, 13},
      {ERROR_SHARING_VIOLATION, false, TStreamResult::Failed, 32},
  };
  for (const auto& c : cases) {
    const TStreamResult result = ResultOfLastError(c.Error, c.Reading);
    EXPECT_EQ(result.Kind, c.Kind) << c.Error << (c.Reading ? " reading" : " writing");
    EXPECT_EQ(result.Number, c.Number) << c.Error;
    EXPECT_EQ(result.Bytes, 0u);
  }
}

// An anonymous pipe, both ends closed at the end of the test unless a test
// closed one first.
struct TPipe {
  // ASSERT_TRUE cannot be used in a constructor, so a failed CreatePipe is recorded and the test
  // goes on.
  TPipe() { EXPECT_TRUE(CreatePipe(&Read, &Write, nullptr, 0)); }
  ~TPipe() {
    Close(Read);
    Close(Write);
  }
  // Takes the handle by reference to null it, so the destructor skips an end the test has already
  // closed instead of closing it twice.
  static void Close(HANDLE& handle) {
    if (handle != nullptr) CloseHandle(handle);
    handle = nullptr;
  }
  HANDLE Read = nullptr;
  HANDLE Write = nullptr;
};

TEST(WinStream, MovesBytesThroughAPipeAndEndsInputWhenItsWriterGoes) {
  TPipe pipe;
  TWinSink sink(pipe.Write);
  // Text mode would alter these bytes: CR LF would be read as LF, and 0x1A taken for the end of
  // the file.
  const TStreamResult written = sink.Write("2\r\n\x1a", 4);
  EXPECT_EQ(written.Kind, TStreamResult::Moved);
  EXPECT_EQ(written.Bytes, 4u);
  // The four bytes stay readable after this. With the writer still open, the second read below
  // would block on an empty pipe instead of ending the input.
  TPipe::Close(pipe.Write);

  TWinSource source(pipe.Read);
  char buffer[16];
  const TStreamResult read = source.Read(buffer, sizeof buffer);
  EXPECT_EQ(read.Kind, TStreamResult::Moved);
  EXPECT_EQ(std::string(buffer, read.Bytes), "2\r\n\x1a") << "no text mode on the way";
  EXPECT_EQ(source.Read(buffer, sizeof buffer).Kind, TStreamResult::EndOfInput);
}

TEST(WinStream, APipeWhoseReaderHasGoneIsAFailureWithItsNumber) {
  TPipe pipe;
  TPipe::Close(pipe.Read);
  const TStreamResult result = TWinSink(pipe.Write).Write("x", 1);
  EXPECT_EQ(result.Kind, TStreamResult::Failed);
  // Windows says ERROR_NO_DATA (232, the pipe is being closed); wine says
  // ERROR_PIPE_NOT_CONNECTED (233).
  EXPECT_TRUE(result.Number == ERROR_NO_DATA || result.Number == ERROR_PIPE_NOT_CONNECTED)
      << result.Number;
}

TEST(WinStream, AHandleOpenedOnlyForReadingRefusesAWrite) {
  char folder[MAX_PATH];
  char path[MAX_PATH];
  ASSERT_NE(GetTempPathA(sizeof folder, folder), 0u);
  ASSERT_NE(GetTempFileNameA(folder, "ct", 0, path), 0u);
  // GetTempFileNameA has already created the file, hence OPEN_EXISTING; closing the handle deletes
  // it.
  const HANDLE file = CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  const TStreamResult result = TWinSink(file).Write("x", 1);
  CloseHandle(file);
  EXPECT_EQ(result.Kind, TStreamResult::AccessDenied);
  EXPECT_EQ(result.Number, ERROR_ACCESS_DENIED);
}

// What GetStdHandle gives a process started without that stream.
TEST(WinStream, AMissingHandleIsAFailureWithItsNumber) {
  char buffer[4];
  const TStreamResult read = TWinSource(nullptr).Read(buffer, sizeof buffer);
  EXPECT_EQ(read.Kind, TStreamResult::Failed);
  EXPECT_EQ(read.Number, ERROR_INVALID_HANDLE);
  const TStreamResult written = TWinSink(nullptr).Write("x", 1);
  EXPECT_EQ(written.Kind, TStreamResult::Failed);
  EXPECT_EQ(written.Number, ERROR_INVALID_HANDLE);
}

TEST(WinStream, AWriteThatTakesNothingIsAFailureNotASuccessOfNoBytes) {
  TPipe pipe;
  // In this mode a write to a full pipe returns at once, successful with zero bytes, where it
  // would otherwise block.
  DWORD mode = PIPE_NOWAIT;
  ASSERT_TRUE(SetNamedPipeHandleState(pipe.Write, &mode, nullptr, nullptr));
  TWinSink sink(pipe.Write);
  const std::string block(4096, 'z');
  TStreamResult result;
  // At most 4096 blocks of 4096 bytes, 16 MiB, are tried, so a pipe that never fills fails the
  // test rather than hanging it.
  for (int i = 0; i < 4096; ++i) {
    result = sink.Write(block.data(), block.size());
    if (result.Kind != TStreamResult::Moved) break;
    ASSERT_GT(result.Bytes, 0u);
  }
  EXPECT_EQ(result.Kind, TStreamResult::Failed);
  EXPECT_EQ(result.Number, ERROR_WRITE_FAULT);
}

}  // namespace
}  // namespace column_trick
