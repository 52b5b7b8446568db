// Files the host writes whole: only where a redirection could write, replaced where allowed.
#pragma once
#include <sys/stat.h>

#include <cstdio>
#include <string>

namespace host::present {

// One file being written, where and as the shell's `>` could write it. The path is looked up
// once, name by name, on descriptors: its symbolic links are followed as the system follows
// them for a redirection (not a link that a stranger planted in a sticky folder everyone may
// write), and a file `>` may not write is refused with its reason. Something that is not a
// regular file (a device, a FIFO, a terminal), or a file in a folder we may not write, or
// one whose owner a new file could not keep, is written in place. Otherwise a new name or a
// regular file is written to a temporary beside it in the same opened folder, whose name
// fits wherever the target's does, and renamed over the target once complete, unless the
// target has meanwhile become something else than a regular file: the target keeps its mode
// and owner, readers see the old file or the new one, and a write that fails leaves no file
// of either name. A hard link to the old file keeps the old file.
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
  bool open_in_place(int fd, std::string& why);
  // Whether a temporary beside the target was made and will replace it: false with `why`
  // empty where the target is to be written in place instead.
  bool open_temporary(const struct stat* old, std::string& why);
  // Finishes the file as a failed one, whatever the reason.
  void abandon();
  void close_folder();

  FILE* stream_ = nullptr;
  int folder_ = -1;        // the target's opened folder, while a temporary waits in it
  std::string name_;       // the target's name in that folder
  std::string temporary_;  // the temporary's name there; empty when written in place
};

// For an ending that cannot wait for the writers (a signal): removes every temporary being
// written now, and lets none be created or renamed into place from now on.
void abandon_output_files();

}  // namespace host::present
