// The pictures of a few seed lines, pinned: the relief in greys, then the solution in red.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics_fixture.h"
#include "present/screenshot.h"
#include "sha256.h"
#include "support/real_picture.h"

namespace {

// Pins pictures by digest: for each seed line the relief is painted on a blank screen and hashed,
// then the solution is painted over it and hashed again. Checks on the colours in use and a pixel
// by pixel comparison of the two passes say more about a failure than a digest can. The hash
// function is tested by itself on known messages.
struct Golden {
  const char* line;
  const char* picture;   // SHA-256 of the 640 x 480 colour indices, row by row
  const char* solution;  // the same after the solution pass
};

const Golden GOLDEN[] = {
    {"", "cf29cc9797e3b75d68dea436462ea618cad4283eeb10ac8cf7202d3b0142a6d3",
     "cafd5f3e07563c3b9b4cb9ac10cf55a09d3882af15d15a37b73ea5c59a694929"},
    {"7", "3bfaca7989fb8a654a82c1fb3f029d461b2816fa6772d0a9c6c4f09ff42a4a01",
     "bf462fc6c90b9b569841b316aca5fc55a7912cae8afdd90691221a4c59d6bb80"},
    {"abc", "8b26d6b9c3c77d087363f55c90124897a73549442ff95c3832d5dca740e2383a",
     "b10a046330280a9bae5e08b6896d389bc3fa6ea11a6d24af8d9befa555c48391"},
    {"12345678", "ce48bcb7388049a4126b166b16baaa61d9084118bef841702c4224c24077428d",
     "10b60907051649ae5e1ff660c670a01e856c3e30f554f3b9c50cf35c3d9cbac0"},
    {"hexagons", "31f298be2237dd0730c5a8c722cb24ec44cfd706b4cedc51a2165b6422c0db00",
     "ab98c520246bfc1b4aea77738ed295ebb725beef2675854b701cc30e0ef974fc"},
};

// Indexes the 16 flags without a bounds check, so each value must be below 16.
std::vector<bool> colours_used(const std::vector<uint8_t>& indices) {
  std::vector<bool> used(16, false);
  for (uint8_t index : indices) used[index] = true;
  return used;
}

TEST(Sha256, KnownDigests) {
  EXPECT_EQ(sha256_hex({}), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(sha256_hex({'a', 'b', 'c'}),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // The message has 56 bytes; with the marker byte and the 8-byte length that makes 65, one more
  // than a 64-byte block holds.
  const std::string two_blocks = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
  EXPECT_EQ(sha256_hex({two_blocks.begin(), two_blocks.end()}),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

using GoldenPicture = GraphicsScreen;

// Checks a picture against its pinned digest. A picture that differs is written as a PNG into
// the test's working folder, named in the failure, so that the change can be looked at.
void expect_pinned(const std::vector<uint8_t>& indices, const char* digest, const Golden& golden,
                   const std::string& pass, const host::vga::Adapter& adapter) {
  if (sha256_hex(indices) == digest) return;
  std::string seed = golden.line[0] == '\0' ? "empty" : golden.line;
  for (char& c : seed) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  const std::string name = "golden_" + seed + "_" + pass + ".png";
  std::string why;
  const bool written = host::present::write_screenshot(
      name, indices, host::vga::shown_palette(adapter), golden.line, why);
  ADD_FAILURE() << "the " << pass << " differs from its pinned digest " << digest << "; "
                << (written ? "the picture it got is " + std::filesystem::absolute(name).string()
                            : "could not write it: " + why);
}

TEST_F(GoldenPicture, SeedLinesGiveTheirPinnedPictures) {
  for (const Golden& golden : GOLDEN) {
    SCOPED_TRACE(std::string("seed line \"") + golden.line + "\"");
    RealPicture picture(golden.line);
    blank_screen();

    picture.paint(0);
    const std::vector<uint8_t> relief = screen_indices();
    expect_pinned(relief, golden.picture, golden, "relief", adapter());
    const std::vector<bool> relief_colours = colours_used(relief);
    EXPECT_FALSE(relief_colours[SOLUTION_COLOUR]) << "red before the solution";
    int greys = 0;
    for (int i = 0; i < SOLUTION_COLOUR; ++i) greys += relief_colours[i];
    EXPECT_GT(greys, 5) << "a relief in so few greys";

    picture.paint(1);
    const std::vector<uint8_t> solution = screen_indices();
    expect_pinned(solution, golden.solution, golden, "solution", adapter());
    EXPECT_TRUE(colours_used(solution)[SOLUTION_COLOUR]) << "no red after the solution";
    // The solution pass only adds red: every other pixel keeps its grey.
    for (size_t i = 0; i < relief.size(); ++i) {
      if (solution[i] != SOLUTION_COLOUR) {
        ASSERT_EQ(solution[i], relief[i]) << "pixel " << i;
      }
    }
  }
}

}  // namespace
