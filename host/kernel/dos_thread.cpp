// Threads of the program: host threads kept until their session ends them.
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "kernel/program_threads.h"
#include "os/dos.h"

namespace {

// Thrown by end_program_thread() and caught where the thread began: the program's code
// has no way out of its loops, so the host unwinds the thread through it.
struct ThreadEnd {};

// Every thread is started idle and then handed one entry to run, so that threads can be
// started ahead of the calls that want them.
struct ProgramThreads {
  std::mutex guard;
  std::condition_variable handed;
  std::vector<std::thread> running;  // started and not yet joined
  std::vector<void (*)()> entries;   // handed out and not yet taken
  int idle = 0;                      // started threads that no entry has been handed to
  bool closing = false;              // idle threads end without an entry
  int started = 0;
};

ProgramThreads& program_threads() {
  // Never destroyed: a program that never ends its session (a benchmark) leaves its threads
  // running at exit, where destroying a joinable thread would end the process abnormally.
  static ProgramThreads* const threads = new ProgramThreads;
  return *threads;
}

void run_program_thread(ProgramThreads& threads) {
  void (*entry)();
  {
    std::unique_lock lock(threads.guard);
    threads.handed.wait(lock, [&] { return threads.closing || !threads.entries.empty(); });
    if (threads.entries.empty()) return;
    entry = threads.entries.back();
    threads.entries.pop_back();
  }
  try {
    entry();
  } catch (const ThreadEnd&) {
  }
}

// One more idle thread; false when the system refuses it. With the guard held.
bool start_idle(ProgramThreads& threads) {
  try {
    threads.running.emplace_back(run_program_thread, std::ref(threads));
  } catch (const std::exception&) {
    return false;
  }
  ++threads.idle;
  return true;
}

}  // namespace

uint16_t Dos16CreateThread(void (*entry)(), uint16_t* thread_id, uint8_t*) {
  ProgramThreads& threads = program_threads();
  std::lock_guard lock(threads.guard);
  if (threads.idle == 0 && !start_idle(threads)) return THREAD_REFUSED;
  --threads.idle;
  threads.entries.push_back(entry);
  threads.handed.notify_all();
  // Thread 1 is the program's main thread.
  *thread_id = static_cast<uint16_t>(++threads.started + 1);
  return 0;
}

bool host::kernel::reserve_program_threads(int count) {
  ProgramThreads& threads = program_threads();
  std::lock_guard lock(threads.guard);
  while (threads.idle < count) {
    if (!start_idle(threads)) return false;
  }
  return true;
}

int host::kernel::threads_started() {
  ProgramThreads& threads = program_threads();
  std::lock_guard lock(threads.guard);
  return threads.started;
}

void host::kernel::end_program_thread() { throw ThreadEnd{}; }

void host::kernel::join_program_threads() {
  ProgramThreads& threads = program_threads();
  std::vector<std::thread> ending;
  {
    std::lock_guard lock(threads.guard);
    ending.swap(threads.running);
    threads.closing = true;
    threads.handed.notify_all();
  }
  for (std::thread& thread : ending) thread.join();
  std::lock_guard lock(threads.guard);
  threads.closing = false;
  threads.idle = 0;
}
