// Residency: the texture table of pictures and text lines, the released cache linked
// through its entries, making textures in bands and pieces within a frame's budget, the
// spares and the queue of textures to free, and the holding of frames, with the warming of
// hidden texts and glyphs in what the budget leaves.
#include "engine/display/sdl/residency.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "engine/display/asset_images.h"
#include "engine/display/font.h"

namespace sk {

namespace {

// A value no Residency of this process has had: a handle kept on an image is trusted only
// while its stamp is the table's.
std::uint64_t freshStamp() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

// Text lines not drawn for this many frames go back to the cache, so a changing counter
// does not pile up lines within one long scene.
constexpr std::uint64_t kLineSweepEvery = 64;
// Textures made per frame, when not holding, from pictures decoded ahead but not shown yet.
constexpr int kReadyPerDraw = 8;
// Rows uploaded at least in one step of a texture being made within the budget.
constexpr int kMinRows = 16;
// Bytes of textures freed a frame while holding (at least one texture).
constexpr std::size_t kDestroyBytesPerFrame = 1u << 20;
// Freeing a texture no frame drew lately costs about 0.2 ms a megabyte here (Mesa's
// software GL, measured over a walkthrough on the heavier art), what some 60 thousand
// pixels made cost: making room for decodes ahead takes its share of a frame's budget at
// that rate.
constexpr std::size_t kFreedBytesPerPixel = 16;
// Textures up to this size are freed at once even while holding.
constexpr std::size_t kFreeAtOnceBytes = 64 * 1024;
// Freeing takes time (the rate above), so frames that are shown leave it to held ones
// unless this much waits.
constexpr std::size_t kDoomedLeftToHeldFrames = 8u << 20;
// Frames between looks for texts not shown yet, to lay them out ahead.
constexpr std::uint64_t kHiddenTextEvery = 8;
// What rendering a text line costs of the budget besides its pixels.
constexpr std::size_t kLineCost = 64 * 1024;
constexpr std::size_t kLinePixelCost = 12;
constexpr float kPlaceholderLabelSize = 10;

bool isLineKey(const std::string& key) { return !key.empty() && key[0] == '\n'; }

std::size_t pixelCount(int w, int h) {
  return static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
}

// What a w x h texture of four bytes a pixel holds.
std::size_t textureBytes(int w, int h) { return pixelCount(w, h) * 4; }

}  // namespace

std::string_view placeholderLabel(const std::string& file) {
  std::size_t slash = file.find_last_of('/');
  std::string_view name(file);
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

template <typename F>
void Residency::eachTexture(const Entry& e, F&& f) {
  if (e.tiles.empty()) {
    if (e.line.tex) f(e.line.tex);
    return;
  }
  for (const Tile& t : e.tiles)
    if (t.tex) f(t.tex);
}

Residency::Residency(SDL_Renderer* renderer, AssetImages& images, FontLibrary& fonts,
                     bool preload)
    : r_(renderer),
      images_(images),
      fonts_(fonts),
      preload_(preload),
      lastTexture_(textures_.end()),
      stamp_(freshStamp()),
      changesSeen_(images.changes()) {
  if (preload_) images_.setPreloader([this](const std::string& file) { return holds(file); });
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r_, &info) == 0)
    maxTexture_ = std::min(info.max_texture_width, info.max_texture_height);
}

Residency::~Residency() {
  if (preload_) images_.setPreloader({});
  dropSpares();
  destroyDoomed(true);
  for (auto& [key, e] : textures_) {
    dropBuild(e);
    eachTexture(e, [](SDL_Texture* t) { SDL_DestroyTexture(t); });
  }
}

bool Residency::holds(const std::string& file) const { return textures_.count(file) != 0; }

Residency::TextureStats Residency::textureStats() const {
  TextureStats st;
  st.made = made_;
  st.reused = reused_;
  st.doomedBytes = doomedBytes();
  st.spareBytes = spareBytes();
  st.aheadBytes = aheadBytes_;
  for (const auto& [key, e] : textures_) {
    if (!e.line.tex) continue;
    (e.cached ? st.cached : st.live) += 1;
    (e.cached ? st.cachedBytes : st.liveBytes) += e.bytes;
  }
  return st;
}

