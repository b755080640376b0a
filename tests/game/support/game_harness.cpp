// The test harness of game_harness.h.
#include "tests/game/support/game_harness.h"

#include "tests/game/support/standins.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "sk_source_dir.h"

namespace sk::game::testing {

namespace fs = std::filesystem;

TempDir::TempDir() {
  // mkdtemp fills in the six X's inside the string itself, so tmpl has to be writable and holds
  // the real folder name only after the call.
  std::string tmpl = (fs::temp_directory_path() / "sk-game-test-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = tmpl;
}

TempDir::~TempDir() {
  // The error_code form does not throw on a failed removal, which matters inside a destructor; a
  // folder that can't be removed is left behind.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

std::string GameHarness::assetsDir() { return std::string(SK_SOURCE_DIR) + "/tests/fixtures/assets"; }

GameHarness::GameHarness(Launch launch) {
  // Raw bytes win over stored keys if both are given. Either way the file is finished before the
  // Game is built: the temporary stream closes at the end of its statement.
  if (launch.storeBytes) {
    std::ofstream(storeFile(), std::ios::binary) << *launch.storeBytes;
  } else if (!launch.stored.empty()) {
    Console quiet;
    quiet.setEcho(false);
    auto store = Store::open(dir_.path(), "settings", quiet);
    for (const auto& [k, v] : launch.stored) store->set(k, v);
    // A failed save throws, so a test can't go on with unseeded defaults.
    if (!store->saveAndWait()) throw std::runtime_error("cannot seed the store");
  }
  Options opts;
  opts.headless = true;
  opts.dataDir = dir_.path();
  opts.assets = assetsDir();
  opts.deviceModel = launch.deviceModel;
  opts.screenHeight = launch.screenHeight;
  opts.echoConsole = launch.echo;
  game_ = std::make_unique<Game>(opts);
  if (launch.standInsOnly) registerStandInScenes(game_->screens());
  if (launch.start) game_->start();
}

void GameHarness::tap(float x, float y) {
  engine().touch(TouchEvent::Phase::Began, x, y);
  engine().touch(TouchEvent::Phase::Ended, x, y);
}

void GameHarness::wait(int ms) { engine().advance(sk::ms(ms)); }

bool GameHarness::settle() {
  const Micros limit = engine().time().now() + sk::ms(10000);
  // One frame always runs first, so a change asked for just before the call can get under way
  // before the loop looks. The limit counts engine time, not wall time.
  engine().step();
  while (game_->busy() || engine().scenes().changing()) {
    if (engine().time().now() >= limit) return false;
    engine().step();
  }
  return true;
}

bool GameHarness::goTo(const std::string& name) { return game_->gotoScreen(name) && settle(); }

bool GameHarness::goToScene(int number) {
  auto name = scenenumber(number);
  return name && goTo(std::string(*name));
}

std::optional<StoreValue> GameHarness::saved(const std::string& key) const {
  auto all = saved();
  auto it = all.find(key);
  if (it == all.end()) return std::nullopt;
  return it->second;
}

std::vector<AudioEvent> GameHarness::eventsSince(std::size_t from, AudioEvent::Kind kind) {
  std::vector<AudioEvent> out;
  const auto& ev = audio().events();
  // A from at or past the end gives an empty list.
  for (std::size_t i = from; i < ev.size(); ++i)
    if (ev[i].kind == kind) out.push_back(ev[i]);
  return out;
}

}  // namespace sk::game::testing
