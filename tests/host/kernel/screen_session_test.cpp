// The screen lock and the session's switches without a program in the graphics mode, and the
// palette, colour and window requests.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "kernel/session.h"
#include "os/vio_graphics.h"
#include "vga/adapter.h"

namespace {

using namespace std::chrono_literals;

bool lock_now() {
  // The status starts as not locked, so a call that leaves it unwritten counts as a refusal. After
  // true the lock is held, and the caller has to release it.
  uint8_t status = SCREEN_NOT_LOCKED;
  VioScrLock(SCREEN_LOCK_NOWAIT, &status, 0);
  return status == SCREEN_LOCKED;
}

TEST(ScreenLock, ASwitchWaitsForTheLockAndLockRequestsWaitForTheScreen) {
  ASSERT_TRUE(lock_now());
  std::atomic<bool> switched{false};
  // The switch blocks until the lock is released, so it needs a thread of its own; called from
  // here it would never reach the unlock below.
  std::thread switcher([&] {
    host::kernel::session_switch_away();
    switched = true;
  });
  // The pause gives the other thread time to reach its wait. A slow start cannot make the check
  // below fail; it only makes it prove less.
  std::this_thread::sleep_for(20ms);
  EXPECT_FALSE(switched) << "the screen went away while the lock was held";
  VioScrUnLock(0);
  switcher.join();

  // The switch has ended, so the screen is away: the request that does not wait is refused at
  // once, while the waiting one below stays pending.
  EXPECT_FALSE(lock_now());
  std::atomic<bool> locked{false};
  std::thread program([&] {
    uint8_t status = SCREEN_NOT_LOCKED;
    VioScrLock(SCREEN_LOCK_WAIT, &status, 0);
    locked = status == SCREEN_LOCKED;
  });
  std::this_thread::sleep_for(20ms);
  EXPECT_FALSE(locked) << "the lock was granted while the screen was away";
  // Only the screen's return lets the waiting request through; without it the join would not end.
  host::kernel::session_give_back();
  program.join();
  EXPECT_TRUE(locked);
  VioScrUnLock(0);
  // Giving back a screen that is not away changes nothing.
  host::kernel::session_give_back();
  EXPECT_TRUE(lock_now());
  VioScrUnLock(0);
}

TEST(ScreenLock, APopUpInTextModeEndsAtOnce) {
  host::kernel::session_pop_up();
  // The pop-up ended without leaving the screen away, or this lock would be refused.
  EXPECT_TRUE(lock_now());
  VioScrUnLock(0);
}

TEST(SetState, LoadsPaletteAndColourRegistersAndRefusesMalformedRequests) {
  host::vga::Adapter& adapter = host::vga::adapter();
  adapter.mode_set();
  VIOPALETTEREQUEST palette{PALETTE_REQUEST_LENGTH, STATE_PALETTE_REGISTERS, 0, {}};
  // Reversed values, 0 getting 15 and 15 getting 0, differ from the index in every register, so a
  // register that merely holds its own number fails.
  for (uint16_t i = 0; i < 16; ++i) palette.values[i] = static_cast<uint16_t>(15 - i);
  EXPECT_EQ(VioSetState(&palette, 0), 0);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(adapter.palette().colour_register(i), 15 - i);

  const uint8_t table[6] = {1, 2, 3, 60, 0, 0};
  VIOCOLOURREQUEST colours{COLOUR_REQUEST_LENGTH, STATE_COLOUR_REGISTERS, 14, 2, table};
  EXPECT_EQ(VioSetState(&colours, 0), 0);
  EXPECT_EQ(adapter.colours().get(14), (host::vga::Colour{1, 2, 3}));
  EXPECT_EQ(adapter.colours().get(15), (host::vga::Colour{60, 0, 0}));

  // Sixteen values from register 1, and two colours from register 15, would each run on to a
  // register 16.
  VIOPALETTEREQUEST too_many = palette;
  too_many.first = 1;
  VIOCOLOURREQUEST past_the_end = colours;
  past_the_end.first = 15;
  VIOCOLOURREQUEST bad_length = colours;
  bad_length.length = 16;
  VIOPALETTEREQUEST unknown = palette;
  unknown.type = 7;
  for (const void* request :
       {static_cast<const void*>(&too_many), static_cast<const void*>(&past_the_end),
        static_cast<const void*>(&bad_length), static_cast<const void*>(&unknown)}) {
    EXPECT_EQ(VioSetState(request, 0), VIO_BAD_REQUEST);
  }
  EXPECT_EQ(adapter.palette().colour_register(0), 15);
  // Had the request past the end been carried out as far as it fits, register 15 would now hold 1,
  // 2, 3.
  EXPECT_EQ(adapter.colours().get(15), (host::vga::Colour{60, 0, 0}));
}

TEST(PhysBuf, GivesTheWindowOfTheVgaMemoryOnly) {
  VIOPHYSBUF buffer{VGA_WINDOW_ADDRESS, VGA_WINDOW_LENGTH, 0};
  ASSERT_EQ(VioGetPhysBuf(&buffer, 0), 0);
  host::vga::adapter().mode_set();
  // A byte stored through the selector has to turn up in the adapter's planes, which shows that
  // the window leads to the emulated memory.
  window_of(buffer.selector)[0] = 0xC3;
  EXPECT_EQ(host::vga::adapter().planes().byte(2, 0), 0xC3);
  VIOPHYSBUF elsewhere{0xB8000, 4000, 0};
  EXPECT_EQ(VioGetPhysBuf(&elsewhere, 0), VIO_BAD_REQUEST);
  VIOPHYSBUF too_long{VGA_WINDOW_ADDRESS, 65536, 0};
  EXPECT_EQ(VioGetPhysBuf(&too_long, 0), VIO_BAD_REQUEST);
}

}  // namespace
