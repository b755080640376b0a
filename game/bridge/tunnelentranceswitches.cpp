// Scene 28, the switch panel beside the tunnel entrance: four levers each turn a wheel of
// six symbols, one pull at a time; the right symbols open the hatch, the Scarab set in
// slides it aside, and the Rope lies behind. Leans on the tunnel scene helpers and the bar.
#include <array>
#include <string>
#include <vector>

#include "engine/runtime/engine.h"
#include "game/bridge/tunnelarea.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::tunnel {

namespace {

// Positions are stored as 1 to 6, not from 0, and the same number picks the wheel's frame.
constexpr int kSymbols = 6;

// One lever with the wheel it turns; its index in kCorners is also its index in levers_ and
// wheels_. In table order the wanted positions are 3, 6, 5 and 2, and solved() needs all four at
// once.
struct Corner {
  const char* stem;  // the lever's frames "images/<stem>1.jpg".."4", then 1 again
  Spot lever;
  Spot wheel;
  Key position;
  int wanted;
  const char* timer;  // the pull's refresh in timerStash
};

// Bottom-left, top-left, top-right, bottom-right: the order of the refresh.
constexpr std::array<Corner, 4> kCorners = {{
    {"spblanim", {84, 80, 82, 206}, {60, 60, 199, 217}, Key::scarabsymbolbotleftpos, 3, "onTouchbotleftswitch"},
    {"sptlanim", {84, 80, 90, 40}, {60, 60, 199, 38}, Key::scarabsymboltopleftpos, 6, "onTouchtopleftswitch"},
    {"sptranim", {84, 80, 392, 40}, {60, 60, 285, 38}, Key::scarabsymboltoprightpos, 5, "onTouchtoprightswitch"},
    {"spbranim", {84, 80, 393, 208}, {60, 60, 285, 217}, Key::scarabsymbolbotrightpos, 2, "onTouchbotrightswitch"},
}};

// Five frames from four files: the first picture comes again at the end, so a pull played through
// to the last frame leaves the lever looking as it did at rest.
std::vector<std::string> leverFrames(const char* stem) {
  std::vector<std::string> files;
  for (int k : {1, 2, 3, 4, 1}) files.push_back(std::string("images/") + stem + std::to_string(k) + ".jpg");
  return files;
}

// File k becomes frame k, so updateswitches() can pass a stored position straight on as the frame
// to show.
std::vector<std::string> wheelFrames() {
  std::vector<std::string> files;
  for (int k = 1; k <= kSymbols; ++k) files.push_back("images/ss" + std::to_string(k) + ".png");
  return files;
}

constexpr Spot kHatch{85, 94, 285, 127};
constexpr Picture kRope{"images/ropepickup.png", 56, 78, 287, 129};
constexpr Picture kClosedHatch{"images/scarabphatch.png", 150, 140, 259, 129};
constexpr Picture kOpenHatch{"images/scarabphatch2.png", 150, 140, 259, 129};
constexpr Picture kScarabHatch{"images/scarabphatch3.png", 150, 140, 259, 129};
constexpr float kSlidX = 170;
constexpr Micros kSlide = ms(400);
// Shared by slide(), which stores the tween under this name, and sliding(), which looks it up.
constexpr const char* kSlideTween = "movescaraba";
constexpr Micros kPullRefresh = ms(600);

class TunnelEntranceSwitches : public AreaScene {
 public:
  explicit TunnelEntranceSwitches(Game& game) : AreaScene(game, "tunnelentranceswitches") {}

 protected:
  // Apart from this, only the refresh set by pull() turns the flag back on; if that refresh does
  // not run, the levers stay dead until this is called.
  void reset() override { leverready_ = 1; }

  void build() override {
    leverSound_ = loadSound("sounds/mechturn.mp3");
    hatchSound_ = loadSound("sounds/hatchopen.mp3");
    revealSound_ = loadSound("sounds/reveal.mp3");
    slideSound_ = loadSound("sounds/stonedrag.mp3");

    background("images/tunnelentranceswitches.jpg");
    hotspot(kHatch, [this](const TouchEvent&) { touchHatch(); });
    rope_ = picture(kRope);
    closedHatch_ = picture(kClosedHatch);
    openHatch_ = picture(kOpenHatch, false);
    for (std::size_t k = 0; k < kCorners.size(); ++k) {
      levers_[k] = clip(leverFrames(kCorners[k].stem), kCorners[k].lever);
      levers_[k]->visible = true;
      touchable(levers_[k], [this, k](const TouchEvent&) { pull(k); });
    }
    for (std::size_t k = 0; k < kCorners.size(); ++k) {
      wheels_[k] = clip(wheelFrames(), kCorners[k].wheel);
      wheels_[k]->visible = true;
    }
    scarabHatch_ = picture(kScarabHatch, false);
    // Has to come last: it reaches through wheels_, the hatch pictures and rope_, which the lines
    // above fill. It also brings stored progress onto the fresh pictures.
    updateswitches();
  }

