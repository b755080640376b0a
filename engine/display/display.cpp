// Display-list structure, transforms, hit tests and touch delivery. Delivery offers a
// touch topmost-first to objects with a listener, each child before its group, and
// works on a snapshot so listeners may add, remove or destroy objects meanwhile.
#include "engine/display/display.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sk {

const char* TouchEvent::phaseName() const {
  switch (phase) {
    case Phase::Began: return "began";
    case Phase::Moved: return "moved";
    case Phase::Ended: return "ended";
    case Phase::Cancelled: return "cancelled";
  }
  return "";
}

// Inverts the 2x2 part through its determinant, then carries the translation back through it. With
// scale 2 and tx 10, ia is 0.5 and the new tx is -5, so x = 30 maps back to 10. A determinant near
// 0 returns all zeros, so nothing is divided by it.
Affine Affine::inverse() const {
  float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
  float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine Affine::of(float x, float y, float rotationDeg, float sx, float sy) {
  if (rotationDeg == 0) return {sx, 0, 0, sy, x, y};  // most objects: no trigonometry
  double r = rotationDeg * M_PI / 180.0;
  // Each column carries its own scale, so scaling happens before rotation. At 90 degrees and scale
  // 1 the local point (1, 0) lands at (0, 1), below the origin.
  float cs = float(std::cos(r)), sn = float(std::sin(r));
  // y grows downwards, so a positive angle turns clockwise on screen.
  return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
}

void DisplayObject::removeSelf() {
  // The parent may hold the last reference, so this object can be gone when remove returns: touch
  // no member after it.
  if (parent_) parent_->remove(this);
}

bool DisplayObject::drawn() const {
  for (const DisplayObject* o = this; o; o = o->parent_)
    if (!o->visible || o->alpha <= 0) return false;
  // A visible object in a detached group passes the loop above, so the root still has to be
  // checked.
  return onStage();
}

bool DisplayObject::onStage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  // The kind check must come first, since it is what makes the cast to Group valid.
  return o->kind == Kind::Group && static_cast<const Group*>(o)->isStageRoot();
}

// Flattens the runs given to the sink overload into one Sprite each, repeating the run's look.
// Sprites are appended: what out already holds stays.
void DisplayObject::overlaySprites(std::vector<Sprite>& out) const {
  struct Collect final : SpriteSink {
    std::vector<Sprite>& out;
    explicit Collect(std::vector<Sprite>& o) : out(o) {}
    void sprites(const SpriteLook& look, std::span<const SpriteAt> at) override {
      for (const SpriteAt& a : at)
        out.push_back({look.image, a.x, a.y, a.w, a.h, a.rotation, a.alpha, look.tint, look.blend});
    }
  } collect(out);
  overlaySprites(collect);
}

Affine DisplayObject::worldTransform() const {
  Affine m = localTransform();
  // Each group is multiplied on the left, nearest first, so a point passes through the innermost
  // transform first. A child at x = 10 in a group at x = 100 with scale 2 ends at 120.
  for (const Group* g = parent_; g; g = g->parent()) m = g->localTransform() * m;
  return m;
}

bool DisplayObject::hitLocal(float, float) const { return false; }

namespace {
bool inBox(float lx, float ly, float w, float h) {
  // Edges count as inside: a width of 40 accepts lx from -20 to 20. Callers pass the unscaled
  // size, because the inverse transform has already undone the scale.
  return std::fabs(lx) <= w / 2 && std::fabs(ly) <= h / 2;
}
// Shown for touches: drawn, or marked hit-testable.
bool eligible(const DisplayObject& o) { return o.hitTestable || (o.visible && o.alpha > 0); }
}  // namespace

bool Image::hitLocal(float lx, float ly) const { return inBox(lx, ly, w, h); }
bool Rect::hitLocal(float lx, float ly) const { return inBox(lx, ly, w, h); }

Group::~Group() {
  // Children can outlive the group through other references, and their raw parent pointer would
  // dangle.
  for (auto& c : children_) c->parent_ = nullptr;
}

void Group::insert(const ObjectRef& child) { insert(children_.size(), child); }

void Group::insert(std::size_t index, const ObjectRef& child) {
  if (!child || child.get() == this) return;
  // The argument may refer to an element of the old parent's list, which the removal below erases;
  // this copy keeps the object alive.
  ObjectRef keep = child;
  if (child->parent_) child->parent_->remove(child.get());
  // Clamped after the removal, which shortens this list when the child was already here. Moving A
  // in [A, B, C] to index 3 finds two left, so it goes in at 2, giving [B, C, A].
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
  keep->parent_ = this;
}

void Group::remove(DisplayObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const ObjectRef& c) { return c.get() == child; });
  // Anything that is not a direct child is ignored. The parent pointer is cleared before the
  // erase, which may destroy the child.
  if (it == children_.end()) return;
  (*it)->parent_ = nullptr;
  children_.erase(it);
}

void Group::clear() {
  for (auto& c : children_) c->parent_ = nullptr;
  children_.clear();
}

