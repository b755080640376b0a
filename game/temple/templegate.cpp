// Scene 71, the temple gate: two dragons lit or put out with a twinkle, the column marks
// and dragon colours that the scrolls set, and the ways to the scrolls, the crystal, the
// symbol tower and on to the entrance. Leans on temple.h and the flaretwinkle recipe.
#include "game/temple/temple.h"

#include <array>

#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::temple {

namespace {

constexpr Spot kLeftDragon{47, 74, 79, 214};
constexpr Spot kRightDragon{48, 74, 385, 214};
constexpr Spot kRightColumn{41, 67, 342, 177};
constexpr Spot kLeftColumn{40, 67, 122, 176};
constexpr Spot kCrystal{59, 74, 293, 204};
constexpr Spot kTower{66, 74, 175, 204};
constexpr Spot kPassage{57, 74, 236, 204};

// Index n - 1 holds the mark for scroll position n. The three share one size and place, so no more
// than one may be visible at a time.
constexpr std::array<Picture, 3> kLeftMarks{{{"images/columnleft1dot.jpg", 16, 40, 121, 175},
                                              {"images/columnleft2dot.jpg", 16, 40, 121, 175},
                                              {"images/columnleft3dot.jpg", 16, 40, 121, 175}}};
constexpr std::array<Picture, 3> kRightMarks{{{"images/columnright1dot.jpg", 16, 40, 342, 174},
                                               {"images/columnright2dot.jpg", 16, 40, 342, 174},
                                               {"images/columnright3dot.jpg", 16, 40, 342, 174}}};
// Overlays exist for two colours a side: positions 1 and 2 on the left, 2 and 3 on the right. At
// any other position no overlay is shown and the background's own dragon is seen.
constexpr Picture kLeftGreen{"images/dragonleftgreen.jpg", 50, 66, 82, 220};
constexpr Picture kLeftYellow{"images/dragonleftyellow.jpg", 50, 66, 82, 220};
constexpr Picture kRightYellow{"images/dragonrightyellow.jpg", 56, 66, 378, 219};
constexpr Picture kRightBlue{"images/dragonrightblue.jpg", 56, 66, 378, 219};

// One dragon's keys and twinkle.
struct Dragon {
  Key lit;
  // Key into twinkles_; it must be one of the emitter names passed to flaretwinkle in build().
  const char* emitter;
};
constexpr Dragon kLeft{Key::leftdragonlit, "flareoneE1"};
constexpr Dragon kRight{Key::rightdragonlit, "flareoneE2"};

// Draws the gate from the saved state when it is built; after that only the dragons change,
// through onDragon, which keeps each lit field and its twinkle in step. Marks and colours are only
// read here.
class TempleGate : public AreaScene {
 public:
  explicit TempleGate(Game& game) : AreaScene(game, "templegate") {}

 protected:
  void build() override {
    dragonOn_ = loadSound("sounds/dragonon.mp3");
    dragonOff_ = loadSound("sounds/dragonoff.mp3");
    // The passage's listener captures this by reference and uses it after build() has returned, so
    // the ExitSound must outlive the call. The other ways out pass no sound to walkto.
    ExitSound& steps = exitSound(Dispose::disposehardstep);
    background("images/templegate.jpg");

    hotspot(kLeftDragon, [this](const TouchEvent&) { onDragon(kLeft); });
    hotspot(kRightDragon, [this](const TouchEvent&) { onDragon(kRight); });
    hotspot(kRightColumn, [this](const TouchEvent&) { walkto("templegaterightscroll", "onTouchrightscrolla"); });
    hotspot(kLeftColumn, [this](const TouchEvent&) { walkto("templegateleftscroll", "onTouchleftscrolla"); });
    hotspot(kCrystal, [this](const TouchEvent&) { walkto("templegatecrystal", "onTouchcrystala"); });
    hotspot(kTower, [this](const TouchEvent&) { walkto("templegatesymbols", "onTouchsymbolsa"); });
    hotspot(kPassage, [this, &steps](const TouchEvent&) { walkto("templeentrance", "onTouchentrancea", &steps); });

    const State& s = state();
    // Adds all six marks and shows the matching ones: with leftscrollpos 2, only kLeftMarks[1] is
    // visible on the left column; with 0, none is.
    for (int n = 1; n <= 3; ++n) {
      picture(kLeftMarks[n - 1], s.leftscrollpos == n);
      picture(kRightMarks[n - 1], s.rightscrollpos == n);
    }
    picture(kLeftGreen, s.leftdragonpos == 1);
    picture(kLeftYellow, s.leftdragonpos == 2);
    picture(kRightYellow, s.rightdragonpos == 2);
    picture(kRightBlue, s.rightdragonpos == 3);

    twinkles_ = effects::flaretwinkle(game().engine(), view(),
                                      {.size = 15,
                                       .emitters = {{kLeft.emitter, 82, 203, 0.4f}, {kRight.emitter, 379, 203, 0.4f}}});
    // Brings back the twinkle of a dragon left lit on an earlier visit, without the sound that a
    // tap makes.
    for (const Dragon& d : {kLeft, kRight})
      if (s.field(d.lit) == 1) twinkles_[d.emitter]->start();
  }

 private:
  // The colour overlays stay as they are: only the scrolls change a dragon's colour.
  void onDragon(const Dragon& d) {
    // Each tap flips the dragon: from 0 it starts the twinkle and writes 1, and the next tap stops
    // it and writes 0. The written value is what build() reads to restore the twinkle and what
    // decides the branch at the next tap.
    State& s = state();
    if (s.field(d.lit) == 0) {
      twinkles_[d.emitter]->start();
      game().playsound(dragonOn_);
      s.write(d.lit, 1);
    } else {
      game().playsound(dragonOff_);
      twinkles_[d.emitter]->stop();
      s.write(d.lit, 0);
    }
  }

  SoundRef dragonOn_, dragonOff_;
  // Kept as a member because onDragon starts and stops the emitters long after build() has made
  // them.
  effects::Effect twinkles_;
};

}  // namespace

// Stands outside the unnamed namespace so that registerTemple can call it, while the class itself
// stays private to this file.
void addTempleGate(ScreenRegistry& registry) { registry.add<TempleGate>("templegate"); }

}  // namespace sk::game::temple
