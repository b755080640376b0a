// Builds the runtime's parts and drives frames. Frames are counted, not timed: frame k
// is at frameTime(k) whether the window loop paces it on real time or a test calls
// step() directly, so both ways run the same game.
#include "engine/runtime/engine.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <utility>

#include "engine/audio/recording/recording_audio.h"
#include "engine/audio/sdl/sdl_audio.h"
#include "engine/display/asset_images.h"
#include "engine/display/sdl/sdl_renderer.h"
#include "engine/particles/particles.h"
#include "engine/runtime/sdl_loop.h"

namespace sk {

namespace {

// The sounds in the assets folder, sorted so every run decodes them in the same order.
std::vector<SdlAudio::SoundFile> soundFilesIn(const std::string& assets) {
  std::vector<SdlAudio::SoundFile> files;
  if (assets.empty()) return files;
  std::error_code ec;
  // Step by step with an error code: a folder that cannot be read only warms nothing.
  for (std::filesystem::directory_iterator it(std::filesystem::path(assets) / "sounds", ec), end;
       !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec))
      files.emplace_back("sounds/" + it->path().filename().string(), it->path().string());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

Engine::Engine(Options opts) : opts_(std::move(opts)), random_(opts_.seed) {
  console_.setEcho(opts_.echoConsole);
  if (!TTF_WasInit()) TTF_Init();
  fonts_ = std::make_unique<FontLibrary>(opts_.fontPath.empty() ? FontLibrary::defaultPath()
                                                                 : opts_.fontPath);
  images_ = std::make_unique<AssetImages>(opts_.assets, console_);
  stage_ = std::make_unique<Stage>(fonts_.get(), images_.get());
  scenes_ = std::make_unique<SceneManager>(*stage_);
  scenes_->onChanged = [this](const std::string& name) {
    console_.line("screen: " + name);
    images_->sceneChanged(stage_->root());  // a window's renderer decodes the new pictures ahead
  };
  scenes_->onUnknown = [this](const std::string& name) {
    console_.line("no such screen: " + name);
  };

  if (!opts_.configPath.empty()) config_ = Config::load(opts_.configPath, console_);
  if (!config_) config_ = Config::parse("", "defaults", console_);
  // What released textures and decoded sounds may keep for reuse, in MB.
  auto budget = [this](const char* key, std::size_t def) {
    int mb = config_->getInt("memory", key, static_cast<int>(def >> 20));
    return static_cast<std::size_t>(std::max(0, mb)) << 20;
  };
  images_->setTextureBudget(budget("texturecache", AssetImages::kDefaultTextureBudget));

  auto resolver = [this](const std::string& file) { return assetPath(file); };
  Micros nominal = ms(opts_.soundLengthMs);
  const std::size_t soundBudget = budget("soundcache", SdlAudio::kDefaultSoundBudget);
  if (opts_.virtualClock && !opts_.headless) {
    // A window on the virtual clock plays to no speaker unless the user chose a driver.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (auto sdl = SdlAudio::open(console_, time_, nominal, resolver, soundBudget)) {
      sdl->timeOnClock();
      sdl->keepEvents();
      sdl->warm(soundFilesIn(opts_.assets));
      channels_ = sdl.get();
      audio_ = std::move(sdl);
    }
  } else if (!opts_.headless) {
    // The player's window: the mixer's libraries and the device come after the first
    // frame (see step), so the launch waits for neither.
    auto sdl = SdlAudio::openLater(console_, time_, nominal, resolver, soundBudget);
    sdl->warm(soundFilesIn(opts_.assets));
    audioToOpen_ = sdl.get();
    channels_ = sdl.get();
    audio_ = std::move(sdl);
  }
  if (!audio_) {
    auto rec = std::make_unique<RecordingAudio>(console_, time_, nominal);
    rec->setResolver(resolver);
    recording_ = rec.get();
    channels_ = rec.get();
    audio_ = std::move(rec);
  }
  particles_ = std::make_unique<Particles>(*stage_, random_, &console_);
  system_ = std::make_unique<System>(console_, opts_.headless || opts_.virtualClock);
  if (opts_.deviceModel) system_->deviceModel = *opts_.deviceModel;
  if (opts_.screenHeight) system_->screenHeight = *opts_.screenHeight;

  // Only the links the configuration lists may be opened.
  std::set<std::string> links;
  for (const auto& [key, url] : config_->section("links"))
    if (!url.empty()) links.insert(url);
  system_->allowUrls(std::move(links));
}

Engine::~Engine() {
  // Scenes hold display objects, sounds and emitters: let them go before the services.
  scenes_.reset();
  particles_.reset();
  stage_.reset();
  audio_.reset();
}

double Engine::uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }

std::string Engine::assetPath(const std::string& file) const {
  std::filesystem::path p = std::filesystem::path(opts_.assets) / file;
  std::error_code ec;
  if (!opts_.assets.empty() && std::filesystem::is_regular_file(p, ec)) return p.string();
  return "";
}

[[gnu::hot]] void Engine::step() {
  // A window's first step comes after its first frame was shown.
  if (audioToOpen_) std::exchange(audioToOpen_, nullptr)->openSoon();
  ++frame_;
  const Micros t = frameTime(frame_);
  time_.setNow(t);
  audio_->pump(t);
  time_.runFrame(t);
  particles_->update(t);
  scenes_->collect();
  if (afterStep_) afterStep_();
}

const std::vector<AudioEvent>* Engine::soundLog() const {
  return channels_ && channels_->keepsEvents() ? &channels_->events() : nullptr;
}

void Engine::advance(Micros d) {
  const Micros target = time_.now() + d;
  while (frameTime(frame_) < target) step();
}

bool Engine::screenshot(const std::string& path) {
  bool ok = renderStageToPng(*stage_, *images_, *fonts_, path);
  console_.line(ok ? "screenshot: " + path : "screenshot failed: " + path);
  return ok;
}

int Engine::runWindow() { return runSdlLoop(*this, [this] { return quit_; }); }
int Engine::runWindow(SdlWindow& win) { return runSdlLoop(*this, win, [this] { return quit_; }); }

}  // namespace sk
