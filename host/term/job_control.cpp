// Ctrl+Z and fg: the stop and continue signals noted for the host, and the stop itself.
#include "term/job_control.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace host::term {
namespace {

// How many milliseconds a stop that has ended waits at most for its continuation's note.
constexpr int CONTINUE_NOTE_LOOKS = 100;

std::atomic<bool> stop_pending{false};
std::atomic<bool> continue_pending{false};

void note_stop(int) {
  continue_pending = false;
  stop_pending = true;
}
void note_continue(int) { continue_pending = true; }

void catch_signal(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
}

}  // namespace

void catch_job_signals() {
  catch_signal(SIGTSTP, note_stop);
  catch_signal(SIGCONT, note_continue);
}

JobEvent take_job_event() {
  if (stop_pending.exchange(false)) return JobEvent::stop_asked;
  if (continue_pending.exchange(false)) return JobEvent::continued;
  return JobEvent::none;
}

void stop_until_continued() {
  // Under a wrapper (sh -c, time) the shell saw the job stop with the wrapper and may have
  // continued it (fg) already: a stop now would never be continued.
  if (continue_pending.exchange(false)) return;
  // The signal's own action stops every thread of the process; it is caught again after.
  std::signal(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);
  catch_signal(SIGTSTP, note_stop);
  // The continuation that ends this stop is no event of its own; its note may come on another
  // thread a moment after this one goes on.
  for (int look = 0; look < CONTINUE_NOTE_LOOKS && !continue_pending.exchange(false); ++look)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace host::term
