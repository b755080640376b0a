// Draws the display list through an SDL_Renderer in logical points (480 x 320): images
// via SDL2_image, text via SDL2_ttf, particle sprites above their group's children, and a
// labelled placeholder for every missing image. Also the off-screen screenshot path.
// Textures live while something on stage shows them, then in a cache of released ones
// held within the budget AssetImages gives, least recently used going first. A window's
// renderer holds a frame back until every picture it shows is a texture, made a little
// each frame.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/display/display.h"

namespace sk {

class AssetImages;
class FontLibrary;

class SdlRenderer {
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
  void setHolding(bool on) { holding_ = on; }
  // One throwaway draw of every kind this renderer makes (each blend, both texture layouts,
  // rectangles and triangles), cleared and presented black: the driver builds what each
  // needs at its first use, at start-up instead of in the first frames.
  void warmUp();
  // Starts a frame: makes textures for what the stage shows, within the frame's budget.
  // False when something is not ready yet, so the frame should not be drawn; always true
  // when not holding and once frames have been held for kMaxHoldMs (draw() then waits).
  bool ready(Stage& stage);
  // After a held frame: whether it waits only for decodes (nothing left to upload), and
  // waiting for one of them to finish, up to timeoutMs.
  bool waitingForDecodes() const { return frame_.waitingDecode && !frame_.budgetSpent; }
  void awaitDecode(double timeoutMs);
  static constexpr double kMaxHoldMs = 250;
  // A picture with a side over kTileAbove pixels (or over the renderer's largest texture)
  // becomes pieces of kTile pixels, each made in its own step.
  static constexpr int kTileAbove = 1024, kTile = 512;
  // Texture pixels created or uploaded a frame while holding, about a millisecond's work
  // here (a frame's first step always runs, so the making always moves on).
  static constexpr std::size_t kBuildPixelsPerFrame = 256 * 1024;
  // Another budget, e.g. for a loop whose frames have more time to spare.
  void setBuildBudget(std::size_t pixels) { budget_ = pixels; }
  // Draw calls submitted by the last draw().
  int drawCalls() const { return calls_; }
  // False when the renderer cannot blend "screen" and falls back to additive.
  bool screenBlendSupported();
  // On (the default), consecutive sprites of one texture and blend go to SDL in one call;
  // off, one call a sprite. Both draw the same triangles in the same order.
  void setBatching(bool on) { batching_ = on; }

  // Textures held, in use or released into the cache, and their memory (4 bytes a pixel).
  struct TextureStats {
    int live = 0, cached = 0;
    std::size_t liveBytes = 0, cachedBytes = 0;
    // Picture textures made so far, and of those how many reused an evicted one.
    std::uint64_t made = 0, reused = 0;
    std::size_t doomedBytes = 0;  // of textures let go and not yet freed
  };
  TextureStats textureStats() const;
  // Glyphs loaded ahead so far, over every text size.
  std::size_t glyphsWarmed() const { return glyphsWarmed_; }
  // Whether a texture of this image file is held (in use or cached).
  bool holds(const std::string& file) const;

 private:
  struct Line {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;  // texture pixels
  };
  // A piece of a picture too big for one texture: the part of the picture it shows and the
  // part copied into its texture (that and a one-pixel border toward each neighbour, so
  // filtering across the seam reads the neighbour's pixels).
  struct Tile {
    SDL_Texture* tex = nullptr;
    SDL_Rect area{}, grab{};
  };
  // A texture of an image file, or of a text line (keyed "\n" + pixel size + "\n" + text).
  struct Entry {
    Line line;
    std::size_t bytes = 0;
    std::uint64_t used = 0;  // the draw that last showed it
    bool cached = false;     // released, waiting in cache_ for reuse or eviction
    bool shapeChecked = false;
    // Being made: the decoded picture, its texture and the rows uploaded so far. It shows
    // only once whole.
    SDL_Surface* building = nullptr;
    SDL_Texture* buildTex = nullptr;
    int rowsDone = 0;
    // A big picture's pieces (line.tex is then the first's, line.w x h the whole picture's),
    // and while building, the piece being made.
    std::vector<Tile> tiles;
    std::size_t tileAt = 0;
    std::list<std::string>::iterator slot;  // in cache_ while cached
  };
  using Textures = std::unordered_map<std::string, Entry>;
  // A rectangle as SDL draws it: centre and size in points, clockwise turn in degrees.
  struct Placement {
    float cx = 0, cy = 0, w = 0, h = 0, angle = 0;
    bool mirrored = false;
  };

