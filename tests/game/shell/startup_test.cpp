// Start-up on the real store file: empty, full with music and sound off, partial,
// damaged and holding bad values; the tall-screen flag; the console lines; the lock
// taken from launch until the first screen releases it; suspend and resume.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "tests/game/support/game_harness.h"

namespace sk::game::testing {
namespace {

// A missing value or one of another type gives -999, so the comparison fails and prints that
// number, where std::get alone would throw and end the test.
std::int64_t number(const std::optional<StoreValue>& v) {
  return v && std::holds_alternative<std::int64_t>(*v) ? std::get<std::int64_t>(*v) : -999;
}

// The text counterpart of number(): the fallback is no item name and not "none", so it cannot pass
// for a slot's content.
std::string text(const std::optional<StoreValue>& v) {
  return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "(not a text)";
}

TEST(StartUp, EmptyStoreGetsEveryDefaultSavedAndLoaded) {
  GameHarness h{shellOnly()};
  auto disk = h.saved();
  EXPECT_EQ(disk.size(), 339u);
  // The game's own table of defaults drives the loop, so a new key is covered without a change
  // here; only the total of 339 has to be raised.
  for (const KeySpec& s : progressdefaults()) {
    if (s.isSlot()) {
      EXPECT_EQ(text(disk[std::string(s.name)]), "none") << s.name;
      EXPECT_EQ(h.state().items[s.slot], "none");
    } else {
      EXPECT_EQ(number(disk[std::string(s.name)]), s.def) << s.name;
      // field is a pointer to a member of State. It is used only in this branch because slot keys
      // live in items[] and are found by their slot number.
      EXPECT_EQ(h.state().*s.field, s.def) << s.name;
    }
  }
  EXPECT_EQ(h.state().scene, 0);
  EXPECT_EQ(h.engine().scenes().currentName(), "titlestart");
  // Channel 1 carries the music and starts at half volume; the other twenty start at full.
  EXPECT_FLOAT_EQ(h.engine().audio().volume(1), 0.5f);
  for (int c = 2; c <= 21; ++c) EXPECT_FLOAT_EQ(h.engine().audio().volume(c), 1.0f) << c;
}

TEST(StartUp, StoredMusicAndSoundOffMuteEveryChannelBeforeTheTitleMusic) {
  // Every key is present, so nothing is filled in at start-up and the values seen later come from
  // the file.
  std::map<std::string, StoreValue> full;
  for (const KeySpec& s : progressdefaults())
    full[std::string(s.name)] = s.isSlot() ? StoreValue(std::string("none")) : StoreValue(std::int64_t{s.def});
  full["musicon"] = std::int64_t{0};
  full["soundon"] = std::int64_t{0};
  // 41 and 1 differ from the defaults of these keys, 0 and 3, so a load that fell back to the
  // defaults would show.
  full["scene"] = std::int64_t{41};
  full["lionplate1pos"] = std::int64_t{1};
  GameHarness h(shellOnly(Launch{.stored = full}));

  EXPECT_EQ(h.state().musicon, 0);
  EXPECT_EQ(h.state().scene, 41);
  EXPECT_EQ(h.state().lionplate1pos, 1);
  for (int c = 1; c <= 21; ++c) EXPECT_FLOAT_EQ(h.engine().audio().volume(c), 0.0f) << c;

  // The volumes were set before the title music started.
  const auto& ev = h.audio().events();
  // titlePlay starts at ev.size(), which stands for "not found"; the test in the loop on that same
  // value keeps the first play and ignores later ones. lastVolume keeps moving to the latest
  // volume event of the whole log.
  std::size_t lastVolume = 0, titlePlay = ev.size();
  for (std::size_t i = 0; i < ev.size(); ++i) {
    if (ev[i].kind == AudioEvent::Kind::Volume) lastVolume = i;
    if (ev[i].kind == AudioEvent::Kind::Play && ev[i].file == "sounds/title.mp3" && titlePlay == ev.size()) {
      titlePlay = i;
      EXPECT_EQ(ev[i].channel, 1);
    }
  }
  ASSERT_LT(titlePlay, ev.size());
  // Comparing the last volume event with the first play is the strict form: one channel muted
  // after the music began would already fail.
  EXPECT_LT(lastVolume, titlePlay);
}

TEST(StartUp, PartialStoreKeepsItsValuesAndGainsTheMissingKeys) {
  // Six keys are stored, so start-up has to add 333 to reach 339. The citrine comes with its slot
  // and both flags, which leaves nothing to repair.
  GameHarness h(shellOnly(Launch{.stored = {{"scene", std::int64_t{17}},
                                   {"diagbridgetelvonus", std::int64_t{5}},
                                   {"gaterockoverturned", std::int64_t{0}},
                                   {"items[2]", std::string("citrine")},
                                   {"citrinepickup", std::int64_t{1}},
                                   {"citrineremove", std::int64_t{1}}}}));
  auto disk = h.saved();
  EXPECT_EQ(disk.size(), 339u);
  EXPECT_EQ(number(disk["scene"]), 17);
  EXPECT_EQ(number(disk["diagbridgetelvonus"]), 5);
  // Not in the stored six: this and mushroompodiumcycle below show that a missing key gets its own
  // default, 4 and 5, and not a plain zero.
  EXPECT_EQ(number(disk["lionplate3pos"]), 4);
  EXPECT_EQ(text(disk["items[2]"]), "citrine");
  EXPECT_EQ(h.state().items[2], "citrine");
  EXPECT_EQ(h.state().citrinepickup, 1);
  EXPECT_EQ(h.state().mushroompodiumcycle, 5);
  EXPECT_FALSE(h.console().contains("settings: \"citrinepickup\" was 0 while items[2] holds \"citrine\"; set to 1"));
}

TEST(StartUp, DamagedStoreIsMovedAsideAndTheGameStartsFresh) {
  // 4096 equal bytes are no database file, so the store cannot be opened as one and the damaged
  // path is taken.
  const std::string garbage(4096, '\x5a');
  GameHarness h(shellOnly(Launch{.storeBytes = garbage}));
  EXPECT_EQ(h.state().scene, 0);
  EXPECT_EQ(h.saved().size(), 339u);
  int aside = 0;
  for (const auto& e : std::filesystem::directory_iterator(h.dataDir()))
    if (e.path().filename().string().starts_with("settings.db.damaged-")) {
      ++aside;
      // Binary mode keeps the bytes as they are on platforms that translate line ends. The
      // comparison shows the old file was moved whole, not rewritten.
      std::ifstream in(e.path(), std::ios::binary);
      std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_EQ(bytes, garbage);
    }
  EXPECT_EQ(aside, 1);
}

// One case: the value put in the file, the value that must replace it, and the exact console line.
// The line is compared whole, so a change of wording in the game has to be made here too.
struct BadValue {
  const char* key;
  StoreValue stored;
  StoreValue repaired;
  const char* line;
};

// gtest finds this operator by the type and prints a failing case as key and value instead of raw
// bytes.
std::ostream& operator<<(std::ostream& os, const BadValue& c) { return os << c.key << " = " << toString(c.stored); }

class StartUpBadValue : public ::testing::TestWithParam<BadValue> {};

TEST_P(StartUpBadValue, IsReplacedInStateAndStoreWithOneLine) {
  const BadValue& c = GetParam();
  // The bad key is the only one stored.
  GameHarness h(shellOnly(Launch{.stored = {{c.key, c.stored}}}));
  EXPECT_EQ(h.saved(c.key), c.repaired);
  // The state is read back as text, so one check serves numbers and slots alike.
  EXPECT_EQ(h.game().stateValue(c.key), toString(c.repaired));
  const auto& lines = h.console().lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(c.line)), 1);
}

