#include "notation/arguments.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "console/shown.h"

namespace notation {

namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// An integer passed by value and a state variable share their variable with
// no other argument.
bool shares_no_variable(Kind kind) {
  return kind == Kind::kValue || kind == Kind::kState;
}

std::int32_t parse_integer(std::string_view name, std::string_view arg) {
  std::int32_t value = 0;
  // from_chars takes an optional minus and decimal digits, but no leading blank or plus. A value
  // outside 32 bits sets ec, and stopping early, as at the x of "2x", leaves end short of the
  // argument's end; both are refused.
  const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), value);
  if (ec != std::errc() || end != arg.data() + arg.size()) {
    throw BadArgument{"bad integer " + quoted_argument(arg) + " for " + std::string(name)};
  }
  return value;
}

}  // namespace

std::string quoted_argument(std::string_view arg) {
  std::string out = "'";
  console::append_shown(out, arg.substr(0, console::kShownBytes));
  out += '\'';
  if (arg.size() > console::kShownBytes) out += "... (" + std::to_string(arg.size()) + " bytes)";
  return out;
}

std::optional<std::string> unescaped(std::string_view arg) {
  std::string text;
  for (std::size_t i = 0; i < arg.size(); ++i) {
    if (arg[i] != '\\') {
      text += arg[i];
    } else if (i + 1 < arg.size() && arg[i + 1] == '\\') {
      text += '\\';
      ++i;
    } else if (i + 3 < arg.size() && arg[i + 1] == 'x' && hex_value(arg[i + 2]) >= 0 &&
               hex_value(arg[i + 3]) >= 0) {
      // For \x41 this gives 4 * 16 + 1 = 65; the 3 skipped here and the loop's own step pass all
      // four characters.
      text += static_cast<char>(hex_value(arg[i + 2]) * 16 + hex_value(arg[i + 3]));
      i += 3;
    } else {
      return std::nullopt;
    }
  }
  return text;
}

ArgumentFrame::ArgumentFrame(std::span<const Parameter> parameters,
                             std::span<const std::string_view> args, TextForm form)
    : parameters_(parameters), form_(form) {
  if (args.size() > parameters.size()) throw BadArgument{"too many arguments"};
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const Parameter& p = parameters[i];
    const std::string_view arg = i < args.size() ? args[i] : p.fallback;
    shares_.push_back(i);
    if (arg.size() > 1 && arg[0] == '@') {
      if (shares_no_variable(p.kind)) {
        throw BadArgument{"bad alias " + quoted_argument(arg) + " for " + std::string(p.name) +
                          ": an argument passed by value shares no variable"};
      }
      shares_[i] = alias(i, arg);
      slot_.push_back(slot_[shares_[i]]);
    } else if (is_integer(i)) {
      slot_.push_back(integers_.size());
      integers_.push_back(parse_integer(p.name, arg));
    } else {
      slot_.push_back(buffers_.size());
      buffers_.push_back(text(p.name, arg));
    }
  }
  integers_before_ = integers_;
  buffers_before_ = buffers_;
}

TextBuffer ArgumentFrame::text(std::string_view name, std::string_view arg) const {
  const std::optional<std::string> bytes = unescaped(arg);
  if (!bytes) {
    throw BadArgument{"bad escape in " + quoted_argument(arg) + " for " + std::string(name) +
                      ": use \\xHH or \\\\"};
  }
  TextBuffer buffer{};
  // The zeroed buffer supplies the terminator, so the zero-ended form gives up one byte: 1024 - 1
  // = 1023.
  const std::size_t limit = form_ == TextForm::kZeroEnded ? buffer.size() - 1 : buffer.size();
  if (bytes->size() > limit) {
    throw BadArgument{"the text for " + std::string(name) + " is longer than " +
                      std::to_string(limit) + " bytes"};
  }
  if (form_ == TextForm::kBlankFilled) buffer.fill(' ');
  std::copy(bytes->begin(), bytes->end(), buffer.begin());
  return buffer;
}

// The argument that "@k" names for argument i.
std::size_t ArgumentFrame::alias(std::size_t i, std::string_view arg) const {
  std::size_t k = 0;
  const auto [end, ec] = std::from_chars(arg.data() + 1, arg.data() + arg.size(), k);
  const bool named = ec == std::errc() && end == arg.data() + arg.size() && k >= 1 && k <= i;
  if (!named || shares_no_variable(parameters_[k - 1].kind) || is_integer(k - 1) != is_integer(i)) {
    throw BadArgument{"bad alias " + quoted_argument(arg) + " for " +
                      std::string(parameters_[i].name) + ": @k must name an earlier " +
                      (is_integer(i) ? "pointer" : "text") + " argument"};
  }
  return shares_[k - 1];
}

std::string ArgumentFrame::shown(std::size_t i, bool before) const {
  const std::size_t s = slot_[i];
  if (is_integer(i)) return std::to_string((before ? integers_before_ : integers_)[s]);
  const TextBuffer& b = (before ? buffers_before_ : buffers_)[s];
  const char end = form_ == TextForm::kZeroEnded ? '\0' : ' ';
  std::string_view text(b.data(), b.size());
  if (form_ == TextForm::kZeroEnded) {
    // Without a zero byte find returns the buffer's end, so the whole buffer is shown and nothing
    // past it is read.
    text = text.substr(0, std::find(b.begin(), b.end(), end) - b.begin());
  } else {
    const std::size_t last = text.find_last_not_of(end);
    text = text.substr(0, last == std::string_view::npos ? 0 : last + 1);
  }
  return "[" + std::string(text) + "]";
}

std::string ArgumentFrame::arguments() const {
  std::string text;
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (i > 0) text += ", ";
    const Parameter& p = parameters_[i];
    if (p.kind == Kind::kPointer) text += '*';
    text += p.name;
    text += " = ";
    if (shares_[i] != i) {
      text += "(shares ";
      text += parameters_[shares_[i]].name;
      text += ')';
    } else {
      text += shown(i, true);
    }
  }
  return text;
}

std::string ArgumentFrame::changes() const {
  std::string text;
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    const Parameter& p = parameters_[i];
    // A kText argument is compared too, and a change to a shared variable is reported under each
    // of its names.
    if (p.kind == Kind::kValue || shown(i, true) == shown(i, false)) continue;
    text += " Changed: ";
    if (p.kind == Kind::kPointer) text += '*';
    text += p.name;
    text += " = " + shown(i, false) + " (was " + shown(i, true) + ")\n";
  }
  return text.empty() ? " Changed: nothing\n" : text;
}

}  // namespace notation
