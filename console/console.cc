#include "console.h"

#include <unistd.h>

#include <cerrno>

namespace console {

namespace {
constexpr std::size_t kInputChunk = 64 * 1024;
constexpr std::size_t kOutputLimit = 64 * 1024;  // a pipe's capacity
}  // namespace

Console::Console(int in_fd, int out_fd, int err_fd)
    : in_fd_(in_fd), out_fd_(out_fd), err_fd_(err_fd), in_(kInputChunk) {
  out_.reserve(kOutputLimit + kInputChunk);
}

Console::Console(std::string input)
    : memory_(true), in_(input.begin(), input.end()), len_(in_.size()) {}

Console::~Console() {
  flush();
}

// The buffer is handed over before it would grow past kOutputLimit, the
// capacity of a pipe: a write that does not fit a pipe waits for the reader
// halfway and slows a long run through a pipe down to less than half.
void Console::write(std::string_view text) {
  if (!memory_ && out_.size() + text.size() > kOutputLimit) flush();
  out_.append(text);
}

void Console::write(char c) {
  if (!memory_ && out_.size() >= kOutputLimit) flush();
  out_.push_back(c);
}

void Console::flush() {
  if (memory_ || out_.empty()) return;
  write_fd(out_fd_, out_);
  out_.clear();
}

void Console::error(std::string_view text) {
  flush();
  if (memory_) {
    err_.append(text);
  } else {
    write_fd(err_fd_, text);
  }
}

int Console::get() {
  if (pos_ == len_ && !refill()) return kEnd;
  return in_[pos_++];
}

int Console::peek() {
  if (pos_ == len_ && !refill()) return kEnd;
  return in_[pos_];
}

bool Console::refill() {
  if (memory_ || ended_) return false;
  // The read may wait for the user: everything written so far, the prompt
  // included, must be on the terminal first.
  flush();
  for (;;) {
    ssize_t n = ::read(in_fd_, in_.data(), in_.size());
    if (n > 0) {
      pos_ = 0;
      len_ = static_cast<std::size_t>(n);
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    ended_ = true;
    return false;
  }
}

void Console::write_fd(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // output that cannot be written is dropped
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace console
