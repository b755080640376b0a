// The shardkeep executable: reads and checks every flag, then the configuration, the
// display and the data folder's lock, and only then opens the window (building the game
// while its renderer is made) or builds the game and runs a script. A wrong flag or value
// is one line and exit code 2; a display, a temporary folder or a data folder that cannot
// be had (or whose saved game cannot be read) is one line and 1.
#include <CLI/CLI.hpp>
#include <SDL.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <optional>
#include <sstream>

#include "engine/runtime/gl_preload.h"
#include "engine/runtime/sdl_loop.h"
#include "engine/script/script.h"
#include "engine/store/data_lock.h"
#include "engine/store/store.h"
#include "engine/system/config.h"
#include "engine/system/console.h"
#include "game/shell/game.h"
#include "sk_source_dir.h"
#include "sk_version.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFlagError = 2;
constexpr int kCannotRun = 1;

// The accepted ranges, in plain numbers: a missing sound lasts at most a minute, and a
// window or screen is at most 16384 pixels a side (SDL's own texture limit).
constexpr std::int64_t kMaxSoundLengthMs = 60000;
constexpr std::int64_t kMaxPixels = 16384;
constexpr std::size_t kMaxDeviceModel = 64;

// What the flags ask for, once every one of them has been checked.
struct Launch {
  sk::Options opts;
  std::string script, progress;
  std::vector<std::pair<std::string, sk::StoreValue>> progressKeys;
};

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

// A fresh private folder for a script's store; never a shared one in its place.
std::optional<std::string> freshTempDir() {
  const char* env = std::getenv("TMPDIR");
  std::string base = env && *env ? env : "/tmp";
  std::string tmpl = (fs::path(base) / "shardkeep-script-XXXXXX").string();
  if (mkdtemp(tmpl.data())) return tmpl;
  std::cerr << "--script: cannot make a data folder in " << base
            << (env && *env ? " (TMPDIR)" : "") << ": " << std::strerror(errno)
            << "; set TMPDIR to a folder that exists or give --data-dir\n";
  return std::nullopt;
}

// "Shardkeep 1.8", and the commit it was built from when built from a checkout.
std::string versionLine() {
  std::string line = std::string("Shardkeep ") + SK_VERSION;
  if (*SK_DESCRIBE) line += std::string(" (") + SK_DESCRIBE + ")";
  return line;
}

// One line, naming the flag: the checks below all end here.
int refuse(const std::string& flag, const std::string& why) {
  std::cerr << flag << ": " << why << "\n";
  return kFlagError;
}

template <class T>
bool wholeNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

// A whole number from lo to hi, or one line naming the flag and the range.
std::optional<int> number(const std::string& flag, const std::string& text, std::int64_t lo,
                          std::int64_t hi, std::int64_t& out) {
  if (wholeNumber(text, out) && out >= lo && out <= hi) return std::nullopt;
  return refuse(flag, "expected a whole number from " + std::to_string(lo) + " to " +
                          std::to_string(hi) + ", got '" + sk::excerpt(text) + "'");
}

// Checked without opening it: a script may be a pipe that another program writes.
std::optional<int> existingFile(const std::string& flag, const std::string& path) {
  std::error_code ec;
  if (fs::exists(path, ec) && !fs::is_directory(path, ec) && ::access(path.c_str(), R_OK) == 0)
    return std::nullopt;
  return refuse(flag, "no readable file named '" + sk::excerpt(path) + "'");
}

// Reads the "KEY VALUE" lines of a --progress file: whole numbers as numbers, the rest
// as texts.
std::optional<int> readProgress(const std::string& file, std::vector<std::pair<std::string, sk::StoreValue>>& out) {
  std::ifstream in(file);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    std::istringstream ls(line);
    std::string key, value;
    if (!(ls >> key) || key[0] == '#') continue;
    if (!(ls >> value)) return refuse("--progress", file + " line " + std::to_string(n) + ": expected KEY VALUE");
    std::int64_t num = 0;
    out.emplace_back(key, wholeNumber(value, num) ? sk::StoreValue(num) : sk::StoreValue(value));
  }
  return std::nullopt;
}

