// What the terminal picture needs from the machine and the terminal, and the entry of its module.
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "input/key_parser.h"
#include "options.h"
#include "present/presenter.h"
#include "term/terminal_screen.h"

namespace host {

// The terminal picture presenter for standard output, in the form the environment's
// terminal declares or `choice` insists on. It refuses the graphics mode (can_show() is
// false, refusal() says why) when standard output is not a terminal, or a terminal that
// takes no escape sequences, or the presenter's module cannot be loaded.
std::unique_ptr<present::GraphicsPresenter> open_terminal_picture_presenter(PictureChoice choice);

}  // namespace host

namespace host::termpic {

// Where frames come from (the adapter's picture and its change counter), how large the
// terminal is now, where the bytes go; whether the terminal's answers are read (with its
// keys: else a question's answer would be left for the shell), and the largest sixel image
// it reported (asked with SIXEL_LIMIT_QUESTION), waiting up to the given time for its
// report: nothing when none came.
struct PictureHooks {
  std::function<uint64_t()> version;
  std::function<void(uint8_t* rgb)> render;
  std::function<term::TerminalSize()> size;
  std::function<void(const std::string& bytes)> write;
  std::function<bool()> answers_read;
  std::function<std::optional<input::SixelLimit>(std::chrono::milliseconds wait)> sixel_limit;
};

}  // namespace host::termpic

// The terminal picture module's entry (maze_termpic.so, with chafa): a presenter for the
// terminal that envp (NULL-ended "NAME=value" strings) describes, in the form `choice` asks
// for, taking over the hooks; `utf8` says whether the locale's characters are UTF-8 (else
// the symbols are ASCII).
extern "C" host::present::GraphicsPresenter* maze_open_terminal_picture(
    host::PictureChoice choice, bool utf8, host::termpic::PictureHooks* hooks, char** envp);
