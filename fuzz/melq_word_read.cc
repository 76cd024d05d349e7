// Fuzz target: the word read of the stream-format program's closing dialog,
// into a buffer of exactly its size on the heap (the first input byte picks
// a small size or the program's own), so that a byte written past it is
// caught. Each read must store the start of the next word and its end mark
// and leave the white space after the word unread.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "console/console.h"
#include "fuzz/check.h"
#include "fuzz/melq_expect.h"
#include "melq/engine/reads.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzz::require;
  if (size == 0) return 0;
  const std::size_t buffer_size = data[0] < 0x80 ? data[0] % 16 + 1 : melq::kWordBufferSize;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  console::Console con{"MELQMAIN", std::string(input)};
  std::unique_ptr<char[]> buffer(new char[buffer_size]);
  const std::span<char> span(buffer.get(), buffer_size);
  std::size_t pos = 0;
  for (;;) {
    const fuzz::melq::Word want = fuzz::melq::expect_word(input, pos);
    const std::size_t length = melq::read_word(con, span);
    const std::size_t stored = std::min(want.word.size(), buffer_size - 1);
    require(length == stored, "the word is stored up to the size of the buffer");
    require(std::string_view(buffer.get(), length) == want.word.substr(0, stored),
            "the start of the word is stored");
    require(buffer[length] == '\0', "the end mark follows the word");
    const int next = want.next < input.size() ? static_cast<unsigned char>(input[want.next])
                                              : console::Console::kEnd;
    require(con.peek() == next, "the read leaves the white space after the word unread");
    if (want.word.empty()) break;
    pos = want.next;
  }
  require(con.output().empty() && con.errors().empty(), "a read writes nothing");
  return 0;
}
