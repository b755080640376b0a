// What the first area's scenes share: the rows their tables are written in (pictures,
// hotspots, clips, as the scenes' tables give size before centre), a game-scene base
// that places them, and the walk to another scene with footsteps. Leans on the shell.
#pragma once

#include <memory>
#include <string>

#include "game/effects/recipes.h"
#include "game/shell/flickreel.h"
#include "game/shell/scene.h"

namespace sk::game::firstarea {

struct Picture {
  const char* file;
  float w, h, x, y;
};

struct Spot {
  float w, h, x, y;
};

// A clip of `frames` pictures "<stem>1<ext>" to "<stem><frames><ext>".
struct ClipRow {
  const char* stem;
  int frames;
  const char* ext;
  float w, h, x, y;
};

// Makes the clip of `row`, inserts it on top of `view` and hides it until played.
std::shared_ptr<flickreel::Clip> placeclip(Engine& engine, Group& view, const ClipRow& row);

class FirstAreaScene : public GameScene {
 public:
  using GameScene::GameScene;

 protected:
  // A picture on top of the view, at alpha 1 when `shown`, else 0.
  std::shared_ptr<Image> picture(const Picture& row, bool shown = true);
  std::shared_ptr<Rect> hotspot(const Spot& row, TouchAction action);
  // A clip on top of the view, hidden until played.
  std::shared_ptr<flickreel::Clip> clip(const ClipRow& row);
  // Shows the clip and runs it once from its first frame to its last, where it rests.
  static void playOnce(flickreel::Clip& clip, double rate);
  // The scene change to `target`, its delayed call in timerStash under `key`; the
  // footsteps, if any, start with it as an exitsound.
  void walkto(const std::string& target, const std::string& key, ExitSound* steps = nullptr);

  // The rain of the scene's use drawn above everything the view holds so far, and the
  // rain sound looping until the scene exits. Called after the scene's pictures.
  void rain(effects::RainUse use);

  using GameScene::hotspot;
};

}  // namespace sk::game::firstarea
