// Scene 11, the door clock above the cathedral door: the citrine in its socket powers
// four buttons whose cycles push bars out and pull them back; the ring reading ten past
// four sends a flare round it, stores the solve and returns to the door. Leans on the
// scene kit's helpers, the bar's use and the flare recipe.
#include "game/firstarea/cathedraldoorpuzzle.h"

#include <algorithm>
#include <string>

#include "game/effects/recipes.h"
#include "game/firstarea/cathedralarea.h"
#include "game/scenery/scenery.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::cathedral {

// The first press of a cycle only sets the mode; it leaves pulled_ alone, so the same button can
// still make its own pull-back afterwards. Example: topleft pushes out 12, 2, 4 and 6, topleft
// again brings 12 home, and botleft then brings 6 home.
ClockPress DoorClock::press(ClockButton b) {
  const int i = index(b);
  if (!mode_ && count_ == 0) {
    mode_ = b;
    const auto& out = cathpuzzleoutbars[i];
    return {ClockPress::Kind::pushout, {out.begin(), out.end()}};
  }
  // A button already used for a pull-back in this cycle changes nothing and doesn't count towards
  // the four.
  if (pulled_[i]) return {ClockPress::Kind::repeat, {}};
  // The bar is looked up before the reset below, which clears the mode the lookup needs.
  ClockPress pull{ClockPress::Kind::pullback, {cathpuzzlereturnbar[index(*mode_)][i]}};
  pulled_[i] = true;
  if (++count_ == kClockButtons) {
    mode_.reset();
    count_ = 0;
    pulled_ = {};
    pull.cycleEnded = true;
  }
  return pull;
}

bool DoorClock::solved() const {
  using enum ClockButton;
  // An empty mode_ compares unequal to topleft, so between cycles this is false. The order of the
  // two pull-backs doesn't matter, but a third one breaks the reading, and the cycle must then be
  // finished before another try.
  return mode_ == topleft && pulled_[index(topleft)] && pulled_[index(botleft)] && !pulled_[index(topright)] &&
         !pulled_[index(botright)];
}

// The return table's row holds the same four bars as the push-out row, so skipping pulled buttons
// leaves those still out: in topleft mode with topleft pulled, {2, 4, 6}. Between cycles the list
// is empty.
std::vector<int> DoorClock::outbars() const {
  std::vector<int> out;
  if (!mode_) return out;
  for (int b = 0; b < kClockButtons; ++b)
    if (!pulled_[b]) out.push_back(cathpuzzlereturnbar[index(*mode_)][b]);
  return out;
}

