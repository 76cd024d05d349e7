// Fuzz target: a whole run of the record-format program on the input, through
// the in-memory console. The run must end in the error stop, after the
// start-up lines, with its output stopped at the read that failed; every read
// before it must have taken one line that holds a readable item, and the
// failing one the line the message is about. The output of the run on the
// input cut after half of its reads must be a prefix of the whole output.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "fuzz/check.h"
#include "fuzz/torv_expect.h"
#include "torv/main/TORVMAIN.h"

namespace {

using fuzz::require;

constexpr std::string_view kStart =
    " K1MAIN: Hello World !!\n\n"
    " CMPTYP = [  0000300701 ]\n"
    " CMPTYP = [ +0000300701 ]\n"
    " CMPTYP = [ +0000300701 ]\n"
    "\n\n Menu: K1.MN.mn.mn.mn\n";

struct Run {
  std::string output;
  std::string errors;
  std::string message;
};

Run run(std::string input) {
  console::Console con("TORVMAIN", std::move(input));
  torv::Torv program(con);
  try {
    torv::TORVMAIN(program, 300701);
  } catch (const console::Stop& stop) {
    return {con.output(), con.errors(), stop.message};
  }
}

enum class Read { kNone, kNumber, kPause };

// The read made after an output line: after a prompt, and after the header
// line of a return entry that makes a pause read.
Read read_after(std::string_view line) {
  if (line.size() == 19 && line.substr(0, 6) == " K1MEN" && line.substr(7) == " (00..99) = ") {
    return Read::kNumber;
  }
  if (line == " Menu: K1.99.xx.xx.xx " ||
      (line.size() == 22 && line.substr(0, 14) == " Menu: K1.00.0" &&
       line.substr(15) == ".99.xx ")) {
    return Read::kPause;
  }
  return Read::kNone;
}

// The reads the run made, in order, and the number of numeric echoes. The
// output must stop right after the line of the last read.
std::vector<Read> reads_of(std::string_view output, std::size_t& echoes) {
  std::vector<Read> reads;
  echoes = 0;
  Read last = Read::kNone;
  for (std::size_t pos = 0; pos < output.size();) {
    std::size_t end = output.find('\n', pos);
    require(end != std::string_view::npos, "the output ends with a line end");
    std::string_view line = output.substr(pos, end - pos);
    pos = end + 1;
    require(line.size() <= 112, "no line is longer than a rule");
    last = read_after(line);
    if (last != Read::kNone) reads.push_back(last);
    if (line.substr(0, 18) == " D08RES(00,00) = [") ++echoes;
  }
  require(last != Read::kNone, "the output stops at the failing read");
  return reads;
}

std::string_view wanted(Read r) {
  return r == Read::kNumber ? "a number" : "an integer";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const Run whole = run(std::string(input));

  require(whole.errors.empty(), "the program itself writes nothing on standard error");
  require(whole.output.compare(0, kStart.size(), kStart) == 0, "the start-up lines come first");
  for (char c : whole.output) {
    require(c == '\n' || (c >= 0x20 && c < 0x7f), "the output is printable text");
  }
  std::size_t echoes = 0;
  const std::vector<Read> reads = reads_of(whole.output, echoes);
  // Every read but the last took one line with a readable item.
  std::size_t numbers = 0;
  std::size_t pos = 0;
  std::size_t half_pos = 0;
  for (std::size_t k = 0; k < reads.size(); ++k) {
    const fuzz::ReadLine line = fuzz::next_read_line(input, pos);
    const fuzz::Expected want = line.ended || line.null     ? fuzz::Expected{fuzz::Outcome::kNull}
                                : reads[k] == Read::kNumber ? fuzz::expect_number(line.item)
                                                            : fuzz::expect_pause(line.item);
    const bool fails = line.ended || (want.outcome != fuzz::Outcome::kValue &&
                                      want.outcome != fuzz::Outcome::kNull);
    if (k + 1 < reads.size()) {
      require(!fails, "a read before the last one succeeded");
      if (reads[k] == Read::kNumber) ++numbers;
    } else if (line.ended) {
      require(whole.message == fuzz::ended_message(wanted(reads[k])), "the input ended");
    } else {
      require(fails, "the last read failed");
      fuzz::check_bad_item_message(whole.message, line.item, wanted(reads[k]), want.outcome);
    }
    pos = line.next;
    if (k + 1 == reads.size() / 2) half_pos = pos;
  }
  require(echoes == numbers, "every number read is echoed");

  // The run on the lines that the first half of the reads took.
  if (reads.size() >= 2) {
    const Run half = run(std::string(input.substr(0, half_pos)));
    require(whole.output.compare(0, half.output.size(), half.output) == 0,
            "the output of a shorter input is a prefix");
    std::size_t half_echoes = 0;
    require(reads_of(half.output, half_echoes).size() == reads.size() / 2 + 1,
            "the shorter input stops at the next read");
    require(half.message == fuzz::ended_message(wanted(reads[reads.size() / 2])),
            "the shorter input ends at that read");
  }
  return 0;
}
