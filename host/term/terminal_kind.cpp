// What a terminal may be sent: escape sequences (as TERM says) and characters (as the locale says).
#include "term/terminal_kind.h"

#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace host::term {
namespace {

// The locale's name that decides its characters, as setlocale(LC_CTYPE, "") would take it.
std::string character_locale_name() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

bool names_utf8(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name.find("utf-8") != std::string::npos || name.find("utf8") != std::string::npos;
}

}  // namespace

std::string why_plain_terminal(const char* term) {
  if (term == nullptr || *term == '\0') return "TERM is not set";
  if (std::strcmp(term, "dumb") == 0) return "TERM is dumb";
  return "";
}

std::string why_standard_output_plain() {
  if (isatty(STDOUT_FILENO) != 1) return "standard output is not a terminal";
  const std::string plain = why_plain_terminal(std::getenv("TERM"));
  return plain.empty() ? "" : "the terminal shows plain text only (" + plain + ")";
}

bool locale_is_utf8() {
  const std::string name = character_locale_name();
  // Asked of a locale object of its own, the answer changes nothing of the process's locale.
  const locale_t locale = newlocale(LC_CTYPE_MASK, name.c_str(), static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return names_utf8(name);
  const bool utf8 = std::strcmp(nl_langinfo_l(CODESET, locale), "UTF-8") == 0;
  freelocale(locale);
  return utf8;
}

}  // namespace host::term
