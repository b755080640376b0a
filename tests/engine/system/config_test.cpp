// The configuration reader: the project's own file, generic sections, and malformed files
// reported as one line naming the file and line.
#include "engine/system/config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/system/console.h"
#include "sk_source_dir.h"

namespace sk {
namespace {

// Feeds INI text to the configuration reader and checks both the values it returns and the lines
// it writes to a console. parse() passes text from memory under the name test.ini, so messages can
// be compared word for word, while other tests give Config::load real paths. The result is an
// optional: empty when the input is refused, and present, perhaps without any section, when
// defaults are to apply. The fixture's one console gathers the lines, so loops over cases clear it
// before each case.
class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override { console.setEcho(false); }
  std::optional<Config> parse(const std::string& text) {
    return Config::parse(text, "test.ini", console);
  }
  Console console;
};

// Reads the real file in the source tree, so changing the size or scale there needs the same
// change here. The fallbacks 0 and "" differ from the expected values, so a missing key cannot
// pass unnoticed.
TEST_F(ConfigTest, ProjectFileNamesTheContentArea) {
  auto config = Config::load(std::string(SK_SOURCE_DIR) + "/config/shardkeep.ini", console);
  ASSERT_TRUE(config.has_value());
  EXPECT_TRUE(console.lines().empty());
  EXPECT_EQ(config->getInt("content", "width", 0), 480);
  EXPECT_EQ(config->getInt("content", "height", 0), 320);
  EXPECT_EQ(config->getString("content", "scale", ""), "letterbox");
}

TEST_F(ConfigTest, KeepsEverySectionAndKeyAsWritten) {
  // Mixes CRLF and LF endings, leading spaces and a tab, and spaces around '='. None of these may
  // end up in a key or value: the width line must yield exactly "480".
  std::string text =
      "; comment\r\n"
      "[content]\r\n"
      "  width = 480   ; inline comment\r\n"
      "\tscale=letterbox\r\n"
      "[links]\n";
  Config::Section links;
  for (int i = 1; i <= 9; ++i) {
    std::string key = "link" + std::to_string(i);
    // Each address holds a second '=' and a '#'. Both must survive, so a line is split at its
    // first '=' and "#top" is not taken for a comment.
    std::string url = "https://example.org/page?id=" + std::to_string(i) + "#top";
    text += key + " = " + url + "\n";
    links[key] = url;
  }
  text += "empty =\n";
  links["empty"] = "";
  auto config = parse(text);
  ASSERT_TRUE(config.has_value()) << ::testing::PrintToString(console.lines());
  Config::Sections want = {{"content", {{"width", "480"}, {"scale", "letterbox"}}},
                           {"links", links}};
  EXPECT_EQ(config->sections(), want);
  // The nine links plus the key "empty".
  EXPECT_EQ(config->section("links").size(), 10u);
  EXPECT_TRUE(config->section("nowhere").empty());
  // A key with an empty value still counts as present, unlike "missing" below, which gets the
  // fallback.
  EXPECT_TRUE(config->has("links", "empty"));
  EXPECT_EQ(config->getString("links", "missing", "fallback"), "fallback");
}

struct Malformed {
  const char* what;
  std::string text;
  // The whole console output expected for the case, not just a part of it.
  std::string line;
};

TEST_F(ConfigTest, MalformedFileIsOneLineNamingFileAndLine) {
  const std::vector<Malformed> cases = {
      {"unclosed section", "[content\nwidth = 480\n",
       "config: test.ini line 1: a section name needs a closing ']'"},
      {"no equals sign", "[content]\n\nwidth 480\n",
       "config: test.ini line 3: expected [section] or key = value, got 'width 480'"},
      {"key before a section", "width = 480\n[content]\n",
       "config: test.ini line 1: key 'width' stands before any [section]"},
      // Indented, so inih alone would have taken it as more of the first value.
      {"repeated key", "[links]\nstore = a\n; note\n  store = b\n",
       "config: test.ini line 4: key 'store' appears twice in [links]"},
      {"missing key", "[content]\n= 480\n", "config: test.ini line 2: a key is missing before '='"},
      {"overlong line", "[links]\nx = https://example.org/" + std::string(300, 'a') + "\ny\n",
       "config: test.ini line 2: the line is too long (at most 198 characters)"},
      {"first of two errors", "[a]\nx = 1\nbad\n[b\n",
       "config: test.ini line 3: expected [section] or key = value, got 'bad'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    console.clear();
    // Reading stops at the first error: the overlong case has a bad third line and the last case a
    // bad fourth one, yet neither adds a second message.
    EXPECT_FALSE(parse(c.text).has_value());
    EXPECT_EQ(console.lines(), std::vector<std::string>{c.line});
  }
}

// A file that does not exist is no failure: the caller gets a usable, empty Config, and one line
// tells that defaults are in use.
TEST_F(ConfigTest, MissingFileGivesDefaultsWithOneLine) {
  auto config = Config::load("/nonexistent/shardkeep.ini", console);
  ASSERT_TRUE(config.has_value());
  EXPECT_EQ(config->getInt("content", "width", 480), 480);
  EXPECT_EQ(config->getString("content", "scale", "letterbox"), "letterbox");
  EXPECT_EQ(
      console.lines(),
      std::vector<std::string>{"config: /nonexistent/shardkeep.ini not found; using the defaults"});
}

TEST_F(ConfigTest, UnreadableFileIsAnError) {
  // A directory stands in for a file that exists but cannot be read. Unlike a missing path, this
  // must give no Config at all.
  auto dir = std::filesystem::temp_directory_path() / "sk-config-dir.ini";
  std::filesystem::create_directories(dir);
  EXPECT_FALSE(Config::load(dir.string(), console).has_value());
  EXPECT_EQ(console.lines(),
            std::vector<std::string>{"config: " + dir.string() + " cannot be read"});
  std::filesystem::remove(dir);
}

TEST_F(ConfigTest, EmptyFileMeansEveryDefault) {
  auto file = std::filesystem::temp_directory_path() / "sk-config-empty.ini";
  // Opening and closing the stream creates a file of zero bytes. It is found, so no line about
  // defaults may appear.
  std::ofstream(file).close();
  auto config = Config::load(file.string(), console);
  ASSERT_TRUE(config.has_value());
  EXPECT_TRUE(config->sections().empty());
  EXPECT_EQ(config->getInt("content", "width", 480), 480);
  EXPECT_TRUE(console.lines().empty());
  std::filesystem::remove(file);
}

// inih reads C strings, so a NUL would cut the value short without a word.
TEST_F(ConfigTest, NulInsideALineIsAnErrorNamingTheLine) {
  // The length is given because a string built from the literal alone would end at the NUL. The 41
  // bytes are 10 for the section line, 12 for width and 19 for scale, with the NUL and last
  // newline counted.
  EXPECT_FALSE(parse(std::string("[content]\nwidth = 480\nscale = letter\0box\n", 41)).has_value());
  EXPECT_EQ(console.lines(), std::vector<std::string>{"config: test.ini line 3: the line holds a NUL byte"});
}

TEST_F(ConfigTest, ValuesInItsLinesAreCutAndEscaped) {
  auto config = parse("[content]\nwidth = \x1b[31m" + std::string(150, '9') + "\n");
  ASSERT_TRUE(config.has_value());
  // Leaves only what getInt writes to be counted below.
  console.clear();
  EXPECT_EQ(config->getInt("content", "width", 7), 7);
  ASSERT_EQ(console.lines().size(), 1u);
  // The limit of 80 applies to the escaped text: the escape byte becomes 4 characters, "[31m" adds
  // 4, and 72 nines fill the rest. The remainder is counted in bytes of the value, 150 - 72 = 78.
  EXPECT_EQ(console.lines()[0], "config: test.ini line 2: [content] width = '\\x1b[31m" + std::string(72, '9') +
                                    "... (78 more bytes)' is not a whole number; using 7");
}

struct IntCase {
  std::string value;
  int want;
  bool complains;
};

TEST_F(ConfigTest, GetIntTakesOnlyWholeNumbers) {
  // The fallback is 7, which no case has as its value, so a refused text is told apart from a
  // parsed one. "99999999999" is a whole number but does not fit a 32-bit int, and "12px" shows
  // that a valid start is not enough.
  const std::vector<IntCase> cases = {
      {"480", 480, false}, {"-3", -3, false},        {"abc", 7, true},
      {"12px", 7, true},   {"99999999999", 7, true}, {"4.5", 7, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    console.clear();
    auto config = parse("[content]\n; the size\nwidth = " + c.value + "\n");
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->getInt("content", "width", 7), c.want);
    if (c.complains) {
      EXPECT_EQ(console.lines(),
                std::vector<std::string>{"config: test.ini line 3: [content] width = '" + c.value +
                                         "' is not a whole number; using 7"});
    } else {
      EXPECT_TRUE(console.lines().empty());
    }
  }
  auto config = parse("[content]\n");
  // An absent key and an absent section both give the fallback.
  EXPECT_EQ(config->getInt("content", "height", 320), 320);
  EXPECT_EQ(config->getInt("other", "height", 1), 1);
}

}  // namespace
}  // namespace sk
