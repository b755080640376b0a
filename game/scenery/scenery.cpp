// The scene kit's helpers; see scenery.h. Pictures and clips go on top of the view in
// the order the scenes' tables list them.
#include "game/scenery/scenery.h"

#include <string>
#include <vector>

#include "engine/runtime/engine.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"

namespace sk::game::scenery {

// The picture is inserted either way; `shown` only sets its alpha, so a scene can reveal it later
// through shown() without changing its place in the stack.
std::shared_ptr<Image> AreaScene::picture(const Picture& row, bool shown) {
  auto img = game().engine().stage().newImage(&view(), row.file, row.w, row.h);
  img->x = row.x;
  img->y = row.y;
  img->alpha = shown ? 1.0f : 0.0f;
  return img;
}

std::shared_ptr<Rect> AreaScene::hotspot(const Spot& row, TouchAction action) {
  return hotspot(row.x, row.y, row.w, row.h, std::move(action));
}

std::shared_ptr<flickreel::Clip> placeclip(Engine& engine, Group& view, const ClipRow& row) {
  auto c = flickreel::placeAnim(engine, view, flickreel::numberedFrames(row.stem, row.frames, row.ext),
                                {row.x, row.y, row.w, row.h});
  // newAnim leaves frame 1 showing, so the whole clip is hidden here; run() turns it visible
  // again.
  c->visible = false;
  return c;
}

std::shared_ptr<flickreel::Clip> AreaScene::clip(const ClipRow& row) { return placeclip(game().engine(), view(), row); }

std::shared_ptr<flickreel::Clip> AreaScene::clip(const std::vector<std::string>& files, const Spot& at) {
  auto c = flickreel::newAnim(game().engine(), files);
  view().insert(c);
  c->x = at.x;
  c->y = at.y;
  c->setWidth(at.w);
  c->setHeight(at.h);
  c->visible = false;
  return c;
}

void AreaScene::playOnce(flickreel::Clip& clip, double rate) { run(clip, rate, 1, clip.totalFrames()); }

void AreaScene::run(flickreel::Clip& clip, double rate, int first, int last) {
  clip.visible = true;
  // One pass without removal: the clip stops on `last` and stays in the view. With first and last
  // both 5, play shows frame 5, the first step finds the pass complete, and frame 5 stays.
  clip.play(rate, flickreel::ClipOptions{.startFrame = first, .endFrame = last, .loop = 1, .remove = false});
}

void AreaScene::rain(effects::RainUse use) {
  effects::rainshower(game().engine(), view(), use);
  game().startrain();
}

void AreaScene::walkto(const std::string& target, const std::string& key, ExitSound* steps) {
  // The change is asked for even when `steps` is null; the sound starts only if fadetoscene
  // reports true.
  if (game().fadetoscene(target, Registry::timerStash, key) && steps) steps->start();
}

void AreaScene::leadto(const std::string& target, const std::string& key, ExitSound* sound) {
  if (game().fadetoscene(target, Registry::transitionStash, key) && sound) sound->start();
}

bool AreaScene::take(Item item, DisplayObject* picture) {
  // The flag is tested first, so pickupitem is not called for an item already held. A refusal
  // returns before `picture` is touched.
  if (state().flag(item, ItemFlag::pickup) != 0 || !pickupitem(game(), item)) return false;
  if (picture) picture->visible = false;
  return true;
}

}  // namespace sk::game::scenery
