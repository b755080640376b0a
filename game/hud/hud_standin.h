// Stand-in for the heads-up display until the HUD is built: the named HUD objects made
// once in the stage's top layer, and the few HUD operations the shell's skeleton calls,
// with their effects on `state` and the store. The HUD proper replaces this file whole.
#pragma once

#include <array>
#include <memory>

#include "engine/display/display.h"
#include "game/shell/items.h"

namespace sk::game {

class Game;

// The HUD objects in drawing order; every screen shows, hides, fades or moves them.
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

// Start-up, in this order: make the objects, place the held icons, apply the tall-screen
// layout, wire the touch areas and buttons to the shell's handlers.
void createhud(Game& game);
void updateuiposition(Game& game);
void changeuipos(Game& game);
void wirehud(Game& game);

// Every screen's create: saves the store, hides the popup, clears the selection.
void selectnone(Game& game);
void turnoffpopuptext(Game& game);
// Game scenes: shows the icon of each held item, hides the others.
void checkpickupvisible(Game& game);

}  // namespace sk::game