bool Group::contentBounds(float& x0, float& y0, float& x1, float& y1) const {
  bool any = false;
  // Inverted extremes, so the first corner replaces them all. They are left in place when the
  // result is false, so callers must check it before using the bounds.
  x0 = y0 = std::numeric_limits<float>::max();
  x1 = y1 = std::numeric_limits<float>::lowest();
  for (const auto& c : children_) {
    if (!eligible(*c) || c->kind == Kind::Emitter) continue;
    float cx0, cy0, cx1, cy1;
    Affine m = c->localTransform();
    if (c->kind == Kind::Group) {
      if (!static_cast<const Group&>(*c).contentBounds(cx0, cy0, cx1, cy1)) continue;
    } else {
      // An image's width() includes its scale, and m applies the scale again, so it is divided out
      // here. For w = 100 at xScale 2, width() is 200 and hw is 50. A scale of 0 is taken as 1 to
      // avoid dividing by it.
      float sx = c->xScale == 0 ? 1 : c->xScale, sy = c->yScale == 0 ? 1 : c->yScale;
      float hw = c->width() / sx / 2, hh = c->height() / sy / 2;
      cx0 = -hw, cy0 = -hh, cx1 = hw, cy1 = hh;
    }
    // All four corners are mapped, since rotation can make any of them the extreme: a 100 x 20 box
    // turned 90 degrees is 20 wide and 100 tall.
    const float xs[] = {cx0, cx1, cx1, cx0}, ys[] = {cy0, cy0, cy1, cy1};
    for (int k = 0; k < 4; ++k) {
      float px, py;
      m.apply(xs[k], ys[k], px, py);
      x0 = std::min(x0, px), y0 = std::min(y0, py);
      x1 = std::max(x1, px), y1 = std::max(y1, py);
    }
    any = true;
  }
  return any;
}

float Group::width() const {
  float x0, y0, x1, y1;
  return contentBounds(x0, y0, x1, y1) ? (x1 - x0) * xScale : 0;
}

float Group::height() const {
  float x0, y0, x1, y1;
  return contentBounds(x0, y0, x1, y1) ? (y1 - y0) * yScale : 0;
}

void Group::setWidth(float w) {
  float x0, y0, x1, y1;
  // Changes the group's scale, not its children: content 200 wide set to 100 gives xScale 0.5.
  // Empty or zero-width content leaves the scale alone.
  if (contentBounds(x0, y0, x1, y1) && x1 > x0) xScale = w / (x1 - x0);
}

void Group::setHeight(float h) {
  float x0, y0, x1, y1;
  if (contentBounds(x0, y0, x1, y1) && y1 > y0) yScale = h / (y1 - y0);
}

bool Group::hitLocal(float lx, float ly) const {
  for (const auto& c : children_) {
    if (!eligible(*c)) continue;
    float cx, cy;
    // The point moves down into the child's space, so nested groups repeat the same step with
    // their own children.
    c->localTransform().inverse().apply(lx, ly, cx, cy);
    if (c->hitLocal(cx, cy)) return true;
  }
  return false;
}

Stage::Stage(FontLibrary* fonts, ImageProbe* images)
    : fonts_(fonts), images_(images), root_(std::make_shared<Group>()),
      scenes_(std::make_shared<Group>()), particles_(std::make_shared<Group>()),
      top_(std::make_shared<Group>()) {
  root_->stageRoot_ = true;
  root_->name = "stage";
  scenes_->name = "scenes";
  particles_->name = "particles";
  top_->name = "top";
  // Insertion order is drawing order: scenes lowest, then particles, then the top layer.
  root_->insert(scenes_);
  root_->insert(particles_);
  root_->insert(top_);
}

std::shared_ptr<Group> Stage::newGroup(Group* parent) {
  auto g = std::make_shared<Group>();
  parentOr(parent)->insert(g);
  return g;
}

std::shared_ptr<Image> Stage::newImage(Group* parent, const std::string& file, float w, float h) {
  auto img = std::make_shared<Image>(file, w, h);
  parentOr(parent)->insert(img);
  if (images_) images_->made(file);
  return img;
}

std::shared_ptr<Image> Stage::newImage(Group* parent, const std::string& file) {
  int w = 64, h = 64;
  // The size is reset on failure because the probe may have written to w and h. Without a probe it
  // stays 64 x 64.
  if (images_ && !images_->size(file, w, h)) w = h = 64;
  return newImage(parent, file, float(w), float(h));
}

std::shared_ptr<Rect> Stage::newRect(Group* parent, float x, float y, float w, float h) {
  auto r = std::make_shared<Rect>(w, h);
  r->x = x, r->y = y;
  parentOr(parent)->insert(r);
  return r;
}

std::shared_ptr<Text> Stage::newText(Group* parent, const std::string& text, float x, float y,
                                     float size, float boxW, float boxH) {
  auto t = std::make_shared<Text>(fonts_, text, size, boxW, boxH);
  t->x = x, t->y = y;
  parentOr(parent)->insert(t);
  return t;
}

