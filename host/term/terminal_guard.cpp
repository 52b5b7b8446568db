// The terminal put back as it was found on every way out, the abrupt ones included.
#include "term/terminal_guard.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <exception>

#include "term/fd_io.h"

namespace host::term::terminal_guard {
namespace {

constexpr std::string_view ALTERNATE_ON = "\x1b[?1049h";
constexpr std::string_view ALTERNATE_OFF = "\x1b[?1049l";
constexpr std::string_view CURSOR_HIDDEN = "\x1b[?25l";
constexpr std::string_view CURSOR_SHOWN = "\x1b[?25h";
constexpr std::string_view LEAVE_ALTERNATE = "\x1b[0m\x1b[2J\x1b[?1049l";
constexpr std::string_view DEFAULT_COLOURS = "\x1b[0m";

constexpr int FATAL_SIGNALS[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// Written before modes_fd is published, never changed while it is.
termios found_modes;
std::atomic<int> modes_fd{-1};

std::atomic<int> screen_fd{-1};
std::atomic<bool> alternate{false};
std::atomic<bool> cursor_hidden{false};
std::atomic<bool> coloured{false};

std::terminate_handler earlier_terminate = nullptr;

// Which of two sequences came last in `bytes`; the state stays as it was when neither did.
void follow(std::atomic<bool>& state, std::string_view bytes, std::string_view on,
            std::string_view off) {
  constexpr size_t NONE = std::string_view::npos;
  const size_t last_on = bytes.rfind(on), last_off = bytes.rfind(off);
  if (last_on == NONE && last_off == NONE) return;
  state = last_off == NONE || (last_on != NONE && last_on > last_off);
}

// Whether the last "ESC [ parameters m" in `bytes` left colours other than the default.
void follow_colours(std::string_view bytes) {
  for (size_t end = bytes.size(); end > 0;) {
    const size_t at = bytes.rfind("\x1b[", end - 1);
    if (at == std::string_view::npos) return;
    size_t final_byte = at + 2;
    while (final_byte < bytes.size() &&
           ((bytes[final_byte] >= '0' && bytes[final_byte] <= '9') || bytes[final_byte] == ';'))
      ++final_byte;
    if (final_byte < bytes.size() && bytes[final_byte] == 'm') {
      const std::string_view parameters = bytes.substr(at + 2, final_byte - at - 2);
      coloured = !(parameters.empty() || parameters == "0");
      return;
    }
    end = at;
  }
}

[[noreturn]] void on_terminate() {
  restore_now();
  if (earlier_terminate != nullptr) earlier_terminate();
  std::abort();
}

// Installed to run once: the signal's own action is back in place when it runs, and the
// signal raised again is delivered as soon as this returns.
void on_fatal_signal(int signal_number) {
  restore_now();
  raise(signal_number);
}

void restore_at_exit() { restore_now(); }

// A handler for a fault that comes from running out of stack needs a stack of its own.
void give_fault_handler_a_stack() {
  static char stack[64 * 1024];
  stack_t alternate_stack{};
  alternate_stack.ss_sp = stack;
  alternate_stack.ss_size = sizeof stack;
  sigaltstack(&alternate_stack, nullptr);
}

}  // namespace

void modes_changed(int fd, const termios& found) {
  if (modes_fd.load() < 0) found_modes = found;
  modes_fd = fd;
}

void modes_restored() { modes_fd = -1; }

void send(int fd, std::string_view bytes) {
  // What the bytes change is noted before they go: a crash while they are written then
  // restores it, and restoring what had not yet been sent does no harm.
  screen_fd = fd;
  follow(alternate, bytes, ALTERNATE_ON, ALTERNATE_OFF);
  follow(cursor_hidden, bytes, CURSOR_HIDDEN, CURSOR_SHOWN);
  follow_colours(bytes);
  write_all(fd, bytes);
}

void install() {
  earlier_terminate = std::set_terminate(on_terminate);
  give_fault_handler_a_stack();
  struct sigaction action {};
  action.sa_handler = on_fatal_signal;
  action.sa_flags = SA_RESETHAND | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int signal_number : FATAL_SIGNALS) sigaction(signal_number, &action, nullptr);
  std::atexit(restore_at_exit);
}

void restore_now() {
  const int fd = screen_fd.load();
  if (fd >= 0) {
    if (alternate.exchange(false)) write_all(fd, LEAVE_ALTERNATE);
    if (coloured.exchange(false)) write_all(fd, DEFAULT_COLOURS);
    if (cursor_hidden.exchange(false)) write_all(fd, CURSOR_SHOWN);
  }
  const int keys_fd = modes_fd.exchange(-1);
  if (keys_fd >= 0) tcsetattr(keys_fd, TCSANOW, &found_modes);
}

}  // namespace host::term::terminal_guard