// Reads and checks every flag; nothing is opened or written. Returns the exit code when
// the run stops here (0 after --help and --version).
std::optional<int> readFlags(int argc, char** argv, Launch& l) {
  CLI::App app{"Shardkeep: a point-and-click adventure"};
  sk::Options& opts = l.opts;
  std::string window, dataDir, seed, soundLength, screenHeight;
  std::optional<std::string> deviceModel;
  app.add_flag("--headless", opts.headless, "run without a window on virtual time (with --script)");
  app.add_option("--window", window, "window size in pixels, WxH (default 960x640, at most 16384 a side)");
  app.add_flag("--fullscreen", opts.fullscreen, "fill the screen");
  app.add_option("--assets", opts.assets, "folder holding images/ and sounds/");
  app.add_option("--data-dir", dataDir, "folder for the saved game");
  app.add_option("--font", opts.fontPath, "TrueType font file for text");
  app.add_option("--config", opts.configPath, "configuration file");
  app.add_option("--seed", seed, "seed of the random source, 0 to 18446744073709551615");
  app.add_option("--sound-length", soundLength, "length in ms of a missing sound, 1 to 60000");
  app.add_option("--device-model", deviceModel, "device model name, for testing");
  app.add_option("--screen-height", screenHeight, "screen height in pixels, 1 to 16384, for testing");
  app.add_option("--script", l.script, "run a script headless (or with --window, in the window) and exit");
  app.add_option("--progress", l.progress, "KEY VALUE lines written into the store first (with --script)");
  app.set_version_flag("--version", versionLine(), "print the name and version and exit");
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {  // --help, --version
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::string what = e.what();
    for (char& c : what)
      if (c == '\n') c = ' ';
    std::cerr << sk::excerpt(what, 200) << "\n";
    return kFlagError;
  }

  if (!l.script.empty()) {
    if (auto rc = existingFile("--script", l.script)) return rc;
  } else if (opts.headless) {
    return refuse("--headless", "needs --script");
  }
  if (!l.progress.empty()) {
    if (l.script.empty()) return refuse("--progress", "is accepted only with --script");
    if (auto rc = existingFile("--progress", l.progress)) return rc;
    if (auto rc = readProgress(l.progress, l.progressKeys)) return rc;
  }
  if (!window.empty()) {
    std::size_t x = window.find('x');
    std::int64_t w = 0, h = 0;
    if (x == std::string::npos || !wholeNumber(window.substr(0, x), w) ||
        !wholeNumber(window.substr(x + 1), h) || w < 1 || h < 1 || w > kMaxPixels || h > kMaxPixels)
      return refuse("--window", "expected WxH with each from 1 to " + std::to_string(kMaxPixels) +
                                    ", such as 960x640, got '" + sk::excerpt(window) + "'");
    opts.windowW = static_cast<int>(w), opts.windowH = static_cast<int>(h);
  }
  if (!seed.empty()) {
    if (!wholeNumber(seed, opts.seed))
      return refuse("--seed", "expected a whole number from 0 to 18446744073709551615, got '" +
                                  sk::excerpt(seed) + "'");
    opts.seedGiven = true;
  }
  if (!soundLength.empty()) {
    if (auto rc = number("--sound-length", soundLength, 1, kMaxSoundLengthMs, opts.soundLengthMs)) return rc;
  }
  if (!screenHeight.empty()) {
    std::int64_t h = 0;
    if (auto rc = number("--screen-height", screenHeight, 1, kMaxPixels, h)) return rc;
    opts.screenHeight = static_cast<int>(h);
  }
  if (deviceModel) {
    bool plain = !deviceModel->empty() && deviceModel->size() <= kMaxDeviceModel;
    for (unsigned char c : *deviceModel) plain = plain && c >= ' ' && c != 0x7f;
    if (!plain)
      return refuse("--device-model", "expected 1 to " + std::to_string(kMaxDeviceModel) +
                                          " printable characters, got '" + sk::excerpt(*deviceModel) + "'");
    opts.deviceModel = *deviceModel;
  }
  std::error_code ec;
  if (!opts.assets.empty() && !fs::is_directory(opts.assets, ec))
    return refuse("--assets", "no folder named '" + sk::excerpt(opts.assets) + "'");
  if (!opts.fontPath.empty()) {
    if (auto rc = existingFile("--font", opts.fontPath)) return rc;
  }
  if (!opts.configPath.empty()) {
    if (auto rc = existingFile("--config", opts.configPath)) return rc;
  }
  if (!dataDir.empty() && fs::exists(dataDir, ec) && !fs::is_directory(dataDir, ec))
    return refuse("--data-dir", "'" + sk::excerpt(dataDir) + "' is not a folder");

  // A script runs headless, or with --window through the real window on the same clock.
  if (!l.script.empty()) {
    if (window.empty() || opts.headless) opts.headless = true;
    else opts.virtualClock = true;
  }
  if (opts.assets.empty()) opts.assets = defaultAssets();
  if (opts.configPath.empty()) {
    fs::path beside = fs::path(opts.assets) / "shardkeep.ini";
    fs::path source = fs::path(SK_SOURCE_DIR) / "config" / "shardkeep.ini";
    opts.configPath = fs::exists(beside, ec) ? beside.string() : source.string();
  }
  opts.dataDir = dataDir;
  return std::nullopt;
}

