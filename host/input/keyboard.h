// The keyboard: keys typed on the terminal or in a window, or scripted from the command line.
#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "input/key_parser.h"

namespace host::input {

// Whether a key read waits for a key, or returns nothing when none has come.
enum class KeyWait { until_typed, none };

class Keyboard {
 public:
  Keyboard();
  ~Keyboard();
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;

  // Keys are read from this terminal (its modes set for single keys), or from none (-1).
  void attach_terminal(int fd);
  // A window is open and feeds press(); without it and without a terminal there is no keyboard.
  void set_window_open(bool open);
  // Any thread: a key pressed in a window.
  void press(Key key);
  // From now on the program's key reads take these characters, one per read, in order,
  // and after the last one behave as with no keyboard.
  void set_script(std::string keys);

  // The next key typed on the terminal or in the window. Until typed, waits for one (showing
  // the screen first); without, returns nothing when none is waiting. Nothing as well when
  // there is no keyboard at all.
  std::optional<Key> next_typed(KeyWait wait);
  // The next key as the program's key read sees it: scripted keys first; with no keyboard,
  // at once a key without a character.
  std::optional<Key> next_key(KeyWait wait);
  // `notice` is called once, as the program's key read first waits for a person to type a
  // key (none has come yet).
  void before_first_wait(std::function<void()> notice);
  // `show` is called on the reading thread before a read waits, once what has already come
  // is read, and returns once the screen is shown as it is (the host's present_now); the
  // read then looks for keys again. None: a read waits at once.
  void before_read_waits(std::function<void()> show);

  bool has_keyboard();
  // Keys, and the terminal's answers among them, are read from a terminal.
  bool reads_terminal() { return terminal_fd() >= 0; }

  // Any thread: the largest sixel image the terminal has reported (it was asked), waiting up
  // to `wait` for the report. The terminal is read meanwhile unless a key read is reading
  // it, which takes the report as it comes; keys that come with it are kept for the key reads.
  std::optional<SixelLimit> reported_sixel_limit(std::chrono::milliseconds wait);

 private:
  std::optional<Key> take_waiting();
  int terminal_fd();
  void read_terminal(int fd);
  void tell_first_wait();
  // Who reads a key: the program's own key read (whose first wait has a notice), or the
  // host's (the line editor's, the drain of keys typed before a run).
  enum class Reader { program, host };
  std::optional<Key> read_typed(KeyWait wait, Reader reader);
  // read_typed's steps, with reading_ held. The show installed by before_read_waits, then,
  // for the program, the notice of its first wait; reading_ is let go meanwhile.
  void show_before_waiting(Reader reader, std::unique_lock<std::mutex>& reading);
  // Without a terminal: until a key is pressed or the window closes.
  void wait_for_pressed();
  // Waits up to `timeout_ms` (-1: without end) for the terminal's bytes or a wake (a press,
  // the window opened or closed), and reads what came; false only when the time ran out.
  bool poll_terminal(int terminal, int timeout_ms);
  // Once the gap after them has passed, the bytes' first key; nothing if they held a report.
  std::optional<Key> take_after_gap();
  // Takes a terminal's report out of terminal_bytes_ where it starts; with reading_ held.
  void take_report(const ParsedKey& parsed, size_t at = 0);
  // Takes the reports out of what has been read, wherever they are among the keys.
  void take_reports();

  std::mutex mutex_;
  std::condition_variable pressed_changed_;  // a key pressed, or the window opened or closed
  std::deque<Key> pressed_;
  bool window_open_ = false;
  int wake_[2] = {-1, -1};  // press() writes to wake a waiting read
  int terminal_ = -1;
  std::mutex reading_;                     // held while terminal_bytes_ is read or changed
  std::string terminal_bytes_;             // read from the terminal, not yet a whole key
  std::condition_variable reported_;       // a sixel limit reported, or reading_ let go
  std::optional<SixelLimit> sixel_limit_;  // under mutex_
  uint64_t reading_let_go_ = 0;            // under mutex_: how often a key read let go
  std::optional<std::string> script_;
  size_t script_next_ = 0;
  std::function<void()> first_wait_notice_;
  std::function<void()> show_before_wait_;
};

// The machine's keyboard: the one installed, else the process's own from the first use.
Keyboard& keyboard();
// From now on keyboard() is this one (a Machine's, which outlives the installation); null:
// the process's own again. Returns the one installed before.
Keyboard* install_keyboard(Keyboard* keyboard);

// A presenter's key press, as the program reads it (its character code, or 0 / 224 for a
// key without one).
void keyboard_press(uint8_t char_code, uint8_t scan_code);

}  // namespace host::input
