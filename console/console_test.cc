#include "console/console.h"

#include <gtest/gtest.h>

#include <string>

#include "console/scripted_streams.h"

namespace column_trick {
namespace {

// Output waits in the console until a read has to go to the input: then all
// of it goes out in one write, so the prompt is there before the program
// waits. A read the input buffer can serve writes nothing.
TEST(Console, GathersOutputUntilAReadWaitsThenWritesItInOneCall) {
  TScriptedSource source("xy");
  TCapturingSink sink;
  TConsole console(source, sink);
  console.WriteLine("a");
  console.WriteLine();
  console.WritePrompt("b? ");
  EXPECT_EQ(sink.Writes, 0);
  EXPECT_EQ(console.Peek(), 'x');
  EXPECT_EQ(sink.Text, "a\r\n\r\nb? ");
  EXPECT_EQ(sink.Writes, 1);

  console.WritePrompt("c");
  console.Take();
  EXPECT_EQ(console.Peek(), 'y');
  EXPECT_EQ(source.Reads, 1);
  EXPECT_EQ(sink.Writes, 1) << "no write for a read that does not wait";
  console.Flush();
  EXPECT_EQ(sink.Text, "a\r\n\r\nb? c");
}

// The output buffer is 8 KiB: text longer than that goes out a full buffer at
// a time as it is appended, whole and in order.
TEST(Console, OutputLongerThanTheBufferGoesOutAsItFills) {
  TScriptedSource source("");
  TCapturingSink sink;
  TConsole console(source, sink);
  std::string text;
  for (int i = 0; i < 20000; ++i) text += static_cast<char>('a' + i % 26);
  console.WritePrompt(text);
  EXPECT_EQ(sink.Writes, 2);
  EXPECT_EQ(sink.Text, text.substr(0, 16384));
  console.Flush();
  EXPECT_EQ(sink.Writes, 3);
  EXPECT_EQ(sink.Text, text);
}

}  // namespace
}  // namespace column_trick
