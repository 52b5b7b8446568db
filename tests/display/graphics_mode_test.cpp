// Entering and leaving the graphics mode: record, palette, colours, cleared screen, watchers
// and their end with the session, plane buffers, and both ways of failing.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "graphics_fixture.h"
#include "kernel/memory_control.h"
#include "kernel/session.h"
#include "os/vio.h"
#include "os/vio_graphics.h"
#include "support/threads.h"

namespace {

using host::vga::Colour;

// The record starts zeroed, so fields the call leaves alone match when two records are compared
// whole with memcmp. The length is filled in before the call, which reads it as the size of the
// record.
VIOMODEINFO current_mode() {
  VIOMODEINFO mode{};
  mode.length = sizeof mode;
  VioGetMode(&mode, 0);
  return mode;
}

// Probes by taking the lock without waiting and giving it straight back, so a free lock is free
// again afterwards. The status starts as not locked, so a call that writes nothing counts as a
// lock that is not free.
bool screen_lock_free() {
  uint8_t status = SCREEN_NOT_LOCKED;
  VioScrLock(SCREEN_LOCK_NOWAIT, &status, 0);
  if (status == SCREEN_LOCKED) VioScrUnLock(0);
  return status == SCREEN_LOCKED;
}

// The false from can_show is what makes entering fail; the other overrides only satisfy the
// interface.
class RefusingPresenter : public host::present::GraphicsPresenter {
 public:
  bool can_show() override { return false; }
  bool seen_by_a_person() override { return false; }
  void graphics_mode_changed(bool) override {}
  void pump(int) override {}
  void interrupt() override {}
};

TEST(GraphicsMode, EntersWithThePaletteColoursAndAClearScreenAndLeavesAgain) {
  host::present::HeadlessPresenter presenter;
  host::kernel::set_graphics_mode_observer(&presenter);
  // Taken before entering: the reference for the fields that must carry over into the graphics
  // record and for the whole record after leaving.
  const VIOMODEINFO text = current_mode();
  const int threads = host::kernel::threads_started();
  // Empties the event log, so that the eight events counted at the end are those of this one entry
  // and exit.
  host::kernel::memory_seam::reset();
  // This colour and the scattered bytes below are dirt put there on purpose: without them the
  // colour and clear-screen checks could pass on an adapter nobody had touched.
  host::vga::adapter().set_colour(2, {1, 1, 1});
  for (int offset = 0; offset < host::vga::PLANE_BYTES; offset += 97)
    host::vga::adapter().write(offset, 0x5A);

  ASSERT_TRUE(enter_graphics());
  const VIOMODEINFO graphics = current_mode();
  EXPECT_EQ(graphics.type, 3);
  EXPECT_EQ(graphics.colour_bits, 4);
  EXPECT_EQ(graphics.text_cols, 80);
  EXPECT_EQ(graphics.text_rows, 25);
  EXPECT_EQ(graphics.h_res, 640);
  EXPECT_EQ(graphics.v_res, 480);
  EXPECT_EQ(graphics.format_id, text.format_id);
  EXPECT_EQ(graphics.attr_format, text.attr_format);
  EXPECT_EQ(uint32_t{graphics.buffer_length}, uint32_t{text.buffer_length});

  const host::vga::Adapter& adapter = host::vga::adapter();
  // An identity palette makes colour index i read colour register i, so the registers checked
  // below are the colours seen on the screen.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(adapter.palette().colour_register(i), i);
  for (int i = 0; i < SOLUTION_COLOUR; ++i) {
    const uint8_t grey = static_cast<uint8_t>(4 * i);
    EXPECT_EQ(adapter.colours().get(i), (Colour{grey, grey, grey})) << i;
  }
  // Literal values beside the loop pin the formula itself: 4 * 1 = 4 for the first grey above
  // black and 4 * 14 = 56 for index 14.
  EXPECT_EQ(adapter.colours().get(1), (Colour{4, 4, 4}));
  EXPECT_EQ(adapter.colours().get(14), (Colour{56, 56, 56}));
  EXPECT_EQ(adapter.colours().get(SOLUTION_COLOUR), (Colour{60, 0, 0}));
  for (int p = 0; p < host::vga::PLANE_COUNT; ++p) {
    for (int offset = 0; offset < host::vga::PLANE_BYTES; ++offset)
      ASSERT_EQ(adapter.planes().byte(p, offset), 0);
  }
  // The two extra threads are the watchers. This counter counts starts, so it does not drop when a
  // thread ends.
  EXPECT_EQ(host::kernel::threads_started(), threads + 2);
  EXPECT_TRUE(screen_lock_free());

  leave_graphics();
  const VIOMODEINFO after = current_mode();
  // The whole record is compared, so a field that the checks above do not name must be restored
  // too.
  EXPECT_EQ(std::memcmp(&after, &text, sizeof text), 0);
  EXPECT_EQ(host::kernel::memory_seam::blocks_held(), 0u);
  // Four zero-filled blocks of 38,400 bytes, plane 0 first; released 3, 2, 1, 0.
  const std::vector<host::kernel::memory_seam::Event> events = host::kernel::memory_seam::events();
  // Four requests on entering and four releases on leaving.
  ASSERT_EQ(events.size(), 8u);
  for (int p = 0; p < host::vga::PLANE_COUNT; ++p) {
    EXPECT_TRUE(events[p].acquire);
    EXPECT_EQ(events[p].pool, host::kernel::memory_seam::Pool::huge);
    EXPECT_EQ(events[p].bytes, 38400u);
    EXPECT_FALSE(events[4 + p].acquire);
    // Event 4 releases the block of event 3, and so on until event 7 releases that of event 0.
    EXPECT_EQ(events[4 + p].block, events[3 - p].block);
  }
}

TEST(GraphicsMode, TheWatchersOutliveLeavingAndEndWithTheSession) {
  host::present::HeadlessPresenter presenter;
  host::kernel::set_graphics_mode_observer(&presenter);
  const int before = threads_before();
  // The second round shows that entering after the end of a session starts new watchers, and that
  // the first round left no thread behind to upset the count.
  for (int session = 0; session < 2; ++session) {
    SCOPED_TRACE(testing::Message() << "session " << session);
    host::kernel::memory_seam::reset();
    ASSERT_TRUE(enter_graphics());
    put_pixel(3, 4, 9);
    // The watchers of a new session hear its switches: the pixel comes back.
    host::kernel::session_switch_away();
    host::kernel::session_give_back();
    // The other session has overwritten the screen in between, so colour 9 can only be here if a
    // watcher saved the planes and redrew them.
    EXPECT_EQ(host::vga::adapter().pixel_index(3, 4), 9);
    leave_graphics();
    // Counts live threads, unlike threads_started: leaving the mode must not end the watchers,
    // only the end of the session does.
    EXPECT_EQ(threads_running(), before + 2) << "the program never stops its watchers";
    host::kernel::end_session();
    EXPECT_TRUE(threads_fall_to(before));
  }
}

TEST(GraphicsMode, ARefusedPlaneBufferLeavesTheScreenAlone) {
  host::present::HeadlessPresenter presenter;
  host::kernel::set_graphics_mode_observer(&presenter);
  const VIOMODEINFO text = current_mode();
  const int threads = host::kernel::threads_started();
  // One request for each plane, refused in turn. With request 3 refused, the two buffers already
  // obtained must be given back.
  for (long refused = 1; refused <= 4; ++refused) {
    SCOPED_TRACE(testing::Message() << "request " << refused << " refused");
    const uint64_t version = host::vga::adapter().version();
    host::kernel::memory_seam::fail_request(refused);
    EXPECT_FALSE(enter_graphics());
    EXPECT_EQ(host::kernel::memory_seam::blocks_held(), 0u);
    // The version moves with writes to the adapter, so an equal value shows that the failed
    // attempt did not touch the screen, not even to clear it.
    EXPECT_EQ(host::vga::adapter().version(), version);
    const VIOMODEINFO mode = current_mode();
    EXPECT_EQ(std::memcmp(&mode, &text, sizeof text), 0);
    EXPECT_TRUE(screen_lock_free());
  }
  // Checked once after the loop, since the counter never falls: it covers all four failed
  // attempts.
  EXPECT_EQ(host::kernel::threads_started(), threads);
}

TEST(GraphicsMode, ARefusedModeReleasesTheLockAndTheBuffersAndStartsNoWatcher) {
  RefusingPresenter presenter;
  // Two ways to be refused: a presenter that cannot show graphics, and no presenter at all. Both
  // entries are cast to the base pointer because a braced list in a range-based for needs a single
  // element type.
  for (host::present::GraphicsPresenter* shown_by :
       {static_cast<host::present::GraphicsPresenter*>(&presenter),
        static_cast<host::present::GraphicsPresenter*>(nullptr)}) {
    host::kernel::set_graphics_mode_observer(shown_by);
    const VIOMODEINFO text = current_mode();
    const int threads = host::kernel::threads_started();
    host::kernel::memory_seam::reset();
    EXPECT_FALSE(enter_graphics());
    EXPECT_EQ(host::kernel::memory_seam::blocks_held(), 0u);
    EXPECT_EQ(host::kernel::threads_started(), threads);
    EXPECT_TRUE(screen_lock_free());
    const VIOMODEINFO mode = current_mode();
    EXPECT_EQ(std::memcmp(&mode, &text, sizeof text), 0);
    EXPECT_FALSE(host::kernel::graphics_mode_on());
  }
}

}  // namespace
