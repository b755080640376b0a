// Delayed calls and tweens kept in creation order; each frame runs what is due in due
// order, then moves the running tweens. Work made during a frame waits for the next.
// Finished items nobody else holds are kept for reuse, so steady work allocates nothing.
#include "engine/time/scheduler.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/display/display.h"

namespace sk {

double ease(Easing e, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (e) {
    case Easing::Linear: return t;
    case Easing::InQuad: return t * t;
    case Easing::OutQuad: return -t * (t - 2);
    case Easing::InOutQuad:
      return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Easing::InExpo: return t == 0 ? 0 : std::pow(2.0, 10 * (t - 1));
    case Easing::OutExpo: return t == 1 ? 1 : 1 - std::pow(2.0, -10 * t);
  }
  return t;
}

namespace {

enum class Prop { X, Y, Alpha, Rotation, Width, Height };

float get(const DisplayObject& o, Prop p) {
  switch (p) {
    case Prop::X: return o.x;
    case Prop::Y: return o.y;
    case Prop::Alpha: return o.alpha;
    case Prop::Rotation: return o.rotation;
    case Prop::Width: return o.width();
    case Prop::Height: return o.height();
  }
  return 0;
}

void put(DisplayObject& o, Prop p, float v) {
  switch (p) {
    case Prop::X: o.x = v; break;
    case Prop::Y: o.y = v; break;
    case Prop::Alpha: o.alpha = std::clamp(v, 0.0f, 1.0f); break;
    case Prop::Rotation: o.rotation = v; break;
    case Prop::Width: o.setWidth(v); break;
    case Prop::Height: o.setHeight(v); break;
  }
}

struct Track {
  Prop prop;
  float from = 0, to = 0;
};
constexpr std::size_t kTracks = 6;  // one for each field of TweenTo

}  // namespace

struct Item : Task {
  bool isTween = false;
  bool done = false;
  bool cancelled = false;
  std::uint64_t seq = 0;
  Micros due = 0;  // call: when it runs; tween: when it ends
  Callback fn;
  // tween only
  std::weak_ptr<DisplayObject> target;
  Micros begin = 0;
  Micros duration = 0;
  Easing easing = Easing::Linear;
  bool started = false;
  TweenTo to;
  std::vector<Track> tracks;

  // Back to a fresh item, keeping the tracks' capacity.
  void reset() {
    isTween = done = cancelled = started = false;
    fn = nullptr;
    target.reset();
    begin = duration = 0;
    easing = Easing::Linear;
    to = {};
    tracks.clear();
  }

  void cancel() override { cancelled = true; }
  bool pending() const override { return !done && !cancelled; }

  void capture(DisplayObject& o) {
    auto add = [&](const std::optional<float>& v, Prop p) {
      if (v) tracks.push_back({p, get(o, p), *v});
    };
    add(to.x, Prop::X);
    add(to.y, Prop::Y);
    add(to.alpha, Prop::Alpha);
    add(to.rotation, Prop::Rotation);
    add(to.width, Prop::Width);
    add(to.height, Prop::Height);
    started = true;
  }

  void apply(Micros t) {
    auto o = target.lock();
    if (!o) return;
    if (!started) capture(*o);
    double p = duration <= 0 ? 1.0 : double(t - begin) / double(duration);
    double e = ease(easing, p);
    for (const Track& tr : tracks) put(*o, tr.prop, float(tr.from + (tr.to - tr.from) * e));
  }
};

struct Scheduler::Impl {
  std::vector<std::shared_ptr<Item>> items;  // creation order
  std::uint64_t nextSeq = 1;
  // Shared, so a listener that removes itself is not destroyed while it runs.
  std::map<int, std::shared_ptr<FrameListener>> listeners;
  int nextListener = 1;
  // Kept between frames so that a frame allocates nothing; a nested frame gets fresh ones.
  std::vector<std::shared_ptr<Item>> due, running;
  std::vector<int> ids;
  // Finished items no handle refers to any more; a held one is never reused, so its
  // holder's cancel cannot reach the work that took its place. Finished ones still held
  // (a registry keeps the last handle under each name) wait until they are let go.
  static constexpr std::size_t kSpare = 64;
  std::vector<std::shared_ptr<Item>> spare, held;

  // Room for a busy screen made up front, spares included, so that a screen's first
  // rounds of work (a pulse's, before its first items come back) allocate nothing.
  Impl() {
    for (auto* v : {&items, &due, &running, &spare, &held}) v->reserve(kSpare);
    while (spare.size() < kSpare) spare.push_back(fresh());
  }

  static std::shared_ptr<Item> fresh() {
    auto item = std::make_shared<Item>();
    item->tracks.reserve(kTracks);
    return item;
  }

  std::shared_ptr<Item> make() {
    if (spare.empty()) return fresh();
    auto item = std::move(spare.back());
    spare.pop_back();
    return item;
  }

