// Runs deliverables under a pseudo-terminal, as a user at a terminal would:
// each input line is typed only once the prompt of the read that takes it is
// on the screen. A program that holds its prompt back until after the read
// leaves the test waiting for it in vain, and the timeout fails the test. In
// the end the screen must read exactly as the walk's transcript.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Generous: the time a prompt may take to appear on a loaded machine. The
// test never measures speed; it only needs the prompt to come at all.
constexpr std::chrono::seconds kTimeout{10};

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A program running on the slave side of a pty. The terminal echoes nothing
// and passes output through unchanged, so the screen holds the program's
// bytes only; input is line-buffered as at a real terminal. Standard error
// goes to a pipe of its own.
class Terminal {
 public:
  explicit Terminal(const std::string& program) {
    int slave = -1;
    if (openpty(&master_, &slave, nullptr, nullptr, nullptr) != 0) {
      ADD_FAILURE() << "openpty: " << std::strerror(errno);
      return;
    }
    termios mode{};
    tcgetattr(slave, &mode);
    mode.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
    mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tcsetattr(slave, TCSANOW, &mode);
    int err[2];
    if (pipe(err) != 0) {
      ADD_FAILURE() << "pipe: " << std::strerror(errno);
      return;
    }
    pid_ = fork();
    if (pid_ == 0) {
      setsid();
      ioctl(slave, TIOCSCTTY, 0);
      dup2(slave, 0);
      dup2(slave, 1);
      dup2(err[1], 2);
      close(master_);
      close(slave);
      close(err[0]);
      close(err[1]);
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(slave);
    close(err[1]);
    err_ = err[0];
  }

  ~Terminal() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    if (err_ >= 0) close(err_);
  }

  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Takes the program's output until `done` holds for the screen. False
  // when the time runs out or the program closes the terminal first.
  bool wait_until(const std::function<bool(const std::string&)>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kTimeout;
    while (!done(screen_)) {
      if (!take_output(deadline)) return false;
    }
    return true;
  }

  void type(std::string_view text) {
    while (!text.empty()) {
      ssize_t n = write(master_, text.data(), text.size());
      if (n < 0 && errno == EINTR) continue;
      ASSERT_GT(n, 0) << "write to the terminal: " << std::strerror(errno);
      text.remove_prefix(static_cast<std::size_t>(n));
    }
  }

  // The end-of-file key at the start of a line: the program's next read
  // finds the end of its input.
  void type_end() {
    termios mode{};
    tcgetattr(master_, &mode);
    type(std::string(1, static_cast<char>(mode.c_cc[VEOF])));
  }

  // Takes the rest of the output and waits for the end of the program.
  // Returns its exit status, or -1 when it does not end in time.
  int wait_exit() {
    const auto deadline = std::chrono::steady_clock::now() + kTimeout;
    while (take_output(deadline)) {
    }
    for (;;) {
      int status = 0;
      pid_t r = waitpid(pid_, &status, WNOHANG);
      if (r == pid_) {
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      if (std::chrono::steady_clock::now() > deadline) return -1;
      usleep(10000);
    }
  }

  const std::string& screen() const { return screen_; }

  // Standard error, once the program has ended.
  std::string errors() {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(err_, buffer, sizeof buffer)) != 0;) {
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) break;
      text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
  }

 private:
  // Waits for output up to the deadline and appends it to the screen. False
  // at the deadline and once the program has closed the terminal.
  bool take_output(std::chrono::steady_clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{master_, POLLIN, 0};
    int r = poll(&p, 1, static_cast<int>(left.count()));
    if (r < 0 && errno == EINTR) return true;
    if (r <= 0) return false;
    char buffer[4096];
    ssize_t n = read(master_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) return true;
    if (n <= 0) return false;  // EIO: the slave side is closed
    screen_.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  int master_ = -1;
  int err_ = -1;
  pid_t pid_ = -1;
  bool exited_ = false;
  std::string screen_;
};