void Residency::beginFrame(Stage& stage) {
  if (hold_.begun) return;
  hold_.begun = true;
  ++frames_;
  frame_ = Frame{};
  float sx = 1, sy = 1;
  SDL_RenderGetScale(r_, &sx, &sy);
  pixelScale_ = std::max(0.25f, std::min(sx, sy));
  finishedSeen_ = images_.finished();
  // The scene on stage at the first frame was made before this renderer could have its
  // pictures decoded ahead: to the renderer it is a new scene.
  if (frames_ == 1 && preload_) images_.sceneChanged(stage.root());
  // Pictures started ahead (a new scene's, or images made since) become textures as their
  // decodes finish; whatever shows must be checked before the frame is drawn.
  if (images_.started() != startedSeen_) {
    startedSeen_ = images_.started();
    std::vector<std::string> wanted = images_.takeWanted();
    pending_.insert(pending_.end(), wanted.begin(), wanted.end());
    hold_.suspect = true;
  }
  // A new scene: what the old one showed is released now, so its textures can be reused.
  if (images_.changes() != changesSeen_) {
    changesSeen_ = images_.changes();
    hold_.suspect = hold_.opening = true;
    sweep(&stage);
  }
}

bool Residency::ready(Stage& stage, int clockFrames) {
  beginFrame(stage);
  frame_.clockFrames = clockFrames;
  if (!hold_.on || !hold_.suspect) return true;
  frame_.checked = true;
  const Group& root = stage.root();
  const bool whole = !(root.visible && root.alpha > 0) || readyGroup(root, root.localTransform());
  // A new scene's first frame may as well wait while its big hidden pictures get their
  // textures: the screen shows nothing of it yet.
  // At launch it shows as soon as it is whole, and the hidden ones wait for later frames.
  if (whole && (frame_.spent == 0 || hold_.launching) &&
      !(hold_.opening && !hold_.launching && makeBigHidden())) {
    hold_.suspect = false;
    hold_.held = 0;
    hold_.hiddenTexts = true;
    return true;
  }
  // A frame that only waits frees what the last scene left, at the budget's rate: a
  // megabyte costs about what a quarter of a million pixels made does.
  if (frame_.spent == 0 && !doomed_.empty()) frame_.spent += destroyDoomed(false) / 4;
  // Made whole in this frame's budget: shown in the next, which has nothing else to do.
  // Meanwhile what the budget leaves goes to texts and pictures not shown yet, which would
  // otherwise be made in frames that are shown.
  if (!hold_.launching && !frame_.budgetSpent) aside([&] {
    prepareHiddenTexts(root, true);
    if (!frame_.budgetSpent) warmGlyphs();
  });
  if (!hold_.launching && !frame_.budgetSpent) makeRoom();
  if (!hold_.launching && !frame_.budgetSpent && !pending_.empty()) makeReady();
  reportHeld();
  if (hold_.held >= kMaxHeldFrames) {
    hold_.forced = true;  // held long enough: this frame waits for what it shows
    frame_.incomplete = frame_.budgetSpent = frame_.waitingDecode = false;
    return true;
  }
  hold_.held += clockFrames;
  hold_.begun = false;
  return false;
}

bool Residency::readyGroup(const Group& g, const Affine& m) {
  bool ok = true;
  for (const ObjectRef& child : g.children()) {
    const DisplayObject& o = *child;
    if (!o.visible || o.alpha <= 0) continue;
    if (o.kind == DisplayObject::Kind::Group) {
      ok = readyGroup(static_cast<const Group&>(o), m * o.localTransform()) && ok;
    } else if (o.kind == DisplayObject::Kind::Image) {
      const auto& img = static_cast<const Image&>(o);
      // At launch a picture waiting off the canvas (the splash's cards) is made in a later
      // frame, from its decode ahead: the draw does not reach it.
      if (hold_.launching && offCanvas(m * o.localTransform(), img.w, img.h)) continue;
      ok = readyImage(img) && ok;
    }
    else if (o.kind == DisplayObject::Kind::Text)
      ok = readyText(static_cast<const Text&>(o)) && ok;
  }
  sprites_.clear();
  reserveOverlays(g.children(), sprites_);
  for (const ObjectRef& child : g.children())
    if (child->visible && child->alpha > 0) child->overlaySprites(sprites_);
  const std::string* last = nullptr;
  for (const Sprite& sp : sprites_) {
    if (!sp.image || sp.image == last) continue;
    last = sp.image;
    ok = image(*sp.image) != nullptr && ok;
  }
  return ok;
}

bool Residency::readyImage(const Image& img) {
  const Entry* e = image(img.file);
  if (!e) return false;
  if (e->line.tex) return true;
  const int px = labelPixels(img.w, img.h);  // a placeholder's label
  return px <= 0 || line(placeholderLabel(img.file), px) || !frame_.incomplete;
}