  void drawGroup(const Group& g, const Affine& m, float alpha);
  void drawImage(const Image& img, const Affine& m, float alpha);
  void drawText(const Text& t, const Affine& m, float alpha);
  // The sprites collected for one group, in runs of one texture and blend.
  void drawSprites(const Affine& m, float alpha);
  // Writes the sprite's four corners at `out` and returns past them; returns `out` when it
  // would not show. missing: its image could not be loaded, so it shows as its placeholder
  // colour.
  SDL_Vertex* appendSprite(const Sprite& s, const Affine& m, float alpha, bool screen,
                           bool missing, SDL_Vertex* out);
  void drawPlaceholder(const std::string& file, const Affine& m, float w, float h, float alpha,
                       Blend blend, bool labelled);
  // Covers the w x h rectangle centred on local (0, 0) with tex (src part, or all of it), or
  // with the colour alone when tex is null; c modulates the texture.
  void quad(SDL_Texture* tex, const SDL_Rect* src, const Affine& m, float w, float h, Color c,
            Blend blend);
  void put(SDL_Texture* tex, const SDL_Rect* src, const Placement& p, Color c, Blend blend);
  // The w x h rectangle under m; false when m shears it, so it needs triangles.
  static bool place(const Affine& m, float w, float h, Placement& p);
  // Sets blend, colour and alpha for the next draw; false when nothing would show.
  bool prepare(SDL_Texture* tex, Color c, Blend blend, SDL_Color& col);
  void geometry(SDL_Texture* tex, const SDL_Rect* src, const Affine& m, float w, float h,
                SDL_Color c);
  SDL_BlendMode blendMode(Blend blend);
  // Null: missing or unreadable, or (holding) not ready this frame.
  SDL_Texture* imageTexture(const std::string& file);
  // Null while the picture is not ready and the frame may not wait for it (marks the frame
  // incomplete); a missing or unreadable picture has an entry without a texture.
  Entry* imageEntry(const std::string& file);
  // Takes the building entry on within the frame's budget; true once its texture is whole.
  bool build(const std::string& file, Entry& e);
  // Cuts the building picture into pieces of kTile pixels (fewer, where the renderer's
  // largest texture is smaller), each with its border.
  void cut(Entry& e) const;
  // Takes the pieces on, one after another, within the frame's budget; true once all are.
  bool buildPieces(const std::string& file, Entry& e);
  // Makes (or reuses) a w x h texture and fills its rows from rowsDone on, from pixels,
  // within the budget. False while it waits for a later frame, or when no texture could
  // be made (tex stays null and the budget unspent).
  bool fill(SDL_Texture*& tex, Uint32 format, int w, int h, const Uint8* pixels, int pitch,
            int& rowsDone);
  // The building picture made in one go by SDL's own conversion and upload; true.
  bool convertWhole(const std::string& file, Entry& e);
  // The building picture is whole: tex (its first piece's, when in pieces) and its bytes
  // are the entry's, and the decoded surface goes; true.
  bool built(Entry& e, SDL_Texture* tex, std::size_t bytes);
  // Runs work the frame does not show (hidden pictures, texts ahead): whatever it finds
  // unready must not hold the frame. Returns whether it found something unready; the
  // frame's own flags are as before.
  template <typename F>
  bool aside(F&& work) {
    const Frame before = frame_;
    frame_.incomplete = false;
    work();
    const bool unready = frame_.incomplete;
    frame_.incomplete = before.incomplete;
    frame_.waitingDecode = before.waitingDecode;
    frame_.budgetSpent = before.budgetSpent;
    return unready;
  }
  // Every texture the entry holds.
  template <typename F>
  static void eachTexture(const Entry& e, F&& f);
  // An evicted texture of this size and format to upload into instead of making one: what
  // the cache lets go at a scene change is kept as spares until the new scene's pictures
  // are all made, so memory peaks no higher than before the change.
  SDL_Texture* recycle(int w, int h, Uint32 format);
  void dropSpares();
  // Holding, textures to free go to a queue freed a few a frame (else freed at once).
  void doom(SDL_Texture* tex, int w, int h);
  std::size_t destroyDoomed(bool all);  // the bytes freed
  std::size_t doomedBytes() const;
  void dropBuild(Entry& e);
  // Whether this frame may wait for decodes and upload without a budget.
  bool unbounded() const { return !holding_ || forced_; }
  // Whether work of this cost must wait for a later frame (marks the budget spent).
  bool overBudget(std::size_t cost);
  // The images and sprites the group shows, made ready within the budget; false when one
  // is not ready.
  bool readyGroup(const Group& g);
  bool readyImage(const Image& img);  // its texture, or its placeholder's label
  bool readyText(const Text& t);      // its lines' textures
  // The lines of every text under g that is not drawn, within the budget.
  void prepareHiddenTexts(const Group& g, bool drawn);
  // A text size met first in a hidden text has its font's glyphs loaded a few a frame: that
  // text's own first (it waits for them), then the rest, the most used first, for the texts
  // a scene sets only as it shows them.
  bool warming(const Text& t);
  void warmGlyphs();