// A bad number goes back to the default and is not clamped: 7 in 1..4 becomes 3, not 4. Scene 95
// is one above its range and diagbridgetelvonus 0 one below. The range 0..0 of citrineselected
// means a stored selection is never accepted.
INSTANTIATE_TEST_SUITE_P(
    Keys, StartUpBadValue,
    ::testing::Values(
        BadValue{"lionplate1pos", std::int64_t{7}, std::int64_t{3},
                 "settings: \"lionplate1pos\" held 7, outside 1..4; reset to 3"},
        BadValue{"scene", std::int64_t{95}, std::int64_t{0}, "settings: \"scene\" held 95, outside 0..94; reset to 0"},
        BadValue{"scene", std::string("twelve"), std::int64_t{0},
                 "settings: \"scene\" held \"twelve\", not a whole number; reset to 0"},
        BadValue{"musicon", 0.5, std::int64_t{1}, "settings: \"musicon\" held 0.5, not a whole number; reset to 1"},
        BadValue{"diagbridgetelvonus", std::int64_t{0}, std::int64_t{1},
                 "settings: \"diagbridgetelvonus\" held 0, outside 1..8; reset to 1"},
        BadValue{"citrineselected", std::int64_t{1}, std::int64_t{0},
                 "settings: \"citrineselected\" held 1, outside 0..0; reset to 0"},
        BadValue{"items[4]", std::string("banana"), std::string("none"),
                 "settings: \"items[4]\" held \"banana\", not an item; emptied"},
        BadValue{"items[1]", std::int64_t{3}, std::string("none"), "settings: \"items[1]\" held 3, not an item; emptied"}));

