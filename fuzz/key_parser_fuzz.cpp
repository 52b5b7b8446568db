// libFuzzer target: the terminal's key parser over any bytes, checking what a reader that
// gets its bytes in pieces relies on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "input/key_parser.h"
#include "text/cp437.h"

namespace {

void check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string_view rest = bytes;
  while (!rest.empty()) {
    const host::input::ParsedKey whole =
        host::input::parse_key(rest, host::input::MoreBytes::none_coming);
    // A terminal's report cut short waits for its end, however late: nothing after it is read.
    if (whole.status == host::input::ParsedKey::incomplete) {
      check(rest.substr(0, 3) == "\x1b[?");
      break;
    }
    // At the end of what came, every other byte belongs to exactly one key or report.
    check(whole.status == host::input::ParsedKey::key ||
          whole.status == host::input::ParsedKey::report);
    check(whole.consumed >= 1 && whole.consumed <= rest.size());
    // A key found before more bytes came is the same key once they have come: a reader
    // that takes its bytes in pieces reads what one that takes them at once reads.
    const host::input::ParsedKey later =
        host::input::parse_key(rest, host::input::MoreBytes::may_follow);
    for (size_t cut = 1; cut < rest.size() && cut <= 8; ++cut) {
      const host::input::ParsedKey early =
          host::input::parse_key(rest.substr(0, cut), host::input::MoreBytes::may_follow);
      if (early.status != host::input::ParsedKey::key &&
          early.status != host::input::ParsedKey::report)
        continue;
      check(later.status == early.status && later.value == early.value &&
            later.consumed == early.consumed);
    }
    // A character of several bytes that reads as a PC character is that character's own
    // UTF-8 form, byte for byte.
    const host::input::Key key = whole.value;
    if (whole.consumed > 1 && key.char_code >= 0x80 && key.scan_code == 0)
      check(host::text::cp437_to_utf8(key.char_code) == rest.substr(0, whole.consumed));
    rest.remove_prefix(whole.consumed);
  }
  return 0;
}
