// The inventory bar: the icons on their slots, pickup into the lowest empty slot, use
// of the selected item, and the one selection toggle behind all 44 icons. Every change
// of progress goes through State's write-through; the store is saved by selectnone.
#include "game/hud/hud.h"
#include "game/shell/game.h"

namespace sk::game {

namespace {

constexpr int kPickupChannel = 4;

std::string_view idOf(Item item) { return info(item).id; }

}  // namespace

void checkpickupvisible(Game& game) {
  State& s = game.state();
  for (int i = 0; i < kItemCount; ++i) {
    const Item item = static_cast<Item>(i);
    s.hud.icon(item)->visible = s.flag(item, ItemFlag::pickup) == 1;
  }
}

void updateuiposition(Game& game) {
  State& s = game.state();
  // The start-up placement is silent.
  if (s.updateuiran == 1) game.playon(kPickupChannel, s.itempickupsound, true);
  for (int i = 0; i < kItemCount; ++i) {
    const Item item = static_cast<Item>(i);
    if (int k = s.items.find(idOf(item))) {
      s.hud.icon(item)->x = slotX(k);
      s.hud.icon(item)->y = iconY(s.iphonefive);
    }
  }
  s.updateuiran = 1;
}

void itemused(Game& game) {
  Hud& hud = game.state().hud;
  hud.selecttextbg->visible = false;
  hud.uiselect->visible = false;
  hud.itemtext->alpha = 0;
}

bool pickupitem(Game& game, Item item) {
  State& s = game.state();
  if (s.flag(item, ItemFlag::pickup) == 0) {
    // Taking an item with nowhere to put it would lose it from its scene for good.
    const int k = s.items.find(kNoItem);
    if (k == 0) {
      popupmessage(game, kBagFull);
      return false;
    }
    s.write(itemKey(item, ItemFlag::pickup), 1);
    s.write(itemKey(item, ItemFlag::remove), 1);
    s.hud.icon(item)->visible = true;
    s.writeSlot(k, std::string(idOf(item)));
  }
  updateuiposition(game);
  return true;
}

void consumeitem(Game& game, Item item) {
  State& s = game.state();
  if (s.flag(item, ItemFlag::pickup) == 1) {
    s.flag(item, ItemFlag::selected) = 0;
    s.write(itemKey(item, ItemFlag::pickup), 0);
    // Slots are never compacted: only the used item's slot empties.
    if (int k = s.items.find(idOf(item))) s.writeSlot(k, std::string(kNoItem));
  }
  itemused(game);
  checkpickupvisible(game);
}

void selectcheck(Game& game, Item item) {
  State& s = game.state();
  Hud& hud = s.hud;
  hud.uiselect->visible = true;
  int& selected = s.flag(item, ItemFlag::selected);
  if (selected == 0) {
    hud.selecttextbg->visible = true;
    hud.itemtext->text = game.text(std::string(info(item).caption));
    hud.itemtext->alpha = 1;
    game.playsound(s.selectsound);
    for (int i = 0; i < kItemCount; ++i) s.flag(static_cast<Item>(i), ItemFlag::selected) = i == static_cast<int>(item);
    // An item without a slot leaves the highlight where it last stood.
    if (int k = s.items.find(idOf(item))) {
      hud.uiselect->x = slotX(k);
      hud.uiselect->y = highlightY(s.iphonefive);
    }
  } else if (selected == 1) {
    game.playsound(s.deselectsound);
    selected = 0;
    itemused(game);
  }
}

bool onTouchUI(Game& game, Item item, DisplayObject&, const TouchEvent& event) {
  if (event.phase == TouchEvent::Phase::Began) selectcheck(game, item);
  return true;
}

}  // namespace sk::game
