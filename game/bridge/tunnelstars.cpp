// Scene 38, the star wall in the tunnel: six star dots joined by six lines. A touch
// lights or darkens a dot and sets every line ending at it to the dot's new state; the
// mushroom house safe reads the lines. Leans on the tunnel scene helpers.
#include <array>
#include <vector>

#include "game/bridge/tunnelarea.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::tunnel {

namespace {

struct Dot {
  Picture lit;
  Key key;
  std::vector<int> lines;  // the lines ending here, set in this order
};

const std::array<Dot, 6> kDots = {{
    {{"images/trw1.jpg", 70, 70, 175, 42}, Key::starsdot1active, {1, 2}},
    {{"images/trw2.jpg", 70, 70, 253, 68}, Key::starsdot2active, {2, 5, 4}},
    {{"images/trw3.jpg", 70, 70, 337, 35}, Key::starsdot3active, {3}},
    {{"images/trw4.jpg", 70, 70, 116, 149}, Key::starsdot4active, {1, 4, 6}},
    {{"images/trw5.jpg", 70, 70, 288, 174}, Key::starsdot5active, {5, 3}},
    {{"images/trw6.jpg", 70, 70, 184, 230}, Key::starsdot6active, {6}},
}};

struct Line {
  Picture lit;
  Key key;
};

// Line 1 joins dots 1 and 4, 2 dots 1 and 2, 3 dots 3 and 5, 4 dots 2 and 4, 5 dots 2
// and 5, 6 dots 4 and 6.
constexpr std::array<Line, 6> kLines = {{
    {{"images/trwl1.png", 56, 104, 150, 94}, Key::starsline1active},
    {{"images/trwl2.png", 70, 40, 213, 54}, Key::starsline2active},
    {{"images/trwl3.png", 54, 130, 311, 102}, Key::starsline3active},
    {{"images/trwl4.png", 120, 80, 187, 110}, Key::starsline4active},
    {{"images/trwl5.png", 44, 94, 267, 120}, Key::starsline5active},
    {{"images/trwl6.png", 62, 80, 155, 189}, Key::starsline6active},
}};

class TunnelStars : public AreaScene {
 public:
  explicit TunnelStars(Game& game) : AreaScene(game, "tunnelstars") {}

 protected:
  void build() override {
    onSound_ = loadSound("sounds/dragonon.mp3");
    offSound_ = loadSound("sounds/dragonoff.mp3");
    background("images/tunnelstars.jpg");
    for (std::size_t n = 0; n < kDots.size(); ++n) {
      dots_[n] = picture(kDots[n].lit, false);
      dots_[n]->hitTestable = true;
      touchable(dots_[n], [this, n](const TouchEvent&) { touchDot(n); });
    }
    for (std::size_t n = 0; n < kLines.size(); ++n) lines_[n] = picture(kLines[n].lit, false);
    refresh();
  }

 private:
  void touchDot(std::size_t n) {
    State& s = state();
    const Dot& dot = kDots[n];
    const int lit = s.field(dot.key) == 0 ? 1 : 0;
    game().playsound(lit ? onSound_ : offSound_);
    s.write(dot.key, lit);
    for (int line : dot.lines) s.write(kLines[static_cast<std::size_t>(line - 1)].key, lit);
    refresh();
  }

  void refresh() {
    const State& s = state();
    for (std::size_t n = 0; n < kDots.size(); ++n) dots_[n]->alpha = s.field(kDots[n].key) == 1 ? 1.0f : 0.0f;
    for (std::size_t n = 0; n < kLines.size(); ++n) lines_[n]->alpha = s.field(kLines[n].key) == 1 ? 1.0f : 0.0f;
  }

  SoundRef onSound_, offSound_;
  std::array<std::shared_ptr<Image>, 6> dots_, lines_;
};

}  // namespace

void addTunnelStars(ScreenRegistry& registry) { registry.add<TunnelStars>("tunnelstars"); }

}  // namespace sk::game::tunnel
