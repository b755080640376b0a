// SdlRenderer: a depth-first walk of the stage composing each object's transform and
// alpha, then one SDL draw call per image, rectangle and text line, and one per run of
// sprites sharing a texture and blend. Transforms without shear go through
// SDL_RenderCopyExF; anything else, and every sprite, becomes two triangles.
#include "engine/display/sdl/sdl_renderer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_set>

#include "engine/display/asset_images.h"
#include "engine/display/font.h"

namespace sk {

namespace {

// Text lines not drawn for this many draws go back to the cache, so a changing counter
// does not pile up lines within one long scene.
constexpr std::uint64_t kLineSweepEvery = 64;
// Textures made per draw, when not holding, from pictures decoded ahead but not shown yet.
constexpr int kReadyPerDraw = 8;
// Rows uploaded at least in one step of a texture being made within the budget.
constexpr int kMinRows = 16;
// Bytes of textures freed a frame while holding (at least one texture).
constexpr std::size_t kDestroyBytesPerFrame = 1u << 20;
// Freeing costs about a millisecond a megabyte here, so frames that are shown leave it to
// held ones unless this much waits.
constexpr std::size_t kDoomedLeftToHeldFrames = 8u << 20;
// Frames between looks for texts not shown yet, to lay them out ahead.
constexpr std::uint64_t kHiddenTextEvery = 8;
// What rendering a text line costs of the budget besides its pixels.
constexpr std::size_t kLineCost = 64 * 1024;
constexpr std::size_t kLinePixelCost = 12;
constexpr float kPlaceholderLabelSize = 10;
constexpr float kPi = 3.14159265358979f;

// Rounds half up, as lround does for these non-negative values, without a library call: it
// runs four times for every sprite.
Uint8 toByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); }

Affine translate(float x, float y) { return Affine{1, 0, 0, 1, x, y}; }

bool nearZero(float v, float scale) { return std::fabs(v) <= 1e-4f * scale; }

// A stable colour per file name, mid-bright so that the white label stays readable.
Color placeholderColor(const std::string& file) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : file) h = (h ^ c) * 16777619u;
  auto channel = [&](int shift) { return (64 + ((h >> shift) & 0x7F)) / 255.f; };
  return {channel(0), channel(8), channel(16), 1};
}

bool isLineKey(const std::string& key) { return !key.empty() && key[0] == '\n'; }

double steadyMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string_view baseName(const std::string& file) {
  std::size_t slash = file.find_last_of('/');
  std::string_view name(file);
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

SDL_Color toColor(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

std::size_t pixelCount(int w, int h) {
  return static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
}

// What a w x h texture of four bytes a pixel holds.
std::size_t textureBytes(int w, int h) { return pixelCount(w, h) * 4; }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, AssetImages& images, FontLibrary& fonts,
                         bool preload)
    : r_(renderer),
      images_(images),
      fonts_(fonts),
      preload_(preload),
      lastTexture_(textures_.end()),
      changesSeen_(images.changes()),
      // Screen: dst + src - src * dst, i.e. src * 1 + dst * (1 - src); the source's own
      // alpha scales it, the mod alpha is folded into its colour in prepare().
      screen_(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA,
                                         SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
                                         SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                         SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD)) {
  if (preload_) images_.setPreloader([this](const std::string& file) { return holds(file); });
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r_, &info) == 0)
    maxTexture_ = std::min(info.max_texture_width, info.max_texture_height);
}

template <typename F>
void SdlRenderer::eachTexture(const Entry& e, F&& f) {
  if (e.tiles.empty()) {
    if (e.line.tex) f(e.line.tex);
    return;
  }
  for (const Tile& t : e.tiles)
    if (t.tex) f(t.tex);
}

SdlRenderer::~SdlRenderer() {
  if (preload_) images_.setPreloader({});
  dropSpares();
  destroyDoomed(true);
  for (auto& [key, e] : textures_) {
    dropBuild(e);
    eachTexture(e, [](SDL_Texture* t) { SDL_DestroyTexture(t); });
  }
}

bool SdlRenderer::holds(const std::string& file) const { return textures_.count(file) != 0; }

SdlRenderer::TextureStats SdlRenderer::textureStats() const {
  TextureStats st;
  st.made = made_;
  st.reused = reused_;
  st.doomedBytes = doomedBytes();
  for (const auto& [key, e] : textures_) {
    if (!e.line.tex) continue;
    (e.cached ? st.cached : st.live) += 1;
    (e.cached ? st.cachedBytes : st.liveBytes) += e.bytes;
  }
  return st;
}

bool SdlRenderer::screenBlendSupported() {
  if (screenOk_ < 0) {
    SDL_BlendMode old = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(r_, &old);
    screenOk_ = SDL_SetRenderDrawBlendMode(r_, screen_) == 0;
    SDL_SetRenderDrawBlendMode(r_, old);
  }
  return screenOk_ == 1;
}

SDL_BlendMode SdlRenderer::blendMode(Blend blend) {
  switch (blend) {
    case Blend::Normal: return SDL_BLENDMODE_BLEND;
    case Blend::Add: return SDL_BLENDMODE_ADD;
    case Blend::Screen: return screenBlendSupported() ? screen_ : SDL_BLENDMODE_ADD;
  }
  return SDL_BLENDMODE_BLEND;
}

