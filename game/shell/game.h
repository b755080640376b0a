// The game: owns the engine, the store `box`, `state`, the registries, the translation
// table and the screen registry, and offers the shell's operations to every screen.
// start() runs the start-up sequence; the script runner drives it as a ScriptHost.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/engine.h"
#include "engine/script/script.h"
#include "engine/store/store.h"
#include "game/shell/screens.h"
#include "game/shell/sound.h"
#include "game/shell/stash.h"
#include "game/shell/state.h"
#include "game/shell/translations.h"

namespace sk::game {

// Which registry a delayed change of screen is stored in.
enum class Registry { timerStash, transitionStash };

class Game : public ScriptHost {
 public:
  // The name of the game's store in the data folder (settings.db).
  static constexpr const char* kStoreName = "settings";
  explicit Game(Options opts);
  ~Game() override;
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The start-up sequence; ends on the screen `titlestart`.
  void start();

  State& state();
  // The HUD's steps the shell runs (start-up, every create).
  Overlay& overlay() { return *overlay_; }
  Engine& engine() override;
  Store& box();
  Translations& translations() { return translations_; }
  ScreenRegistry& screens() { return screens_; }
  Stash& timerStash() { return timerStash_; }
  Stash& transitionStash() { return transitionStash_; }
  Stash& stash(Registry r) { return r == Registry::timerStash ? timerStash_ : transitionStash_; }
  const Options& options() const { return opts_; }

  // ScriptHost.
  std::optional<std::string> stateValue(const std::string& key) override;
  std::string storePath() override;
  bool busy() override;
  // Saves as on exit, builds a fresh engine and state from the store and starts again.
  // Call it between engine frames (as the script runner does), never from a callback.
  void restart() override;
  // The scene change to `name` (fade, then 400 ms later the screen); false if unknown.
  bool gotoScreen(const std::string& name) override;

  // Start-up and system events.
  void checkiphone();
  void onSystemEvent(const std::string& type);

  // Progress: the load at start-up and the full reset.
  void loadprogress();
  void resetprogress();

  // Registries: cancel every entry and start empty.
  void cancelAllTimers();
  void cancelAllTransitions();

  // Audio. `playsound` plays on a free channel from 6 up, never on 7 (the popup's);
  // `playon` plays on a given channel, stopping it first when asked.
  void changesound();
  void stopsound();
  void starttitle();
  void titletogame();
  void gametotitle();
  void startrain();
  int playsound(const SoundRef& sound, int loops = 0);
  int playon(int channel, const SoundRef& sound, bool stopFirst = false);

  // The transition lock and the scene change.
  bool locked() const;
  void changefadescene();
  void resettransition();
  // Fades to black and goes to `target` 400 ms later, the delayed change stored under
  // `key` in `registry`. An unknown target is refused before the fade (console line).
  bool fadetoscene(const std::string& target, Registry registry, const std::string& key);
  // Jumps to the screen of `state.scene` (0: the intro) after the fade.
  void gotoscenebynumber();

  // The touch-handler rule: runs `act` only on "began" and only while the lock is free;
  // true on "began" whether it acted or not, false on every other phase.
  bool onBegan(const TouchEvent& e, const std::function<void()>& act);
  // The HUD's buttons (wired by the HUD at start-up).
  bool onTouchHint(DisplayObject& obj, const TouchEvent& e);
  bool onTouchMap(DisplayObject& obj, const TouchEvent& e);
  bool onTouchMenu(DisplayObject& obj, const TouchEvent& e);
  bool onTouchBack(DisplayObject& obj, const TouchEvent& e);

  // Translations: the text of `key` in `state.language`.
  std::string text(const std::string& key);
  // Sets `language` from the device's language ("" and unknown codes give "en").
  void checklanguage();
  void checklanguage(const std::string& deviceLanguage);

 private:
  void build();
  void loadSharedSounds();
  void switchmusic(SoundRef State::*track, const char* file, const char* line);
  void registerScreens();

  Options opts_;
  ScreenRegistry screens_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Store> box_;
  std::unique_ptr<State> state_;
  std::unique_ptr<Overlay> overlay_;
  Stash timerStash_, transitionStash_;
  Translations translations_;
  bool started_ = false;
};

}  // namespace sk::game
