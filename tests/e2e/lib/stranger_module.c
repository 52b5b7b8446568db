/* Test fixture: a presenter's module that is not this build's own. It carries the mark
   STAMP_INTERFACE and STAMP_VERSION when STAMP_VERSION is defined, and the window's entry when
   WITH_ENTRY is; loading it marks the file $MODULE_MARK.loaded, calling its entry marks
   $MODULE_MARK.called and ends the process. */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

static void mark(const char* what) {
  const char* mark = getenv("MODULE_MARK");
  if (mark == NULL) return;
  char name[4096];
  snprintf(name, sizeof name, "%s.%s", mark, what);
  close(open(name, O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
}

#ifdef STAMP_VERSION
struct stamp {
  int interface;
  char version[32];
};
const struct stamp maze_module_stamp = {STAMP_INTERFACE, STAMP_VERSION};
#endif

__attribute__((constructor)) static void loaded(void) { mark("loaded"); }

#ifdef WITH_ENTRY
void* maze_open_window(void) {
  mark("called");
  abort();
}
#endif
