// The picture form follows what the terminal declares, and symbols inside tmux.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "present/termpic/picture_form.h"

namespace host::termpic {
namespace {

// Builds the null-terminated array of "NAME=value" strings that a process gets as its environment.
// The entries point into env, taken by value so that they are writable and live until the call
// returns. An empty list gives just the null pointer.
PictureForm detect(std::vector<std::string> env) {
  std::vector<char*> envp;
  envp.reserve(env.size() + 1);
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  return detect_picture_form(envp.data());
}

struct FormCase {
  std::vector<std::string> env;
  ChafaPixelMode pixel_mode;
  ChafaCanvasMode canvas_mode;
};

// Inside tmux the pixel mode falls back to symbols, while the colours still follow TERM:
// xterm-kitty keeps truecolor, but foot drops to 240 colours along with its sixels.
TEST(PictureForm, BestFormTheTerminalDeclares) {
  // clang-format off
  const FormCase cases[] = {
      {{"TERM=xterm-kitty"}, CHAFA_PIXEL_MODE_KITTY, CHAFA_CANVAS_MODE_TRUECOLOR},
      {{"TERM=foot"}, CHAFA_PIXEL_MODE_SIXELS, CHAFA_CANVAS_MODE_TRUECOLOR},
      {{"TERM=mlterm"}, CHAFA_PIXEL_MODE_SIXELS, CHAFA_CANVAS_MODE_TRUECOLOR},
      {{"TERM=xterm-256color"}, CHAFA_PIXEL_MODE_SYMBOLS, CHAFA_CANVAS_MODE_TRUECOLOR},
      {{"TERM=xterm"}, CHAFA_PIXEL_MODE_SYMBOLS, CHAFA_CANVAS_MODE_INDEXED_240},
      {{"TERM=linux"}, CHAFA_PIXEL_MODE_SYMBOLS, CHAFA_CANVAS_MODE_INDEXED_16},
      {{}, CHAFA_PIXEL_MODE_SYMBOLS, CHAFA_CANVAS_MODE_INDEXED_240},
      // tmux: symbols even where the terminal outside could show images.
      {{"TERM=tmux-256color", "TMUX=/tmp/tmux-0/default,1,0"}, CHAFA_PIXEL_MODE_SYMBOLS,
       CHAFA_CANVAS_MODE_INDEXED_240},
      {{"TERM=foot", "TMUX=/tmp/tmux-0/default,1,0"}, CHAFA_PIXEL_MODE_SYMBOLS,
       CHAFA_CANVAS_MODE_INDEXED_240},
      {{"TERM=xterm-kitty", "TMUX=/tmp/tmux-0/default,1,0"}, CHAFA_PIXEL_MODE_SYMBOLS,
       CHAFA_CANVAS_MODE_TRUECOLOR},
  };
  // clang-format on
  for (const FormCase& c : cases) {
    // An empty environment has no first entry to name, so it gets a label of its own.
    SCOPED_TRACE(c.env.empty() ? "(empty)" : c.env[0]);
    const PictureForm form = detect(c.env);
    EXPECT_EQ(form.pixel_mode, c.pixel_mode);
    EXPECT_EQ(form.canvas_mode, c.canvas_mode);
  }
}

TEST(PictureForm, MissingColourSequencesAreCompleted) {
  // The console declares 16 colours only; what it lacks comes from the fallback.
  const PictureForm form = detect({"TERM=linux"});
  // The form chosen for this terminal is 16 colours, yet the direct and 256-colour sequences must
  // be there too, so a caller may set another canvas_mode on the detected form.
  for (ChafaTermSeq seq : {CHAFA_TERM_SEQ_SET_COLOR_FGBG_DIRECT, CHAFA_TERM_SEQ_SET_COLOR_FGBG_256,
                           CHAFA_TERM_SEQ_SET_COLOR_FGBG_16, CHAFA_TERM_SEQ_RESET_ATTRIBUTES})
    EXPECT_TRUE(chafa_term_info_have_seq(form.term_info.get(), seq)) << seq;
}

}  // namespace
}  // namespace host::termpic
