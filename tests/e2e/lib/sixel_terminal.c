// A fake sixel terminal for one run: a pty of its own whose far end answers the question for the
// largest sixel image and types keys, printing the size of every sixel image it is sent.
//
//   sixel_terminal ANSWER DELAY_MS KEYS -- COMMAND [ARG...]
//
// COMMAND runs on the pty's near end, 160 x 50 cells of 10 x 20 pixels. When it asks
// ("ESC [ ? 2 ; 1 S") the terminal answers ANSWER, such as "400;300" for
// "ESC [ ? 2 ; 0 ; 400 ; 300 S", or nothing when ANSWER is "-": the first half at once, the
// rest DELAY_MS later. Then it types KEYS. Each sixel image's raster size is printed as
// "image WIDTH HEIGHT", then "asked N" (how many times it was asked) and "status N" (the
// command's exit status), once the command ends.
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

static const char QUESTION[] = "\x1b[?2;1S";

static void send_all(int fd, const char* bytes, size_t size) {
  while (size > 0) {
    const ssize_t sent = write(fd, bytes, size);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return;
    bytes += sent;
    size -= (size_t)sent;
  }
}

int main(int argc, char** argv) {
  if (argc < 6 || strcmp(argv[4], "--") != 0) {
    fprintf(stderr, "usage: sixel_terminal ANSWER DELAY_MS KEYS -- COMMAND [ARG...]\n");
    return 2;
  }
  const char* answer = argv[1];
  const int delay_ms = atoi(argv[2]);
  const char* keys = argv[3];
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return perror("pty"), 2;
  const struct winsize size = {50, 160, 1600, 1000};
  const pid_t child = fork();
  if (child < 0) return perror("fork"), 2;
  if (child == 0) {
    setsid();
    const int slave = open(ptsname(master), O_RDWR);
    if (slave < 0) _exit(126);
    ioctl(slave, TIOCSCTTY, 0);
    ioctl(slave, TIOCSWINSZ, &size);
    dup2(slave, 0);
    dup2(slave, 1);
    dup2(slave, 2);
    if (slave > 2) close(slave);
    close(master);
    execvp(argv[5], argv + 5);
    _exit(127);
  }
  // Everything the command wrote, to find the question and the images in.
  size_t held = 0, capacity = 1 << 20, looked = 0;
  char* out = malloc(capacity);
  int asked = 0;
  for (;;) {
    if (capacity - held < 65536) out = realloc(out, capacity *= 2);
    if (out == NULL) return 2;
    // A command that has said nothing for a minute waits for what never comes.
    struct pollfd ready = {master, POLLIN, 0};
    if (poll(&ready, 1, 60000) == 0) {
      fprintf(stderr, "sixel_terminal: nothing for a minute, ended\n");
      kill(child, SIGKILL);
    }
    const ssize_t got = read(master, out + held, capacity - held);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;  // EIO: the command and everything it started have closed the pty
    held += (size_t)got;
    // Questions found in what is new (the question is short: look back a little).
    const size_t from = looked > sizeof QUESTION ? looked - sizeof QUESTION : 0;
    for (char* at = memmem(out + from, held - from, QUESTION, sizeof QUESTION - 1); at != NULL;
         at = memmem(at + 1, out + held - (at + 1), QUESTION, sizeof QUESTION - 1)) {
      if ((size_t)(at - out) + sizeof QUESTION - 1 <= looked) continue;
      ++asked;
      if (strcmp(answer, "-") != 0) {
        char reply[64];
        const int length = snprintf(reply, sizeof reply, "\x1b[?2;0;%sS", answer);
        send_all(master, reply, (size_t)length / 2);
        const struct timespec pause = {delay_ms / 1000, (delay_ms % 1000) * 1000000L};
        nanosleep(&pause, NULL);
        send_all(master, reply + length / 2, (size_t)(length - length / 2));
      }
      send_all(master, keys, strlen(keys));
    }
    looked = held;
  }
  // The raster attributes that open each image: "ESC P ... q " 1 ; 1 ; width ; height".
  for (char* at = out; (at = memmem(at, out + held - at, "\x1bP", 2)) != NULL; ++at) {
    char* raster = memmem(at, out + held - at, "q\"1;1;", 6);
    int width = 0, height = 0;
    if (raster != NULL && sscanf(raster + 6, "%d;%d", &width, &height) == 2)
      printf("image %d %d\n", width, height);
  }
  int status = 0;
  waitpid(child, &status, 0);
  printf("asked %d\nstatus %d\n", asked, WIFEXITED(status) ? WEXITSTATUS(status) : 128);
  free(out);
  return 0;
}
