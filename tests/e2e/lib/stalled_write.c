/* Test fixture, preloaded into the program: the first write to a file other than the standard
   streams marks the file $STALL_MARK and then stalls for a minute, or until the file
   $STALL_RELEASE exists, so that a test can end the program or change the file's place
   while the file is half written. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

size_t fwrite(const void* data, size_t size, size_t count, FILE* stream) {
  static size_t (*real_fwrite)(const void*, size_t, size_t, FILE*);
  static int stalled;
  if (real_fwrite == NULL)
    real_fwrite = (size_t(*)(const void*, size_t, size_t, FILE*))dlsym(RTLD_NEXT, "fwrite");
  const char* mark = getenv("STALL_MARK");
  if (!stalled && mark != NULL && stream != stdout && stream != stderr) {
    stalled = 1;
    close(open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    const char* release = getenv("STALL_RELEASE");
    if (release != NULL) {
      struct timespec moment = {0, 10000000};
      for (int waited = 0; waited < 6000 && access(release, F_OK) != 0; ++waited)
        nanosleep(&moment, NULL);
    } else {
      struct timespec rest = {60, 0};
      while (nanosleep(&rest, &rest) != 0 && errno == EINTR) {
      }
    }
  }
  return real_fwrite(data, size, count, stream);
}