// Three faults at once: a double, a flag that contradicts its slot, and a flag without a slot.
// Slots are believed over flags, so the mallet's pickup 0 gives way to its place in items[5].
TEST(StartUp, SlotsHoldEachKnownItemOnceAndPickupFollowsThem) {
  GameHarness h(shellOnly(Launch{.stored = {{"items[1]", std::string("onyxkey")},
                                   {"items[3]", std::string("onyxkey")},
                                   {"items[5]", std::string("mallet")},
                                   {"onyxkeypickup", std::int64_t{1}},
                                   {"onyxkeyremove", std::int64_t{1}},
                                   {"malletpickup", std::int64_t{0}},
                                   {"horn" "pickup", std::int64_t{1}}}}));
  State& s = h.state();
  // Of two slots with the same item the lower keeps it. items[3] is emptied, yet the horn goes to
  // items[2], which is lower and was free from the start.
  EXPECT_EQ(s.items[1], "onyxkey");
  EXPECT_EQ(s.items[3], "none");
  EXPECT_EQ(s.items[5], "mallet");
  EXPECT_EQ(s.malletpickup, 1);
  EXPECT_EQ(s.malletremove, 1);
  // The horn is held though no slot holds it: it goes into the lowest free slot.
  EXPECT_EQ(s.items[2], "horn");
  EXPECT_EQ(s.hornpickup, 1);
  EXPECT_EQ(s.hornremove, 1);
  EXPECT_TRUE(h.console().contains("settings: \"items[3]\" held \"onyxkey\", again (also in items[1]); emptied"));
  EXPECT_TRUE(h.console().contains("settings: \"malletpickup\" was 0 while items[5] holds \"mallet\"; set to 1"));
  EXPECT_TRUE(h.console().contains("settings: \"hornpickup\" was 1 while no slot held \"horn\"; put it into items[2]"));
  // The repairs must be on disk as well as in the state, or the next launch would find the same
  // faults again.
  EXPECT_EQ(h.saved("items[2]"), StoreValue(std::string("horn")));
  EXPECT_EQ(h.saved("items[3]"), StoreValue(std::string("none")));
  EXPECT_EQ(h.saved("malletpickup"), StoreValue(std::int64_t{1}));
}

struct Device {
  const char* model;
  int height;
  bool tall;
};

std::ostream& operator<<(std::ostream& os, const Device& d) { return os << d.model << " " << d.height; }

class TallScreen : public ::testing::TestWithParam<Device> {};

// The flag needs both a fitting model and a height above 960.
TEST_P(TallScreen, FlagFollowsModelAndHeight) {
  const Device& d = GetParam();
  GameHarness h(shellOnly(Launch{.deviceModel = d.model, .screenHeight = d.height}));
  EXPECT_EQ(h.state().iphonefive, d.tall);
  const auto& lines = h.console().lines();
  auto at = std::find(lines.begin(), lines.end(), "is it iphone5");
  ASSERT_NE(at, lines.end());
  // The first assertion makes at + 1 a valid position, this one makes it readable; the answer is
  // the line after the question.
  ASSERT_NE(at + 1, lines.end());
  EXPECT_EQ(*(at + 1), d.tall ? "true" : "false");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "is it iphone5"), 1);
  // The HUD follows the flag.
  EXPECT_FLOAT_EQ(h.state().hud.uibar->y, d.tall ? 273.0f : 298.0f);
  EXPECT_FLOAT_EQ(h.state().hud.uimap->y, d.tall ? 47.0f : 24.0f);
}

