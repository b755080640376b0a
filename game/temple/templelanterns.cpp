// Scene 83, the lantern room: eight lamps that dip and glow under one pull lock, two
// hooks for the Lanterns, the walls' state repeated in small pictures, and the door to
// the zen garden, which opens at a creation once both walls and both Lanterns are right.
#include <array>
#include <memory>
#include <string>

#include "engine/runtime/engine.h"
#include "game/effects/recipes.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"
#include "game/temple/zen.h"

namespace sk::game::zen {

namespace {

// One lamp: its touch area, its plain and glowing pictures, which share one size and place, and
// its emitter for the door's opening. The position in kLamps, not the number in the file name,
// identifies a lamp: index 2 shows lantern4.png.
struct Lamp {
  Spot spot;
  const char* picture;
  const char* glow;
  float w, h, x, y;  // the pictures at rest
  effects::Spot eye;
};
// Upper row 1-4, lower row 5-8; lamps 2 and 8 are the hooks.
const std::array<Lamp, 8> kLamps = {{
    {{35, 56, 34, 78}, "images/lantern1.png", "images/lantern1glow.png", 72, 94, 35, 77, {"eyeE1", 32, 77}},
    {{35, 56, 111, 78}, "images/lantern2.png", "images/lantern2glow.png", 72, 94, 110, 77, {"eyeE2", 109, 78}},
    {{35, 56, 371, 78}, "images/lantern4.png", "images/lantern4glow.png", 72, 94, 372, 77, {"eyeE3", 373, 78}},
    {{35, 56, 449, 78}, "images/lantern3.png", "images/lantern3glow.png", 72, 94, 443, 77, {"eyeE4", 448, 78}},
    {{27, 45, 81, 96}, "images/lantern5.png", "images/lantern5glow.png", 68, 82, 82, 97, {"eyeE5", 82, 96, 0.7f}},
    {{28, 45, 140, 96}, "images/lantern6.png", "images/lantern6glow.png", 68, 82, 140, 97, {"eyeE6", 140, 96, 0.7f}},
    {{28, 45, 341, 96}, "images/lantern7.png", "images/lantern7glow.png", 68, 82, 340, 97, {"eyeE7", 341, 96, 0.7f}},
    {{27, 45, 402, 96}, "images/lantern8.png", "images/lantern8glow.png", 68, 82, 400, 97, {"eyeE8", 401, 96, 0.7f}},
}};
// Indices into kLamps, counted from 0, so 1 is lamp 2 and 7 is lamp 8.
constexpr std::size_t kUpperHook = 1, kLowerHook = 7;
constexpr float kDip = 10;
// Time for one way, so a whole pull lasts 800 ms. The glow waits 200 ms, brightens for 200 ms and
// is full at about 400 ms, when the lamp is lowest, then fades for 200 ms on the way up.
constexpr Micros kPull = ms(400);
constexpr Micros kFlash = ms(200);
constexpr Micros kOpening = ms(1500);

// Left wall colour sets 1, 2 and 4 (set 3 is the background's own picture).
constexpr std::array<Picture, 3> kLeftColours = {{{"images/lanternleftwallcolorpos1.jpg", 20, 54, 103, 159},
                                                 {"images/lanternleftwallcolorpos2.jpg", 20, 54, 103, 159},
                                                 {"images/lanternleftwallcolorpos4.jpg", 20, 54, 103, 159}}};
// The set each entry of kLeftColours stands for: index 2 belongs to set 4. With set 3 no entry
// matches and the background shows through.
constexpr std::array<int, 3> kLeftColourSets = {1, 2, 4};
constexpr Picture kHatch{"images/lanternleftwallsafeopen.jpg", 50, 40, 188, 174};
constexpr Picture kDoorOpen{"images/lanternsdooropen.jpg", 120, 142, 225, 182};
// Right wall colours 2 to 4 (colour 1 is the background's own picture).
constexpr std::array<Picture, 3> kRightColours = {{{"images/rwallrotate1afar.jpg", 110, 58, 337, 160},
                                                  {"images/rwallrotate2afar.jpg", 110, 58, 337, 160},
                                                  {"images/rwallrotate3afar.jpg", 110, 58, 337, 160}}};
constexpr Spot kLeftWall{113, 53, 143, 160};
constexpr Spot kRightWall{113, 53, 341, 160};
constexpr Spot kDoor{73, 99, 243, 160};

// build() draws the room from the stored progress and then tests the door once. Touches on lamps
// run pull() and up(), touches on hooks go through hook(), which pulls a hung lamp or hangs a
// Lantern. Hanging the last Lantern does not open the door at once, because doorcheck() is called
// from build() alone.
class TempleLanterns : public AreaScene {
 public:
  explicit TempleLanterns(Game& game) : AreaScene(game, "templelanterns") {}

 protected:
  // Frees both locks, which are otherwise released just by a finished tween or timer.
  void reset() override {
    cantouchdoor_ = 1;
    pulling_ = 0;
  }

