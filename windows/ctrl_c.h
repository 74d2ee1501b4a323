// Ctrl+C (and Ctrl+Break) at a console. Windows' default handler ends the
// process on a thread of its own with STATUS_CONTROL_C_EXIT, while the read
// that Ctrl+C cancelled returns success with no byte on the main thread; taken
// for the end of input, it would let the trick run on, or end with status 0,
// before the handler's thread ends the process.
#pragma once

namespace column_trick {

// Notes each Ctrl+C and Ctrl+Break from now on, leaving the default handling
// to end the process.
void WatchCtrlC();

// The handler WatchCtrlC installs: true would take the event from the
// handlers after it, Windows' default one included.
bool NoteCtrlC(unsigned long event);

// Whether Ctrl+C or Ctrl+Break was pressed, waiting up to milliseconds for
// the handler's thread to say so.
bool CtrlCPressed(unsigned long milliseconds);

// Ends the process as Windows' default handler does for Ctrl+C.
[[noreturn]] void ExitAsCtrlC();

}  // namespace column_trick
