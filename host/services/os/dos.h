// The control program's thread service.
#pragma once
#include <cstdint>

constexpr uint16_t THREAD_REFUSED = 1;

// Starts a thread running entry(). thread_id receives its identifier. stack_top is the top
// of the stack the caller set aside for it; this host gives every thread a stack of its
// own and does not run it there (a thread cannot know where it runs, only that it runs).
// The thread belongs to the session: it ends when the session ends, if not before.
// Returns 0, or THREAD_REFUSED when no more threads can be started.
uint16_t Dos16CreateThread(void (*entry)(), uint16_t* thread_id, uint8_t* stack_top);
