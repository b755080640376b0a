// Scene 48, the relic wall: the cover of the symbol chosen on the globe slides open and
// takes its relic; with all three relics placed the wall opens its top niche and gives
// the Shard of Spirit. Leans on mausrooms.h, the bar and the effects recipes.
#include "game/mausoleum/mausrooms.h"

#include <array>

#include "engine/runtime/engine.h"
#include "game/hud/hud.h"
#include "game/mausoleum/mausripples.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::mausoleum {

namespace {

// One relic slot, in the order of `globesymbolpos`: star (right), moon (bottom), earth
// (left). A cover opens along x or along y.
struct Slot {
  Picture relic;
  Picture cover;
  bool alongX;
  // The coordinate of the open cover, x or y as alongX says, and not a distance: the star's cover
  // goes from x 363 to 446, the moon's from y 173 to 250, the earth's from x 123 back to 38.
  float open;
  Spot spot;
  Item item;
  Key key;
};
constexpr std::array<Slot, 3> kSlots = {{
    {{"images/starrelicplaced.jpg", 88, 88, 363, 88}, {"images/symbolwallcoverright.png", 132, 130, 363, 86}, true, 446,
     {91, 87, 364, 89}, Item::relicstar, Key::relicstarplaced},
    {{"images/moonrelicplaced.jpg", 88, 88, 244, 175}, {"images/symbolwallcoverbottom.png", 124, 126, 244, 173}, false, 250,
     {91, 87, 245, 176}, Item::relicmoon, Key::relicmoonplaced},
    {{"images/earthrelicplaced.jpg", 88, 88, 120, 89}, {"images/symbolwallcoverleft.png", 130, 126, 123, 88}, true, 38,
     {91, 87, 122, 89}, Item::relicearth, Key::relicearthplaced},
}};
// Where the beam marks each slot while its relic is missing.
constexpr std::array<std::array<float, 2>, 3> kBeamAt = {{{363, 88}, {244, 173}, {123, 88}}};
constexpr Picture kNicheEmpty{"images/spiritshardtaken.jpg", 90, 96, 243, 80};
constexpr Picture kTopCover{"images/symbolwallcovertop.png", 124, 126, 244, 80};
constexpr Spot kNiche{91, 87, 245, 89};
constexpr float kMeetX = 245, kMeetY = 95;
// The times join without a gap: the glide starts at 1000 ms and takes 1500, so it ends at 2500,
// just when the top cover starts; that slide takes 1500 ms more and ends at 4000.
constexpr int kCoverSlide = 1500, kGlideAt = 1000, kGlide = 1500, kTopAt = 2500;
constexpr const char* kWallMessage = "Large stone pieces adorn the wall.";

// Two kinds of open are kept apart: opened_ holds for one visit, the placed flags for good.
// touchSlot opens and fills a slot; wallcheck then brings the pictures in line with the flags and,
// at the third relic, starts opening.
class MausRoomTwoLeftWall : public MausScene {
 public:
  explicit MausRoomTwoLeftWall(Game& game) : MausScene(game, "mausroomtwoleftwall") {}

 protected:
  // build creates the covers shut, so no flag may survive from an earlier visit. A cover opened
  // without its relic is therefore shut again next time.
  void reset() override { opened_ = {}; }

  void build() override {
    const State& s = state();
    coverSound_ = loadSound("sounds/stonedraglarge.mp3");
    placeSound_ = loadSound("sounds/metalplaced.mp3");
    unlockSound_ = loadSound("sounds/gliss.mp3");
    flare_ = effects::flareburst(game().engine(), view(),
                                 {.type = "redflash",
                                  .image = effects::kFlareWhite,
                                  .tint = Color{0.8f, 0.8f, 1},
                                  .emitters = {{.name = "E5", .x = kMeetX, .y = kMeetY, .scale = 0.8f}}});
    ripples_ = symbolripples(game().engine(), view(),
                             {30, 36, 5, 1.5f, {{{"starE1", 367, 85}, {"moonE1", 245, 174}, {"earthE1", 116, 85}}}});
    background("images/mausroomtwoleftwall.jpg");
    effects::RaysVariant rays = effects::raysVariant(effects::RaysUse::mausroomtwoleftwall);
    rays.placement = effects::Placement::ownGroups;
    beam_ = effects::lightrays(game().engine(), view(), rays);
    for (std::size_t i = 0; i < kSlots.size(); ++i) relics_[i] = picture(kSlots[i].relic, false);
    niche_ = picture(kNicheEmpty, s.spiritshardremove == 1);
    // Created out of index order: the earth's cover, the top one, the star's, the moon's. This
    // order decides which lies over which, while the indices stay those of kSlots. The relics are
    // created earlier and so lie beneath.
    covers_[2] = picture(kSlots[2].cover);
    top_ = picture(kTopCover);
    covers_[0] = picture(kSlots[0].cover);
    covers_[1] = picture(kSlots[1].cover);
    for (std::size_t i = 0; i < kSlots.size(); ++i) hotspot(kSlots[i].spot, [this, i](const TouchEvent&) { touchSlot(i); });
    hotspot(kNiche, [this](const TouchEvent&) { touchNiche(); });
    wallcheck();
    placebeam();
  }

