// The caller's variables of one call in a routines driver: each argument of
// the command line names an integer or a text buffer of its own, or (after
// "@k") that of an earlier argument, so that a driver can show what a routine
// does when one variable stands in two places.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace notation {

// How a routine takes one of its arguments.
enum class Kind {
  kValue,    // an integer, by value
  kPointer,  // an integer the routine may change
  kBuffer,   // a text buffer the routine may change
  kText,     // a text the routine only reads
  kState,    // an integer of the caller's state, which the routine changes
             // without being passed it: shared by no other argument, named
             // without the "*"
};

struct Parameter {
  std::string_view name;
  Kind kind;
  std::string_view fallback;  // the argument when the command line has none
};

// A text buffer as the routines take it.
using TextBuffer = std::array<char, 1024>;

// How a text lies in its buffer.
enum class TextForm {
  kZeroEnded,    // the text and a zero byte: at most 1,023 bytes
  kBlankFilled,  // the text, then blanks to the end: at most 1,024 bytes
};

// An argument quoted for a message: 'text', or its first 40 bytes followed
// by "... (N bytes)" when it is longer.
std::string quoted_argument(std::string_view arg);

// The bytes a text argument stands for: "\xHH" is the byte HH and "\\" one
// backslash; every other byte stands for itself. Returns nullopt at any
// other backslash.
std::optional<std::string> unescaped(std::string_view arg);

// A bad command line: what is wrong with it, for the usage message.
struct BadArgument {
  std::string message;
};

class ArgumentFrame {
 public:
  // Takes the arguments of `parameters` from `args` (the fallbacks where
  // args ends). Integers are decimal and 32-bit; in a text "\xHH" is the
  // byte HH and "\\" a backslash. Throws BadArgument.
  ArgumentFrame(std::span<const Parameter> parameters, std::span<const std::string_view> args,
                TextForm form);

  std::int32_t& integer(std::size_t i) { return integers_[slot_[i]]; }
  TextBuffer& buffer(std::size_t i) { return buffers_[slot_[i]]; }

  // "NAME = value" for every argument, as the call receives it ("*NAME" for a
  // pointer, "(shares NAME)" for an alias, a text in brackets).
  std::string arguments() const;

  // One line " Changed: NAME = value (was value)" for every pointer, buffer
  // or state variable that has changed since the call began ("*NAME" for a
  // pointer), or " Changed: nothing".
  std::string changes() const;

 private:
  bool is_integer(std::size_t i) const {
    const Kind kind = parameters_[i].kind;
    return kind == Kind::kValue || kind == Kind::kPointer || kind == Kind::kState;
  }
  std::string shown(std::size_t i, bool before) const;
  std::size_t alias(std::size_t i, std::string_view arg) const;
  TextBuffer text(std::string_view name, std::string_view arg) const;

  std::span<const Parameter> parameters_;
  TextForm form_;
  std::vector<std::size_t> slot_;
  std::vector<std::size_t> shares_;  // the first argument naming the same variable
  std::vector<std::int32_t> integers_, integers_before_;
  std::vector<TextBuffer> buffers_, buffers_before_;
};

}  // namespace notation
