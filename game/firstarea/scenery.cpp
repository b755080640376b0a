// The first area's shared scene helpers; see scenery.h. Pictures and clips go on top of
// the view in the order the scenes' tables list them.
#include "game/firstarea/scenery.h"

#include <string>
#include <vector>

#include "engine/runtime/engine.h"
#include "game/shell/game.h"

namespace sk::game::firstarea {

std::shared_ptr<Image> FirstAreaScene::picture(const Picture& row, bool shown) {
  auto img = game().engine().stage().newImage(&view(), row.file, row.w, row.h);
  img->x = row.x;
  img->y = row.y;
  // Hidden means alpha 0 with the image still in the view, so a scene can reveal it later by
  // setting alpha, without changing the drawing order.
  img->alpha = shown ? 1.0f : 0.0f;
  return img;
}

std::shared_ptr<Rect> FirstAreaScene::hotspot(const Spot& row, TouchAction action) {
  // Unpacks the row for the base class's overload, which the header's using declaration keeps
  // visible beside this one.
  return hotspot(row.x, row.y, row.w, row.h, std::move(action));
}

std::shared_ptr<flickreel::Clip> placeclip(Engine& engine, Group& view, const ClipRow& row) {
  auto c = flickreel::placeAnim(engine, view, flickreel::numberedFrames(row.stem, row.frames, row.ext),
                                {row.x, row.y, row.w, row.h});
  c->visible = false;
  return c;
}

std::shared_ptr<flickreel::Clip> FirstAreaScene::clip(const ClipRow& row) { return placeclip(game().engine(), view(), row); }

void FirstAreaScene::playOnce(flickreel::Clip& clip, double rate) {
  // Undoes the hiding done in placeclip; nothing here hides the clip again, and remove = false
  // leaves it in the view after the run.
  clip.visible = true;
  clip.play(rate, flickreel::ClipOptions{.startFrame = 1, .endFrame = clip.totalFrames(), .loop = 1, .remove = false});
}

void FirstAreaScene::rain(effects::RainUse use) {
  effects::rainshower(game().engine(), view(), use);
  game().startrain();
}

void FirstAreaScene::walkto(const std::string& target, const std::string& key, ExitSound* steps) {
  // The scene change is asked for first: when it returns false the footsteps stay silent, and a
  // null steps simply means a walk without sound.
  if (game().fadetoscene(target, Registry::timerStash, key) && steps) steps->start();
}

}  // namespace sk::game::firstarea
