// The machine of a run: a new one has none of the state of the one before, which it gives back.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>

#include "input/keyboard.h"
#include "kernel/graphics_mode.h"
#include "kernel/memory_control.h"
#include "machine.h"
#include "os/memory.h"
#include "os/vio_graphics.h"
#include "present/present_requests.h"
#include "present/screen_frame.h"
#include "present/terminal_text.h"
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

// An observer that never can show the graphics mode.
class Refusing : public host::kernel::GraphicsModeObserver {
 public:
  bool can_show() override { return false; }
  void graphics_mode_changed(bool) override {}
};

// Asks for the 640 x 480 x 16 mode, which only an observer can refuse (without one it is not
// even considered).
bool refused_by_observer() {
  VIOMODEINFO mode{};
  mode.length = sizeof mode;
  mode.type = VGMT_OTHER | VGMT_GRAPHICS;
  mode.colour_bits = 4;
  mode.h_res = 640;
  mode.v_res = 480;
  return host::kernel::set_graphics_mode(mode) == VIO_MODE_REFUSED &&
         host::kernel::graphics_mode_refused();
}

bool allocation_refused(size_t bytes) {
  void* block = heap_alloc(bytes);
  heap_free(block);
  return block == nullptr;
}

// A part of the machine: how a run changes it, and whether the machine installed now shows
// that change (asked once of each machine).
struct Part {
  const char* name;
  std::function<void()> change;
  std::function<bool()> changed;
};

TEST(Machine, ANewOneHasNoneOfThePartsOfTheOneBeforeAndGivesThemBackAtItsEnd) {
  Refusing refusing;
  void* held = nullptr;
  const Part parts[] = {
      {"a key typed",
       [] {
         keyboard().press({'k', 0x25});
       },
       [] { return keyboard().next_typed(KeyWait::none).has_value(); }},
      {"the keyboard",
       [] {
         keyboard().press({'k', 0x25});
       },
       [] { return keyboard().has_keyboard(); }},
      {"the text screen", [] { machine_text_screen().write("before", 6); },
       [] { return machine_text_screen().at(0, 0).ch == 'b'; }},
      {"the text output's route",
       [] { host::text::set_console_output(host::text::ConsoleOutput::screen); },
       [] { return host::text::console_output() == host::text::ConsoleOutput::screen; }},
      {"the graphics mode's observer",
       [&refusing] { host::kernel::set_graphics_mode_observer(&refusing); }, refused_by_observer},
      {"the graphics mode refused",
       [&refusing] {
         host::kernel::set_graphics_mode_observer(&refusing);
         refused_by_observer();
       },
       [] { return host::kernel::graphics_mode_refused(); }},
      {"the memory's limit", [] { host::kernel::limit_memory(100); },
       [] { return allocation_refused(1000); }},
      {"a request refused by the seam", [] { host::kernel::memory_seam::fail_request(1); },
       [] { return allocation_refused(1); }},
      {"a block held", [&held] { held = heap_alloc(10); },
       [] { return host::kernel::memory_seam::blocks_held() != 0; }},
      {"the memory's log",
       [] {
         host::kernel::memory_seam::reset();
         heap_free(heap_alloc(10));
       },
       [] { return !host::kernel::memory_seam::events().empty(); }},
  };
  for (const Part& part : parts) {
    SCOPED_TRACE(part.name);
    const host::Machine before;
    part.change();
    {
      const host::Machine fresh;
      EXPECT_FALSE(part.changed()) << "the new machine has it";
    }
    EXPECT_TRUE(part.changed()) << "not given back to the machine before";
  }
  heap_free(held);
}

// A fault fails within seconds rather than holding the test up: a request that went astray
// is answered once it has been seen waiting.
TEST(Machine, ANewOneSendsNoRequestToThePresenterOfTheOneBefore) {
  constexpr auto patience = std::chrono::seconds(5);
  host::present::PresentRequests requests;
  {
    const host::Machine fresh;
    // Returns at once: no presenter runs for this machine.
    auto presented = std::async(std::launch::async, [] { host::present::present_now(); });
    const bool returned = presented.wait_for(patience) == std::future_status::ready;
    EXPECT_TRUE(returned) << "the new machine's request waited for the presenter before";
    if (!returned) requests.served();
  }
  auto presented = std::async(std::launch::async, [] { host::present::present_now(); });
  const auto deadline = std::chrono::steady_clock::now() + patience;
  bool requested = false;
  while (!(requested = requests.requested()) && std::chrono::steady_clock::now() < deadline)
    requests.wait(std::chrono::milliseconds(100));
  EXPECT_TRUE(requested) << "the machine before no longer reaches its presenter";
  requests.served();
  presented.get();
}

// A font whose every character looks different from every other.
host::text::TextFont distinct_font() {
  host::text::TextFont font;
  for (size_t ch = 0; ch < font.glyphs.size(); ++ch) font.glyphs[ch].fill(static_cast<uint8_t>(ch));
  return font;
}

// The next machine's screen goes through as many changes as the first one's had, to another
// state: the window's frame, which follows the machine installed, sees it.
TEST(Machine, TheFrameOfAPresenterThatOutlivesItShowsTheNextMachinesScreen) {
  host::present::ScreenFrame frame(host::present::machine_screen_source(), distinct_font());
  const auto now = host::present::ScreenFrame::Clock::now();
  std::vector<uint8_t> first;
  {
    const host::Machine machine;
    machine_text_screen().write("old", 3);
    frame.update(false, now);
    first = frame.indices();
  }
  const host::Machine next;
  machine_text_screen().write("new", 3);
  EXPECT_TRUE(frame.update(false, now).screen_moved);
  EXPECT_NE(frame.indices(), first);
}

// As above, for the terminal's text, which is told of the next machine's screen.
TEST(Machine, TheTerminalsTextShowsTheNextMachinesScreen) {
  const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
  auto machine = std::make_unique<host::Machine>();
  host::present::TerminalText text(sink, machine_text_screen());
  host::text::take_screen();
  machine_text_screen().write("old", 3);
  text.refresh({}, host::present::TextRefresh::at_once);
  machine.reset();
  machine = std::make_unique<host::Machine>();
  text.follow(machine_text_screen());
  host::text::take_screen();
  machine_text_screen().write("new", 3);
  const uint64_t before = text.bytes_sent();
  text.refresh({}, host::present::TextRefresh::at_once);
  EXPECT_GT(text.bytes_sent(), before);
  close(sink);
}

}  // namespace
