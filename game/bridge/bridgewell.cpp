// Scene 21, the well: the mushroom key lies beside it, and the spirit key comes up from
// it once the rope is tied, the bucket hung and the crank turned six times. The well is
// one still picture of nine chosen by its persisted state. Leans on the area's scene
// base, the bar and flickreel.
#include "game/bridge/bridgearea.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::bridge {

namespace {

constexpr Picture kMushroomKey{"images/mushroomkeypickup.jpg", 62, 46, 167, 137};
constexpr ClipRow kWell{"images/wellanim", 9, ".jpg", 262, 166, 349, 83};
constexpr Spot kWellSpot{225, 121, 310, 100};
constexpr int kCrankTop = 7;  // wellpos once the bucket is all the way up

// The picture of the well for its state: bare, rope tied, bucket hung at crank position
// 1 to 7 (7 holding the key), and the key taken.
int wellimage(const Progress& p) {
  if (p.ropeplaced == 0) return 1;
  if (p.bucketplaced == 0) return 2;
  if (p.wellpos < kCrankTop) return p.wellpos + 2;
  return p.spiritkeyremove == 0 ? 9 : 3;
}

class BridgeWell : public AreaScene {
 public:
  explicit BridgeWell(Game& game) : AreaScene(game, "bridgewell") {}

 protected:
  void build() override {
    rope_ = loadSound("sounds/rope.mp3");
    placed_ = loadSound("sounds/placed.mp3");
    crank_ = loadSound("sounds/leverturn.mp3");
    background("images/bridgewell.jpg");
    auto key = picture(kMushroomKey);
    touchable(key, [this, k = key.get()](const TouchEvent&) { take(Item::mushroomkey, k); });
    well_ = clip(kWell);
    well_->visible = true;
    hotspot(kWellSpot, [this](const TouchEvent&) { onTouchwell(); });
    show(wellimage(state()));
    key->visible = state().mushroomkeyremove == 0;
  }

 private:
  void show(int image) {
    well_->play(8, flickreel::ClipOptions{.startFrame = image, .endFrame = image, .loop = 1, .remove = false});
  }

  void onTouchwell() {
    State& s = state();
    if (s.ropeplaced == 0 && s.ropeselected == 1) {
      show(2);
      consumeitem(game(), Item::rope);
      game().playsound(rope_);
      s.write(Key::ropeplaced, 1);
    } else if (s.ropeplaced == 1 && s.bucketplaced == 0 && s.bucketselected == 1) {
      bucketusedcheck();
    } else if (s.bucketplaced == 1) {
      crank();
    } else if (s.ropeplaced == 0) {
      popupmessage(game(), "The well is missing a few things to work properly.");
    }
  }

  void bucketusedcheck() {
    game().playsound(placed_);
    consumeitem(game(), Item::bucket);
    state().write(Key::bucketplaced, 1);
    show(3);
  }

  void crank() {
    State& s = state();
    if (s.wellpos < kCrankTop) {
      show(s.wellpos + 3);
      s.write(Key::wellpos, s.wellpos + 1);
      game().playsound(crank_);
    } else if (s.spiritkeyremove == 0 && pickupitem(game(), Item::spiritkey)) {
      show(3);
    }
  }

  SoundRef rope_, placed_, crank_;
  std::shared_ptr<flickreel::Clip> well_;
};

}  // namespace

void addBridgeWell(ScreenRegistry& registry) { registry.add<BridgeWell>("bridgewell"); }

}  // namespace sk::game::bridge