// With no display SDL falls back to its off-screen driver and the game would play to
// nobody; that is only right when the player asked for it through SDL_VIDEODRIVER. SDL
// video stays up when there is a display: set up again for the window, it costs as much
// as the first time.
std::optional<int> checkDisplay() {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked && (std::strstr(asked, "offscreen") || std::strstr(asked, "dummy"))) return std::nullopt;
  const char* x11 = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  std::string missing;
  if (x11 && *x11)
    missing = "cannot reach DISPLAY=" + sk::excerpt(x11);
  else if (wayland && *wayland)
    missing = "cannot reach WAYLAND_DISPLAY=" + sk::excerpt(wayland);
  else
    missing = "neither DISPLAY nor WAYLAND_DISPLAY is set";
  bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  std::string why = ok ? "" : SDL_GetError();
  if (ok) {
    const char* driver = SDL_GetCurrentVideoDriver();
    ok = driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
    if (!ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  if (ok) return std::nullopt;
  std::cerr << "no display: " << missing << (why.empty() ? "" : " (" + sk::excerpt(why) + ")")
            << "; run the game in a desktop session, or set SDL_VIDEODRIVER=offscreen to play unseen\n";
  return kCannotRun;
}

// Writes the --progress keys into the store before start-up (test fixtures only).
bool seedProgress(const std::vector<std::pair<std::string, sk::StoreValue>>& keys, const std::string& dataDir,
                  sk::Console& console) {
  auto store = sk::Store::open(dataDir, sk::game::Game::kStoreName, console);
  for (const auto& [key, value] : keys) store->set(key, value);
  return store->saveAndWait();
}

// The window game. Its window opens first and the game is built and started on another
// thread while the window's renderer is made (SDL video and the folder's lock are had by
// then; the thread makes no video call), so the splash is drawn about as soon as a plain
// SDL program draws its first frame. Sound comes after it: the engine loads the mixer
// and opens the device on a worker once the first frame is shown. gl has been loading the
// GL driver since the flags were read.
int play(const sk::Options& opts, sk::GlPreload& gl) {
  std::future<std::unique_ptr<sk::game::Game>> building;
  sk::Console console;  // the window's own lines: the game's console is not made yet
  // Up already after the display check, unless the player chose the off-screen driver.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    console.line(std::string("window: SDL video failed: ") + SDL_GetError());
    return kCannotRun;
  }
  sk::SdlWindow win(opts, console, [&] {
    building = std::async(std::launch::async, [&opts] {
      auto game = std::make_unique<sk::game::Game>(opts);
      sk::decodeForWindow(game->engine());  // the splash's pictures decode from its create
      game->start();
      return game;
    });
  });
  gl.release();  // the renderer holds the driver now, or never will
  if (!win.ok()) return kCannotRun;  // a game being built is waited for, then let go
  std::unique_ptr<sk::game::Game> game = building.get();
  return game->engine().runWindow(win);
}

}  // namespace

