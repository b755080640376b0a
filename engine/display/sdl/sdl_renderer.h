// Draws the display list through an SDL_Renderer in logical points (480 x 320): images
// via SDL2_image, text via SDL2_ttf, particle sprites above their group's children, and a
// labelled placeholder for every missing image. Also the off-screen screenshot path.
// What is resident (textures made, held, released, evicted) and whether a frame is held
// is Residency's; this file only draws.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/display/display.h"
#include "engine/display/sdl/residency.h"

namespace sk {

class AssetImages;
class FontLibrary;

class SdlRenderer : private SpriteSink {
 public:
  // The SDL_Renderer must outlive this object, which owns the textures it made on it.
  // preload: the pictures of each new scene are decoded ahead for this renderer (a window's).
  SdlRenderer(SDL_Renderer* renderer, AssetImages& images, FontLibrary& fonts,
              bool preload = true);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Draws the stage over what the target holds; neither clears nor presents. False when,
  // holding, a picture it shows had no texture yet: the frame is incomplete, not to be shown.
  bool draw(Stage& stage);
  // Holding (a window's renderer): a frame is drawn only once every picture it shows is a
  // texture, and textures are made and uploaded within a budget a frame, so a new scene
  // costs no long frame; the window keeps showing its last frame meanwhile. Off (the
  // default), draw() waits for whatever it shows.
  void setHolding(bool on) { residency_.setHolding(on); }
  // From now on, frames with budget to spare each make one throwaway draw of a kind this
  // renderer makes (each blend, both texture layouts, rectangles and triangles), before the
  // frame clears: the driver builds what each needs at its first use, so a later first use
  // costs nothing. The first frames draw what they need themselves; nothing waits for this.
  // Building one can take the driver tens of milliseconds (a cleared shader cache), so it
  // goes in frames that are held, in frames that are shown only once one has been measured
  // quick (the driver had it cached), and, up to kCoveredWarmMs, in frames that end under
  // an opaque cover over the whole canvas (a fade at black), where none of it can show.
  void warmInSpareFrames() { warmAt_ = 0; }
  // A warm-up draw quicker than this leaves a shown frame within its 33 ms.
  static constexpr double kQuickWarmMs = 4;
  // Warming a covered frame stops once this much is spent: the fade's black lasts longer.
  // While the draws are quick, it stops sooner, so the frame stays within its 33 ms.
  static constexpr double kCoveredWarmMs = 200, kCoveredQuickMs = 16;
  // Another bound, e.g. for a driver measured elsewhere.
  void setQuickWarmMs(double ms) { quickWarmMs_ = ms; }
  // Kinds of draw left to warm.
  int warmsLeft() const { return warmAt_ < 0 ? 0 : kWarmSteps - warmAt_; }
  // Starts a frame: makes textures for what the stage shows, within the frame's budget.
  // False when something is not ready yet, so the frame should not be drawn; always true
  // when not holding and once Residency::kMaxHeldFrames of the game's clock were held
  // (draw() then waits). clockFrames: the game's frames this one stands for.
  bool ready(Stage& stage, int clockFrames = 1);
  // After a held frame: whether it waits only for decodes (nothing left to upload), and
  // waiting for one of them to finish, up to timeoutMs.
  bool waitingForDecodes() const { return residency_.waitingForDecodes(); }
  void awaitDecode(double timeoutMs) { residency_.awaitDecode(timeoutMs); }
  // Whether pictures are being decoded on the workers, and waiting until none are.
  bool decoding() const { return residency_.decoding(); }
  void awaitDecodes(double timeoutMs) { residency_.awaitDecodes(timeoutMs); }
  // Another budget, e.g. for a loop whose frames have more time to spare.
  void setBuildBudget(std::size_t pixels) { residency_.setBuildBudget(pixels); }
  // On, an unturned rectangle (or one turned a quarter) is drawn as a copy of a small white
  // texture under its colour: the driver draws it with the kind a picture's copy has, which
  // the pictures make it build anyway, where a fill is a kind of its own (with a cleared
  // shader cache Mesa's software GL builds one in about 80 ms: the splash's black cover in
  // its first frame). Off (the default), rectangles are fills.
  void setFillsAsCopies(bool on) { fillsAsCopies_ = on; }
  // Presents the window black, after a throwaway copy of the kind an opaque picture's draw
  // needs: a window's first present costs the driver a few milliseconds more than later
  // ones, and that kind's first draw as much again (loaded from its shader cache), so the
  // first frame shown, the splash's, pays neither.
  void presentBlank();
  // Draw calls submitted by the last draw().
  int drawCalls() const { return calls_; }
  // False when the renderer cannot blend "screen" and falls back to additive.
  bool screenBlendSupported();
  // On (the default), consecutive sprites of one texture and blend go to SDL in one call;
  // off, one call a sprite. Both draw the same triangles in the same order.
  void setBatching(bool on) { batching_ = on; }

  using TextureStats = Residency::TextureStats;
  TextureStats textureStats() const { return residency_.textureStats(); }
  std::size_t glyphsWarmed() const { return residency_.glyphsWarmed(); }
  bool holds(const std::string& file) const { return residency_.holds(file); }
  const Residency& residency() const { return residency_; }

 private:
  // A rectangle as SDL draws it: centre and size in points, clockwise turn in degrees.
  struct Placement {
    float cx = 0, cy = 0, w = 0, h = 0, angle = 0;
    bool mirrored = false;
  };