 private:
  // Steps the position by one and wraps: 3 % 6 + 1 gives 4, 6 % 6 + 1 gives 1. The state changes
  // at once, but the check for the solution waits, like the wheel, for the refresh 600 ms later.
  void pull(std::size_t k) {
    State& s = state();
    // One flag serves all four levers, so a pull blocks the others too. Once the hatch is unlocked
    // no lever moves, and the right symbols stay put.
    if (leverready_ != 1 || s.scarabsymbolunlocked != 0) return;
    const Corner& c = kCorners[k];
    run(*levers_[k], 10, 1, levers_[k]->totalFrames());
    leverready_ = 0;
    game().playsound(leverSound_);
    game().timerStash().put(c.timer, game().engine().time().after(kPullRefresh, [this] {
      leverready_ = 1;
      updateswitches();
    }));
    // The wheel shows its new symbol only at the refresh.
    s.write(c.position, s.field(c.position) % kSymbols + 1);
  }

  void updateswitches() {
    State& s = state();
    for (std::size_t k = 0; k < kCorners.size(); ++k) {
      const int p = s.field(kCorners[k].position);
      run(*wheels_[k], 8, p, p);
    }
    if (s.scarabsymbolunlocked == 1 && s.scarabplaced == 0) {
      for (DisplayObject* p : {closedHatch_.get(), scarabHatch_.get()}) shown(*p, false);
      openHatch_->alpha = 1;
    } else if (s.scarabsymbolunlocked == 1) {
      for (DisplayObject* p : {closedHatch_.get(), openHatch_.get()}) shown(*p, false);
      scarabHatch_->alpha = 1;
      // The slide is started once, taking the hatch from x 259 to 170. With scarabmoved already 1
      // and no slide pending, the hatch goes straight to its end place.
      if (s.scarabmoved == 0)
        slide();
      else if (!sliding())  // a Rope taken mid-slide leaves the slide to finish
        scarabHatch_->x = kSlidX;
    }
    // Tested after the branches above, so the pull that solves the wheels only brings up the open
    // hatch; the closed one is hidden by a later call. Writing the flag keeps this block, and its
    // sound, from running again.
    if (s.scarabsymbolunlocked == 0 && solved()) {
      s.write(Key::scarabsymbolunlocked, 1);
      openHatch_->alpha = 1;
      game().playsound(hatchSound_);
    }
    if (s.roperemove == 1) rope_->visible = false;
  }

  bool solved() {
    const State& s = state();
    for (const Corner& c : kCorners)
      if (s.field(c.position) != c.wanted) return false;
    return true;
  }

  // An empty handle counts as not sliding, the same as a tween that has ended.
  bool sliding() {
    TaskHandle t = game().transitionStash().get(kSlideTween);
    return t && t->pending();
  }

  void slide() {
    game().playsound(slideSound_);
    TweenOptions move;
    move.time = kSlide;
    move.easing = Easing::Linear;
    game().transitionStash().put(kSlideTween,
                                 game().engine().time().tween(scarabHatch_, TweenTo{.x = kSlidX}, move));
    // Stored as the slide starts, so the Rope can be taken at once.
    state().write(Key::scarabmoved, 1);
  }

  // Acts by progress: set the Scarab, take the Rope, or say it is locked. Other touches do
  // nothing, such as one with the Scarab selected while the hatch is still locked.
  void touchHatch() {
    State& s = state();
    if (s.scarabsymbolunlocked == 1 && s.scarabselected == 1) {
      // Must be written before updateswitches(), which then finds scarabplaced at 1 and
      // scarabmoved at 0 and starts the slide within this same touch.
      s.write(Key::scarabplaced, 1);
      updateswitches();
      game().playsound(revealSound_);
      consumeitem(game(), Item::scarab);
    } else if (s.scarabmoved == 1 && s.scarabplaced == 1 && s.roperemove == 0) {
      if (take(Item::rope)) updateswitches();
    } else if (s.scarabsymbolunlocked == 0 && s.scarabselected == 0) {
      popupmessage(game(), "It's locked.");
    }
  }

  int leverready_ = 1;
  SoundRef leverSound_, hatchSound_, revealSound_, slideSound_;
  std::array<std::shared_ptr<flickreel::Clip>, 4> levers_, wheels_;
  std::shared_ptr<Image> rope_, closedHatch_, openHatch_, scarabHatch_;
};

}  // namespace

// The entrance scene uses this same string as a hotspot target, so the two must change together.
void addTunnelEntranceSwitches(ScreenRegistry& registry) {
  registry.add<TunnelEntranceSwitches>("tunnelentranceswitches");
}

}  // namespace sk::game::tunnel
