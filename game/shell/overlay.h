// The HUD as the shell sees it: the objects drawn above every screen, which the scene
// skeleton shows, hides and fades, and the steps the shell asks of the bar. The shell
// declares both here and game/hud implements the steps (makeOverlay), so the shell
// includes nothing of the HUD.
#pragma once

#include <array>
#include <memory>

#include "engine/display/display.h"
#include "game/shell/items.h"

namespace sk::game {

class Game;

// The HUD objects, in drawing order (each above those before it, all above every
// screen's view). Screens only show, hide, fade, move, retext or enable them.
struct Hud {
  std::shared_ptr<Image> uibar, uimap, uihint;
  std::array<std::shared_ptr<Image>, kItemCount> icons;  // `<item>ui`, catalogue order
  std::shared_ptr<Image> uiselect;
  std::shared_ptr<Rect> selecttextbg;
  std::shared_ptr<Text> itemtext;
  std::shared_ptr<Rect> popupbg;
  std::shared_ptr<Text> popuptext;
  std::shared_ptr<Rect> bordercover1, bordercover2, blackbartop, blackbarbot;
  std::shared_ptr<Rect> menutouch, backtouch;
  std::shared_ptr<Rect> transitionfade;

  const std::shared_ptr<Image>& icon(Item i) const { return icons[static_cast<std::size_t>(i)]; }
};

class Overlay {
 public:
  virtual ~Overlay() = default;
  // Start-up, after the progress is loaded and the registries exist: makes the objects,
  // places the held icons, applies the tall-screen layout and wires the touches.
  virtual void start(Game& game) = 0;
  // Every screen's create: saves the store, hides the popup, clears the selection.
  virtual void selectnone(Game& game) = 0;
  // A game scene's create, after its build: shows the icons of the held items.
  virtual void checkpickupvisible(Game& game) = 0;
};

// The HUD's steps, made once for each Game; defined in game/hud.
std::unique_ptr<Overlay> makeOverlay();

}  // namespace sk::game
