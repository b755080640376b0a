// Scene 87, the lantern room's left wall: four tiles that slide between two places under
// a shared 1000 ms lock, a top switch that changes their colour set under its own 500 ms
// lock, and the hatch they open, whose bottom switch turns the right wall's colour.
#include <array>
#include <memory>
#include <string>

#include "engine/runtime/engine.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"
#include "game/temple/zen.h"

namespace sk::game::zen {

namespace {

// The order matters: kSets refers to these by index, and the names are also part of the picture
// files and the stash names.
constexpr std::array<const char*, 4> kColours = {"red", "blue", "yellow", "green"};
// The layer each tile shows in colour sets 1 to 4 (indices into kColours).
constexpr std::array<std::array<int, 4>, 4> kSets = {{{1, 0, 3, 2}, {3, 1, 2, 0}, {2, 3, 0, 1}, {0, 2, 1, 3}}};
// Index t is tile t + 1; each key holds 1 or 2 for the place the tile is in.
constexpr std::array<Key, 4> kTiles = {Key::lanternsymbol1pos, Key::lanternsymbol2pos, Key::lanternsymbol3pos,
                                       Key::lanternsymbol4pos};
constexpr std::array<float, 4> kTileY = {37, 92, 147, 201};
constexpr float kPlaceOne = 66, kPlaceTwo = 288, kTileSize = 42;
// Length of the slide and of the tile lock, so a tile has arrived before the next may move.
constexpr Micros kSlide = ms(1000);
constexpr Micros kSwitchLock = ms(500);
constexpr double kSwitchRate = 8;

const std::vector<std::string> kTopFrames = {"images/lanternswitchtop4.jpg", "images/lanternswitchtop1.jpg",
                                             "images/lanternswitchtop2.jpg", "images/lanternswitchtop3.jpg"};
const std::vector<std::string> kBottomFrames = {"images/botswitch2.jpg", "images/botswitch3.jpg",
                                                "images/botswitch4.jpg", "images/botswitch1.jpg"};
constexpr Spot kTopSwitch{72, 72, 400, 67};
constexpr Spot kBottomSwitch{82, 82, 396, 172};
constexpr Picture kHatch{"images/botswitchopen.jpg", 144, 150, 408, 179};

// Each tile is a stack of four pictures, one per colour, with one of them visible. Changing the
// colour set swaps which one shows, while sliding moves the whole stack. Both actions store their
// result and then let wallcheck() decide whether the hatch opens, after which neither works again
// and the bottom switch takes over.
class TempleLanternsSafe : public AreaScene {
 public:
  explicit TempleLanternsSafe(Game& game) : AreaScene(game, "templelanternssafe") {}

 protected:
  void reset() override {
    tilelock_ = 1;
    switchlock_ = 1;
  }

  void build() override {
    drag_ = loadSound("sounds/doordrag.mp3");
    turn_ = loadSound("sounds/mechturn.mp3");
    hatchSound_ = loadSound("sounds/hatchopen.mp3");
    background("images/templelanternssafe.jpg");
    for (std::size_t c = 0; c < kColours.size(); ++c)
      for (std::size_t t = 0; t < kTiles.size(); ++t)
        layers_[t][c] = layer(t, c);
    Engine& engine = game().engine();
    top_ = flickreel::placeAnim(engine, view(), kTopFrames, {kTopSwitch.x, kTopSwitch.y, kTopSwitch.w, kTopSwitch.h});
    top_->visible = false;
    hatch_ = picture(kHatch, false);
    bottom_ = flickreel::placeAnim(engine, view(), kBottomFrames,
                                   {kBottomSwitch.x, kBottomSwitch.y, kBottomSwitch.w, kBottomSwitch.h});
    bottom_->visible = false;
    for (std::size_t t = 0; t < kTiles.size(); ++t) {
      // The red layer takes the touches for its tile whatever colour is showing, so it must
      // respond while transparent.
      layers_[t][0]->hitTestable = true;
      touchable(layers_[t][0], [this, t](const TouchEvent&) { slide(t); });
    }
    hotspot(kTopSwitch, [this](const TouchEvent&) { colourturn(); });
    hotspot(kBottomSwitch, [this](const TouchEvent&) { rightwallturn(); });

    wallcheck();
    // layer() puts every picture at place 1, so tiles stored at place 2 are moved here, all four
    // colours together.
    for (std::size_t t = 0; t < kTiles.size(); ++t)
      if (state().field(kTiles[t]) == 2)
        for (auto& layer : layers_[t]) layer->x = kPlaceTwo;
    showcolours();
  }

