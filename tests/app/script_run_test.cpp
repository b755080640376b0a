// A script run as the player's shell starts it: its end is the game's exit and saves as
// closing the window does, and SIGINT or SIGTERM end it at the next frame with exit code
// 128 + the signal, saved the same way, headless and through the window.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <ostream>

#include "engine/store/store.h"
#include "sk_source_dir.h"
#include "tests/app/run_game.h"
#include "tests/support/temp_folder.h"

namespace sk::app::testing {
namespace {

const std::string kAssets = std::string(SK_SOURCE_DIR) + "/tests/fixtures/assets";

// The onyx key taken under the gate's rock: its pickup is the last thing the script does,
// and no save point of play follows it.
const std::string kPickup =
    "settle\ngoto liongateafar\nsettle\ntap 222 178\nsettle\ntap 136 232\nsettle\n"
    "tap 207 129\nwait 300\ntap 207 129\nexpect state onyxkeypickup 1\n";

std::optional<StoreValue> saved(const std::string& dataDir, const std::string& key) {
  auto all = Store::readFile(dataDir + "/settings.db");
  auto it = all.find(key);
  if (it == all.end()) return std::nullopt;
  return it->second;
}

TEST(ScriptEnd, SavesAsTheGamesExit) {
  sk::testing::TempFolder data, files;
  const std::string script = files.path() + "/pickup.sk";
  std::ofstream(script) << kPickup;
  Outcome r = runGame({"--script", script, "--data-dir", data.path(), "--assets", kAssets});
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("1 passed, 0 failed\n"), std::string::npos) << r.out;
  EXPECT_EQ(saved(data.path(), "onyxkeypickup"), StoreValue(std::int64_t{1}));
}

struct Stop {
  int sig;
  const char* name;
  bool window;
};

std::ostream& operator<<(std::ostream& os, const Stop& s) {
  return os << s.name << (s.window ? " through the window" : " headless");
}

class StopSignal : public ::testing::TestWithParam<Stop> {};

TEST_P(StopSignal, EndsTheRunAtTheNextFrameSavedAsAnExit) {
  sk::testing::TempFolder data, files;
  const std::string script = files.path() + "/long.sk", shot = files.path() + "/shot.png";
  {
    // The pickup, a mark on the console, then far more game time than the test waits.
    std::ofstream out(script);
    out << kPickup << "screenshot " << shot << "\n";
    for (int i = 0; i < 2000; ++i) out << "wait 3600000\n";
  }
  std::vector<std::string> args{"--script", script, "--data-dir", data.path(), "--assets", kAssets};
  Env env;
  if (GetParam().window) {
    args.insert(args.end(), {"--window", "960x640"});
    env = {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}};
  }
  Reading game = startReading(args, env);
  ASSERT_TRUE(waitForLine(game, "screenshot: " + shot, 60000)) << game.seen;
  ASSERT_EQ(::kill(game.pid, GetParam().sig), 0);
  // Generous: what it must do is stop before its script ends, not race the clock here.
  Outcome r = finish(game, 20000);
  EXPECT_EQ(r.code, 128 + GetParam().sig) << r.out;
  EXPECT_NE(r.out.find(std::string(": stopped by ") + GetParam().name + "\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("1 passed, 0 failed\n"), std::string::npos) << r.out;
  EXPECT_EQ(saved(data.path(), "onyxkeypickup"), StoreValue(std::int64_t{1}));
}

INSTANTIATE_TEST_SUITE_P(HeadlessAndWindow, StopSignal,
                         ::testing::Values(Stop{SIGTERM, "SIGTERM", false}, Stop{SIGINT, "SIGINT", false},
                                           Stop{SIGTERM, "SIGTERM", true}, Stop{SIGINT, "SIGINT", true}));

}  // namespace
}  // namespace sk::app::testing
