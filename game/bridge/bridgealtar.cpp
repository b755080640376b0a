// Scene 24, the shard altar: the three shards are set on its pedestal in any order, each
// floating in a sparkle of its colour as a flare rises; the third starts shardcompletion,
// which fuses the crystal and leads to the ending, as does every later visit. Leans on
// the scene kit, the bar and the flare, ray and star-dust recipes.
#include <array>
#include <functional>
#include <string>

#include "game/bridge/bridgearea.h"
#include "game/effects/recipes.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::bridge {

namespace {

// One shard of the crystal: its item, what records it, its picture and its sparkle.
struct Shard {
  Item item;
  Key placed;
  Picture picture;  // centred at the top of its float
  const char* sparkle;
  const char* sparkleType;
  const char* stars;
  float sparkleX;
};

// A picture floating between two heights, and the name its legs are stashed under.
struct Float {
  std::shared_ptr<Image> pic;
  float top = 0, bottom = 0;
  std::string name;
  bool down = true;
};

// In the order the pedestal tries the selected shards (and draws them).
constexpr std::array<Shard, 3> kShards = {{
    {Item::redshard, Key::shardstrengthplaced, {"images/shardofstrengthplaced.png", 44, 96, 240, 99}, "flashE1",
     "fairydust", "images/colored_stars2red.png", 242},
    {Item::spiritshard, Key::shardspiritplaced, {"images/shardofspiritplaced.png", 42, 90, 264, 102}, "flashE3",
     "greenfairydust", "images/colored_stars2green.png", 268},
    {Item::honorshard, Key::shardhonorplaced, {"images/shardofhonorplaced.png", 50, 74, 215, 102}, "flashE2",
     "bluefairydust", "images/colored_stars2blue.png", 215},
}};
// The sparkles' emitters in the order they are made.
constexpr std::array<std::size_t, 3> kSparkleOrder = {0, 2, 1};
constexpr Picture kCrystal{"images/shardcomplete.png", 128, 148, 240, 102};
constexpr float kShardFloatBottom = 114, kCrystalFloatBottom = 116;
constexpr Spot kPedestal{184, 157, 243, 116};

constexpr float kFlareX = 240, kFlareY = 120, kFlareScale = 0.8f;
constexpr float kRiseFrom = 140, kRiseTo = 90, kRiseScale = 0.5f;
constexpr float kSparkleY = 157;
constexpr std::array<float, 6> kSmallFlaresX = {181, 139, 198, 288, 311, 351};
constexpr float kSmallFlaresY = 118, kSmallFlareScale = 0.2f;

constexpr Micros kFloat = ms(3000);
constexpr Micros kRise = ms(2000);
constexpr Micros kFinale = ms(2000);  // from the third placement
constexpr Micros kCrystalStep = ms(2000);
constexpr Micros kCrystalFade = ms(1000);
constexpr Micros kLeave = ms(2000);
constexpr Micros kReentryLeave = ms(3000);

class BridgeAltar : public AreaScene {
 public:
  explicit BridgeAltar(Game& game) : AreaScene(game, "bridgealtar") {}

 protected:
  void build() override {
    Engine& engine = game().engine();
    auto rays = engine.stage().newGroup(&view());
    gem_ = loadSound("sounds/gem.mp3");
    chime_ = loadSound("sounds/chime.mp3");
    gliss_ = loadSound("sounds/gliss.mp3");
    effects::FlareVariant flares{.emitters = {{"E5", kFlareX, kFlareY, -45, kFlareScale}}};
    for (std::size_t i = 0; i < kSmallFlaresX.size(); ++i)
      flares.emitters.push_back({"E" + std::to_string(6 + i), kSmallFlaresX[i], kSmallFlaresY, -45, kSmallFlareScale});
    flares_ = effects::flareburst(engine, view(), flares);
    beam_ = effects::lightrays(engine, *rays, effects::RaysUse::bridgealtar)["beamE1"];
    for (std::size_t i : kSparkleOrder) {
      const Shard& shard = kShards[i];
      sparkles_[i] = effects::stardust(engine, view(),
                                       {.type = shard.sparkleType,
                                        .image = shard.stars,
                                        .shape = Shape::Ring,
                                        .radius = 15,
                                        .tint = {1, 1, 0.6f},
                                        .rate = 15,
                                        .emitters = {{shard.sparkle, shard.sparkleX, kSparkleY}}})[shard.sparkle];
    }
    background("images/bridgealtar.jpg");
    view().insert(rays);  // the rays above the background, behind the shards
    for (std::size_t i = 0; i < kShards.size(); ++i) shards_[i] = picture(kShards[i].picture, false);
    crystal_ = picture(kCrystal, false);
    hotspot(kPedestal, [this](const TouchEvent&) { onTouchpedestal(); });
    for (std::size_t i = 0; i < kShards.size(); ++i)
      floats_[i] = {shards_[i], kShards[i].picture.y, kShardFloatBottom, "shardfloat" + std::to_string(i)};
    floats_.back() = {crystal_, kCrystal.y, kCrystalFloatBottom, "shardfloatcrystal"};
    for (Float& f : floats_) floatdown(f);
    refresh();
  }