void SdlRenderer::warmUp() {
  const SDL_FRect dst{0, 0, 8, 8};
  const SDL_Vertex v[3] = {{{0, 0}, {255, 255, 255, 128}, {0, 0}},
                           {{8, 0}, {255, 255, 255, 128}, {1, 0}},
                           {{0, 8}, {255, 255, 255, 128}, {0, 1}}};
  const Blend blends[] = {Blend::Normal, Blend::Add, Blend::Screen};
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
    SDL_Texture* t = SDL_CreateTexture(r_, format, SDL_TEXTUREACCESS_STATIC, 4, 4);
    if (!t) continue;
    const Uint32 white[16] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu,
                              0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu,
                              0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu,
                              0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    SDL_UpdateTexture(t, nullptr, white, 16);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    for (Blend b : blends) {
      for (SDL_BlendMode mode : {blendMode(b), SDL_BLENDMODE_NONE}) {
        SDL_SetTextureBlendMode(t, mode);
        SDL_SetTextureAlphaMod(t, 128);
        SDL_RenderCopyF(r_, t, nullptr, &dst);
        SDL_RenderCopyExF(r_, t, nullptr, &dst, 30, nullptr, SDL_FLIP_VERTICAL);
        SDL_RenderGeometry(r_, t, v, 3, nullptr, 0);
      }
    }
    SDL_RenderFlush(r_);
    SDL_DestroyTexture(t);
  }
  for (Blend b : blends) {
    SDL_SetRenderDrawBlendMode(r_, blendMode(b));
    SDL_SetRenderDrawColor(r_, 255, 255, 255, 128);
    SDL_RenderFillRectF(r_, &dst);
    SDL_RenderGeometry(r_, nullptr, v, 3, nullptr, 0);
  }
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
  SDL_RenderPresent(r_);
}

void SdlRenderer::beginFrame(Stage& stage) {
  if (begun_) return;
  begun_ = true;
  calls_ = 0;
  ++draws_;
  frame_ = Frame{};
  float sx = 1, sy = 1;
  SDL_RenderGetScale(r_, &sx, &sy);
  pixelScale_ = std::max(0.25f, std::min(sx, sy));
  finishedSeen_ = images_.finished();
  // The scene on stage at the first frame was made before this renderer could have its
  // pictures decoded ahead: to the renderer it is a new scene.
  if (draws_ == 1 && preload_) images_.sceneChanged(stage.root());
  // Pictures started ahead (a new scene's, or images made since) become textures as their
  // decodes finish; whatever shows must be checked before the frame is drawn.
  if (images_.started() != startedSeen_) {
    startedSeen_ = images_.started();
    std::vector<std::string> wanted = images_.takeWanted();
    pending_.insert(pending_.end(), wanted.begin(), wanted.end());
    suspect_ = true;
  }
  // A new scene: what the old one showed is released now, so its textures can be reused.
  if (images_.changes() != changesSeen_) {
    changesSeen_ = images_.changes();
    suspect_ = opening_ = true;
    sweep(&stage);
  }
}

bool SdlRenderer::ready(Stage& stage) {
  beginFrame(stage);
  if (!holding_ || !suspect_) return true;
  frame_.checked = true;
  const Group& root = stage.root();
  const bool whole = !(root.visible && root.alpha > 0) || readyGroup(root);
  // A new scene's first frame may as well wait while its big hidden pictures get their
  // textures: the screen shows nothing of it yet.
  if (whole && frame_.spent == 0 && !(opening_ && makeBigHidden())) {
    suspect_ = false;
    holdSince_ = -1;
    hiddenTexts_ = true;
    return true;
  }
  // A frame that only waits frees what the last scene left, at the budget's rate: a
  // megabyte costs about what a quarter of a million pixels made does.
  if (frame_.spent == 0 && !doomed_.empty()) frame_.spent += destroyDoomed(false) / 4;
  // Made whole in this frame's budget: shown in the next, which has nothing else to do.
  // Meanwhile what the budget leaves goes to texts and pictures not shown yet, which would
  // otherwise be made in frames that are shown.
  if (!frame_.budgetSpent) aside([&] {
    prepareHiddenTexts(root, true);
    if (!frame_.budgetSpent) warmGlyphs();
  });
  if (!frame_.budgetSpent && !pending_.empty()) makeReady();
  const double now = steadyMs();
  if (holdSince_ < 0) holdSince_ = now;
  if (now - holdSince_ >= kMaxHoldMs) {
    forced_ = true;  // held long enough: this frame waits for what it shows
    frame_.incomplete = frame_.budgetSpent = frame_.waitingDecode = false;
    return true;
  }
  begun_ = false;
  return false;
}

bool SdlRenderer::readyGroup(const Group& g) {
  bool ok = true;
  for (const ObjectRef& child : g.children()) {
    const DisplayObject& o = *child;
    if (!o.visible || o.alpha <= 0) continue;
    if (o.kind == DisplayObject::Kind::Group)
      ok = readyGroup(static_cast<const Group&>(o)) && ok;
    else if (o.kind == DisplayObject::Kind::Image)
      ok = readyImage(static_cast<const Image&>(o)) && ok;
    else if (o.kind == DisplayObject::Kind::Text)
      ok = readyText(static_cast<const Text&>(o)) && ok;
  }
  sprites_.clear();
  for (const ObjectRef& child : g.children())
    if (child->visible && child->alpha > 0) child->overlaySprites(sprites_);
  const std::string* last = nullptr;
  for (const Sprite& sp : sprites_) {
    if (!sp.image || sp.image == last) continue;
    last = sp.image;
    ok = imageEntry(*sp.image) != nullptr && ok;
  }
  return ok;
}

bool SdlRenderer::readyImage(const Image& img) {
  const Entry* e = imageEntry(img.file);
  if (!e) return false;
  if (e->line.tex) return true;
  const int px = labelPixels(img.w, img.h);  // a placeholder's label
  return px <= 0 || lineTexture(baseName(img.file), px) || !frame_.incomplete;
}

