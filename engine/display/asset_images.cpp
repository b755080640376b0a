// Image lookup and natural sizes through SDL2_image; needs no window or renderer.
#include "engine/display/asset_images.h"

#include <SDL_image.h>

#include <filesystem>

#include "engine/system/console.h"

namespace sk {

AssetImages::AssetImages(std::string assetsDir, Console& console)
    : dir_(std::move(assetsDir)), console_(console) {}

std::string AssetImages::resolve(const std::string& file) const {
  if (file.empty()) return "";
  std::filesystem::path p = file;
  if (p.is_relative() && !dir_.empty()) p = std::filesystem::path(dir_) / p;
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec) ? p.string() : "";
}

bool AssetImages::size(const std::string& file, int& w, int& h) {
  auto it = sizes_.find(file);
  if (it == sizes_.end()) {
    Natural n;
    std::string path = resolve(file);
    if (path.empty()) {
      reportMissing(file);
    } else if (SDL_Surface* s = IMG_Load(path.c_str())) {
      n = {true, s->w, s->h};
      SDL_FreeSurface(s);
    } else {
      reportUnreadable(file, IMG_GetError());
    }
    it = sizes_.emplace(file, n).first;
  }
  if (!it->second.ok) return false;
  w = it->second.w;
  h = it->second.h;
  return true;
}

void AssetImages::reportMissing(const std::string& file) {
  if (reported_.insert(file).second) console_.line("missing image: " + file);
}

void AssetImages::reportUnreadable(const std::string& file, const std::string& why) {
  if (reported_.insert(file).second) console_.line("unreadable image: " + file + " (" + why + ")");
}

}  // namespace sk
