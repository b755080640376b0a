// The heads-up display and the inventory bar: the 59 objects made once above every
// screen, the tall-screen layout, the popup message, the ten slots with pickup and use,
// and the selection of a held item; it implements the shell's overlay (overlay.h).
// Leans on the shell's Game, State and item catalogue.
#pragma once

#include <string>

#include "engine/display/display.h"
#include "game/shell/items.h"
#include "game/shell/overlay.h"

namespace sk::game {

class Game;

inline constexpr int kHudObjectCount = 59;

// Slot k (1..10) of the bar: the icon's centre, and the highlight two points lower.
constexpr float slotX(int k) { return 97.0f + 33.0f * static_cast<float>(k - 1); }
constexpr float iconY(bool iphonefive) { return iphonefive ? 275.0f : 300.0f; }
constexpr float highlightY(bool iphonefive) { return iconY(iphonefive) + 2.0f; }

// The popup a pickup shows when all ten slots are taken.
inline constexpr const char* kBagFull = "Your bag is full.";

// Start-up, in this order, after the progress is loaded and the registries exist: make
// the objects, place the held icons (silently, they stay hidden), apply the tall-screen
// layout, wire the 48 touch listeners for the whole run.
void createhud(Game& game);
void updateuiposition(Game& game);
void changeuipos(Game& game);
void wirehud(Game& game);

// Popup messages. `popupmessage` shows the text of a translation key on the strip at
// the top for 3000 ms after the latest message; it does not test the transition lock.
void popupmessage(Game& game, const std::string& key);
void showpopuptext(Game& game);
void turnoffpopuptext(Game& game);

// Every screen's create: saves the store, hides the popup, clears the selection.
void selectnone(Game& game);

// Game scenes: shows the icon of each held item (`<item>pickup` 1), hides the others.
void checkpickupvisible(Game& game);
// Hides the highlight, the caption and its strip (after a use, a deselection, selectnone).
void itemused(Game& game);

// Hands the item to the player: its pickup and remove flags become 1, its icon shows in
// the lowest empty slot, and the placement (updateuiposition, with the pickup sound)
// runs, so the caller does not run it again. Returns false, changing nothing and
// showing "Your bag is full.", when all ten slots are taken; true when the item is in
// the bar (also when it was held already: then only the sound plays again). A scene
// hides its own picture of the item, and sets its own flags, only on true.
[[nodiscard]] bool pickupitem(Game& game, Item item);
// Takes a held item back when the player has applied it: its selection and pickup
// flags 0, its slot emptied (the others stay where they are), then itemused and
// checkpickupvisible, which the caller does not run again. The remove flag stays 1.
// For an item not held only the two hiding steps run.
void consumeitem(Game& game, Item item);

// The selection toggle behind every icon: selects a not-selected item (caption,
// highlight on its slot, select sound; every other item deselected) or deselects the
// selected one (deselect sound). Scenes test `state.<item>selected == 1`.
void selectcheck(Game& game, Item item);
// The icon's touch listener: "began" runs selectcheck; true in every phase. It ignores
// the transition lock, so an icon acts during a fade.
bool onTouchUI(Game& game, Item item, DisplayObject& icon, const TouchEvent& event);

}  // namespace sk::game
