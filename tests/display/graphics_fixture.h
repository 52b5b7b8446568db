// A test on the graphics screen: the mode entered through a headless presenter, left at the end.
#pragma once
#include <gtest/gtest.h>

#include "display/display.h"
#include "os/program_threads.h"
#include "os/graphics_mode.h"
#include "os/memory_control.h"
#include "present/presenter_choice.h"
#include "vga/adapter.h"

class GraphicsScreen : public testing::Test {
 protected:
  void SetUp() override {
    host::set_graphics_mode_observer(&presenter_);
    memory_seam::reset();
    ASSERT_TRUE(enter_graphics());
  }
  void TearDown() override {
    leave_graphics();
    host::set_graphics_mode_observer(nullptr);
  }

  const host::vga::Adapter& adapter() const { return host::vga::adapter(); }

 private:
  host::HeadlessPresenter presenter_;
};