 private:
  // Down and up forever, shown or not. The leg's call captures only the float, so
  // starting the next leg allocates nothing.
  void floatdown(Float& f) {
    TweenOptions o;
    o.time = kFloat;
    o.easing = Easing::InOutQuad;
    o.onComplete = [this, &f] {
      f.down = !f.down;
      floatdown(f);
    };
    game().transitionStash().put(f.name, game().engine().time().tween(f.pic, TweenTo{.y = f.down ? f.bottom : f.top}, o));
  }

  void onTouchpedestal() {
    const State& s = state();
    for (std::size_t i = 0; i < kShards.size(); ++i)
      if (s.flag(kShards[i].item, ItemFlag::selected) == 1) return place(i);
    popupmessage(game(), "The shards of the crystal should be placed here.");
  }

  void place(std::size_t i) {
    const Shard& shard = kShards[i];
    shardusedcheck(shard.item);
    state().write(shard.placed, 1);
    refresh();
    game().playsound(gem_);
    game().playsound(chime_);
    rise(i);
  }

  // The shard leaves the bar (honorshardusedcheck and its two twins).
  void shardusedcheck(Item item) { consumeitem(game(), item); }

  // The flare rises from the new shard; the end of each rise stops every flare.
  void rise(std::size_t i) {
    auto e5 = flares_["E5"];
    e5->x = kShards[i].picture.x;
    e5->y = kRiseFrom;
    e5->setScale(kRiseScale);
    flares_.start();
    TweenOptions o;
    o.time = kRise;
    o.onComplete = [this] { flares_.stop(); };
    game().transitionStash().put("shardrise" + std::to_string(i), game().engine().time().tween(e5, TweenTo{.y = kRiseTo}, o));
  }

  void refresh() {
    State& s = state();
    for (std::size_t i = 0; i < kShards.size(); ++i)
      if (s.field(kShards[i].placed) == 1) {
        shards_[i]->alpha = 1;
        sparkles_[i]->start();
      }
    const bool all = s.shardstrengthplaced == 1 && s.shardspiritplaced == 1 && s.shardhonorplaced == 1;
    if (s.shardscompleted == 1) {
      crystal_->alpha = 1;
      for (auto& pic : shards_) pic->alpha = 0;
      beam_->start();
      after("shardcompletionleave", kReentryLeave, [this] { leave(); });
    } else if (all) {
      s.write(Key::shardscompleted, 1);
      after("shardcompletiona", kFinale, [this] { finale(); });
    }
  }

  // shardcompletion from 2000 ms: the flares and rays burst, then the crystal fuses.
  void finale() {
    auto e5 = flares_["E5"];
    e5->x = kFlareX;
    e5->y = kFlareY;
    e5->setScale(kFlareScale);
    game().playsound(gliss_);
    flares_.start();
    beam_->start();
    after("shardcompletionb", kCrystalStep, [this] {
      TweenOptions fade;
      fade.time = kCrystalFade;
      Scheduler& time = game().engine().time();
      game().transitionStash().put("shardcompletionc", time.tween(crystal_, TweenTo{.alpha = 1.0f}, fade));
      for (std::size_t i = 0; i < shards_.size(); ++i)
        game().transitionStash().put("shardcompletiond" + std::to_string(i), time.tween(shards_[i], TweenTo{.alpha = 0.0f}, fade));
      flares_.stop();
      beam_->stop();
      after("shardcompletionleave", kLeave, [this] { leave(); });
    });
  }

  void leave() { game().fadetoscene("endrestore", Registry::timerStash, "shardcompletionend"); }

  void after(const std::string& name, Micros delay, std::function<void()> fn) {
    game().timerStash().put(name, game().engine().time().after(delay, std::move(fn)));
  }

  SoundRef gem_, chime_, gliss_;
  effects::Effect flares_;
  std::shared_ptr<Emitter> beam_;
  std::array<std::shared_ptr<Emitter>, 3> sparkles_;
  std::array<std::shared_ptr<Image>, 3> shards_;
  std::shared_ptr<Image> crystal_;
  std::array<Float, 4> floats_;  // the three shards', then the crystal's
};

}  // namespace

void addBridgeAltar(ScreenRegistry& registry) { registry.add<BridgeAltar>("bridgealtar"); }

}  // namespace sk::game::bridge
