// The threads the program starts through Dos16CreateThread, as the host keeps them.
#pragma once

namespace host::kernel {

// How many threads Dos16CreateThread has started in this process.
int threads_started();
// Makes sure that the next `count` calls of Dos16CreateThread find a thread started for
// them; false when the system refuses one (the threads started so far stay ready).
bool reserve_program_threads(int count);
// Ends the calling thread, one that Dos16CreateThread started, wherever it is in the
// program's code: it unwinds to the host's start of the thread, which returns.
[[noreturn]] void end_program_thread();
// Waits for every thread Dos16CreateThread has started to end, and forgets them. Each must
// be on its way to its end: returning from its entry, or at end_program_thread().
void join_program_threads();

}  // namespace host::kernel
