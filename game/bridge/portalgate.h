// portalgate: a gate into another area that takes one key item; once it is set in, the
// open portal fades in with its glow, and a later touch fades out to the area beyond as
// the portal sound plays on. The honor and spirit gates are two sets of values (the honor
// gate adds its horn and path). Leans on the scene base, the bar and the recipes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/bridge/bridgearea.h"
#include "game/effects/recipes.h"
#include "game/shell/items.h"
#include "game/shell/progress.h"

namespace sk::game::bridge {

struct PortalGateValues {
  const char* background;
  Item key;
  Key placed;
  Picture keyPicture;  // lies wholly inside the reveal, which is drawn above it
  Picture reveal;
  Spot gate;
  bool gateUnderKey;  // the gate's hotspot drawn before the key and the reveal
  effects::PortalUse swirl;
  std::optional<effects::FlareEmitter> flare;  // burns from the key's use to the reveal
  std::vector<const char*> keySounds;          // played as the key goes in
  const char* revealSound;                     // played as the reveal starts; null: none
  Micros revealFade;
  const char* revealTimer;
  const char* revealTween;
  // The portal passes only from the reveal on (else at once after the key's use).
  bool passesFromReveal;
  const char* target;
  const char* exitKey;
  Dispose portalSound;
  const char* lockedText;
};

class PortalGate : public AreaScene {
 public:
  PortalGate(Game& game, std::string_view name, PortalGateValues values);

 protected:
  void reset() override { portalready_ = 0; }
  void build() final;
  // Pictures between the key and the reveal, and hotspots above the gate's.
  virtual void underReveal() {}
  virtual void aboveGate() {}
  // A touch on the gate the scene answers itself before the key (true: answered).
  virtual bool beforeKey() { return false; }
  // Why the open portal lets nobody through now (a popup text); null: it passes.
  virtual const char* refusal() { return nullptr; }

 private:
  void onTouchgate();
  void keyuse();
  void reveal();

  PortalGateValues v_;
  int portalready_ = 0;
  std::vector<SoundRef> keySounds_;
  SoundRef revealSound_;
  ExitSound* portal_ = nullptr;
  std::shared_ptr<Emitter> flare_, swirl_;
  std::shared_ptr<Image> keyPicture_, reveal_;
};

}  // namespace sk::game::bridge
