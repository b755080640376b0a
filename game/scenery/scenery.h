// The scene kit every area builds on: the rows its scenes' tables are written in
// (pictures, hotspots, clips, size before centre), and the game-scene base that places
// them, runs clips, walks on with footsteps, rains and picks up items lying about.
// Leans on the shell, the bar and the effects; knows no area.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/effects/recipes.h"
#include "game/shell/flickreel.h"
#include "game/shell/items.h"
#include "game/shell/scene.h"

namespace sk::game::scenery {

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

// Sets alpha 1 or 0 from a condition: how scenes show the state of their keys.
inline void shown(DisplayObject& obj, bool on) { obj.alpha = on ? 1.0f : 0.0f; }

class AreaScene : public GameScene {
 public:
  using GameScene::GameScene;

 protected:
  // A picture on top of the view, at alpha 1 when `shown`, else 0.
  std::shared_ptr<Image> picture(const Picture& row, bool shown = true);
  std::shared_ptr<Rect> hotspot(const Spot& row, TouchAction action);
  // A clip on top of the view, hidden until played.
  std::shared_ptr<flickreel::Clip> clip(const ClipRow& row);
  // A clip of `files` in this order on top of the view, placed at `at`, hidden.
  std::shared_ptr<flickreel::Clip> clip(const std::vector<std::string>& files, const Spot& at);
  // Shows the clip and runs it once from its first frame to its last, where it rests.
  static void playOnce(flickreel::Clip& clip, double rate);
  // Shows the clip and runs it once from `first` to `last`, where it rests; a still
  // frame is a run from k to k.
  static void run(flickreel::Clip& clip, double rate, int first, int last);
  // The scene change to `target`, its delayed call in timerStash under `key`; the
  // footsteps, if any, start with it as an exitsound.
  void walkto(const std::string& target, const std::string& key, ExitSound* steps = nullptr);
  // The scene change to `target`, its delayed call in transitionStash under `key`; the
  // exitsound, if any, starts once the change is under way.
  void leadto(const std::string& target, const std::string& key, ExitSound* sound = nullptr);

  // The rain of the scene's use drawn above everything the view holds so far, and the
  // rain sound looping until the scene exits. Called after the scene's pictures.
  void rain(effects::RainUse use);

  // The pickup of an item lying here, only while it is not held: true once it went into
  // the bar, and then `picture`, if given, hides. A full bar refuses it (false) and
  // leaves the item and its picture where they are.
  bool take(Item item, DisplayObject* picture = nullptr);

  using GameScene::hotspot;
};

}  // namespace sk::game::scenery
