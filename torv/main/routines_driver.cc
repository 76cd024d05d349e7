// Runs one of the routines that no menu of TORVMAIN reaches:
//
//   torv-routines IS4    [IVALU2 IVALU3 IVALU4 IDATA1 IDATA2 IDATA3 IDATA4]
//   torv-routines I04ST4 [I04VA2 I04VA3 I04VA4 I04DA1 I04DA2 I04DA3 I04DA4]
//   torv-routines THRFUN [THRNUM ... TMMPTR [THRNAM THRDAT NAMSTR DATSTR]]
//
// Arguments left out take the defaults below. An integer argument "@k" passes
// the same variable as argument k (an earlier one), to show what the routine
// does when one variable stands in two places. In a text "\xHH" is the byte
// HH and "\\" a backslash.
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console.h"
#include "routines.h"
#include "shown.h"

namespace {

constexpr std::string_view kUsage =
    "usage: torv-routines IS4|I04ST4 [7 integers]\n"
    "       torv-routines THRFUN [13 integers [4 texts]]\n"
    "an integer argument @k passes the same variable as argument k (k earlier);\n"
    "in a text \\xHH is the byte HH and \\\\ a backslash\n";

// A bad command line: the message and the usage on standard error, status 2.
[[noreturn]] void fail(const std::string& message) {
  throw console::Stop{"torv-routines: " + message + "\n" + std::string(kUsage)};
}

// The integer variables of a call; slot[i] is the variable that argument i
// names (its own, or an earlier one's for "@k").
struct Variables {
  std::vector<std::int32_t> storage;
  std::vector<std::size_t> slot;
  std::int32_t& operator[](std::size_t i) { return storage[slot[i]]; }
};

Variables integers(const std::vector<std::string_view>& args, std::vector<std::int32_t> defaults) {
  Variables v{defaults, {}};
  for (std::size_t i = 0; i < defaults.size(); ++i) v.slot.push_back(i);
  for (std::size_t i = 0; i < args.size() && i < defaults.size(); ++i) {
    std::string_view a = args[i];
    if (a.size() > 1 && a[0] == '@') {
      std::size_t k = 0;
      auto [end, ec] = std::from_chars(a.data() + 1, a.data() + a.size(), k);
      if (ec != std::errc() || end != a.data() + a.size() || k < 1 || k > i) {
        fail("bad alias " + console::quoted_argument(a) + ": @k must name an earlier argument");
      }
      v.slot[i] = v.slot[k - 1];
      continue;
    }
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(a.data(), a.data() + a.size(), value);
    if (ec != std::errc() || end != a.data() + a.size()) {
      fail("bad integer " + console::quoted_argument(a));
    }
    v.storage[i] = value;
  }
  return v;
}

torv::Text1024 text(std::string_view name, std::string_view arg) {
  const std::optional<std::string> s = console::unescaped(arg);
  if (!s) {
    fail("bad escape in " + console::quoted_argument(arg) + " for " + std::string(name) +
         ": use \\xHH or \\\\");
  }
  torv::Text1024 t;
  if (s->size() > t.size()) {
    fail("the text for " + std::string(name) + " is longer than " + std::to_string(t.size()) +
         " bytes");
  }
  t.fill(' ');
  std::memcpy(t.data(), s->data(), s->size());
  return t;
}

void show(console::Console& con, std::string_view name, std::int32_t value) {
  con.write(" " + std::string(name) + " = " + std::to_string(value) + "\n");
}

void value_copy(console::Console& con, std::string_view routine,
                const std::vector<std::string_view>& args) {
  if (args.size() > 7) fail("too many arguments");
  const bool is4 = routine == "IS4";
  const char* names[7];
  const char* is4_names[] = {"IVALU2", "IVALU3", "IVALU4", "IDATA1", "IDATA2", "IDATA3", "IDATA4"};
  const char* st4_names[] = {"I04VA2", "I04VA3", "I04VA4", "I04DA1", "I04DA2", "I04DA3", "I04DA4"};
  std::memcpy(names, is4 ? is4_names : st4_names, sizeof names);
  Variables v = integers(args, {0, 0, 0, 11, 22, 33, 44});
  for (std::size_t i = 0; i < 7; ++i) show(con, names[i], v[i]);
  const std::int32_t result = is4 ? torv::IS4(v[0], v[1], v[2], v[3], v[4], v[5], v[6])
                                  : torv::I04ST4(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
  con.write(" " + std::string(routine) + " returned " + std::to_string(result) + "\n");
  for (std::size_t i = 0; i < 7; ++i) show(con, names[i], v[i]);
}

void thread_entry(console::Console& con, const std::vector<std::string_view>& args) {
  if (args.size() > 17) fail("too many arguments");
  std::vector<std::string_view> numbers(args.begin(),
                                        args.begin() + std::min<std::size_t>(13, args.size()));
  Variables v = integers(numbers, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
  constexpr std::string_view kTextNames[4] = {"THRNAM", "THRDAT", "NAMSTR", "DATSTR"};
  torv::Text1024 texts[4];
  for (std::size_t i = 0; i < 4; ++i)
    texts[i] = text(kTextNames[i], 13 + i < args.size() ? args[13 + i] : "");
  const std::int32_t result =
      torv::THRFUN(con, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11],
                   v[12], texts[0], texts[1], texts[2], texts[3]);
  con.write(" THRFUN returned " + std::to_string(result) + "\n");
}

}  // namespace

int main(int argc, char** argv) {
  console::Console con(0, 1, 2, "torv-routines");
  std::vector<std::string_view> args(argv + std::min(argc, 2), argv + argc);
  std::string_view routine = argc > 1 ? argv[1] : "";
  return con.finish([&] {
    if (routine == "IS4" || routine == "I04ST4") {
      value_copy(con, routine, args);
    } else if (routine == "THRFUN") {
      thread_entry(con, args);
    } else {
      fail(routine.empty() ? "no routine named"
                           : "unknown routine " + console::quoted_argument(routine));
    }
    return 0;
  });
}
