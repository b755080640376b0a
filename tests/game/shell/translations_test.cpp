// The translation table: the shipped file, the lookup in the language in use, a
// missing key shown as itself and named once, bad lines, and the device language.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/system/console.h"
#include "game/shell/items.h"
#include "game/shell/translations.h"
#include "tests/game/support/game_harness.h"

namespace sk::game::testing {
namespace {

TEST(Translations, TheShippedTableHoldsEveryCaptionAndTheShellsTexts) {
  GameHarness h{shellOnly()};
  Translations& table = h.game().translations();
  // The loop runs over kItems itself, so an item added without a row in the shipped file fails
  // here and prints its caption.
  for (const ItemInfo& item : kItems) EXPECT_TRUE(table.has(std::string(item.caption))) << item.caption;
  for (const char* key : {"The door is locked.", "It's locked.", "Loading...", "Are you sure?", "Yes", "No",
                          "Pick up an item by tapping on it.", "The symbol is locked in place."})
    EXPECT_TRUE(table.has(key)) << key;
  EXPECT_EQ(h.game().text("Onyx Key"), "Onyx Key");
  EXPECT_EQ(h.state().hud.popuptext->text, "The door is locked.");
  EXPECT_EQ(h.state().hud.itemtext->text, "Onyx Key");
  EXPECT_FALSE(h.console().contains("translations: cannot open"));
}

TEST(Translations, AMissingKeyShowsItselfAndIsNamedOnce) {
  GameHarness h{shellOnly()};
  // Counting from here leaves out what the console printed during startup. The two equal lookups
  // that follow must both return the key, yet add a single report between them.
  const std::size_t from = h.console().lines().size();
  EXPECT_EQ(h.game().text("A door no one wrote down."), "A door no one wrote down.");
  EXPECT_EQ(h.game().text("A door no one wrote down."), "A door no one wrote down.");
  auto lines = h.linesSince(from);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "translations: no row for \"A door no one wrote down.\""), 1);
}

// GoogleTest builds a new fixture for each test, so each one starts with an empty directory, a
// console without lines and an unloaded table.
class TableFile : public ::testing::Test {
 protected:
  std::string write(const std::string& text) {
    std::string path = dir.path() + "/t.tsv";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the caller hands the path to load.
    std::ofstream(path) << text;
    return path;
  }
  TempDir dir;
  Console console;
  Translations table;
};

TEST_F(TableFile, LooksUpTheLanguageInUseAndShowsAnEmptyTextEmpty) {
  console.setEcho(false);
  // Both rows are shorter than the five columns of the header: "Yes" stops after es and "No" has
  // only its key. Such rows are kept, and a column they lack reads as an empty text, not as the
  // key, which is what a lookup without a row returns.
  ASSERT_TRUE(table.load(write("en\tko\tde\tes\tja\nYes\t\xEB\x84\xA4\tJa\tS\xC3\xAD\nNo\n"), console));
  EXPECT_EQ(table.text("Yes", "en", console), "Yes");
  EXPECT_EQ(table.text("Yes", "de", console), "Ja");
  EXPECT_EQ(table.text("Yes", "ja", console), "");
  EXPECT_EQ(table.text("No", "es", console), "");
  // The header line is not counted as a row.
  EXPECT_EQ(table.size(), 2u);
}

TEST_F(TableFile, ALineWithTooManyFieldsIsSkippedAndNamed) {
  console.setEcho(false);
  const std::string path = write("en\tko\tde\tes\tja\nOne\ta\tb\tc\td\te\nTwo\n");
  ASSERT_TRUE(table.load(path, console));
  EXPECT_FALSE(table.has("One"));
  EXPECT_TRUE(table.has("Two"));
  EXPECT_TRUE(console.contains("translations: " + path + ":2: more than five fields; line skipped"));
}

TEST_F(TableFile, AMissingFileIsOneLine) {
  console.setEcho(false);
  EXPECT_FALSE(table.load(dir.path() + "/none.tsv", console));
  // The console was empty before the load, so this one line is the whole report of the failure.
  EXPECT_EQ(console.lines().size(), 1u);
}

struct DeviceLanguage {
  const char* device;
  const char* code;
  const char* line;
};

class CheckLanguage : public ::testing::TestWithParam<DeviceLanguage> {};

TEST_P(CheckLanguage, MatchesOnlyTheBareCodes) {
  GameHarness h{shellOnly()};
  h.game().checklanguage(GetParam().device);
  EXPECT_EQ(h.state().language, GetParam().code);
  EXPECT_TRUE(h.console().contains(GetParam().line));
}

// "fr", "es-MX" and the empty string all fall back to "en". A device set to "en" gets the same
// code but a different console line, so the line tells a match from the fallback.
INSTANTIATE_TEST_SUITE_P(Devices, CheckLanguage,
                         ::testing::Values(DeviceLanguage{"fr", "en", "language set to default english"},
                                           DeviceLanguage{"ko", "ko", "language set to korean"},
                                           DeviceLanguage{"ja", "ja", "language set to japanese"},
                                           DeviceLanguage{"de", "de", "language set to german"},
                                           DeviceLanguage{"es", "es", "language set to spanish"},
                                           DeviceLanguage{"en", "en", "language set to english"},
                                           DeviceLanguage{"es-MX", "en", "language set to default english"},
                                           DeviceLanguage{"", "en", "language set to default english"}));

}  // namespace
}  // namespace sk::game::testing
