// The close-up of one of the zen garden's three posts (scenes 90, 92, 93), one scene
// class over each post's table: four dials turned by touches, the check that makes the
// post ready (dials frozen, beam of light rays), and the activation by its top.
#include <array>
#include <memory>
#include <string>

#include "engine/runtime/engine.h"
#include "game/effects/recipes.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"
#include "game/temple/zen.h"

namespace sk::game::zen {

// Runs a post's close-up from saved progress: a touch writes one key and zenpostcheck then redraws
// the scene from the keys, so the pictures never hold puzzle state of their own. Turning the dials
// to the table's values, with the stone slot right too, sets the ready key, which freezes the
// dials and starts the beam. The top of the post has two jobs, turning the colour while the dials
// are free and activating the post once it is ready. Activation swaps the beam for the mark and is
// kept in progress, so a later build shows it again.
bool postsolved(const Progress& p, const ZenPost& post) {
  return valueof(p, post.colour) == post.wantColour && valueof(p, post.shape) == post.wantShape &&
         valueof(p, post.top) == post.wantTop && valueof(p, post.bottom) == post.wantBottom &&
         valueof(p, post.slot) == post.wantSlot;
}

bool postsactivated(const Progress& p) {
  return p.zenbluepostactivated == 1 && p.zenredpostactivated == 1 && p.zengreenpostactivated == 1;
}

namespace {

// In dial order: the picture at index k shows when the shape key holds k + 1.
constexpr std::array<const char*, 3> kShapes = {"images/zencircle.png", "images/zensquare.png", "images/zentri.png"};
// Size comes first, then position: 118 x 97 at 242, 63.
constexpr Spot kPostTop{118, 97, 242, 63};
constexpr float kShapeSize = 40, kSymbolSize = 50;

using Symbols = std::array<std::array<std::shared_ptr<Image>, 4>, 3>;  // [colour setting][symbol]

class ZenPostScene : public AreaScene {
 public:
  ZenPostScene(Game& game, const ZenPost& post) : AreaScene(game, post.scene), post_(post) {}

 protected:
  void build() override {
    beam_ = effects::lightrays(game().engine(), view(), effects::RaysUse::templezenpost)["beamE1"];
    twinkle_ = loadSound("sounds/twinkle.mp3");
    beep_ = loadSound("sounds/beepset.mp3");
    dragonon_ = loadSound("sounds/dragonon.mp3");
    background(post_.background);
    if (post_.markFirst) mark_ = picture(post_.mark, false);
    hotspot(kPostTop, [this](const TouchEvent&) { posttop(); });
    for (std::size_t k = 0; k < kShapes.size(); ++k)
      shapes_[k] = picture({kShapes[k], kShapeSize, kShapeSize, post_.shapeX, post_.shapeY}, false);
    hotspot({kShapeSize, kShapeSize, post_.shapeX, post_.shapeY}, [this](const TouchEvent&) { dial(post_.shape, 3, beep_); });
    symbols(upper_, post_.upper, post_.topX, post_.topY);
    hotspot({kSymbolSize, kSymbolSize, post_.topX, post_.topY}, [this](const TouchEvent&) { dial(post_.top, 4, beep_); });
    symbols(lower_, post_.lower, post_.botX, post_.botY);
    hotspot({kSymbolSize, kSymbolSize, post_.botX, post_.botY}, [this](const TouchEvent&) { dial(post_.bottom, 4, beep_); });
    if (!post_.markFirst) mark_ = picture(post_.mark, false);
    // Must come last, since the check uses the beam, the mark and every picture made above. It
    // also catches a stone slot that was set right elsewhere after the dials here were already in
    // place.
    zenpostcheck();
  }

 private:
  void symbols(Symbols& out, const std::array<const char*, 3>& colours, float x, float y) {
    for (std::size_t c = 0; c < colours.size(); ++c)
      for (std::size_t n = 0; n < 4; ++n) {
        const std::string file = "images/symbol" + std::to_string(n + 1) + colours[c] + ".png";
        out[c][n] = picture({file.c_str(), kSymbolSize, kSymbolSize, x, y}, false);
      }
  }

  bool frozen() {
    const State& s = state();
    return s.field(post_.ready) != 0 || s.field(post_.activated) != 0;
  }

  void posttop() {
    State& s = state();
    // The colour has no hotspot of its own; the top serves as its dial until the post freezes.
    if (!frozen()) return dial(post_.colour, 3, twinkle_);
    if (s.field(post_.activated) != 0 || s.field(post_.ready) != 1) return;
    game().playsound(dragonon_);
    mark_->alpha = 1;
    s.write(post_.activated, 1);
    beam_->stop();
  }

  // One step of a dial with `steps` positions, then the check.
  void dial(Key key, int steps, const SoundRef& sound) {
    if (frozen()) return;
    game().playsound(sound);
    // Wraps within 1 to steps: with 3 steps, 1 gives 2 and 3 gives 1, while an unset 0 becomes 1.
    state().write(key, state().field(key) % steps + 1);
    zenpostcheck();
  }

  void zenpostcheck() {
    State& s = state();
    // Ready is set here and never cleared; activation leaves it at 1, and the mark's branch below
    // needs both keys at 1.
    if (postsolved(s, post_)) s.write(post_.ready, 1);
    if (s.field(post_.activated) == 0 && s.field(post_.ready) == 1) beam_->start();
    else if (s.field(post_.activated) == 1 && s.field(post_.ready) == 1) mark_->alpha = 1;
    for (std::size_t k = 0; k < shapes_.size(); ++k) shown(*shapes_[k], static_cast<int>(k) + 1 == s.field(post_.shape));
    showsymbol(upper_, s.field(post_.top));
    showsymbol(lower_, s.field(post_.bottom));
  }

  void showsymbol(Symbols& set, int symbol) {
    // Colour 2 with symbol 3 shows set[1][2] and hides the other eleven; a 0 in either key hides
    // all twelve.
    const int colour = state().field(post_.colour);
    for (std::size_t c = 0; c < set.size(); ++c)
      for (std::size_t n = 0; n < set[c].size(); ++n)
        shown(*set[c][n], static_cast<int>(c) + 1 == colour && static_cast<int>(n) + 1 == symbol);
  }

  const ZenPost& post_;
  std::shared_ptr<Emitter> beam_;
  SoundRef twinkle_, beep_, dragonon_;
  std::shared_ptr<Image> mark_;
  std::array<std::shared_ptr<Image>, 3> shapes_;
  Symbols upper_, lower_;
};

}  // namespace

void addPost(ScreenRegistry& registry, const ZenPost& post) {
  // The table is captured by reference and the scene keeps that reference, so it must outlive
  // both, as a namespace-scope table does; a local one would dangle.
  registry.add(post.scene, [&post](Game& game) -> std::unique_ptr<Scene> { return std::make_unique<ZenPostScene>(game, post); });
}

}  // namespace sk::game::zen
