// The hint screen `hints`: the two goals of the player's current hint stage under the
// title, a goal already reached dimmed and checked, the breathing back arrow to the
// game scene left and the more-help button. Leans on hintstages and the aids' helpers.
#include <memory>

#include "game/aids/aids.h"
#include "game/aids/hintstages.h"
#include "game/shell/game.h"
#include "game/shell/scene.h"

namespace sk::game::aids {

namespace {

constexpr Picture kTitle{"images/hintstext.png", 78, 40, 240, 60};
constexpr Picture kMoreHelp{"images/morehelptext.png", 126, 43, 380, 270};
constexpr Picture kCheckA{"images/hintscheckmark.png", 47, 46, 386, 102};
constexpr Picture kCheckB{"images/hintscheckmark.png", 47, 46, 386, 165};

// The goal texts are set from the top left of their boxes: goal A's first line at
// y 92, goal B's at y 154, so the two boxes overlap.
struct TextBox {
  float w, h, x, y;
};
constexpr TextBox kGoalA{336, 150, 241, 167};
constexpr TextBox kGoalB{336, 70, 241, 189};
constexpr float kDoneAlpha = 0.5f;

class Hints : public ScreenScene {
 public:
  explicit Hints(Game& game) : ScreenScene(game, "hints") {}

 protected:
  void build() override {
    Game& g = game();
    background("images/optionsbg.jpg");
    place(g, view(), kTitle);
    auto back = place(g, view(), kBackArrow);
    auto moreHelp = place(g, view(), kMoreHelp);
    const HintStage& first = hintstage(1);
    goalA_ = goalText(kGoalA, first.a);
    goalB_ = goalText(kGoalB, first.b);
    checkA_ = place(g, view(), kCheckA);
    checkB_ = place(g, view(), kCheckB);
    checkA_->alpha = checkB_->alpha = 0;

    startBreathing(g, back);
    touchable(back, [&g](const TouchEvent&) { backtogame(g); });
    touchable(moreHelp, [&g](const TouchEvent&) {
      g.fadetoscene("morehelp", Registry::transitionStash, "onTouchmorehelpa");
      g.playon(3, g.state().menusound, true);
    });
    showhintstage();
  }

 private:
  std::shared_ptr<Text> goalText(const TextBox& box, const HintGoal& goal) {
    auto t = game().engine().stage().newText(&view(), game().text(goal.text), box.x, box.y, 16, box.w, box.h);
    t->alpha = 0;
    return t;
  }

  // Settled once a visit: no goal flag changes while the screen shows.
  void showhintstage() {
    const int n = choosehintstage(state());
    if (n == 0) return;  // every goal reached: no text, no checkmark
    const HintStage& stage = hintstage(n);
    show(*goalA_, *checkA_, stage.a, stage.textSize);
    show(*goalB_, *checkB_, stage.b, stage.textSize);
  }

  void show(Text& text, Image& check, const HintGoal& goal, float size) {
    const bool done = state().*goal.flag == 1;
    text.size = size;
    text.text = game().text(goal.text);
    text.alpha = done ? kDoneAlpha : 1.0f;
    check.alpha = done ? 1.0f : 0.0f;
  }

  std::shared_ptr<Text> goalA_, goalB_;
  std::shared_ptr<Image> checkA_, checkB_;
};

}  // namespace

void addHints(ScreenRegistry& registry) { registry.add<Hints>("hints"); }

}  // namespace sk::game::aids