  // Pixel sizes of a text's lines and of a placeholder's label (0: none fits).
  int textPixels(const Text& t) const;
  int labelPixels(float w, float h) const;
  const Line* lineTexture(std::string_view text, int pixelSize);
  Entry& adopt(Textures::iterator it);  // marks it shown in this draw
  void makeTexture(Entry& e, SDL_Surface* s);
  // Releases what this draw did not show (and, for images, nothing on stage holds), then
  // evicts the least recently released beyond the budget.
  void sweep(const Stage* stage);
  void release(Textures::iterator it);
  void evict();
  // The frame's bookkeeping, once per frame whichever of ready() and draw() comes first:
  // the budget, pictures started ahead, and at a scene change the release of the old one's.
  void beginFrame(Stage& stage);
  // Makes textures of pending pictures whose decode has finished, a few per draw.
  void makeReady();
  // Makes, within the budget, the texture of a pending picture too big for one frame's:
  // making it in frames that are shown would run one over. True when it made some.
  bool makeBigHidden();

  SDL_Renderer* r_;
  AssetImages& images_;
  FontLibrary& fonts_;
  bool preload_;
  Textures textures_;
  Textures::iterator lastTexture_;
  std::list<std::string> cache_;  // released textures' keys, most recently released first
  std::size_t cachedBytes_ = 0;
  std::uint64_t draws_ = 0;
  std::uint64_t changesSeen_ = 0;  // the scene changes AssetImages had counted
  std::string lineKey_;
  std::vector<std::string> pending_;  // decoded ahead for the current scene, no texture yet
  SDL_BlendMode screen_;
  int screenOk_ = -1;      // -1 until the renderer has been asked
  float pixelScale_ = 1;   // output pixels per logical point, so text is rasterised sharp
  // Scratch kept between frames, so a steady frame allocates nothing.
  std::vector<Sprite> sprites_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<const Line*> textLines_;
  bool batching_ = true;
  int calls_ = 0;
  // What one frame has done, set afresh as it begins.
  struct Frame {
    std::size_t spent = 0;     // of the budget
    bool budgetSpent = false;  // something waits for the next frame's budget
    bool incomplete = false;   // a picture or line it shows is not made: not to be shown
    bool waitingDecode = false;  // of those, one waits for its decode
    bool checked = false;      // ready() walked the stage
  };
  Frame frame_;
  bool begun_ = false;
  // Holding: whether the next frame must check what it shows, since when frames are held
  // and whether this one may wait.
  bool holding_ = false;
  bool suspect_ = true;
  bool forced_ = false;
  std::size_t budget_ = kBuildPixelsPerFrame;
  bool hiddenTexts_ = false;  // texts not shown yet are to be laid out ahead
  bool opening_ = false;      // a new scene not shown yet
  struct GlyphWarm {
    float size;         // the layout size, measured at
    int pixels;         // the drawing size, rendered at
    std::string glyphs;  // the first text's own first, then the rest, most used first
    std::size_t own;     // how many are the first text's
    std::size_t next = 0;
  };
  std::vector<GlyphWarm> glyphWarm_;  // every size met, in the order they are warmed
  std::size_t warmAt_ = 0;            // the first not done
  std::size_t glyphsWarmed_ = 0;
  struct Spare {
    SDL_Texture* tex;
    int w, h;
    Uint32 format;
  };
  std::vector<Spare> spares_;
  std::vector<Spare> doomed_;
  int maxTexture_ = 0;  // the renderer's largest texture side; 0: no limit known
  std::uint64_t made_ = 0, reused_ = 0;
  std::uint64_t startedSeen_ = 0;
  std::uint64_t finishedSeen_ = 0;
  double holdSince_ = -1;
};

// Draws the stage with the software renderer onto a black 480 x 320 surface; the caller
// frees it. Null on failure (SDL_GetError says why). Needs no video device.
SDL_Surface* renderStageToSurface(Stage& stage, AssetImages& images, FontLibrary& fonts);
bool renderStageToPng(Stage& stage, AssetImages& images, FontLibrary& fonts,
                      const std::string& pngPath);

}  // namespace sk
