// Popup messages on the strip at the top, and `selectnone`, the reset every screen's
// create runs. The fades and the hide call are registered in the shell's registries, so
// leaving a screen cancels them; only the hide call is ever looked up by name.
#include "game/hud/hud.h"
#include "game/shell/game.h"

namespace sk::game {

namespace {

constexpr Micros kFadeIn = ms(300);
constexpr Micros kShown = ms(3000);
constexpr float kBoxAlpha = 0.7f;
constexpr int kPopupChannel = 7;

}  // namespace

void popupmessage(Game& game, const std::string& key) {
  State& s = game.state();
  s.hud.popuptext->text = game.text(key);
  // The hide call is pending exactly while a message shows: restart the 3000 ms.
  if (s.popupactive == 1) game.timerStash().cancel("showpopuptextc");
  game.playon(kPopupChannel, s.popupsound);
  s.popupactive = 1;
  showpopuptext(game);
}

void showpopuptext(Game& game) {
  State& s = game.state();
  Scheduler& time = game.engine().time();
  TweenOptions fade;
  fade.time = kFadeIn;
  game.transitionStash().put("showpopuptexta", time.tween(s.hud.popupbg, TweenTo{.alpha = kBoxAlpha}, fade));
  game.transitionStash().put("showpopuptextb", time.tween(s.hud.popuptext, TweenTo{.alpha = 1.0f}, fade));
  Game* g = &game;
  game.timerStash().put("showpopuptextc", time.after(kShown, [g] { turnoffpopuptext(*g); }));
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
  // The selection lives in `state` alone; its store keys stay 0.
  for (int i = 0; i < kItemCount; ++i) s.flag(static_cast<Item>(i), ItemFlag::selected) = 0;
  itemused(game);
}

}  // namespace sk::game
