// journalupdate: how a game scene unlocks one of the eight journal pages. The page flag
// is set for good, the book sound plays, and the scene's journal clip plays and then
// flies into the HUD's map button. Scenes of every area use it; leans on the shell.
#pragma once

#include <memory>

#include "game/shell/flickreel.h"
#include "game/shell/progress.h"

namespace sk {
class Group;
}

namespace sk::game {

class Game;

// Registry names of the flight: the delayed start in timerStash, its three tweens in
// transitionStash (alpha, size, centre).
inline constexpr const char* kJournalFlightTimer = "checkjournala";
inline constexpr const char* kJournalFadeTween = "transitionfadz";
inline constexpr const char* kJournalSizeTween = "transitionfadf";
inline constexpr const char* kJournalMoveTween = "journalshrinkc";

// The scene's journal clip: "images/journalanim1.png" to "images/journalanim15.png",
// 80 x 52 centred at (122, 88), hidden, taking no touches, inserted on top of `view`
// now (so a scene makes it after its own pictures and before its rain group).
std::shared_ptr<flickreel::Clip> newjournalclip(Game& game, Group& view);

// Unlocks the page `flag` (one of the eight journal keys) when its flag is 0 and
// `condition` holds; otherwise does nothing. The unlock: the flag becomes 1 (state and
// store), `booksound` plays on a free channel, the clip shows and plays once at rate 8
// over its 15 frames, and 2000 ms later it fades, grows to 100 x 65 and moves to the
// map button ((23, 24), or (23, 47) on a tall screen). A second unlock in the same visit
// restarts the clip and replaces the pending flight, so one flight is ever pending.
// Leaving the scene cancels the flight; the flag stays set.
void journalupdate(Game& game, Key flag, bool condition, const std::shared_ptr<flickreel::Clip>& clip);

}  // namespace sk::game
