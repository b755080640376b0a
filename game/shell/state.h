// `state`: the one table of live game state every screen shares. Its progress fields
// (progress.h) are written through to the store `box` by write(); the shell flags, the
// shared sounds and the HUD objects live beside them. Made at start-up, one per run.
#pragma once

#include <array>
#include <string>

#include "engine/audio/audio.h"
#include "game/shell/overlay.h"
#include "game/shell/progress.h"

namespace sk {
class Console;
class Store;
}  // namespace sk

namespace sk::game {

struct State : Progress {
  State(Store& box, Console& console) : box_(&box), console_(&console) {}
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  // Write-through: sets the field, then the store key of the same name. The selection
  // flags `<item>selected` are set in the field only (their store key stays 0). A value
  // outside the key's range is still written, and named on the console.
  void write(Key k, int value);
  // Sets slot k (1..10) and its key "items[k]" to an item identifier or "none".
  void writeSlot(int k, const std::string& id);

  int& flag(Item i, ItemFlag f) { return this->*keySpec(itemKey(i, f)).field; }
  int flag(Item i, ItemFlag f) const { return this->*keySpec(itemKey(i, f)).field; }
  int& field(Key k) { return this->*keySpec(k).field; }
  int field(Key k) const { return this->*keySpec(k).field; }

  Store& box() { return *box_; }

  // Shell flags. The lock is taken from launch until the first screen releases it.
  std::string language = "en";
  bool iphonefive = false;
  int transitioninprogress = 1;
  int popupactive = 0;
  int updateuiran = 0;

  // The shared sounds, loaded whole at start-up and kept for the run.
  SoundRef menusound, menugosound, backsound, selectsound, deselectsound, itempickupsound,
      popupsound, rainsound, booksound;
  // At most one of the two holds a track, and that one plays on channel 1.
  SoundRef titlemusic, gamemusic;
  // isChannelActive[c] for c = 6..21, as `stopsound` last found them.
  std::array<int, kChannels + 1> isChannelActive{};

  Hud hud;

 private:
  Store* box_;
  Console* console_;
};

}  // namespace sk::game
