// The journal page unlock and the page's flight into the map button; see journalupdate.h.
// The flight aims at the map button where the HUD has put it, so the tall-screen layout
// needs no second table here.
#include "game/scenery/journalupdate.h"

#include <string>

#include "engine/runtime/engine.h"
#include "game/scenery/scenery.h"
#include "game/shell/game.h"

namespace sk::game {

namespace {

constexpr float kClipX = 122, kClipY = 88, kClipW = 80, kClipH = 52;
constexpr float kFlightW = 100, kFlightH = 65;
constexpr int kPages = 15;
constexpr Micros kFlightDelay = ms(2000);
constexpr Micros kFlightTime = ms(2000);
constexpr Micros kGrowTime = ms(10000);

bool isJournalFlag(Key k) {
  return static_cast<int>(k) >= static_cast<int>(Key::journalclock) &&
         static_cast<int>(k) <= static_cast<int>(Key::journalmushroombook);
}

void placeAtStart(flickreel::Clip& clip) {
  clip.x = kClipX;
  clip.y = kClipY;
  clip.alpha = 1;
  clip.setWidth(kClipW);
  clip.setHeight(kClipH);
}

TaskHandle linear(Game& game, const std::shared_ptr<flickreel::Clip>& clip, TweenTo to, Micros time) {
  TweenOptions opts;
  opts.time = time;
  opts.easing = Easing::Linear;
  return game.engine().time().tween(clip, to, opts);
}

void fly(Game& game, const std::shared_ptr<flickreel::Clip>& clip) {
  const Image& mapButton = *game.state().hud.uimap;
  Stash& tweens = game.transitionStash();
  tweens.put(kJournalFadeTween, linear(game, clip, TweenTo{.alpha = 0.0f}, kFlightTime));
  tweens.put(kJournalSizeTween, linear(game, clip, TweenTo{.width = kFlightW, .height = kFlightH}, kGrowTime));
  tweens.put(kJournalMoveTween, linear(game, clip, TweenTo{.x = mapButton.x, .y = mapButton.y}, kFlightTime));
}

}  // namespace

std::shared_ptr<flickreel::Clip> newjournalclip(Game& game, Group& view) {
  return scenery::placeclip(game.engine(), view, scenery::ClipRow{"images/journalanim", kPages, ".png", kClipW, kClipH, kClipX, kClipY});
}

void journalupdate(Game& game, Key flag, bool condition, const std::shared_ptr<flickreel::Clip>& clip) {
  if (!isJournalFlag(flag)) {
    game.engine().console().line("journalupdate: \"" + std::string(keySpec(flag).name) +
                                 "\" is not a journal page flag; nothing unlocked");
    return;
  }
  State& s = game.state();
  if (s.field(flag) == 1 || !condition) return;
  s.write(flag, 1);
  game.playsound(s.booksound);

  // A second unlock in one visit starts the page over: its flight, pending or under
  // way, is dropped for the new one, so only one flight is ever pending.
  game.timerStash().cancel(kJournalFlightTimer);
  for (const char* tween : {kJournalFadeTween, kJournalSizeTween, kJournalMoveTween})
    game.transitionStash().cancel(tween);
  placeAtStart(*clip);
  clip->visible = true;
  clip->play(8, flickreel::ClipOptions{.startFrame = 1, .endFrame = kPages, .loop = 1, .remove = false});

  std::weak_ptr<flickreel::Clip> page = clip;
  game.timerStash().put(kJournalFlightTimer, game.engine().time().after(kFlightDelay, [&game, page] {
    if (auto c = page.lock()) fly(game, c);
  }));
}

}  // namespace sk::game
