// The terminal's modes: set for single keys while the program runs, always given back as found.
#pragma once
#include <termios.h>

#include <csignal>

#include <mutex>

namespace host::term {

// Whether the terminal `fd` has this process's group in its foreground, or is not the
// controlling terminal, which has no foreground of ours to lose.
bool holds_foreground(int fd);

// One signal held back on this thread while it lives: a terminal's SIGTTOU or SIGTTIN
// then fails the call (or lets it be made) instead of stopping the process.
class SignalHeld {
 public:
  explicit SignalHeld(int signal_number);
  ~SignalHeld();
  SignalHeld(const SignalHeld&) = delete;
  SignalHeld& operator=(const SignalHeld&) = delete;

 private:
  sigset_t earlier_{};
};

class TerminalModes {
 public:
  // Notes the modes of `fd` if it is a terminal; changes nothing yet.
  explicit TerminalModes(int fd);
  bool is_terminal() const { return found_; }
  // Keys one at a time: no line editing, no echo, Enter as 13. Ctrl+C and Ctrl+\ still
  // interrupt, and Ctrl+Z still suspends.
  void single_keys();
  // The modes as found, for the terminal's own line editing and echo, and at the end; left
  // to the shell when the process goes on in the background.
  void restore();
  // Any thread. The process stops (Ctrl+Z): the modes as found for the shell, whatever is
  // in use, until resume() sets the ones in use again. Neither touches a terminal that has
  // another job in its foreground: a shell that already has it back has set its own modes,
  // and a job gone on in the background (bg) leaves them to the shell; the modes in use
  // wait for catch_up() to see the process in the foreground again.
  void set_aside();
  void resume();
  void catch_up();

 private:
  // The modes in use: as found, or for single keys.
  enum class Modes { as_found, single_keys };
  void apply_locked(Modes modes);

  int fd_;
  bool found_ = false;
  termios saved_{};
  std::mutex mutex_;
  Modes in_use_ = Modes::as_found;
  bool waiting_ = false;  // resumed in the background: the modes in use not yet set
};

}  // namespace host::term
