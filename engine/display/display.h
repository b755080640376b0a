// The display list: groups, images, rectangles and text in logical points.
// Parents own their children through shared_ptr; tweens and timers hold weak_ptr,
// so a property set or tween on a removed object is harmless. Positions are centres
// (a group's position is the origin of its children). Touch delivery lives in Stage.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace sk {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

enum class Blend { Normal, Add, Screen };

struct TouchEvent {
  enum class Phase { Began, Moved, Ended, Cancelled };
  Phase phase = Phase::Began;
  float x = 0, y = 0, xStart = 0, yStart = 0;
  int id = 0;
  const char* phaseName() const;
};

class DisplayObject;
class Group;

// Returns true to stop the touch going further down.
using TouchListener = std::function<bool(DisplayObject&, const TouchEvent&)>;

// An image drawn on top of a group's children (particles); never hit-tested. Sprites are
// collected afresh for every draw, so the image is borrowed, not copied: the name belongs to
// whoever reports the sprite and must outlive the draw.
struct Sprite {
  const std::string* image = nullptr;  // null: a plain square of the tint
  float x = 0, y = 0, w = 1, h = 1, rotation = 0, alpha = 1;
  Color tint;
  Blend blend = Blend::Normal;
};

// Sprites as an emitter hands them over: runs sharing a picture, tint and blend, so that a
// renderer settles those once a run and writes each sprite's corners straight from where
// it lies, with no Sprite written and read back between.
struct SpriteLook {
  const std::string* image = nullptr;
  Color tint;
  Blend blend = Blend::Normal;
};
struct SpriteAt {
  float x = 0, y = 0, w = 1, h = 1, rotation = 0, alpha = 1;
};
class SpriteSink {
 public:
  virtual void sprites(const SpriteLook& look, std::span<const SpriteAt> at) = 0;

 protected:
  ~SpriteSink() = default;
};

// 2D affine transform: [a c tx; b d ty].
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  // Inline: the renderer applies these to every sprite of every frame.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine inverse() const;
  void apply(float x, float y, float& ox, float& oy) const {
    ox = a * x + c * y + tx;
    oy = b * x + d * y + ty;
  }
  static Affine of(float x, float y, float rotationDeg, float sx, float sy);
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  enum class Kind { Group, Image, Rect, Text, Emitter };
  explicit DisplayObject(Kind k) : kind(k) {}
  virtual ~DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  const Kind kind;
  float x = 0, y = 0;
  float rotation = 0;  // degrees, clockwise
  float alpha = 1;
  float xScale = 1, yScale = 1;
  bool visible = true;
  bool hitTestable = false;  // takes touches even while hidden or at alpha 0
  Blend blend = Blend::Normal;
  TouchListener listener;    // none: touches pass through
  std::string name;          // for diagnostics only

  virtual float width() const { return 0; }
  virtual float height() const { return 0; }
  virtual void setWidth(float) {}
  virtual void setHeight(float) {}

  Group* parent() const { return parent_; }
  void removeSelf();
  // Drawn: visible with alpha above 0, and so is every group above it up to the stage.
  bool drawn() const;
  bool onStage() const;
  // Transform from this object's local space (centre at 0,0) to stage space.
  Affine worldTransform() const;
  Affine localTransform() const { return Affine::of(x, y, rotation, xScale, yScale); }

  // Local bounds (centre 0,0) used for hit-testing.
  virtual bool hitLocal(float lx, float ly) const;
  virtual void overlaySprites(SpriteSink&) const {}
  // The same sprites, one Sprite each.
  void overlaySprites(std::vector<Sprite>& out) const;
  // The most sprites overlaySprites may add while nothing new is attached: room a renderer
  // makes ahead, so that a frame with more of them than any before allocates nothing.
  virtual std::size_t overlayRoom() const { return 0; }
  // Every file its overlay sprites may show, now or later: pictures to have ready.
  virtual void overlayImages(std::vector<const std::string*>&) const {}

 private:
  friend class Group;
  Group* parent_ = nullptr;
};

using ObjectRef = std::shared_ptr<DisplayObject>;

class Group : public DisplayObject {
 public:
  Group() : DisplayObject(Kind::Group) {}
  ~Group() override;

  // Adds on top (or at index), taking the child from its previous group.
  void insert(const ObjectRef& child);
  void insert(std::size_t index, const ObjectRef& child);
  void remove(DisplayObject* child);
  void clear();
  const std::vector<ObjectRef>& children() const { return children_; }
  std::size_t size() const { return children_.size(); }

  // Bounds of drawn or hit-testable children, in this group's unscaled space.
  bool contentBounds(float& x0, float& y0, float& x1, float& y1) const;
  float width() const override;
  float height() const override;
  void setWidth(float w) override;
  void setHeight(float h) override;
  bool hitLocal(float lx, float ly) const override;
  bool isStageRoot() const { return stageRoot_; }

 private:
  friend class Stage;
  std::vector<ObjectRef> children_;
  bool stageRoot_ = false;
};

