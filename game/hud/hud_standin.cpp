// Stand-in HUD: the objects in their drawing order at their places, the tall-screen
// moves, the four shell buttons wired, and selectnone / checkpickupvisible with their
// effects on `state` and the store. Leans on the shell's Game and the item catalogue.
#include "game/hud/hud_standin.h"

#include "game/shell/game.h"

namespace sk::game {

namespace {

constexpr Color kBlack{0, 0, 0, 1};

std::shared_ptr<Image> picture(Stage& stage, const std::string& file, float w, float h, float x, float y) {
  auto img = stage.newImage(nullptr, file, w, h);
  img->x = x;
  img->y = y;
  return img;
}

// x and y name the centre, as the callers' numbers show: the fade at 240, 160 with size 480 by 320
// covers x 0 to 480 and y 0 to 320.
std::shared_ptr<Rect> block(Stage& stage, float x, float y, float w, float h, float alpha = 1) {
  auto r = stage.newRect(nullptr, x, y, w, h);
  r->fill = kBlack;
  r->alpha = alpha;
  return r;
}

// Slots count from 1: slot 1 sits at 97, slot 2 at 130 and slot 10 at 394. Zero is not a slot;
// updateuiposition reads it as "not in the bar".
float slotX(int k) { return 97.0f + 33.0f * static_cast<float>(k - 1); }

}  // namespace

// Must run before the other functions here, since they dereference the pointers it fills. The
// order of creation is the drawing order, so the fade, made last, lies above the rest of the HUD.
void createhud(Game& game) {
  Stage& stage = game.engine().stage();
  Hud& h = game.state().hud;
  h.uibar = picture(stage, "images/uibar.png", 474, 45, 238, 298);
  h.uimap = picture(stage, "images/uimap.png", 36, 36, 23, 24);
  h.uihint = picture(stage, "images/uihint.png", 36, 36, 457, 24);
  // Icons are stored by catalogue index, not by slot. They wait hidden at 0, 0 until
  // updateuiposition gives them a slot and checkpickupvisible shows them.
  for (int i = 0; i < kItemCount; ++i) {
    auto& icon = h.icons[static_cast<std::size_t>(i)];
    icon = picture(stage, std::string(kItems[static_cast<std::size_t>(i)].icon), 34, 37, 0, 0);
    icon->visible = false;
  }
  h.uiselect = picture(stage, "images/ui_select.png", 34, 36, 90, 300);
  h.uiselect->visible = false;
  h.selecttextbg = block(stage, 240, 267, 480, 19, 0.7f);
  h.selecttextbg->visible = false;
  h.itemtext = stage.newText(nullptr, game.text("Onyx Key"), 240, 267, 16);
  h.itemtext->alpha = 0;
  h.popupbg = block(stage, 240, 60, 480, 52, 0);
  h.popuptext = stage.newText(nullptr, game.text("The door is locked."), 240, 60, 14);
  h.popuptext->color = Color{1, 1, 1, 1};
  h.popuptext->alpha = 0;
  // The four covers lie just outside the 480 by 320 area: these two span x -300 to 0 and 480 to
  // 780, the bars below y -46 to 0 and 320 to 366.
  h.bordercover1 = block(stage, -150, 160, 300, 320);
  h.bordercover2 = block(stage, 630, 160, 300, 320);
  h.blackbartop = block(stage, 240, -23, 480, 46);
  h.blackbarbot = block(stage, 240, 343, 480, 46);
  h.menutouch = block(stage, 452, 297, 53, 50);
  h.backtouch = block(stage, 35, 296, 60, 40);
  // Both areas start hidden and out of hit testing, so the listeners set in wirehud are not enough
  // to make them respond; a screen has to enable them.
  for (auto* area : {&h.menutouch, &h.backtouch}) {
    (*area)->visible = false;
    (*area)->hitTestable = false;
  }
  h.transitionfade = block(stage, 240, 160, 480, 320, 0);
}

void updateuiposition(Game& game) {
  State& s = game.state();
  // The first call finds updateuiran not yet 1 and places the icons silently; later calls play the
  // pickup sound, whether or not an icon moves.
  if (s.updateuiran == 1) game.playon(4, s.itempickupsound, true);
  // An item without a slot gives 0 and is skipped, so its icon keeps its old position; hiding it
  // is left to checkpickupvisible.
  for (int i = 0; i < kItemCount; ++i)
    if (int k = s.items.find(kItems[static_cast<std::size_t>(i)].id)) {
      auto& icon = s.hud.icons[static_cast<std::size_t>(i)];
      icon->x = slotX(k);
      icon->y = s.iphonefive ? 275 : 300;
    }
  s.updateuiran = 1;
}

void changeuipos(Game& game) {
  State& s = game.state();
  // The positions given in createhud already fit the normal screen. On the tall one the bottom row
  // moves up 25 points (bar 298 to 273) and the two top buttons move down 23 (24 to 47). Icons are
  // left out because updateuiposition picks their height itself.
  if (!s.iphonefive) return;
  Hud& h = s.hud;
  h.uibar->y = 273;
  h.uimap->y = h.uihint->y = 47;
  h.selecttextbg->y = h.itemtext->y = 242;
  h.backtouch->y = 271;
  h.menutouch->y = 272;
}

void wirehud(Game& game) {
  Hud& h = game.state().hud;
  // The listeners keep this pointer, so the Game must outlive the HUD objects.
  Game* g = &game;
  h.menutouch->listener = [g](DisplayObject& o, const TouchEvent& e) { return g->onTouchMenu(o, e); };
  h.uimap->listener = [g](DisplayObject& o, const TouchEvent& e) { return g->onTouchMap(o, e); };
  h.uihint->listener = [g](DisplayObject& o, const TouchEvent& e) { return g->onTouchHint(o, e); };
  h.backtouch->listener = [g](DisplayObject& o, const TouchEvent& e) { return g->onTouchBack(o, e); };
}

void turnoffpopuptext(Game& game) {
  State& s = game.state();
  s.hud.popupbg->alpha = 0;
  s.hud.popuptext->alpha = 0;
  s.popupactive = 0;
}

void selectnone(Game& game) {
  State& s = game.state();
  s.box().save();
  turnoffpopuptext(game);
  for (int i = 0; i < kItemCount; ++i) s.flag(static_cast<Item>(i), ItemFlag::selected) = 0;
  s.hud.selecttextbg->visible = false;
  s.hud.itemtext->alpha = 0;
  s.hud.uiselect->visible = false;
}

void checkpickupvisible(Game& game) {
  State& s = game.state();
  for (int i = 0; i < kItemCount; ++i)
    s.hud.icons[static_cast<std::size_t>(i)]->visible = s.flag(static_cast<Item>(i), ItemFlag::pickup) == 1;
}

}  // namespace sk::game
