// Draws the display list through an SDL_Renderer in logical points (480 x 320): images
// via SDL2_image, text via SDL2_ttf, particle sprites above their group's children, and a
// labelled placeholder for every missing image. Also the off-screen screenshot path.
// Textures live while something on stage shows them, then in a cache of released ones
// held within the budget AssetImages gives, least recently used going first.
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

  // Draws the stage over what the target holds; neither clears nor presents.
  void draw(Stage& stage);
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
  };
  TextureStats textureStats() const;
  // Whether a texture of this image file is held (in use or cached).
  bool holds(const std::string& file) const;

 private:
  struct Line {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;  // texture pixels
  };
  // A texture of an image file, or of a text line (keyed "\n" + pixel size + "\n" + text).
  struct Entry {
    Line line;
    std::size_t bytes = 0;
    std::uint64_t used = 0;  // the draw that last showed it
    bool cached = false;     // released, waiting in cache_ for reuse or eviction
    bool shapeChecked = false;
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
  // Adds the sprite's two triangles to the run; false when it would not show. missing: its
  // image could not be loaded, so it shows as its placeholder colour.
  bool appendSprite(const Sprite& s, const Affine& m, float alpha, bool screen, bool missing);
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
  SDL_Texture* imageTexture(const std::string& file);  // null: missing or unreadable
  Entry& imageEntry(const std::string& file);
  const Line* lineTexture(std::string_view text, int pixelSize);
  Entry& adopt(Textures::iterator it);  // marks it shown in this draw
  void makeTexture(Entry& e, SDL_Surface* s);
  // Releases what this draw did not show (and, for images, nothing on stage holds), then
  // evicts the least recently released beyond the budget.
  void sweep(const Stage* stage);
  void release(Textures::iterator it);
  void evict();
  // Makes textures of pending pictures whose decode has finished, a few per draw.
  void makeReady();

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
};

// Draws the stage with the software renderer onto a black 480 x 320 surface; the caller
// frees it. Null on failure (SDL_GetError says why). Needs no video device.
SDL_Surface* renderStageToSurface(Stage& stage, AssetImages& images, FontLibrary& fonts);
bool renderStageToPng(Stage& stage, AssetImages& images, FontLibrary& fonts,
                      const std::string& pngPath);

}  // namespace sk