bool SdlRenderer::readyText(const Text& t) {
  const int px = textPixels(t);
  bool ok = true;
  for (const std::string& text : t.lines()) {
    if (text.empty()) continue;
    const bool before = frame_.incomplete;
    frame_.incomplete = false;
    lineTexture(text, px);
    ok = !frame_.incomplete && ok;
    frame_.incomplete = before || frame_.incomplete;
  }
  return ok;
}

void SdlRenderer::prepareHiddenTexts(const Group& g, bool drawn) {
  for (const ObjectRef& child : g.children()) {
    const DisplayObject& o = *child;
    const bool shows = drawn && o.visible && o.alpha > 0;
    if (o.kind == DisplayObject::Kind::Group)
      prepareHiddenTexts(static_cast<const Group&>(o), shows);
    else if (o.kind == DisplayObject::Kind::Text && !shows && !frame_.budgetSpent &&
             !warming(static_cast<const Text&>(o)))
      readyText(static_cast<const Text&>(o));
  }
}

bool SdlRenderer::overBudget(std::size_t cost) {
  // The frame's first step always runs, so the making always moves on.
  if (unbounded() || frame_.spent == 0 || frame_.spent + cost <= budget_) return false;
  frame_.budgetSpent = true;
  return true;
}

bool SdlRenderer::warming(const Text& t) {
  // Printable ASCII, the most used first; other glyphs load as they are first laid out.
  static constexpr std::string_view kByUse =
      " etaoinshrdlcumwfgypbvkjxqzETAOINSHRDLCUMWFGYPBVKJXQZ.,'?!-:;\"0123456789()&/%#@*+=<>[]_{}|~^`$\\";
  const int px = textPixels(t);
  if (px <= 0) return false;
  for (const GlyphWarm& w : glyphWarm_)
    if (w.size == t.size && w.pixels == px) return w.next < w.own;
  std::string glyphs;
  for (char c : t.text)
    if (kByUse.find(c) != std::string_view::npos && glyphs.find(c) == std::string::npos)
      glyphs += c;
  const std::size_t own = glyphs.size();
  for (char c : kByUse)
    if (glyphs.find(c) == std::string::npos) glyphs += c;
  glyphWarm_.push_back({t.size, px, std::move(glyphs), own});
  return own > 0;
}

void SdlRenderer::warmGlyphs() {
  // Loading a glyph at a new size (its metrics at the layout size, its pixels at the drawing
  // size) costs about a tenth of a millisecond: a first text at that size would load all of
  // its own in the frame it shows.
  static constexpr std::size_t kGlyphsPerStep = 6;
  if (warmAt_ >= glyphWarm_.size()) return;
  const std::size_t cost = kLineCost;
  if (overBudget(cost)) return;
  GlyphWarm& w = glyphWarm_[warmAt_];
  const bool ownDone = w.next >= w.own;
  const std::string step = w.glyphs.substr(w.next, kGlyphsPerStep);
  w.next += step.size();
  glyphsWarmed_ += step.size();
  fonts_.lineWidth(step, w.size);
  if (TTF_Font* font = fonts_.font(static_cast<float>(w.pixels)))
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, step.c_str(), SDL_Color{255, 255, 255, 255}))
      SDL_FreeSurface(s);
  frame_.spent += cost;
  if (!ownDone && w.next >= w.own) hiddenTexts_ = true;  // the text that waited is laid out next
  if (w.next >= w.glyphs.size()) ++warmAt_;
}

void SdlRenderer::awaitDecode(double timeoutMs) { images_.awaitFinished(finishedSeen_, timeoutMs); }

bool SdlRenderer::draw(Stage& stage) {
  beginFrame(stage);
  begun_ = false;
  const Group& root = stage.root();
  if (root.visible && root.alpha > 0) drawGroup(root, root.localTransform(), root.alpha);
  const bool complete = !frame_.incomplete;
  // Holding, hidden pictures wait for a frame that made nothing it shows.
  if (!pending_.empty() && !(holding_ && frame_.checked)) makeReady();
  if (draws_ % kLineSweepEvery == 0) sweep(nullptr);
  forced_ = false;
  if (complete && pending_.empty() && !spares_.empty()) dropSpares();  // all made
  if (!doomed_.empty() && doomedBytes() > kDoomedLeftToHeldFrames) destroyDoomed(false);
  // Texts waiting unseen (a page about to fade in) are laid out and rasterised ahead, in
  // what the budget leaves, after a change and every few frames.
  if (holding_ && complete && !frame_.checked && !frame_.budgetSpent &&
      (hiddenTexts_ || draws_ % kHiddenTextEvery == 0)) {
    // Still unready when the budget ran out: on in the next frame.
    hiddenTexts_ = aside([&] { prepareHiddenTexts(stage.root(), true); });
  }
  if (holding_ && complete && !frame_.checked && !frame_.budgetSpent && warmAt_ < glyphWarm_.size())
    aside([&] { warmGlyphs(); });
  if (complete) opening_ = false;
  if (!complete) {
    // Something appeared that is not ready: this frame is not to be shown, the next checks.
    suspect_ = true;
    if (holdSince_ < 0) holdSince_ = steadyMs();
    return false;
  }
  return true;
}

void SdlRenderer::drawGroup(const Group& g, const Affine& m, float alpha) {
  const auto& children = g.children();
  for (const ObjectRef& child : children) {
    const DisplayObject& o = *child;
    if (!o.visible || o.alpha <= 0) continue;
    Affine cm = m * o.localTransform();
    float ca = alpha * o.alpha;
    switch (o.kind) {
      case DisplayObject::Kind::Group: drawGroup(static_cast<const Group&>(o), cm, ca); break;
      case DisplayObject::Kind::Image: drawImage(static_cast<const Image&>(o), cm, ca); break;
      case DisplayObject::Kind::Rect: {
        const auto& rect = static_cast<const Rect&>(o);
        Color c = rect.fill;
        c.a *= ca;
        quad(nullptr, nullptr, cm, rect.w, rect.h, c, rect.blend);
        break;
      }
      case DisplayObject::Kind::Text: drawText(static_cast<const Text&>(o), cm, ca); break;
      case DisplayObject::Kind::Emitter: break;  // draws only through its sprites
    }
  }
  // Particles sit above everything the group holds, in the group's own space.
  sprites_.clear();
  for (const ObjectRef& child : children)
    if (child->visible && child->alpha > 0) child->overlaySprites(sprites_);
  if (!sprites_.empty()) drawSprites(m, alpha);
}

