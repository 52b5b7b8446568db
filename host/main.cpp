// The process: runs the program on the emulated machine and exits with its status.
#include "driver/program.h"

int main() { return run_program(); }
