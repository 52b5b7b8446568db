// Files the host writes whole: only where a redirection could write, replaced where allowed.
#include "present/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <mutex>
#include <random>
#include <utility>
#include <vector>

#include "term/fd_io.h"

namespace host::present {
namespace {

// As many links in a chain as the kernel itself follows.
constexpr int MOST_LINKS_FOLLOWED = 40;
// The process file system's type: its links lead to open files and folders, not to names.
constexpr long PROCESS_FILE_SYSTEM = 0x9fa0;
// A temporary is named ".", as much of the target's name as fits, "." and six letters.
constexpr size_t TEMPORARY_LETTERS = 6;
constexpr size_t TEMPORARY_MARKS = 2 + TEMPORARY_LETTERS;
constexpr int TEMPORARY_TRIES = 100;

// The temporaries that exist now, each in its opened folder, so that an ending signal can
// remove them.
struct Temporaries {
  std::mutex guard;
  std::vector<std::pair<int, std::string>> names;
  bool abandoned = false;
};

Temporaries& temporaries() {
  static Temporaries existing;
  return existing;
}

// The names of `path` after the last of `names`, the first name last; a path that ends in
// "/" names its folder, ".".
void push_names(const std::string& path, std::vector<std::string>& names) {
  std::vector<std::string> in_order;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = std::min(path.find('/', start), path.size());
    if (slash > start) in_order.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  if (!path.empty() && path.back() == '/') in_order.emplace_back(".");
  names.insert(names.end(), in_order.rbegin(), in_order.rend());
}

// Where a path's last name is: its folder, opened, and the name in it, with what is there.
struct Place {
  int folder = -1;
  std::string name;
  bool exists = false;
  struct stat status {};
  bool kernel_link = false;  // a link of the process file system, followed by the system itself
};

// A link the system would refuse to follow: in a sticky folder that everyone may write,
// owned neither by us nor by the folder's owner.
bool planted(const struct stat& folder, const struct stat& link) {
  return (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0 &&
         link.st_uid != geteuid() && link.st_uid != folder.st_uid;
}

bool replace_folder(int& folder, int opened) {
  if (opened < 0) return false;
  close(folder);
  folder = opened;
  return true;
}

// What one name of a path led to: the place looked for, the next name, or an error (errno).
enum class Step { reached, go_on, failed };

// A name that is no link: the place when it is the path's last, else the folder to go on in.
Step enter(int& folder, const std::string& name, const struct stat& status, bool last,
           Place& place) {
  if (last) {
    place = {folder, name, true, status, false};
    return Step::reached;
  }
  return replace_folder(folder,
                        openat(folder, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC))
             ? Step::go_on
             : Step::failed;
}

// A link, followed as the system would: its target's names go on the stack of those to look up.
Step follow_link(int& folder, const std::string& name, const struct stat& status, bool last,
                 std::vector<std::string>& names, Place& place) {
  struct stat folder_status {};
  struct statfs file_system {};
  if (fstat(folder, &folder_status) != 0 || fstatfs(folder, &file_system) != 0) return Step::failed;
  if (planted(folder_status, status)) {
    errno = EACCES;
    return Step::failed;
  }
  if (file_system.f_type == PROCESS_FILE_SYSTEM) {
    if (last) {
      place = {folder, name, true, status, true};
      return Step::reached;
    }
    return replace_folder(folder, openat(folder, name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC))
               ? Step::go_on
               : Step::failed;
  }
  std::string target(PATH_MAX, '\0');
  const ssize_t length = readlinkat(folder, name.c_str(), target.data(), target.size());
  if (length <= 0) return Step::failed;
  target.resize(static_cast<size_t>(length));
  if (target.front() == '/' &&
      !replace_folder(folder, ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)))
    return Step::failed;
  push_names(target, names);
  return Step::go_on;
}

// Looks `path` up name by name from descriptors, following links as the system would;
// false with errno set when it cannot be reached.
bool reach(const std::string& path, Place& place) {
  if (path.empty()) {
    errno = ENOENT;
    return false;
  }
  std::vector<std::string> names;
  push_names(path, names);
  int folder = ::open(path.front() == '/' ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return false;
  int links = 0;
  while (!names.empty()) {
    const std::string name = std::move(names.back());
    names.pop_back();
    const bool last = names.empty();
    struct stat status {};
    if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT && last) {
        place.folder = folder;
        place.name = name;
        return true;
      }
      break;
    }
    if (S_ISLNK(status.st_mode) && ++links > MOST_LINKS_FOLLOWED) {
      errno = ELOOP;
      break;
    }
    const Step step = S_ISLNK(status.st_mode)
                          ? follow_link(folder, name, status, last, names, place)
                          : enter(folder, name, status, last, place);
    if (step == Step::reached) return true;
    if (step == Step::failed) break;
  }
  const int error = errno;
  close(folder);
  errno = error;
  return false;
}

// A new file named `name` in `folder`, with the mode any new file gets; its descriptor and
// `temporary`, or -1 with errno set. The name is no longer than the longest the folder accepts.
int create_temporary(int folder, const std::string& name, std::string& temporary) {
  const long longest = fpathconf(folder, _PC_NAME_MAX);
  const size_t room = longest < 0 ? NAME_MAX : static_cast<size_t>(longest);
  const size_t kept = room > TEMPORARY_MARKS ? std::min(name.size(), room - TEMPORARY_MARKS) : 0;
  static constexpr char LETTERS[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device entropy;
  std::uniform_int_distribution<size_t> letter(0, sizeof LETTERS - 2);
  for (int attempt = 0; attempt < TEMPORARY_TRIES; ++attempt) {
    temporary = "." + name.substr(0, kept) + ".";
    for (size_t i = 0; i < TEMPORARY_LETTERS; ++i) temporary += LETTERS[letter(entropy)];
    const int fd =
        openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Whether a rename in `folder` may take the place of a file with `old`'s owner: in a sticky
// folder only that file's owner, the folder's or root may.
bool may_replace(int folder, const struct stat& old) {
  struct stat status {};
  if (fstat(folder, &status) != 0) return false;
  const uid_t us = geteuid();
  return (status.st_mode & S_ISVTX) == 0 || us == 0 || us == old.st_uid || us == status.st_uid;
}

}  // namespace

OutputFile::~OutputFile() { abandon(); }

bool OutputFile::open(const std::string& path, std::string& why) {
  Place place;
  if (!reach(path, place)) {
    why = term::system_error("cannot open it");
    return false;
  }
  folder_ = place.folder;
  name_ = place.name;
  constexpr int WRITING = O_WRONLY | O_CLOEXEC | O_NOCTTY;
  if (place.kernel_link || (place.exists && !S_ISREG(place.status.st_mode))) {
    // A device, a FIFO or a terminal waits for its reader, as for `>`; a name that has become
    // a link since is refused.
    const int fd =
        openat(folder_, name_.c_str(), WRITING | O_TRUNC | (place.kernel_link ? 0 : O_NOFOLLOW));
    return open_in_place(fd, why);
  }
  if (!place.exists) return open_temporary(nullptr, why);
  // The right to write the file itself, as `>` needs it; what has become a FIFO since is not
  // waited for.
  int fd = openat(folder_, name_.c_str(), WRITING | O_NOFOLLOW | O_NONBLOCK);
  struct stat old {};
  if (fd >= 0 && (fstat(fd, &old) != 0 || fcntl(fd, F_SETFL, 0) != 0)) {
    close(fd);
    fd = -1;
  }
  if (fd >= 0 && S_ISREG(old.st_mode) && may_replace(folder_, old)) {
    if (open_temporary(&old, why)) {
      close(fd);
      return true;
    }
    if (!why.empty()) {
      close(fd);
      return false;
    }
  }
  if (fd >= 0 && S_ISREG(old.st_mode) && ftruncate(fd, 0) != 0) {
    why = term::system_error("cannot open it");
    close(fd);
    close_folder();
    return false;
  }
  return open_in_place(fd, why);
}

bool OutputFile::open_in_place(int fd, std::string& why) {
  if (fd < 0) why = term::system_error("cannot open it");
  close_folder();
  return fd >= 0 && adopt(fd, why);
}

bool OutputFile::open_temporary(const struct stat* old, std::string& why) {
  int fd;
  {
    Temporaries& existing = temporaries();
    std::lock_guard lock(existing.guard);
    if (existing.abandoned) {
      why = "the program is ending";
      close_folder();
      return false;
    }
    fd = create_temporary(folder_, name_, temporary_);
    if (fd < 0) {
      temporary_.clear();
      // An existing file in a folder we may not write is written in place.
      if (old != nullptr && (errno == EACCES || errno == EPERM || errno == EROFS)) return false;
      why = term::system_error("cannot create it");
      close_folder();
      return false;
    }
    existing.names.emplace_back(folder_, temporary_);
  }
  // The new file gets the old one's owner, else it is written in place; the mode comes after
  // the owner, whose change clears the set-id bits.
  if (old != nullptr && ((old->st_uid != geteuid() || old->st_gid != getegid()) &&
                         fchown(fd, old->st_uid, old->st_gid) != 0)) {
    close(fd);
    abandon();
    return false;
  }
  if (old != nullptr) fchmod(fd, old->st_mode & 07777);
  return adopt(fd, why);
}

bool OutputFile::open_descriptor(int fd, std::string& why) {
  const int copy = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) {
    why = term::system_error("cannot open it");
    return false;
  }
  return adopt(copy, why);
}

bool OutputFile::adopt(int fd, std::string& why) {
  stream_ = fdopen(fd, "wb");
  if (stream_ != nullptr) return true;
  why = term::system_error("cannot open it");
  close(fd);
  abandon();
  return false;
}

void OutputFile::abandon() {
  std::string ignored;
  finish(false, ignored);
}

void OutputFile::close_folder() {
  if (folder_ >= 0) close(folder_);
  folder_ = -1;
}

bool OutputFile::finish(bool complete, std::string& why) {
  bool written = complete;
  if (stream_ != nullptr) {
    if (std::fflush(stream_) != 0 && written) {
      why = term::system_error("cannot write it");
      written = false;
    }
    if (std::fclose(stream_) != 0 && written) {
      why = term::system_error("cannot close it");
      written = false;
    }
    stream_ = nullptr;
  }
  if (temporary_.empty()) {
    close_folder();
    return written;
  }
  Temporaries& existing = temporaries();
  std::lock_guard lock(existing.guard);
  if (existing.abandoned) {
    // Removed already by the ending.
    why = "the program is ending";
    written = false;
  } else {
    // What has taken the target's place meanwhile and is no regular file is not replaced.
    struct stat now {};
    if (written && fstatat(folder_, name_.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISREG(now.st_mode)) {
      why = "cannot replace it: it is no longer a regular file";
      written = false;
    }
    if (written && renameat(folder_, temporary_.c_str(), folder_, name_.c_str()) != 0) {
      why = term::system_error("cannot rename it into place");
      written = false;
    }
    if (!written) unlinkat(folder_, temporary_.c_str(), 0);
    std::erase(existing.names, std::pair(folder_, temporary_));
  }
  temporary_.clear();
  close_folder();
  return written;
}

void abandon_output_files() {
  Temporaries& existing = temporaries();
  std::lock_guard lock(existing.guard);
  existing.abandoned = true;
  for (const auto& [folder, name] : existing.names) unlinkat(folder, name.c_str(), 0);
  existing.names.clear();
}

}  // namespace host::present
