// What a renderer holds on its SDL_Renderer: textures of pictures and text lines, made from
// AssetImages' decodes within a budget a frame (in bands of rows, big pictures in pieces),
// the released ones kept within AssetImages' budget and evicted least recently released
// first, and whether a frame must be held until what it shows is made. It draws nothing:
// SdlRenderer asks it for textures as it walks the stage.
#pragma once

#include <SDL.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/display/display.h"
#include "engine/display/sdl/glyph_warmer.h"

namespace sk {

class AssetImages;
class FontLibrary;

// The label a picture's placeholder shows: its file's name without the folders.
std::string_view placeholderLabel(const std::string& file);

class Residency {
 public:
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
    std::uint64_t used = 0;  // the frame that last showed it
    bool cached = false;     // released, waiting in the cache for reuse or eviction
    bool ahead = false;      // made for the screen the change under way brings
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
    // While cached: its neighbours in the cache, newer and older, and its key in the table.
    // Linked through the entries, so releasing and taking back allocate nothing.
    Entry* newer = nullptr;
    Entry* older = nullptr;
    const std::string* key = nullptr;
  };

  // Textures held, in use or released into the cache, and their memory (4 bytes a pixel).
  struct TextureStats {
    int live = 0, cached = 0;
    std::size_t liveBytes = 0, cachedBytes = 0;
    // Picture textures made so far, and of those how many reused an evicted one.
    std::uint64_t made = 0, reused = 0;
    std::size_t doomedBytes = 0;  // of textures let go and not yet freed
    std::size_t spareBytes = 0;   // of evicted textures kept for reuse
    std::size_t aheadBytes = 0;   // of textures made ahead for the next screen
  };

  // Frames of the game's clock (30 a second) held at most before a frame waits for what it
  // shows: a player sees a change within about a quarter of a second, in play and on the
  // window runner alike, whatever the frames took.
  static constexpr int kMaxHeldFrames = 7;
  // A picture with a side over kTileAbove pixels (or over the renderer's largest texture)
  // becomes pieces of kTile pixels, each made in its own step.
  static constexpr int kTileAbove = 1024, kTile = 512;
  // Texture pixels created or uploaded a frame while holding, about a millisecond's work
  // here (a frame's first step always runs, so the making always moves on).
  static constexpr std::size_t kBuildPixelsPerFrame = 256 * 1024;

  // preload: the pictures of each new scene are decoded ahead for this renderer.
  Residency(SDL_Renderer* renderer, AssetImages& images, FontLibrary& fonts, bool preload);
  ~Residency();
  Residency(const Residency&) = delete;
  Residency& operator=(const Residency&) = delete;

  void setHolding(bool on) { hold_.on = on; }
  void setBuildBudget(std::size_t pixels) { budget_ = pixels; }

  // The frame's bookkeeping, once per frame whichever of ready() and the draw comes first:
  // the budget, pictures started ahead, and at a scene change the release of the old one's.
  void beginFrame(Stage& stage);
  // Makes textures for what the stage shows, within the frame's budget. False when
  // something is not ready yet, so the frame should not be drawn; always true when not
  // holding and once kMaxHeldFrames have been held (the draw then waits). clockFrames: the
  // game's frames this one stands for (more than one when a late loop catches up).
  bool ready(Stage& stage, int clockFrames = 1);
  // After the draw: hidden pictures and texts ahead, the line sweep, freeing. False when
  // the frame is incomplete (something it shows had no texture): not to be shown.
  bool endFrame(Stage& stage);

  // A picture's entry, its texture made within the budget. Null while it is not ready and
  // the frame may not wait for it (marks the frame incomplete); a missing or unreadable
  // picture has an entry without a texture.
  Entry* image(const std::string& file);
  // The same for an image on stage, through the entry it was last given while the table has
  // erased none since: no look-up by name, nor a read of the name, for every draw.
  Entry* image(const Image& img);
  // A text line's texture, rendered white at pixelSize; null when not ready or empty.
  const Line* line(std::string_view text, int pixelSize);
  // Pixel sizes of a text's lines and of a placeholder's label (0: none fits).
  int textPixels(const Text& t) const;
  int labelPixels(float w, float h) const;
  float pixelScale() const { return pixelScale_; }

