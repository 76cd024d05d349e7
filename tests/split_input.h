// Reads of one table row on in-memory consoles that hand its input out
// whole and split at each of its bytes, for the reader tables of both
// programs.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace split_input {

// A row up to kEveryByte bytes long is split at every byte; one up to
// kEdges at its first kHead and its last kTail bytes.
inline constexpr std::size_t kEveryByte = 4096;
inline constexpr std::size_t kEdges = 1 << 20;
inline constexpr std::size_t kHead = 32;
inline constexpr std::size_t kTail = 16;

// The bytes a console hands out a read, for an input of `size` bytes:
// SIZE_MAX (the whole input in one read), then 1 to size - 1, so that the
// first read ends after each byte of the input (and later ones after every
// multiple of the chunk). An item that the first read cuts must be read the
// same as a whole one, wherever the cut falls.
//
// Each split reads the whole row, some milliseconds a megabyte, and the
// long rows are long runs of one byte where every cut is like the next:
// splitting 100,000 bytes at every byte would take minutes. Such a row is
// cut at each of its first kHead bytes, where the item and its digits begin
// (four rounds of the number scan's eight digits at a time), and each of
// its last kTail, where the item ends (two rounds and any exponent), and
// read at two chunk sizes. A row of megabytes, there to show that a read
// copes with an item or a line of any length, is read at the two chunk
// sizes and cut before its last byte only: its head cuts, in reads of a
// few bytes, would take a second.
inline std::vector<std::size_t> chunk_sizes(std::size_t size) {
  std::vector<std::size_t> chunks = {SIZE_MAX};
  if (size <= kEveryByte) {
    for (std::size_t k = 1; k < size; ++k) chunks.push_back(k);
    return chunks;
  }
  const std::size_t head = size <= kEdges ? kHead : 0;
  const std::size_t tail = size <= kEdges ? kTail : 1;
  for (std::size_t k = 1; k <= head; ++k) chunks.push_back(k);
  for (std::size_t k : {std::size_t{4096}, std::size_t{65536}}) {
    if (k < size - tail) chunks.push_back(k);
  }
  for (std::size_t k = size - tail; k < size; ++k) chunks.push_back(k);
  return chunks;
}

// A read that cannot end the run unnoticed. A look past the bytes a read
// handed out faults on the page without access after them; a scan that
// runs on past them without looking at the bytes (it only counts them)
// loops where nothing stops it. In neither case does the test print its
// trace, so the handlers below write out the row and split being read:
// after a fault the handler puts back the one it replaced and returns, so
// that the fault recurs and ends the run as it would have (or is reported
// by the sanitizer); a read still running after kSecondsPerRead ends the
// run with SIGALRM. Every read of these tables takes milliseconds.
inline constexpr unsigned kSecondsPerRead = 5;
inline char reading[160];
inline struct sigaction replaced;

extern "C" inline void report_the_read(int signal) {
  const auto put = [](const char* text) {
    const ssize_t written = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)written;  // nothing to be done about it here
  };
  put(signal == SIGALRM ? "\ntimed out reading " : "\ncrashed reading ");
  put(reading);
  put("\n");
  if (signal == SIGALRM) {
    ::signal(SIGALRM, SIG_DFL);
    ::raise(SIGALRM);  // delivered once the handler returns
  } else {
    ::sigaction(SIGSEGV, &replaced, nullptr);
  }
}

class Watched {
 public:
  explicit Watched(const std::string& what) {
    static const bool installed = [] {
      struct sigaction action = {};
      action.sa_handler = report_the_read;
      sigemptyset(&action.sa_mask);
      return ::sigaction(SIGSEGV, &action, &replaced) == 0 &&
             ::sigaction(SIGALRM, &action, nullptr) == 0;
    }();
    (void)installed;
    std::snprintf(reading, sizeof reading, "%s", what.c_str());
    ::alarm(kSecondsPerRead);
  }
  ~Watched() { ::alarm(0); }
  Watched(const Watched&) = delete;
  Watched& operator=(const Watched&) = delete;
};

// Runs `check` on a console of `program` for each split of `input` (see
// chunk_sizes): check(console) reads the row and tests what it read. A
// failure names the row and the split (only the first split of the row
// that fails is reported).
template <class Check>
void for_each_split(std::string_view program, const std::string& input, Check check) {
  std::string row = testing::PrintToString(input.substr(0, 40));
  if (input.size() > 40) row += "... (" + std::to_string(input.size()) + " bytes)";
  SCOPED_TRACE(row);
  const testing::TestResult& result =
      *testing::UnitTest::GetInstance()->current_test_info()->result();
  const int failures_before = result.total_part_count();
  for (std::size_t chunk : chunk_sizes(input.size())) {
    const std::string split = chunk == SIZE_MAX ? "whole"
                              : chunk == 1      ? "in reads of 1 byte"
                                                : "in reads of " + std::to_string(chunk) + " bytes";
    SCOPED_TRACE(split);
    const Watched watched(row + ", " + split);
    console::Console con(program, input, chunk);
    check(con);
    if (result.total_part_count() != failures_before) break;
  }
}

}  // namespace split_input
