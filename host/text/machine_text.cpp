// The machine's text screen and the route of the program's text output.
#include "text/machine_text.h"

#include <atomic>

#include "slots/installed.h"

namespace host::text {
namespace {

slots::Installed<MachineText> installed_text;

// Looked up again at each call, so a newly installed text takes effect at the next one.
MachineText& machine_text() { return installed_text.get(); }

}  // namespace

std::atomic<bool> screen_taken_flag{false};

MachineText* install_machine_text(MachineText* text) {
  // The flag belongs to the process, not to a MachineText, so the exchange alone would leave it
  // set and the new text would count as already taken.
  screen_taken_flag.store(false, std::memory_order_release);
  return installed_text.install(text);
}

TextScreen& machine_text_screen() { return machine_text().screen; }

void set_console_output(ConsoleOutput mode) { machine_text().output = mode; }
ConsoleOutput console_output() { return machine_text().output; }

void note_stream_at_line_start(bool at_start) { machine_text().stream_line_start = at_start; }
bool stream_at_line_start() { return machine_text().stream_line_start; }

}  // namespace host::text
