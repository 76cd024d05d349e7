#include "console/console.h"

#include <poll.h>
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
    : in_fd_(in_fd),
      out_fd_(out_fd),
      err_fd_(err_fd),
      program_(program),
      in_(new unsigned char[kInputChunk]),
      capacity_(kInputChunk) {
  out_.reserve(kOutputLimit + kInputChunk);
}

Console::Console(std::string input, std::size_t chunk)
    : memory_(true),
      in_(new unsigned char[input.size()]),
      capacity_(input.size()),
      len_(std::min(chunk, input.size())),
      chunk_(std::max<std::size_t>(chunk, 1)) {
  std::copy(input.begin(), input.end(), in_.get());
}

void Console::flush() {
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
  if (memory_) {
    if (len_ == capacity_) return false;
    len_ += std::min(chunk_, capacity_ - len_);
    return true;
  }
  if (ended_) return false;
  // The read may wait for the user: everything written so far, the prompt
  // included, must be on the terminal first.
  flush();
  for (;;) {
    ssize_t n = ::read(in_fd_, in_.get(), capacity_);
    if (n > 0) {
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
    throw Stop{program_ + ": cannot read standard input: " + std::strerror(failure) + "\n"};
  }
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
    throw Stop{program_ + ": cannot write " + std::string(what) + ": " + std::strerror(failure) +
               "\n"};
  }
}

int Console::report(const Stop& stop) noexcept {
  try {
    if (!stop.message.empty()) error(stop.message);
    return stop.status;
  } catch (const Stop& failure) {
    // Standard output failed on the way: say that instead, if standard
    // error still takes it.
    if (!failure.message.empty()) {
      try {
        write_fd(err_fd_, failure.message, "standard error");
      } catch (const Stop&) {
      }
    }
    return failure.status;
  } catch (...) {
    return kStopStatus;
  }
}

}  // namespace console