namespace {

struct ButtonRow {
  Spot spot;
  Picture pressed;
  const char* timer;
};
// Rows follow the order of ClockButton, since build casts the row number to a button and the clock
// indexes its tables with it.
constexpr std::array<ButtonRow, kClockButtons> kButtons = {{
    {{31, 26, 208, 105}, {"images/cathtopleftbtn.jpg", 38, 38, 209.5f, 107.5f}, "onTouchtopleftbtna"},
    {{31, 26, 268, 105}, {"images/cathtoprightbtn.jpg", 38, 38, 271.5f, 107.5f}, "onTouchtoprightbtna"},
    {{31, 26, 269, 165}, {"images/cathbotrightbtn.jpg", 38, 38, 271.5f, 165}, "onTouchbotrightbtna"},
    {{31, 26, 208, 165}, {"images/cathbotleftbtn.jpg", 38, 38, 208.5f, 165}, "onTouchbotleftbtna"},
}};

struct Point {
  float x, y;
};
// Bar n (index n - 1) at home and out; bar 7's two places are the same.
constexpr std::array<Point, kClockBars> kBarHome = {{{268, 77}, {298, 105}, {306, 135}, {301, 170}, {274, 198}, {240, 206},
                                                     {202, 198}, {179, 169}, {174, 135}, {182, 104}, {206, 82}, {240, 69}}};
// No row of cathpuzzleoutbars names bar 7, so it is never moved. Bar 12, by contrast, goes from
// 240,69 to 240,46.
constexpr std::array<Point, kClockBars> kBarOut = {{{282, 59}, {317, 91}, {329, 135}, {320, 182}, {285, 217}, {240, 231},
                                                    {202, 198}, {157, 182}, {148, 135}, {162, 90}, {195, 58}, {240, 46}}};
// Later pictures lie above earlier ones, so bar 12 lies below bar 1, and bar 11 is the topmost of
// the twelve.
constexpr std::array<int, kClockBars> kBarDrawOrder = {12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr float kBarSize = 58;

constexpr Picture kFace{"images/cathpuzzleface.png", 224, 224, 240, 140};
constexpr Picture kCitrine{"images/citrineplaced.jpg", 108, 108, 240.5f, 138.5f};
constexpr Spot kSocket{44, 47, 240, 136};

// The flare's run clockwise round the ring, one 200 ms step a point, from 240,70.
constexpr Point kFlareStart{240, 70};
constexpr std::array<Point, 12> kRing = {{{276, 76}, {304, 105}, {314, 141}, {304, 176}, {277, 205}, {240, 212},
                                          {202, 203}, {176, 177}, {166, 140}, {177, 105}, {203, 80}, {240, 67}}};

constexpr Micros kBarMove = ms(400);
// Longer than kBarMove, so a bar has been at rest for 100 ms before the next press may send it
// back.
constexpr Micros kPressLock = ms(500);
constexpr Micros kRingStep = ms(200);
constexpr Micros kGlowBeforeLeaving = ms(1000);

// Steps 11 and 12 are stored under step 10's name, each after the one before has ended.
std::string ringstepname(int step) {
  if (step == 1) return "flarego1a";
  return "flarego" + std::to_string(std::min(step, 10));
}

class CathedralDoorPuzzle : public AreaScene {
 public:
  explicit CathedralDoorPuzzle(Game& game) : AreaScene(game, "cathedraldoorpuzzle") {}

 protected:
  // Has to run before build: build sets cathpuzzleready_ to 1 when the citrine is already placed,
  // and a later reset would leave the buttons dead.
  void reset() override {
    cathpuzzleready_ = 0;
    clock_ = DoorClock{};
    successRun_ = false;
  }

  void build() override {
    gliss_ = loadSound("sounds/gliss.mp3");
    gem_ = loadSound("sounds/gem.mp3");
    button_ = loadSound("sounds/button.mp3");
    mechanical_ = loadSound("sounds/mechanical.mp3");
    flares_ = effects::flareburst(game().engine(), view(), effects::FlareUse::cathedraldoorpuzzle);
    background("images/cathedraldoorpuzzle.jpg");
    for (int n : kBarDrawOrder) {
      const std::string file = "images/cathpuzzlebar" + std::to_string(n) + ".png";
      bars_[n - 1] = picture({file.c_str(), kBarSize, kBarSize, kBarHome[n - 1].x, kBarHome[n - 1].y});
    }
    picture(kFace);
    citrine_ = picture(kCitrine, false);
    for (int b = 0; b < kClockButtons; ++b) pressed_[b] = picture(kButtons[b].pressed, false);
    for (int b = 0; b < kClockButtons; ++b)
      hotspot(kButtons[b].spot, [this, b](const TouchEvent&) { onTouchbutton(static_cast<ClockButton>(b)); });
    hotspot(kSocket, [this](const TouchEvent&) { onTouchsocket(); });
    if (state().citrineplaced == 1) enablebuttons();
  }

 private:
  // Reached from build on a visit with the citrine already in place, and from the socket touch
  // that places it.
  void enablebuttons() {
    cathpuzzleready_ = 1;
    citrine_->alpha = 1;
  }

  void onTouchsocket() {
    State& s = state();
    if (s.citrineselected == 1) {
      consumeitem(game(), Item::citrine);
      game().playsound(gem_);
      s.write(Key::citrineplaced, 1);
      enablebuttons();
    } else if (s.citrineplaced == 0) {
      popupmessage(game(), "The contraption requires something to operate.");
    }
  }

  void onTouchbutton(ClockButton b) {
    // Zero means either that no citrine is in yet or that a press is still within its 500 ms lock;
    // such touches are dropped, not queued.
    if (cathpuzzleready_ != 1) return;
    const int i = DoorClock::index(b);
    pressed_[i]->alpha = 1;
    cathpuzzleready_ = 0;
    game().timerStash().put(kButtons[i].timer, game().engine().time().after(kPressLock, [this] { afterpress(); }));
    const ClockPress press = clock_.press(b);
    switch (press.kind) {
      case ClockPress::Kind::pushout:
        game().playsound(button_);
        for (int bar : press.bars) movebar(bar, kBarOut[bar - 1]);
        break;
      case ClockPress::Kind::pullback:
        // A pull-back carries exactly one bar, so front() is valid.
        movebar(press.bars.front(), kBarHome[press.bars.front() - 1]);
        game().playsound(mechanical_);
        break;
      case ClockPress::Kind::repeat:
        game().playsound(button_);
        break;
    }
  }

  void movebar(int bar, Point to) {
    TweenOptions move;
    move.time = kBarMove;
    game().transitionStash().put("movebar" + std::to_string(bar),
                                 game().engine().time().tween(bars_[bar - 1], TweenTo{.x = to.x, .y = to.y}, move));
  }

  // Runs when the press lock ends. The solve is tested here and not in the touch, so the last bar
  // is home before the flare starts.
  void afterpress() {
    // One success run a visit: a later solve in the same visit changes nothing more.
    if (clock_.solved() && !successRun_) {
      successRun_ = true;
      state().write(Key::cathdoorpuzzleunlock, 1);
      flarego(1);
    }
    for (const auto& p : pressed_) p->alpha = 0;
    cathpuzzleready_ = 1;
  }

  // Chains itself through onComplete: step n moves to kRing[n - 1] and starts step n + 1 when its
  // tween ends, so step must be 1 to 12. Twelve steps of 200 ms take about 2400 ms before
  // stopflarego.
  void flarego(int step) {
    const auto& flare = flares_["E4"];
    if (step == 1) {
      game().playsound(gliss_);
      flare->x = kFlareStart.x;
      flare->y = kFlareStart.y;
      flare->start();
    }
    TweenOptions move;
    move.time = kRingStep;
    move.onComplete = [this, step] {
      if (step < static_cast<int>(kRing.size()))
        flarego(step + 1);
      else
        stopflarego();
    };
    const Point to = kRing[step - 1];
    game().transitionStash().put(ringstepname(step), game().engine().time().tween(flare, TweenTo{.x = to.x, .y = to.y}, move));
  }

  // By now cathdoorpuzzleunlock is 1, stored before the flare began, and the door scene reads it
  // in its build to open the door.
  void stopflarego() {
    flares_["E4"]->stop();
    flares_["E5"]->start();
    game().timerStash().put("stopflarego", game().engine().time().after(kGlowBeforeLeaving, [this] {
      game().fadetoscene("cathedraldoor", Registry::transitionStash, "onTouchshacka");
    }));
  }

  DoorClock clock_;
  int cathpuzzleready_ = 0;
  bool successRun_ = false;
  effects::Effect flares_;
  SoundRef gliss_, gem_, button_, mechanical_;
  // Bar n sits at n - 1, whatever the draw order.
  std::array<std::shared_ptr<Image>, kClockBars> bars_;
  std::array<std::shared_ptr<Image>, kClockButtons> pressed_;
  std::shared_ptr<Image> citrine_;
};

}  // namespace

void addCathedralDoorPuzzle(ScreenRegistry& registry) { registry.add<CathedralDoorPuzzle>("cathedraldoorpuzzle"); }

}  // namespace sk::game::cathedral