void SdlRenderer::drawImage(const Image& img, const Affine& m, float alpha) {
  Entry* e = imageEntry(img.file);
  if (!e) return;  // not ready: the frame will not be shown
  if (SDL_Texture* tex = e->line.tex) {
    if (!e->shapeChecked) {
      e->shapeChecked = true;
      images_.reportAspect(img.file, e->line.w, e->line.h, img.w, img.h);
    }
    if (e->tiles.empty()) {
      quad(tex, nullptr, m, img.w, img.h, Color{1, 1, 1, alpha}, img.blend);
      return;
    }
    // Each piece where it lies in the picture, in the image's own points.
    const float kx = img.w / static_cast<float>(e->line.w), ky = img.h / static_cast<float>(e->line.h);
    for (const Tile& t : e->tiles) {
      const SDL_Rect src{t.area.x - t.grab.x, t.area.y - t.grab.y, t.area.w, t.area.h};
      const float cx = (static_cast<float>(t.area.x) + static_cast<float>(t.area.w) / 2) * kx - img.w / 2;
      const float cy = (static_cast<float>(t.area.y) + static_cast<float>(t.area.h) / 2) * ky - img.h / 2;
      quad(t.tex, &src, m * translate(cx, cy), static_cast<float>(t.area.w) * kx,
           static_cast<float>(t.area.h) * ky, Color{1, 1, 1, alpha}, img.blend);
    }
  } else
    drawPlaceholder(img.file, m, img.w, img.h, alpha, img.blend, true);
}

void SdlRenderer::drawSprites(const Affine& m, float alpha) {
  // Sprites of one type share the very name, so a run is found by comparing pointers.
  const std::string* lastImage = nullptr;
  SDL_Texture* lastTexture = nullptr;
  bool lastReady = true;
  auto textureOf = [&](const Sprite& s) {
    if (s.image && s.image != lastImage) {
      lastImage = s.image;
      Entry* e = imageEntry(*s.image);
      lastReady = e != nullptr;
      lastTexture = e ? e->line.tex : nullptr;
    }
    return s.image ? lastTexture : nullptr;
  };
  for (std::size_t i = 0; i < sprites_.size();) {
    SDL_Texture* tex = textureOf(sprites_[i]);
    if (sprites_[i].image && !lastReady) {
      ++i;  // not ready: the frame will not be shown
      continue;
    }
    const Blend blend = sprites_[i].blend;
    const SDL_BlendMode mode = blendMode(blend);
    // A missing image joins plain squares: both are untextured, each vertex has its colour.
    std::size_t j = i;
    do {
      ++j;
    } while (batching_ && j < sprites_.size() && sprites_[j].blend == blend &&
             textureOf(sprites_[j]) == tex);
    vertices_.resize(4 * (j - i));
    SDL_Vertex* out = vertices_.data();
    for (std::size_t k = i; k < j; ++k) {
      const Sprite& sp = sprites_[k];
      out = appendSprite(sp, m, alpha, mode == screen_, sp.image && !tex, out);
    }
    const int quads = static_cast<int>(out - vertices_.data()) / 4;
    i = j;
    if (quads == 0) continue;
    // Every quad's corners in the same order, so one index list serves every batch.
    while (indices_.size() < 6 * static_cast<std::size_t>(quads)) {
      const int base = static_cast<int>(indices_.size() / 6) * 4;
      for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
    if (tex) {
      // The colour is in the vertices; a mod left by an image draw must not tint them.
      SDL_SetTextureBlendMode(tex, mode);
      SDL_SetTextureColorMod(tex, 255, 255, 255);
      SDL_SetTextureAlphaMod(tex, 255);
    } else {
      SDL_SetRenderDrawBlendMode(r_, mode);
    }
    SDL_RenderGeometry(r_, tex, vertices_.data(), 4 * quads, indices_.data(), 6 * quads);
    ++calls_;
  }
}

SDL_Vertex* SdlRenderer::appendSprite(const Sprite& s, const Affine& m, float alpha,
                                      bool screen, bool missing, SDL_Vertex* out) {
  Color c = s.tint;
  // A missing image shows as its file's colour; hundreds of labels would only hide the scene.
  if (missing) c = placeholderColor(*s.image);
  c.a = s.alpha * alpha;
  if (c.a <= 0 || s.w == 0 || s.h == 0) return out;
  if (screen) c = {c.r * c.a, c.g * c.a, c.b * c.a, 1};  // as prepare() folds it
  const SDL_Color col = toColor(c);
  // Corners turned about the sprite's centre, then through the group's transform.
  float cs = 1, sn = 0;
  if (s.rotation != 0) {
    const float r = s.rotation * kPi / 180;
    cs = std::cos(r);
    sn = std::sin(r);
  }
  const float hw = std::fabs(s.w) / 2, hh = std::fabs(s.h) / 2;
  const Affine world = m * Affine{cs, sn, -sn, cs, s.x, s.y};
  // The half-extents along the turned axes; corners are the centre plus or minus them.
  const float ax = world.a * hw, ay = world.b * hw, bx = world.c * hh, by = world.d * hh;
  const float x = world.tx, y = world.ty;
  out[0] = {{x - ax - bx, y - ay - by}, col, {0, 0}};
  out[1] = {{x + ax - bx, y + ay - by}, col, {1, 0}};
  out[2] = {{x + ax + bx, y + ay + by}, col, {1, 1}};
  out[3] = {{x - ax + bx, y - ay + by}, col, {0, 1}};
  return out + 4;
}

int SdlRenderer::labelPixels(float w, float h) const {
  const float size = std::min(kPlaceholderLabelSize, std::fabs(h) * 0.8f);
  if (std::fabs(w) - 4 <= 0 || size < 4) return 0;
  return static_cast<int>(std::lround(size * pixelScale_));
}

void SdlRenderer::drawPlaceholder(const std::string& file, const Affine& m, float w, float h,
                                  float alpha, Blend blend, bool labelled) {
  Color c = placeholderColor(file);
  c.a = alpha;
  quad(nullptr, nullptr, m, w, h, c, blend);
  if (!labelled) return;
  // The label is cropped to the rectangle in the image's own space, so it turns with it.
  float room = std::fabs(w) - 4, roomH = std::fabs(h);
  const int px = labelPixels(w, h);
  if (px <= 0) return;
  const Line* line = lineTexture(baseName(file), px);
  if (!line) return;
  float lw = std::min(line->w / pixelScale_, room);
  float lh = std::min(line->h / pixelScale_, roomH);
  SDL_Rect src{0, 0, std::max(1, static_cast<int>(lw * pixelScale_)),
               std::max(1, static_cast<int>(lh * pixelScale_))};
  quad(line->tex, &src, m, lw, lh, Color{1, 1, 1, alpha}, blend);
}

int SdlRenderer::textPixels(const Text& t) const {
  return static_cast<int>(std::lround(t.size * pixelScale_));
}

void SdlRenderer::drawText(const Text& t, const Affine& m, float alpha) {
  const std::vector<std::string>& lines = t.lines();
  const int px = textPixels(t);
  float lineH = fonts_.lineHeight(t.size);
  std::vector<const Line*>& drawn = textLines_;
  drawn.clear();
  float widest = 0;
  for (const std::string& text : lines) {
    const Line* line = text.empty() ? nullptr : lineTexture(text, px);
    drawn.push_back(line);
    if (line) widest = std::max(widest, line->w / pixelScale_);
  }
  // A box is laid out from its top left; a free text is as wide as its widest line.
  float boxW = t.boxW > 0 ? t.boxW : widest;
  float boxH = t.boxW > 0 && t.boxH > 0 ? t.boxH : lineH * static_cast<float>(lines.size());
  Color c = t.color;
  c.a *= alpha;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const Line* line = drawn[i];
    if (!line) continue;
    float lw = line->w / pixelScale_, lh = line->h / pixelScale_;
    float left = -boxW / 2;
    if (t.align == Text::Align::Center) left = -lw / 2;
    if (t.align == Text::Align::Right) left = boxW / 2 - lw;
    float top = -boxH / 2 + lineH * static_cast<float>(i);
    quad(line->tex, nullptr, m * translate(left + lw / 2, top + lh / 2), lw, lh, c, t.blend);
  }
}

