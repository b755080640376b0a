// stonefacedialogue: a stone face's talk, one line at a time in a box with its portrait
// and a pulsing continue arrow. A persisted counter holds the line reached, so the talk
// resumes where it was left. Each face supplies its counter, lines, closing values and
// hooks as parameters. Leans on Game, the bar's pickup and the translation table.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/display/display.h"
#include "game/shell/items.h"
#include "game/shell/progress.h"

namespace sk::game {

class Game;

// One showing value of the counter and its line (an English translation key).
struct DialogueLine {
  int value;
  const char* text;
};

struct StoneFaceParams {
  Key counter;
  std::vector<DialogueLine> lines;  // the showing values
  std::vector<int> closing;         // reached by the tap on a run's last line
  // A further condition for showing a line; none: always.
  std::function<bool()> condition;
  // Whether the voice sound plays with the opening of a run (open) or with the first
  // line shown in each visit.
  enum class Voice { onOpen, firstLineOfVisit } voice = Voice::onOpen;
  // The tap on line `rewardFrom` hands over `reward`, in order, once every item of it
  // fits in the bar; until then the counter stays and "Your bag is full." shows.
  std::optional<int> rewardFrom;
  std::vector<Item> reward;
  // The arrow is made before the box (they do not overlap).
  bool arrowFirst = false;
  // Runs as a line shows (true) and as a run closes (false).
  std::function<void(bool lineShowing)> onShowing;
};

class StoneFaceDialogue {
 public:
  StoneFaceDialogue(Game& game, StoneFaceParams params);

  // Makes box, portrait, arrow and line text on top of `view`, all at alpha 0.
  void build(Group& view, SoundRef voice);
  // The arrow, for the scene to give it the touch rule with onToucharrow.
  const std::shared_ptr<Image>& arrow() const { return arrow_; }
  // From create, after the scene's pictures: the arrow pulse, and the stored line if
  // the counter holds one.
  void start();
  // Opens a run at `value`: the counter is written, the line shows, the voice may play.
  void open(int value);
  void onToucharrow();

  int counter() const;
  bool showingValue(int value) const;
  bool closingValue(int value) const;
  // 1 once the arrow has faded in; the arrow takes a tap only then.
  int ready() const { return ready_; }

 private:
  void showline();
  void hideall();
  void pulse(bool shrink);
  bool rewardfits() const;
  const DialogueLine* lineOf(int value) const;

  Game& game_;
  StoneFaceParams p_;
  int ready_ = 0;
  bool voicePlayed_ = false;  // in this visit
  SoundRef voice_;
  std::shared_ptr<Image> box_, portrait_, arrow_;
  std::shared_ptr<Text> text_;
};

}  // namespace sk::game
