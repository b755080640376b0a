// The 35 hint stages and their texts. Each text nudges towards the goal and names the
// map area where it happens as "scene N" (the area numbers of mapareas, not game scene
// numbers). Three texts serve two goals each; they are named once below.
#include "game/aids/hintstages.h"

#include <array>
#include <stdexcept>
#include <string>

namespace sk::game::aids {

namespace {

using P = Progress;

// The texts that serve two goals.
constexpr const char* kBridgeFind = "Look closely around the fortress bridge in scene 4. Something small can be picked up there.";
// Goal B of stage 16 (ladderremove) and goal A of stage 20 (relicearthremove) share this text.
// Hints passes the string itself to game().text, so rewording it changes the lookup for both
// goals.
constexpr const char* kTombFind = "Something can be taken at the tomb in scene 12. Look around it carefully.";
// Goal B of stage 28 and goal A of stage 29 both point here, so a player who finishes stage 28
// reads the same words again, now in the upper place.
constexpr const char* kHallFind = "There is more to collect in the temple hall and its cabinets in scene 16.";

// A row's place is its stage number, and choosehintstage takes that order as the order of play. A
// row added or removed before the first temple stage therefore moves kChainTwoFirst as well as
// kHintStageCount. std::array accepts fewer rows than its count and fills the rest with null flag
// pointers, which isDone would then read through. Rows that end after two goals take textSize 16
// from HintStage; stage 34 sets 12, and its adjacent literals are joined into one string per goal.
constexpr std::array<HintStage, kHintStageCount> kHintStages = {{
    // 1-4: lion gate, wood bridge and cathedral
    {{&P::liongateopen, "The lion gate in scene 1 is locked. Perhaps something lies hidden beneath the rock beside it."},
     {&P::chainhookremove, "The stone lion's lever is out of reach. Something in the shack has a hook on it. Look in scenes 3 and 2."}},
    {{&P::ornatekeyremove, "Pull the stone lion's lever with the chain hook, then turn the four plates until each one sits upright in scene 2."},
     {&P::citrineremove, "An ornate key deserves an ornate lock. Try the chest in the shack in scene 3."}},
    {{&P::citrineplaced, "The mechanism above the cathedral door in scene 3 has an empty socket. A crystal might power it."},
     {&P::cathdoorpuzzleunlock, "Push out the bars of the door mechanism to show the time the clock by the wood bridge reads. See scenes 3 and 2."}},
    {{&P::telvonusactivated, "Pour each bottle into the crystal pond of its colour inside the cathedral. The bottles lie in scenes 2 and 3."},
     {&P::fortressdooropen, "Listen to the stone face in the cathedral until it hands you a key, then open the fortress gate in scene 3."}},
    // 5-15: fortress bridge, mushroom house and tunnel
    {{&P::mushroomkeyremove, kBridgeFind},
     {&P::shardstrengthplaced, "The Shard of Strength belongs on the altar beside the gazebo in scene 5."}},
    {{&P::hornremove, "Something lies in front of the honor gate in scene 5. Touch the gate to take a closer look."},
     {&P::mushroomdooropen, "The Mushroom Key opens the door of the mushroom house in scene 7."}},
    {{&P::hornplaced, "The old helmet on the desk in scene 7 looks incomplete. Perhaps something from the honor gate would suit it."},
     {&P::kniferemove, "A blade lies on the desk in the mushroom house in scene 7. It may come in handy."}},
    {{&P::mushroomcut, "A charm is stuck to the giant mushroom on the fortress bridge in scene 4. Something sharp could free it."},
     {&P::scarabremove, kBridgeFind}},
    {{&P::charmplaced, "A symbol is etched into the desk in scene 7. Something found on the giant mushroom has the same shape."},
     {&P::tomepageplaced, "A page is missing from the tome in the desk drawer in scene 7. Perhaps it was locked away close by."}},
    {{&P::tunnelbottomunlocked, "The page of symbols in the tome tells how to set the four stone dials at the bottom of the tunnel. See scenes 7 and 8."},
     {&P::eggremove, "A golden egg lies on the floor at the bottom of the tunnel in scene 8."}},
    {{&P::goldeneggplaced, "The golden nest between the two lamps in the mushroom house in scene 7 stands empty."},
     {&P::mushroomsafeopened, "The lines lit on the star wall decide whether the safe in the mushroom house opens. Compare them in scenes 8 and 7."}},
    {{&P::bucketremove, "The safe in the mushroom house in scene 7 holds something useful. Open it and take what is inside."},
     {&P::tunnelsymbolsrevealed, "Read the symbols on the floor by the tunnel, then set the three podiums to match. Look in scenes 6, 5, 7 and 8."}},
    {{&P::scarabsymbolunlocked, "New symbols show in the middle of the tunnel floor. Turn the four wheels by the tunnel to match them in scene 6."},
     {&P::scarabplaced, "The open hatch of the switch wheels in scene 6 has a hollow shaped like a beetle."}},
    {{&P::roperemove, "Something was hidden beneath the hatch of the switch wheels in scene 6. Take it."},
     {&P::spiritkeyremove, "The well in scene 4 hides something deep down. A rope, a bucket and some cranking should bring it up."}},
    {{&P::spiritkeyplaced, "A gate stands beyond the stone door at the bottom of the tunnel in scene 8. The Spirit Key unlocks it."},
     {&P::tokenliferemove, "Search the table in the first room of the mausoleum in scene 9."}},
    // 16-25: mausoleum, and back to the bridge
    {{&P::tokensolaceremove, "A token rests by the ornate globe in the second room of the mausoleum in scene 10."},
     {&P::ladderremove, kTombFind}},
    {{&P::ladderplaced, "The cabinet high on the wall of the second room in scene 10 is out of reach. Something to climb would help."},
     {&P::fossilremove, "Open the cabinet high on the wall in scene 10 and take what is inside."}},
    {{&P::fossilplaced, "The skeleton in the first room in scene 9 is missing a piece. Something from the high cabinet may fit."},
     {&P::tokenwisdomremove, "The skeleton in scene 9 has opened. Take what it was holding."}},
    {{&P::tokendevotionremove, "A token lies in the doorway room behind the second room in scene 10."},
     {&P::tombunlocked, "Give each figure on the tomb's side walls its token, then move the lights into the right pattern in scene 12."}},
    {{&P::relicearthremove, kTombFind},
     {&P::maussmalldoorunlocked, "Turn the discs of the four posts in scene 13 upright and match their flowers to the colours on the door."}},
    {{&P::relicstarremove, "A relic lies inside the small mausoleum in scene 13."},
     {&P::hammerremove, "The coffin inside the small mausoleum in scene 13 holds a tool."}},
    {{&P::vasebroken, "The vase on the table in scene 9 has something inside, but it will not move. Something heavy may help."},
     {&P::talismanremove, "The broken vase in scene 9 has set something free. Take it."}},
    {{&P::courtyardchestunlocked, "The courtyard vases and the symbols in your journal hold the chest's code. See scenes 11, 10, 12 and 13."},
     {&P::relicmoonremove, "Take what lies inside the open chest in the courtyard in scene 11."}},
    {{&P::talismanplaced, "The ornate globe in scene 10 is more than decoration. The Talisman belongs on top of it."},
     {&P::spiritshardremove, "Choose a symbol on the globe to open the matching cover of the relic wall, then set each relic in scene 10."}},
    {{&P::shardspiritplaced, "The coffin portal leads back to the fortress bridge. Place the Shard of Spirit on the altar. See scenes 13 and 5."},
     {&P::honorkeyplaced, "The Honor Key from the coffin opens the honor gate in scene 5."}},
    // 26-35: temple, and the last shard
    {{&P::templegateunlocked, "Set the crystal, the scrolls and the dragons at the temple gate to match each golden symbol in scene 14."},
     {&P::templekeyremove, "A key has appeared at the foot of the symbol tower in scene 14."}},
    {{&P::safekeyremove, "Something small lies in the gong corner of the temple forecourt in scene 15."},
     {&P::templedooropen, "The Temple Key opens the temple door in scene 15."}},
    {{&P::lanternoneremove, "Look inside the lower cabinets of the temple hall in scene 16."},
     {&P::umbrellaremove, kHallFind}},
    {{&P::samuraiswordremove, kHallFind},
     {&P::goldfigurineremove, "The Safe Key opens the safe above the cabinets in the temple hall in scene 16."}},
    {{&P::shrinesafeunlocked, "Shade the shrine from the light, place the figurine, then light the four lamps by the scroll's dots in scene 17."},
     {&P::maskremove, "The shrine's safe is open now. Take what lies inside."}},
    {{&P::lanterncutdown, "A lantern hangs high on the wall of the gong corner in scene 15. A blade could bring it down."},
     {&P::samuraimaskplaced, "The samurai armour in the temple hall in scene 16 is missing its face."}},
    {{&P::lantern1placed, "Two hooks in the lantern room in scene 18 are empty. Hang a lantern on one of them."},
     {&P::lantern2placed, "Hang the second lantern on the last empty hook in the lantern room in scene 18."}},
    {{&P::lanternleftwallunlocked, "The lanterns in scene 18 show the colour and the tiles that open the hatch in the left wall."},
     {&P::lanternroomdoorunlocked, "The lanterns in scene 18 also show how to set the colour and the symbols of the right wall to open the door."}},
    {{&P::honorshardremove, "Each post of the zen garden in scene 19 turns four dials: a colour, a shape and two lines. Copy the design on the "
                            "locked compartment. Each post also needs its symbol on the centre stone. Then go to the stone."},
     {&P::malletremove, "The compartment opened when the shard was revealed. Go back and look inside it. What lies there is made for "
                        "striking, not for carrying far. Something in the temple forecourt has been waiting for it. Keep it with you "
                        "until then."},
     12},
    {{&P::gonghit, "Strike the gong in the gong corner of scene 15 with the Mallet, and a portal home will open."},
     {&P::shardhonorplaced, "Place the Shard of Honor on the altar in scene 5 to make the crystal whole again."}},
}};

// Reads the int in p that the goal's member pointer selects. Exactly 1 counts as reached; 0 or
// another value leaves the goal open. Hints::show makes the same comparison to dim a text, so the
// two must change together or the chosen stage and its checkmarks disagree.
bool isDone(const HintGoal& g, const Progress& p) { return p.*g.flag == 1; }
// The goals may be reached in either order. With a at 1 and b at 0 the stage is still open and can
// be shown, with a dimmed and checked above the open b.
bool isDone(const HintStage& s, const Progress& p) { return isDone(s.a, p) && isDone(s.b, p); }

}  // namespace

// A view of the static table, not a copy, so it stays valid for the whole run. Its indexes start
// at 0, where hintstage counts from 1.
std::span<const HintStage> hintstages() { return kHintStages; }

// The reference points into the constant table, so callers may keep it. The 0 that choosehintstage
// can return is not a stage and throws here; Hints::showhintstage tests for it first.
const HintStage& hintstage(int n) {
  // Must run before the subtraction below: n = 0 would give -1, which the cast to size_t turns
  // into a huge index. The bounds in the message are literal text and do not follow
  // kHintStageCount.
  if (n < 1 || n > kHintStageCount) throw std::out_of_range("hint stage " + std::to_string(n) + " is not 1..35");
  return kHintStages[static_cast<std::size_t>(n - 1)];
}

// Walks both chains in one pass. Within a chain only the first open stage can qualify, because it
// clears prerequisitesDone for those after it, so shown is set at most twice. Example: stages 3
// and 27 are open, the others done. n = 3 sets shown to 3 and the flag stays false up to 25; at 26
// the finished stage 25 makes it true again, and n = 27 sets shown to 27, which is returned.
int choosehintstage(const Progress& p) {
  // Stays 0 only if neither chain has an open stage: an unfinished chain 1 sets it, and a finished
  // one includes stage 25, which opens chain 2.
  int shown = 0;
  bool prerequisitesDone = true;  // every goal before this stage in its chain
  for (int n = 1; n <= kHintStageCount; ++n) {
    // Replaces what stages 1 to 25 left in the variable with the state of stage 25 alone, before
    // the test below uses it. A gap at stage 10 then no longer holds the temple back, while an
    // open stage 25 keeps chain 2 shut even if temple goals are already done.
    if (n == kChainTwoFirst) prerequisitesDone = isDone(hintstage(kChainTwoFirst - 1), p);
    const bool done = isDone(hintstage(n), p);
    // With stage 10 open and stages 25 to 35 done, nothing overwrites the 10 and the earlier gap
    // is shown after all.
    if (prerequisitesDone && !done) shown = n;  // a later applying stage wins
    // Comes after the test, so a stage is judged by those before it and not by itself. Updated
    // first, it would be false for an open stage and shown would never be set.
    prerequisitesDone = prerequisitesDone && done;
  }
  return shown;
}

}  // namespace sk::game::aids
