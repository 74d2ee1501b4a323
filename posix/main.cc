// The console program: a POSIX process whose deal is seeded from the clock.
#include "posix/program.h"

int main(int /*argc*/, char** argv) {
  column_trick::TClockSeededRandom random;
  return column_trick::RunPosixProgram(argv[0], random);
}
