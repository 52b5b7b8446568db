// Presenters that need libraries of their own (SDL2, chafa) come as modules beside the
// executable and are loaded only when chosen: a run that never shows them never loads them.
#pragma once

namespace host::present {

// What the host and its modules pass each other (the entries' arguments, the presenter's
// class) changes with this number.
constexpr int MODULE_INTERFACE = 4;

// Every module's mark, `maze_module_stamp`: the program's version and the interface it was
// built for. The host uses no module whose mark is not its own.
struct ModuleStamp {
  int interface;
  char version[32];
};

// The function `entry` of the module maze_NAME.so in the executable's folder (or, installed,
// in the folder MAZE_MODULE_DIR names from there), loaded now if it is not yet; null if it
// cannot be used (missing, truncated, of another version, without the entry), the reason
// written to standard error.
void* presenter_entry(const char* name, const char* entry);

template <typename Function>
Function* presenter_entry_as(const char* name, const char* entry) {
  return reinterpret_cast<Function*>(presenter_entry(name, entry));
}

}  // namespace host::present
