// The empty line's picture on the headless graphics screen, shared by the benchmarks.
#pragma once
#include "display/display.h"
#include "kernel/graphics_mode.h"
#include "present/presenter_choice.h"
#include "support/real_picture.h"

// The graphics mode, entered once on the headless screen, and the empty line's picture, made
// once and kept for the whole process.
inline RealPicture& picture_on_screen() {
  static RealPicture* const picture = [] {
    static host::present::HeadlessPresenter presenter;
    host::kernel::set_graphics_mode_observer(&presenter);
    enter_graphics();
    return new RealPicture("");
  }();
  return *picture;
}
