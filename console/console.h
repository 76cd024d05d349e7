// The program's console: standard input, standard output and standard error
// behind one object, so that tests can drive a whole run in memory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace console {

class Console {
 public:
  // Value of get() and peek() once the input has ended.
  static constexpr int kEnd = -1;

  // A console on file descriptors; output is buffered and flushed before any
  // read that has to wait for input, when the buffer fills and on flush().
  Console(int in_fd, int out_fd, int err_fd);

  // An in-memory console that reads `input` and collects what is written.
  explicit Console(std::string input);

  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Appends text to standard output.
  void write(std::string_view text);
  void write(char c);

  // Hands all buffered output to the operating system.
  void flush();

  // Flushes standard output, then writes text to standard error.
  void error(std::string_view text);

  // Takes the next input byte (0 to 255), or kEnd at the end of the input.
  int get();

  // Looks at the next input byte without taking it.
  int peek();

  // In-memory console: everything written to standard output and error.
  const std::string& output() const { return out_; }
  const std::string& errors() const { return err_; }

 private:
  bool refill();
  void write_fd(int fd, std::string_view text);

  bool memory_ = false;
  int in_fd_ = -1, out_fd_ = -1, err_fd_ = -1;
  std::vector<unsigned char> in_;
  std::size_t pos_ = 0, len_ = 0;
  bool ended_ = false;
  std::string out_;
  std::string err_;
};

}  // namespace console
