// Test fixture: checks pairs of screenshots of one seed line, the relief and the solution. The
// relief uses colour indices 0 to 14 only; the solution is the relief with some pixels, and
// no others, changed to index 15. Prints each pair that is not so, and fails if any.
#include <cstdio>
#include <string>
#include <vector>

#include "support/read_png.h"

namespace {

constexpr int SOLUTION_INDEX = 15;

// Empty when the pair is as it should be, else what is wrong.
std::string check_pair(const char* relief_path, const char* solution_path) {
  const std::vector<uint8_t> relief = read_png(relief_path).indices;
  const std::vector<uint8_t> solution = read_png(solution_path).indices;
  if (relief.empty() || solution.size() != relief.size())
    return "not two indexed pictures of one size";
  size_t added = 0;
  for (size_t i = 0; i < relief.size(); ++i) {
    if (relief[i] >= SOLUTION_INDEX)
      return "colour " + std::to_string(relief[i]) + " in the relief";
    if (solution[i] == relief[i]) continue;
    if (solution[i] != SOLUTION_INDEX)
      return "the solution changed a pixel to colour " + std::to_string(solution[i]);
    ++added;
  }
  return added > 0 ? "" : "the solution added nothing";
}

}  // namespace

int main(int argc, char** argv) {
  int failures = 0;
  for (int pair = 1; pair + 1 < argc; pair += 2) {
    const std::string wrong = check_pair(argv[pair], argv[pair + 1]);
    if (wrong.empty()) continue;
    std::printf("%s: %s\n", argv[pair], wrong.c_str());
    ++failures;
  }
  return failures == 0 && argc % 2 == 1 ? 0 : 1;
}