  // After a held frame: whether it waits only for decodes (nothing left to upload), and
  // waiting for one of them to finish, up to timeoutMs.
  bool waitingForDecodes() const { return frame_.waitingDecode && !frame_.budgetSpent; }
  // Holding, whether this frame has made nothing so far and will not wait for what it
  // shows: it has time to spare.
  bool frameIdle() const {
    return hold_.on && !hold_.forced && !hold_.launching && frame_.spent == 0 &&
           !frame_.budgetSpent;
  }
  void awaitDecode(double timeoutMs);
  bool decoding() const;
  void awaitDecodes(double timeoutMs);
  // Whether this frame checked what it shows (a new scene, or pictures new to it).
  bool frameChecked() const { return frame_.checked; }

  TextureStats textureStats() const;
  // Glyphs loaded ahead so far, over every text size.
  std::size_t glyphsWarmed() const { return glyphs_.warmed(); }
  // Whether a texture of this image file is held (in use or cached).
  bool holds(const std::string& file) const;
  // Pictures decoded ahead for the current scene that have no texture yet.
  std::size_t pendingCount() const { return pending_.size(); }

 private:
  using Textures = std::unordered_map<std::string, Entry>;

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
  void makeTexture(Entry& e, SDL_Surface* s);
  void dropBuild(Entry& e);

  // An evicted texture of this size and format to upload into instead of making one: what
  // the cache lets go at a scene change is kept as spares until the new scene's pictures
  // are all made, so memory peaks no higher than before the change.
  SDL_Texture* recycle(int w, int h, Uint32 format);
  void dropSpares();
  // Holding, textures to free go to a queue freed a few a frame (else freed at once).
  void doom(SDL_Texture* tex, int w, int h);
  std::size_t destroyDoomed(bool all);  // the bytes freed
  std::size_t doomedBytes() const { return bytesOf(doomed_); }
  std::size_t spareBytes() const { return bytesOf(spares_); }

  // Whether this frame may wait for decodes and upload without a budget.
  bool unbounded() const { return !hold_.on || hold_.forced; }
  // Whether this frame makes what it shows without a budget.
  bool unbudgeted() const { return unbounded() || hold_.launching; }
  // Whether work of this cost must wait for a later frame (marks the budget spent).
  bool overBudget(std::size_t cost);

  // The images and sprites the group shows, made ready within the budget; false when one
  // is not ready.
  bool readyGroup(const Group& g, const Affine& m);  // m: g's own transform on the canvas
  bool readyImage(const Image& img);  // its texture, or its placeholder's label
  bool readyText(const Text& t);      // its lines' textures
  // The lines of every text under g that is not drawn, within the budget.
  void prepareHiddenTexts(const Group& g, bool drawn);
  // A text size met first in a hidden text has its font's glyphs loaded a few a frame: that
  // text's own first (it waits for them), then the rest, the most used first, for the texts
  // a scene sets only as it shows them.
  bool warming(const Text& t);
  void warmGlyphs();
  // Makes textures of pending pictures whose decode has finished, a few per frame.
  void makeReady();
  // Makes, within the budget, the texture of a pending picture whose single step (making
  // its texture, or its largest piece's) is over a frame's budget: making it in frames
  // that are shown would run one over. True when it made some.
  bool makeBigHidden();
  // The pixels of the largest texture a w x h picture is made as: the whole, or a piece.
  std::size_t largestStep(int w, int h) const;
  // The side over which a picture comes in pieces, while holding.
  int pieceAbove() const;

  Entry& adopt(Textures::iterator it) { return adopt(it->second); }
  Entry& adopt(Entry& e);  // marks it shown in this frame
  // The picture's entry, made if new; end() while its decode is awaited (marks the frame).
  Textures::iterator find(const std::string& file);
  // The found entry, adopted and its texture made within the budget; null while not whole.
  Entry* take(const std::string& file, Entry& e);
  // Releases what this frame did not show (and, for images, nothing on stage holds), then
  // evicts the least recently released beyond the budget.
  void sweep(const Stage* stage);
  void release(Textures::iterator it);
  void unlink(Entry& e);  // out of the cache
  void evict();
  // The least recently released out of the cache: its textures kept as spares, or freed.
  void evictOldest(bool spare);
  // Lets go of what waits to be freed, then spares, then the least recently released, until
  // the decodes ahead that wait for room fit the bound, within the frame's budget.
  void makeRoom();
  // What this renderer holds within the texture budget beside the textures its screen
  // uses: released, made ahead, spare and waiting to be freed. Told to AssetImages.
  std::size_t heldBeside() const;
  void reportHeld();