class Image : public DisplayObject {
 public:
  Image(std::string file, float w, float h)
      : DisplayObject(Kind::Image), file(std::move(file)), w(w), h(h) {}
  const std::string file;  // as the game names it, e.g. "images/scene1bg.jpg"
  float w, h;
  // Where the renderer that drew it last keeps its texture, valid while that renderer's
  // stamp is the same: the renderer's alone to read and write.
  struct Resident {
    std::uint64_t stamp = 0;
    void* entry = nullptr;
  };
  mutable Resident resident;
  float width() const override { return w * xScale; }
  float height() const override { return h * yScale; }
  void setWidth(float v) override { w = v; xScale = 1; }
  void setHeight(float v) override { h = v; yScale = 1; }
  bool hitLocal(float lx, float ly) const override;
};

class Rect : public DisplayObject {
 public:
  Rect(float w, float h) : DisplayObject(Kind::Rect), w(w), h(h) {}
  float w, h;
  Color fill{1, 1, 1, 1};
  float width() const override { return w * xScale; }
  float height() const override { return h * yScale; }
  void setWidth(float v) override { w = v; xScale = 1; }
  void setHeight(float v) override { h = v; yScale = 1; }
  bool hitLocal(float lx, float ly) const override;
};

class FontLibrary;

// One line, or wrapped from the top left of a box of boxW x boxH (boxW 0: one line).
class Text : public DisplayObject {
 public:
  Text(FontLibrary* fonts, std::string text, float size, float boxW = 0, float boxH = 0)
      : DisplayObject(Kind::Text), text(std::move(text)), size(size), boxW(boxW), boxH(boxH),
        fonts_(fonts) {}
  std::string text;
  float size;
  float boxW, boxH;
  Color color{1, 1, 1, 1};
  enum class Align { Left, Center, Right } align = Align::Left;

  float width() const override;
  float height() const override;
  bool hitLocal(float lx, float ly) const override;
  // As laid out for drawing: wrapped once and kept until the text, size or box width
  // changes (a new wrap is the only work a changed text costs).
  const std::vector<std::string>& lines() const;
  FontLibrary* fonts() const { return fonts_; }
  // How many times the text has been laid out, to show the layout is kept.
  int layouts() const { return layouts_; }

 private:
  FontLibrary* fonts_;
  mutable std::vector<std::string> lines_;
  mutable std::string laidText_;
  mutable float laidSize_ = -1, laidBoxW_ = -1;
  mutable int layouts_ = 0;
};

// Every picture file o and what it holds show or may show, with whether it is drawn now
// (visible with alpha above 0, as is every group above it within o). An emitter's files
// count as not drawn: they show only as its particles are born.
void forEachImageFile(const DisplayObject& o,
                      const std::function<void(const std::string& file, bool drawn)>& fn);

// Finds the natural size of an image file; a missing file reports false.
class ImageProbe {
 public:
  virtual ~ImageProbe() = default;
  virtual bool size(const std::string& file, int& w, int& h) = 0;
  // An image of file was made: a renderer may start on its picture now.
  virtual void made(const std::string& file) { (void)file; }
};

// The root of drawing: the scene layer, the particle layer and the top layer (HUD).
// Delivers touches topmost-first and keeps the touch focus.
class Stage {
 public:
  Stage(FontLibrary* fonts, ImageProbe* images);

  static constexpr float kWidth = 480, kHeight = 320;

  Group& root() { return *root_; }
  const std::shared_ptr<Group>& sceneLayer() const { return scenes_; }
  const std::shared_ptr<Group>& particleLayer() const { return particles_; }
  const std::shared_ptr<Group>& topLayer() const { return top_; }

  // Factories; a null parent means the top layer.
  std::shared_ptr<Group> newGroup(Group* parent);
  std::shared_ptr<Image> newImage(Group* parent, const std::string& file, float w, float h);
  std::shared_ptr<Image> newImage(Group* parent, const std::string& file);  // natural size
  std::shared_ptr<Rect> newRect(Group* parent, float x, float y, float w, float h);
  std::shared_ptr<Text> newText(Group* parent, const std::string& text, float x, float y,
                                float size, float boxW = 0, float boxH = 0);

  void touch(TouchEvent::Phase phase, float x, float y, int id = 0);
  void setFocus(const ObjectRef& obj);  // null clears
  ObjectRef focus() const { return focus_.lock(); }

  // The topmost object under (x, y) that takes touches, ignoring listeners: for tests.
  std::vector<ObjectRef> objectsAt(float x, float y);
  // Depth-first in drawing order over drawn objects.
  void forEachDrawn(const std::function<void(const DisplayObject&)>& fn) const;

  FontLibrary* fonts() const { return fonts_; }
  ImageProbe* images() const { return images_; }

 private:
  Group* parentOr(Group* p) { return p ? p : top_.get(); }
  FontLibrary* fonts_;
  ImageProbe* images_;
  std::shared_ptr<Group> root_, scenes_, particles_, top_;
  std::weak_ptr<DisplayObject> focus_;
  float xStart_ = 0, yStart_ = 0;
};

}  // namespace sk
