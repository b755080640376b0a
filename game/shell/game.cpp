// The game's start-up sequence, system events, progress load and reset, and the
// ScriptHost side (state by name, restart in-process). Leans on the engine runtime, the
// progress schema and the HUD's start-up steps (through the overlay).
#include "game/shell/game.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/display/asset_images.h"
#include "game/shell/navigation.h"
#include "game/shell/screen_pictures.h"

namespace sk::game {

namespace {

struct SharedSound {
  SoundRef State::*field;
  const char* file;
};

// Loaded whole at start-up in this order, and kept for the whole run.
constexpr SharedSound kSharedSounds[] = {
    {&State::menusound, "sounds/menu.mp3"},           {&State::menugosound, "sounds/confirm.mp3"},
    {&State::backsound, "sounds/back.mp3"},           {&State::selectsound, "sounds/itemselect.mp3"},
    {&State::deselectsound, "sounds/itemdeselect.mp3"}, {&State::itempickupsound, "sounds/pickup.mp3"},
    {&State::popupsound, "sounds/popup.mp3"},         {&State::rainsound, "sounds/rain.wav"},
    {&State::booksound, "sounds/book.mp3"},
};

constexpr int kReservedChannels = 5;
constexpr const char* kFirstScreen = "titlestart";

}  // namespace

Game::Game(Options opts) : opts_(std::move(opts)), overlay_(makeOverlay()) {
  registerAllScreens(screens_);
  build();
}

Game::~Game() = default;

void Game::build() { engine_ = std::make_unique<Engine>(opts_); }

State& Game::state() {
  if (!state_) throw std::logic_error("Game::state() before start()");
  return *state_;
}

Engine& Game::engine() { return *engine_; }

Store& Game::box() {
  if (!box_) throw std::logic_error("Game::box() before start()");
  return *box_;
}

void Game::registerScreens() {
  for (const std::string& name : screens_.names())
    engine_->scenes().add(name, [this, name]() -> std::unique_ptr<Scene> { return (*screens_.find(name))(*this); });
}

void Game::start() {
  Engine& e = *engine_;
  Console& console = e.console();
  // 1. Screens are purged whenever the game changes to another (always so in the engine).
  registerScreens();
  // 2. The translation table.
  translations_ = Translations{};
  translations_.loadDir(translationsDir(opts_.assets), console);
  // 3.
  e.system().hideStatusBar();
  // 4-5.
  box_ = Store::open(opts_.dataDir, kStoreName, console);
  state_ = std::make_unique<State>(*box_, console);
  // 6. A sound played without a channel never takes 1 to 5.
  e.audio().reserveChannels(kReservedChannels);
  // 7-8.
  state_->updateuiran = 0;
  loadSharedSounds();
  // 9-10.
  checkiphone();
  state_->language = "en";
  // 11-12.
  loadprogress();
  changesound();
  // 13.
  timerStash_ = Stash{};
  transitionStash_ = Stash{};
  // 14-17. The HUD, above every screen's view.
  overlay_->start(*this);
  // 18-19.
  e.system().addListener([this](const std::string& type) { onSystemEvent(type); });
  console.line("is it iphone5");
  console.line(state_->iphonefive ? "true" : "false");
  started_ = true;
  // 20. The first screen comes at once, without a fade.
  e.scenes().gotoScene(kFirstScreen);
}

void Game::loadSharedSounds() {
  for (const SharedSound& s : kSharedSounds) (*state_).*s.field = engine_->audio().loadSound(s.file);
}

void Game::checkiphone() {
  const System& sys = engine_->system();
  const std::string& model = sys.deviceModel;
  state_->iphonefive = model.starts_with("iP") && sys.screenHeight > 960 && !model.starts_with("iPad");
}

void Game::onSystemEvent(const std::string& type) {
  // The save points of play hand their keys over and go on; these wait until they are durable.
  if (type == "applicationExit" || type == "applicationSuspend") box_->saveAndWait();
}

void Game::loadprogress() {
  state_->items = Slots{};
  repairStore(*box_, engine_->console());
  box_->saveAndWait();  // start-up, not a frame: what it repaired is on disk before play
  copyFromStore(*box_, *state_);
}

void Game::resetprogress() {
  writeDefaults(*box_);
  box_->save();
  copyFromStore(*box_, *state_);
  changesound();
  fadetoscene("title", Registry::transitionStash, "resetprogress");
}

void Game::cancelAllTimers() { timerStash_.cancelAll(); }
void Game::cancelAllTransitions() { transitionStash_.cancelAll(); }

bool Game::locked() const { return !state_ || state_->transitioninprogress != 0; }

void Game::changefadescene() {
  TweenOptions fade;
  fade.time = ms(350);
  transitionStash_.put("onTouchMenu", engine_->time().tween(state_->hud.transitionfade, TweenTo{.alpha = 1.0f}, fade));
  state_->transitioninprogress = 1;
}

void Game::resettransition() { state_->transitioninprogress = 0; }

bool Game::fadetoscene(const std::string& target, Registry registry, const std::string& key) {
  if (!engine_->scenes().has(target)) {
    engine_->console().line("fadetoscene: no screen named \"" + target + "\"; staying");
    return false;
  }
  // The target's pictures decode while the old screen fades out, ready for its create.
  engine_->images().decodeAhead(screenPictures(target));
  changefadescene();
  stash(registry).put(key, engine_->time().after(ms(400), [this, target] { engine_->scenes().gotoScene(target); }));
  return true;
}

void Game::gotoscenebynumber() {
  const int number = state_->scene;
  auto target = scenenumber(number);
  if (!target) {
    engine_->console().line("gotoscenebynumber: scene " + std::to_string(number) + " has no screen; staying");
    return;
  }
  const char* key = number == 0 ? "titlestartpressedtimera"
                    : number == 1 ? "titlestartpressedtimerb"
                                  : "titlestartpressedtimerc";
  fadetoscene(std::string(*target), Registry::timerStash, key);
}

bool Game::onBegan(const TouchEvent& e, const std::function<void()>& act) {
  if (e.phase != TouchEvent::Phase::Began) return false;
  if (!locked()) act();
  return true;
}

bool Game::onTouchHint(DisplayObject&, const TouchEvent& e) {
  return onBegan(e, [this] {
    playon(3, state_->menusound);
    fadetoscene("hints", Registry::transitionStash, "onTouchHinta");
  });
}

bool Game::onTouchMap(DisplayObject&, const TouchEvent& e) {
  return onBegan(e, [this] {
    playon(3, state_->menusound);
    fadetoscene("map", Registry::transitionStash, "onTouchMapa");
  });
}

bool Game::onTouchMenu(DisplayObject&, const TouchEvent& e) {
  return onBegan(e, [this] {
    playon(3, state_->menusound);
    gametotitle();
    fadetoscene("title", Registry::transitionStash, "onTouchMenua");
    state_->hud.menutouch->hitTestable = false;
  });
}

bool Game::onTouchBack(DisplayObject&, const TouchEvent& e) {
  return onBegan(e, [this] {
    playon(2, state_->backsound, true);
    if (auto parent = backtarget(state_->scene, *state_))
      fadetoscene(std::string(*scenenumber(*parent)), Registry::transitionStash, "onTouchBack");
  });
}

std::string Game::text(const std::string& key) {
  return translations_.text(key, state_->language, engine_->console());
}

void Game::checklanguage() {
  // The user interface's language: the language part of the locale, as in "ko_KR.UTF-8".
  const char* lang = std::getenv("LANG");
  std::string code = lang ? lang : "";
  code = code.substr(0, code.find_first_of("_.@"));
  checklanguage(code);
}

void Game::checklanguage(const std::string& deviceLanguage) {
  std::string line;
  state_->language = languageFor(deviceLanguage, line);
  engine_->console().line(line);
}

std::optional<std::string> Game::stateValue(const std::string& key) {
  if (!state_) return std::nullopt;
  if (auto v = progressValue(*state_, key)) return v;
  const State& s = *state_;
  if (key == "transitioninprogress") return std::to_string(s.transitioninprogress);
  if (key == "popupactive") return std::to_string(s.popupactive);
  if (key == "updateuiran") return std::to_string(s.updateuiran);
  if (key == "language") return s.language;
  if (key == "iphonefive") return std::string(s.iphonefive ? "true" : "false");
  for (int c = 6; c <= kChannels; ++c)
    if (key == "isChannel" + std::to_string(c) + "Active") return std::to_string(s.isChannelActive[static_cast<std::size_t>(c)]);
  return std::nullopt;
}

std::string Game::storePath() {
  if (!box_) return {};
  box_->waitSaved();  // whoever reads the file sees every save handed over
  return box_->path();
}

bool Game::busy() { return locked() || engine_->scenes().changing(); }

void Game::restart() {
  if (started_) engine_->system().dispatch("applicationExit");
  // Pending work belongs to the engine that is going: drop it without running it.
  timerStash_ = Stash{};
  transitionStash_ = Stash{};
  state_.reset();
  box_.reset();
  engine_.reset();
  started_ = false;
  build();
  start();
}

bool Game::gotoScreen(const std::string& name) {
  if (!engine_->scenes().has(name)) return false;
  // Unlike a touch, this may come while the screen's lock release is still pending;
  // that release must not free the lock in the middle of this change.
  timerStash_.cancel("resettransitiontimer");
  return fadetoscene(name, Registry::transitionStash, "gotoScreen");
}

}  // namespace sk::game
