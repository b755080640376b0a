// standin-art: writes a stand-in art pack, a file for every picture and sound the game
// names, into a folder that --assets then takes. Pictures come at twice the size the game
// draws them (art for a 960 x 640 screen); sounds as one-second tones.
#include <CLI/CLI.hpp>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/display/font.h"
#include "tools/standin_art/census.h"
#include "tools/standin_art/writers.h"
#include "sk_source_dir.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  CLI::App app{"Writes a stand-in art pack for every picture and sound the game names"};
  std::string out;
  sk::standin::CensusPlan plan;
  plan.configPath = (fs::path(SK_SOURCE_DIR) / "config" / "shardkeep.ini").string();
  plan.font = sk::FontLibrary::defaultPath();
  bool noScreens = false;
  int toneMs = 1000;  // the nominal length of a missing sound, so timings stay as without art
  double scale = 2;
  bool heavy = false;
  app.add_option("DIR", out, "folder to write images/ and sounds/ into")->required();
  app.add_option("--script", plan.scripts, "a script to play from a new game, watching what it asks for")
      ->check(CLI::ExistingFile);
  app.add_flag("--no-screens", noScreens, "do not visit every registered screen");
  app.add_option("--tone-ms", toneMs, "length of each sound in ms")->check(CLI::PositiveNumber);
  app.add_option("--scale", scale, "pixels per point of the game's 480 x 320 screen")
      ->check(CLI::PositiveNumber);
  app.add_flag("--heavy", heavy, "store every JPEG at 960 x 640 and small PNGs at 256 x 256");
  app.add_option("--font", plan.font, "TrueType font for the names written on the pictures");
  CLI11_PARSE(app, argc, argv);
  plan.screens = !noScreens;

  sk::standin::Census census = sk::standin::takeCensus(plan);
  for (const auto& f : census.failures) std::cerr << "standin-art: " << f << "\n";

  std::error_code ec;
  fs::create_directories(out, ec);
  if (!TTF_WasInit()) TTF_Init();
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  std::ostringstream list;  // written last, and only for a whole pack: build rules wait on it
  int jpeg = 0, png = 0, failed = 0;
  for (const auto& [file, pic] : census.pictures) {
    const auto [w, h] = sk::standin::storedSize(file, pic.w, pic.h, scale, heavy,
                                                pic.clipFrame);
    std::string why;
    if (!sk::standin::writePicture((fs::path(out) / file).string(), file, w, h, plan.font, why)) {
      std::cerr << "standin-art: " << file << ": " << why << "\n";
      ++failed;
      continue;
    }
    (sk::standin::isJpeg(file) ? jpeg : png) += 1;
    list << file << " " << w << "x" << h << "\n";
  }
  for (const std::string& file : census.sounds) {
    std::string why;
    if (!sk::standin::writeTone((fs::path(out) / file).string(), file, toneMs, why)) {
      std::cerr << "standin-art: " << file << ": " << why << "\n";
      ++failed;
      continue;
    }
    list << file << " " << toneMs << "ms\n";
  }
  for (const std::string& file : census.unscaledFrames)
    std::cout << "standin-art: clip frame " << file << " is drawn at its file's own size\n";
  std::cout << "standin-art: " << census.pictures.size() << " pictures (" << jpeg << " JPEG, "
            << png << " PNG) and " << census.sounds.size() << " sounds in " << out << "\n";
  if (failed || !census.failures.empty()) return 1;
  std::ofstream(fs::path(out) / "standin-art.txt") << list.str();
  return 0;
}