namespace {

// Objects under the point, topmost first, each child before the group holding it.
void collectHits(const ObjectRef& obj, const Affine& parentM, float x, float y,
                 std::vector<ObjectRef>& out) {
  // Returning here for a group cuts off everything in it, even children marked hit-testable.
  if (!eligible(*obj) || obj->kind == DisplayObject::Kind::Emitter) return;
  Affine m = parentM * obj->localTransform();
  if (obj->kind == DisplayObject::Kind::Group) {
    const auto& kids = static_cast<const Group&>(*obj).children();
    std::vector<ObjectRef> snapshot(kids.begin(), kids.end());
    std::size_t before = out.size();
    // Later children lie on top, so they are visited in reverse. The size noted before shows
    // whether any of them was hit.
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) collectHits(*it, m, x, y, out);
    // A group counts as under the point when one of its eligible children is.
    if (out.size() > before) {
      out.push_back(obj);
    } else {
      float lx, ly;
      m.inverse().apply(x, y, lx, ly);
      if (obj->hitLocal(lx, ly)) out.push_back(obj);
    }
    return;
  }
  float lx, ly;
  m.inverse().apply(x, y, lx, ly);
  if (obj->hitLocal(lx, ly)) out.push_back(obj);
}

}  // namespace

std::vector<ObjectRef> Stage::objectsAt(float x, float y) {
  std::vector<ObjectRef> out;
  collectHits(root_, Affine{}, x, y, out);
  // The root is listed whenever something in it is hit, so it is taken out; the others keep their
  // order.
  out.erase(std::remove_if(out.begin(), out.end(),
                           [](const ObjectRef& o) { return o->kind == DisplayObject::Kind::Group &&
                                                           static_cast<Group&>(*o).isStageRoot(); }),
            out.end());
  return out;
}

void Stage::touch(TouchEvent::Phase phase, float x, float y, int id) {
  // Kept on the stage so that later phases can report where the touch began.
  if (phase == TouchEvent::Phase::Began) xStart_ = x, yStart_ = y;
  TouchEvent ev{phase, x, y, xStart_, yStart_, id};
  bool last = phase == TouchEvent::Phase::Ended || phase == TouchEvent::Phase::Cancelled;

  // A live focus takes the touch without any hit test, even outside its bounds. If it has no
  // listener or has left the stage, the touch still goes to nobody else.
  if (auto f = focus_.lock()) {
    if (f->listener && f->onStage()) {
      auto fn = f->listener;
      fn(*f, ev);
    }
    if (last) focus_.reset();
    return;
  }
  focus_.reset();
  for (const ObjectRef& o : objectsAt(x, y)) {
    // Checked again for each object, because a listener called earlier in this loop may have
    // removed it or cleared its listener.
    if (!o->listener || !o->onStage()) continue;
    auto fn = o->listener;  // the listener may clear itself
    if (fn(*o, ev)) break;
  }
  // Runs after delivery, so a focus set by a listener during the final phase does not carry over
  // to the next touch.
  if (last) focus_.reset();
}

// Held weakly, so focus does not keep an object alive.
void Stage::setFocus(const ObjectRef& obj) { focus_ = obj; }

namespace {
// Calls fn on a group before its children and skips hidden subtrees whole. The live child lists
// are iterated, so fn must not add or remove objects.
void walkDrawn(const DisplayObject& o, const std::function<void(const DisplayObject&)>& fn) {
  if (!o.visible || o.alpha <= 0) return;
  fn(o);
  if (o.kind == DisplayObject::Kind::Group)
    for (const auto& c : static_cast<const Group&>(o).children()) walkDrawn(*c, fn);
}

void walkImages(const DisplayObject& o, bool drawn, std::vector<const std::string*>& overlay,
                const std::function<void(const std::string&, bool)>& fn) {
  // Unlike walkDrawn, a hidden object only turns the flag off; its subtree is still visited so
  // that its files are reported.
  drawn = drawn && o.visible && o.alpha > 0;
  if (o.kind == DisplayObject::Kind::Image) {
    const std::string& file = static_cast<const Image&>(o).file;
    if (!file.empty()) fn(file, drawn);
  } else if (o.kind == DisplayObject::Kind::Group) {
    for (const ObjectRef& c : static_cast<const Group&>(o).children())
      walkImages(*c, drawn, overlay, fn);
  } else {
    // One scratch list serves the whole walk. Reuse works because this branch does not recurse
    // while reading it.
    overlay.clear();
    o.overlayImages(overlay);
    for (const std::string* file : overlay) fn(*file, false);
  }
}

}  // namespace

void forEachImageFile(const DisplayObject& o,
                      const std::function<void(const std::string& file, bool drawn)>& fn) {
  std::vector<const std::string*> overlay;
  // Starts as drawn, so groups above o have no say. A file used by two images is reported twice.
  walkImages(o, true, overlay, fn);
}

void Stage::forEachDrawn(const std::function<void(const DisplayObject&)>& fn) const {
  walkDrawn(*root_, fn);
}

}  // namespace sk
