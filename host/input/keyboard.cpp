// The keyboard: one queue of keys from the terminal and the window, and the scripted keys.
#include "input/keyboard.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <utility>

#include "slots/installed.h"
#include "term/fd_io.h"
#include "term/terminal_modes.h"

namespace host::input {
namespace {

// The rest of a key's escape sequence follows its Esc at once; after this long it was Esc alone.
constexpr int SEQUENCE_GAP_MS = 40;
// How often a key wait in the background looks whether the process is in the foreground again.
constexpr int FOREGROUND_LOOK_MS = 100;

constexpr Key NO_CHARACTER{0, 0};

}  // namespace

Keyboard::Keyboard() {
  if (pipe2(wake_, O_NONBLOCK | O_CLOEXEC) != 0) wake_[0] = wake_[1] = -1;
}

Keyboard::~Keyboard() {
  for (int fd : wake_)
    if (fd >= 0) close(fd);
}

void Keyboard::attach_terminal(int fd) {
  std::lock_guard reading(reading_);
  std::lock_guard lock(mutex_);
  terminal_ = fd;
  terminal_bytes_.clear();
}

void Keyboard::set_window_open(bool open) {
  {
    std::lock_guard lock(mutex_);
    window_open_ = open;
  }
  pressed_changed_.notify_all();
  if (wake_[1] >= 0) term::write_all(wake_[1], "w");
}

void Keyboard::press(Key key) {
  {
    std::lock_guard lock(mutex_);
    pressed_.push_back(key);
  }
  pressed_changed_.notify_all();
  if (wake_[1] >= 0) term::write_all(wake_[1], "k");
}

void Keyboard::set_script(std::string keys) {
  std::lock_guard lock(mutex_);
  script_ = std::move(keys);
  script_next_ = 0;
}

bool Keyboard::has_keyboard() {
  std::lock_guard lock(mutex_);
  return terminal_ >= 0 || window_open_ || !pressed_.empty();
}

int Keyboard::terminal_fd() {
  std::lock_guard lock(mutex_);
  return terminal_;
}

std::optional<Key> Keyboard::take_waiting() {
  {
    std::lock_guard lock(mutex_);
    if (!pressed_.empty()) {
      const Key key = pressed_.front();
      pressed_.pop_front();
      return key;
    }
  }
  for (;;) {
    const ParsedKey parsed = parse_key(terminal_bytes_, MoreBytes::may_follow);
    if (parsed.status == ParsedKey::report) {
      take_report(parsed);
      continue;
    }
    if (parsed.status != ParsedKey::key) return std::nullopt;
    terminal_bytes_.erase(0, parsed.consumed);
    return parsed.value;
  }
}

void Keyboard::take_report(const ParsedKey& parsed, size_t at) {
  terminal_bytes_.erase(at, parsed.consumed);
  if (!parsed.sixel_limit) return;
  {
    std::lock_guard lock(mutex_);
    sixel_limit_ = parsed.sixel_limit;
  }
  reported_.notify_all();
}

void Keyboard::take_reports() {
  for (size_t at = 0; at < terminal_bytes_.size();) {
    const ParsedKey parsed =
        parse_key(std::string_view(terminal_bytes_).substr(at), MoreBytes::may_follow);
    if (parsed.status == ParsedKey::key) {
      at += parsed.consumed;
      continue;
    }
    if (parsed.status != ParsedKey::report) return;
    take_report(parsed, at);  // the keys before it stay where they are
  }
}

std::optional<SixelLimit> Keyboard::reported_sixel_limit(std::chrono::milliseconds wait) {
  const auto until = std::chrono::steady_clock::now() + wait;
  std::unique_lock reading(reading_, std::defer_lock);
  for (;;) {
    uint64_t let_go = 0;
    {
      std::lock_guard lock(mutex_);
      let_go = reading_let_go_;
    }
    if (reading.try_lock()) break;
    // A key read takes the report as it comes, unless it lets go of the terminal to show the
    // screen (which may be waiting for this very report): then it is read here.
    std::unique_lock lock(mutex_);
    const bool woken = reported_.wait_until(
        lock, until, [&] { return sixel_limit_.has_value() || reading_let_go_ != let_go; });
    if (!woken || sixel_limit_) return sixel_limit_;
  }
  for (;;) {
    take_reports();
    {
      std::lock_guard lock(mutex_);
      if (sixel_limit_) return sixel_limit_;
    }
    const int terminal = terminal_fd();
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (terminal < 0 || left.count() <= 0 || !term::holds_foreground(terminal)) return std::nullopt;
    pollfd source{terminal, POLLIN, 0};
    if (poll(&source, 1, static_cast<int>(left.count())) > 0) read_terminal(terminal);
  }
}

void Keyboard::read_terminal(int fd) {
  char chunk[256];
  // Sent to the background while waiting, the process reads nothing (EIO) rather than stop.
  const term::SignalHeld held(SIGTTIN);
  const ssize_t got = term::read_some(fd, chunk, sizeof chunk);
  if (got > 0) {
    terminal_bytes_.append(chunk, static_cast<size_t>(got));
  } else if (got == 0) {
    std::lock_guard lock(mutex_);
    terminal_ = -1;  // the terminal hung up: no more keys from it
  }
}

void Keyboard::show_before_waiting(Reader reader, std::unique_lock<std::mutex>& reading) {
  std::function<void()> show;
  {
    std::lock_guard lock(mutex_);
    show = show_before_wait_;
  }
  // The host's round that shows the screen may wait for a report (the terminal's picture asks
  // for its sixel limit as it first shows): the terminal is left to be read meanwhile.
  reading.unlock();
  {
    std::lock_guard lock(mutex_);
    ++reading_let_go_;
  }
  reported_.notify_all();
  if (show) show();
  if (reader == Reader::program) tell_first_wait();
  reading.lock();
}

void Keyboard::wait_for_pressed() {
  std::unique_lock lock(mutex_);
  pressed_changed_.wait(lock, [this] { return !pressed_.empty() || !window_open_; });
}

bool Keyboard::poll_terminal(int terminal, int timeout_ms) {
  // Gone on in the background (bg), the process leaves the terminal's keys to the shell:
  // reading them would stop it. It looks again now and then for the foreground.
  const bool in_background = terminal >= 0 && !term::holds_foreground(terminal);
  pollfd sources[2] = {{wake_[0], POLLIN, 0}, {terminal, POLLIN, 0}};
  const nfds_t count = terminal >= 0 && !in_background ? 2 : 1;
  const bool looking = in_background && timeout_ms < 0;
  const int ready = poll(sources, count, looking ? FOREGROUND_LOOK_MS : timeout_ms);
  if (ready == 0) return looking;
  if (ready < 0) return true;
  if (sources[0].revents & POLLIN) {
    char drained[64];
    while (read(wake_[0], drained, sizeof drained) > 0) {
    }
  }
  if (count == 2 && (sources[1].revents & (POLLIN | POLLHUP | POLLERR))) read_terminal(terminal);
  return true;
}

std::optional<Key> Keyboard::take_after_gap() {
  const ParsedKey parsed = parse_key(terminal_bytes_, MoreBytes::none_coming);
  if (parsed.status == ParsedKey::report) {
    take_report(parsed);
    return std::nullopt;
  }
  terminal_bytes_.erase(0, parsed.consumed);
  return parsed.value;
}

std::optional<Key> Keyboard::next_typed(KeyWait wait) { return read_typed(wait, Reader::host); }

std::optional<Key> Keyboard::read_typed(KeyWait waits, Reader reader) {
  std::unique_lock reading(reading_);
  const bool wait = waits == KeyWait::until_typed;
  // A key may come while the screen is shown: it is looked for again afterwards.
  bool shown = false;
  for (;;) {
    if (const std::optional<Key> key = take_waiting()) return key;
    if (!has_keyboard()) return std::nullopt;
    // Bytes that the end of a gap makes a key; a report cut short waits for its end instead.
    const bool partial =
        !terminal_bytes_.empty() &&
        parse_key(terminal_bytes_, MoreBytes::none_coming).status != ParsedKey::incomplete;
    // Before a wait the screen is shown, but only once what has already come is read: the
    // rest of a paste is there at once, and each show waits for the host's next round.
    const bool show_first = wait && !shown && !partial;
    const int terminal = terminal_fd();
    if (terminal < 0 && !partial) {
      // Only pressed keys can come, and they need no polling (which not every host's pipes
      // support): wait for one, or for the window to close.
      if (!wait) return std::nullopt;
      if (show_first) {
        show_before_waiting(reader, reading);
        shown = true;
      } else {
        wait_for_pressed();
      }
      continue;
    }
    const int timeout_ms = partial ? SEQUENCE_GAP_MS : (wait && !show_first ? -1 : 0);
    if (poll_terminal(terminal, timeout_ms)) continue;
    if (show_first) {
      show_before_waiting(reader, reading);
      shown = true;
      continue;
    }
    if (!partial) return std::nullopt;
    if (const std::optional<Key> key = take_after_gap()) return key;
  }
}

std::optional<Key> Keyboard::next_key(KeyWait wait) {
  {
    std::lock_guard lock(mutex_);
    if (script_) {
      if (script_next_ >= script_->size()) return NO_CHARACTER;
      return Key{static_cast<uint8_t>((*script_)[script_next_++]), 0};
    }
  }
  if (!has_keyboard()) return NO_CHARACTER;
  return read_typed(wait, Reader::program);
}

void Keyboard::tell_first_wait() {
  std::function<void()> notice;
  {
    std::lock_guard lock(mutex_);
    notice = std::exchange(first_wait_notice_, nullptr);
  }
  if (notice) notice();
}

void Keyboard::before_first_wait(std::function<void()> notice) {
  std::lock_guard lock(mutex_);
  first_wait_notice_ = std::move(notice);
}

void Keyboard::before_read_waits(std::function<void()> show) {
  std::lock_guard lock(mutex_);
  show_before_wait_ = std::move(show);
}

namespace {
slots::Installed<Keyboard> installed_keyboard;
}  // namespace

Keyboard& keyboard() { return installed_keyboard.get(); }

Keyboard* install_keyboard(Keyboard* keyboard) { return installed_keyboard.install(keyboard); }

void keyboard_press(uint8_t char_code, uint8_t scan_code) {
  keyboard().press({char_code, scan_code});
}

}  // namespace host::input
