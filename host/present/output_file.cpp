// Files the host writes whole: written in place where a redirection would write, else replaced.
#include "present/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <mutex>
#include <random>
#include <vector>

#include "term/fd_io.h"

namespace host {
namespace {

// As many links in a chain as the kernel itself follows.
constexpr int MOST_LINKS_FOLLOWED = 40;
// A temporary is named ".", as much of the target's name as fits, "." and six letters.
constexpr size_t TEMPORARY_LETTERS = 6;
constexpr size_t TEMPORARY_MARKS = 2 + TEMPORARY_LETTERS;
constexpr int TEMPORARY_TRIES = 100;

// The temporaries that exist now, so that an ending signal can remove them.
struct Temporaries {
  std::mutex guard;
  std::vector<std::string> names;
  bool abandoned = false;
};

Temporaries& temporaries() {
  static Temporaries existing;
  return existing;
}

// The path up to and including its last "/", or nothing.
std::string folder_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Where the path's symbolic links lead: each link read in turn, a relative one from the
// link's own folder, up to a name that is no link or does not exist yet.
std::string follow_links(std::string path) {
  for (int followed = 0; followed < MOST_LINKS_FOLLOWED; ++followed) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    std::string target(PATH_MAX, '\0');
    const ssize_t length = readlink(path.c_str(), target.data(), target.size());
    if (length <= 0) return path;
    target.resize(static_cast<size_t>(length));
    path = target.front() == '/' ? target : folder_of(path).append(target);
  }
  return path;
}

// A new file beside `target`, with the mode any new file gets; its descriptor and `name`, or
// -1 with errno set. The name is no longer than the longest the folder accepts.
int create_temporary(const std::string& target, std::string& name) {
  const std::string folder = folder_of(target);
  const std::string base = target.substr(folder.size());
  const long longest = pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  const size_t room = longest < 0 ? NAME_MAX : static_cast<size_t>(longest);
  const size_t kept = room > TEMPORARY_MARKS ? std::min(base.size(), room - TEMPORARY_MARKS) : 0;
  static constexpr char LETTERS[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device entropy;
  std::uniform_int_distribution<size_t> letter(0, sizeof LETTERS - 2);
  for (int attempt = 0; attempt < TEMPORARY_TRIES; ++attempt) {
    name = folder + "." + base.substr(0, kept) + ".";
    for (size_t i = 0; i < TEMPORARY_LETTERS; ++i) name += LETTERS[letter(entropy)];
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

OutputFile::~OutputFile() {
  std::string ignored;
  finish(false, ignored);
}

bool OutputFile::open(const std::string& path, std::string& why) {
  struct stat reached {};
  const bool exists = ::stat(path.c_str(), &reached) == 0;
  if ((exists && !S_ISREG(reached.st_mode)) || path.empty() || path.back() == '/') {
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
      why = system_error("cannot open it");
      return false;
    }
    return adopt(fd, why);
  }

  const std::string target = follow_links(path);
  struct stat old {};
  const bool replacing = lstat(target.c_str(), &old) == 0;
  if (replacing && S_ISLNK(old.st_mode)) {
    errno = ELOOP;
    why = system_error("cannot follow its links");
    return false;
  }
  int fd;
  {
    Temporaries& existing = temporaries();
    std::lock_guard lock(existing.guard);
    if (existing.abandoned) {
      why = "the program is ending";
      return false;
    }
    fd = create_temporary(target, temporary_);
    if (fd < 0) {
      why = system_error("cannot create a file beside it");
      temporary_.clear();
      return false;
    }
    existing.names.push_back(temporary_);
  }
  target_ = target;
  if (replacing) {
    // Root gives the new file to the old one's owner; anyone else owns it, as any file they
    // create, and then without set-id bits. The mode comes after the owner, whose change
    // clears those bits.
    const bool owner_kept = fchown(fd, old.st_uid, old.st_gid) == 0;
    fchmod(fd, old.st_mode & (owner_kept ? 07777 : 0777));
  }
  return adopt(fd, why);
}

bool OutputFile::open_descriptor(int fd, std::string& why) {
  const int copy = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) {
    why = system_error("cannot open it");
    return false;
  }
  return adopt(copy, why);
}

bool OutputFile::adopt(int fd, std::string& why) {
  stream_ = fdopen(fd, "wb");
  if (stream_ != nullptr) return true;
  why = system_error("cannot open it");
  close(fd);
  std::string ignored;
  finish(false, ignored);
  return false;
}

bool OutputFile::finish(bool complete, std::string& why) {
  bool written = complete;
  if (stream_ != nullptr) {
    if (std::fflush(stream_) != 0 && written) {
      why = system_error("cannot write it");
      written = false;
    }
    if (std::fclose(stream_) != 0 && written) {
      why = system_error("cannot close it");
      written = false;
    }
    stream_ = nullptr;
  }
  if (temporary_.empty()) return written;
  Temporaries& existing = temporaries();
  std::lock_guard lock(existing.guard);
  if (existing.abandoned) {
    // Removed already by the ending.
    why = "the program is ending";
    written = false;
  } else {
    if (written && std::rename(temporary_.c_str(), target_.c_str()) != 0) {
      why = system_error("cannot rename it into place");
      written = false;
    }
    if (!written) unlink(temporary_.c_str());
    std::erase(existing.names, temporary_);
  }
  temporary_.clear();
  target_.clear();
  return written;
}

void abandon_output_files() {
  Temporaries& existing = temporaries();
  std::lock_guard lock(existing.guard);
  existing.abandoned = true;
  for (const std::string& name : existing.names) unlink(name.c_str());
  existing.names.clear();
}

}  // namespace host