// 960 and 961 fix the limit on the height. The iPad and Desktop cases are tall enough and still
// false, so height alone does not decide, and "ip" tries a model name that is only a short
// beginning.
INSTANTIATE_TEST_SUITE_P(Devices, TallScreen,
                         ::testing::Values(Device{"iPhone", 961, true}, Device{"iPhone", 960, false},
                                           Device{"iPod touch", 1136, true}, Device{"iPad", 2048, false},
                                           Device{"iPad", 961, false}, Device{"Desktop", 1136, false},
                                           Device{"ip", 1136, false}));

TEST(StartUp, LockIsTakenFromLaunchUntil400msAfterTheFirstScreen) {
  GameHarness h{shellOnly()};
  EXPECT_EQ(h.state().transitioninprogress, 1);
  EXPECT_TRUE(h.game().busy());
  h.tap(240, 350);  // the splash's touch card, its way on: ignored while locked
  h.wait(350);
  EXPECT_EQ(h.state().transitioninprogress, 1);
  // At 350 ms the lock is still on, so this tap is dropped as well. Had it counted, its own change
  // would hold the lock at 400; had the first counted, the title would be up by then. The two
  // checks after the next wait rule out both.
  h.tap(240, 350);
  h.wait(50);
  EXPECT_EQ(h.state().transitioninprogress, 0);
  EXPECT_EQ(h.engine().scenes().currentName(), "titlestart");
  h.tap(240, 350);
  EXPECT_EQ(h.state().transitioninprogress, 1);
  h.wait(400);
  EXPECT_EQ(h.engine().scenes().currentName(), "title");
}

TEST(StartUp, TheSplashHidesTheBarAndStartsTheTitleMusic) {
  GameHarness h{shellOnly()};
  const Hud& hud = h.state().hud;
  EXPECT_FLOAT_EQ(hud.uibar->alpha, 0);
  EXPECT_FLOAT_EQ(hud.uihint->alpha, 0);
  EXPECT_FLOAT_EQ(hud.uimap->alpha, 0);
  EXPECT_FALSE(hud.menutouch->hitTestable);
  EXPECT_EQ(h.state().popupactive, 0);
  EXPECT_TRUE(h.console().contains("start title music is playing"));
  // Channel 1 is the one that the stored music setting mutes.
  EXPECT_TRUE(h.audio().isActive(1));
}

TEST(StartUp, SuspendSavesAndResumeDoesNot) {
  GameHarness h{shellOnly()};
  h.state().write(Key::wellpos, 6);
  // write() changes the state alone; the file keeps the default 1 until a save.
  EXPECT_EQ(h.saved("wellpos"), StoreValue(std::int64_t{1}));
  // Resume has to come before suspend. After a save the file would hold 6 already and could not
  // show whether resume writes.
  h.engine().system().dispatch("applicationResume");
  EXPECT_EQ(h.saved("wellpos"), StoreValue(std::int64_t{1}));
  h.engine().system().dispatch("applicationSuspend");
  EXPECT_EQ(h.saved("wellpos"), StoreValue(std::int64_t{6}));
  // A new value, so that the save at exit can be told from the one made at suspend.
  h.state().write(Key::wellpos, 7);
  h.engine().system().dispatch("applicationExit");
  EXPECT_EQ(h.saved("wellpos"), StoreValue(std::int64_t{7}));
}

TEST(StartUp, RestartRebuildsFromTheStoreInProcess) {
  GameHarness h{shellOnly()};
  h.state().write(Key::scene, 23);
  h.state().write(Key::musicon, 0);
  // flag() gives a reference into the state, so this sets maskselected directly. A selection does
  // not survive a restart, unlike the scene and the music setting.
  h.state().flag(Item::mask, ItemFlag::selected) = 1;
  h.game().restart();
  // No save is asked for before restart(), so 23 can only come back if restart() writes the state
  // out before it loads again.
  EXPECT_EQ(h.state().scene, 23);
  EXPECT_EQ(h.state().maskselected, 0);
  EXPECT_FLOAT_EQ(h.engine().audio().volume(1), 0.0f);
  EXPECT_EQ(h.engine().scenes().currentName(), "titlestart");
  // The splash is a first screen once more, so the lock is taken as at launch.
  EXPECT_EQ(h.state().transitioninprogress, 1);
}

}  // namespace
}  // namespace sk::game::testing