bool SdlRenderer::place(const Affine& m, float w, float h, Placement& p) {
  float sx = std::hypot(m.a, m.b);
  float det = m.a * m.d - m.b * m.c;
  if (sx <= 1e-6f || std::fabs(det) <= 1e-9f) {
    p = {m.tx, m.ty, 0, 0, 0, false};  // flattened to nothing
    return true;
  }
  float sy = det / sx;  // negative: mirrored
  float ux = m.a / sx, uy = m.b / sx;
  float scale = sx + std::fabs(sy);
  // Without shear the y axis is the x axis turned a quarter, scaled by sy.
  if (!nearZero(m.c + sy * uy, scale) || !nearZero(m.d - sy * ux, scale)) return false;
  p = {m.tx, m.ty, std::fabs(w) * sx, std::fabs(h) * std::fabs(sy),
       std::atan2(m.b, m.a) * 180 / kPi, sy < 0};
  return true;
}

bool SdlRenderer::prepare(SDL_Texture* tex, Color c, Blend blend, SDL_Color& col) {
  if (c.a <= 0) return false;
  SDL_BlendMode mode = blendMode(blend);
  // An opaque texture drawn whole over what is below needs no blending, which the GPU
  // (or the software rasteriser) would otherwise do for every pixel.
  if (tex && mode == SDL_BLENDMODE_BLEND && c.a >= 1) {
    Uint32 format = 0;
    if (SDL_QueryTexture(tex, &format, nullptr, nullptr, nullptr) == 0 &&
        !SDL_ISPIXELFORMAT_ALPHA(format))
      mode = SDL_BLENDMODE_NONE;
  }
  if (mode == screen_) {
    // The factors cannot see the modulating alpha, so it is folded into the colour.
    c = {c.r * c.a, c.g * c.a, c.b * c.a, 1};
  }
  col = toColor(c);
  if (tex) {
    SDL_SetTextureBlendMode(tex, mode);
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
  } else {
    SDL_SetRenderDrawBlendMode(r_, mode);
    SDL_SetRenderDrawColor(r_, col.r, col.g, col.b, col.a);
  }
  ++calls_;
  return true;
}

void SdlRenderer::quad(SDL_Texture* tex, const SDL_Rect* src, const Affine& m, float w, float h,
                       Color c, Blend blend) {
  Placement p;
  if (place(m, w, h, p)) {
    put(tex, src, p, c, blend);
    return;
  }
  SDL_Color col;
  if (w != 0 && h != 0 && prepare(tex, c, blend, col))
    geometry(tex, src, m, std::fabs(w), std::fabs(h), col);
}

