// Scene 85, the shrine close-up: the Gold Figurine goes on the bottom-right spot, the
// corners choose its glow and preview the opposite light, and the centre button's light
// show lights that light when the scroll's dots match; four lights unlock the safe.
#include <array>
#include <memory>

#include "engine/runtime/engine.h"
#include "game/effects/recipes.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"
#include "game/temple/zen.h"

namespace sk::game::zen {

namespace {

// Top-left, top-right, bottom-right, bottom-left: glow values 1 to 4; the opposite
// corner of corner i is (i + 2) % 4.
struct Corner {
  Spot spot;
  Picture glow, light;
  Key lit;
  // The pattern belongs to the corner that glows, but the light it earns is the opposite corner's.
  const char* dots;  // the scroll dots one to six the glow here must match, as 0/1
};
// The order matters: index + 1 is the glow value stored, index + 2 modulo 4 the opposite corner,
// and kBottomRight an index into it. The patterns agree with the glow column of kShrineDots: with
// the glow at 1 the opposite value is 3, which falls on dots two and four, hence "010100".
constexpr std::array<Corner, 4> kCorners = {{
    {{50, 50, 162, 67}, {"images/TLfigureglow.jpg", 40, 40, 158, 65}, {"images/SLlefttop.jpg", 24, 24, 117, 66},
     Key::shrinelighttopleft, "010100"},
    {{50, 50, 330, 67}, {"images/TRfigureglow.jpg", 40, 40, 335, 65}, {"images/SLtoprightright.jpg", 24, 24, 376, 66},
     Key::shrinelighttopright, "100000"},
    {{50, 50, 330, 175}, {"images/BRfigureglow.jpg", 40, 40, 335, 175}, {"images/SLbotrightright.jpg", 24, 24, 376, 176},
     Key::shrinelightbotright, "000010"},
    {{50, 50, 162, 175}, {"images/BLfigureglow.jpg", 40, 40, 159, 176}, {"images/SLleftbot.jpg", 24, 24, 117, 176},
     Key::shrinelightbotleft, "001001"},
}};
constexpr std::size_t opposite(std::size_t corner) { return (corner + 2) % 4; }
// Same order as the characters of Corner::dots, since shrinelightlit() walks both with one index.
constexpr std::array<Key, 6> kDots = {Key::scrollone,  Key::scrolltwo,  Key::scrollthree,
                                      Key::scrollfour, Key::scrollfive, Key::scrollsix};

constexpr Picture kMidGlow{"images/shrinemidglow.jpg", 44, 44, 246, 122};
constexpr Picture kFigure{"images/figureplaced.jpg", 40, 40, 335, 175};
constexpr Spot kCentre{50, 50, 247, 125};
constexpr std::array<const char*, 4> kFlares = {"E5", "E6", "E7", "E8"};
constexpr Micros kBlink = ms(500);
constexpr Micros kReturn = ms(1500);

// The emitter names must match kFlares, because the scene starts and stops each one by name.
effects::FlareVariant flares() {
  return {"redflash",
          effects::kFlareOrange,
          Color{1, 0.6f, 0.6f},
          {{"E5", 115, 68, -45, 0.5f}, {"E6", 377, 68, -45, 0.5f}, {"E7", 377, 179, -45, 0.5f}, {"E8", 115, 179, -45, 0.5f}}};
}

// A corner touch stores the glow position and previews a light; the centre button plays a show and
// then judges the stored glow against the scroll's dots. Earned lights live in saved keys, while
// previews and the show change only alpha, so showlights() can drop back to what was earned.
class TempleShrineClose : public AreaScene {
 public:
  explicit TempleShrineClose(Game& game) : AreaScene(game, "templeshrineclose") {}

 protected:
  // If a show were cut short before showend(), ready_ would stay 0 and the centre button would
  // remain dead without this.
  void reset() override { ready_ = 1; }

  void build() override {
    flares_ = effects::flareburst(game().engine(), view(), flares());
    figureSound_ = loadSound("sounds/figureplaced.mp3");
    beep_ = loadSound("sounds/beepset.mp3");
    mechStart_ = loadSound("sounds/mechstart.mp3");
    mechEnd_ = loadSound("sounds/mechend.mp3");
    reveal_ = loadSound("sounds/reveal.mp3");
    background("images/templeshrineclose.jpg");
    midGlow_ = picture(kMidGlow, false);
    for (std::size_t i = 0; i < kCorners.size(); ++i) lights_[i] = picture(kCorners[i].light, false);
    figure_ = picture(kFigure, false);
    for (std::size_t i = 0; i < kCorners.size(); ++i) glows_[i] = picture(kCorners[i].glow, false);
    for (std::size_t i = 0; i < kCorners.size(); ++i)
      hotspot(kCorners[i].spot, [this, i](const TouchEvent&) { corner(i); });
    hotspot(kCentre, [this](const TouchEvent&) { centre(); });
    // The earned lights come first, since glowdisplay() adds its preview on top and leaves earned
    // lights as it finds them.
    showlights();
    glowdisplay();
  }

 private:
  static constexpr std::size_t kBottomRight = 2;

