// Whole runs of the deliverables and the routines drivers on real file
// descriptors that the test sets up before exec: standard output full,
// closed, a pipe whose reader goes away or a non-blocking pipe read slowly;
// standard input a directory, closed, /dev/zero, a non-blocking pipe fed in
// pieces or a terminal that hangs up while the program waits in the middle of
// an item; standard error full. Each row checks the exact standard error, the
// exit status and, where it matters, standard output byte for byte against
// the walks' transcripts. Last, each program runs under every limit of its
// address space up to one it needs no more than.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A run still going after this long is killed and fails. No row measures
// speed: the limit only turns a hang into a failure.
constexpr std::chrono::seconds kTimeLimit{20};

enum class Family { kTorvmain, kMelqmain, kTorvRoutines, kMelqRoutines };

struct Deliverable {
  Family family;
  const char* name;  // the target; walks/<name>/ holds its own transcripts
  const char* path;
};

const Deliverable kDeliverables[] = {
    {Family::kTorvmain, "torvmain-300701", PROGRAM_torvmain_300701},
    {Family::kTorvmain, "torvmain-300102", PROGRAM_torvmain_300102},
    {Family::kMelqmain, "melqmain-200701", PROGRAM_melqmain_200701},
    {Family::kMelqmain, "melqmain-201302", PROGRAM_melqmain_201302},
    {Family::kTorvRoutines, "torv-routines", PROGRAM_torv_routines},
    {Family::kMelqRoutines, "melq-routines-200701", PROGRAM_melq_routines_200701},
    {Family::kMelqRoutines, "melq-routines-201302", PROGRAM_melq_routines_201302},
};

