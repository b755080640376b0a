// The console's lines: control characters escaped, long values cut with a note of what
// was left out, and only a bounded tail kept in memory.
#include "engine/system/console.h"

#include <gtest/gtest.h>

namespace sk {
namespace {

TEST(Excerpt, EscapesControlCharactersAndCutsLongValues) {
  struct Case {
    std::string value;
    std::size_t max;
    std::string shown;
  } cases[] = {
      {"plain text", 80, "plain text"},
      {"two\nlines\r\tand\x1b[2J\x7f", 80, "two\\nlines\\r\\tand\\x1b[2J\\x7f"},
      {std::string("nul\0byte", 8), 80, "nul\\x00byte"},
      {"abcdefghij", 4, "abcd... (6 more bytes)"},
      {std::string(1000000, 'x'), 80, std::string(80, 'x') + "... (999920 more bytes)"},
      // Never cut inside a character: the two bytes of an e with an accent stay together.
      {"abc\xc3\xa9z", 4, "abc... (3 more bytes)"},
      {"ab\xc3\xa9z", 4, "ab\xc3\xa9... (1 more bytes)"},
  };
  for (const Case& c : cases) EXPECT_EQ(excerpt(c.value, c.max), c.shown) << c.value.substr(0, 20);
}

TEST(Console, LinesAreEscapedAndCut) {
  Console console;
  console.setEcho(false);
  console.line("store: \"items[1]\" held \x1b]0;owned\x07");
  console.line(std::string(5000, 'y'));
  EXPECT_EQ(console.lines()[0], "store: \"items[1]\" held \\x1b]0;owned\\x07");
  EXPECT_EQ(console.lines()[1], std::string(1000, 'y') + "... (4000 more bytes)");
}

TEST(Console, KeepsABoundedTail) {
  Console console;
  console.setEcho(false);
  for (int i = 0; i < 100000; ++i) console.line("line " + std::to_string(i));
  EXPECT_GE(console.lines().size(), 4096u);
  EXPECT_LE(console.lines().size(), 8192u);
  EXPECT_EQ(console.lines().back(), "line 99999");
  EXPECT_TRUE(console.contains("line 95904"));  // the last 4096 are all there
  EXPECT_FALSE(console.contains("line 0"));
}

}  // namespace
}  // namespace sk