  SDL_Renderer* r_;
  AssetImages& images_;
  FontLibrary& fonts_;
  bool preload_;
  Textures textures_;
  Textures::iterator lastTexture_;
  // Changes whenever the table erases an entry, so an image's kept entry is checked by one
  // comparison; unique over every Residency of the process, so a handle from a gone one
  // never matches.
  std::uint64_t stamp_;
  // The released cache, newest first: a list linked through the entries.
  Entry* newest_ = nullptr;
  Entry* oldest_ = nullptr;
  std::size_t cachedBytes_ = 0;
  std::size_t aheadBytes_ = 0;  // of textures made ahead for the next screen
  std::uint64_t frames_ = 0;
  std::uint64_t changesSeen_ = 0;  // the scene changes AssetImages had counted
  std::uint64_t startedSeen_ = 0;
  std::uint64_t finishedSeen_ = 0;
  std::string lineKey_;
  std::vector<Sprite> sprites_;  // scratch kept between frames
  std::vector<std::string> pending_;  // decoded ahead for the current scene, no texture yet
  float pixelScale_ = 1;  // output pixels per logical point, so text is rasterised sharp
  std::size_t budget_ = kBuildPixelsPerFrame;
  int maxTexture_ = 0;  // the renderer's largest texture side; 0: no limit known

  // What one frame has done, set afresh as it begins.
  struct Frame {
    std::size_t spent = 0;       // of the budget
    bool budgetSpent = false;    // something waits for the next frame's budget
    bool incomplete = false;     // a picture or line it shows is not made: not to be shown
    bool waitingDecode = false;  // of those, one waits for its decode
    bool checked = false;        // ready() walked the stage
    int clockFrames = 1;         // of the game's clock, as ready() was told
  };
  Frame frame_;
  // Holding, across frames.
  struct Hold {
    bool on = false;           // frames are held until what they show is made
    bool begun = false;        // this frame's bookkeeping is done (ready() came first)
    bool suspect = true;       // the next frame must check what it shows
    bool forced = false;       // held long enough: this frame waits for what it shows
    bool opening = false;      // a new scene not shown yet
    bool hiddenTexts = false;  // texts not shown yet are to be laid out ahead
    // No frame shown yet: nothing on the screen to keep, so what the first shows is made
    // without a budget, and it shows as soon as its decodes are done.
    bool launching = true;
    int held = 0;              // frames of the game's clock held since one was shown
  };
  Hold hold_;

  GlyphWarmer glyphs_;

  struct Spare {
    SDL_Texture* tex;
    int w, h;
    Uint32 format;
  };
  static std::size_t bytesOf(const std::vector<Spare>& textures);
  std::vector<Spare> spares_;
  std::vector<Spare> doomed_;
  std::uint64_t made_ = 0, reused_ = 0;
};

// Whether a box of half-extents rx, ry about (cx, cy) lies wholly off the 480 x 320 canvas.
inline bool offCanvas(float cx, float cy, float rx, float ry) {
  return cx + rx <= 0 || cx - rx >= Stage::kWidth || cy + ry <= 0 || cy - ry >= Stage::kHeight;
}
// The same for the w x h rectangle centred on m's origin.
inline bool offCanvas(const Affine& m, float w, float h) {
  return offCanvas(m.tx, m.ty, (std::fabs(m.a * w) + std::fabs(m.c * h)) / 2,
                   (std::fabs(m.b * w) + std::fabs(m.d * h)) / 2);
}

// Makes room in `out` for every overlay sprite the children may give, counted from what
// their emitters made room for, not from how many live now: the list then never grows
// frame by frame as particles rise to their most.
inline void reserveOverlays(const std::vector<ObjectRef>& children, std::vector<Sprite>& out) {
  std::size_t room = 0;
  for (const ObjectRef& child : children) room += child->overlayRoom();
  if (out.capacity() < room) out.reserve(room);
}

}  // namespace sk
