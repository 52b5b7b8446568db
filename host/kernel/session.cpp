// The session model: screen switches and pop-ups as the platform performs them.
#include "kernel/session.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "kernel/program_threads.h"
#include "os/vio_graphics.h"
#include "vga/adapter.h"

namespace host {
namespace {

constexpr int NO_NOTICE = -1;

// A thread that waits for notices. The first thread to wait is registered; a switch hands
// it a notice once it waits, and goes on when it calls again (its work is then done).
struct NoticeWaiter {
  std::thread::id thread;  // none until the first call
  bool waiting = false;
  uint64_t calls = 0;
  int notice = NO_NOTICE;
};

enum class Screen { shown, away };

using session::FREE;
using session::HELD;
using session::lock_word;
using session::SLOW;

// How soon a thread that waits for the lock looks again while its holder took it without
// the mutex: that holder's unlock wakes nobody. The lock is held for a pixel, or for a mode
// change at most.
constexpr std::chrono::microseconds LOCK_RECHECK{200};

struct Session {
  std::mutex guard;
  // Lock requests, switches and pop-ups wait on `changed`; waiting threads on `told`, so
  // that a pixel's unlock wakes nobody unless somebody waits for the screen.
  std::condition_variable changed;
  int waiting_for_screen = 0;
  std::condition_variable told;
  Screen screen = Screen::shown;
  bool handover = false;  // a switch or pop-up waits for the lock; new requests wait behind it
  bool graphics = false;
  bool ending = false;  // every thread that waits for a notice ends instead
  NoticeWaiter redraw;
  NoticeWaiter mode_reset;
};

Session& session_state() {
  // Never destroyed: threads of a session that has not ended may still wait at exit.
  static Session* const state = new Session;
  return *state;
}

using Lock = std::unique_lock<std::mutex>;

// Under the mutex from here on.

// Whether lock requests must come here: the screen is away, a switch or pop-up waits for
// it, or a thread waits for the screen.
bool needs_slow(const Session& s) {
  return s.screen != Screen::shown || s.handover || s.waiting_for_screen > 0;
}

// Sets SLOW, from FREE or already set, so that no lock is taken without the mutex from now
// on. False while the lock is held by a thread that took it without the mutex.
bool claim_word() {
  uint32_t word = FREE;
  return lock_word.compare_exchange_strong(word, SLOW, std::memory_order_acquire,
                                           std::memory_order_acquire) ||
         (word & SLOW) != 0;
}

// Gives the word back to the fast path once nothing needs the mutex and nobody holds it.
void settle_word(const Session& s) {
  if (!needs_slow(s) && lock_word.load(std::memory_order_relaxed) == SLOW)
    lock_word.store(FREE, std::memory_order_release);
}

// Waits until ready(). Every change ready() depends on is made under the mutex and
// notified, except the unlock of a lock taken without the mutex. Once SLOW is claimed no
// such lock can be taken; until then one is held, and the wait looks again every
// LOCK_RECHECK.
template <typename Ready>
void wait_for_screen(Session& s, Lock& lock, Ready ready) {
  ++s.waiting_for_screen;
  for (;;) {
    const bool claimed = claim_word();
    if (ready()) break;
    if (claimed) s.changed.wait(lock);
    else s.changed.wait_for(lock, LOCK_RECHECK);
  }
  --s.waiting_for_screen;
  settle_word(s);
}

int wait_for_notice(Session& s, NoticeWaiter& waiter, Lock& lock) {
  const std::thread::id me = std::this_thread::get_id();
  if (waiter.thread == std::thread::id{}) waiter.thread = me;
  const auto is_told = [&] { return waiter.thread == me && waiter.notice != NO_NOTICE; };
  if (waiter.thread == me) {
    ++waiter.calls;
    waiter.waiting = true;
    waiter.notice = NO_NOTICE;
    s.changed.notify_all();
  }
  // A thread other than the registered one, or one whose registration a text mode has
  // ended, is never told anything: it waits until the session ends.
  s.told.wait(lock, [&] { return s.ending || is_told(); });
  if (s.ending) kernel::end_program_thread();
  waiter.waiting = false;
  return waiter.notice;
}

// Hands the notice to the registered thread once it waits, and returns once it calls again.
void deliver(Session& s, NoticeWaiter& waiter, int notice, Lock& lock) {
  wait_for_screen(s, lock, [&] { return waiter.waiting; });
  const uint64_t calls = waiter.calls;
  waiter.notice = notice;
  s.told.notify_all();
  wait_for_screen(s, lock, [&] { return waiter.calls != calls; });
}

// Waits until the screen is shown and no other change is under way, then until the lock
// is free; lock requests made from now on wait until the screen is handed to `next`.
void await_handover(Session& s, Lock& lock) {
  wait_for_screen(s, lock, [&] { return s.screen == Screen::shown && !s.handover; });
  s.handover = true;
  wait_for_screen(s, lock, [] {
    return claim_word() && (lock_word.load(std::memory_order_acquire) & HELD) == 0;
  });
}

void hand_screen(Session& s, Screen next) {
  s.screen = next;
  s.handover = false;
  settle_word(s);
  s.changed.notify_all();
}

// Another session uses the adapter: its own registers and its own picture. Only what the
// program saved and redraws comes back afterwards.
void another_session_uses_adapter() {
  vga::Adapter& adapter = vga::adapter();
  const ScreenWindow window(adapter);
  adapter.port_write(vga::SEQUENCER_INDEX_PORT, vga::MAP_MASK_INDEX);
  adapter.port_write(vga::SEQUENCER_DATA_PORT, 0x0F);
  for (int offset = 0; offset < vga::PLANE_BYTES; ++offset) {
    window[offset] = static_cast<uint8_t>(offset * 7 + 0x5A);
  }
  adapter.port_write(vga::SEQUENCER_DATA_PORT, 0x05);
  adapter.port_write(vga::GRAPHICS_INDEX_PORT, vga::BIT_MASK_INDEX);
  adapter.port_write(vga::GRAPHICS_DATA_PORT, 0x3C);
  adapter.port_write(vga::GRAPHICS_INDEX_PORT, vga::GRAPHICS_MODE_INDEX);
  adapter.port_write(vga::GRAPHICS_DATA_PORT, 0x02);
  adapter.port_write(vga::GRAPHICS_INDEX_PORT, vga::READ_MAP_SELECT_INDEX);
  adapter.port_write(vga::GRAPHICS_DATA_PORT, 0x03);
  for (int i = 0; i < vga::PALETTE_SIZE; ++i) {
    adapter.set_palette(i, static_cast<uint8_t>(vga::PALETTE_SIZE - 1 - i));
    adapter.set_colour(i, {static_cast<uint8_t>(63 - i), static_cast<uint8_t>(i * 3), 17});
  }
}

void switch_away(Session& s, Lock& lock) {
  await_handover(s, lock);
  if (s.graphics) deliver(s, s.redraw, NOTICE_SAVE, lock);
  another_session_uses_adapter();
  hand_screen(s, Screen::away);
}

}  // namespace
}  // namespace host

