// The scene skeleton every screen is built on: the fixed create, enter, exit and destroy
// steps of a game scene (GameScene) or of another screen (ScreenScene), with hooks for
// the screen's own part, hotspots and the touch-handler rule. Leans on Game and the HUD.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "game/shell/navigation.h"
#include "game/shell/sound.h"

namespace sk::game {

class Game;
struct State;

// What a screen's touch handler does on "began" while the transition lock is free.
using TouchAction = std::function<void(const TouchEvent&)>;

// The handler rule: acts only on "began" and only while the lock is 0; returns true on
// "began" whether it acted or not, and false on every other phase so it passes on.
TouchListener guarded(Game& game, TouchAction action);

class ShellScene : public Scene {
 public:
  // `name` must be a screen of the tables (navigation.h); an unknown name throws.
  ShellScene(Game& game, std::string_view name);

  void create() final;
  void enter() final;
  void exit() final;
  void destroy() final;

  const ScreenInfo& info() const { return info_; }
  // The scene's number (1..94), 0 for the other screens.
  int number() const { return info_.number; }

 protected:
  // The screen's own parts, called at fixed places of the skeleton:
  virtual void early() {}      // other screens: right after the touch areas are off
  virtual void reset() {}      // the per-visit values (step 7)
  virtual void build() {}      // sounds, effects, background, pictures, hotspots (step 9)
  virtual void entered() {}    // enter: before the touch listeners go on (frame listeners)
  virtual void leaving() {}    // exit: after stopsound and the listeners are off, before
                               // the particle effects are released and the cancels
  virtual void destroyed() {}  // destroy: before the scene's own sounds are freed

  Game& game() { return game_; }
  State& state();

  // The 480 x 320 background centred at (240, 160).
  std::shared_ptr<Image> background(const std::string& file);
  // An invisible, hit-testable rectangle centred at (x, y) whose touches follow the rule.
  std::shared_ptr<Rect> hotspot(float x, float y, float w, float h, TouchAction action);
  // Gives an object of the view a handler that follows the rule (or its own listener);
  // it listens from enter to exit.
  void touchable(const ObjectRef& obj, TouchAction action);
  void touchableRaw(const ObjectRef& obj, TouchListener listener);
  // A per-frame listener, on from enter (or now, when entered) to exit.
  void onEachFrame(std::function<void()> fn);

  // A sound of this visit, freed in destroy.
  SoundRef loadSound(const std::string& file);
  // An exitsound of this visit: freed in destroy unless started, when it frees itself.
  ExitSound& exitSound(Dispose which);

 private:
  void createGameScene();
  void createOtherScreen();
  void registerLockRelease();
  void registerFadeIn();
  void listen(const ObjectRef& obj, TouchListener listener);

  Game& game_;
  ScreenInfo info_;
  bool entered_ = false;
  std::vector<std::pair<std::weak_ptr<DisplayObject>, TouchListener>> touchables_;
  std::vector<std::function<void()>> frameFns_;
  std::vector<int> frameIds_;
  std::vector<SoundRef> sounds_;
  std::vector<std::unique_ptr<ExitSound>> exitSounds_;
};

// A numbered game scene: stores its number, shows the bar, checks the held icons.
class GameScene : public ShellScene {
 public:
  GameScene(Game& game, std::string_view name);
};

// One of the 17 other screens: hides the bar, stores no number.
class ScreenScene : public ShellScene {
 public:
  ScreenScene(Game& game, std::string_view name);
};

// The blank game scene no screen leads to.
class TemplateScene : public ShellScene {
 public:
  explicit TemplateScene(Game& game);

 protected:
  void build() override;
};

}  // namespace sk::game
