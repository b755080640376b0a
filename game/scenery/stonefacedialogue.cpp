// The stone-face dialogue of stonefacedialogue.h. A line's timeline runs from the tap
// or the create that shows it: box, portrait and text at once, the arrow fading in from
// 1000 ms, taps taken from 1500 ms.
#include "game/scenery/stonefacedialogue.h"

#include <algorithm>

#include "game/hud/hud.h"
#include "game/shell/game.h"

namespace sk::game {

namespace {

// The box spans 240 ± 148, so 92 to 388. The portrait ends at 62 + 23 = 85 and the arrow begins at
// 416 - 23.75 = 392.25, so the three stand side by side.
constexpr float kBoxX = 240, kBoxY = 215, kBoxW = 296, kBoxH = 61;
constexpr float kPortraitX = 62, kPortraitW = 46, kPortraitH = 63;
constexpr float kArrowX = 416, kArrowW = 47.5f, kArrowH = 61.5f;
constexpr float kTextX = 242, kTextY = 222, kTextW = 272, kTextH = 49, kTextSize = 10;
// The pulse swings between these two sizes, 1000 ms each way.
constexpr float kPulseSmallW = 44, kPulseSmallH = 55, kPulseLargeW = 49, kPulseLargeH = 61;
constexpr Micros kPulse = ms(1000);
constexpr Micros kArrowWait = ms(1000);
constexpr Micros kArrowFade = ms(500);

}  // namespace

StoneFaceDialogue::StoneFaceDialogue(Game& game, StoneFaceParams params) : game_(game), p_(std::move(params)) {}

// Must run before start() or open(), which use the pictures made here. Creation order is stacking
// order, so arrowFirst only decides whether the arrow goes below or above the box and portrait.
void StoneFaceDialogue::build(Group& view, SoundRef voice) {
  Stage& stage = game_.engine().stage();
  voice_ = std::move(voice);
  auto makeArrow = [&] {
    arrow_ = stage.newImage(&view, "images/introarrow.jpg", kArrowW, kArrowH);
    arrow_->x = kArrowX;
    arrow_->y = kBoxY;
    arrow_->alpha = 0;
  };
  if (p_.arrowFirst) makeArrow();
  box_ = stage.newImage(&view, "images/dialoguebg.jpg", kBoxW, kBoxH);
  box_->x = kBoxX;
  box_->y = kBoxY;
  portrait_ = stage.newImage(&view, "images/uitelvonusframe.jpg", kPortraitW, kPortraitH);
  portrait_->x = kPortraitX;
  portrait_->y = kBoxY;
  if (!p_.arrowFirst) makeArrow();
  text_ = stage.newText(&view, "", kTextX, kTextY, kTextSize, kTextW, kTextH);
  text_->color = Color{1, 1, 1, 1};
  box_->alpha = portrait_->alpha = text_->alpha = 0;
}

void StoneFaceDialogue::start() {
  // The pulse runs from here on even when no line shows; the arrow is then at alpha 0 and swings
  // unseen.
  pulse(true);
  showline();
}

void StoneFaceDialogue::open(int value) {
  // The counter is written first because showline() reads from it which line to show.
  game_.state().write(p_.counter, value);
  showline();
  if (p_.voice == StoneFaceParams::Voice::onOpen) game_.playsound(voice_);
}

int StoneFaceDialogue::counter() const { return game_.state().field(p_.counter); }

const DialogueLine* StoneFaceDialogue::lineOf(int value) const {
  auto it = std::find_if(p_.lines.begin(), p_.lines.end(), [value](const DialogueLine& l) { return l.value == value; });
  return it == p_.lines.end() ? nullptr : &*it;
}

bool StoneFaceDialogue::showingValue(int value) const { return lineOf(value) != nullptr; }

bool StoneFaceDialogue::closingValue(int value) const {
  return std::find(p_.closing.begin(), p_.closing.end(), value) != p_.closing.end();
}

void StoneFaceDialogue::showline() {
  const int value = counter();
  if (showingValue(value) && (!p_.condition || p_.condition())) {
    if (p_.onShowing) p_.onShowing(true);
    if (p_.voice == StoneFaceParams::Voice::firstLineOfVisit && !voicePlayed_) {
      voicePlayed_ = true;
      game_.playsound(voice_);
    }
    box_->alpha = portrait_->alpha = text_->alpha = 1;
    Scheduler& time = game_.engine().time();
    // This timer and the one it starts capture `this`, so the dialogue must live until they fire
    // or are cancelled.
    game_.timerStash().put("showarrowa", time.after(kArrowWait, [this] {
      Scheduler& t = game_.engine().time();
      TweenOptions fade;
      fade.time = kArrowFade;
      game_.transitionStash().put("showarrowb", t.tween(arrow_, TweenTo{.alpha = 1.0f}, fade));
      game_.timerStash().put("showarrowc", t.after(kArrowFade, [this] { ready_ = 1; }));
    }));
  }
  if (const DialogueLine* line = lineOf(value)) text_->text = game_.text(line->text);
}

void StoneFaceDialogue::hideall() { arrow_->alpha = box_->alpha = portrait_->alpha = text_->alpha = 0; }

// Items already held need no slot: with a reward of two and one of them held, `needed` is 1 and a
// single free slot is enough. Slots count from 1.
bool StoneFaceDialogue::rewardfits() const {
  const State& s = game_.state();
  int needed = 0, free = 0;
  for (Item item : p_.reward) needed += s.flag(item, ItemFlag::pickup) == 0 ? 1 : 0;
  for (int k = 1; k <= Slots::size(); ++k) free += s.items[k] == kNoItem ? 1 : 0;
  return free >= needed;
}

void StoneFaceDialogue::onToucharrow() {
  const int value = counter();
  if (ready_ != 1 || !showingValue(value)) return;
  // Taken from the value before the tap, as the counter has moved on by the time the reward is
  // handed over. An unset rewardFrom equals no value.
  const bool reward = p_.rewardFrom == value;
  // Both items or neither: a half-given reward could never be completed.
  if (reward && !rewardfits()) {
    popupmessage(game_, kBagFull);
    return;
  }
  // Cleared only after the full-bag return, so a refused tap can be repeated at once. From here
  // further taps are ignored until the next line's arrow has faded in.
  ready_ = 0;
  game_.playsound(game_.state().menusound);
  game_.state().write(p_.counter, value + 1);
  if (showingValue(value + 1)) {
    showline();
    arrow_->alpha = 0;
  } else if (closingValue(value + 1)) {
    hideall();
    if (p_.onShowing) p_.onShowing(false);
  }
  if (reward)
    for (Item item : p_.reward)
      if (game_.state().flag(item, ItemFlag::pickup) == 0) (void)pickupitem(game_, item);
}

// Only the size is tweened, so the swing does not disturb the alpha fade on the same arrow. Each
// completion starts the opposite swing under the same key.
void StoneFaceDialogue::pulse(bool shrink) {
  TweenOptions swing;
  swing.time = kPulse;
  swing.onComplete = [this, shrink] { pulse(!shrink); };
  const TweenTo to = shrink ? TweenTo{.width = kPulseSmallW, .height = kPulseSmallH}
                            : TweenTo{.width = kPulseLargeW, .height = kPulseLargeH};
  game_.transitionStash().put("arrowpulse", game_.engine().time().tween(arrow_, to, swing));
}

}  // namespace sk::game
