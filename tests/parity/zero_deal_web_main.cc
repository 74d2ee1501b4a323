// The WebAssembly program with the deal fixed to draws of 0, run under node by
// the tests that compare it byte for byte with the console program.
#include "grid/scripted_random.h"
#include "web/door/program.h"

int main() {
  column_trick::TScriptedRandom random;
  return column_trick::RunWebProgram(random);
}
