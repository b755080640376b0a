// The gate of portalgate.h. The placed flag is persisted at the key's use; the reveal's
// fade and the flare belong to that visit only, and every later visit builds the open
// portal at full opacity with its glow running.
#include "game/bridge/portalgate.h"

#include "game/hud/hud.h"
#include "game/shell/game.h"

namespace sk::game::bridge {

PortalGate::PortalGate(Game& game, std::string_view name, PortalGateValues values)
    : AreaScene(game, name), v_(std::move(values)) {}

// Build order sets what lies over what, so a derived scene adds its own parts only through
// underReveal() and aboveGate().
void PortalGate::build() {
  Engine& engine = game().engine();
  // Without a flare in the values flare_ stays null, hence the tests in keyuse() and reveal().
  if (v_.flare) flare_ = effects::flareburst(engine, view(), {.emitters = {*v_.flare}})[v_.flare->name];
  swirl_ = effects::portalswirl(engine, view(), v_.swirl)["flashE1"];
  for (const char* file : v_.keySounds) keySounds_.push_back(loadSound(file));
  if (v_.revealSound) revealSound_ = loadSound(v_.revealSound);
  portal_ = &exitSound(v_.portalSound);
  background(v_.background);
  auto gate = [this] { hotspot(v_.gate, [this](const TouchEvent&) { onTouchgate(); }); };
  if (v_.gateUnderKey) gate();
  keyPicture_ = picture(v_.keyPicture, false);
  underReveal();
  reveal_ = picture(v_.reveal, false);
  if (!v_.gateUnderKey) gate();
  aboveGate();
  // No reveal timer runs on a later visit, so the state reveal() would leave is set here; without
  // it portalready_ would stay 0 and the gate would ignore touches.
  if (state().field(v_.placed) == 1) {
    reveal_->alpha = 1;
    swirl_->start();
    portalready_ = 1;
  }
}

// Between the key's use and portalready_ turning 1, a touch without the key selected matches no
// branch and does nothing.
void PortalGate::onTouchgate() {
  if (beforeKey()) return;
  const State& s = state();
  const bool placed = s.field(v_.placed) == 1;
  if (s.flag(v_.key, ItemFlag::selected) == 1) {
    keyuse();
  } else if (placed && portalready_ == 1) {
    // Asked at each touch, so the answer may change during a visit.
    if (const char* why = refusal())
      popupmessage(game(), why);
    else
      leadto(v_.target, v_.exitKey, portal_);
  } else if (!placed) {
    popupmessage(game(), v_.lockedText);
  }
}

void PortalGate::keyuse() {
  consumeitem(game(), v_.key);
  state().write(v_.placed, 1);
  for (const SoundRef& sound : keySounds_) game().playsound(sound);
  keyPicture_->alpha = 1;
  if (flare_) flare_->start();
  if (!v_.passesFromReveal) portalready_ = 1;
  game().timerStash().put(v_.revealTimer, game().engine().time().after(ms(1000), [this] { reveal(); }));
}

void PortalGate::reveal() {
  TweenOptions fade;
  fade.time = v_.revealFade;
  game().transitionStash().put(v_.revealTween, game().engine().time().tween(reveal_, TweenTo{.alpha = 1.0f}, fade));
  // Set as the fade starts, not when it ends: with the spirit gate's 2000 ms fade, touches pass
  // from 1000 ms after the key, not 3000.
  portalready_ = 1;
  swirl_->start();
  if (flare_) flare_->stop();
  if (revealSound_) game().playsound(revealSound_);
}

}  // namespace sk::game::bridge
