// The program in the page: its deal seeded from the browser's entropy, or
// the one the page asks to replay (entropy_random.h).
#include "web/door/entropy_random.h"
#include "web/door/program.h"

int main() {
  column_trick::TEntropySeededRandom random;
  return column_trick::RunWebProgram(random);
}
