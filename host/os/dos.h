// The control program's thread service.
#pragma once
#include <cstdint>

// Starts a thread running entry(). thread_id receives its identifier. stack_top is the top
// of the stack the caller set aside for it; this host gives every thread a stack of its
// own and does not run it there (a thread cannot know where it runs, only that it runs).
// The thread belongs to the session: it ends when the session ends, if not before.
uint16_t Dos16CreateThread(void (*entry)(), uint16_t* thread_id, uint8_t* stack_top);

namespace host {
// How many threads Dos16CreateThread has started in this process.
int threads_started();
// Ends the calling thread, one that Dos16CreateThread started, wherever it is in the
// program's code: it unwinds to the host's start of the thread, which returns.
[[noreturn]] void end_program_thread();
// Waits for every thread Dos16CreateThread has started to end, and forgets them. Each must
// be on its way to its end: returning from its entry, or at end_program_thread().
void join_program_threads();
}  // namespace host
