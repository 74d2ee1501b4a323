// The console program: a Windows console process whose deal is seeded from
// the clock.
#include "windows/program.h"

int main() {
  column_trick::TClockSeededRandom random;
  return column_trick::RunWindowsProgram(random);
}