  // A finished item to the spares when nothing else holds it, else to the held ones;
  // when neither has room it is let go.
  void recycle(std::shared_ptr<Item>& i) {
    auto& to = i.use_count() == 1 ? spare : held;
    if (to.size() < kSpare) to.push_back(std::move(i));
  }

  void prune() {
    const std::size_t spareBefore = spare.size();
    std::erase_if(held, [&](std::shared_ptr<Item>& i) {
      if (i.use_count() > 1) return false;
      recycle(i);
      return true;
    });
    const std::size_t heldBefore = held.size();
    auto kept = items.begin();
    for (auto& i : items) {
      if (i->pending()) {
        if (&*kept != &i) *kept = std::move(i);
        ++kept;
      } else {
        recycle(i);
      }
    }
    items.erase(kept, items.end());
    // What a cancelled call still captures goes now, as it would with the item; after the
    // lists are settled, since a capture's destructor may make new work.
    for (std::size_t k = spareBefore; k < spare.size(); ++k) spare[k]->reset();
    for (std::size_t k = heldBefore; k < held.size(); ++k) held[k]->fn = nullptr;
  }
};

Scheduler::Scheduler() : impl_(std::make_unique<Impl>()) {}
Scheduler::~Scheduler() = default;

TaskHandle Scheduler::after(Micros delay, Callback fn) {
  auto item = impl_->make();
  item->seq = impl_->nextSeq++;
  item->due = now_ + std::max<Micros>(0, delay);
  item->fn = std::move(fn);
  impl_->items.push_back(item);
  return item;
}

TaskHandle Scheduler::tween(const std::shared_ptr<DisplayObject>& target, const TweenTo& to,
                            TweenOptions opts) {
  auto item = impl_->make();
  item->isTween = true;
  item->seq = impl_->nextSeq++;
  item->target = target;
  item->to = to;
  item->begin = now_ + std::max<Micros>(0, opts.delay);
  item->duration = std::max<Micros>(0, opts.time);
  item->due = item->begin + item->duration;
  item->easing = opts.easing;
  item->fn = std::move(opts.onComplete);
  if (target && opts.delay <= 0) item->capture(*target);
  impl_->items.push_back(item);
  return item;
}

int Scheduler::addFrameListener(FrameListener fn) {
  int id = impl_->nextListener++;
  impl_->listeners[id] = std::make_shared<FrameListener>(std::move(fn));
  return id;
}

void Scheduler::removeFrameListener(int id) { impl_->listeners.erase(id); }

[[gnu::hot]] void Scheduler::runFrame(Micros t) {
  now_ = std::max(now_, t);
  // A steady scene with no calls, tweens or listeners: nothing to walk.
  if (impl_->items.empty() && impl_->held.empty() && impl_->listeners.empty()) return;
  const std::uint64_t frameSeq = impl_->nextSeq;

  std::vector<std::shared_ptr<Item>> due = std::move(impl_->due);
  due.clear();
  for (const auto& i : impl_->items)
    if (i->pending() && i->seq < frameSeq && i->due <= now_) due.push_back(i);
  // Creation order breaks every tie, so a plain sort (which needs no buffer) is stable.
  std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
    if (a->due != b->due) return a->due < b->due;
    if (a->isTween != b->isTween) return a->isTween;
    return a->seq < b->seq;
  });
  for (const auto& i : due) {
    if (!i->pending()) continue;  // cancelled by earlier work in this frame
    if (i->isTween) i->apply(i->due);
    i->done = true;
    if (i->fn) {
      auto fn = std::move(i->fn);
      fn();
    }
  }

  // Running tweens, in the order they were started.
  std::vector<std::shared_ptr<Item>> running = std::move(impl_->running);
  running.clear();
  for (const auto& i : impl_->items)
    if (i->isTween && i->pending() && i->seq < frameSeq && i->begin <= now_) running.push_back(i);
  for (const auto& i : running)
    if (i->pending()) i->apply(now_);

  // Released before pruning, so finished items can be kept for reuse, and before the
  // listeners run: they may free what the items hold.
  due.clear();
  running.clear();
  impl_->prune();
  impl_->due = std::move(due);
  impl_->running = std::move(running);

  std::vector<int> ids = std::move(impl_->ids);
  ids.clear();
  for (const auto& [id, fn] : impl_->listeners) ids.push_back(id);
  for (int id : ids) {
    auto it = impl_->listeners.find(id);
    if (it == impl_->listeners.end()) continue;
    std::shared_ptr<FrameListener> fn = it->second;  // the listener may remove itself
    (*fn)();
  }
  impl_->ids = std::move(ids);
}

std::optional<Micros> Scheduler::nextDue() const {
  std::optional<Micros> best;
  for (const auto& i : impl_->items)
    if (i->pending() && (!best || i->due < *best)) best = i->due;
  return best;
}

std::size_t Scheduler::pendingCount() const {
  return std::count_if(impl_->items.begin(), impl_->items.end(),
                       [](const auto& i) { return i->pending(); });
}

}  // namespace sk
