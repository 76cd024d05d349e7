// Runs a command with standard input from a file and its standard output
// through a pipe that this program reads and discards, and reports the wall
// time until the command has ended and the pipe is drained, the bytes that
// came through, the command's peak resident memory and its CPU time:
//   pipetime INPUT COMMAND [ARGUMENTS...]
// prints "seconds bytes peak_kib cpu_seconds exit_status". Running `cat FILE`
// through it gives the floor for a program whose output FILE holds.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: pipetime INPUT COMMAND [ARGUMENTS...]\n");
    return 2;
  }
  const int in = open(argv[1], O_RDONLY);
  const int null = open("/dev/null", O_WRONLY);
  int out[2];
  if (in < 0 || null < 0 || pipe(out) != 0) {
    std::fprintf(stderr, "pipetime: %s: %s\n", argv[1], std::strerror(errno));
    return 2;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, null, 2);
  posix_spawn_file_actions_addclose(&actions, out[0]);

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (int e = posix_spawnp(&pid, argv[2], &actions, nullptr, argv + 2, environ); e != 0) {
    std::fprintf(stderr, "pipetime: %s: %s\n", argv[2], std::strerror(e));
    return 2;
  }
  close(out[1]);
  static char buffer[1 << 17];
  unsigned long long bytes = 0;
  for (;;) {
    ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes += static_cast<unsigned long long>(n);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  std::printf("%.6f %llu %ld %.6f %d\n", wall.count(), bytes, usage.ru_maxrss, cpu,
              WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  return 0;
}
