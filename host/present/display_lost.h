// The display behind a presenter gone for good: the host ends the run in order from there.
#pragma once
#include <functional>
#include <string>

namespace host::present {

// What the host does when its display is lost (`why` says how); it ends the process and
// never returns. Installed by the main thread; it runs on the thread that found the loss,
// which is the main thread's pump but may be another thread's wake of the window.
void set_display_lost_handler(std::function<void(const std::string& why)> handler);
// Called where the loss is found; without a handler it says why and ends with status 1.
[[noreturn]] void display_lost(const std::string& why);

}  // namespace host::present
