// The menu screen frame: what every menu screen (front end, story, aids) adds to the
// shell's skeleton of the other screens (which already switches the HUD off and fades
// in): pictures from a table, named tweens and timers, the two-half pulse, the back
// arrow and outside links.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/game.h"
#include "game/shell/scene.h"

namespace sk::game::menu {

// One picture of a screen's table: file, size, centre and starting alpha.
struct Picture {
  const char* file;
  float w, h, x, y;
  float alpha = 1;
};

// One tween of a pulse half: the object, where it goes and its `transitionStash` key.
struct PulseStep {
  std::weak_ptr<DisplayObject> target;
  TweenTo to;
  std::string key;
};
using PulseHalf = std::vector<PulseStep>;

// The back arrow's placement, sound rule and way back.
struct BackArrow {
  float x, y;
  bool breathes;          // the pulsing arrow, or the static one
  bool restartsBackSound;  // stops channel 2 before the back sound plays
  const char* target;
  Registry registry;
  const char* key;
};

inline constexpr Micros kPulseHalf = ms(1000);

// Two halves of kPulseHalf each, looping: each half starts when the last tween of the
// other completes; it runs until the screen's exit cancels the tweens.
void pulse(Game& game, PulseHalf first, PulseHalf second);
// The back arrow's breathing (smaller and a little to the right, then back), size last.
std::array<PulseHalf, 2> breathingHalves(const std::shared_ptr<Image>& arrow);

class MenuScreen : public ScreenScene {
 public:
  MenuScreen(Game& game, std::string_view name) : ScreenScene(game, name) {}

 protected:
  std::shared_ptr<Image> picture(const Picture& p);
  // A text of the translation table (by its English key), centred at (x, y).
  std::shared_ptr<Text> label(const std::string& key, float x, float y, float size);

  // A tween kept in `transitionStash` under `key`.
  void tween(const std::string& key, const ObjectRef& obj, const TweenTo& to, Micros time,
             Easing easing = Easing::Linear, std::function<void()> done = {});
  // A one-shot delayed call kept in `timerStash` under `key`.
  void timer(const std::string& key, Micros delay, std::function<void()> fn);
  // The free pulse, for this screen.
  void pulse(PulseHalf first, PulseHalf second);

  // The back arrow "images/backarrow.png", pointing left, with its touch handler.
  std::shared_ptr<Image> backArrow(const BackArrow& spec);

  // Opens the address configured under [links] `key`; an empty or missing entry is
  // named on the console and opens nothing.
  void openLink(const std::string& key);
};

}  // namespace sk::game::menu
