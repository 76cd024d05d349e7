// The program's console: standard input, standard output and standard error
// behind one object, so that tests can drive a whole run in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <string>
#include <string_view>

namespace console {

// Exit status of a program that cannot go on: an error stop of a read, an
// input that cannot be read, an output that cannot be written or memory
// that cannot be had.
inline constexpr int kStopStatus = 2;

// Thrown where the program cannot go on. Console::finish writes `message`
// (when not empty) to standard error after all earlier output and returns
// kStopStatus.
struct Stop {
  std::string message;
};

class Console {
 public:
  // Output buffered before it goes to the system: a pipe's capacity. A write
  // that does not fit a pipe waits for the reader halfway and slows a long
  // run through a pipe down to less than half.
  static constexpr std::size_t kOutputLimit = 64 * 1024;

  // Value of get() and peek() once the input has ended.
  static constexpr int kEnd = -1;

  // A console on file descriptors; output is buffered and flushed before any
  // read that has to wait for input, when the buffer fills and on flush().
  // A descriptor that fails throws Stop with a message that begins with
  // `program`: a failed read (not the end of the input) or write of
  // standard output stops with "<program>: cannot read standard input: ..."
  // or "...: cannot write standard output: ...", a failed write of standard
  // error with no message. A descriptor that would block is waited for.
  // `program` must outlive the console (a literal, say). Nothing is
  // allocated here: the buffers are taken on first use, where finish()
  // reports a failure.
  Console(int in_fd, int out_fd, int err_fd, std::string_view program);

  // An in-memory console of `program` that reads `input` and collects what
  // is written. The input is handed out `chunk` bytes a read (by default all
  // at once), as a descriptor hands it out: each read replaces the bytes of
  // the one before, and the byte after those handed out cannot be read at
  // all (it lies on a page without access), so code that looks past them
  // fails at once instead of seeing the rest of the input. `program` must
  // outlive the console, as above.
  Console(std::string_view program, std::string input, std::size_t chunk = SIZE_MAX);

  // Output still buffered is not written here: finish() or flush() does,
  // where a failure can be reported.
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // The name that begins every message of the program: "TORVMAIN",
  // "melq-routines-200701".
  std::string_view program() const { return program_; }

  // A message of the program: its name, ": " and the parts, made in one
  // allocation. message({"cannot read \"", item, "\""}).
  std::string message(std::initializer_list<std::string_view> parts) const;

  // Appends text to standard output. The buffer is handed to the system
  // before it would grow past kOutputLimit.
  void write(std::string_view text) {
    make_room(text.size());
    out_.append(text);
  }
  void write(char c) {
    make_room(1);
    out_.push_back(c);
  }

  // Appends n blanks.
  void write_blanks(std::size_t n) {
    make_room(n);
    out_.append(n, ' ');
  }

  // Appends a fixed-width field, made by one of the append functions of
  // padding.h on the output buffer: write_field(append_left, text, 70).
  template <class Append, class... Args>
  void write_field(Append append, const Args&... args) {
    make_room(kFieldRoom);
    append(out_, args...);
  }

  // Hands all buffered output to the operating system.
  void flush();

  // Flushes standard output, then writes text to standard error.
  void error(std::string_view text);

  // Takes the next input byte (0 to 255), or kEnd at the end of the input.
  int get() { return pos_ < len_ ? in_[pos_++] : get_waiting(); }

  // Looks at the next input byte without taking it.
  int peek() { return pos_ < len_ ? in_[pos_] : peek_waiting(); }

  // The input bytes read from the system and not yet taken, without reading
  // more (empty when a read would be needed); take(n) takes the first n.
  std::string_view buffered() const {
    return {reinterpret_cast<const char*>(in_) + pos_, len_ - pos_};
  }
  void take(std::size_t n) { pos_ += n; }

  // Takes the input through the next line end, or to the end of the input.
  void skip_line() {
    if (pos_ < len_ && in_[pos_] == '\n') {
      ++pos_;  // the line ends right here, as it mostly does after an item
    } else {
      skip_to_line_end();
    }
  }

  // Runs a program's body and returns its exit status: the body's own once
  // all its output is written, or kStopStatus after the message of a Stop
  // thrown by the body or by the console. Memory that cannot be had stops
  // the same way, with "<program>: out of memory".
  template <class Body>
  int finish(Body&& body) {
    try {
      prepare();
      const int status = body();
      flush();
      return status;
    } catch (const Stop& stop) {
      return report(stop.message);
    } catch (const std::bad_alloc&) {
      return report_out_of_memory();
    }
  }

  // In-memory console: everything written to standard output and error.
  const std::string& output() const { return out_; }
  const std::string& errors() const { return err_; }

 private:
  // Flushes the buffer when `n` more bytes would take it past kOutputLimit.
  void make_room(std::size_t n) {
    if (!memory_ && out_.size() + n > kOutputLimit) flush();
  }
  // Room made before a fixed-width field: more than any field the programs
  // write is wide.
  static constexpr std::size_t kFieldRoom = 4096;

  void prepare();
  void skip_to_line_end();
  bool refill();
  bool refill_memory();
  int get_waiting();
  int peek_waiting();
  void write_fd(int fd, std::string_view text, std::string_view what);
  int report(std::string_view message) noexcept;
  int report_out_of_memory() noexcept;

  bool memory_ = false;
  int in_fd_ = -1, out_fd_ = -1, err_fd_ = -1;
  std::string_view program_;
  // The input bytes of the last read; in_[pos_] is the next one, len_ the
  // count. On descriptors they lie in buffer_, left uninitialised until read
  // into, so that a short run does not touch pages it never uses.
  const unsigned char* in_ = nullptr;
  std::size_t pos_ = 0, len_ = 0;
  std::unique_ptr<unsigned char[]> buffer_;
  bool ended_ = false;
  // In-memory: the whole input, how much of it is handed out, the bytes a
  // read hands out, and the mapping whose last page has no access.
  std::string input_;
  std::size_t handed_ = 0;
  std::size_t chunk_ = 0;
  unsigned char* map_ = nullptr;
  std::size_t map_size_ = 0;
  unsigned char* guard_ = nullptr;
  std::string out_;
  std::string err_;
};

}  // namespace console
