// Attempts per seed line over many lines: how far the unbounded attempt loop goes, and how fast.
// Usage: maze_attempts [--seeds N] [--first K] [--jobs J]   lines "%08d" of K .. K + N - 1
//        maze_attempts --dump LINE                          the accepted maze of one line as text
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

#include "base/sizes.h"
#include "driver/workspace.h"
#include "maze/maze.h"
#include "maze/stages.h"

namespace {

int32_t counter_value(const int16_t* digits) {
  int32_t value = 0;
  for (int k = 7; k >= 0; --k) value = value * 10 + digits[k];
  return value;
}

// Runs the generation for one line and returns the number of attempts it made.
int32_t attempts_for(const std::string& line) {
  int16_t seed_digits[8];
  parse_seed(line.c_str(), seed_digits);
  int16_t mixed[8];
  std::copy(seed_digits, seed_digits + 8, mixed);
  mix_digits(mixed[0], mixed[1], mixed[2], mixed[3], mixed[4], mixed[5], mixed[6], mixed[7]);
  make_maze(seed_digits, maze_grid, wall_map, static_cast<int16_t>(MAZE_COLS - 1),
            static_cast<int16_t>(MAZE_ROWS - 1), carve_stack, static_cast<int16_t>(WALL_COLS - 1),
            static_cast<int16_t>(WALL_ROWS - 1), CELL_COUNT, HEX_COLS, HEX_ROWS);
  // The counter has moved on by one per attempt, the accepted one included.
  return (counter_value(attempt_digits) - counter_value(mixed) + 100000000) % 100000000;
}

std::string numbered_line(long n) {
  char line[16];
  std::snprintf(line, sizeof line, "%08ld", n);
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  compute_sizes();
  if (!alloc_workspace(MESH_POINTS, mesh_x, mesh_y, mesh_z, order_row, order_col, mesh_shade,
                       mesh_tag, MAZE_COLS, MAZE_ROWS, maze_grid, WALL_COLS, WALL_ROWS, wall_map,
                       CELL_COUNT, carve_stack)) {
    std::fputs("? not enough memory\n", stderr);
    return 1;
  }
  long seeds = 100000, first = 0, jobs = 8;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--dump") {
      attempts_for(argv[i + 1]);
      std::fputs(maze_text(maze_grid, static_cast<int16_t>(MAZE_COLS - 1),
                           static_cast<int16_t>(MAZE_ROWS - 1))
                     .c_str(),
                 stdout);
      return 0;
    }
    const long value = std::atol(argv[i + 1]);
    if (option == "--seeds") seeds = value;
    if (option == "--first") first = value;
    if (option == "--jobs") jobs = std::clamp(value, 1L, 8L);
  }

  // The generator keeps its state in static storage: one process per share of the lines.
  auto* attempts = static_cast<int32_t*>(mmap(nullptr, seeds * sizeof(int32_t),
                                              PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS,
                                              -1, 0));
  const auto start = std::chrono::steady_clock::now();
  for (long job = 0; job < jobs; ++job) {
    if (fork() == 0) {
      for (long i = job; i < seeds; i += jobs) attempts[i] = attempts_for(numbered_line(first + i));
      _exit(0);
    }
  }
  while (wait(nullptr) > 0) {
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const double cpu = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec * 1e-6 +
                     usage.ru_stime.tv_sec + usage.ru_stime.tv_usec * 1e-6;

  std::vector<int32_t> sorted(attempts, attempts + seeds);
  std::sort(sorted.begin(), sorted.end());
  const long longest = std::max_element(attempts, attempts + seeds) - attempts;
  double total = 0;
  for (int32_t a : sorted) total += a;
  std::printf("lines %s .. %s (%ld), %ld processes\n", numbered_line(first).c_str(),
              numbered_line(first + seeds - 1).c_str(), seeds, jobs);
  std::printf("attempts: min %d  median %d  p99 %d  max %d (line \"%s\")  mean %.1f\n",
              sorted.front(), sorted[seeds / 2], sorted[seeds * 99 / 100], sorted.back(),
              numbered_line(first + longest).c_str(), total / seeds);
  for (long i = 0; i < seeds; ++i)
    if (attempts[i] > 100000) std::printf("over 100000 attempts: line \"%s\" (%d)\n",
                                          numbered_line(first + i).c_str(), attempts[i]);
  std::printf("time: %.2f s wall, %.2f s cpu, %.2f us cpu per attempt (%.0f attempts)\n", wall,
              cpu, cpu / total * 1e6, total);
  return 0;
}