void SdlRenderer::put(SDL_Texture* tex, const SDL_Rect* src, const Placement& p, Color c,
                      Blend blend) {
  SDL_Color col;
  if (p.w <= 0 || p.h <= 0 || !prepare(tex, c, blend, col)) return;
  float dw = p.w, dh = p.h;
  if (!tex) {
    // Quarter turns stay exact rectangles; any other angle needs triangles.
    float quarter = std::round(p.angle / 90);
    if (std::fabs(p.angle - quarter * 90) > 1e-3f) {
      geometry(nullptr, nullptr, Affine::of(p.cx, p.cy, p.angle, 1, 1), dw, dh, col);
      return;
    }
    if (static_cast<int>(quarter) % 2 != 0) std::swap(dw, dh);
    SDL_FRect dst{p.cx - dw / 2, p.cy - dh / 2, dw, dh};
    SDL_RenderFillRectF(r_, &dst);
    return;
  }
  SDL_FRect dst{p.cx - dw / 2, p.cy - dh / 2, dw, dh};
  if (!p.mirrored && std::fabs(p.angle) < 1e-3f)
    SDL_RenderCopyF(r_, tex, src, &dst);
  else
    SDL_RenderCopyExF(r_, tex, src, &dst, p.angle, nullptr,
                      p.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void SdlRenderer::geometry(SDL_Texture* tex, const SDL_Rect* src, const Affine& m, float w,
                           float h, SDL_Color c) {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (tex && src) {
    int tw = 1, th = 1;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    u0 = static_cast<float>(src->x) / tw;
    v0 = static_cast<float>(src->y) / th;
    u1 = static_cast<float>(src->x + src->w) / tw;
    v1 = static_cast<float>(src->y + src->h) / th;
  }
  const float corners[4][4] = {{-w / 2, -h / 2, u0, v0}, {w / 2, -h / 2, u1, v0},
                               {w / 2, h / 2, u1, v1}, {-w / 2, h / 2, u0, v1}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    m.apply(corners[i][0], corners[i][1], v[i].position.x, v[i].position.y);
    v[i].color = c;
    v[i].tex_coord = {corners[i][2], corners[i][3]};
  }
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r_, tex, v, 4, kIndices, 6);
}

SDL_Texture* SdlRenderer::imageTexture(const std::string& file) {
  Entry* e = imageEntry(file);
  return e ? e->line.tex : nullptr;
}

SdlRenderer::Entry* SdlRenderer::imageEntry(const std::string& file) {
  // Particles of one type come in runs of the same file.
  Textures::iterator it = lastTexture_;
  if (it == textures_.end() || it->first != file) {
    it = textures_.find(file);
    if (it == textures_.end()) {
      SDL_Surface* s = nullptr;
      if (unbounded()) {
        s = images_.takeSurface(file);
      } else {
        bool waiting = false;
        s = images_.takeReady(file, waiting);
        if (waiting) {
          frame_.waitingDecode = frame_.incomplete = true;
          return nullptr;
        }
      }
      // A failure too is kept: it is drawn as a placeholder from now on.
      it = textures_.try_emplace(file).first;
      it->second.building = s;
    }
    lastTexture_ = it;
  }
  Entry& e = adopt(it);
  if (e.building && !build(it->first, e)) {
    frame_.incomplete = true;
    return nullptr;
  }
  return &e;
}

bool SdlRenderer::build(const std::string& file, Entry& e) {
  SDL_Surface* s = e.building;
  const Uint32 format = s->format->format;
  const bool direct = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
  // Holding, a big picture comes in pieces so no frame makes more than one; drawing at
  // once, only one the renderer cannot hold whole is cut.
  const int whole = holding_ ? kTileAbove : std::numeric_limits<int>::max();
  const int limit = maxTexture_ > 0 ? std::min(whole, maxTexture_) : whole;
  if (direct && e.tiles.empty() && !e.buildTex && (s->w > limit || s->h > limit)) cut(e);
  if (!e.tiles.empty()) return buildPieces(file, e);
  if (!direct) {
    // Another layout: SDL converts and uploads it in one go.
    frame_.spent += 2 * pixelCount(s->w, s->h);
    return convertWhole(file, e);
  }
  if (!fill(e.buildTex, format, s->w, s->h, static_cast<const Uint8*>(s->pixels), s->pitch,
            e.rowsDone)) {
    if (e.buildTex || frame_.budgetSpent) return false;
    return convertWhole(file, e);  // no texture of its own layout: the last try
  }
  SDL_Texture* tex = e.buildTex;
  e.buildTex = nullptr;
  e.rowsDone = 0;
  return built(e, tex, textureBytes(s->w, s->h));
}

void SdlRenderer::cut(Entry& e) const {
  const SDL_Surface* s = e.building;
  const int step = maxTexture_ > 2 ? std::min(kTile, maxTexture_ - 2) : kTile;
  for (int y = 0; y < s->h; y += step) {
    for (int x = 0; x < s->w; x += step) {
      Tile t;
      t.area = {x, y, std::min(step, s->w - x), std::min(step, s->h - y)};
      const int x0 = std::max(0, x - 1), y0 = std::max(0, y - 1);
      const int x1 = std::min(s->w, x + t.area.w + 1), y1 = std::min(s->h, y + t.area.h + 1);
      t.grab = {x0, y0, x1 - x0, y1 - y0};
      e.tiles.push_back(t);
    }
  }
}

bool SdlRenderer::buildPieces(const std::string& file, Entry& e) {
  SDL_Surface* s = e.building;
  const auto* pixels = static_cast<const Uint8*>(s->pixels);
  while (e.tileAt < e.tiles.size()) {
    Tile& t = e.tiles[e.tileAt];
    const Uint8* at = pixels + static_cast<std::ptrdiff_t>(t.grab.y) * s->pitch + t.grab.x * 4;
    if (!fill(t.tex, s->format->format, t.grab.w, t.grab.h, at, s->pitch, e.rowsDone)) {
      if (t.tex || frame_.budgetSpent) return false;
      eachTexture(e, [](SDL_Texture* tex) { SDL_DestroyTexture(tex); });
      e.tiles.clear();
      e.tileAt = 0;
      e.building = nullptr;
      SDL_FreeSurface(s);
      images_.reportUnreadable(file, SDL_GetError());
      return true;
    }
    ++e.tileAt;
    e.rowsDone = 0;
  }
  std::size_t bytes = 0;
  for (const Tile& t : e.tiles) bytes += textureBytes(t.grab.w, t.grab.h);
  e.tileAt = 0;
  return built(e, e.tiles.front().tex, bytes);
}

bool SdlRenderer::built(Entry& e, SDL_Texture* tex, std::size_t bytes) {
  SDL_Surface* s = e.building;
  e.line = {tex, s->w, s->h};
  e.bytes = bytes;
  e.building = nullptr;
  SDL_FreeSurface(s);
  ++made_;
  return true;
}

bool SdlRenderer::convertWhole(const std::string& file, Entry& e) {
  SDL_Surface* s = e.building;
  e.building = nullptr;
  makeTexture(e, s);
  if (e.line.tex)
    ++made_;
  else
    images_.reportUnreadable(file, SDL_GetError());
  return true;
}

bool SdlRenderer::fill(SDL_Texture*& tex, Uint32 format, int w, int h, const Uint8* pixels,
                       int pitch, int& rowsDone) {
  const std::size_t px = pixelCount(w, h);
  const bool free = unbounded();
  if (!tex) {
    if (overBudget(px)) return false;
    tex = recycle(w, h, format);
    if (!tex) {
      tex = SDL_CreateTexture(r_, format, SDL_TEXTUREACCESS_STATIC, w, h);
      frame_.spent += px;
      if (!tex) return false;
    }
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  }
  while (rowsDone < h) {
    int rows = h - rowsDone;
    if (!free) {
      if (frame_.spent >= budget_) {
        frame_.budgetSpent = true;
        return false;
      }
      const auto room = static_cast<int>((budget_ - frame_.spent) / static_cast<std::size_t>(w));
      rows = std::min(rows, std::max(kMinRows, room));
    }
    SDL_Rect band{0, rowsDone, w, rows};
    SDL_UpdateTexture(tex, &band, pixels + static_cast<std::ptrdiff_t>(rowsDone) * pitch, pitch);
    rowsDone += rows;
    frame_.spent += static_cast<std::size_t>(rows) * static_cast<std::size_t>(w);
  }
  return true;
}

SDL_Texture* SdlRenderer::recycle(int w, int h, Uint32 format) {
  for (auto k = spares_.begin(); k != spares_.end(); ++k) {
    if (k->w != w || k->h != h || k->format != format) continue;
    SDL_Texture* tex = k->tex;
    spares_.erase(k);
    ++reused_;
    return tex;
  }
  return nullptr;
}

void SdlRenderer::dropSpares() {
  for (const Spare& k : spares_) doom(k.tex, k.w, k.h);
  spares_.clear();
}

void SdlRenderer::doom(SDL_Texture* tex, int w, int h) {
  if (!holding_) {
    SDL_DestroyTexture(tex);
    return;
  }
  doomed_.push_back({tex, w, h, 0});
}

std::size_t SdlRenderer::destroyDoomed(bool all) {
  // Freeing a big texture is a driver's munmap: a few a frame, the oldest first.
  std::size_t bytes = 0, n = 0;
  while (n < doomed_.size() && (all || n == 0 || bytes < kDestroyBytesPerFrame)) {
    const Spare& d = doomed_[n++];
    SDL_DestroyTexture(d.tex);
    bytes += textureBytes(d.w, d.h);
  }
  doomed_.erase(doomed_.begin(), doomed_.begin() + static_cast<std::ptrdiff_t>(n));
  return bytes;
}

std::size_t SdlRenderer::doomedBytes() const {
  std::size_t bytes = 0;
  for (const Spare& d : doomed_) bytes += textureBytes(d.w, d.h);
  return bytes;
}

void SdlRenderer::dropBuild(Entry& e) {
  if (e.building)
    for (Tile& t : e.tiles)
      if (t.tex) SDL_DestroyTexture(t.tex);
  if (e.building) e.tiles.clear();
  e.tileAt = 0;
  if (e.buildTex) SDL_DestroyTexture(e.buildTex);
  if (e.building) SDL_FreeSurface(e.building);
  e.buildTex = nullptr;
  e.building = nullptr;
  e.rowsDone = 0;
}

SdlRenderer::Entry& SdlRenderer::adopt(Textures::iterator it) {
  Entry& e = it->second;
  e.used = draws_;
  if (e.cached) {
    e.cached = false;
    cachedBytes_ -= e.bytes;
    cache_.erase(e.slot);
  }
  return e;
}

void SdlRenderer::makeTexture(Entry& e, SDL_Surface* s) {
  e.line = {SDL_CreateTextureFromSurface(r_, s), s->w, s->h};
  SDL_FreeSurface(s);
  if (!e.line.tex) return;
  SDL_SetTextureScaleMode(e.line.tex, SDL_ScaleModeLinear);
  e.bytes = textureBytes(e.line.w, e.line.h);
}

const SdlRenderer::Line* SdlRenderer::lineTexture(std::string_view text, int pixelSize) {
  // The key lives in one kept string, so a hit allocates nothing.
  char px[16];
  char* end = std::to_chars(px, px + sizeof px, pixelSize).ptr;
  lineKey_.assign(1, '\n');
  lineKey_.append(px, end);
  lineKey_ += '\n';
  const std::size_t textAt = lineKey_.size();
  lineKey_ += text;
  if (auto it = textures_.find(lineKey_); it != textures_.end())
    return it->second.line.tex ? &adopt(it).line : nullptr;
  TTF_Font* font = fonts_.font(static_cast<float>(pixelSize));
  if (!font) return nullptr;
  // Rasterising a line costs several times its pixels; it waits when that would overrun.
  int lw = 0, lh = 0;
  TTF_SizeUTF8(font, lineKey_.c_str() + textAt, &lw, &lh);
  const std::size_t cost =
      kLineCost + kLinePixelCost * pixelCount(std::max(0, lw), std::max(0, lh));
  if (overBudget(cost)) {
    frame_.incomplete = true;
    return nullptr;
  }
  // Rendered white once; colour and alpha are applied per draw.
  SDL_Surface* s =
      TTF_RenderUTF8_Blended(font, lineKey_.c_str() + textAt, SDL_Color{255, 255, 255, 255});
  if (!s) return nullptr;
  Entry& e = adopt(textures_.try_emplace(lineKey_).first);
  lastTexture_ = textures_.end();  // the insert may have rehashed
  frame_.spent += cost;
  makeTexture(e, s);
  return e.line.tex ? &e.line : nullptr;
}

void SdlRenderer::makeReady() {
  // Hidden pictures: they never hold a frame back, and holding, they get what the frame's
  // budget leaves.
  int made = 0;
  aside([&] {
    std::erase_if(pending_, [&](const std::string& file) {
      auto it = textures_.find(file);
      if (it != textures_.end() && !it->second.building) return true;  // drawn meanwhile
      if (holding_ ? frame_.budgetSpent : made >= kReadyPerDraw) return false;
      if (it == textures_.end() && !images_.decodedAhead(file)) return false;
      ++made;
      return imageEntry(file) != nullptr;
    });
  });
}

bool SdlRenderer::makeBigHidden() {
  for (const std::string& file : pending_) {
    auto it = textures_.find(file);
    std::size_t px = 0;
    if (it == textures_.end())
      px = images_.decodedPixels(file);
    else if (const SDL_Surface* s = it->second.building)
      px = pixelCount(s->w, s->h);
    if (px <= budget_) continue;
    aside([&] { imageEntry(file); });
    return frame_.spent > 0;
  }
  return false;
}

void SdlRenderer::sweep(const Stage* stage) {
  if (stage) dropSpares();  // the last scene's went unused
  std::unordered_set<std::string> shown;
  if (stage)
    forEachImageFile(const_cast<Stage*>(stage)->root(),
                     [&](const std::string& file, bool) { shown.insert(file); });
  // What the new stage holds comes out of the cache first, so the eviction spares it.
  for (const std::string& file : shown)
    if (auto it = textures_.find(file); it != textures_.end() && it->second.cached) adopt(it);
  for (auto it = textures_.begin(); it != textures_.end();) {
    Entry& e = it->second;
    if (e.building && stage && !shown.count(it->first)) {
      // Left the stage before it was whole.
      dropBuild(e);
      if (lastTexture_ == it) lastTexture_ = textures_.end();
      it = textures_.erase(it);
      continue;
    }
    auto here = it++;
    if (e.cached || !e.line.tex || e.used == draws_) continue;
    bool line = isLineKey(here->first);
    if (!stage && !line) continue;  // images are swept only when the scene changes
    if (!line && shown.count(here->first)) continue;  // hidden for now, still on stage
    release(here);
  }
  evict();
}

void SdlRenderer::release(Textures::iterator it) {
  Entry& e = it->second;
  e.cached = true;
  cache_.push_front(it->first);
  e.slot = cache_.begin();
  cachedBytes_ += e.bytes;
}

void SdlRenderer::evict() {
  while (cachedBytes_ > images_.textureBudget() && !cache_.empty()) {
    auto it = textures_.find(cache_.back());
    cache_.pop_back();
    if (it == textures_.end()) continue;
    cachedBytes_ -= it->second.bytes;
    const bool line = isLineKey(it->first);
    eachTexture(it->second, [&](SDL_Texture* tex) {
      Uint32 format = 0;
      int w = 0, h = 0;
      const bool known = SDL_QueryTexture(tex, &format, nullptr, &w, &h) == 0;
      if (holding_ && !line && known)
        spares_.push_back({tex, w, h, format});
      else
        doom(tex, w, h);
    });
    if (lastTexture_ == it) lastTexture_ = textures_.end();
    textures_.erase(it);
  }
}

SDL_Surface* renderStageToSurface(Stage& stage, AssetImages& images, FontLibrary& fonts) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(Stage::kWidth),
                                     static_cast<int>(Stage::kHeight), 32, SDL_PIXELFORMAT_RGB888);
  if (!surface) return nullptr;
  SDL_Renderer* soft = SDL_CreateSoftwareRenderer(surface);
  if (!soft) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  SDL_SetRenderDrawColor(soft, 0, 0, 0, 255);
  SDL_RenderClear(soft);
  {
    SdlRenderer renderer(soft, images, fonts, false);
    renderer.draw(stage);
    SDL_RenderFlush(soft);
  }
  SDL_DestroyRenderer(soft);
  return surface;
}

bool renderStageToPng(Stage& stage, AssetImages& images, FontLibrary& fonts,
                      const std::string& pngPath) {
  SDL_Surface* surface = renderStageToSurface(stage, images, fonts);
  if (!surface) return false;
  bool ok = IMG_SavePNG(surface, pngPath.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace sk
