// What the front-end tests share: a game on the harness, the pictures and texts of the
// screen shown now by file or text, the screen changes and plays since a mark, and a
// game built on a configuration file (the harness runs on the built-in defaults).
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/game/support/game_harness.h"
#include "sk_source_dir.h"

namespace sk::game::testing {

// The objects of the current screen's view, depth first, in drawing order.
inline void collect(const Group& g, std::vector<ObjectRef>& out) {
  for (const ObjectRef& o : g.children()) {
    out.push_back(o);
    if (o->kind == DisplayObject::Kind::Group) collect(static_cast<const Group&>(*o), out);
  }
}

inline std::vector<ObjectRef> viewObjects(Engine& engine) {
  std::vector<ObjectRef> out;
  if (Scene* s = engine.scenes().current()) collect(s->view(), out);
  return out;
}

// The nth picture of `file` on the current screen (null if there is none).
inline std::shared_ptr<Image> picture(Engine& engine, const std::string& file, int nth = 0) {
  for (const ObjectRef& o : viewObjects(engine))
    if (auto img = std::dynamic_pointer_cast<Image>(o); img && img->file == file && nth-- == 0) return img;
  return nullptr;
}

// The nth text object of the current screen.
inline std::shared_ptr<Text> textObject(Engine& engine, int nth = 0) {
  for (const ObjectRef& o : viewObjects(engine))
    if (auto t = std::dynamic_pointer_cast<Text>(o); t && nth-- == 0) return t;
  return nullptr;
}

inline bool shown(const ObjectRef& o) { return o && o->visible && o->alpha > 0; }

// How often the screen changed to `name` since console line `from`.
inline int changesTo(GameHarness& h, std::size_t from, const std::string& name) {
  int n = 0;
  for (const std::string& line : h.linesSince(from)) n += line == "screen: " + name;
  return n;
}

// Plays of `file` since event `from`, with their channels.
inline std::vector<int> playsOf(GameHarness& h, std::size_t from, const std::string& file) {
  std::vector<int> channels;
  for (const AudioEvent& e : h.eventsSince(from, AudioEvent::Kind::Play))
    if (e.file == file) channels.push_back(e.channel);
  return channels;
}

inline std::string onChannel(Engine& engine, int channel) {
  SoundRef s = engine.audio().playing(channel);
  return s ? s->file : std::string("(idle)");
}

// The splash's animation ends at 5500 ms; a tap on the touch card then leads on.
inline constexpr int kSplashDone = 5500;
inline void leaveSplash(GameHarness& h) {
  h.wait(kSplashDone);
  h.tap(240, 267);
  ASSERT_TRUE(h.settle());
  ASSERT_EQ(h.engine().scenes().currentName(), "title");
}

// A game started on the configuration file `ini` (text), in a fresh data folder.
class ConfiguredGame {
 public:
  explicit ConfiguredGame(const std::string& ini) {
    const std::string path = dir_.path() + "/shardkeep.ini";
    std::ofstream(path) << ini;
    start(path);
  }
  // The configuration file that ships with the game.
  ConfiguredGame() { start(std::string(SK_SOURCE_DIR) + "/config/shardkeep.ini"); }

  Game& game() { return *game_; }
  Engine& engine() { return game_->engine(); }
  void goTo(const std::string& name) {
    ASSERT_TRUE(game_->gotoScreen(name));
    for (int frame = 0; game_->busy() && frame < 300; ++frame) engine().step();
    ASSERT_FALSE(game_->busy()) << "still changing to " << name;
  }
  void tap(float x, float y) {
    engine().touch(TouchEvent::Phase::Began, x, y);
    engine().touch(TouchEvent::Phase::Ended, x, y);
  }

 private:
  void start(const std::string& config) {
    Options opts;
    opts.headless = true;
    opts.dataDir = dir_.path();
    opts.assets = GameHarness::assetsDir();
    opts.configPath = config;
    opts.echoConsole = false;
    game_ = std::make_unique<Game>(opts);
    game_->start();
  }

  TempDir dir_;
  std::unique_ptr<Game> game_;
};

}  // namespace sk::game::testing
