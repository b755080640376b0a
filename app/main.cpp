// The shardkeep executable: reads the flags, builds the game and either opens the
// window or runs a headless script. A wrong flag is one clear line and exit code 2.
#include <CLI/CLI.hpp>
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/runtime/sdl_loop.h"
#include "engine/script/script.h"
#include "engine/store/store.h"
#include "engine/system/config.h"
#include "game/shell/game.h"

namespace fs = std::filesystem;

namespace {

std::string defaultAssets() {
  if (char* base = SDL_GetBasePath()) {
    fs::path p = fs::path(base) / "assets";
    SDL_free(base);
    std::error_code ec;
    if (fs::is_directory(p, ec)) return p.string();
  }
  return fs::current_path().string();
}

std::string defaultDataDir() {
  if (char* pref = SDL_GetPrefPath("Shardkeep", "shardkeep")) {
    std::string s = pref;
    SDL_free(pref);
    return s;
  }
  return fs::current_path().string();
}

std::string freshTempDir() {
  std::string tmpl = (fs::temp_directory_path() / "shardkeep-script-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) return fs::temp_directory_path().string();
  return tmpl;
}

// Writes "KEY VALUE" lines into the store before start-up (test fixtures only).
bool seedProgress(const std::string& file, const std::string& dataDir, sk::Console& console) {
  std::ifstream in(file);
  if (!in) {
    std::cerr << file << ": cannot read the progress file\n";
    return false;
  }
  auto store = sk::Store::open(dataDir, "settings", console);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    std::istringstream ls(line);
    std::string key, value;
    if (!(ls >> key) || key[0] == '#') continue;
    if (!(ls >> value)) {
      std::cerr << file << ":" << n << ": expected KEY VALUE\n";
      return false;
    }
    char* end = nullptr;
    long long num = std::strtoll(value.c_str(), &end, 10);
    if (end && *end == '\0')
      store->set(key, sk::StoreValue(std::int64_t(num)));
    else
      store->set(key, sk::StoreValue(value));
  }
  return store->save();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Shardkeep: a point-and-click adventure"};
  sk::Options opts;
  std::string window, script, progress, assets, dataDir;
  std::int64_t seed = 0;
  app.add_flag("--headless", opts.headless, "run without a window on virtual time");
  app.add_option("--window", window, "window size in pixels, WxH (default 960x640)");
  app.add_flag("--fullscreen", opts.fullscreen, "fill the screen");
  app.add_option("--assets", assets, "folder holding images/ and sounds/");
  app.add_option("--data-dir", dataDir, "folder for the saved game");
  app.add_option("--font", opts.fontPath, "TrueType font file for text");
  app.add_option("--config", opts.configPath, "configuration file");
  app.add_option("--seed", seed, "seed of the random source");
  app.add_option("--sound-length", opts.soundLengthMs, "length in ms of a missing sound")
      ->check(CLI::PositiveNumber);
  app.add_option("--device-model", opts.deviceModel, "device model name, for testing");
  app.add_option("--screen-height", opts.screenHeight, "screen height in pixels, for testing")
      ->check(CLI::PositiveNumber);
  app.add_option("--script", script, "run a script headless (or with --window, in the window) and exit")->check(CLI::ExistingFile);
  app.add_option("--progress", progress, "KEY VALUE lines written into the store first")
      ->check(CLI::ExistingFile);
  CLI11_PARSE(app, argc, argv);

  if (!progress.empty() && script.empty()) {
    std::cerr << "--progress is accepted only with --script\n";
    return 2;
  }
  if (!window.empty()) {
    int w = 0, h = 0;
    char x = 0;
    std::istringstream ws(window);
    if (!(ws >> w >> x >> h) || x != 'x' || w <= 0 || h <= 0 || !ws.eof()) {
      std::cerr << "--window: expected WxH such as 960x640, got " << window << "\n";
      return 2;
    }
    opts.windowW = w, opts.windowH = h;
  }
  if (app.count("--seed")) opts.seed = std::uint64_t(seed), opts.seedGiven = true;
  // A script runs headless, or with --window through the real window on the same clock.
  if (!script.empty()) {
    if (window.empty() || opts.headless) opts.headless = true;
    else opts.virtualClock = true;
  }
  opts.assets = assets.empty() ? defaultAssets() : assets;
  if (dataDir.empty()) dataDir = script.empty() ? defaultDataDir() : freshTempDir();
  opts.dataDir = dataDir;
  if (opts.configPath.empty()) {
    fs::path beside = fs::path(opts.assets) / "shardkeep.ini";
    fs::path source = fs::path(SK_SOURCE_DIR) / "config" / "shardkeep.ini";
    std::error_code ec;
    opts.configPath = fs::exists(beside, ec) ? beside.string() : source.string();
  }

  {
    sk::Console console;
    if (!sk::Config::load(opts.configPath, console)) return 2;  // the line names the fault
  }
  if (!progress.empty()) {
    sk::Console console;
    if (!seedProgress(progress, dataDir, console)) return 2;
  }

  sk::game::Game game(opts);
  game.start();
  if (script.empty()) {
    if (opts.headless) {
      std::cerr << "--headless needs --script\n";
      return 2;
    }
    return game.engine().runWindow();
  }
  sk::ScriptResult r;
  if (opts.virtualClock) {
    sk::ScriptWindow win(opts, game.engine().console());
    r = win.run(game, script);
  } else {
    r = sk::runScript(game, script);
  }
  for (const auto& m : r.messages) std::cout << m << "\n";
  std::cout << r.passed << " passed, " << r.failed << " failed\n";
  return r.failed ? 1 : 0;
}
