// SdlRenderer: a depth-first walk of the stage composing each object's transform and
// alpha, then one SDL draw call per image, rectangle and text line, and one per run of
// sprites sharing a texture and blend, with the textures Residency gives. Transforms
// without shear go through SDL_RenderCopyExF; anything else, and every sprite, becomes two
// triangles.
#include "engine/display/sdl/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>

#include "engine/display/asset_images.h"
#include "engine/display/font.h"

namespace sk {

namespace {

constexpr float kPi = 3.14159265358979f;

// Rounds half up, as lround does for these non-negative values, without a library call: it
// runs four times for every sprite.
Uint8 toByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); }

Affine translate(float x, float y) { return Affine{1, 0, 0, 1, x, y}; }

// Asks for an object's memory ahead of its use, up to an image's size (what the drawing of
// an image reads lies at both its ends).
void prefetchObject(const DisplayObject* o) {
  const char* p = reinterpret_cast<const char*>(o);
  for (std::size_t at = 0; at < sizeof(Image); at += 64) __builtin_prefetch(p + at);
  __builtin_prefetch(p + sizeof(Image) - 1);
}

bool nearZero(float v, float scale) { return std::fabs(v) <= 1e-4f * scale; }

// A stable colour per file name, mid-bright so that the white label stays readable.
Color placeholderColor(const std::string& file) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : file) h = (h ^ c) * 16777619u;
  auto channel = [&](int shift) { return (64 + ((h >> shift) & 0x7F)) / 255.f; };
  return {channel(0), channel(8), channel(16), 1};
}

// A white texture of at most 5 x 4 pixels, filtered as pictures are; null when none could
// be made.
SDL_Texture* whiteTexture(SDL_Renderer* r, Uint32 format, int w, int h) {
  SDL_Texture* t = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  Uint32 white[5 * 4];
  std::fill(std::begin(white), std::end(white), 0xFFFFFFFFu);
  SDL_UpdateTexture(t, nullptr, white, w * 4);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

// Inline: every sprite's colour goes through it, and a call costs as much as the work.
[[gnu::always_inline]] inline SDL_Color toColor(Color c) {
  return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, AssetImages& images, FontLibrary& fonts,
                         bool preload)
    : r_(renderer),
      images_(images),
      fonts_(fonts),
      residency_(renderer, images, fonts, preload),
      // Screen: dst + src - src * dst, i.e. src * 1 + dst * (1 - src); the source's own
      // alpha scales it, the mod alpha is folded into its colour in prepare().
      screen_(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA,
                                         SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
                                         SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                         SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD)) {}

bool SdlRenderer::draw(Stage& stage) {
  residency_.beginFrame(stage);
  calls_ = 0;
  coveredAt_ = -1;
  // Between draws, warm-up draws set mods, and a texture freed may come back at its address.
  set_ = {};
  const Group& root = stage.root();
  if (root.visible && root.alpha > 0) drawGroup(root, root.localTransform(), root.alpha);
  const bool whole = residency_.endFrame(stage);
  // A cold shader cache makes each kind's first draw cost the driver tens of milliseconds;
  // under a cover they cost the player nothing to see, so they go there, then the cover
  // again over them. Not in a frame that checks a new scene: its first frame stays quick.
  if (whole && coveredAt_ == calls_ && warmAt_ >= 0 && !residency_.frameChecked()) {
    // Quick draws (the driver's cache has them) keep the frame within its 33 ms; slow ones
    // make a long frame anyway, which the cover hides.
    const auto t0 = std::chrono::steady_clock::now();
    double spent = 0;
    do {
      warmNext();
      spent = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    } while (warmAt_ >= 0 && spent < (warmQuick_ ? kCoveredQuickMs : kCoveredWarmMs));
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, cover_.r, cover_.g, cover_.b, cover_.a);
    SDL_RenderFillRect(r_, nullptr);
  }
  return whole;
}

void SdlRenderer::presentBlank() {
  if (SDL_Texture* t = whiteFor({1, 1, 1, 1}, Blend::Normal)) {
    const SDL_FRect dst{0, 0, 8, 8};
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(r_, t, nullptr, &dst);
  }
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
  SDL_RenderPresent(r_);
}

