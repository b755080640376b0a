// The menu screen frame's shared parts; see menuframe.h. Tweens and timers go into the
// shell's registries so that the screen's exit cancels them; the pulse holds its
// pictures weakly, so a loop outliving its screen for a frame touches nothing.
#include "game/scenery/menuframe.h"

#include <array>

namespace sk::game::menu {

namespace {

// Breathing of the back arrow: smaller and a little to the right, then back.
constexpr float kArrowW = 72, kArrowH = 55;
constexpr float kArrowSmallW = 65, kArrowSmallH = 50;
constexpr float kArrowSmallX = 83, kArrowRestX = 72;

// The loop of a pulse, shared by the completions that keep it going.
struct PulseLoop {
  Game* game;
  std::array<PulseHalf, 2> halves;
};

void runHalf(const std::shared_ptr<PulseLoop>& loop, std::size_t half) {
  Game& g = *loop->game;
  const PulseHalf& steps = loop->halves[half];
  for (std::size_t k = 0; k < steps.size(); ++k) {
    TweenOptions opts;
    opts.time = kPulseHalf;
    // The last step's completion starts the other half, so the steps ending with it have
    // already reached their values when the next half takes them as its start.
    if (k + 1 == steps.size()) opts.onComplete = [loop, half] { runHalf(loop, 1 - half); };
    g.transitionStash().put(steps[k].key,
                            g.engine().time().tween(steps[k].target.lock(), steps[k].to, std::move(opts)));
  }
}

}  // namespace

std::shared_ptr<Image> MenuScreen::picture(const Picture& p) {
  auto img = game().engine().stage().newImage(&view(), p.file, p.w, p.h);
  img->x = p.x;
  img->y = p.y;
  img->alpha = p.alpha;
  return img;
}

std::shared_ptr<Text> MenuScreen::label(const std::string& key, float x, float y, float size) {
  auto t = game().engine().stage().newText(&view(), game().text(key), x, y, size);
  t->align = Text::Align::Center;
  return t;
}

void MenuScreen::tween(const std::string& key, const ObjectRef& obj, const TweenTo& to, Micros time,
                       Easing easing, std::function<void()> done) {
  TweenOptions opts;
  opts.time = time;
  opts.easing = easing;
  opts.onComplete = std::move(done);
  game().transitionStash().put(key, game().engine().time().tween(obj, to, opts));
}

void MenuScreen::timer(const std::string& key, Micros delay, std::function<void()> fn) {
  game().timerStash().put(key, game().engine().time().after(delay, std::move(fn)));
}

void pulse(Game& game, PulseHalf first, PulseHalf second) {
  auto loop = std::make_shared<PulseLoop>(PulseLoop{&game, {std::move(first), std::move(second)}});
  runHalf(loop, 0);
}

std::array<PulseHalf, 2> breathingHalves(const std::shared_ptr<Image>& arrow) {
  return {PulseHalf{{arrow, {.x = kArrowSmallX}, "titlessngrowa"},
                    {arrow, {.width = kArrowSmallW, .height = kArrowSmallH}, "titlesngrowa"}},
          PulseHalf{{arrow, {.x = kArrowRestX}, "titblesngrowa"},
                    {arrow, {.width = kArrowW, .height = kArrowH}, "titlesengrowi"}}};
}

void MenuScreen::pulse(PulseHalf first, PulseHalf second) {
  menu::pulse(game(), std::move(first), std::move(second));
}

std::shared_ptr<Image> MenuScreen::backArrow(const BackArrow& spec) {
  auto arrow = picture({"images/backarrow.png", kArrowW, kArrowH, spec.x, spec.y});
  if (spec.breathes) {
    auto [shrink, grow] = breathingHalves(arrow);
    pulse(std::move(shrink), std::move(grow));
  }
  touchable(arrow, [this, spec](const TouchEvent&) {
    Game& g = game();
    g.playon(2, state().backsound, spec.restartsBackSound);
    g.fadetoscene(spec.target, spec.registry, spec.key);
  });
  return arrow;
}

void MenuScreen::openLink(const std::string& key) {
  Engine& e = game().engine();
  const Config& config = e.config();
  const std::string where = "[links] " + key + " in " + config.file();
  if (!config.has("links", key)) {
    e.console().line("links: " + where + " is missing; nothing opened");
    return;
  }
  const std::string url = config.getString("links", key, "");
  if (url.empty()) {
    e.console().line("links: " + where + " is empty; nothing opened");
    return;
  }
  e.system().openUrl(url);
}

}  // namespace sk::game::menu
