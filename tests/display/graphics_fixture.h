// A test on the graphics screen: the mode entered through a headless presenter, left at the end.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "display/display.h"
#include "kernel/graphics_mode.h"
#include "kernel/program_threads.h"
#include "present/presenter_choice.h"
#include "vga/adapter.h"
#include "vga/picture.h"

class GraphicsScreen : public testing::Test {
 protected:
  void SetUp() override {
    host::kernel::set_graphics_mode_observer(&presenter_);
    ASSERT_TRUE(enter_graphics());
  }
  void TearDown() override { leave_graphics(); }

  const host::vga::Adapter& adapter() const { return host::vga::adapter(); }

 private:
  host::present::HeadlessPresenter presenter_;
};

// Every pixel back to colour 0, in all four planes.
inline void blank_screen() {
  for (int offset = 0; offset < host::vga::PLANE_BYTES; ++offset) {
    host::vga::adapter().write(offset, 0);
  }
}

// The screen as one colour index per pixel, row by row.
inline std::vector<uint8_t> screen_indices() {
  return host::vga::index_picture(host::vga::adapter());
}
