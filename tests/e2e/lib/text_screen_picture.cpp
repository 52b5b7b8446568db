// Draws a text screen as the window shows it, for end-to-end tests to compare the window with.
// Usage: text_screen_picture lit|dark OUT.png < TEXT
// TEXT is written onto a blank 80 x 25 text screen as the program's output is, the cursor
// left where the text leaves it in its default shape, lit or dark in its blinking; the
// frame is drawn in console-data's font and written as a 640 x 480 indexed PNG.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "present/screenshot.h"
#include "present/text_frame.h"
#include "text/console_font.h"
#include "text/machine_text.h"

int main(int argc, char** argv) {
  const std::string cursor = argc == 3 ? argv[1] : "";
  if (cursor != "lit" && cursor != "dark") {
    std::fputs("usage: text_screen_picture lit|dark OUT.png < TEXT\n", stderr);
    return 2;
  }
  std::string why;
  const std::optional<host::text::TextFont> font =
      host::text::read_console_font(host::text::CONSOLE_FONT, why);
  if (!font) {
    std::fprintf(stderr, "text_screen_picture: %s: %s\n", host::text::CONSOLE_FONT, why.c_str());
    return 1;
  }
  const std::string text{std::istreambuf_iterator<char>(std::cin), {}};
  host::text::TextScreen screen(host::text::DEFAULT_ROWS, host::text::DEFAULT_COLS);
  screen.write(text.data(), text.size());
  std::vector<uint8_t> indices(static_cast<size_t>(host::vga::SCREEN_WIDTH) *
                               host::vga::SCREEN_HEIGHT);
  host::present::render_text_frame(screen.snapshot(), *font, cursor == "lit", indices.data());
  if (!host::present::write_screenshot(argv[2], indices, host::present::text_palette(), "", why)) {
    std::fprintf(stderr, "text_screen_picture: %s: %s\n", argv[2], why.c_str());
    return 1;
  }
  return 0;
}
