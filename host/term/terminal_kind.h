// What a terminal may be sent: escape sequences (as TERM says) and characters (as the locale says).
#pragma once
#include <string>

namespace host::term {

// Why the terminal named by TERM's value (null when TERM is not set) takes no escape
// sequences: it is not named, or it is the dumb terminal. Empty when it takes them.
std::string why_plain_terminal(const char* term);
// Why standard output shows plain text only: it is no terminal, or one that takes no escape
// sequences. Empty when it takes them.
std::string why_standard_output_plain();

// Whether the characters of the user's locale (LC_ALL, LC_CTYPE, LANG) are UTF-8. A locale
// that is not installed counts by its name.
bool locale_is_utf8();

}  // namespace host::term