bool Residency::readyText(const Text& t) {
  const int px = textPixels(t);
  bool ok = true;
  for (const std::string& text : t.lines()) {
    if (text.empty()) continue;
    const bool before = frame_.incomplete;
    frame_.incomplete = false;
    line(text, px);
    ok = !frame_.incomplete && ok;
    frame_.incomplete = before || frame_.incomplete;
  }
  return ok;
}

void Residency::prepareHiddenTexts(const Group& g, bool drawn) {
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

bool Residency::overBudget(std::size_t cost) {
  // The frame's first step always runs, so the making always moves on.
  if (unbudgeted() || frame_.spent == 0 || frame_.spent + cost <= budget_) return false;
  frame_.budgetSpent = true;
  return true;
}

bool Residency::warming(const Text& t) {
  const int px = textPixels(t);
  return px > 0 && glyphs_.pending(t, px);
}

void Residency::warmGlyphs() {
  if (glyphs_.done() || overBudget(kLineCost)) return;
  if (glyphs_.step(fonts_)) hold_.hiddenTexts = true;  // the text that waited is laid out next
  frame_.spent += kLineCost;
}

void Residency::awaitDecode(double timeoutMs) { images_.awaitFinished(finishedSeen_, timeoutMs); }
bool Residency::decoding() const { return images_.decoding(); }
void Residency::awaitDecodes(double timeoutMs) { images_.awaitDecodes(timeoutMs); }

bool Residency::endFrame(Stage& stage) {
  hold_.begun = false;
  const bool complete = !frame_.incomplete;
  // Holding, hidden pictures wait for a frame that made nothing it shows.
  if (!(hold_.on && frame_.checked)) {
    makeRoom();
    if (!pending_.empty()) makeReady();
  }
  if (frames_ % kLineSweepEvery == 0) sweep(nullptr);
  hold_.forced = false;
  if (complete && pending_.empty() && !spares_.empty()) dropSpares();  // all made
  if (!doomed_.empty() && doomedBytes() > kDoomedLeftToHeldFrames) destroyDoomed(false);
  // Texts waiting unseen (a page about to fade in) are laid out and rasterised ahead, in
  // what the budget leaves, after a change and every few frames.
  if (hold_.on && complete && !frame_.checked && !frame_.budgetSpent &&
      (hold_.hiddenTexts || frames_ % kHiddenTextEvery == 0)) {
    // Still unready when the budget ran out: on in the next frame.
    hold_.hiddenTexts = aside([&] { prepareHiddenTexts(stage.root(), true); });
  }
  if (hold_.on && complete && !frame_.checked && !frame_.budgetSpent && !glyphs_.done())
    aside([&] { warmGlyphs(); });
  if (complete) hold_.opening = hold_.launching = false;
  reportHeld();
  if (!complete) {
    // Something appeared that is not ready: this frame is not to be shown, the next checks.
    hold_.suspect = true;
    hold_.held += frame_.clockFrames;
    return false;
  }
  return true;
}

int Residency::labelPixels(float w, float h) const {
  const float size = std::min(kPlaceholderLabelSize, std::fabs(h) * 0.8f);
  if (std::fabs(w) - 4 <= 0 || size < 4) return 0;
  return static_cast<int>(std::lround(size * pixelScale_));
}

int Residency::textPixels(const Text& t) const {
  return static_cast<int>(std::lround(t.size * pixelScale_));
}

Residency::Entry* Residency::image(const std::string& file) {
  const Textures::iterator it = find(file);
  return it == textures_.end() ? nullptr : take(it->first, it->second);
}

Residency::Entry* Residency::image(const Image& img) {
  Image::Resident& known = img.resident;
  if (known.stamp == stamp_) return take(img.file, *static_cast<Entry*>(known.entry));
  const Textures::iterator it = find(img.file);
  if (it == textures_.end()) return nullptr;
  known = {stamp_, &it->second};  // entries stay put as the table grows
  return take(it->first, it->second);
}

Residency::Textures::iterator Residency::find(const std::string& file) {
  // Particles of one type come in runs of the same file.
  Textures::iterator it = lastTexture_;
  if (it != textures_.end() && it->first == file) return it;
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
        return textures_.end();
      }
    }
    // A failure too is kept: it is drawn as a placeholder from now on.
    it = textures_.try_emplace(file).first;
    it->second.building = s;
  }
  lastTexture_ = it;
  return it;
}

Residency::Entry* Residency::take(const std::string& file, Entry& e) {
  adopt(e);
  if (e.building && !build(file, e)) {
    frame_.incomplete = true;
    return nullptr;
  }
  return &e;
}

