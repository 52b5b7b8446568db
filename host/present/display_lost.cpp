// The display behind a presenter gone for good: the host ends the run in order from there.
#include "present/display_lost.h"

#include <unistd.h>

#include <cstdio>
#include <utility>

namespace host {
namespace {

std::function<void(const std::string&)>& handler() {
  static std::function<void(const std::string&)> installed;
  return installed;
}

}  // namespace

void set_display_lost_handler(std::function<void(const std::string& why)> installed) {
  handler() = std::move(installed);
}

void display_lost(const std::string& why) {
  if (handler()) handler()(why);
  std::fprintf(stderr, "maze: %s\n", why.c_str());
  _exit(1);
}

}  // namespace host