// The name at the head of the program's messages.
std::string message_name(const Deliverable& d) {
  switch (d.family) {
    case Family::kTorvmain: return "TORVMAIN";
    case Family::kMelqmain: return "MELQMAIN";
    default: return d.name;
  }
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string walk_file(const std::string& name) {
  return std::string(WALKS_DIR) + "/" + name;
}

// A walk's file that may be missing: a missing NAME.in is an empty input, a
// missing NAME.err an empty standard error.
std::string file_or_empty(const std::string& path) {
  return std::ifstream(path) ? read_file(path) : "";
}

// A walk's expected standard error: a line "[usage]" stands for the lines
// of usage.txt in the same folder.
std::string walk_errors(const std::string& base) {
  std::string text = file_or_empty(base + ".err");
  const std::size_t at = text.find("[usage]\n");
  if (at != std::string::npos && (at == 0 || text[at - 1] == '\n')) {
    const std::string folder = base.substr(0, base.rfind('/'));
    text.replace(at, 8, read_file(folder + "/usage.txt"));
  }
  return text;
}

// The text through the first `end` of `text` replaced by the text through
// the first `end` of `own`.
std::string swap_head(const std::string& text, const std::string& own, const std::string& end) {
  const std::size_t at = text.find(end);
  const std::size_t own_at = own.find(end);
  if (at == std::string::npos) return text;
  EXPECT_NE(own_at, std::string::npos) << "no \"" << end << "\" in the deliverable's transcript";
  return own.substr(0, own_at + end.size()) + text.substr(at + end.size());
}

// A transcript of walks/<program>/ was made on one deliverable, and its
// start-up lines name that deliverable's profile. On deliverable d those
// lines read as in d's own transcripts; the rest is the same.
std::string as_on(const Deliverable& d, const std::string& out) {
  const std::string own = walk_file(d.name) + "/";
  switch (d.family) {
    case Family::kTorvmain:
    case Family::kMelqmain:
      return swap_head(out, read_file(own + "startup.out"), " K1MEN1 (00..99) = ");
    case Family::kMelqRoutines:
      return swap_head(out, read_file(own + "rn1fun_high_byte.out"), "\n");
    case Family::kTorvRoutines: break;
  }
  return out;
}

// What the child's descriptors 0, 1 and 2 are.
enum class In {
  kFile,         // the input, in a file
  kDirectory,    // "/"
  kClosed,       //
  kZero,         // /dev/zero
  kPipeInBits,   // a non-blocking pipe, fed a few bytes at a time with pauses
  kTerminalGone  // a raw terminal holding the input, hung up once the program waits
};
enum class Out {
  kPipe,
  kFull,          // /dev/full
  kClosed,        //
  kSlowPipe,      // a small non-blocking pipe, read a little at a time with pauses
  kReaderLeaves,  // a pipe closed by its reader after a few KiB, SIGPIPE ignored
  kNoReader       // a pipe closed by its reader at once, SIGPIPE ignored
};
enum class Err { kPipe, kFull };

constexpr int kWalkStatus = -1;

// What a row runs: the deliverables of one family with these arguments and
// the input of walks/<walk>.in (or `input`). Standard output, where the test
// reads all of it, must be the walk's .out up to and including its first
// `through` (all of it when `through` is ""). Under In::kTerminalGone the
// terminal hangs up once standard output ends with `through`.
struct Program {
  Family family;
  std::vector<std::string> args{};
  std::string walk{};  // with .out, .in, .err and .status beside it where it needs them
  std::optional<std::string> input{};
  std::string through{};
};

// A setup and its result: the exit status (kWalkStatus: the walk's) and
// standard error, "<NAME>: <error>\n" (nothing for "", the walk's .err
// without an error).
struct Case {
  const char* label;
  In in = In::kFile;
  Out out = Out::kPipe;
  Err err = Err::kPipe;
  int status = kWalkStatus;
  std::optional<std::string> error{};
  std::vector<Program> programs{};
};

struct Result {
  bool ended = false;  // within the time limit
  int status = -1;
  std::string out, err;
};

class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() { reset(); }
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept {
    reset();
    fd_ = std::exchange(other.fd_, -1);
    return *this;
  }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  void reset() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

// A pipe; both ends close on exec, the child's end is put in place by dup2.
std::pair<Fd, Fd> make_pipe() {
  int p[2];
  EXPECT_EQ(pipe2(p, O_CLOEXEC), 0) << std::strerror(errno);
  return {Fd(p[0]), Fd(p[1])};
}

void set_nonblocking(const Fd& fd) {
  EXPECT_EQ(fcntl(fd.get(), F_SETFL, fcntl(fd.get(), F_GETFL) | O_NONBLOCK), 0);
}

void write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    ASSERT_GT(n, 0) << std::strerror(errno);
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Waits until the process sleeps (in its read, where the test calls this)
// or has ended.
void wait_asleep(pid_t pid, Clock::time_point deadline) {
  const std::string stat = "/proc/" + std::to_string(pid) + "/stat";
  while (Clock::now() < deadline) {
    const std::string text = read_file(stat);
    const std::size_t at = text.rfind(") ");
    if (at == std::string::npos || at + 2 >= text.size()) return;
    if (text[at + 2] == 'S' || text[at + 2] == 'Z') return;
    std::this_thread::sleep_for(milliseconds(1));
  }
}

bool ends_with(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Runs the program on descriptors set up as `c` says, the test taking its
// output (and feeding its input, for a pipe) as it comes, until the program
// ends or the time limit kills it.
// `address_space`, when given, limits the program's address space.
Result run(const Deliverable& d, const Case& c, const Program& what, const std::string& input,
           std::optional<rlim_t> address_space = std::nullopt) {
  signal(SIGPIPE, SIG_IGN);  // a program that stops early leaves its input pipe without a reader
  Fd child_in, child_out, child_err;
  Fd feed, master, out, err;
  switch (c.in) {
    case In::kFile:
      child_in = Fd(memfd_create("input", MFD_CLOEXEC));
      write_all(child_in.get(), input);
      lseek(child_in.get(), 0, SEEK_SET);
      break;
    case In::kDirectory: child_in = Fd(open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC)); break;
    case In::kClosed: break;
    case In::kZero: child_in = Fd(open("/dev/zero", O_RDONLY | O_CLOEXEC)); break;
    case In::kPipeInBits:
      std::tie(child_in, feed) = make_pipe();
      set_nonblocking(child_in);
      break;
    case In::kTerminalGone: {
      int m = -1, s = -1;
      EXPECT_EQ(openpty(&m, &s, nullptr, nullptr, nullptr), 0) << std::strerror(errno);
      master = Fd(m);
      child_in = Fd(s);
      // The child must hold no copy of the master, or closing it hangs
      // nothing up.
      fcntl(m, F_SETFD, FD_CLOEXEC);
      fcntl(s, F_SETFD, FD_CLOEXEC);
      termios mode{};
      tcgetattr(s, &mode);
      cfmakeraw(&mode);  // no echo; a read takes what has been typed
      tcsetattr(s, TCSANOW, &mode);
      write_all(m, input);
      break;
    }
  }
  switch (c.out) {
    case Out::kPipe:
    case Out::kReaderLeaves:
    case Out::kNoReader: std::tie(out, child_out) = make_pipe(); break;
    case Out::kSlowPipe:
      std::tie(out, child_out) = make_pipe();
      // One page: the pipe is full many times over in any walk.
      EXPECT_GE(fcntl(out.get(), F_SETPIPE_SZ, 4096), 0) << std::strerror(errno);
      set_nonblocking(child_out);
      break;
    case Out::kFull: child_out = Fd(open("/dev/full", O_WRONLY | O_CLOEXEC)); break;
    case Out::kClosed: break;
  }
  if (c.err == Err::kFull) {
    child_err = Fd(open("/dev/full", O_WRONLY | O_CLOEXEC));
  } else {
    std::tie(err, child_err) = make_pipe();
  }
  const bool ignore_sigpipe = c.out == Out::kReaderLeaves || c.out == Out::kNoReader;
  // Closed before the program starts: closed after, it might take a short
  // output before its reader is gone.
  if (c.out == Out::kNoReader) out.reset();

  std::vector<std::string> args{d.path};
  args.insert(args.end(), what.args.begin(), what.args.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  Result result;
  const pid_t pid = fork();
  if (pid < 0) {
    ADD_FAILURE() << "fork: " << std::strerror(errno);
    return result;
  }
  if (pid == 0) {
    const int wanted[3] = {child_in.get(), child_out.get(), child_err.get()};
    for (int fd = 0; fd < 3; ++fd) {
      if (wanted[fd] < 0) {
        close(fd);
      } else {
        dup2(wanted[fd], fd);
      }
    }
    signal(SIGPIPE, ignore_sigpipe ? SIG_IGN : SIG_DFL);  // SIG_IGN survives exec
    if (address_space) {
      const rlimit limit{*address_space, *address_space};
      setrlimit(RLIMIT_AS, &limit);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  child_in.reset();
  child_out.reset();
  child_err.reset();

  const auto deadline = Clock::now() + kTimeLimit;
  std::size_t fed = 0;
  auto next_bit = Clock::now();
  while ((out || err || feed) && Clock::now() < deadline) {
    // On Linux a read of the slave that waits when the master closes fails
    // with EIO; one that begins after it finds the end of the input, and
    // the bytes not yet read are lost. So the terminal hangs up only once
    // the program waits in its read.
    if (master && ends_with(result.out, what.through)) {
      wait_asleep(pid, deadline);
      master.reset();
    }
    std::vector<pollfd> ready;
    if (out) ready.push_back({out.get(), POLLIN, 0});
    if (err) ready.push_back({err.get(), POLLIN, 0});
    auto wake = deadline;
    if (feed) {
      if (Clock::now() >= next_bit) ready.push_back({feed.get(), POLLOUT, 0});
      wake = std::min(wake, next_bit);
    }
    const auto left = std::chrono::ceil<milliseconds>(wake - Clock::now());
    if (poll(ready.data(), ready.size(), static_cast<int>(std::max<long>(left.count(), 0))) < 0) {
      if (errno == EINTR) continue;
      ADD_FAILURE() << "poll: " << std::strerror(errno);
      break;
    }
    for (const pollfd& p : ready) {
      if (p.revents == 0) continue;
      if (p.fd == feed.get()) {
        const std::size_t bit = std::min<std::size_t>(16, input.size() - fed);
        const ssize_t n = write(feed.get(), input.data() + fed, bit);
        if (n > 0) fed += static_cast<std::size_t>(n);
        if ((n < 0 && errno != EINTR) || fed == input.size()) feed.reset();
        next_bit = Clock::now() + milliseconds(1);
        continue;
      }
      const bool slow = p.fd == out.get() && c.out == Out::kSlowPipe;
      char buffer[65536];
      const ssize_t n = read(p.fd, buffer, slow ? 512 : sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      Fd& from = p.fd == out.get() ? out : err;
      if (n <= 0) {
        from.reset();
        continue;
      }
      (p.fd == out.get() ? result.out : result.err).append(buffer, static_cast<std::size_t>(n));
      if (slow) std::this_thread::sleep_for(milliseconds(1));
      if (p.fd == out.get() && c.out == Out::kReaderLeaves && result.out.size() >= 4096) {
        out.reset();
      }
    }
  }

  int status = 0;
  for (;;) {
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) break;
    if (r < 0 || Clock::now() >= deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      return result;
    }
    std::this_thread::sleep_for(milliseconds(1));
  }
  result.ended = true;
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

::testing::AssertionResult same_bytes(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  const std::size_t at = static_cast<std::size_t>(
      std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first -
      actual.begin());
  return ::testing::AssertionFailure()
         << "standard output differs at byte " << at << " of " << actual.size() << " (expected "
         << expected.size() << ")\n  actual:   " << ::testing::PrintToString(actual.substr(at, 80))
         << "\n  expected: " << ::testing::PrintToString(expected.substr(at, 80));
}

// A walk ends with its NAME.status, else as every walk of its program: the
// record-format program at its error stop, the others normally.
int walk_status(const Deliverable& d, const std::string& base) {
  if (std::ifstream(base + ".status")) return std::stoi(read_file(base + ".status"));
  return d.family == Family::kTorvmain ? 2 : 0;
}

struct Row {
  const Case* c;
  const Program* program;
  const Deliverable* d;
};

void PrintTo(const Row& row, std::ostream* os) {
  *os << row.c->label << " on " << row.d->name;
}

class Io : public ::testing::TestWithParam<Row> {};

TEST_P(Io, Run) {
  const Case& c = *GetParam().c;
  const Program& what = *GetParam().program;
  const Deliverable& d = *GetParam().d;
  const std::string base = walk_file(what.walk);
  std::string input = what.input.value_or("");
  if (!what.input && !what.walk.empty()) input = file_or_empty(base + ".in");

  const Result r = run(d, c, what, input);
  ASSERT_TRUE(r.ended) << "still running after " << kTimeLimit.count() << " s; standard error:\n"
                       << r.err;

  EXPECT_EQ(r.status, c.status == kWalkStatus ? walk_status(d, base) : c.status);

  std::string error;
  if (c.error) {
    if (!c.error->empty()) error = message_name(d) + ": " + *c.error + "\n";
  } else {
    error = walk_errors(base);
  }
  EXPECT_EQ(r.err, error);

  if (c.out == Out::kPipe || c.out == Out::kSlowPipe) {
    std::string expected = as_on(d, read_file(base + ".out"));
    if (!what.through.empty()) {
      const std::size_t at = expected.find(what.through);
      ASSERT_NE(at, std::string::npos) << "no \"" << what.through << "\" in " << what.walk;
      expected.resize(at + what.through.size());
    }
    EXPECT_TRUE(same_bytes(r.out, expected));
  }
}

std::vector<Row> rows(const std::vector<Case>& cases) {
  std::vector<Row> all;
  for (const Case& c : cases) {
    for (const Program& what : c.programs) {
      for (const Deliverable& d : kDeliverables) {
        if (d.family == what.family) all.push_back({&c, &what, &d});
      }
    }
  }
  return all;
}

std::string row_name(const ::testing::TestParamInfo<Row>& info) {
  std::string name = std::string(info.param.c->label) + "_" + info.param.d->name;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

std::string repeat(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

const std::string kNoSpace = "cannot write standard output: No space left on device";
const std::string kBadOutput = "cannot write standard output: Bad file descriptor";
const std::string kBrokenPipe = "cannot write standard output: Broken pipe";
const std::string kDirectory = "cannot read standard input: Is a directory";
const std::string kBadInput = "cannot read standard input: Bad file descriptor";
const std::string kIoError = "cannot read standard input: Input/output error";

constexpr Family kTorv = Family::kTorvmain;
constexpr Family kMelq = Family::kMelqmain;
constexpr Family kTorvR = Family::kTorvRoutines;
constexpr Family kMelqR = Family::kMelqRoutines;

const std::string kLevel1Prompt = " K1MEN1 (00..99) = ";

// Output well over a pipe's capacity.
const Program kTorvLong{kTorv, {}, "torvmain/level2_menus"};
const Program kMelqLong{kMelq, {}, "melqmain/module_k1m03a"};
// Words, long and short, over many lines.
const Program kMelqWords{kMelq, {}, "melqmain/dialog_words"};
// A line longer than the program keeps, dropped.
const Program kTorvLongLine{kTorv, {}, "torvmain/long_line_dropped"};
const Program kK1m99aLongWord{kMelqR, {"K1M99A"}, "melq-routines/k1m99a_long_word"};
// Output that keeps coming: each "1" enters a menu again.
const Program kTorvOnes{kTorv, {}, "", repeat("1\n", 5000)};
const Program kMelqOnes{kMelq, {}, "", repeat("1\n", 5000)};
const Program kTorvIs4{kTorvR, {"IS4"}};
const Program kMelqRn1{kMelqR, {"TST_RN1FUN"}};
// Output, then an error stop.
const Program kTorvStop{kTorv, {}, "torvmain/k1m99a"};
const Program kMelqStop{kMelq, {}, "melqmain/stop_end_module_settings"};
// An error stop before any output. The bad argument's walk is one driver's;
// its (empty) output and its status are every driver's.
const Program kTorvBadArgument{kTorvR, {"IS4", "1", "2", "x"}, "torv-routines/bad_integer"};
const Program kMelqBadArgument{
    kMelqR, {"TST_RN1FUN", "1", "2x"}, "melq-routines-200701/bad_integer"};
// The output before the first read: the start-up screen through its prompt.
const Program kTorvFirstRead{
    kTorv, {}, "torvmain/stop_end_after_blank_lines", {}, kLevel1Prompt + "\n"};
const Program kMelqFirstRead{kMelq, {}, "melqmain/stop_end_level1"};
const Program kK1m99aFirstRead{
    kMelqR, {"K1M99A", "1"}, "melq-routines/k1m99a_entry", {}, kLevel1Prompt};
// A walk's input, or its start, that ends in the middle of an item, and the
// output up to the read that waits for the rest of it. At the plain end of
// the input the program goes on as in the walk.
const Program kTorvPartNumber{
    kTorv, {}, "torvmain/stop_last_line_without_end", "5\n3", " K1MEN2 (00..99) = \n"};
const Program kMelqPartWord{
    kMelq, {}, "melqmain/dialog_end_after_word", "99 w", " Text Eingabe = "};
const Program kK1m99aPartWord{
    kMelqR, {"K1M99A", "1"}, "melq-routines/k1m99a_entry", "99 w", " Text Eingabe = "};

const std::vector<Case> kOutputCases = {
    // Standard output that takes nothing: one line and status 2 at once.
    {.label = "stdout_full",
     .out = Out::kFull,
     .status = 2,
     .error = kNoSpace,
     .programs = {kTorvLong, kMelqWords, kTorvIs4, kMelqRn1}},
    {.label = "stdout_closed",
     .out = Out::kClosed,
     .status = 2,
     .error = kBadOutput,
     .programs = {kTorvLong, kMelqWords, kTorvIs4, kMelqRn1}},
    // A pipe that is full most of the time: writes that would block wait and
    // lose nothing.
    {.label = "stdout_slow_nonblocking_pipe",
     .out = Out::kSlowPipe,
     .programs = {kTorvLong, kMelqLong}},
    // With SIGPIPE ignored the program sees EPIPE and must stop, not retry.
    {.label = "stdout_reader_leaves",
     .out = Out::kReaderLeaves,
     .status = 2,
     .error = kBrokenPipe,
     .programs = {kTorvOnes, kMelqOnes}},
    {.label = "stdout_without_reader",
     .out = Out::kNoReader,
     .status = 2,
     .error = kBrokenPipe,
     .programs = {kTorvIs4, kMelqRn1}},
    // An error stop that cannot be reported still ends with its status, and
    // everything before it is written.
    {.label = "stderr_full_at_stop",
     .err = Err::kFull,
     .error = "",
     .programs = {kTorvStop, kMelqStop, kTorvBadArgument, kMelqBadArgument}},
    // Neither output takes anything: the failed report of the failed write
    // changes nothing.
    {.label = "stdout_and_stderr_full",
     .out = Out::kFull,
     .err = Err::kFull,
     .status = 2,
     .error = "",
     .programs = {kTorvLong, kMelqWords}},
};

const std::vector<Case> kInputCases = {
    // A read that fails at once: the stop comes after everything written
    // before the first read.
    {.label = "stdin_directory",
     .in = In::kDirectory,
     .status = 2,
     .error = kDirectory,
     .programs = {kTorvFirstRead, kMelqFirstRead, kK1m99aFirstRead}},
    {.label = "stdin_closed",
     .in = In::kClosed,
     .status = 2,
     .error = kBadInput,
     .programs = {kTorvFirstRead, kMelqFirstRead, kK1m99aFirstRead}},
    // Input that comes in bits, items and long lines split between reads
    // that would block: the run is the plain transcript.
    {.label = "stdin_nonblocking_pipe_in_bits",
     .in = In::kPipeInBits,
     .programs = {kTorvLongLine, kMelqWords, kK1m99aLongWord}},
    // A terminal that hangs up while the program waits for the rest of an
    // item: EIO, which is no end of input.
    {.label = "stdin_terminal_hangs_up_in_item",
     .in = In::kTerminalGone,
     .status = 2,
     .error = kIoError,
     .programs = {kTorvPartNumber, kMelqPartWord, kK1m99aPartWord}},
    // An endless item: at most 1024 bytes of it are looked at.
    {.label = "stdin_zero",
     .in = In::kZero,
     .status = 2,
     .error = "cannot read \"" + repeat("\\x00", 40) + "\"... (more than 1024 bytes) as a number",
     .programs = {kTorvFirstRead}},
};

INSTANTIATE_TEST_SUITE_P(IoOutput, Io, ::testing::ValuesIn(rows(kOutputCases)), row_name);
INSTANTIATE_TEST_SUITE_P(IoInput, Io, ::testing::ValuesIn(rows(kInputCases)), row_name);

// Walks that make every screen and field of their program.
const Program kMemoryWalks[] = {
    {kTorv, {}, "torvmain/modules_all"},
    {kMelq, {}, "melqmain/module_k1m03a"},
    {kTorvR, {"THRFUN"}, "torv-routines/thrfun_defaults"},
    {kMelqR, {"K1M99A"}, "melq-routines/k1m99a_leaf"},
};

#if defined(__SANITIZE_ADDRESS__)
#define MENU_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MENU_ADDRESS_SANITIZER 1
#endif
#endif

class MemoryLimit : public ::testing::TestWithParam<const Deliverable*> {};

// Memory that cannot be had ends a run as every other failure does: all
// the output so far written, one message, status 2. Limits are tried from
// nothing up, a page apart, to the first under which the whole walk runs;
// under the lowest the C library fails in its own start-up, before the
// program writes anything, which is not the program's to report.
TEST_P(MemoryLimit, EveryLimitEndsTheRunInOrder) {
#ifdef MENU_ADDRESS_SANITIZER
  GTEST_SKIP() << "the address sanitizer needs far more address space than any limit here";
#endif
  const Deliverable& d = *GetParam();
  const Program* walk = nullptr;
  for (const Program& p : kMemoryWalks) {
    if (p.family == d.family) walk = &p;
  }
  ASSERT_NE(walk, nullptr);
  const std::string base = walk_file(walk->walk);
  const std::string input = file_or_empty(base + ".in");
  const std::string out = as_on(d, read_file(base + ".out"));
  const std::string err = walk_errors(base);
  const std::string out_of_memory = message_name(d) + ": out of memory\n";
  const Case c{.label = "memory"};

  constexpr rlim_t kPage = 4096;
  constexpr rlim_t kEnough = 64 << 20;
  int stops = 0;
  rlim_t limit = kPage;
  for (; limit <= kEnough; limit += kPage) {
    const Result r = run(d, c, *walk, input, limit);
    ASSERT_TRUE(r.ended) << "still running under " << limit / 1024 << " KiB";
    const std::string at = " under " + std::to_string(limit / 1024) + " KiB";
    ASSERT_EQ(r.err.find("terminate"), std::string::npos) << r.err << at;
    if (r.status == walk_status(d, base) && r.err == err && r.out == out) break;
    if (r.err == out_of_memory) {
      ASSERT_EQ(r.status, 2) << at;
      ASSERT_EQ(out.compare(0, r.out.size(), r.out), 0)
          << "the output is not the walk's up to the stop" << at;
      ++stops;
      continue;
    }
    // The C library's own start-up failed: nothing of the program ran.
    ASSERT_EQ(stops, 0) << "status " << r.status << ", " << r.err << at
                        << ", after a limit that gave the program's own stop";
    ASSERT_TRUE(r.out.empty()) << at;
  }
  EXPECT_LE(limit, kEnough) << "the walk does not run whole even under " << kEnough / 1024
                            << " KiB";
  EXPECT_GT(stops, 0) << "no limit stopped the program itself";
}

std::vector<const Deliverable*> every_deliverable() {
  std::vector<const Deliverable*> all;
  for (const Deliverable& d : kDeliverables) all.push_back(&d);
  return all;
}

std::string deliverable_name(const ::testing::TestParamInfo<const Deliverable*>& param) {
  std::string name = param.param->name;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Io, MemoryLimit, ::testing::ValuesIn(every_deliverable()),
                         deliverable_name);

}  // namespace
