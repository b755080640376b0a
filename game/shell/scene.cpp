// The fixed steps of the scene skeleton; see scene.h. The order of the steps is what
// makes a change safe: the old exit empties the registries before the new create
// registers its lock release and fade-in.
#include "game/shell/scene.h"

#include <stdexcept>

#include "engine/particles/particles.h"
#include "game/shell/game.h"

namespace sk::game {

namespace {

// Both spans count from create, so the lock is released about when the fade ends; change one alone
// and they no longer finish together.
constexpr Micros kLockRelease = ms(400);
constexpr Micros kFadeIn = ms(400);

// Runs in the ShellScene initializer list, so a misspelt name throws at construction, before any
// step touches the HUD.
ScreenInfo lookUp(std::string_view name) {
  auto s = screenInfo(name);
  if (!s) throw std::invalid_argument("no screen named \"" + std::string(name) + "\" in the screen tables");
  return *s;
}

}  // namespace

// The listener owns `action` but only refers to `game`, which must outlive every object carrying
// it. The inner lambda borrows `action` and `e`, so it is usable only during this call.
TouchListener guarded(Game& game, TouchAction action) {
  return [&game, action = std::move(action)](DisplayObject&, const TouchEvent& e) {
    return game.onBegan(e, [&] { action(e); });
  };
}

ShellScene::ShellScene(Game& game, std::string_view name) : game_(game), info_(lookUp(name)) {}

State& ShellScene::state() { return game_.state(); }

void ShellScene::create() {
  // Steps 1 to 3 of both kinds: the menu and back touch areas work in game scenes only.
  State& s = state();
  game_.engine().scenes().removeOthers();
  registerLockRelease();
  // Tested against `other`, not `game`: any further kind also takes the game path, where
  // createGameScene skips the scene number and reset() for it.
  const bool gameScene = info_.kind != ScreenKind::other;
  s.hud.menutouch->hitTestable = gameScene;
  s.hud.backtouch->hitTestable = gameScene;
  if (gameScene)
    createGameScene();
  else
    createOtherScreen();
  Console& console = game_.engine().console();
  console.line("");
  console.line("1: createScene event");
}

void ShellScene::createGameScene() {
  State& s = state();
  for (auto* button : {&s.hud.uibar, &s.hud.uihint, &s.hud.uimap}) (*button)->alpha = 1;
  game_.overlay().selectnone(game_);
  if (info_.kind == ScreenKind::game) {
    // After the save in selectnone: the number reaches storage at the next save point.
    s.write(Key::scene, info_.number);
    reset();
  }
  registerFadeIn();
  build();
  game_.overlay().checkpickupvisible(game_);
}

void ShellScene::createOtherScreen() {
  State& s = state();
  early();
  for (const auto& icon : s.hud.icons) icon->visible = false;
  s.hud.itemtext->alpha = 0;
  s.hud.selecttextbg->visible = false;
  for (auto* button : {&s.hud.uibar, &s.hud.uihint, &s.hud.uimap}) (*button)->alpha = 0;
  game_.overlay().selectnone(game_);
  reset();
  registerFadeIn();
  build();
}

// The callback holds the Game rather than this scene, so it does not depend on the scene object
// still existing when it fires.
void ShellScene::registerLockRelease() {
  Game* g = &game_;
  game_.timerStash().put("resettransitiontimer",
                         game_.engine().time().after(kLockRelease, [g] { g->resettransition(); }));
}

// The tween starts from whatever alpha the cover has now; with the cover already at 0, no fade is
// seen.
void ShellScene::registerFadeIn() {
  TweenOptions fade;
  fade.time = kFadeIn;
  game_.transitionStash().put(
      "transitionfade", game_.engine().time().tween(state().hud.transitionfade, TweenTo{.alpha = 0.0f}, fade));
}

void ShellScene::enter() {
  game_.engine().console().line("1: enterScene event");
  entered();
  // Set after entered(), so what that hook registers is only queued and the loops below attach it
  // once. Set earlier, a frame function added in the hook would be registered twice and run twice
  // a frame.
  entered_ = true;
  for (auto& fn : frameFns_) frameIds_.push_back(game_.engine().time().addFrameListener(fn));
  for (auto& [obj, listener] : touchables_)
    if (auto o = obj.lock()) o->listener = listener;
}

void ShellScene::exit() {
  game_.engine().console().line("1: exitScene event");
  if (info_.stopsound) game_.stopsound();
  for (auto& [obj, listener] : touchables_)
    if (auto o = obj.lock()) o->listener = nullptr;
  for (int id : frameIds_) game_.engine().time().removeFrameListener(id);
  frameIds_.clear();
  // Cleared before leaving(), so anything that hook registers is queued rather than attached. The
  // queues themselves are kept, and another enter() would attach them again.
  entered_ = false;
  leaving();
  // Emitters are made per screen; none outlives it.
  game_.engine().particles().releaseAll();
  // These cancel for the whole game, not just what this scene started.
  game_.cancelAllTimers();
  game_.cancelAllTransitions();
}

void ShellScene::destroy() {
  destroyed();
  Audio& audio = game_.engine().audio();
  // The destroyed() hook has already run and may have freed some sounds itself; the flag keeps
  // those from being freed twice.
  for (auto& sound : sounds_)
    if (!sound->freed) audio.free(sound);
  sounds_.clear();
  for (auto& e : exitSounds_) e->release();
  game_.engine().console().line("((destroying title view))");
}

std::shared_ptr<Image> ShellScene::background(const std::string& file) {
  auto bg = game_.engine().stage().newImage(&view(), file, 480, 320);
  bg->x = 240;
  bg->y = 160;
  return bg;
}

// The rectangle is never drawn, so hit testing is switched on explicitly for it to receive
// touches.
std::shared_ptr<Rect> ShellScene::hotspot(float x, float y, float w, float h, TouchAction action) {
  auto spot = game_.engine().stage().newRect(&view(), x, y, w, h);
  spot->visible = false;
  spot->hitTestable = true;
  touchable(spot, std::move(action));
  return spot;
}

void ShellScene::touchable(const ObjectRef& obj, TouchAction action) { listen(obj, guarded(game_, std::move(action))); }

void ShellScene::touchableRaw(const ObjectRef& obj, TouchListener listener) { listen(obj, std::move(listener)); }

// Works before or after enter(): a late object gets its listener at once, and is listed either way
// so exit() can detach it. The list holds weak references, so it keeps no object alive. If an
// object is listed twice, the later listener wins on enter().
void ShellScene::listen(const ObjectRef& obj, TouchListener listener) {
  if (entered_) obj->listener = listener;
  touchables_.emplace_back(obj, std::move(listener));
}

void ShellScene::onEachFrame(std::function<void()> fn) {
  // Registers a copy first; after the move below `fn` can no longer be relied on. Keeping the id
  // lets exit() remove it.
  if (entered_) frameIds_.push_back(game_.engine().time().addFrameListener(fn));
  frameFns_.push_back(std::move(fn));
}

SoundRef ShellScene::loadSound(const std::string& file) {
  sounds_.push_back(game_.engine().audio().loadSound(file));
  return sounds_.back();
}

// Each ExitSound has its own allocation, so the returned reference stays valid when the vector
// grows.
ExitSound& ShellScene::exitSound(Dispose which) {
  exitSounds_.push_back(std::make_unique<ExitSound>(game_.engine().audio(), game_.engine().console(), which));
  return *exitSounds_.back();
}

// The base constructor has already rejected unknown names; this catches a known screen built with
// the wrong class.
GameScene::GameScene(Game& game, std::string_view name) : ShellScene(game, name) {
  if (info().kind != ScreenKind::game)
    throw std::invalid_argument("\"" + std::string(name) + "\" is not a numbered game scene");
}

ScreenScene::ScreenScene(Game& game, std::string_view name) : ShellScene(game, name) {
  if (info().kind != ScreenKind::other)
    throw std::invalid_argument("\"" + std::string(name) + "\" is not one of the other screens");
}

TemplateScene::TemplateScene(Game& game) : ShellScene(game, "template") {}

void TemplateScene::build() { background("images/scene1bg.jpg"); }

}  // namespace sk::game
