// Threads of the program: host threads that run until the process ends.
#include <atomic>
#include <thread>

#include "os/dos.h"

uint16_t Dos16CreateThread(void (*entry)(), uint16_t* thread_id, uint8_t*) {
  static std::atomic<uint16_t> last_id{1};  // thread 1 is the program's main thread
  *thread_id = ++last_id;
  std::thread(entry).detach();
  return 0;
}