  void showlights() {
    for (std::size_t i = 0; i < kCorners.size(); ++i) shown(*lights_[i], state().field(kCorners[i].lit) == 1);
  }
  void alllights(bool on) {
    for (auto& l : lights_) shown(*l, on);
  }

  // Shows the glow at the stored corner and previews the opposite light, earned or not. With glow
  // 1, the top-left glow and the bottom-right light show, and the other three lights are hidden
  // unless earned. A glow of 0 means no corner is chosen yet, so only the figure is drawn.
  void glowdisplay() {
    const State& s = state();
    if (s.shrinefigureplaced == 1) figure_->alpha = 1;
    const int g = s.shrinefigglowpos;
    if (g < 1 || g > 4) return;
    const auto at = static_cast<std::size_t>(g - 1);
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
      shown(*glows_[i], i == at);
      if (i == opposite(at)) lights_[i]->alpha = 1;
      else if (s.field(kCorners[i].lit) == 0) lights_[i]->alpha = 0;
    }
  }

  void corner(std::size_t i) {
    State& s = state();
    // Placing the figurine returns without storing a glow, so it takes a further touch to choose a
    // corner, and this one can then be chosen like the rest.
    if (i == kBottomRight && s.goldfigurineselected == 1 && s.shrinefigureplaced == 0) {
      consumeitem(game(), Item::goldfigurine);
      game().playsound(figureSound_);
      s.write(Key::shrinefigureplaced, 1);
      glowdisplay();
      return;
    }
    if (s.shrinefigureplaced != 1) return;
    s.write(Key::shrinefigglowpos, static_cast<int>(i) + 1);
    glowdisplay();
    game().playsound(beep_);
  }

  void centre() {
    // Blocks a second press while a show runs, which would otherwise start an overlapping set of
    // timers.
    if (ready_ != 1) return;
    if (state().shrinefigureplaced != 1) {
      popupmessage(game(), "Figurines are arranged on top of the shrine.");
      return;
    }
    ready_ = 0;
    midGlow_->alpha = 1;
    game().playsound(mechStart_);
    // The lights are on from 0 ms, off at 500, on again at 1000, and showend() settles them at
    // 1500.
    alllights(true);
    Scheduler& time = game().engine().time();
    game().timerStash().put("shrineshowoff", time.after(kBlink, [this] { alllights(false); }));
    game().timerStash().put("shrineshowon", time.after(2 * kBlink, [this] { alllights(true); }));
    game().timerStash().put("shrineshowend", time.after(3 * kBlink, [this] { showend(); }));
  }

  void showend() {
    State& s = state();
    // Clears the all-on state and also the corner preview, which stays away until a corner is
    // touched again.
    showlights();
    game().playsound(mechEnd_);
    ready_ = 1;
    midGlow_->alpha = 0;
    // The glow and dots are read now, not when the button was pressed, so a corner touched during
    // the show counts.
    if (auto lit = shrinelightlit(s)) {
      s.write(*lit, 1);
      // showlights() ran before the key was written, so the new light has to be raised by hand.
      for (std::size_t i = 0; i < kCorners.size(); ++i)
        if (kCorners[i].lit == *lit) lights_[i]->alpha = 1;
    }
    // The test follows the write above, so the fourth light unlocks the safe in the same press.
    // Once unlocked, later shows end here without the flares or the return.
    if (s.shrinesafeunlocked != 0 || !shrinelightsall(s)) return;
    s.write(Key::shrinesafeunlocked, 1);
    for (const char* e : kFlares) flares_[e]->start();
    game().playsound(reveal_);
    game().timerStash().put("shrinesafereturn", game().engine().time().after(kReturn, [this] {
      for (const char* e : kFlares) flares_[e]->stop();
      game().fadetoscene("templeshrine", Registry::timerStash, "shrinereturna");
    }));
  }

  int ready_ = 1;
  effects::Effect flares_;
  SoundRef figureSound_, beep_, mechStart_, mechEnd_, reveal_;
  std::shared_ptr<Image> midGlow_, figure_;
  std::array<std::shared_ptr<Image>, 4> lights_, glows_;
};

}  // namespace

// Returns the light earned by the current glow and dots, or nothing when no corner glows, a dot
// differs or that light is already lit; the caller does the writing. Glow 4 with only dots three
// and six on matches "001001" at index 3, and (3 + 2) % 4 = 1 gives the top-right light.
std::optional<Key> shrinelightlit(const Progress& p) {
  const int g = p.shrinefigglowpos;
  if (g < 1 || g > 4) return std::nullopt;
  const Corner& at = kCorners[static_cast<std::size_t>(g - 1)];
  for (std::size_t d = 0; d < kDots.size(); ++d)
    if (valueof(p, kDots[d]) != at.dots[d] - '0') return std::nullopt;
  const Key lit = kCorners[opposite(static_cast<std::size_t>(g - 1))].lit;
  if (valueof(p, lit) != 0) return std::nullopt;
  return lit;
}

bool shrinelightsall(const Progress& p) {
  for (const Corner& c : kCorners)
    if (valueof(p, c.lit) != 1) return false;
  return true;
}

void addTempleShrineClose(ScreenRegistry& registry) { registry.add<TempleShrineClose>("templeshrineclose"); }

}  // namespace sk::game::zen
