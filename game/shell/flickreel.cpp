// flickreel clips: the pace counter, the forward and backward steps with their pass
// counting, and the drag handling; see flickreel.h.
#include "game/shell/flickreel.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/engine.h"

namespace sk::game::flickreel {

namespace {

constexpr double kDefaultFps = 2;  // per-frame events per step when play gets no rate

// Brings v into the band from lo over len (len may be negative).
float clampTo(float v, float lo, float len) {
  // std::clamp needs a low bound no greater than the high one, hence min and max: lo 10 with len
  // -20 gives the band -10 to 10, and 15 comes back as 10.
  return std::clamp(v, std::min(lo, lo + len), std::max(lo, lo + len));
}

std::string number(double v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

Clip::Clip(Scheduler& time, Console& console, Stage* stage)
    : time_(time), console_(console), stage_(stage) {}

// The frame listener holds a bare `this`, so it must be removed before the clip is gone.
Clip::~Clip() { stopStepping(); }

// frames_ and labels_ grow together; frame k, counted from 1, sits at index k - 1 in both. A frame
// enters hidden, so reset() has to follow the last one to set the range from the final count and
// show frame 1.
void Clip::addFrame(const ObjectRef& frame) {
  frame->x = 0;
  frame->y = 0;
  frame->visible = false;
  insert(frame);
  frames_.push_back(frame);
  labels_.emplace_back();
}

void Clip::reset() {
  stopStepping();
  for (auto& f : frames_) f->visible = false;
  start_ = 1;
  end_ = totalFrames();
  loop_ = passes_ = 0;
  remove_ = optionsGiven_ = false;
  show(1);
}

// Does not hide the old frame, so callers run hideCurrent() first, while current_ still names it.
// `frame` must lie in 1..totalFrames(); only the empty clip is caught here.
void Clip::show(int frame) {
  if (frames_.empty()) return;
  current_ = frame;
  frames_[static_cast<std::size_t>(frame - 1)]->visible = true;
}

void Clip::hideCurrent() {
  if (!frames_.empty()) frames_[static_cast<std::size_t>(current_ - 1)]->visible = false;
}

bool Clip::validFrame(int frame, const char* op) {
  if (frame >= 1 && frame <= totalFrames()) return true;
  console_.line(std::string("flickreel: ") + op + " frame " + std::to_string(frame) + " is outside 1.." +
                std::to_string(totalFrames()) + "; ignored");
  return false;
}

// Missing or out-of-range ends fall back to the full range without a message, and loop 0, also
// used for negative counts, means endless. A call without options keeps the last given ones until
// reset(), nextFrame() or previousFrame() drops them.
void Clip::applyOptions(const std::optional<ClipOptions>& options, bool backwards) {
  const int n = totalFrames();
  const int first = backwards ? n : 1, last = backwards ? 1 : n;
  if (options) {
    optionsGiven_ = true;
    start_ = options->startFrame && *options->startFrame >= 1 && *options->startFrame <= n
                 ? *options->startFrame
                 : first;
    end_ = options->endFrame && *options->endFrame >= 1 && *options->endFrame <= n ? *options->endFrame
                                                                                  : last;
    loop_ = std::max(0, options->loop.value_or(0));
    remove_ = options->remove.value_or(false);
  } else if (!optionsGiven_) {
    start_ = first;
    end_ = last;
    loop_ = 0;
    remove_ = false;
  }
}

void Clip::play(std::optional<double> rate, std::optional<ClipOptions> options) {
  stopStepping();
  // Written as a negation so that NaN is refused along with zero and negative rates.
  if (rate && !(*rate > 0)) {
    console_.line("flickreel: play at rate " + number(*rate) + " refused; stepping every " +
                  number(kDefaultFps) + " frames");
    rate.reset();
  }
  // This is frame events per step, not steps per second: rate 8 gives 30 / 8 = 3.75, and as the
  // counter moves in whole events, a step comes on every fourth one. Rates of 30 and more step on
  // every event.
  fps_ = rate ? 30.0 / *rate : kDefaultFps;
  counter_ = 0;
  hideCurrent();
  applyOptions(options, false);
  passes_ = 0;
  show(start_);
  startStepping(false);
}

void Clip::reverse(std::optional<ClipOptions> options) {
  stopStepping();
  hideCurrent();
  applyOptions(options, true);
  passes_ = 0;
  show(start_);
  startStepping(true);
}

void Clip::nextFrame() {
  stopStepping();
  optionsGiven_ = false;
  if (frames_.empty()) return;
  hideCurrent();
  show(current_ % totalFrames() + 1);
}

void Clip::previousFrame() {
  stopStepping();
  optionsGiven_ = false;
  if (frames_.empty()) return;
  hideCurrent();
  show(current_ == 1 ? totalFrames() : current_ - 1);
}

void Clip::stop() { stopStepping(); }

void Clip::stopAtFrame(int frame) {
  // Checked before stopping, so a bad number leaves a running clip running.
  if (!validFrame(frame, "stopAtFrame")) return;
  stopStepping();
  hideCurrent();
  show(frame);
}

void Clip::stopAtFrame(const std::string& label) {
  // The search goes on past a match, so if several frames carry the label the clip rests on the
  // last of them; an unknown label changes nothing.
  for (int f = 1; f <= totalFrames(); ++f) {
    if (labels_[static_cast<std::size_t>(f - 1)] != label) continue;
    stopStepping();
    hideCurrent();
    show(f);
  }
}

void Clip::playAtFrame(int frame) {
  if (!validFrame(frame, "playAtFrame")) return;
  stopAtFrame(frame);
  startStepping(false);
}

void Clip::playAtFrame(const std::string& label) {
  stopAtFrame(label);
  startStepping(false);
}

void Clip::setLabels(const std::map<std::string, int>& labels) {
  for (const auto& [label, frame] : labels)
    if (validFrame(frame, "setLabels")) labels_[static_cast<std::size_t>(frame - 1)] = label;
}

void Clip::startStepping(bool backwards) {
  backwards_ = backwards;
  // One listener at most: a clip that is already stepping only changes direction.
  if (listener_ || frames_.empty()) return;
  listener_ = time_.addFrameListener([this] { onFrame(); });
}

void Clip::stopStepping() {
  if (listener_) time_.removeFrameListener(listener_);
  listener_ = 0;
}

// wasOnStage_ lets a clip that has not reached the stage yet keep stepping; only one that was
// there and left is stopped.
void Clip::onFrame() {
  // A clip whose view has been discarded has ended, even if something still holds it.
  if (onStage())
    wasOnStage_ = true;
  else if (wasOnStage_) {
    stopStepping();
    return;
  }
  ++counter_;
  if (counter_ < fps_) return;
  counter_ = 0;
  step(backwards_ ? -1 : +1);
}

void Clip::step(int dir) {
  const int n = totalFrames();
  hideCurrent();
  int next = current_ + dir;
  // Tested before the wrap, since end_ may be the last frame. A forward range may cross the edge:
  // 14 to 2 of 15 shows 14, 15, 1, 2, and then next is 3, which equals end_ + 1. With loop 0
  // passes are not counted and the range starts again.
  if (next == end_ + dir) {  // a pass is complete
    if (loop_ > 0 && ++passes_ >= loop_) {
      show(end_);
      stopStepping();
      if (remove_ && parent()) removeSelf();
      return;
    }
    show(start_);
  } else if (next > n) {
    show(1);
  } else if (next < 1) {
    show(n);
  } else {
    show(next);
  }
}

void Clip::setDrag(std::optional<DragRecord> record) {
  if (!record) return;
  if (!record->drag) {
    listener = nullptr;
    drag_.bounds.reset();
    return;
  }
  drag_.drag = true;
  // Limits and bounds are replaced by each such record, absent bounds included, but a hook is
  // replaced only when the record brings one.
  drag_.limitX = record->limitX;
  drag_.limitY = record->limitY;
  drag_.transpose = record->transpose;
  drag_.bounds = record->bounds;
  if (record->onPress) drag_.onPress = record->onPress;
  if (record->onDrag) drag_.onDrag = record->onDrag;
  if (record->onRelease) drag_.onRelease = record->onRelease;
  listener = [this](DisplayObject&, const TouchEvent& e) { return onTouch(e); };
}

bool Clip::onTouch(const TouchEvent& e) {
  switch (e.phase) {
    case TouchEvent::Phase::Began:
      if (stage_) stage_->setFocus(shared_from_this());
      startX_ = e.x - x;
      startY_ = e.y - y;
      hasOffset_ = true;
      if (drag_.onPress) drag_.onPress(e);
      break;
    case TouchEvent::Phase::Moved:
      if (!hasOffset_) break;  // no "began" reached this clip: nothing to move from
      if (drag_.transpose) {
        if (!drag_.limitX) x = startX_ + (e.y - e.yStart);
        if (!drag_.limitY) y = startY_ - (e.x - e.xStart);
      } else {
        const auto& b = drag_.bounds;
        if (!drag_.limitX) {
          // Keeping the offset from the press stops the clip from jumping to the finger: pressed
          // at 110 with x at 100 the offset is 10, and a move to 130 gives x 120.
          x = e.x - startX_;
          // The third and fourth bounds are lengths, not end positions: start 50 with length 200
          // allows 50 to 250.
          if (b) x = clampTo(x, (*b)[0], (*b)[2]);
        }
        if (!drag_.limitY) {
          y = e.y - startY_;
          if (b) y = clampTo(y, (*b)[1], (*b)[3]);
        }
      }
      if (drag_.onDrag) drag_.onDrag(e);
      break;
    case TouchEvent::Phase::Ended:
    case TouchEvent::Phase::Cancelled:
      if (stage_) stage_->setFocus(nullptr);
      hasOffset_ = false;
      if (drag_.onRelease) drag_.onRelease(e);
      break;
  }
  return true;
}

std::shared_ptr<Clip> newAnim(Engine& engine, const std::vector<std::string>& paths) {
  auto clip = std::make_shared<Clip>(engine.time(), engine.console(), &engine.stage());
  for (const std::string& path : paths) clip->addFrame(engine.stage().newImage(clip.get(), path));
  if (paths.empty()) engine.console().line("flickreel: newAnim given no images; the clip shows nothing");
  clip->reset();
  return clip;
}

std::shared_ptr<Clip> placeAnim(Engine& engine, Group& view, const std::vector<std::string>& paths,
                                ClipPlace place) {
  auto clip = newAnim(engine, paths);
  view.insert(clip);
  clip->x = place.x;
  clip->y = place.y;
  clip->setWidth(place.w);
  clip->setHeight(place.h);
  return clip;
}

std::vector<std::string> numberedFrames(const std::string& stem, int count, const std::string& ext) {
  std::vector<std::string> files;
  // Numbers are not padded: stem "a", count 3 and ext ".png" give a1.png, a2.png and a3.png. Count
  // 0 gives an empty list, from which newAnim makes a clip without frames.
  for (int k = 1; k <= count; ++k) files.push_back(stem + std::to_string(k) + ext);
  return files;
}

}  // namespace sk::game::flickreel
