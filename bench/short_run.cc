// Times short runs of a program as a user pays for them: from its start to
// its exit, with standard input from /dev/null (so a menu program shows its
// first screen, meets the end of its input and stops), standard output on a
// pipe that this program drains and standard error on /dev/null.
//   short_run RUNS COMMAND [ARGUMENTS...]
// Prints the median and the fastest time in microseconds.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace {

double one_run(char** command) {
  int out[2];
  if (pipe(out) != 0) {
    std::perror("short_run: pipe");
    std::exit(2);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, out[0]);

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (int e = posix_spawnp(&pid, command[0], &actions, nullptr, command, environ); e != 0) {
    std::fprintf(stderr, "short_run: %s: %s\n", command[0], std::strerror(e));
    std::exit(2);
  }
  close(out[1]);
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
  }
  while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
  const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
  close(out[0]);
  posix_spawn_file_actions_destroy(&actions);
  return took.count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: short_run RUNS COMMAND [ARGUMENTS...]\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) times.push_back(one_run(argv + 2));
  std::sort(times.begin(), times.end());
  std::printf("%.1f %.1f\n", times[times.size() / 2], times.front());
  return 0;
}