 private:
  // Index 0 is position 1, because 0 in globesymbolpos means that no symbol is chosen yet.
  int symbol(std::size_t i) const { return static_cast<int>(i) + 1; }

  void setOpen(std::size_t i) {
    if (kSlots[i].alongX)
      covers_[i]->x = kSlots[i].open;
    else
      covers_[i]->y = kSlots[i].open;
  }

  void touchSlot(std::size_t i) {
    State& s = state();
    const Slot& slot = kSlots[i];
    const bool chosen = s.globesymbolpos == symbol(i);
    // One touch opens the cover and a later one sets the relic, both only while the globe shows
    // this slot's symbol. At position 2 the moon's slot answers and the other two stay silent; the
    // message comes only at 0.
    if (chosen && !opened_[i]) {
      opened_[i] = true;
      TweenTo to;
      (slot.alongX ? to.x : to.y) = slot.open;
      game().transitionStash().put(std::string("wallcover") + char('a' + i),
                                   game().engine().time().tween(covers_[i], to, {.time = ms(kCoverSlide)}));
      beam_.stop();
      game().playsound(coverSound_);
    } else if (opened_[i] && chosen && s.flag(slot.item, ItemFlag::selected) == 1) {
      consumeitem(game(), slot.item);
      game().playsound(placeSound_);
      s.write(slot.key, 1);
      // The flag has to be written first, since wallcheck reads it to show the relic and to see
      // whether all three are in.
      wallcheck();
    } else if (!opened_[i] && s.field(slot.key) == 0 && s.globesymbolpos == 0) {
      popupmessage(game(), kWallMessage);
    }
  }

  void touchNiche() {
    const State& s = state();
    if (s.relicwallunlocked == 1 && s.spiritshardremove == 0) {
      if (take(Item::spiritshard)) niche_->alpha = 1;
    } else if (s.relicwallunlocked == 0 && s.spiritshardremove == 0) {
      popupmessage(game(), kWallMessage);
    }
  }

  void wallcheck() {
    State& s = state();
    bool all = true;
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
      if (s.field(kSlots[i].key) != 1) {
        all = false;
        // An empty slot must not end the loop: relics further on still have to be shown.
        continue;
      }
      relics_[i]->alpha = 1;
      opened_[i] = true;
      setOpen(i);
    }
    // The second test keeps the opening from playing again on later visits, when build comes here
    // with all three relics placed.
    if (all && s.relicwallunlocked == 0) opening();
  }

  // The ripples meet at the top niche, then the top cover slides away. Leaving midway
  // cancels the rest; the wall is unlocked from the first step.
  void opening() {
    state().write(Key::relicwallunlocked, 1);
    for (auto& r : ripples_) r.start();
    game().playsound(unlockSound_);
    auto& time = game().engine().time();
    game().timerStash().put("wallopena", time.after(ms(kGlideAt), [this] {
      auto& t = game().engine().time();
      const char* names[] = {"wallripplea", "wallrippleb", "wallripplec"};
      for (std::size_t i = 0; i < ripples_.size(); ++i) {
        // Each ripple moves along one axis only. The moon's already stands at x 245 and goes from
        // y 174 to 95; the star's and the earth's run from x 367 and 116 to 245 and stay at y 85.
        TweenTo to;
        (i == 1 ? to.y : to.x) = i == 1 ? kMeetY : kMeetX;
        game().transitionStash().put(names[i], t.tween(ripples_[i].emitters.front(), to, {.time = ms(kGlide)}));
      }
      flare_.start();
    }));
    game().timerStash().put("wallopenb", time.after(ms(kTopAt), [this] {
      game().transitionStash().put("walltopcover",
                                   game().engine().time().tween(top_, TweenTo{.y = 0.0f}, {.time = ms(kCoverSlide)}));
      game().playsound(coverSound_);
      for (auto& r : ripples_) r.stop();
      flare_.stop();
    }));
  }

  void placebeam() {
    const State& s = state();
    const int pos = s.globesymbolpos;
    // The beam points out the chosen slot only until its relic is placed; at position 0 there is
    // none.
    if (pos >= 1 && pos <= 3 && s.field(kSlots[pos - 1].key) == 0) {
      const auto& beam = beam_.emitters.front();
      beam->x = kBeamAt[pos - 1][0];
      beam->y = kBeamAt[pos - 1][1];
      beam_.start();
    }
    // The place where the slide in opening ends, set without motion on a later visit.
    if (s.relicwallunlocked == 1) top_->y = 0;
  }

  std::array<bool, 3> opened_{};
  SoundRef coverSound_, placeSound_, unlockSound_;
  effects::Effect flare_, beam_;
  std::array<effects::Effect, 3> ripples_;
  std::array<std::shared_ptr<Image>, 3> relics_, covers_;
  std::shared_ptr<Image> niche_, top_;
};

}  // namespace

void addMausRoomTwoLeftWall(ScreenRegistry& registry) { registry.add<MausRoomTwoLeftWall>("mausroomtwoleftwall"); }

}  // namespace sk::game::mausoleum
