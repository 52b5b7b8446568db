// Threads of the program: host threads kept until their session ends them.
#include <mutex>
#include <thread>
#include <vector>

#include "os/dos.h"
#include "os/program_threads.h"

namespace {

// Thrown by end_program_thread() and caught where the thread began: the program's code
// has no way out of its loops, so the host unwinds the thread through it.
struct ThreadEnd {};

struct ProgramThreads {
  std::mutex guard;
  std::vector<std::thread> running;  // started and not yet joined
  int started = 0;
};

ProgramThreads& program_threads() {
  // Never destroyed: a program that never ends its session (a benchmark) leaves its threads
  // running at exit, where destroying a joinable thread would end the process abnormally.
  static ProgramThreads* const threads = new ProgramThreads;
  return *threads;
}

void run_program_thread(void (*entry)()) {
  try {
    entry();
  } catch (const ThreadEnd&) {
  }
}

}  // namespace

uint16_t Dos16CreateThread(void (*entry)(), uint16_t* thread_id, uint8_t*) {
  ProgramThreads& threads = program_threads();
  std::lock_guard lock(threads.guard);
  // Thread 1 is the program's main thread.
  *thread_id = static_cast<uint16_t>(++threads.started + 1);
  threads.running.emplace_back(run_program_thread, entry);
  return 0;
}

int host::threads_started() {
  ProgramThreads& threads = program_threads();
  std::lock_guard lock(threads.guard);
  return threads.started;
}

void host::end_program_thread() { throw ThreadEnd{}; }

void host::join_program_threads() {
  ProgramThreads& threads = program_threads();
  std::vector<std::thread> ending;
  {
    std::lock_guard lock(threads.guard);
    ending.swap(threads.running);
  }
  for (std::thread& thread : ending) thread.join();
}
