// The machine's text screen and the route of the program's text output.
#include "text/machine_text.h"

#include <atomic>

namespace host::text {
namespace {

std::atomic<MachineText*> installed_text{nullptr};

MachineText& machine_text() {
  if (MachineText* const installed = installed_text.load(std::memory_order_acquire))
    return *installed;
  static MachineText own;
  return own;
}

}  // namespace

std::atomic<bool> screen_taken_flag{false};

MachineText* install_machine_text(MachineText* text) {
  screen_taken_flag.store(false, std::memory_order_release);
  return installed_text.exchange(text, std::memory_order_acq_rel);
}

TextScreen& machine_text_screen() { return machine_text().screen; }

void set_console_output(ConsoleOutput mode) { machine_text().output = mode; }
ConsoleOutput console_output() { return machine_text().output; }

void note_stream_at_line_start(bool at_start) { machine_text().stream_line_start = at_start; }
bool stream_at_line_start() { return machine_text().stream_line_start; }

}  // namespace host::text