bool SdlRenderer::offCanvas(const Placement& p) {
  // A turn at most widens it by the other side.
  const float rx = p.angle == 0 ? p.w / 2 : (p.w + p.h) / 2, ry = p.angle == 0 ? p.h / 2 : rx;
  return sk::offCanvas(p.cx, p.cy, rx, ry);
}

bool SdlRenderer::coversCanvas(const Affine& m, float w, float h) {
  if (m.b != 0 || m.c != 0) return false;  // turned: not worth the corners
  const float hw = std::fabs(m.a * w) / 2, hh = std::fabs(m.d * h) / 2;
  return m.tx - hw <= 0 && m.tx + hw >= Stage::kWidth && m.ty - hh <= 0 &&
         m.ty + hh >= Stage::kHeight;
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

SdlRenderer::~SdlRenderer() {
  for (SDL_Texture* t : warmTex_)
    if (t) SDL_DestroyTexture(t);
  for (SDL_Texture* t : white_)
    if (t) SDL_DestroyTexture(t);
}

SDL_Texture* SdlRenderer::whiteFor(Color c, Blend blend) {
  const bool opaque = c.a >= 1 && blend == Blend::Normal;
  SDL_Texture*& t = white_[opaque ? 0 : 1];
  // Sides not powers of two, as most pictures have: the driver builds those apart.
  if (!t) t = whiteTexture(r_, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888, 5, 3);
  return t;
}

bool SdlRenderer::ready(Stage& stage, int clockFrames) {
  const bool ok = residency_.ready(stage, clockFrames);
  // Drawn before the frame clears, so nothing of it shows; one a frame.
  if (warmAt_ >= 0 && residency_.frameIdle() && (!ok || warmQuick_)) warmNext();
  return ok;
}

void SdlRenderer::warmNext() {
  const auto t0 = std::chrono::steady_clock::now();
  warm(warmAt_);
  warmQuick_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                   .count() < quickWarmMs_;
  if (++warmAt_ >= kWarmSteps) {
    for (SDL_Texture*& t : warmTex_) {
      if (t) SDL_DestroyTexture(t);
      t = nullptr;
    }
    warmAt_ = -1;
  }
}

void SdlRenderer::warm(int step) {
  static constexpr Blend kBlends[] = {Blend::Normal, Blend::Add, Blend::Screen};
  const SDL_FRect dst{0, 0, 8, 8};
  const SDL_Vertex v[3] = {{{0, 0}, {255, 255, 255, 128}, {0, 0}},
                           {{8, 0}, {255, 255, 255, 128}, {1, 0}},
                           {{0, 8}, {255, 255, 255, 128}, {0, 1}}};
  if (step < kWarmFills) {
    SDL_SetRenderDrawBlendMode(r_, blendMode(kBlends[step / 2]));
    SDL_SetRenderDrawColor(r_, 255, 255, 255, 128);
    if (step % 2 == 0)
      SDL_RenderFillRectF(r_, &dst);
    else
      SDL_RenderGeometry(r_, nullptr, v, 3, nullptr, 0);
    SDL_RenderFlush(r_);
    return;
  }
  // Most pictures first: sides not powers of two, which the driver builds apart.
  static constexpr int kSides[4][2] = {{5, 3}, {4, 4}, {4, 3}, {5, 4}};
  step -= kWarmFills;
  const int shape = step / 8, layout = step / 4 % 2, mode = step % 4;
  SDL_Texture*& t = warmTex_[step / 4];
  if (!t) t = whiteTexture(r_, layout == 0 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888,
                          kSides[shape][0], kSides[shape][1]);
  if (!t) return;
  SDL_SetTextureBlendMode(t, mode == 3 ? SDL_BLENDMODE_NONE : blendMode(kBlends[mode]));
  SDL_SetTextureAlphaMod(t, 128);
  // Pictures go through copies, turned ones too, and sprites through triangles: the same
  // kind to the driver, each cheap once one of them is built.
  SDL_RenderCopyF(r_, t, nullptr, &dst);
  SDL_RenderCopyExF(r_, t, nullptr, &dst, 30, nullptr, SDL_FLIP_VERTICAL);
  SDL_RenderGeometry(r_, t, v, 3, nullptr, 0);
  SDL_RenderFlush(r_);
}



void SdlRenderer::drawGroup(const Group& g, const Affine& m, float alpha) {
  const auto& children = g.children();
  bool emitters = false;
  const std::size_t n = children.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Each object lies where it was allocated, and the little drawing one asks leaves the
    // processor waiting on its memory: the memory of those two ahead is asked for now.
    if (i + 2 < n) prefetchObject(children[i + 2].get());
    const DisplayObject& o = *children[i];
    if (!o.visible || o.alpha <= 0) continue;
    const float ca = alpha * o.alpha;
    switch (o.kind) {
      case DisplayObject::Kind::Group:
        drawGroup(static_cast<const Group&>(o), m * o.localTransform(), ca);
        break;
      case DisplayObject::Kind::Image: drawImage(static_cast<const Image&>(o), m, ca); break;
      case DisplayObject::Kind::Rect: {
        const auto& rect = static_cast<const Rect&>(o);
        Color c = rect.fill;
        c.a *= ca;
        const Affine cm = m * o.localTransform();
        quad(nullptr, nullptr, cm, rect.w, rect.h, c, rect.blend);
        if (c.a >= 1 && rect.blend == Blend::Normal && coversCanvas(cm, rect.w, rect.h))
          coveredAt_ = calls_, cover_ = toColor(c);
        break;
      }
      case DisplayObject::Kind::Text:
        drawText(static_cast<const Text&>(o), m * o.localTransform(), ca);
        break;
      case DisplayObject::Kind::Emitter: emitters = true; break;  // draws only its sprites
    }
  }
  // Particles sit above everything the group holds, in the group's own space. Only emitters
  // give overlay sprites, so a group without one asks none of its children.
  if (!emitters) return;
  // Each emitter's sprites become vertices as it hands them over; runs of one texture and
  // blend carry on from one emitter to the next. Vertices follow the room the emitters
  // made, not how many live now, so a steady frame never grows them.
  std::size_t room = 0;
  for (const ObjectRef& child : children) room += child->overlayRoom();
  if (vertices_.capacity() < 4 * room) vertices_.reserve(4 * room);
  if (indices_.capacity() < 6 * room) indices_.reserve(6 * room);
  spritesM_ = m;
  spritesAlpha_ = alpha;
  spriteImage_ = nullptr;
  for (const ObjectRef& child : children)
    if (child->visible && child->alpha > 0) child->overlaySprites(static_cast<SpriteSink&>(*this));
  if (run_.open) endRun();
}

