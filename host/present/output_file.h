// Files the host writes whole: written in place where a redirection would write, else replaced.
#pragma once
#include <cstdio>
#include <string>

namespace host {

// One file being written. A path that leads, through any symbolic links, to something that
// is not a regular file (a device, a FIFO, a terminal) is opened and written in place, as a
// shell's redirection would write it. A regular file or a new name is written to a temporary
// beside the links' target, whose name fits wherever the target's does, and renamed over the
// target once complete: the target keeps its mode and owner, readers see the old file or the
// new one, and a write that fails leaves no file of either name. A hard link to the old file
// keeps the old file.
class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();  // a file never finished is abandoned as a failed one
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // False, with the reason in `why`, when the file cannot be opened.
  bool open(const std::string& path, std::string& why);
  // Writes in place to a copy of the open descriptor `fd`.
  bool open_descriptor(int fd, std::string& why);
  FILE* stream() const { return stream_; }
  // Closes the file. When `complete`, a temporary takes the target's place; otherwise it is
  // removed. False, with the reason in `why`, when closing or the rename fails.
  bool finish(bool complete, std::string& why);

 private:
  bool adopt(int fd, std::string& why);

  FILE* stream_ = nullptr;
  std::string target_;     // the name the temporary replaces; empty when written in place
  std::string temporary_;
};

// For an ending that cannot wait for the writers (a signal): removes every temporary being
// written now, and lets none be created or renamed into place from now on.
void abandon_output_files();

}  // namespace host
