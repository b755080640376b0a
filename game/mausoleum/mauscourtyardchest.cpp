// Scene 58, the courtyard chest: six buttons cycle neutral, yellow, red; the code yellow,
// neutral, neutral, red, red, yellow opens the chest for good, which holds the Moon
// Relic. Leans on mausrooms.h and the bar.
#include "game/mausoleum/mausrooms.h"

#include <array>

#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::mausoleum {

namespace {

// A button's value: 1 neutral, 2 yellow, 3 red.
struct Button {
  Key key;
  float x;
  // The value this button must hold for the chest to open.
  int code;
};
constexpr std::array<Button, 6> kButtons = {{{Key::courtyardchest1, 146, 2},
                                             {Key::courtyardchest2, 181, 1},
                                             {Key::courtyardchest3, 224, 1},
                                             {Key::courtyardchest4, 255, 3},
                                             {Key::courtyardchest5, 299, 3},
                                             {Key::courtyardchest6, 331, 2}}};
constexpr float kButtonW = 30, kButtonH = 54, kButtonY = 92;
constexpr Picture kOpenChest{"images/courtyardchestanim11.jpg", 180, 82, 240, 212};
constexpr Picture kEmptyChest{"images/relicmoontaken.jpg", 180, 82, 240, 212};
constexpr Spot kChest{173, 71, 241, 212};
constexpr Spot kChestClip{180, 82, 240, 212};
constexpr int kChestFrames = 11;

// A press stores the button's new value, redraws that button and tests the whole code. Progress
// lives in the store fields, not in members, so build can restore a half-entered code or an opened
// chest from them.
class MausCourtyardChest : public MausScene {
 public:
  explicit MausCourtyardChest(Game& game) : MausScene(game, "mauscourtyardchest") {}

 protected:
  void build() override {
    beepSound_ = loadSound("sounds/beepset.mp3");
    revealSound_ = loadSound("sounds/reveal.mp3");
    stoneSound_ = loadSound("sounds/stonedrag.mp3");
    background("images/mauscourtyardchest.jpg");
    // The yellow pictures are the buttons' touch areas; the red ones above let touches through.
    for (std::size_t k = 0; k < kButtons.size(); ++k) {
      yellow_[k] = picture({nullptr, kButtonW, kButtonH, kButtons[k].x, kButtonY}, false, "images/chestyellow", k);
      // A neutral button shows neither picture, so the yellow one must take touches even while
      // hidden.
      yellow_[k]->hitTestable = true;
      touchable(yellow_[k], [this, k](const TouchEvent&) { press(k); });
    }
    for (std::size_t k = 0; k < kButtons.size(); ++k)
      red_[k] = picture({nullptr, kButtonW, kButtonH, kButtons[k].x, kButtonY}, false, "images/chestred", k);
    open_ = picture(kOpenChest, false);
    empty_ = picture(kEmptyChest, false);
    hotspot(kChest, [this](const TouchEvent&) { touchChest(); });
    // The last frame is the same image as kOpenChest, so the end of the opening looks like the
    // open chest of a later visit.
    clip_ = clip(flickreel::numberedFrames("images/courtyardchestanim", kChestFrames, ".jpg"), kChestClip);
    clip_->hitTestable = true;
    // Both setters dereference the pictures and the clip, so they run after all of these exist.
    for (std::size_t k = 0; k < kButtons.size(); ++k) setButton(k);
    setChest();
  }

 private:
  using MausScene::picture;
  // A button's picture: "<stem><k + 1>.jpg".
  std::shared_ptr<Image> picture(Picture row, bool shown, const std::string& stem, std::size_t k) {
    // k counts from 0 and the files from 1: k = 0 with the yellow stem gives
    // "images/chestyellow1.jpg".
    const std::string file = stem + std::to_string(k + 1) + ".jpg";
    // The pointer is good only until this function returns, when the local string dies. The row is
    // a copy, so the caller's stays untouched.
    row.file = file.c_str();
    return picture(row, shown);
  }

  // Value 1 hides both pictures and leaves the background's neutral button in view.
  void setButton(std::size_t k) {
    const int v = state().field(kButtons[k].key);
    shown(*yellow_[k], v == 2);
    shown(*red_[k], v == 3);
  }

  void setChest() {
    const State& s = state();
    if (s.courtyardchestunlocked != 1) return;
    shown(*open_, s.relicmoonremove == 0);
    shown(*empty_, s.relicmoonremove == 1);
    // After an opening in this same visit the clip still stands on its last frame, above the empty
    // chest picture, and would hide it.
    if (s.relicmoonremove == 1) clip_->visible = false;
  }

  void press(std::size_t k) {
    State& s = state();
    // Once the chest is open the buttons are dead, so the stored code stays as entered.
    if (s.courtyardchestunlocked != 0) return;
    game().playsound(beepSound_);
    const Key key = kButtons[k].key;
    // Steps 1 to 2, 2 to 3 and 3 back to 1 (3 % 3 + 1). The write comes first because setButton
    // and codecheck read the field again.
    s.write(key, s.field(key) % 3 + 1);
    setButton(k);
    codecheck();
  }

  // Runs after each press, so the buttons may be set in any order; the first one that differs from
  // its code ends the check.
  void codecheck() {
    State& s = state();
    for (const Button& b : kButtons)
      if (s.field(b.key) != b.code) return;
    run(*clip_, 8, 1, kChestFrames);
    game().playsound(revealSound_);
    game().playsound(stoneSound_);
    // Set as the clip starts, not when it ends. From here press ignores the buttons and touchChest
    // accepts the relic.
    s.write(Key::courtyardchestunlocked, 1);
  }

  void touchChest() {
    const State& s = state();
    if (s.relicmoonremove == 0 && s.courtyardchestunlocked == 1) relicmoonpickupcheck();
  }

  // The Moon Relic's pickup; a full bar leaves it in the chest.
  void relicmoonpickupcheck() {
    // setChest reads the remove flag afresh, so it must follow a successful take to swap in the
    // empty chest.
    if (take(Item::relicmoon)) setChest();
  }

  SoundRef beepSound_, revealSound_, stoneSound_;
  std::array<std::shared_ptr<Image>, 6> yellow_, red_;
  std::shared_ptr<Image> open_, empty_;
  std::shared_ptr<flickreel::Clip> clip_;
};

}  // namespace

void addMausCourtyardChest(ScreenRegistry& registry) { registry.add<MausCourtyardChest>("mauscourtyardchest"); }

}  // namespace sk::game::mausoleum
