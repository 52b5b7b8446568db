// The emulated machine of one run: its parts built together and reached through the services.
#pragma once
#include "input/keyboard.h"
#include "input/line_input.h"
#include "input/stdin_buffer.h"
#include "text/machine_text.h"

namespace host {

// A machine as a new process finds it: its keyboard, its standard-input buffer, its line
// input (none given or read yet) and its text (the screen, not yet taken, and the route of
// the text output). While it lives the service functions reach its parts (keyboard(),
// stdin_buffer(), line_read() and the rest of input/line_input.h, machine_text_screen() and
// the rest of text/machine_text.h). Built by run_host, the page's host and each test; one built
// while another lives (run_host in a test) stands in for it until its end. A process that builds
// none has parts of its own from their first use.
//
// The rest of the machine stays the process's own, reached without it: the adapter and its
// port bus (vga/adapter.h), which the inline pixel path reaches with no call; the screen
// lock's word (os/session_lock.h), taken inline too; the terminal guard, the ending signals
// and job control (term/), which signal handlers reach; the session and the program's
// threads (kernel/session.h), which threads still waiting at exit reach; the graphics mode's
// observer and the memory accounting, which are made fresh by their own calls
// (kernel::set_graphics_mode_observer(), kernel::memory_seam::reset()).
class Machine {
 public:
  Machine();
  // Its program's threads must have ended (end_session()).
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

 private:
  input::Keyboard keyboard_;
  input::StdinBuffer stdin_buffer_;
  input::LineState line_;
  text::MachineText text_;
  // What was installed before, given back at the end.
  input::Keyboard* const keyboard_before_;
  input::StdinBuffer* const stdin_buffer_before_;
  input::LineState* const line_before_;
  text::MachineText* const text_before_;
};

}  // namespace host