  void build() override {
    effects::RippleVariant eyes{"eye", "images/lanternparticle.png", 36, 54, 2, {}};
    // The emitters are gathered from the lamp table, so all eight eyes start and stop together as
    // one effect.
    for (const Lamp& l : kLamps) eyes.emitters.push_back(l.eye);
    eyes_ = effects::shaperipple(game().engine(), view(), eyes);
    ExitSound& steps = exitSound(Dispose::disposehardstep);
    mechanical_ = loadSound("sounds/mechanical.mp3");
    drop_ = loadSound("sounds/drop.mp3");
    sparkle_ = loadSound("sounds/softsparkle.mp3");
    door_ = loadSound("sounds/door.mp3");

    background("images/templelanterns.jpg");
    for (std::size_t k = 0; k < kLamps.size(); ++k) {
      const Lamp& l = kLamps[k];
      // The hooks' lamps start transparent, and showhung() makes them visible once their Lantern
      // is placed.
      const bool hook = k == kUpperHook || k == kLowerHook;
      lamps_[k] = picture({l.picture, l.w, l.h, l.x, l.y}, !hook);
      glows_[k] = picture({l.glow, l.w, l.h, l.x, l.y}, false);
    }
    for (std::size_t i = 0; i < kLeftColours.size(); ++i) leftColours_[i] = picture(kLeftColours[i], false);
    hatch_ = picture(kHatch, false);
    doorOpen_ = picture(kDoorOpen, false);
    for (std::size_t i = 0; i < kRightColours.size(); ++i) rightColours_[i] = picture(kRightColours[i], false);

    for (std::size_t k = 0; k < kLamps.size(); ++k) {
      // A hook needs its own handler because its answer depends on the Lanterns; the other lamps
      // just check the shared lock and are pulled.
      if (k == kUpperHook) hotspot(kLamps[k].spot, [this](const TouchEvent&) { hook(kUpperHook); });
      else if (k == kLowerHook) hotspot(kLamps[k].spot, [this](const TouchEvent&) { hook(kLowerHook); });
      else hotspot(kLamps[k].spot, [this, k](const TouchEvent&) { if (pulling_ == 0) pull(k); });
    }
    hotspot(kLeftWall, [this](const TouchEvent&) { walkto("templelanternssafe", "onTouchlanternleftwalla"); });
    hotspot(kRightWall, [this](const TouchEvent&) { walkto("templelanternscolorwall", "onTouchlanternrightwalla"); });
    // While the door is opening it is already unlocked but cantouchdoor_ is 0, so a touch then
    // neither walks through nor says it is locked.
    hotspot(kDoor, [this, &steps](const TouchEvent&) {
      if (state().lanternroomdoorunlocked == 1 && cantouchdoor_ == 1) walkto("templezen", "onTouchlanterndoora", &steps);
      else if (state().lanternroomdoorunlocked == 0) popupmessage(game(), "The door is locked.");
    });

    showhung();
    const State& s = state();
    for (std::size_t i = 0; i < kLeftColours.size(); ++i) shown(*leftColours_[i], s.lanternsymbolcolorpos == kLeftColourSets[i]);
    shown(*hatch_, s.lanternleftwallunlocked == 1);
    // Index i stands for colour i + 2: colour 3 shows index 1, and colour 1 matches none.
    for (std::size_t i = 0; i < kRightColours.size(); ++i)
      shown(*rightColours_[i], s.lanternrightwallcolorpos == static_cast<int>(i) + 2);
    // Must come before doorcheck(), which sets the flag itself; the other way round, the door
    // would show open at once instead of after the 1500 ms.
    if (s.lanternroomdoorunlocked == 1) doorOpen_->alpha = 1;
    doorcheck();
  }

 private:
  void showhung() {
    if (state().lantern1placed == 1) lamps_[kUpperHook]->alpha = 1;
    if (state().lantern2placed == 1) lamps_[kLowerHook]->alpha = 1;
  }

  // The hooks differ only in which Lantern they try first and whose lamp they pull.
  void hook(std::size_t k) {
    const State& s = state();
    const bool upper = k == kUpperHook;
    // Whether the Lantern that belongs to this hook hangs already, which makes a tap a pull.
    const int own = upper ? s.lantern1placed : s.lantern2placed;
    if (pulling_ == 0 && own == 1) return pull(k);
    // A Lantern fits while it is selected and not yet placed.
    const bool oneFits = s.lantern1placed == 0 && s.lanternoneselected == 1;
    const bool twoFits = s.lantern2placed == 0 && s.lanterntwoselected == 1;
    if (upper ? oneFits : twoFits) return hang(upper ? Item::lanternone : Item::lanterntwo);
    // The other Lantern is accepted here too, but it goes to its own hook: tapping the upper hook
    // with the second Lantern selected lights up lamp 8, not lamp 2.
    if (upper ? twoFits : oneFits) return hang(upper ? Item::lanterntwo : Item::lanternone);
    // The hint needs both hooks empty and neither Lantern selected, so once one Lantern hangs, a
    // tap on the empty hook with nothing selected does nothing.
    if (s.lantern1placed == 0 && s.lantern2placed == 0 && s.lanternoneselected == 0 && s.lanterntwoselected == 0)
      popupmessage(game(), "The lanterns of the temple glow brightly.");
  }

