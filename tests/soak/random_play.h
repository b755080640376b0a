// Seeded random play on the real game, headless and in-process: touches weighted toward
// the bar's slots, the HUD's buttons and the touch areas on stage, drags, waits, restarts
// and suspends, with the game's invariants checked after every step. One seed and step
// reproduce a run exactly.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "game/shell/game.h"

namespace sk::soak {

// The store's keys and values in one number, the same for equal contents.
std::uint64_t digest(const std::map<std::string, StoreValue>& values);

class RandomPlay {
 public:
  // Starts the game on dataDir: from a new game when the folder holds no store, else
  // from what it holds; with `seedProgress` a store is first written for this seed (a
  // scene of some area and a few held items).
  RandomPlay(std::uint64_t seed, const std::string& dataDir, bool seedProgress);
  ~RandomPlay();

  // One random move, then the checks; the first broken invariant, if any.
  std::optional<std::string> step();
  std::int64_t steps() const { return steps_; }
  // Every screen the run has been on.
  const std::set<std::string>& screens() const { return screens_; }
  game::Game& game() { return *game_; }
  // Called by the store around each durable commit, on its writer thread, with the digest
  // of what the file then holds (the kill test's markers).
  void onSave(std::function<void(bool begin, std::uint64_t digest)> hook);

 private:
  void move();
  std::optional<std::string> check();
  void hookStore();
  void tapAt(float x, float y);
  bool refusesByDesign();

  std::uint64_t seed_;
  std::mt19937_64 rng_;
  std::unique_ptr<game::Game> game_;
  std::function<void(bool, std::uint64_t)> saveHook_;
  std::int64_t steps_ = 0;
  Micros lockedSince_ = -1;
  std::atomic<bool> savedSinceCheck_ = false;  // set on the store's writer thread
  std::set<std::string> screens_;
};

// The store on disk as the game keeps it: integrity checked ("" when ok).
std::string integrity(const std::string& storeFile);

}  // namespace sk::soak
