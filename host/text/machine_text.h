// The machine's text screen, and how the program's text output reaches this host.
#pragma once
#include <atomic>

#include "text/text_screen.h"

namespace host::text {

// 80 x 25 when no terminal says otherwise.
constexpr int DEFAULT_ROWS = 25;
constexpr int DEFAULT_COLS = 80;

enum class ConsoleOutput {
  plain,   // standard output is a file or pipe: texts go out as plain text
  screen,  // a presenter shows the screen model once the program has taken the screen
};

// The text side of one machine: its screen, and the route and state of its text output.
struct MachineText {
  TextScreen screen{DEFAULT_ROWS, DEFAULT_COLS};
  std::atomic<ConsoleOutput> output{ConsoleOutput::plain};
  std::atomic<bool> stream_line_start{true};
};
// From now on the functions below reach this one (a Machine's, which outlives the
// installation), its screen not yet taken; null: the process's own again, from its first use.
// Returns the one installed before.
MachineText* install_machine_text(MachineText* text);

TextScreen& machine_text_screen();
void set_console_output(ConsoleOutput output);
ConsoleOutput console_output();

// The program takes the screen with its first video call that changes it. Until then its
// text goes out as a plain stream even on a terminal, so that a run that ends before
// (the workspace refused) leaves the terminal as it was. Inline, and a plain store with no
// read-modify-write: the spinner passes here at every step. The one flag of the machine's text
// kept outside MachineText, so that the step reaches it without looking up the machine.
extern std::atomic<bool> screen_taken_flag;
inline void take_screen() { screen_taken_flag.store(true, std::memory_order_release); }
inline bool screen_taken() { return screen_taken_flag.load(std::memory_order_acquire); }

// Whether the plain stream, on a terminal, has left the cursor at the start of a line: its
// last character ended a line (as the echo of a line typed at the terminal does), or
// nothing went out yet.
void note_stream_at_line_start(bool at_start);
bool stream_at_line_start();

}  // namespace host::text
