// Attempts per seed line over many lines: how far the unbounded attempt loop goes, and how fast.
// Usage: maze_attempts [--seeds N] [--first K] [--jobs J] [--list FILE]
//                                       lines "%08d" of K .. K + N - 1; FILE gets every line's
//                                       attempts and a fingerprint of its accepted maze
//        maze_attempts --dump LINE      the accepted maze of one line as text
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/arrays.h"
#include "maze/maze.h"
#include "maze/stages.h"
#include "support/generation.h"
#include "support/sizes.h"
#include "support/workspace.h"

namespace {

int32_t counter_value(const int16_t* digits) {
  int32_t value = 0;
  for (int k = 7; k >= 0; --k) value = value * 10 + digits[k];
  return value;
}

// What one line's generation ended with: its attempts, and a fingerprint (FNV-1a) of the
// accepted maze, the generator's window and the path's two measures.
struct Outcome {
  int32_t attempts;
  uint64_t fingerprint;
};

uint64_t fingerprint_of_result(const int16_t* window) {
  uint64_t hash = 14695981039346656037ull;
  const auto mix = [&hash](uint8_t byte) { hash = (hash ^ byte) * 1099511628211ull; };
  for (int16_t row = 0; row < fixed::MAZE_ROWS; ++row)
    for (int16_t col = 0; col < fixed::MAZE_COLS; ++col)
      mix(static_cast<uint8_t>(maze_grid[row][col]));
  for (int16_t value : {window[0], window[1], window[2], window[3], window[4], window[5], window[6],
                        window[7], path_length, contact_count}) {
    mix(static_cast<uint8_t>(value));
    mix(static_cast<uint8_t>(value >> 8));
  }
  return hash;
}

// Runs the generation for one line.
Outcome outcome_of(const std::string& line) {
  int16_t seed_digits[8];
  parse_seed(line.c_str(), seed_digits);
  int16_t mixed[8];
  std::copy(seed_digits, seed_digits + 8, mixed);
  mix_digits(mixed[0], mixed[1], mixed[2], mixed[3], mixed[4], mixed[5], mixed[6], mixed[7]);
  make_program_maze(seed_digits, maze_grid, wall_map, carve_stack);
  // The counter has moved on by one per attempt, the accepted one included.
  return {(counter_value(attempt_digits) - counter_value(mixed) + 100000000) % 100000000,
          fingerprint_of_result(seed_digits)};
}

double seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

std::string numbered_line(long n) {
  char line[16];
  std::snprintf(line, sizeof line, "%08ld", n);
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  if (!alloc_driver_workspace()) {
    std::fputs("? not enough memory\n", stderr);
    return 1;
  }
  long seeds = 100000, first = 0, jobs = 8;
  const char* list_path = nullptr;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--dump") {
      outcome_of(argv[i + 1]);
      std::fputs(maze_text(maze_grid, fixed::MAZE_MAX_COL, fixed::MAZE_MAX_ROW).c_str(), stdout);
      return 0;
    }
    if (option == "--list") {
      list_path = argv[i + 1];
      continue;
    }
    const long value = std::atol(argv[i + 1]);
    if (option == "--seeds") seeds = value;
    if (option == "--first") first = value;
    if (option == "--jobs") jobs = std::clamp(value, 1L, 8L);
  }

  // The generator keeps its state in static storage: one process per share of the lines.
  auto* outcomes = static_cast<Outcome*>(mmap(
      nullptr, seeds * sizeof(Outcome), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  const auto start = std::chrono::steady_clock::now();
  for (long job = 0; job < jobs; ++job) {
    if (fork() == 0) {
      for (long i = job; i < seeds; i += jobs) outcomes[i] = outcome_of(numbered_line(first + i));
      _exit(0);
    }
  }
  while (wait(nullptr) > 0) {
  }
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const double cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);

  std::vector<int32_t> attempts(seeds);
  for (long i = 0; i < seeds; ++i) attempts[i] = outcomes[i].attempts;
  std::vector<int32_t> sorted = attempts;
  std::sort(sorted.begin(), sorted.end());
  const long longest = std::max_element(attempts.begin(), attempts.end()) - attempts.begin();
  double total = 0;
  for (int32_t a : sorted) total += a;
  std::printf("lines %s .. %s (%ld), %ld processes\n", numbered_line(first).c_str(),
              numbered_line(first + seeds - 1).c_str(), seeds, jobs);
  std::printf("attempts: min %d  median %d  p99 %d  max %d (line \"%s\")  mean %.1f\n",
              sorted.front(), sorted[seeds / 2], sorted[seeds * 99 / 100], sorted.back(),
              numbered_line(first + longest).c_str(), total / static_cast<double>(seeds));
  for (long i = 0; i < seeds; ++i)
    if (attempts[i] > 100000)
      std::printf("over 100000 attempts: line \"%s\" (%d)\n", numbered_line(first + i).c_str(),
                  attempts[i]);
  if (list_path != nullptr) {
    // One line per seed line, in order: a report to compare before and after a change.
    FILE* list = std::fopen(list_path, "w");
    if (list == nullptr) {
      std::perror(list_path);
      return 1;
    }
    for (long i = 0; i < seeds; ++i)
      std::fprintf(list, "%s %d %016llx\n", numbered_line(first + i).c_str(), attempts[i],
                   static_cast<unsigned long long>(outcomes[i].fingerprint));
    std::fclose(list);
  }
  std::printf("time: %.2f s wall, %.2f s cpu, %.2f us cpu per attempt (%.0f attempts)\n", wall, cpu,
              cpu / total * 1e6, total);
  return 0;
}