bool SdlRenderer::placeIn(const Affine& m, const DisplayObject& o, float w, float h,
                          Placement& p) {
  // The usual case: a parent space only moved and scaled alike on both axes, a child not
  // mirrored. Its turn is then SDL's angle as it stands: no sine and cosine to compose the
  // transform, nor an atan2 to take the angle back out of it.
  if (m.b != 0 || m.c != 0 || m.a != m.d || !(o.xScale > 0) || !(o.yScale > 0)) return false;
  const float kx = m.a * o.xScale, ky = m.a * o.yScale;
  if (!(kx > 1e-6f) || !(ky > 1e-6f) || kx * ky <= 1e-9f) return false;
  // Within half a turn the remainder is the angle itself, without the division.
  const float angle = std::fabs(o.rotation) <= 180 ? o.rotation : std::remainder(o.rotation, 360.f);
  p = {m.a * o.x + m.tx, m.a * o.y + m.ty, std::fabs(w) * kx, std::fabs(h) * ky, angle, false};
  return true;
}

void SdlRenderer::drawImage(const Image& img, const Affine& parent, float alpha) {
  Placement p;
  const bool placed = placeIn(parent, img, img.w, img.h, p);
  // Nothing of it shows: its texture is not asked for, so it is made in a frame that shows
  // it (from its decode ahead, in a window), and does not hold this one.
  if (placed && offCanvas(p)) return;
  Residency::Entry* e = residency_.image(img);
  if (!e) return;  // not ready: the frame will not be shown
  SDL_Texture* tex = e->line.tex;
  if (tex && !e->shapeChecked) {
    e->shapeChecked = true;
    images_.reportAspect(img.file, e->line.w, e->line.h, img.w, img.h);
  }
  if (tex && e->tiles.empty() && placed) {
    putOnCanvas(tex, nullptr, p, Color{1, 1, 1, alpha}, img.blend);
    return;
  }
  const Affine m = parent * img.localTransform();
  if (tex) {
    if (e->tiles.empty()) {
      quad(tex, nullptr, m, img.w, img.h, Color{1, 1, 1, alpha}, img.blend);
      return;
    }
    // Each piece where it lies in the picture, in the image's own points.
    const float kx = img.w / static_cast<float>(e->line.w), ky = img.h / static_cast<float>(e->line.h);
    for (const Residency::Tile& t : e->tiles) {
      const SDL_Rect src{t.area.x - t.grab.x, t.area.y - t.grab.y, t.area.w, t.area.h};
      const float cx = (static_cast<float>(t.area.x) + static_cast<float>(t.area.w) / 2) * kx - img.w / 2;
      const float cy = (static_cast<float>(t.area.y) + static_cast<float>(t.area.h) / 2) * ky - img.h / 2;
      quad(t.tex, &src, m * translate(cx, cy), static_cast<float>(t.area.w) * kx,
           static_cast<float>(t.area.h) * ky, Color{1, 1, 1, alpha}, img.blend);
    }
  } else
    drawPlaceholder(img.file, m, img.w, img.h, alpha, img.blend, true);
}