  void hang(Item lantern) {
    consumeitem(game(), lantern);
    game().playsound(drop_);
    // The flag is written first because showhung() reads it to decide which lamps to show.
    state().write(lantern == Item::lanternone ? Key::lantern1placed : Key::lantern2placed, 1);
    showhung();
  }

  // Does not test the lock itself, so callers must see pulling_ at 0 first. Lamp and glow move
  // down by the same distance to stay aligned, for lamp 1 from y 77 to 87, and up() brings both
  // back and frees the lock.
  void pull(std::size_t k) {
    pulling_ = 1;
    // Lamp index 0 gives "lantern1"; the suffixes added below keep the moves and flashes of one
    // lamp apart in the stashes.
    const std::string name = "lantern" + std::to_string(k + 1);
    const float rest = kLamps[k].y;
    Scheduler& time = game().engine().time();
    Stash& tweens = game().transitionStash();
    TweenOptions down{.time = kPull, .easing = Easing::OutQuad};
    tweens.put(name + "glowdown", time.tween(glows_[k], TweenTo{.y = rest + kDip}, down));
    // Set after the glow's tween has been started, so that up() hangs on the lamp's tween. The
    // name is captured by value because the local is gone by then.
    down.onComplete = [this, k, name] { up(k, name); };
    tweens.put(name + "down", time.tween(lamps_[k], TweenTo{.y = rest + kDip}, down));
    game().playsound(mechanical_);
    game().timerStash().put(name + "flashin", time.after(kFlash, [this, k, name] {
      TweenOptions in{.time = kFlash};
      in.onComplete = [this, k, name] {
        game().transitionStash().put(name + "flashout",
                                     game().engine().time().tween(glows_[k], TweenTo{.alpha = 0.0f}, {.time = kFlash}));
      };
      game().transitionStash().put(name + "flashin", game().engine().time().tween(glows_[k], TweenTo{.alpha = 1.0f}, in));
    }));
  }

  void up(std::size_t k, const std::string& name) {
    const float rest = kLamps[k].y;
    Scheduler& time = game().engine().time();
    TweenOptions back{.time = kPull, .easing = Easing::InQuad};
    game().transitionStash().put(name + "glowup", time.tween(glows_[k], TweenTo{.y = rest}, back));
    // The lock opens here, at the end of the way up, so no second lamp can start while one is
    // moving.
    back.onComplete = [this] { pulling_ = 0; };
    game().transitionStash().put(name + "up", time.tween(lamps_[k], TweenTo{.y = rest}, back));
  }

  void doorcheck() {
    State& s = state();
    if (!lanterndooropens(s)) return;
    // lanterndooropens() demands a locked door, so this write keeps the opening from being played
    // again at a later creation.
    s.write(Key::lanternroomdoorunlocked, 1);
    eyes_.start();
    game().playsound(sparkle_);
    // Holds the door shut to touches until the timer below has drawn it open.
    cantouchdoor_ = 0;
    game().timerStash().put("lanterndooropen", game().engine().time().after(kOpening, [this] {
      eyes_.stop();
      doorOpen_->alpha = 1;
      cantouchdoor_ = 1;
      game().playsound(door_);
    }));
  }

  int cantouchdoor_ = 1, pulling_ = 0;
  effects::Effect eyes_;
  SoundRef mechanical_, drop_, sparkle_, door_;
  std::array<std::shared_ptr<Image>, 8> lamps_, glows_;
  std::array<std::shared_ptr<Image>, 3> leftColours_, rightColours_;
  std::shared_ptr<Image> hatch_, doorOpen_;
};

}  // namespace

// The right wall must have colour 1 and its symbols stand high, low, low, high (2, 1, 1, 2), with
// both Lanterns hung and the door still locked. The left wall's own values are not read; it
// matters through its hatch, whose switch turns the right wall's colour.
bool lanterndooropens(const Progress& p) {
  return p.lanternrightwallcolorpos == 1 && p.lanternrsymbol1pos == 2 && p.lanternrsymbol2pos == 1 &&
         p.lanternrsymbol3pos == 1 && p.lanternrsymbol4pos == 2 && p.lanternroomdoorunlocked == 0 &&
         p.lantern1placed == 1 && p.lantern2placed == 1;
}

void addTempleLanterns(ScreenRegistry& registry) { registry.add<TempleLanterns>("templelanterns"); }

}  // namespace sk::game::zen
