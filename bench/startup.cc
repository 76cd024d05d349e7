// Measures how long a program takes from its start to its first prompt:
//   startup RUNS PROMPT COMMAND [ARGUMENTS...]
// starts the command RUNS times with standard input on a pipe that stays
// open (so the program waits at its first read) and times each run until
// PROMPT has come through its standard output; then closes its input and
// waits for its end (its standard error goes to /dev/null). Prints the
// median and the fastest time in microseconds.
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
#include <string>
#include <vector>

extern char** environ;

namespace {

double one_run(const std::string& prompt, char** command) {
  int in[2];
  int out[2];
  if (pipe(in) != 0 || pipe(out) != 0) {
    std::perror("startup: pipe");
    std::exit(2);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, in[1]);
  posix_spawn_file_actions_addclose(&actions, out[0]);

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (int e = posix_spawnp(&pid, command[0], &actions, nullptr, command, environ); e != 0) {
    std::fprintf(stderr, "startup: %s: %s\n", command[0], std::strerror(e));
    std::exit(2);
  }
  close(in[0]);
  close(out[1]);
  std::string seen;
  char buffer[1 << 16];
  double micros = -1;
  for (;;) {
    ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    seen.append(buffer, static_cast<std::size_t>(n));
    if (micros < 0 && seen.find(prompt) != std::string::npos) {
      const std::chrono::duration<double, std::micro> d = std::chrono::steady_clock::now() - start;
      micros = d.count();
      close(in[1]);  // the program's read finds the end of its input
      in[1] = -1;
    }
  }
  if (in[1] >= 0) close(in[1]);
  close(out[0]);
  waitpid(pid, nullptr, 0);
  posix_spawn_file_actions_destroy(&actions);
  if (micros < 0) {
    std::fprintf(stderr, "startup: %s never printed the prompt\n", command[0]);
    std::exit(1);
  }
  return micros;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: startup RUNS PROMPT COMMAND [ARGUMENTS...]\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const std::string prompt = argv[2];
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) times.push_back(one_run(prompt, argv + 3));
  std::sort(times.begin(), times.end());
  std::printf("%.1f %.1f\n", times[times.size() / 2], times.front());
  return 0;
}
