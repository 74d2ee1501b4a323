#include "windows/ctrl_c.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace column_trick {
namespace {

// What a console sends the handler. Ctrl+C is noted, for the read it
// cancels; every event goes on to the default handler, which ends the
// process. A press, once noted, stays so for the process's life, so Ctrl+C
// comes last.
TEST(CtrlC, TheHandlerNotesCtrlCAndLeavesEveryEventToWindows) {
  for (const DWORD event : {CTRL_CLOSE_EVENT, CTRL_LOGOFF_EVENT, CTRL_SHUTDOWN_EVENT}) {
    EXPECT_FALSE(NoteCtrlC(event)) << event;
    EXPECT_FALSE(CtrlCPressed(0)) << event;
  }
  EXPECT_FALSE(NoteCtrlC(CTRL_C_EVENT));
  EXPECT_TRUE(CtrlCPressed(0));
  EXPECT_TRUE(CtrlCPressed(0)) << "still noted for a later read";
}

}  // namespace
}  // namespace column_trick
