// The program's standard input: the seed line, discarding waiting input, and the single-key read.
#include "input/stdin_buffer.h"
#include "os/crt.h"
#include "os/kbd.h"

void crt_read_line(char* buf, size_t size) { host::stdin_buffer().read_line(buf, size); }

void crt_discard_input() { host::stdin_buffer().discard(); }

int crt_getch() {
  KBDKEYINFO key{};
  KbdCharIn(&key, IO_WAIT, 0);
  return key.char_code;
}