[[gnu::hot]] void SdlRenderer::sprites(const SpriteLook& look, std::span<const SpriteAt> at) {
  // Sprites of one type share the very name, so a picture is looked up once a run of them.
  SDL_Texture* tex = nullptr;
  if (look.image) {
    if (look.image != spriteImage_) {
      spriteImage_ = look.image;
      Residency::Entry* e = residency_.image(*look.image);
      spriteReady_ = e != nullptr;
      spriteTex_ = e ? e->line.tex : nullptr;
    }
    if (!spriteReady_) return;  // not ready: the frame will not be shown
    tex = spriteTex_;
  }
  // A missing image joins plain squares: both are untextured, each vertex has its colour.
  if (run_.open && (look.blend != run_.blend || tex != run_.tex)) endRun();
  const Run open{tex, look.blend, blendMode(look.blend), 0, true};
  if (!run_.open) run_ = open;
  // A missing image shows as its file's colour; hundreds of labels would only hide the scene.
  const Color tint = look.image && !tex ? placeholderColor(*look.image) : look.tint;
  const bool screen = run_.mode == screen_;
  const SDL_Color bytes = toColor(tint);  // all but the alpha, when not screened
  // Grown only, so no frame spends time clearing what it is about to write.
  const std::size_t most = 4 * (static_cast<std::size_t>(run_.quads) + at.size());
  if (vertices_.size() < most) vertices_.resize(std::max(most, vertices_.capacity()));
  const Affine& m = spritesM_;
  for (const SpriteAt& s : at) {
    Color c = tint;
    c.a = s.alpha * spritesAlpha_;
    if (c.a <= 0 || s.w == 0 || s.h == 0) continue;
    if (!batching_ && run_.quads > 0) endRun(), run_ = open;  // one call a sprite
    SDL_Color col = bytes;
    if (screen) {
      col = toColor({c.r * c.a, c.g * c.a, c.b * c.a, 1});  // as prepare() folds it
    } else {
      col.a = toByte(c.a);
    }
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
    SDL_Vertex* out = vertices_.data() + 4 * static_cast<std::size_t>(run_.quads);
    out[0] = {{x - ax - bx, y - ay - by}, col, {0, 0}};
    out[1] = {{x + ax - bx, y + ay - by}, col, {1, 0}};
    out[2] = {{x + ax + bx, y + ay + by}, col, {1, 1}};
    out[3] = {{x - ax + bx, y - ay + by}, col, {0, 1}};
    ++run_.quads;
  }
}

