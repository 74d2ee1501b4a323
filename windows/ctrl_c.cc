#include "windows/ctrl_c.h"

#include <windows.h>

namespace column_trick {
namespace {

// Manual reset: once pressed, it stays so for every later read.
HANDLE PressedEvent() {
  static const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  return event;
}

BOOL WINAPI Handler(DWORD event) { return NoteCtrlC(event) ? TRUE : FALSE; }

}  // namespace

bool NoteCtrlC(unsigned long event) {
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) SetEvent(PressedEvent());
  return false;  // on to the default handler, which ends the process
}

void WatchCtrlC() {
  static_cast<void>(PressedEvent());
  SetConsoleCtrlHandler(Handler, TRUE);
}

bool CtrlCPressed(unsigned long milliseconds) {
  return WaitForSingleObject(PressedEvent(), milliseconds) == WAIT_OBJECT_0;
}

void ExitAsCtrlC() { ExitProcess(STATUS_CONTROL_C_EXIT); }

}  // namespace column_trick
