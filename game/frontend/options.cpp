// `options`: the Music and Sound rows switch `musicon` and `soundon` and apply them to
// the channels at once; Reset Game asks "Are you sure?" and on "Yes" resets all
// progress and returns to the title. Leans on the menu frame and the shell's resets.
#include "game/frontend/frontend.h"
#include "game/scenery/menuframe.h"
#include "game/shell/screens.h"

namespace sk::game::frontend {

namespace {

constexpr Picture kBackground{"images/optionsbg.jpg", 480, 320, 240, 160};
constexpr BackArrow kBack{72, 260, true, false, "title", Registry::transitionStash, "onTouchhalledoor"};
constexpr Picture kLabels[] = {
    {"images/optionsmusic.png", 86, 40, 160, 80},
    {"images/optionssound.png", 89, 40, 160, 150},
};
constexpr Picture kResetGame{"images/optionsresetgame.png", 156, 40, 240, 210};
constexpr Picture kBox{"images/areyousurebox.jpg", 214, 120, 240, 160, 0};

// One setting's row: its key, its On and Off pictures and its touch target.
struct Row {
  Key key;
  Picture on, off;
  float x, y, w, h;
};
constexpr Row kRows[] = {
    {Key::musicon, {"images/optionson.png", 52, 40, 340, 84, 0}, {"images/optionsoff.png", 62, 40, 340, 84, 0}, 240, 75, 400, 70},
    {Key::soundon, {"images/optionson.png", 52, 40, 340, 150, 0}, {"images/optionsoff.png", 62, 40, 340, 150, 0}, 240, 155, 400, 70},
};
enum RowIndex { music, sound, kRowCount };

// The confirmation's texts: system font 20 at these centres, in these colours.
constexpr float kDialogSize = 20;
constexpr Color kYesColor{0, 1, 0, 1};
constexpr Color kNoColor{1, 0.3f, 0.3f, 1};
constexpr float kAnswerW = 62, kAnswerH = 42;

class OptionsScreen : public MenuScreen {
 public:
  explicit OptionsScreen(Game& game) : MenuScreen(game, "options") {}

 protected:
  void reset() override { boxOpen_ = 0; }

  void build() override {
    picture(kBackground);
    backArrow(kBack);
    for (const Picture& p : kLabels) picture(p);
    auto resetGame = picture(kResetGame);
    // All On pictures first, then all Off ones, as the screen draws them.
    for (int r = 0; r < kRowCount; ++r) pictures_[r].on = picture(kRows[r].on);
    for (int r = 0; r < kRowCount; ++r) pictures_[r].off = picture(kRows[r].off);
    for (int r = 0; r < kRowCount; ++r) {
      const Row& row = kRows[r];
      hotspot(row.x, row.y, row.w, row.h, [this, r](const TouchEvent&) { toggle(r); });
    }
    box_ = picture(kBox);
    question_ = label("Are you sure?", 240, 130, kDialogSize);
    question_->alpha = 0;
    yes_ = answer("Yes", 191, 191, kYesColor);
    no_ = answer("No", 321, 191, kNoColor);

    touchable(no_, [this](const TouchEvent&) { onNo(); });
    touchable(resetGame, [this](const TouchEvent&) { onResetGame(); });
    touchable(yes_, [this](const TouchEvent&) { onYes(); });

    showSetting(sound);
    showSetting(music);
  }

 private:
  // "Yes" or "No", centred in its text box; at alpha 0 it takes no touches.
  std::shared_ptr<Text> answer(const char* key, float x, float y, Color color) {
    auto t = game().engine().stage().newText(&view(), game().text(key), x, y, kDialogSize, kAnswerW, kAnswerH);
    t->align = Text::Align::Center;
    t->color = color;
    t->alpha = 0;
    return t;
  }

  // On and Off follow the setting; a value other than 0 or 1 leaves both as they are.
  void showSetting(int r) {
    const int v = state().field(kRows[r].key);
    if (v != 0 && v != 1) return;
    pictures_[r].on->alpha = v == 1 ? 1.0f : 0.0f;
    pictures_[r].off->alpha = v == 1 ? 0.0f : 1.0f;
  }

  void toggle(int r) {
    if (boxOpen_ != 0) return;
    const int v = state().field(kRows[r].key);
    if (v != 0 && v != 1) return;
    Game& g = game();
    g.playsound(state().menusound);
    state().write(kRows[r].key, 1 - v);
    g.changesound();
    showSetting(r);
  }

  void showBox(float alpha) {
    for (const ObjectRef& o : {ObjectRef(box_), ObjectRef(question_), ObjectRef(yes_), ObjectRef(no_)}) o->alpha = alpha;
  }

  void onResetGame() {
    if (boxOpen_ != 0) return;
    game().playsound(state().menugosound);
    showBox(1);
    boxOpen_ = 1;
  }

  void onNo() {
    if (boxOpen_ != 1) return;
    game().playsound(state().menusound);
    showBox(0);
    boxOpen_ = 0;
  }

  void onYes() {
    if (boxOpen_ != 1) return;
    Game& g = game();
    g.playon(2, state().menusound);
    question_->text = g.text("Loading...");
    yes_->alpha = 0;
    no_->alpha = 0;
    g.resetprogress();  // it fades and goes to the title itself
  }

  struct OnOff {
    std::shared_ptr<Image> on, off;
  };
  OnOff pictures_[kRowCount];
  std::shared_ptr<Image> box_;
  std::shared_ptr<Text> question_, yes_, no_;
  int boxOpen_ = 0;  // the box-open flag of this visit
};

}  // namespace

void addOptions(ScreenRegistry& registry) { registry.add<OptionsScreen>("options"); }

}  // namespace sk::game::frontend
