// The console program with the deal fixed to draws of 0 (1 to 27 in order),
// for the tests that compare it byte for byte with the WebAssembly build.
#include "grid/scripted_random.h"
#include "posix/program.h"

int main(int /*argc*/, char** argv) {
  column_trick::TScriptedRandom random;
  return column_trick::RunPosixProgram(argv[0], random);
}
