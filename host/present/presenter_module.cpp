// Loading a presenter's module from beside the executable, once it is known to be whole and ours.
#include "present/presenter_module.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "present/failure_reasons.h"
#include "text/cp437.h"

namespace host::present {
namespace {

std::string folder_of(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

// The folder of the running executable, with its last slash: as the system names it, else
// as it was started by an absolute name, else where it is installed. Never a relative one.
std::string executable_folder() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length > 0 && path[0] == '/')
    return folder_of(std::string(path, static_cast<size_t>(length)));
  const auto* started = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
  if (started != nullptr && started[0] == '/' && realpath(started, path) != nullptr)
    return folder_of(path);
  return MAZE_INSTALLED_BINDIR "/";
}

// Why the open module `fd` is not whole: its tables, or a part that the system would map
// (and that would fault as it is loaded), lie beyond its end. Empty when it is whole.
std::string why_not_whole(int fd) {
  struct stat status {};
  ElfW(Ehdr) header{};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return "it is not a regular file";
  const auto size = static_cast<unsigned long long>(status.st_size);
  if (pread(fd, &header, sizeof header, 0) != static_cast<ssize_t>(sizeof header) ||
      std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_phentsize != sizeof(ElfW(Phdr)))
    return "it is no library of this system's";
  if (header.e_phoff + static_cast<unsigned long long>(header.e_phnum) * sizeof(ElfW(Phdr)) >
          size ||
      header.e_shoff + static_cast<unsigned long long>(header.e_shnum) * header.e_shentsize > size)
    return "it is truncated";
  for (int i = 0; i < header.e_phnum; ++i) {
    ElfW(Phdr) part{};
    if (pread(fd, &part, sizeof part, static_cast<off_t>(header.e_phoff + i * sizeof part)) !=
        sizeof part)
      return "it is truncated";
    if (part.p_type == PT_LOAD &&
        part.p_offset + static_cast<unsigned long long>(part.p_filesz) > size)
      return "it is truncated";
  }
  return "";
}

// Why a loaded module is not one of this program's own version and interface; empty when it is.
std::string why_not_ours(void* handle) {
  const auto* stamp = static_cast<const ModuleStamp*>(dlsym(handle, "maze_module_stamp"));
  if (stamp == nullptr) return "it carries no version of this program";
  const std::string version(stamp->version, strnlen(stamp->version, sizeof stamp->version));
  if (stamp->interface == MODULE_INTERFACE && version == MAZE_VERSION) return "";
  return "it is from maze " + text::printable_line(version, text::HighBytes::escaped) +
         " (interface " + std::to_string(stamp->interface) + "), not " + MAZE_VERSION +
         " (interface " + std::to_string(MODULE_INTERFACE) + ")";
}

// The module at `path`, loaded, or null with the reason in `why`. One that cannot be opened
// is left to the loader to explain.
void* load_module(const std::string& path, std::string& why) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    why = why_not_whole(fd);
    close(fd);
  }
  // Never closed: the libraries behind a presenter keep threads and state to the end.
  void* handle = why.empty() ? dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
  if (handle == nullptr && why.empty()) {
    why = dlerror();
    return nullptr;
  }
  if (handle != nullptr) why = why_not_ours(handle);
  if (why.empty()) return handle;
  why = "cannot use " + text::printable_line(path, text::HighBytes::escaped) + ": " + why;
  return nullptr;
}

}  // namespace

void* presenter_entry(const char* name, const char* entry) {
  const std::string file = std::string("maze_") + name + ".so";
  // Beside the program in its build, in the modules' folder once installed.
  const std::string folder = executable_folder();
  std::string module = folder + file;
  if (access(module.c_str(), F_OK) != 0) module = folder + MAZE_MODULE_DIR "/" + file;
  std::string why;
  void* handle = load_module(module, why);
  void* function = handle != nullptr ? dlsym(handle, entry) : nullptr;
  if (handle != nullptr && function == nullptr) why = dlerror();
  if (function == nullptr) tell_reason(why);
  return function;
}

}  // namespace host::present