bool Residency::build(const std::string& file, Entry& e) {
  SDL_Surface* s = e.building;
  const Uint32 format = s->format->format;
  const bool direct = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
  // Holding, a big picture comes in pieces so no frame makes more than one; drawing at
  // once, only one the renderer cannot hold whole is cut.
  const int limit = pieceAbove();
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

int Residency::pieceAbove() const {
  const int whole = hold_.on ? kTileAbove : std::numeric_limits<int>::max();
  return maxTexture_ > 0 ? std::min(whole, maxTexture_) : whole;
}

std::size_t Residency::largestStep(int w, int h) const {
  const int limit = pieceAbove();
  if (w <= limit && h <= limit) return pixelCount(w, h);
  const int step = maxTexture_ > 2 ? std::min(kTile, maxTexture_ - 2) : kTile;
  return pixelCount(std::min(step, w) + 2, std::min(step, h) + 2);  // with its borders
}

void Residency::cut(Entry& e) const {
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

bool Residency::buildPieces(const std::string& file, Entry& e) {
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

bool Residency::built(Entry& e, SDL_Texture* tex, std::size_t bytes) {
  SDL_Surface* s = e.building;
  e.line = {tex, s->w, s->h};
  e.bytes = bytes;
  e.building = nullptr;
  SDL_FreeSurface(s);
  ++made_;
  return true;
}

bool Residency::convertWhole(const std::string& file, Entry& e) {
  SDL_Surface* s = e.building;
  e.building = nullptr;
  makeTexture(e, s);
  if (e.line.tex)
    ++made_;
  else
    images_.reportUnreadable(file, SDL_GetError());
  return true;
}

bool Residency::fill(SDL_Texture*& tex, Uint32 format, int w, int h, const Uint8* pixels,
                       int pitch, int& rowsDone) {
  const std::size_t px = pixelCount(w, h);
  const bool free = unbudgeted();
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

SDL_Texture* Residency::recycle(int w, int h, Uint32 format) {
  for (auto k = spares_.begin(); k != spares_.end(); ++k) {
    if (k->w != w || k->h != h || k->format != format) continue;
    SDL_Texture* tex = k->tex;
    spares_.erase(k);
    ++reused_;
    return tex;
  }
  return nullptr;
}

void Residency::dropSpares() {
  for (const Spare& k : spares_) doom(k.tex, k.w, k.h);
  spares_.clear();
}

void Residency::doom(SDL_Texture* tex, int w, int h) {
  // A small texture (a text line) costs next to nothing to free, and a steady frame that
  // lets one go must not grow the queue.
  if (!hold_.on || textureBytes(w, h) <= kFreeAtOnceBytes) {
    SDL_DestroyTexture(tex);
    return;
  }
  doomed_.push_back({tex, w, h, 0});
}

std::size_t Residency::destroyDoomed(bool all) {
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

std::size_t Residency::bytesOf(const std::vector<Spare>& textures) {
  std::size_t bytes = 0;
  for (const Spare& t : textures) bytes += textureBytes(t.w, t.h);
  return bytes;
}

void Residency::dropBuild(Entry& e) {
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

Residency::Entry& Residency::adopt(Entry& e) {
  e.used = frames_;
  if (e.cached) unlink(e);
  return e;
}

void Residency::unlink(Entry& e) {
  (e.newer ? e.newer->older : newest_) = e.older;
  (e.older ? e.older->newer : oldest_) = e.newer;
  e.newer = e.older = nullptr;
  e.key = nullptr;
  e.cached = false;
  cachedBytes_ -= e.bytes;
}

void Residency::makeTexture(Entry& e, SDL_Surface* s) {
  e.line = {SDL_CreateTextureFromSurface(r_, s), s->w, s->h};
  SDL_FreeSurface(s);
  if (!e.line.tex) return;
  SDL_SetTextureScaleMode(e.line.tex, SDL_ScaleModeLinear);
  e.bytes = textureBytes(e.line.w, e.line.h);
}

const Residency::Line* Residency::line(std::string_view text, int pixelSize) {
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

void Residency::makeReady() {
  // Hidden pictures: they never hold a frame back, and holding, they get what the frame's
  // budget leaves.
  int made = 0;
  aside([&] {
    std::erase_if(pending_, [&](const std::string& file) {
      auto it = textures_.find(file);
      if (it != textures_.end() && !it->second.building) return true;  // drawn meanwhile
      if (hold_.on ? frame_.budgetSpent : made >= kReadyPerDraw) return false;
      if (it == textures_.end() && !images_.decodedAhead(file)) return false;
      ++made;
      Entry* e = image(file);
      // Made for the screen to come: within the budget with the cache until it shows.
      if (e && e->line.tex && !e->ahead && images_.forNextScreen(file)) {
        e->ahead = true;
        aheadBytes_ += e->bytes;
      }
      return e != nullptr;
    });
  });
}

bool Residency::makeBigHidden() {
  for (const std::string& file : pending_) {
    auto it = textures_.find(file);
    std::size_t step = 0;
    if (it == textures_.end()) {
      int w = 0, h = 0;
      // Most pictures fit whole; only the others need their shape (from the header, read
      // once when their image was made).
      if (images_.decodedPixels(file) > budget_ && images_.size(file, w, h)) step = largestStep(w, h);
    } else if (const SDL_Surface* s = it->second.building) {
      const Uint32 f = s->format->format;
      const bool direct = f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888;
      step = direct ? largestStep(s->w, s->h) : 2 * pixelCount(s->w, s->h);
    }
    if (step <= budget_) continue;
    aside([&] { image(file); });
    return frame_.spent > 0;
  }
  return false;
}

void Residency::sweep(const Stage* stage) {
  if (stage) dropSpares();  // the last scene's went unused
  std::unordered_set<std::string> shown;
  if (stage) {
    forEachImageFile(const_cast<Stage*>(stage)->root(),
                     [&](const std::string& file, bool) { shown.insert(file); });
    // Decodes for a screen that has gone are not made into textures.
    std::erase_if(pending_, [&](const std::string& file) { return !shown.count(file); });
  }
  // What the new stage holds comes out of the cache first, so the eviction spares it.
  for (const std::string& file : shown)
    if (auto it = textures_.find(file); it != textures_.end() && it->second.cached) adopt(it);
  if (stage) aheadBytes_ = 0;  // the screen they were made for has come
  for (auto it = textures_.begin(); it != textures_.end();) {
    Entry& e = it->second;
    if (stage) e.ahead = false;
    if (e.building && stage && !shown.count(it->first)) {
      // Left the stage before it was whole.
      dropBuild(e);
      if (lastTexture_ == it) lastTexture_ = textures_.end();
      it = textures_.erase(it);
      stamp_ = freshStamp();
      continue;
    }
    auto here = it++;
    if (e.cached || !e.line.tex || e.used == frames_) continue;
    bool line = isLineKey(here->first);
    if (!stage && !line) continue;  // images are swept only when the scene changes
    if (!line && shown.count(here->first)) continue;  // hidden for now, still on stage
    release(here);
  }
  evict();
}

void Residency::release(Textures::iterator it) {
  Entry& e = it->second;
  e.cached = true;
  e.key = &it->first;  // a node's key stays put while the table grows
  e.newer = nullptr;
  e.older = newest_;
  (newest_ ? newest_->newer : oldest_) = &e;
  newest_ = &e;
  cachedBytes_ += e.bytes;
}

void Residency::evict() {
  const std::size_t budget = images_.textureBudget();
  while (cachedBytes_ > budget && oldest_) evictOldest(hold_.on);
}

void Residency::evictOldest(bool spare) {
  auto it = textures_.find(*oldest_->key);
  unlink(it->second);
  const bool line = isLineKey(it->first);
  eachTexture(it->second, [&](SDL_Texture* tex) {
    Uint32 format = 0;
    int w = 0, h = 0;
    const bool known = SDL_QueryTexture(tex, &format, nullptr, &w, &h) == 0;
    if (spare && !line && known)
      spares_.push_back({tex, w, h, format});
    else if (spare)
      doom(tex, w, h);
    else
      SDL_DestroyTexture(tex);
  });
  if (lastTexture_ == it) lastTexture_ = textures_.end();
  textures_.erase(it);
  stamp_ = freshStamp();
}

void Residency::makeRoom() {
  if (!preload_) return;
  std::size_t need = images_.roomWanted();
  while (need > 0) {
    // What waits to be freed goes first, then the spares, then the least recently released.
    std::vector<Spare>* from = !doomed_.empty() ? &doomed_ : !spares_.empty() ? &spares_ : nullptr;
    if (!from && !oldest_) break;
    const std::size_t bytes = from ? textureBytes(from->front().w, from->front().h) : oldest_->bytes;
    if (overBudget(bytes / kFreedBytesPerPixel)) break;
    if (from) {
      SDL_DestroyTexture(from->front().tex);
      from->erase(from->begin());
    } else {
      evictOldest(false);
    }
    frame_.spent += bytes / kFreedBytesPerPixel;
    need -= std::min(need, bytes);
  }
  reportHeld();
}

std::size_t Residency::heldBeside() const {
  return cachedBytes_ + aheadBytes_ + spareBytes() + doomedBytes();
}

void Residency::reportHeld() {
  if (preload_) images_.setHeldBeside(heldBeside());
}

}  // namespace sk
