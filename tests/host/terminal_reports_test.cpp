// A terminal's reports among its keys: read, never typed, whole or in pieces, on time or late.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "input/key_parser.h"
#include "input/keyboard.h"

namespace {

using host::Key;
using host::Keyboard;
using host::parse_key;
using host::ParsedKey;
using host::SixelLimit;
using std::chrono::milliseconds;

// Feeds terminal reports to the key parser and to the keyboard, and checks that they yield a sixel
// limit or nothing, but no key. The table calls parse_key on single byte strings. The
// ReportingTerminal tests then write such bytes into a pipe that a Keyboard reads. There
// next_typed and reported_sixel_limit both read the same input, so each has to keep what it meets
// for the other: keys stay in order for next_typed, and a limit stays until it is asked for.
struct ReportCase {
  const char* name;
  std::string bytes;
  bool at_end;
  ParsedKey::Status status;
  // Counted from the escape byte through the final letter: 15 for the 400 by 300 report, which
  // leaves the "ab" behind it unread.
  size_t consumed;  // for a key or a report
  std::optional<SixelLimit> limit;
};

// clang-format off
const ReportCase REPORT_CASES[] = {
    {"whole", "\x1b[?2;0;1920;1080S", false, ParsedKey::report, 17, SixelLimit{1920, 1080}},
    {"whole_keys_after", "\x1b[?2;0;400;300Sab", true, ParsedKey::report, 15, SixelLimit{400, 300}},
    {"split_after_question", "\x1b[?", false, ParsedKey::incomplete, 0, std::nullopt},
    {"split_in_numbers", "\x1b[?2;0;19", false, ParsedKey::incomplete, 0, std::nullopt},
    // A gap does not make a report's start a key: the rest comes later.
    {"split_at_end_of_gap", "\x1b[?2;0;19", true, ParsedKey::incomplete, 0, std::nullopt},
    {"failed", "\x1b[?2;3;0S", false, ParsedKey::report, 9, std::nullopt},
    {"other_item", "\x1b[?1;0;256S", false, ParsedKey::report, 11, std::nullopt},
    {"other_report", "\x1b[?62;4c", false, ParsedKey::report, 8, std::nullopt},
    {"zero_width", "\x1b[?2;0;0;300S", false, ParsedKey::report, 13, std::nullopt},
    {"three_numbers", "\x1b[?2;0;300S", false, ParsedKey::report, 11, std::nullopt},
    {"five_numbers", "\x1b[?2;0;300;200;1S", false, ParsedKey::report, 17, std::nullopt},
    {"empty_number", "\x1b[?2;0;;300S", false, ParsedKey::report, 12, std::nullopt},
    {"too_many_digits", "\x1b[?2;0;12345678;300S", false, ParsedKey::report, 20, std::nullopt},
    {"spoilt_by_control", "\x1b[?2;0\x03;300S", false, ParsedKey::report, 6, std::nullopt},
    {"never_ending", "\x1b[?" + std::string(80, '1'), false, ParsedKey::report, 63, std::nullopt},
    // Without the question mark it is a key's sequence, as before.
    {"absent", "\x1b[2;0;400;300S", false, ParsedKey::key, 14, std::nullopt},
    {"absent_f4", "\x1b[S", false, ParsedKey::key, 3, std::nullopt},
};
// clang-format on

TEST(KeyParserReport, ReadsTheReportAndNoKey) {
  // Two cases show where a bad report ends. A control byte breaks it off after the six bytes
  // before it and stays in the input, and a report that never finishes is dropped at 63 of its 83
  // bytes, so it cannot hold up the input for ever.
  for (const ReportCase& c : REPORT_CASES) {
    SCOPED_TRACE(c.name);
    const ParsedKey parsed = parse_key(c.bytes, c.at_end);
    EXPECT_EQ(parsed.status, c.status);
    if (c.status != ParsedKey::incomplete) {
      EXPECT_EQ(parsed.consumed, c.consumed);
    }
    // Compared for each case, so a key, an unfinished report and one with unusable numbers must
    // all leave the limit empty.
    EXPECT_EQ(parsed.sixel_limit, c.limit);
  }
}

// A pipe stands in for the terminal, as in the keyboard's own tests.
struct ReportingTerminal : testing::Test {
  ReportingTerminal() {
    // EXPECT, because ASSERT returns from the function and cannot be used in a constructor.
    EXPECT_EQ(pipe(ends), 0);
    keyboard.attach_terminal(ends[0]);
  }
  ~ReportingTerminal() override {
    for (int fd : ends) close(fd);
  }
  void send(const std::string& bytes) {
    ASSERT_EQ(write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  int ends[2];
  Keyboard keyboard;
};

TEST_F(ReportingTerminal, AReportAmongKeysIsNeverAKey) {
  send("a\x1b[?2;0;800;600Sb");
  EXPECT_EQ(keyboard.next_typed(true), (Key{'a', 0}));
  EXPECT_EQ(keyboard.next_typed(true), (Key{'b', 0}));
  EXPECT_EQ(keyboard.next_typed(false), std::nullopt);
  // No waiting is needed: the report stood before the b, so it was read by the time that key was
  // returned.
  EXPECT_EQ(keyboard.reported_sixel_limit(milliseconds(0)), (SixelLimit{800, 600}));
}

TEST_F(ReportingTerminal, AReportInPiecesLongApartIsNeverAKey) {
  send("\x1b[?2;0;8");
  EXPECT_EQ(keyboard.next_typed(false), std::nullopt);
  // Longer than any gap inside a key's sequence.
  std::this_thread::sleep_for(milliseconds(100));
  // The gap has passed and the report is still half there. Giving up on it now would type its
  // bytes as keys.
  EXPECT_EQ(keyboard.next_typed(false), std::nullopt);
  // Completes the number begun before the gap: 8 and 00 make 800.
  send("00;600Sx");
  EXPECT_EQ(keyboard.next_typed(true), (Key{'x', 0}));
  EXPECT_EQ(keyboard.reported_sixel_limit(milliseconds(0)), (SixelLimit{800, 600}));
}

TEST_F(ReportingTerminal, TheReportIsReadWhileNoKeyReadReadsAndTheKeysAreKept) {
  send("q\x1b[?2;0;640;");
  // The rest comes from a second thread while the main one is already waiting, and the cut falls
  // between the report's two sizes.
  std::thread late([this] {
    std::this_thread::sleep_for(milliseconds(50));
    send("480S\x1b[A");
  });
  EXPECT_EQ(keyboard.reported_sixel_limit(milliseconds(5000)), (SixelLimit{640, 480}));
  late.join();
  EXPECT_EQ(keyboard.next_typed(true), (Key{'q', 0}));
  // The arrow sequence sent right behind the report comes back as one key of two parts.
  EXPECT_EQ(keyboard.next_typed(true), (Key{224, 0x48}));
}

TEST_F(ReportingTerminal, ATerminalThatDoesNotAnswerIsWaitedForBriefly) {
  send("k");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(keyboard.reported_sixel_limit(milliseconds(100)), std::nullopt);
  // The k is there from the start, so this also shows that a key does not end the wait early.
  EXPECT_GE(std::chrono::steady_clock::now() - start, milliseconds(100));
  EXPECT_EQ(keyboard.next_typed(true), (Key{'k', 0}));
}

TEST_F(ReportingTerminal, AKeyReadThatWaitsTakesTheReportForTheOneWhoAsked) {
  std::optional<Key> typed;
  std::thread reader([&] { typed = keyboard.next_typed(true); });
  // Gives the reader time to be waiting inside next_typed, so that it is likely the one to read
  // the report.
  std::this_thread::sleep_for(milliseconds(50));
  send("\x1b[?2;0;320;200S");
  EXPECT_EQ(keyboard.reported_sixel_limit(milliseconds(5000)), (SixelLimit{320, 200}));
  // The report does not end the reader's wait. Without this key the join would hang.
  send("z");
  reader.join();
  // typed is written by the reader thread and may be looked at only after the join.
  EXPECT_EQ(typed, (Key{'z', 0}));
}

}  // namespace