[[gnu::hot]] void SdlRenderer::endRun() {
  run_.open = false;
  const int quads = run_.quads;
  if (quads == 0) return;
  // Every quad's corners in the same order, so one index list serves every batch.
  while (indices_.size() < 6 * static_cast<std::size_t>(quads)) {
    const int base = static_cast<int>(indices_.size() / 6) * 4;
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
  }
  if (run_.tex) {
    // The colour is in the vertices; a mod left by an image draw must not tint them.
    setMods(run_.tex, run_.mode, SDL_Color{255, 255, 255, 255});
  } else {
    SDL_SetRenderDrawBlendMode(r_, run_.mode);
  }
  renderGeometry(run_.tex, vertices_.data(), 4 * quads, indices_.data(), 6 * quads);
  ++calls_;
}

void SdlRenderer::drawPlaceholder(const std::string& file, const Affine& m, float w, float h,
                                  float alpha, Blend blend, bool labelled) {
  Color c = placeholderColor(file);
  c.a = alpha;
  quad(nullptr, nullptr, m, w, h, c, blend);
  if (!labelled) return;
  // The label is cropped to the rectangle in the image's own space, so it turns with it.
  float room = std::fabs(w) - 4, roomH = std::fabs(h);
  const int px = residency_.labelPixels(w, h);
  if (px <= 0) return;
  const Residency::Line* line = residency_.line(placeholderLabel(file), px);
  if (!line) return;
  float lw = std::min(line->w / residency_.pixelScale(), room);
  float lh = std::min(line->h / residency_.pixelScale(), roomH);
  SDL_Rect src{0, 0, std::max(1, static_cast<int>(lw * residency_.pixelScale())),
               std::max(1, static_cast<int>(lh * residency_.pixelScale()))};
  quad(line->tex, &src, m, lw, lh, Color{1, 1, 1, alpha}, blend);
}


void SdlRenderer::drawText(const Text& t, const Affine& m, float alpha) {
  const std::vector<std::string>& lines = t.lines();
  const int px = residency_.textPixels(t);
  float lineH = fonts_.lineHeight(t.size);
  std::vector<const Residency::Line*>& drawn = textLines_;
  drawn.clear();
  float widest = 0;
  for (const std::string& text : lines) {
    const Residency::Line* line = text.empty() ? nullptr : residency_.line(text, px);
    drawn.push_back(line);
    if (line) widest = std::max(widest, line->w / residency_.pixelScale());
  }
  // A box is laid out from its top left; a free text is as wide as its widest line.
  float boxW = t.boxW > 0 ? t.boxW : widest;
  float boxH = t.boxW > 0 && t.boxH > 0 ? t.boxH : lineH * static_cast<float>(lines.size());
  Color c = t.color;
  c.a *= alpha;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const Residency::Line* line = drawn[i];
    if (!line) continue;
    float lw = line->w / residency_.pixelScale(), lh = line->h / residency_.pixelScale();
    float left = -boxW / 2;
    if (t.align == Text::Align::Center) left = -lw / 2;
    if (t.align == Text::Align::Right) left = boxW / 2 - lw;
    float top = -boxH / 2 + lineH * static_cast<float>(i);
    quad(line->tex, nullptr, m * translate(left + lw / 2, top + lh / 2), lw, lh, c, t.blend);
  }
}

