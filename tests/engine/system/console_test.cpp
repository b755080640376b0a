// The console's lines: control characters escaped, long values cut at their end and long
// lines in their middle with a note of what was left out, and only a bounded tail kept in
// memory.
#include "engine/system/console.h"

#include <gtest/gtest.h>

namespace sk {
namespace {

// A value, the most bytes it may show, and what it shows.
struct Cut {
  std::string value;
  std::size_t max;
  std::string shown;
};

TEST(Excerpt, EscapesControlCharactersAndCutsLongValues) {
  const Cut cases[] = {
      {"plain text", 80, "plain text"},
      {"two\nlines\r\tand\x1b[2J\x7f", 80, "two\\nlines\\r\\tand\\x1b[2J\\x7f"},
      {std::string("nul\0byte", 8), 80, "nul\\x00byte"},
      // C1 controls, raw or as UTF-8, and bytes that are not UTF-8: some terminals act on them.
      {"a\x9b[2J\x07", 80, "a\\x9b[2J\\x07"},
      {"\xc2\x9b" "2J \xc2\x85", 80, "\\xc2\\x9b2J \\xc2\\x85"},
      {"\xff! \xc3 \xe2\x82", 80, "\\xff! \\xc3 \\xe2\\x82"},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x97\x9d", 80, "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x97\x9d"},
      {"abcdefghij", 4, "abcd... (6 more bytes)"},
      {std::string(1000000, 'x'), 80, std::string(80, 'x') + "... (999920 more bytes)"},
      // Never cut inside a character: the two bytes of an e with an accent stay together.
      {"abc\xc3\xa9z", 4, "abc... (3 more bytes)"},
      {"ab\xc3\xa9z", 4, "ab\xc3\xa9... (1 more bytes)"},
  };
  for (const Cut& c : cases) EXPECT_EQ(excerpt(c.value, c.max), c.shown) << c.value.substr(0, 20);
}

// A long line loses its middle: where it names a long path, the file and the reason after
// it stay.
TEST(ExcerptMiddle, KeepsBothEndsAndCutsTheMiddle) {
  const Cut cases[] = {
      {"plain text", 80, "plain text"},
      {"0123456789", 10, "0123456789"},
      {"0123456789", 4, "01... (6 bytes left out) ...89"},
      {"0123456789", 5, "01... (5 bytes left out) ...789"},
      {"a\x1b[2Jb", 80, "a\\x1b[2Jb"},
      // An escape is never split: it goes whole to one side.
      {"\x01\x02\x03\x04", 8, "\\x01... (2 bytes left out) ...\\x04"},
      // Nor is a character: the two bytes of an e with an accent stay together.
      {"a\xc3\xa9zzzz", 4, "a... (3 bytes left out) ...zzz"},
      {"zzzz\xc3\xa9" "b", 4, "zz... (4 bytes left out) ...b"},
  };
  for (const Cut& c : cases) EXPECT_EQ(excerptMiddle(c.value, c.max), c.shown) << c.value;
}

TEST(Console, LinesAreEscapedAndCutInTheMiddle) {
  Console console;
  console.setEcho(false);
  console.line("store: \"items[1]\" held \x1b]0;owned\x07");
  console.line(std::string(5000, 'y'));
  const std::string path = "/data" + std::string(3800, 'd') + "/settings.db";
  console.line("store: " + path + " cannot be written (the disk is full)");
  EXPECT_EQ(console.lines()[0], "store: \"items[1]\" held \\x1b]0;owned\\x07");
  EXPECT_EQ(console.lines()[1], std::string(500, 'y') + "... (4000 bytes left out) ..." + std::string(500, 'y'));
  const std::string& cut = console.lines()[2];
  EXPECT_EQ(cut.rfind("store: /data", 0), 0u) << cut;
  const std::string end = "/settings.db cannot be written (the disk is full)";
  EXPECT_EQ(cut.substr(cut.size() - end.size()), end) << cut;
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