 private:
  // Tile t's picture in colour c ("images/1red.png" ...), at place 1 and transparent.
  std::shared_ptr<Image> layer(std::size_t t, std::size_t c) {
    // Tile index 0 with colour index 1 gives "images/1blue.png". The string is a named local so
    // that c_str() stays valid during the call.
    const std::string file = "images/" + std::to_string(t + 1) + kColours[c] + ".png";
    return picture({file.c_str(), kTileSize, kTileSize, kPlaceOne, kTileY[t]}, false);
  }

  void showcolours() {
    // The modulo keeps the index within the table for any stored value: set 3 uses index 2, and a
    // stored 0 would wrap round to set 4.
    const auto& set = kSets[static_cast<std::size_t>(state().lanternsymbolcolorpos - 1) % kSets.size()];
    for (std::size_t t = 0; t < kTiles.size(); ++t)
      for (std::size_t c = 0; c < kColours.size(); ++c) shown(*layers_[t][c], static_cast<int>(c) == set[t]);
  }

  void slide(std::size_t t) {
    // The stored flag is tested as well as the lock, because the timer of the last slide sets
    // tilelock_ back to 1 after wallcheck() has closed it.
    if (tilelock_ != 1 || state().lanternleftwallunlocked != 0) return;
    tilelock_ = 0;
    game().playsound(drag_);
    Scheduler& time = game().engine().time();
    game().timerStash().put("lanterntilelock", time.after(kSlide, [this] { tilelock_ = 1; }));
    const bool toTwo = state().field(kTiles[t]) == 1;
    state().write(kTiles[t], toTwo ? 2 : 1);
    const TweenOptions move{.time = kSlide, .easing = Easing::InOutQuad};
    // The hidden colours move too; otherwise the red layer's touch area would stay behind and a
    // later colour change would show the tile in its old place.
    for (std::size_t c = 0; c < kColours.size(); ++c)
      game().transitionStash().put("lanterntile" + std::to_string(t + 1) + kColours[c],
                                   time.tween(layers_[t][c], TweenTo{.x = toTwo ? kPlaceTwo : kPlaceOne}, move));
    // Progress already holds the new place, so the hatch can open while the tile is still sliding.
    wallcheck();
  }

  void colourturn() {
    if (switchlock_ != 1 || state().lanternleftwallunlocked != 0) return;
    switchlock_ = 0;
    playOnce(*top_, kSwitchRate);
    game().playsound(turn_);
    game().timerStash().put("lanternswitchlock", game().engine().time().after(kSwitchLock, [this] { switchlock_ = 1; }));
    // Counts 1, 2, 3, 4 and back to 1.
    state().write(Key::lanternsymbolcolorpos, state().lanternsymbolcolorpos % 4 + 1);
    showcolours();
    wallcheck();
  }

  // Works just when the hatch is open, and has no lock: each tap moves the colour on by one, with
  // 4 followed by 1.
  void rightwallturn() {
    if (state().lanternleftwallunlocked != 1) return;
    playOnce(*bottom_, kSwitchRate);
    game().playsound(turn_);
    state().write(Key::lanternrightwallcolorpos, state().lanternrightwallcolorpos % 4 + 1);
  }

  void wallcheck() {
    State& s = state();
    // A wall solved earlier gets its open hatch and closed locks back without the sound; the sound
    // and the write below belong to the moment of solving.
    if (s.lanternleftwallunlocked == 1) {
      hatch_->alpha = 1;
      tilelock_ = switchlock_ = 0;
    }
    if (!leftwallsolved(s) || s.lanternleftwallunlocked != 0) return;
    hatch_->alpha = 1;
    tilelock_ = switchlock_ = 0;
    game().playsound(hatchSound_);
    s.write(Key::lanternleftwallunlocked, 1);
  }

  int tilelock_ = 1, switchlock_ = 1;
  SoundRef drag_, turn_, hatchSound_;
  std::array<std::array<std::shared_ptr<Image>, 4>, 4> layers_;  // [tile][colour]
  std::shared_ptr<flickreel::Clip> top_, bottom_;
  std::shared_ptr<Image> hatch_;
};

}  // namespace

// In colour set 3 the tiles are yellow, green, red and blue, so the answer has yellow and blue at
// place 1, green and red at place 2.
bool leftwallsolved(const Progress& p) {
  return p.lanternsymbolcolorpos == 3 && p.lanternsymbol1pos == 1 && p.lanternsymbol2pos == 2 &&
         p.lanternsymbol3pos == 2 && p.lanternsymbol4pos == 1;
}

void addTempleLanternsSafe(ScreenRegistry& registry) { registry.add<TempleLanternsSafe>("templelanternssafe"); }

}  // namespace sk::game::zen