namespace host::kernel {

void session_switch_away() {
  Session& s = session_state();
  Lock lock(s.guard);
  switch_away(s, lock);
}

bool session_set_aside() {
  Session& s = session_state();
  Lock lock(s.guard);
  wait_for_screen(s, lock, [&] { return !s.handover; });
  if (s.screen == Screen::away) return false;
  switch_away(s, lock);
  return true;
}

void session_give_back() {
  Session& s = session_state();
  Lock lock(s.guard);
  if (s.screen != Screen::away) return;
  if (s.graphics) deliver(s, s.redraw, NOTICE_REDRAW, lock);
  hand_screen(s, Screen::shown);
}

void session_pop_up() {
  Session& s = session_state();
  Lock lock(s.guard);
  await_handover(s, lock);
  another_session_uses_adapter();
  if (s.graphics) deliver(s, s.mode_reset, NOTICE_MODE_RESET, lock);
  hand_screen(s, Screen::shown);
}

void end_session() {
  Session& s = session_state();
  {
    Lock lock(s.guard);
    s.ending = true;
    s.told.notify_all();
  }
  join_program_threads();
  Lock lock(s.guard);
  s.ending = false;
  s.redraw = NoticeWaiter{};
  s.mode_reset = NoticeWaiter{};
}

}  // namespace host::kernel

namespace host::session {

constinit std::atomic<uint32_t> lock_word{FREE};

bool lock_slowly(bool wait) {
  Session& s = session_state();
  Lock guard(s.guard);
  const auto taken = [&] {
    if (s.screen != Screen::shown || s.handover) return false;
    uint32_t word = FREE;
    if (lock_word.compare_exchange_strong(word, HELD, std::memory_order_acquire,
                                          std::memory_order_relaxed))
      return true;
    // SLOW alone: only the mutex's holder changes the word now.
    if (word != SLOW) return false;
    lock_word.store(SLOW | HELD, std::memory_order_relaxed);
    return true;
  };
  if (taken()) return true;
  if (!wait) return false;
  wait_for_screen(s, guard, taken);
  return true;
}

void unlock_slowly() {
  Session& s = session_state();
  Lock guard(s.guard);
  if ((lock_word.load(std::memory_order_relaxed) & HELD) == 0) return;
  lock_word.store(needs_slow(s) ? SLOW : FREE, std::memory_order_release);
  if (s.waiting_for_screen > 0) s.changed.notify_all();
}

int wait_save_redraw() {
  Session& s = session_state();
  Lock guard(s.guard);
  return wait_for_notice(s, s.redraw, guard);
}

int wait_mode_reset() {
  Session& s = session_state();
  Lock guard(s.guard);
  return wait_for_notice(s, s.mode_reset, guard);
}

void graphics_mode_set(bool graphics) {
  Session& s = session_state();
  Lock guard(s.guard);
  if (s.graphics && !graphics) {
    s.redraw = NoticeWaiter{};
    s.mode_reset = NoticeWaiter{};
  }
  s.graphics = graphics;
}

}  // namespace host::session
