// The emulated machine of one run: its parts built together and reached through the services.
#pragma once
#include <unistd.h>

#include "input/keyboard.h"
#include "input/line_input.h"
#include "input/stdin_buffer.h"
#include "kernel/graphics_mode.h"
#include "kernel/memory_control.h"
#include "present/present_requests.h"
#include "slots/installed.h"
#include "text/machine_text.h"

namespace host {

// A machine as a new process finds it: its keyboard, its standard-input buffer, its line
// input (none given or read yet), its text (the screen, not yet taken, and the route of the
// text output), its graphics mode's observer (none yet, so nothing refused), its memory (no
// limit, no block held, nothing counted or logged) and the route of its present requests (no
// presenter runs). While it lives the service functions reach its parts (keyboard(),
// stdin_buffer(), line_read() and the rest of input/line_input.h, machine_text_screen() and
// the rest of text/machine_text.h, kernel::set_graphics_mode_observer(), the memory services
// with kernel::limit_memory() and kernel::memory_seam, present::present_now() and
// present::PresentRequests). Built by run_host for each run, the page's host for each run and
// each test; one built while another lives (run_host in a test) stands in for it until its
// end. A process that builds none has parts of its own from their first use.
//
// The rest stays the process's own, reached without a machine, each for its reason: the
// adapter and its port bus (vga/adapter.h), which the inline pixel path reaches with no call;
// the screen lock's word (os/session_lock.h), taken inline too, and the screen-taken flag
// (text/machine_text.h), which the spinner's step reaches; the terminal guard, the ending
// signals and job control (term/), which signal handlers reach; the session and the
// program's threads (kernel/session.h), which threads still waiting at exit reach, with the
// graphics mode and its record (kernel/graphics_mode.h), which are the session's and the
// adapter's; the display-lost handler (present/display_lost.h) and the temporaries of the
// files being written (present/output_file.h), which the window's X error handlers reach
// on whatever thread made the failed request, at any moment of the run, between two machines
// as well, and which belong to the presenter and to this host's files, not to one run (the
// window outlives the machines of --again; maze-print writes files with no machine); the
// window module's X error lists (present/window/x_errors.cpp), which belong to the module's
// one X connection; the count of the text screens made (text/text_screen.cpp), which gives
// each its own range of versions, so that a presenter following one machine's screen, then
// the next one's, never takes a change for one it has shown; and the page's host (PageHost,
// host/web/main.cpp), which the page's calls, made without any context, reach in static storage.
class Machine {
 public:
  Machine() = default;
  // Its program's threads must have ended (end_session()), and no PresentRequests made
  // while it was installed may still be alive. Its parts are given back in the reverse order.
  ~Machine() = default;
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

 private:
  slots::Fitted<input::Keyboard, input::install_keyboard> keyboard_;
  slots::Fitted<input::StdinBuffer, input::install_stdin_buffer> stdin_buffer_{STDIN_FILENO};
  slots::Fitted<input::LineState, input::install_line_state> line_;
  slots::Fitted<text::MachineText, text::install_machine_text> text_;
  slots::Fitted<kernel::GraphicsModeWatch, kernel::install_graphics_mode_watch> graphics_mode_;
  slots::Fitted<kernel::MemoryAccount, kernel::install_memory_account> memory_;
  slots::Fitted<present::PresentRoute, present::install_present_route> present_;
};

}  // namespace host
