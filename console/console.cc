#include "console/console.h"

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace console {

namespace {
constexpr std::size_t kInputChunk = 64 * 1024;

// Waits until fd is ready for `events`. Returns 0, or the error of poll.
int wait_for(int fd, short events) {
  pollfd p{fd, events, 0};
  while (::poll(&p, 1, -1) < 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}
}  // namespace

Console::Console(int in_fd, int out_fd, int err_fd, std::string_view program)
    : in_fd_(in_fd), out_fd_(out_fd), err_fd_(err_fd), program_(program) {}

Console::Console(std::string_view program, std::string input, std::size_t chunk)
    : memory_(true),
      program_(program),
      input_(std::move(input)),
      chunk_(std::clamp<std::size_t>(chunk, 1, std::max<std::size_t>(input_.size(), 1))) {
  // The pages for the largest read, and one more without access after them.
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  map_size_ = (chunk_ + page - 1) / page * page + page;
  void* map =
      ::mmap(nullptr, map_size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (map == MAP_FAILED) throw std::bad_alloc();
  map_ = static_cast<unsigned char*>(map);
  guard_ = map_ + map_size_ - page;
  if (::mprotect(guard_, page, PROT_NONE) != 0) {  // no memory for one more mapping
    ::munmap(map_, map_size_);
    throw std::bad_alloc();
  }
}

Console::~Console() {
  if (map_ != nullptr) ::munmap(map_, map_size_);
}

void Console::prepare() {
  if (memory_) return;
  out_.reserve(kOutputLimit + kInputChunk);
}

std::string Console::message(std::initializer_list<std::string_view> parts) const {
  std::size_t size = program_.size() + 2;
  for (std::string_view part : parts) size += part.size();
  std::string text;
  text.reserve(size);
  text.append(program_).append(": ");
  for (std::string_view part : parts) text.append(part);
  return text;
}

void Console::flush() {
  // In memory, out_ must stay as it is, since output() returns it.
  if (memory_ || out_.empty()) return;
  // Emptied also when the write fails: it must not be tried again.
  struct Emptied {
    std::string& out;
    ~Emptied() { out.clear(); }
  } emptied{out_};
  write_fd(out_fd_, out_, "standard output");
}

void Console::error(std::string_view text) {
  flush();
  if (memory_) {
    err_.append(text);
  } else {
    write_fd(err_fd_, text, "standard error");
  }
}

int Console::get_waiting() {
  // A successful refill leaves pos_ at 0 and at least one byte, so the index is valid.
  if (!refill()) return kEnd;
  return in_[pos_++];
}

int Console::peek_waiting() {
  if (!refill()) return kEnd;
  return in_[pos_];
}

void Console::skip_to_line_end() {
  for (;;) {
    const std::string_view rest = buffered();
    const void* end = std::memchr(rest.data(), '\n', rest.size());
    if (end != nullptr) {
      take(static_cast<std::size_t>(static_cast<const char*>(end) - rest.data()) + 1);
      return;
    }
    take(rest.size());
    if (!refill()) return;
  }
}

bool Console::refill() {
  if (memory_) return refill_memory();
  if (ended_) return false;
  // The read may wait for the user: everything written so far, the prompt
  // included, must be on the terminal first.
  flush();
  if (!buffer_) buffer_.reset(new unsigned char[kInputChunk]);
  for (;;) {
    ssize_t n = ::read(in_fd_, buffer_.get(), kInputChunk);
    if (n > 0) {
      in_ = buffer_.get();
      pos_ = 0;
      len_ = static_cast<std::size_t>(n);
      return true;
    }
    if (n == 0) {
      ended_ = true;
      return false;
    }
    int failure = errno;
    if (failure == EINTR) continue;
    if (failure == EAGAIN || failure == EWOULDBLOCK) failure = wait_for(in_fd_, POLLIN);
    if (failure == 0) continue;
    throw Stop{message({"cannot read standard input: ", std::strerror(failure), "\n"})};
  }
}

bool Console::refill_memory() {
  const std::size_t n = std::min(chunk_, input_.size() - handed_);
  if (n == 0) return false;
  // The bytes end where the page without access begins.
  unsigned char* at = guard_ - n;
  std::memcpy(at, input_.data() + handed_, n);
  handed_ += n;
  in_ = at;
  pos_ = 0;
  len_ = n;
  return true;
}

void Console::write_fd(int fd, std::string_view text, std::string_view what) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n > 0) {
      text.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    int failure = n == 0 ? EIO : errno;
    if (failure == EINTR) continue;
    if (failure == EAGAIN || failure == EWOULDBLOCK) failure = wait_for(fd, POLLOUT);
    if (failure == 0) continue;
    if (fd == err_fd_) throw Stop{};  // nowhere left to say so
    throw Stop{message({"cannot write ", what, ": ", std::strerror(failure), "\n"})};
  }
}

int Console::report(std::string_view message) noexcept {
  try {
    if (!message.empty()) error(message);
  } catch (const Stop& failure) {
    // Standard output failed on the way: say that instead, if standard
    // error still takes it.
    if (!failure.message.empty()) {
      try {
        write_fd(err_fd_, failure.message, "standard error");
      } catch (const Stop&) {
      }
    }
  } catch (...) {
  }
  return kStopStatus;
}

int Console::report_out_of_memory() noexcept {
  // Made without the heap, which has just failed.
  char message[128];
  constexpr std::string_view kText = ": out of memory\n";
  const std::size_t n = std::min(program_.size(), sizeof message - kText.size());
  std::memcpy(message, program_.data(), n);
  std::memcpy(message + n, kText.data(), kText.size());
  return report(std::string_view(message, n + kText.size()));
}

}  // namespace console
