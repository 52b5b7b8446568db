// The signals that end the program from outside: noted, so that the host ends it in order.
#include "term/ending_signals.h"

#include <atomic>
#include <csignal>

namespace host::term {
namespace {

std::atomic<int> arrived{0};
static_assert(std::atomic<int>::is_always_lock_free);

void note(int signal_number) {
  int none = 0;
  arrived.compare_exchange_strong(none, signal_number);
}

}  // namespace

void catch_ending_signals() {
  struct sigaction action {};
  action.sa_handler = note;
  sigemptyset(&action.sa_mask);
  // Every signal whose own action would end the process, but for the faults, which the
  // terminal guard takes (term/terminal_guard.h), and the two it ignores below.
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM,
                            SIGPROF, SIGXCPU, SIGIO, SIGPWR, SIGSYS, SIGTRAP, SIGSTKFLT})
    sigaction(signal_number, &action, nullptr);
  for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number)
    sigaction(signal_number, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

int ending_signal() { return arrived.load(); }

}  // namespace host::term
