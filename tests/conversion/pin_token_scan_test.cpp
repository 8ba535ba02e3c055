#include "conversion/pin_token_scan.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_reader.h"

namespace ferrovane {
namespace {

struct Token {
  std::size_t begin;
  std::size_t size;
  std::size_t dot;
  bool operator==(const Token&) const = default;
};

template <class Scan>
std::vector<Token> TokensOf(std::string_view line, Scan scan) {
  std::vector<Token> tokens;
  scan(line, [&](std::string_view token, std::size_t dot) {
    tokens.push_back({static_cast<std::size_t>(token.data() - line.data()), token.size(), dot});
  });
  return tokens;
}

std::vector<Token> Plain(std::string_view line) {
  return TokensOf(line,
                  [](std::string_view text, auto take) { pin_token_scan::Plain(text, take); });
}

// The conversion's scan, given the line as a text reader gives it: with
// bytes after it that are no part of it, and that look like a token.
std::vector<Token> AsRead(std::string_view line) {
  constexpr std::size_t kPast = TextReader::kReadablePastLine;
  std::string padded(line);
  padded.append(kPast, '.');
  return TokensOf(
      std::string_view(padded.data(), line.size()),
      [](std::string_view text, auto take) { pin_token_scan::Scan<kPast>(text, take); });
}

// And given a line that ends where its memory does.
std::vector<Token> Unpadded(std::string_view line) {
  const std::vector<char> bytes(line.begin(), line.end());
  return TokensOf(std::string_view(bytes.data(), bytes.size()),
                  [](std::string_view text, auto take) { pin_token_scan::Scan(text, take); });
}

TEST(PinTokenScan, FindsThePlainScansTokens) {
  const std::string sixtyFour(64, 'U');
  const std::vector<std::string> lines = {
      "",
      "U1.1 U2.3",
      "  U1.1\tU2.3  ",
      "U1.1 X",
      "X",
      "X ",
      " X",
      "U1..2 .3 4. U5",
      std::string(15, 'A') + " B",
      std::string(16, 'A') + " B",
      std::string(17, 'A') + ".1 " + std::string(30, ' ') + "C.2",
      sixtyFour,
      sixtyFour + " X",
      std::string(63, 'U') + " .",
      std::string(63, ' ') + "U1.1 U2.2",
      sixtyFour + sixtyFour + ".7",
      std::string(255, 'W') + ".",
      std::string(256, 'W'),
      std::string(257, 'W') + " U1.1 Z",
  };
  for (const std::string& line : lines) {
    EXPECT_EQ(AsRead(line), Plain(line)) << '"' << line << '"';
    EXPECT_EQ(Unpadded(line), Plain(line)) << '"' << line << '"';
  }
}

// Random lines of blanks, dots and letters, up to past the longest line
// that is scanned by masks.
TEST(PinTokenScan, RandomLinesAgree) {
  std::mt19937 random(20261217);
  const std::string_view alphabet = "  \t..UU1";
  for (int round = 0; round < 20000; ++round) {
    std::string line(random() % 300, ' ');
    for (char& c : line) c = alphabet[random() % alphabet.size()];
    ASSERT_EQ(AsRead(line), Plain(line)) << '"' << line << '"';
    ASSERT_EQ(Unpadded(line), Plain(line)) << '"' << line << '"';
  }
}

}  // namespace
}  // namespace ferrovane
