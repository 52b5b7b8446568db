// Threads of the program: host threads that run until the process ends.
#include <atomic>
#include <thread>

#include "os/dos.h"

namespace {

std::atomic<int> started{0};

}  // namespace

uint16_t Dos16CreateThread(void (*entry)(), uint16_t* thread_id, uint8_t*) {
  // Thread 1 is the program's main thread.
  *thread_id = static_cast<uint16_t>(++started + 1);
  std::thread(entry).detach();
  return 0;
}

int host::threads_started() { return started; }
