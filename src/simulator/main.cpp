// libration: an animated teaching simulation of libration.
#include "simulator/Program.h"

int main(int argc, char** argv) {
  return sim::RunProgram(argc, argv);
}
