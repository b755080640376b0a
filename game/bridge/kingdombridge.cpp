// Scene 19, the fortress bridge: the hub behind the fortress door, with exits to the
// mushroom, the well and the gazebo, and Telvonus's second talk: four lines on arrival,
// two more once the Shard of Spirit is taken. While a line shows no exit leads anywhere
// (the shell's back rule reads the same counter). Leans on hubview and stonefacedialogue.
#include "game/bridge/hubview.h"
#include "game/scenery/stonefacedialogue.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::bridge {

namespace {

const HubLayout kBridge{
    .background = "images/kingdombridge.jpg",
    .farviews = {{{"images/mushroomcutafar.jpg", 44, 44, 122, 167}, [](const Progress& p) { return p.mushroomcut == 1; }},
                 {{"images/bucketplacedafar.jpg", 28, 30, 409, 159},
                  [](const Progress& p) { return p.bucketplaced == 1; }}},
    .exits = {{{156, 191, 125, 152}, "bridgemushroom"},
              {{125, 161, 418, 137}, "bridgewell"},
              {{139, 161, 282, 137}, "bridgegazebo", true}},
    .exitKey = "onTouchbridgea",
};

// The counter's first talk opens on the first arrival, the second once the spirit shard
// is out of the mausoleum.
constexpr int kFirstTalkOver = 5;
constexpr int kSecondTalk = 6;

class KingdomBridge : public HubView {
 public:
  explicit KingdomBridge(Game& game)
      : HubView(game, "kingdombridge", kBridge),
        dialogue_(game, {.counter = Key::diagbridgetelvonus,
                         .lines = {{1, "Well met again, traveler. Past the fortress gate my voice can still reach you."},
                                   {2, "Beyond the gazebo stands the altar. Set the Shard of Strength upon it."},
                                   {3, "The Shard of Spirit lies in the Kingdom of Spirit, behind a gate only the Spirit Key opens."},
                                   {4, "The key was lost in this well long ago. Find a way to draw it up."},
                                   {6, "You have brought back the Shard of Spirit. Set it on the altar beside its brother."},
                                   {7, "Then take the Honor Key to the honor gate. The last shard waits in the Kingdom of Honor."}},
                         .closing = {kFirstTalkOver, 8},
                         .voice = StoneFaceParams::Voice::firstLineOfVisit,
                         .arrowFirst = true,
                         .onShowing = [this](bool showing) { exitslive_ = showing ? 0 : 1; }}) {}

 protected:
  void reset() override { exitslive_ = 1; }

  void decorate() override {
    dialogue_.build(view(), loadSound("sounds/npc.mp3"));
    touchable(dialogue_.arrow(), [this](const TouchEvent&) { dialogue_.onToucharrow(); });
    State& s = state();
    if (s.diagbridgetelvonus == kFirstTalkOver && s.spiritshardremove == 1) s.write(Key::diagbridgetelvonus, kSecondTalk);
    dialogue_.start();
  }

  bool exitsopen() const override { return exitslive_ == 1; }

 private:
  int exitslive_ = 1;
  StoneFaceDialogue dialogue_;
};

}  // namespace

void addKingdomBridge(ScreenRegistry& registry) { registry.add<KingdomBridge>("kingdombridge"); }

}  // namespace sk::game::bridge
