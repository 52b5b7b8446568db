// Loading a presenter's module from beside the executable.
#include "present/presenter_module.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace host {
namespace {

// The folder of the running executable, with its last slash.
std::string executable_folder() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return "./";
  const std::string executable(path, static_cast<size_t>(length));
  return executable.substr(0, executable.rfind('/') + 1);
}

}  // namespace

void* presenter_entry(const char* name, const char* entry) {
  const std::string file = std::string("maze_") + name + ".so";
  // Beside the program in its build, in the modules' folder once installed.
  std::string module = executable_folder() + file;
  if (access(module.c_str(), F_OK) != 0) module = executable_folder() + MAZE_MODULE_DIR "/" + file;
  // Never closed: the libraries behind a presenter keep threads and state to the end.
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* function = handle != nullptr ? dlsym(handle, entry) : nullptr;
  if (function == nullptr) std::fprintf(stderr, "maze: %s\n", dlerror());
  return function;
}

}  // namespace host
