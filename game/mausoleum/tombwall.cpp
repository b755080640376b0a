// The tomb's two side walls (scenes 61 and 62), one scene class over each wall's table:
// a token used on a figure wakes it and lights two segments; a lit segment moves its
// light on a tap until the tomb is solved. Also the rules the back wall checks. Leans
// on the tomb's scene base, the bar and the popup.
#include <memory>
#include <vector>

#include "game/hud/hud.h"
#include "game/mausoleum/tomb.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::tomb {

Lights segmentmove(Lights lights, Segment touched) {
  lights[at(touched)] = 0;
  switch (touched) {
    case Segment::left:
    case Segment::right: lights[at(Segment::mid)] = 1; break;
    case Segment::mid:
      lights[at(Segment::left)] = 1;
      lights[at(Segment::right)] = 1;
      break;
    case Segment::top1: lights[at(Segment::bot2)] = 1; break;
    case Segment::top2: lights[at(Segment::bot1)] = 1; break;
    case Segment::bot1: lights[at(Segment::top2)] = 1; break;
    case Segment::bot2: lights[at(Segment::top1)] = 1; break;
  }
  return lights;
}

Lights lightsOf(const Progress& p, const Wall& wall) {
  Lights l{};
  for (std::size_t k = 0; k < l.size(); ++k) l[k] = p.*keySpec(wall.segments[k]).field;
  return l;
}

bool wallpattern(const Lights& lights, const Wall& wall) {
  // left, mid, right, top1, top2, bot1, bot2
  constexpr Lights kWanted = {1, 1, 1, 0, 0, 1, 1};
  for (std::size_t k = 0; k < lights.size(); ++k)
    if (k != at(wall.untested) && lights[k] != kWanted[k]) return false;
  return true;
}

bool tombopens(const Progress& p) {
  return p.archeractivated == 1 && p.scorpactivated == 1 && p.ramactivated == 1 && p.fishactivated == 1 &&
         wallpattern(lightsOf(p, kLeftWall), kLeftWall) && wallpattern(lightsOf(p, kRightWall), kRightWall) &&
         p.tombunlocked == 0;
}

namespace {

class SideWall : public AreaScene {
 public:
  SideWall(Game& game, const Wall& wall) : AreaScene(game, wall.scene), wall_(wall) {}

 protected:
  void build() override {
    dragonon_ = loadSound("sounds/dragonon.mp3");
    beepset_ = loadSound("sounds/beepset.mp3");
    background(wall_.background);
    figures_[0] = made(wall_.firstFigure, [this] { touchFigure(wall_.first, wall_.firstToken, true); });
    figures_[1] = made(wall_.secondFigure, [this] { touchFigure(wall_.second, wall_.secondToken, false); });
    for (std::size_t k = 0; k < segments_.size(); ++k)
      segments_[k] = made(wall_.segmentPictures[k], [this, k] { touchSegment(static_cast<Segment>(k)); });
    redraw();
  }

 private:
  // A picture at alpha 0 that takes its touches also while transparent.
  std::shared_ptr<Image> made(const Picture& row, std::function<void()> act) {
    auto img = picture(row, false);
    img->hitTestable = true;
    touchable(img, [act = std::move(act)](const TouchEvent&) { act(); });
    return img;
  }

  void touchFigure(Key flag, Item token, bool first) {
    State& s = state();
    if (s.flag(token, ItemFlag::selected) == 1) {
      game().playsound(dragonon_);
      consumeitem(game(), token);
      s.write(flag, 1);
      s.write(wall_.segments[at(first ? Segment::left : Segment::mid)], 1);
      s.write(wall_.segments[at(first ? Segment::top1 : Segment::top2)], 1);
      redraw();
    } else if (s.field(flag) == 0) {
      popupmessage(game(), "Ancient burial markings. They seem to be glowing.");
    }
  }

  void touchSegment(Segment touched) {
    State& s = state();
    const Lights now = lightsOf(s, wall_);
    if (s.tombunlocked != 0 || now[at(touched)] != 1) return;
    game().playsound(beepset_);
    const Lights next = segmentmove(now, touched);
    for (std::size_t k = 0; k < next.size(); ++k)
      if (next[k] != now[k]) s.write(wall_.segments[k], next[k]);
    redraw();
  }

  void redraw() {
    const State& s = state();
    const Lights l = lightsOf(s, wall_);
    for (std::size_t k = 0; k < segments_.size(); ++k) segments_[k]->alpha = l[k] == 1 ? 1.0f : 0.0f;
    if (s.field(wall_.first) == 1) figures_[0]->alpha = 1;
    if (s.field(wall_.second) == 1) figures_[1]->alpha = 1;
  }

  const Wall& wall_;
  SoundRef dragonon_, beepset_;
  std::array<std::shared_ptr<Image>, 2> figures_;
  std::array<std::shared_ptr<Image>, kSegmentCount> segments_;
};

}  // namespace

void addSideWall(ScreenRegistry& registry, const Wall& wall) {
  registry.add(wall.scene, [&wall](Game& game) -> std::unique_ptr<Scene> { return std::make_unique<SideWall>(game, wall); });
}

}  // namespace sk::game::tomb
