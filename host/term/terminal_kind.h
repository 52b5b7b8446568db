// What a terminal may be sent: escape sequences (as TERM says) and characters (as the locale says).
#pragma once
#include <string>

namespace host {

// Why the terminal named by TERM's value (null when TERM is not set) takes no escape
// sequences: it is not named, or it is the dumb terminal. Empty when it takes them.
std::string why_plain_terminal(const char* term);

// Whether the characters of the user's locale (LC_ALL, LC_CTYPE, LANG) are UTF-8. A locale
// that is not installed counts by its name.
bool locale_is_utf8();

}  // namespace host
