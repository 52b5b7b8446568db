// The machine of a run: a new one has none of the keys, text or output route of the one before.
#include <gtest/gtest.h>

#include "input/keyboard.h"
#include "machine.h"
#include "text/machine_text.h"

namespace {

using host::input::keyboard;
using host::input::KeyWait;
using host::text::machine_text_screen;

TEST(Machine, ANewOneStandsInForTheOneBeforeUntilItsEnd) {
  keyboard().press({'k', 0x25});
  machine_text_screen().write("before", 6);
  host::text::set_console_output(host::text::ConsoleOutput::screen);
  host::text::take_screen();
  {
    const host::Machine fresh;
    EXPECT_FALSE(keyboard().has_keyboard()) << "a key typed before the machine reached it";
    EXPECT_EQ(keyboard().next_typed(KeyWait::none), std::nullopt);
    EXPECT_EQ(machine_text_screen().at(0, 0).ch, ' ');
    EXPECT_EQ(host::text::console_output(), host::text::ConsoleOutput::plain);
    EXPECT_FALSE(host::text::screen_taken());
    machine_text_screen().write("fresh", 5);
  }
  EXPECT_EQ(keyboard().next_typed(KeyWait::none), (host::input::Key{'k', 0x25}));
  EXPECT_EQ(machine_text_screen().at(0, 0).ch, 'b');
  EXPECT_EQ(host::text::console_output(), host::text::ConsoleOutput::screen);
}

}  // namespace