bool SdlRenderer::place(const Affine& m, float w, float h, Placement& p) {
  // Unturned (most images): the same figures as below, without the hypot and atan2.
  if (m.b == 0 && m.c == 0 && m.a > 1e-6f && std::fabs(m.a * m.d) > 1e-9f) {
    p = {m.tx, m.ty, std::fabs(w) * m.a, std::fabs(h) * std::fabs(m.d), 0, m.d < 0};
    return true;
  }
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
  // Runs of pictures drawn alike (a scene's props, a row of slots) ask the same again.
  TextureState* known = tex ? &stateOf(tex) : nullptr;
  if (known && known->prepared && known->preparedBlend == blend && known->preparedFor == c) {
    col = known->col;
    ++calls_;
    return true;
  }
  const Color asked = c;
  SDL_BlendMode mode = blendMode(blend);
  // An opaque texture drawn whole over what is below needs no blending, which the GPU
  // (or the software rasteriser) would otherwise do for every pixel.
  if (tex && mode == SDL_BLENDMODE_BLEND && c.a >= 1 && !hasAlpha(tex)) mode = SDL_BLENDMODE_NONE;
  if (mode == screen_) {
    // The factors cannot see the modulating alpha, so it is folded into the colour.
    c = {c.r * c.a, c.g * c.a, c.b * c.a, 1};
  }
  col = toColor(c);
  if (tex) {
    setMods(tex, mode, col);
    // Only when every setter took, so that one refused is tried again next time.
    known->prepared = known->modeSet && known->colourSet && known->alphaSet;
    known->preparedFor = asked, known->preparedBlend = blend;
  } else {
    SDL_SetRenderDrawBlendMode(r_, mode);
    SDL_SetRenderDrawColor(r_, col.r, col.g, col.b, col.a);
  }
  ++calls_;
  return true;
}

SdlRenderer::TextureState& SdlRenderer::stateOf(SDL_Texture* tex) {
  if (set_.tex != tex) set_ = {tex};
  return set_;
}

bool SdlRenderer::hasAlpha(SDL_Texture* tex) {
  TextureState& s = stateOf(tex);
  if (s.alpha < 0) {
    Uint32 format = 0;
    s.alpha = SDL_QueryTexture(tex, &format, nullptr, nullptr, nullptr) != 0 ||
              SDL_ISPIXELFORMAT_ALPHA(format);
  }
  return s.alpha == 1;
}

void SdlRenderer::setMods(SDL_Texture* tex, SDL_BlendMode mode, SDL_Color col) {
  TextureState& s = stateOf(tex);
  s.prepared = false;  // whatever prepare() settled may be set otherwise now
  // Only what a setter took is remembered, so a refused one is tried again.
  if (!s.modeSet || s.mode != mode) {
    s.modeSet = SDL_SetTextureBlendMode(tex, mode) == 0;
    s.mode = mode;
  }
  if (!s.colourSet || s.col.r != col.r || s.col.g != col.g || s.col.b != col.b) {
    s.colourSet = SDL_SetTextureColorMod(tex, col.r, col.g, col.b) == 0;
    s.col.r = col.r, s.col.g = col.g, s.col.b = col.b;
  }
  if (!s.alphaSet || s.col.a != col.a) {
    s.alphaSet = SDL_SetTextureAlphaMod(tex, col.a) == 0;
    s.col.a = col.a;
  }
}

void SdlRenderer::renderGeometry(SDL_Texture* tex, const SDL_Vertex* v, int vertices,
                                 const int* indices, int count) {
  SDL_RenderGeometry(r_, tex, v, vertices, indices, count);
  // The software renderer draws a rectangle of triangles as a copy, through the texture's
  // own mods: after it, what the texture holds is not known.
  if (tex && set_.tex == tex) set_ = {};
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
  // Wholly off the canvas nothing shows, but the driver would still build the draw's kind
  // (at launch the splash's cards wait off-screen).
  if (!offCanvas(p)) putOnCanvas(tex, src, p, c, blend);
}

void SdlRenderer::putOnCanvas(SDL_Texture* tex, const SDL_Rect* src, const Placement& p, Color c,
                              Blend blend) {
  // A quarter turn of a uniform colour is the same rectangle, copied turned.
  if (!tex && fillsAsCopies_ && std::fabs(p.angle - std::round(p.angle / 90) * 90) <= 1e-3f)
    tex = whiteFor(c, blend);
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
  renderGeometry(tex, v, 4, kIndices, 6);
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
