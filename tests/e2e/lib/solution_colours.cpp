// Test fixture: checks pairs of screenshots of one seed line, the relief and the solution. The
// relief uses colour indices 0 to 14 only; the solution is the relief with some pixels, and
// no others, changed to index 15. Prints each pair that is not so, and fails if any.
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int SOLUTION_INDEX = 15;

// The colour indices of an 8-bit palette PNG, or nothing when it is not one.
std::vector<uint8_t> read_indices(const char* path) {
  std::vector<uint8_t> indices;
  FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return indices;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_read_info(png, info);
    if (png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE && png_get_bit_depth(png, info) == 8) {
      const png_uint_32 width = png_get_image_width(png, info);
      const png_uint_32 height = png_get_image_height(png, info);
      indices.resize(static_cast<size_t>(width) * height);
      for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, indices.data() + y * width, nullptr);
    }
  } else {
    indices.clear();
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return indices;
}

// Empty when the pair is as it should be, else what is wrong.
std::string check_pair(const char* relief_path, const char* solution_path) {
  const std::vector<uint8_t> relief = read_indices(relief_path);
  const std::vector<uint8_t> solution = read_indices(solution_path);
  if (relief.empty() || solution.size() != relief.size()) return "not two indexed pictures of one size";
  size_t added = 0;
  for (size_t i = 0; i < relief.size(); ++i) {
    if (relief[i] >= SOLUTION_INDEX) return "colour " + std::to_string(relief[i]) + " in the relief";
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