// The record-format program reads after each prompt line and after the
// header line of a return entry that makes a pause read; one read takes one
// line that holds an item.
std::size_t record_format_reads(const std::string& screen) {
  std::size_t reads = 0;
  std::istringstream lines(screen);
  for (std::string line; std::getline(lines, line);) {
    if (lines.eof()) break;  // not yet a whole line
    const bool prompt = line.size() == 19 && line.compare(7, 12, " (00..99) = ") == 0;
    const bool pause = line == " Menu: K1.99.xx.xx.xx " ||
                       (line.size() == 22 && line.compare(0, 14, " Menu: K1.00.0") == 0 &&
                        line.compare(15, 7, ".99.xx ") == 0);
    if (prompt || pause) ++reads;
  }
  return reads;
}

std::size_t record_format_items(const std::string& line) {
  return line.find_first_not_of(" \t\r") == std::string::npos ? 0 : 1;
}

std::string tail(const std::string& screen) {
  return screen.substr(screen.size() - std::min<std::size_t>(screen.size(), 400));
}

// The stream-format program reads after each menu prompt and each prompt of
// its closing dialog, none of which ends its line; several items may be typed
// on one line, and the program waits only when it has taken them all.
std::size_t stream_format_reads(const std::string& screen) {
  std::size_t reads = 0;
  for (std::string_view prompt : {" (00..99) = ", " Text Eingabe = ", " Nun  Beenden = "}) {
    for (std::size_t at = screen.find(prompt); at != std::string::npos;
         at = screen.find(prompt, at + 1)) {
      ++reads;
    }
  }
  return reads;
}

std::size_t stream_format_items(const std::string& line) {
  std::istringstream words(line);
  std::size_t items = 0;
  for (std::string word; words >> word;) ++items;
  return items;
}

struct Walk {
  std::string program;
  std::string base;  // the walk's files without their extension
  std::function<std::size_t(const std::string&)> reads_on_screen;
  std::function<std::size_t(const std::string&)> items_on_line;
  bool reads_at_end;  // the program still reads after the walk's input
  int status;
};

// Types the walk's input line by line, each once every read before it has
// shown its prompt, then the end of input where the program still reads;
// then compares screen, standard error and exit status with the walk.
void run_walk(const Walk& walk) {
  Terminal terminal(walk.program);
  std::istringstream input(read_file(walk.base + ".in"));
  std::size_t items = 0;
  std::size_t typed = 0;
  for (std::string line; std::getline(input, line); ++typed) {
    const std::size_t wanted = items + 1;
    ASSERT_TRUE(terminal.wait_until([&](const std::string& screen) {
      return walk.reads_on_screen(screen) >= wanted;
    })) << "no prompt for read "
        << wanted << " before input line " << typed + 1 << " \"" << line << "\"; the screen ends:\n"
        << tail(terminal.screen());
    terminal.type(line + "\n");
    items += walk.items_on_line(line);
  }
  if (walk.reads_at_end) {
    EXPECT_TRUE(terminal.wait_until([&](const std::string& screen) {
      return walk.reads_on_screen(screen) >= items + 1;
    })) << "no prompt for the read after the last input line";
    terminal.type_end();
  }
  EXPECT_EQ(terminal.wait_exit(), walk.status);
  EXPECT_EQ(terminal.screen(), read_file(walk.base + ".out"));
  const bool err = static_cast<bool>(std::ifstream(walk.base + ".err"));
  EXPECT_EQ(terminal.errors(), err ? read_file(walk.base + ".err") : "");
}

TEST(Pty, RecordFormatPromptsComeBeforeEachRead) {
  for (const char* name : {"module_k1m03a", "level1_codes"}) {
    SCOPED_TRACE(name);
    run_walk({TORVMAIN_PROGRAM, std::string(WALKS_DIR) + "/torvmain/" + name, record_format_reads,
              record_format_items, true, 2});
  }
}

TEST(Pty, StreamFormatPromptsComeBeforeEachWaitTypeAheadIncluded) {
  for (const char* name : {"typeahead_module", "module_k1m03a"}) {
    SCOPED_TRACE(name);
    run_walk({MELQMAIN_PROGRAM, std::string(WALKS_DIR) + "/melqmain/" + name, stream_format_reads,
              stream_format_items, false, 0});
  }
}

}  // namespace
