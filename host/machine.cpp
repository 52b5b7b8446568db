// The emulated machine of one run, installed behind the service functions while it lives.
#include "machine.h"

#include <unistd.h>

namespace host {

// Each install call returns what was installed before it, and that is kept for the destructor to
// put back. This is what lets one machine stand in for another for a while.
Machine::Machine()
    : stdin_buffer_(STDIN_FILENO), keyboard_before_(input::install_keyboard(&keyboard_)),
      stdin_buffer_before_(input::install_stdin_buffer(&stdin_buffer_)),
      line_before_(input::install_line_state(&line_)),
      text_before_(text::install_machine_text(&text_)),
      graphics_mode_before_(kernel::install_graphics_mode_watch(&graphics_mode_)),
      memory_before_(kernel::install_memory_account(&memory_)),
      present_before_(present::install_present_route(&present_)) {}

// Puts the earlier parts back, last installed first. The members are destroyed only after this
// body has run, so each part still exists while it is being replaced.
Machine::~Machine() {
  present::install_present_route(present_before_);
  kernel::install_memory_account(memory_before_);
  kernel::install_graphics_mode_watch(graphics_mode_before_);
  text::install_machine_text(text_before_);
  input::install_line_state(line_before_);
  input::install_stdin_buffer(stdin_buffer_before_);
  input::install_keyboard(keyboard_before_);
}

}  // namespace host