int main(int argc, char** argv) {
  Launch l;
  if (auto rc = readFlags(argc, argv, l)) return *rc;
  sk::Options& opts = l.opts;
  // Before any thread starts: a script run's SIGINT and SIGTERM wait for the runner, which
  // ends at the next frame and saves as an exit does. (The window's own game leaves them
  // to SDL, which turns them into closing the window.)
  std::optional<sk::StopSignals> stops;
  if (!l.script.empty()) stops.emplace();
  // The window game's GL driver loads on a worker from here on, beside the display check,
  // the configuration and the lock; every way out below waits for it.
  std::optional<sk::GlPreload> gl;
  if (l.script.empty()) gl.emplace();
  {
    sk::Console console;
    if (!sk::Config::load(opts.configPath, console)) return kFlagError;  // the line names the fault
  }
  if (!opts.headless) {
    if (auto rc = checkDisplay()) return *rc;
  }
  if (opts.dataDir.empty()) {
    if (l.script.empty()) {
      opts.dataDir = defaultDataDir();
    } else if (auto dir = freshTempDir()) {
      opts.dataDir = *dir;
    } else {
      return kCannotRun;
    }
  }
  // A saved game that is there but cannot even be read would show a new game that can
  // never be saved: stop, and touch nothing in the folder (not even its lock).
  if (auto why = sk::Store::cannotRead(opts.dataDir, sk::game::Game::kStoreName)) {
    std::cerr << "data folder " << opts.dataDir << ": cannot read the saved game (" << *why
              << "); it is left as it is\n";
    return kCannotRun;
  }
  // Held until the process ends: the system lets it go however that happens.
  std::unique_ptr<sk::DataLock> lock;
  std::string why;
  switch (sk::DataLock::take(opts.dataDir, lock, why)) {
    case sk::DataLock::Result::kLocked: break;
    case sk::DataLock::Result::kTaken:
      std::cerr << "data folder " << opts.dataDir << ": " << why << "; close it first\n";
      return kCannotRun;
    case sk::DataLock::Result::kUnlockable:
      // Where no lock file can be made, the store cannot be written either.
      std::cerr << "data folder " << opts.dataDir << ": cannot lock it (" << why << ")\n";
      break;
  }
  if (!l.progress.empty()) {
    sk::Console console;
    if (!seedProgress(l.progressKeys, opts.dataDir, console)) return kCannotRun;
  }

  if (l.script.empty()) return play(opts, *gl);
  sk::game::Game game(opts);
  game.start();
  sk::StoppableHost host(game, *stops);
  sk::ScriptResult r;
  std::optional<sk::ScriptWindow> win;
  if (opts.virtualClock) {
    win.emplace(opts, game.engine().console());
    r = win->run(host, l.script);
  } else {
    r = sk::runScript(host, l.script);
  }
  // A script's end is the game's exit: it saves as closing the window does.
  game.engine().system().dispatch("applicationExit");
  for (const auto& m : r.messages) std::cout << m << "\n";
  std::cout << r.passed << " passed, " << r.failed << " failed" << std::endl;
  // Asked to stop, and saved: the window, the mixer and the threads need no tidy end
  // (taking down a software GL context alone can take most of a second).
  if (r.stopSignal) std::_Exit(128 + r.stopSignal);
  return r.failed ? 1 : 0;
}
