// A real game on the headless engine for tests: a fresh temporary data folder (removed
// afterwards), a store seeded before launch if asked, and the moves a player makes
// (tap, touch, wait, settle, go to a screen) with what is then saved on disk.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/recording/recording_audio.h"
#include "engine/store/store.h"
#include "game/shell/game.h"
#include "game/shell/navigation.h"

namespace sk::game::testing {

// A temporary folder, removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

struct Launch {
  std::optional<std::string> deviceModel;
  std::optional<int> screenHeight;
  // Keys written into the store file before the game opens it.
  std::map<std::string, StoreValue> stored;
  // Raw bytes written as the store file instead (a damaged store).
  std::optional<std::string> storeBytes;
  // False: the game is built but start() is left to the test.
  bool start = true;
  bool echo = false;
  // Every game scene served by its neutral stand-in (standins.h), for tests of the shell
  // alone; the title, the aids and the story screens stay the game's own.
  bool standInsOnly = false;
};

// The same launch with every game scene served by its stand-in.
inline Launch shellOnly(Launch l = {}) {
  l.standInsOnly = true;
  return l;
}

class GameHarness {
 public:
  explicit GameHarness(Launch launch = {});

  Game& game() { return *game_; }
  Engine& engine() { return game_->engine(); }
  State& state() { return game_->state(); }
  Console& console() { return engine().console(); }
  RecordingAudio& audio() { return *engine().recording(); }
  const std::string& dataDir() const { return dir_.path(); }
  std::string storeFile() const { return dir_.path() + "/settings.db"; }

  void start() { game_->start(); }
  // A touch that begins and ends at one point, at the current time (no time passes).
  void tap(float x, float y);
  void touch(TouchEvent::Phase phase, float x, float y) { engine().touch(phase, x, y); }
  // Runs frames until at least `ms` milliseconds have passed.
  void wait(int ms);
  // Runs frames until no scene change is under way and the lock is free (10 s at most).
  bool settle();
  // The scene change to `name`, settled; false for an unknown name or if it never settles.
  bool goTo(const std::string& name);
  // The scene change to game scene `number` by its name, settled.
  bool goToScene(int number);

  // The store file as it is on disk once every save handed over is committed.
  std::map<std::string, StoreValue> saved() const {
    game_->storePath();  // waits for the writer
    return Store::readFile(storeFile());
  }
  std::optional<StoreValue> saved(const std::string& key) const;

  // Console lines written since `from` (an index into console().lines()).
  std::vector<std::string> linesSince(std::size_t from) { return {console().lines().begin() + static_cast<long>(from), console().lines().end()}; }
  // Audio events of one kind since `from` (an index into audio().events()).
  std::vector<AudioEvent> eventsSince(std::size_t from, AudioEvent::Kind kind);

  static std::string assetsDir();

 private:
  TempDir dir_;
  std::unique_ptr<Game> game_;
};

}  // namespace sk::game::testing
