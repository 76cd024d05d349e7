// Reads the numeric and text lines of the test routines' phase reports back
// from an output, so that tests can compare the addresses they show.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace melq {

// The lines of an output, keyed by their label without the leading blank:
// "TST_RN1FUN(01):  &F1PNTR" for a numeric line (the 32 bits it shows),
// "RN1FUN(02):   F1ARG4 = [" for a text line (the text). A numeric line must
// have its 16-column hexadecimal and 20-column decimal parts, showing the
// same bits; a label seen twice is a failure.
struct ReportLines {
  explicit ReportLines(const std::string& output) {
    static const std::regex kNumber(
        R"(^ ([A-Z0-9_]+\([0-9]{2}\):  [ &*][A-Z0-9]+) = ([ 0-9A-F]{16})h ([ 0-9-]{20}),$)");
    static const std::regex kText(R"(^ ([A-Z0-9_]+\([0-9]{2}\):  [ &][A-Z0-9]+ = \[)(.*)\]$)");
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
      std::smatch m;
      if (std::regex_match(line, m, kNumber)) {
        const auto hex = static_cast<std::uint32_t>(std::stoul(m[2].str(), nullptr, 16));
        EXPECT_EQ(static_cast<std::int32_t>(hex), std::stol(m[3].str())) << line;
        EXPECT_TRUE(numbers.emplace(m[1].str(), hex).second) << line;
      } else if (std::regex_match(line, m, kText)) {
        EXPECT_TRUE(texts.emplace(m[1].str(), m[2].str()).second) << line;
      }
    }
  }

  std::uint32_t number(const std::string& label) const {
    const auto found = numbers.find(label);
    EXPECT_NE(found, numbers.end()) << label;
    return found == numbers.end() ? 0 : found->second;
  }

  std::map<std::string, std::uint32_t> numbers;
  std::map<std::string, std::string> texts;
};

}  // namespace melq
