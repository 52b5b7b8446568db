// A part of the machine as the services reach it: the one installed, else the process's own.
#pragma once
#include <atomic>
#include <utility>

namespace host::slots {

// The part of type Part that the machine living now has installed; a process that builds
// no machine (maze-print, the benchmarks, the tools) gets one of its own, made from
// `own_arguments` at its first use. Installing is atomic, but it does not keep the old part
// alive: a machine is replaced only once every thread that reaches its parts has ended (the
// session's and the program's) or is the replacing thread itself.
template <typename Part, auto... own_arguments>
class Installed {
 public:
  constexpr Installed() = default;
  Installed(const Installed&) = delete;
  Installed& operator=(const Installed&) = delete;

  Part& get() {
    if (Part* const installed = installed_.load(std::memory_order_acquire)) return *installed;
    return own();
  }
  // Installs `part` (nullptr: none, so the process's own again) and gives back what was
  // installed before.
  Part* install(Part* part) { return installed_.exchange(part, std::memory_order_acq_rel); }

 private:
  // Out of line, so that the spinner's and the keys' every reach of a part installed stays a
  // load and a test.
  [[gnu::noinline]] static Part& own() {
    static Part part(own_arguments...);
    return part;
  }

  std::atomic<Part*> installed_{nullptr};
};

// A machine's own part of type Part, installed through `install` (which gives back what was
// installed before) while it lives, and what was installed before given back at its end.
template <typename Part, Part* (*install)(Part*)>
class Fitted {
 public:
  template <typename... Arguments>
  explicit Fitted(Arguments&&... arguments)
      : part_(std::forward<Arguments>(arguments)...), before_(install(&part_)) {}
  ~Fitted() { install(before_); }
  Fitted(const Fitted&) = delete;
  Fitted& operator=(const Fitted&) = delete;

 private:
  Part part_;
  Part* const before_;
};

}  // namespace host::slots