  void drawGroup(const Group& g, const Affine& m, float alpha);
  void drawImage(const Image& img, const Affine& parent, float alpha);  // parent: its group's
  void drawText(const Text& t, const Affine& m, float alpha);
  // A run of sprites from an emitter of the group being drawn (spritesM_, spritesAlpha_),
  // added to runs of one texture and blend as vertices; each run is drawn as it ends
  // (endRun), so a run may take in the sprites of several emitters.
  void sprites(const SpriteLook& look, std::span<const SpriteAt> at) override;
  void endRun();
  void drawPlaceholder(const std::string& file, const Affine& m, float w, float h, float alpha,
                       Blend blend, bool labelled);
  // Covers the w x h rectangle centred on local (0, 0) with tex (src part, or all of it), or
  // with the colour alone when tex is null; c modulates the texture.
  void quad(SDL_Texture* tex, const SDL_Rect* src, const Affine& m, float w, float h, Color c,
            Blend blend);
  void put(SDL_Texture* tex, const SDL_Rect* src, const Placement& p, Color c, Blend blend);
  // put() for a placement already known to touch the canvas.
  void putOnCanvas(SDL_Texture* tex, const SDL_Rect* src, const Placement& p, Color c,
                   Blend blend);
  // The w x h rectangle under m; false when m shears it, so it needs triangles.
  static bool place(const Affine& m, float w, float h, Placement& p);
  // The same for object o's w x h rectangle in its parent's space m, without composing
  // the two; false for the cases place() is for.
  static bool placeIn(const Affine& m, const DisplayObject& o, float w, float h, Placement& p);
  // Sets blend, colour and alpha for the next draw; false when nothing would show.
  bool prepare(SDL_Texture* tex, Color c, Blend blend, SDL_Color& col);
  void geometry(SDL_Texture* tex, const SDL_Rect* src, const Affine& m, float w, float h,
                SDL_Color c);
  SDL_BlendMode blendMode(Blend blend);
  // What this draw() has set on the texture it last set anything on, so that a run of
  // draws of one texture (sprites of one picture, a particle batch) calls SDL only for what
  // changes; forgotten at every draw().
  struct TextureState {
    SDL_Texture* tex = nullptr;
    int alpha = -1;  // whether its format has alpha; -1: not asked yet
    bool modeSet = false, colourSet = false, alphaSet = false;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_Color col{};
    // The last draw prepare() settled for it, with every mod taken (so col is what it
    // gave): the next asking the same needs nothing set.
    bool prepared = false;
    Color preparedFor;
    Blend preparedBlend = Blend::Normal;
  };
  TextureState& stateOf(SDL_Texture* tex);
  bool hasAlpha(SDL_Texture* tex);
  void setMods(SDL_Texture* tex, SDL_BlendMode mode, SDL_Color col);
  void renderGeometry(SDL_Texture* tex, const SDL_Vertex* v, int vertices, const int* indices,
                      int count);
  // One throwaway draw of the warm-up's step'th kind, flushed to the driver.
  void warm(int step);
  // Warms the next kind, timed, and lets the warm-up's textures go after the last.
  void warmNext();
  // The white texture a fill of this colour and blend is copied from: opaque, for an
  // opaque fill that covers, as an opaque picture does; with alpha, for the rest. Null when
  // none could be made.
  SDL_Texture* whiteFor(Color c, Blend blend);
  // Whether the placed rectangle lies wholly off the canvas (turned, its widest reach).
  static bool offCanvas(const Placement& p);
  // Whether m puts the w x h rectangle centred on its origin over the whole canvas.
  static bool coversCanvas(const Affine& m, float w, float h);

  // Three blends, two ways to fill; then four shapes of texture (each side a power of two
  // or not), two layouts, three blends and none.
  static constexpr int kWarmFills = 3 * 2, kWarmTextured = 4 * 2 * 4,
                       kWarmSteps = kWarmFills + kWarmTextured;

  SDL_Renderer* r_;
  AssetImages& images_;
  FontLibrary& fonts_;
  Residency residency_;
  SDL_BlendMode screen_;
  int screenOk_ = -1;  // -1 until the renderer has been asked
  // Scratch kept between frames, so a steady frame allocates nothing.
  // The group whose emitters hand over sprites, and the picture they last named.
  Affine spritesM_;
  float spritesAlpha_ = 1;
  const std::string* spriteImage_ = nullptr;
  SDL_Texture* spriteTex_ = nullptr;
  bool spriteReady_ = false;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<const Residency::Line*> textLines_;
  TextureState set_;
  // The run of sprites whose vertices are being written, from vertices_'s start.
  struct Run {
    SDL_Texture* tex = nullptr;
    Blend blend = Blend::Normal;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    int quads = 0;
    bool open = false;
  };
  Run run_;
  bool batching_ = true;
  int calls_ = 0;
  int warmAt_ = -1;  // the next kind to warm; -1: none asked for
  // The draw calls made when an opaque rectangle last covered the canvas in this frame, and
  // its colour: the frame ends covered when no draw came after it.
  int coveredAt_ = -1;
  SDL_Color cover_{0, 0, 0, 255};
  bool warmQuick_ = false;  // the last warm-up draw took under quickWarmMs_
  double quickWarmMs_ = kQuickWarmMs;
  SDL_Texture* warmTex_[kWarmTextured / 4] = {};
  bool fillsAsCopies_ = false;
  SDL_Texture* white_[2] = {};  // opaque, with alpha
};

// Draws the stage with the software renderer onto a black 480 x 320 surface; the caller
// frees it. Null on failure (SDL_GetError says why). Needs no video device.
SDL_Surface* renderStageToSurface(Stage& stage, AssetImages& images, FontLibrary& fonts);
bool renderStageToPng(Stage& stage, AssetImages& images, FontLibrary& fonts,
                      const std::string& pngPath);

}  // namespace sk
