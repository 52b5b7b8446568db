// The threads of the test process as the system counts them.
#pragma once
#include <chrono>
#include <filesystem>
#include <iterator>
#include <thread>

inline int threads_running() {
  const std::filesystem::directory_iterator tasks("/proc/self/task");
  return static_cast<int>(std::distance(begin(tasks), end(tasks)));
}

// The count before a test starts threads: a sanitizer's runtime may start a helper thread
// of its own with the process's first other thread, and one started here lets it come first.
inline int threads_before() {
  std::thread([] {}).join();
  return threads_running();
}

// Whether the count falls to `count`: a joined thread leaves the system's list a moment
// after the join returns.
inline bool threads_fall_to(int count) {
  for (int look = 0; look < 1000 && threads_running() > count; ++look)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return threads_running() == count;
}
