// A small known frame drawn in each form gives the pinned output; updates send changed rows only.
#include <glib.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "present/presenter.h"
#include "present/termpic/frame_render.h"
#include "present/termpic/kitty_image.h"
#include "present/termpic/picture_screen.h"
#include "support/read_file.h"

namespace host::termpic {
namespace {

// Black above, grey bands of the adapter's levels below, a red block: the colours of a maze
// picture.
std::vector<uint8_t> known_frame() {
  std::vector<uint8_t> rgb(host::present::FRAME_BYTES, 0);
  for (int y = 0; y < vga::SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < vga::SCREEN_WIDTH; ++x) {
      uint8_t* px = &rgb[(y * vga::SCREEN_WIDTH + x) * 3];
      if (y < 160) continue;
      const int level = 4 * ((x / 46) % 15);  // colour registers 0..14
      px[0] = px[1] = px[2] = static_cast<uint8_t>((level * 255 + 31) / 63);
      if (y >= 300 && y < 380 && x >= 200 && x < 440) {
        px[0] = (60 * 255 + 31) / 63;
        px[1] = px[2] = 0;
      }
    }
  }
  return rgb;
}

PictureForm fixed_form(ChafaPixelMode pixel_mode, ChafaCanvasMode canvas_mode) {
  std::string term = "TERM=xterm-256color";
  char* envp[] = {term.data(), nullptr};
  PictureForm form = detect_picture_form(envp);
  form.pixel_mode = pixel_mode;
  form.canvas_mode = canvas_mode;
  return form;
}

std::string joined(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

// MAZE_UPDATE_FIXTURES=1 writes the output as the new pinned output, after a deliberate change.
std::string fixture(const std::string& name, const std::string& actual) {
  const std::string path = std::string(FIXTURE_DIR) + "/" + name;
  if (std::getenv("MAZE_UPDATE_FIXTURES")) std::ofstream(path, std::ios::binary) << actual;
  return read_file(path);
}

struct RenderCase {
  const char* fixture;
  ChafaPixelMode pixel_mode;
  ChafaCanvasMode canvas_mode;
  PictureBox box;
};

TEST(FrameRender, KnownFrameGivesPinnedOutput) {
  // clang-format off
  const RenderCase cases[] = {
      {"termpic_truecolor.txt", CHAFA_PIXEL_MODE_SYMBOLS, CHAFA_CANVAS_MODE_TRUECOLOR, {0, 0, 24, 9, 10, 20}},
      {"termpic_240.txt", CHAFA_PIXEL_MODE_SYMBOLS, CHAFA_CANVAS_MODE_INDEXED_240, {0, 0, 24, 9, 10, 20}},
      {"termpic_16.txt", CHAFA_PIXEL_MODE_SYMBOLS, CHAFA_CANVAS_MODE_INDEXED_16, {0, 0, 24, 9, 10, 20}},
      {"termpic_fgbg.txt", CHAFA_PIXEL_MODE_SYMBOLS, CHAFA_CANVAS_MODE_FGBG, {0, 0, 24, 9, 10, 20}},
      {"termpic_sixels.txt", CHAFA_PIXEL_MODE_SIXELS, CHAFA_CANVAS_MODE_TRUECOLOR, {0, 0, 8, 3, 4, 8}},
  };
  // clang-format on
  const std::vector<uint8_t> rgb = known_frame();
  for (const RenderCase& c : cases) {
    SCOPED_TRACE(c.fixture);
    const PictureForm form = fixed_form(c.pixel_mode, c.canvas_mode);
    FrameRenderer renderer(form, c.box);
    const std::vector<std::string> rows = renderer.render(rgb.data());
    if (c.pixel_mode == CHAFA_PIXEL_MODE_SYMBOLS) EXPECT_EQ(rows.size(), 9u);
    else EXPECT_EQ(rows.size(), 1u);
    EXPECT_EQ(joined(rows), fixture(c.fixture, joined(rows)));
    // The same frame drawn again comes out the same.
    EXPECT_EQ(renderer.render(rgb.data()), rows);
  }
}

// The image is the screen's own pixels, packed: unpacked again, they are the frame itself,
// whatever the box; kitty scales them into the box's cells.
TEST(FrameRender, KittyImagesAreTheScreensPixelsCompressedInChunks) {
  const PictureForm form = fixed_form(CHAFA_PIXEL_MODE_KITTY, CHAFA_CANVAS_MODE_TRUECOLOR);
  const std::vector<uint8_t> rgb = known_frame();
  for (const PictureBox& box :
       {PictureBox{0, 0, 133, 50, 10, 20}, PictureBox{0, 0, 24, 9, 10, 20}}) {
    const std::vector<std::string> image = FrameRenderer(form, box).render(rgb.data());
    ASSERT_EQ(image.size(), 1u);
    const std::string header = "\x1b_Ga=T,f=24,o=z,s=640,v=480,c=" + std::to_string(box.cols) +
                               ",r=" + std::to_string(box.rows) + ",q=2,m=1\x1b\\";
    ASSERT_EQ(image[0].rfind(header, 0), 0u) << image[0].substr(0, 80);
    const std::string last = "\x1b_Gm=0\x1b\\";
    ASSERT_EQ(image[0].substr(image[0].size() - last.size()), last);

    std::string base64;
    const std::string chunk_start = "\x1b_Gm=1;", chunk_end = "\x1b\\";
    size_t at = header.size();
    while (image[0].compare(at, chunk_start.size(), chunk_start) == 0) {
      const size_t end = image[0].find(chunk_end, at);
      const size_t length = end - at - chunk_start.size();
      EXPECT_LE(length, KITTY_CHUNK);
      base64.append(image[0], at + chunk_start.size(), length);
      at = end + chunk_end.size();
    }
    EXPECT_EQ(at + last.size(), image[0].size());
    gsize packed_size = 0;
    guchar* packed = g_base64_decode(base64.c_str(), &packed_size);
    std::vector<uint8_t> unpacked(host::present::FRAME_BYTES);
    uLongf unpacked_size = unpacked.size();
    EXPECT_EQ(uncompress(unpacked.data(), &unpacked_size, packed, packed_size), Z_OK);
    g_free(packed);
    EXPECT_EQ(unpacked_size, unpacked.size());
    EXPECT_TRUE(unpacked == rgb);
    EXPECT_LT(image[0].size(), rgb.size() / 20);
  }
}

// What a terminal shows of a row of output: each cell's character and the colours it shows
// (the attributes as set by the SGR sequences, inverse applied; the ink of a space, which
// shows none, left out).
struct ShownCell {
  std::string character;
  std::string ink, paper;
  bool operator==(const ShownCell&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ShownCell& cell) {
  return out << "'" << cell.character << "' ink " << cell.ink << " paper " << cell.paper;
}

std::vector<ShownCell> shown_cells(const std::string& row) {
  std::vector<ShownCell> cells;
  std::string ink = "default", paper = "default";
  bool inverse = false;
  for (size_t i = 0; i < row.size();) {
    if (row.compare(i, 2, "\x1b[") == 0) {
      const size_t end = row.find('m', i);
      std::vector<std::string> params;
      std::stringstream list(row.substr(i + 2, end - i - 2));
      for (std::string p; std::getline(list, p, ';');) params.push_back(p);
      if (params.empty()) params.push_back("0");
      for (size_t k = 0; k < params.size(); ++k) {
        const int p = std::stoi(params[k]);
        if (p == 0) ink = paper = "default", inverse = false;
        else if (p == 7) inverse = true;
        else if (p == 27) inverse = false;
        else if (p == 39) ink = "default";
        else if (p == 49) paper = "default";
        else if (p == 38 || p == 48) {
          const size_t count = params[k + 1] == "5" ? 2 : 4;
          std::string colour;
          for (size_t c = 2; c <= count; ++c) colour += params[k + c] + ",";
          (p == 38 ? ink : paper) = colour;
          k += count;
        } else {
          // The 16 colours by their number, for ink (30..37, 90..97) and paper alike.
          const int colour = p % 10 + (p >= 90 ? 8 : 0);
          (p / 10 == 3 || p / 10 == 9 ? ink : paper) = std::to_string(colour) + ",";
        }
      }
      i = end + 1;
      continue;
    }
    size_t length = 1;
    while (i + length < row.size() && (row[i + length] & 0xC0) == 0x80) ++length;
    ShownCell cell{row.substr(i, length), inverse ? paper : ink, inverse ? ink : paper};
    if (cell.character == " ") cell.ink.clear();
    cells.push_back(cell);
    i += length;
  }
  return cells;
}

// A frame drawn with the cells the renderer remembers from earlier frames looks as it does
// drawn afresh, in every colour form, whatever was drawn before it.
TEST(FrameRender, RememberedCellsShowWhatAFreshDrawShows) {
  const std::vector<uint8_t> first = known_frame();
  std::vector<uint8_t> second = first;
  for (int y = 100; y < 340; ++y)
    for (int x = 300; x < 620; ++x) second[(y * vga::SCREEN_WIDTH + x) * 3 + (x / 40) % 3] ^= 0x60;
  const PictureBox box{0, 0, 40, 15, 10, 20};
  for (const ChafaCanvasMode mode : {CHAFA_CANVAS_MODE_TRUECOLOR, CHAFA_CANVAS_MODE_INDEXED_240,
                                     CHAFA_CANVAS_MODE_INDEXED_16, CHAFA_CANVAS_MODE_FGBG_BGFG}) {
    SCOPED_TRACE(testing::Message() << "canvas mode " << mode);
    const PictureForm form = fixed_form(CHAFA_PIXEL_MODE_SYMBOLS, mode);
    FrameRenderer drawing(form, box);
    drawing.render(first.data());
    for (const std::vector<uint8_t>* frame :
         std::vector<const std::vector<uint8_t>*>{&second, &first, &second}) {
      const std::vector<std::string> remembered = drawing.render(frame->data());
      const std::vector<std::string> fresh = FrameRenderer(form, box).render(frame->data());
      ASSERT_EQ(remembered.size(), fresh.size());
      for (size_t row = 0; row < fresh.size(); ++row) {
        const std::vector<ShownCell> shown = shown_cells(remembered[row]);
        const std::vector<ShownCell> expected = shown_cells(fresh[row]);
        ASSERT_EQ(shown.size(), expected.size()) << "row " << row;
        for (size_t col = 0; col < shown.size(); ++col)
          EXPECT_EQ(shown[col], expected[col]) << "row " << row << ", column " << col;
      }
    }
  }
}

TEST(PictureScreen, SendsOnlyWhatChanged) {
  const PictureBox box{5, 2, 24, 9, 10, 20};
  const PictureForm form = fixed_form(CHAFA_PIXEL_MODE_SYMBOLS, CHAFA_CANVAS_MODE_INDEXED_240);
  FrameRenderer renderer(form, box);
  PictureScreen screen(form.pixel_mode, box);
  std::vector<uint8_t> rgb = known_frame();
  const std::vector<std::string> first = renderer.render(rgb.data());

  // The first frame: every row, each at its own place in the box.
  const std::string all = screen.update(first);
  for (size_t row = 0; row < first.size(); ++row) {
    const std::string at = "\x1b[" + std::to_string(3 + row) + ";6H" + first[row];
    EXPECT_NE(all.find(at), std::string::npos) << row;
  }
  EXPECT_EQ(screen.update(first), "");

  // Paint a white block in the black top (rows 0..159 of 480, the top three cell rows).
  for (int y = 60; y < 100; ++y)
    for (int x = 0; x < vga::SCREEN_WIDTH; ++x)
      for (int c = 0; c < 3; ++c) rgb[(y * vga::SCREEN_WIDTH + x) * 3 + c] = 255;
  const std::vector<std::string> second = renderer.render(rgb.data());
  const std::string change = screen.update(second);
  EXPECT_EQ(change.rfind("\x1b[4;6H", 0), 0u);  // starts at the block's row
  EXPECT_LT(change.size(), all.size() / 2);
  for (size_t row = 3; row < second.size(); ++row) {
    EXPECT_EQ(second[row], first[row]);
    EXPECT_EQ(change.find("\x1b[" + std::to_string(3 + row) + ";6H"), std::string::npos);
  }
}

TEST(PictureScreen, ImagesAreSentWholeAndKittyImagesReplaced) {
  const PictureBox box{3, 1, 8, 3, 4, 8};
  PictureScreen kitty(CHAFA_PIXEL_MODE_KITTY, box);
  EXPECT_EQ(kitty.update({"IMAGE"}), std::string(KITTY_DELETE_IMAGES) + "\x1b[2;4HIMAGE");
  EXPECT_EQ(kitty.update({"IMAGE"}), "");
  PictureScreen sixels(CHAFA_PIXEL_MODE_SIXELS, box);
  EXPECT_EQ(sixels.update({"IMAGE"}), "\x1b[2;4HIMAGE");
}

}  // namespace
}  // namespace host::termpic
