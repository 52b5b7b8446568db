// The keyboard: terminal bytes become whole keys, scripted keys run out, no keyboard never waits.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include "input/keyboard.h"
#include "os/crt.h"
#include "os/kbd.h"
#include "present/present_requests.h"
#include "present/presenter.h"

namespace {

using host::input::Key;
using host::input::Keyboard;
using host::input::KeyWait;
using host::input::SixelLimit;
using std::chrono::milliseconds;

// A pipe stands in for the terminal: what is written to it is what the keys sent.
struct TerminalPipe : testing::Test {
  // Only the read end goes to the keyboard; the test keeps the write end, and while that stays
  // open an empty pipe means silence, not a hang-up.
  TerminalPipe() {
    EXPECT_EQ(pipe(ends), 0);
    keyboard.attach_terminal(ends[0]);
  }
  // Passes over an end that a test closed itself and set to -1; closing the old number again could
  // hit a descriptor opened since.
  ~TerminalPipe() override {
    for (int fd : ends)
      if (fd >= 0) close(fd);
  }
  void send(const std::string& bytes) {
    ASSERT_EQ(write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  int ends[2];
  Keyboard keyboard;
};

// The 10 bytes arrive in one write and have to be cut as 1 + 3 + 5 + 1. The last read uses
// KeyWait::none because the open pipe would keep until_typed waiting.
TEST_F(TerminalPipe, EachSequenceIsOneKey) {
  send("a\x1b[A\x1b[15~b");
  EXPECT_EQ(keyboard.next_typed(KeyWait::until_typed), (Key{'a', 0}));
  EXPECT_EQ(keyboard.next_typed(KeyWait::until_typed), (Key{224, 0x48}));
  EXPECT_EQ(keyboard.next_typed(KeyWait::until_typed), (Key{0, 0x3F}));
  EXPECT_EQ(keyboard.next_typed(KeyWait::until_typed), (Key{'b', 0}));
  EXPECT_EQ(keyboard.next_typed(KeyWait::none), std::nullopt);
}

// The pipe stays open, so nothing but time without further bytes can tell this Esc from the start
// of a sequence.
TEST_F(TerminalPipe, EscAloneIsEscOnceNothingFollows) {
  send("\x1b");
  EXPECT_EQ(keyboard.next_typed(KeyWait::until_typed), (Key{27, 0}));
}

TEST_F(TerminalPipe, WindowKeysAndTerminalKeysShareTheKeyboard) {
  keyboard.press({'w', 0x11});
  send("t");
  EXPECT_EQ(keyboard.next_typed(KeyWait::until_typed), (Key{'w', 0x11}));
  EXPECT_EQ(keyboard.next_typed(KeyWait::until_typed), (Key{'t', 0}));
}

TEST_F(TerminalPipe, ATerminalThatHangsUpIsNoKeyboard) {
  close(ends[1]);
  ends[1] = -1;
  EXPECT_EQ(keyboard.next_typed(KeyWait::until_typed), std::nullopt);
  EXPECT_FALSE(keyboard.has_keyboard());
  EXPECT_EQ(keyboard.next_key(KeyWait::until_typed), (Key{0, 0}));
}

TEST_F(TerminalPipe, AReportAmongKeysIsNeverAKey) {
  send("a\x1b[?2;0;800;600Sb");
  EXPECT_EQ(keyboard.next_typed(KeyWait::until_typed), (Key{'a', 0}));
  EXPECT_EQ(keyboard.next_typed(KeyWait::until_typed), (Key{'b', 0}));
  EXPECT_EQ(keyboard.next_typed(KeyWait::none), std::nullopt);
  // With no time to wait, this succeeds only if the key reads above kept the limit they came
  // across.
  EXPECT_EQ(keyboard.reported_sixel_limit(milliseconds(0)), (SixelLimit{800, 600}));
}

TEST_F(TerminalPipe, AReportInPiecesLongApartIsNeverAKey) {
  send("\x1b[?2;0;8");
  EXPECT_EQ(keyboard.next_typed(KeyWait::none), std::nullopt);
  // Longer than any gap inside a key's sequence.
  std::this_thread::sleep_for(milliseconds(100));
  // After such a gap a cut key sequence would be given up as one key; the 8 bytes sent so far must
  // stay a report's start, so that "8" and "00" still join to 800.
  EXPECT_EQ(keyboard.next_typed(KeyWait::none), std::nullopt);
  send("00;600Sx");
  EXPECT_EQ(keyboard.next_typed(KeyWait::until_typed), (Key{'x', 0}));
  EXPECT_EQ(keyboard.reported_sixel_limit(milliseconds(0)), (SixelLimit{800, 600}));
}

TEST_F(TerminalPipe, TheReportIsReadWhileNoKeyReadReadsAndTheKeysAreKept) {
  send("q\x1b[?2;0;640;");
  // Sends the second half once the wait below is likely under way, with an Up key right behind the
  // report in the same write.
  std::thread late([this] {
    std::this_thread::sleep_for(milliseconds(50));
    send("480S\x1b[A");
  });
  EXPECT_EQ(keyboard.reported_sixel_limit(milliseconds(5000)), (SixelLimit{640, 480}));
  late.join();
  EXPECT_EQ(keyboard.next_typed(KeyWait::until_typed), (Key{'q', 0}));
  EXPECT_EQ(keyboard.next_typed(KeyWait::until_typed), (Key{224, 0x48}));
}

TEST_F(TerminalPipe, ATerminalThatDoesNotAnswerIsWaitedForBriefly) {
  send("k");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(keyboard.reported_sixel_limit(milliseconds(100)), std::nullopt);
  EXPECT_GE(std::chrono::steady_clock::now() - start, milliseconds(100));
  EXPECT_EQ(keyboard.next_typed(KeyWait::until_typed), (Key{'k', 0}));
}

TEST_F(TerminalPipe, AKeyReadThatWaitsTakesTheReportForTheOneWhoAsked) {
  std::optional<Key> typed;
  std::thread reader([&] { typed = keyboard.next_typed(KeyWait::until_typed); });
  // Gives the reader time to block in its read, so that the report most likely reaches that thread
  // and has to be handed over to this one.
  std::this_thread::sleep_for(milliseconds(50));
  send("\x1b[?2;0;320;200S");
  EXPECT_EQ(keyboard.reported_sixel_limit(milliseconds(5000)), (SixelLimit{320, 200}));
  send("z");
  reader.join();
  EXPECT_EQ(typed, (Key{'z', 0}));
}

// The host's round that a read waits for before it waits (the screen shown) may itself wait for
// the report, as the terminal's picture does when it first shows: the terminal is read for it.
TEST_F(TerminalPipe, TheReportIsReadWhileAKeyReadWaitsForTheScreenToBeShown) {
  std::promise<void> showing;
  std::promise<void> shown;
  // Holds the reader inside the callback until the test lets go. The callback may run just once
  // here, as a second set_value would throw; share() gives a future that can be copied along with
  // the lambda.
  keyboard.before_read_waits([&, done = shown.get_future().share()] {
    showing.set_value();
    done.wait();
  });
  std::optional<Key> typed;
  std::thread reader([&] { typed = keyboard.next_typed(KeyWait::until_typed); });
  EXPECT_EQ(showing.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
  send("\x1b[?2;0;320;200Sz");
  EXPECT_EQ(keyboard.reported_sixel_limit(milliseconds(1000)), (SixelLimit{320, 200}));
  // Has to come before the join: the reader cannot leave the callback until then.
  shown.set_value();
  reader.join();
  EXPECT_EQ(typed, (Key{'z', 0}));
}

// The window's x was pressed first yet is not returned, and once the two scripted keys are used up
// both further reads give {0, 0}, though the window is open.
TEST(Keyboard, ScriptedKeysComeFirstThenNoKeyboard) {
  Keyboard keyboard;
  keyboard.set_window_open(true);
  keyboard.press({'x', 0});
  keyboard.set_script("sQ");
  EXPECT_EQ(keyboard.next_key(KeyWait::until_typed), (Key{'s', 0}));
  EXPECT_EQ(keyboard.next_key(KeyWait::until_typed), (Key{'Q', 0}));
  EXPECT_EQ(keyboard.next_key(KeyWait::until_typed), (Key{0, 0}));
  EXPECT_EQ(keyboard.next_key(KeyWait::until_typed), (Key{0, 0}));
}

TEST(Keyboard, WithoutAnyKeyboardAReadReturnsAtOnce) {
  Keyboard keyboard;
  EXPECT_FALSE(keyboard.has_keyboard());
  EXPECT_EQ(keyboard.next_key(KeyWait::until_typed), (Key{0, 0}));
  EXPECT_EQ(keyboard.next_typed(KeyWait::until_typed), std::nullopt);
}

// With the window as the only keyboard, as from a desktop's menu, the screen is shown before
// a read waits: the host is asked, and the key is pressed once it has been.
TEST(Keyboard, TheScreenIsShownBeforeAReadWaitsForTheWindow) {
  Keyboard keyboard;
  keyboard.set_window_open(true);
  keyboard.before_read_waits(host::present::present_now);
  host::present::PresentRequests requests;
  std::atomic<bool> asked{false};
  std::thread host_side([&] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // asked keeps the last answer, so it is still false if the five seconds run out. The key is
    // pressed even then, which lets the read return and the test fail instead of hanging.
    while (!(asked = requests.requested()) && std::chrono::steady_clock::now() < deadline)
      requests.wait(std::chrono::milliseconds(10));
    keyboard.press({'k', 0});
    requests.served();
  });
  EXPECT_EQ(keyboard.next_typed(KeyWait::until_typed), (Key{'k', 0}));
  host_side.join();
  EXPECT_TRUE(asked) << "the read waited without the screen shown";
}

TEST(KeyRead, AKeyWithoutACharacterReadsInTwoParts) {
  // crt_getch and KbdCharIn take no Keyboard, so these keys go through the process-wide one, whose
  // window this test leaves open.
  host::input::keyboard().set_window_open(true);
  host::input::keyboard_press(224, 0x48);
  host::input::keyboard_press('s', 0x1F);
  EXPECT_EQ(crt_getch(), 224);
  EXPECT_EQ(crt_getch(), 0x48);
  EXPECT_EQ(crt_getch(), 's');
  host::input::keyboard_press(224, 0);  // the PC's alpha is a character of its own
  EXPECT_EQ(crt_getch(), 224);
  // KBD_NO_KEY shows that {224, 0} left no second part behind, unlike {224, 0x48} above, which
  // took two calls.
  KBDKEYINFO key{9, 9};
  EXPECT_EQ(KbdCharIn(&key, IO_NOWAIT, 0), KBD_NO_KEY);
}

}  // namespace
