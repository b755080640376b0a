// The progress schema: the 339 persisted keys of the "settings" store, declared once
// here in table order with their defaults and value ranges. The `Progress` fields, the
// key table `progressdefaults`, the load, the reset and the lookups by name are all
// derived from this declaration and the item catalogue (items.h).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/shell/items.h"

namespace sk {
class Console;
class Store;
}  // namespace sk

namespace sk::game {

// K(key, default, lowest, highest). Head keys, then the world and puzzle keys, then the
// journal flags; the item flags and the ten slots follow (SK_ITEM_KEYS, Slots).
#define SK_PROGRESS_HEAD_KEYS(K)   \
  K(titlemusicplaying, 0, 0, 0)    \
  K(gamemusicplaying, 0, 0, 0)     \
  K(intromusicplaying, 0, 0, 0)    \
  K(endmusicplaying, 0, 0, 0)      \
  K(musicon, 1, 0, 1)              \
  K(soundon, 1, 0, 1)              \
  K(scene, 0, 0, 94)

#define SK_PROGRESS_WORLD_KEYS(K)       \
  K(gaterockoverturned, 0, 0, 1)        \
  K(liongateopen, 0, 0, 1)              \
  K(lionplate1pos, 3, 1, 4)             \
  K(lionplate2pos, 2, 1, 4)             \
  K(lionplate3pos, 4, 1, 4)             \
  K(lionplate4pos, 2, 1, 4)             \
  K(lionpuzzleunlocked, 0, 0, 1)        \
  K(lionleverpulled, 0, 0, 1)           \
  K(citrineplaced, 0, 0, 1)             \
  K(cathdoorpuzzleunlock, 0, 0, 1)      \
  K(cathdoorunlock, 0, 0, 1)            \
  K(greenpondfilled, 0, 0, 1)           \
  K(redpondfilled, 0, 0, 1)             \
  K(bluepondfilled, 0, 0, 1)            \
  K(shackchestunlocked, 0, 0, 1)        \
  K(telvonusactivated, 0, 0, 1)         \
  K(diagstonetelvonus, 0, 0, 11)        \
  K(diagbridgetelvonus, 1, 1, 8)        \
  K(fortressdooropen, 0, 0, 1)          \
  K(mushroomdooropen, 0, 0, 1)          \
  K(hornplaced, 0, 0, 1)                \
  K(mushroomcut, 0, 0, 1)               \
  K(charmplaced, 0, 0, 1)               \
  K(tomepageplaced, 0, 0, 1)            \
  K(goldeneggplaced, 0, 0, 1)           \
  K(starsdot1active, 0, 0, 1)           \
  K(starsdot2active, 0, 0, 1)           \
  K(starsdot3active, 0, 0, 1)           \
  K(starsdot4active, 0, 0, 1)           \
  K(starsdot5active, 0, 0, 1)           \
  K(starsdot6active, 0, 0, 1)           \
  K(starsline1active, 0, 0, 1)          \
  K(starsline2active, 0, 0, 1)          \
  K(starsline3active, 0, 0, 1)          \
  K(starsline4active, 0, 0, 1)          \
  K(starsline5active, 0, 0, 1)          \
  K(starsline6active, 0, 0, 1)          \
  K(tunnelbotleftpos, 1, 1, 4)          \
  K(tunneltopleftpos, 1, 1, 4)          \
  K(tunneltoprightpos, 1, 1, 4)         \
  K(tunnelbotrightpos, 1, 1, 4)         \
  K(tunnelbottomunlocked, 0, 0, 1)      \
  K(scarabsymbolbotleftpos, 1, 1, 6)    \
  K(scarabsymboltopleftpos, 1, 1, 6)    \
  K(scarabsymboltoprightpos, 1, 1, 6)   \
  K(scarabsymbolbotrightpos, 1, 1, 6)   \
  K(scarabsymbolunlocked, 0, 0, 1)      \
  K(scarabplaced, 0, 0, 1)              \
  K(scarabmoved, 0, 0, 1)               \
  K(ropeplaced, 0, 0, 1)                \
  K(bucketplaced, 0, 0, 1)              \
  K(wellpos, 1, 1, 7)                   \
  K(bridgepodiumpos, 1, 1, 9)           \
  K(mushroompodiumcycle, 5, 1, 5)       \
  K(tunnelpodiumpos, 3, 1, 9)           \
  K(tunnelsymbolsrevealed, 0, 0, 1)     \
  K(spiritkeyplaced, 0, 0, 1)           \
  K(vasebroken, 0, 0, 1)                \
  K(fossilplaced, 0, 0, 1)              \
  K(ladderplaced, 0, 0, 1)              \
  K(mauscabinetopen, 0, 0, 1)           \
  K(talismanplaced, 0, 0, 1)            \
  K(globesymbolpos, 0, 0, 3)            \
  K(relicstarplaced, 0, 0, 1)           \
  K(relicearthplaced, 0, 0, 1)          \
  K(relicmoonplaced, 0, 0, 1)           \
  K(relicwallunlocked, 0, 0, 1)         \
  K(leftvasepos, 1, 1, 3)               \
  K(midvasepos, 1, 1, 3)                \
  K(rightvasepos, 1, 1, 3)              \
  K(courtyardchest1, 1, 1, 3)           \
  K(courtyardchest2, 1, 1, 3)           \
  K(courtyardchest3, 1, 1, 3)           \
  K(courtyardchest4, 1, 1, 3)           \
  K(courtyardchest5, 1, 1, 3)           \
  K(courtyardchest6, 1, 1, 3)           \
  K(courtyardchestunlocked, 0, 0, 1)    \
  K(leftwalllineleft, 0, 0, 1)          \
  K(leftwalllinemid, 0, 0, 1)           \
  K(leftwalllineright, 0, 0, 1)         \
  K(leftwalllinetop1, 0, 0, 1)          \
  K(leftwalllinetop2, 0, 0, 1)          \
  K(leftwalllinebot1, 0, 0, 1)          \
  K(leftwalllinebot2, 0, 0, 1)          \
  K(rightwalllineleft, 0, 0, 1)         \
  K(rightwalllinemid, 0, 0, 1)          \
  K(rightwalllineright, 0, 0, 1)        \
  K(rightwalllinetop1, 0, 0, 1)         \
  K(rightwalllinetop2, 0, 0, 1)         \
  K(rightwalllinebot1, 0, 0, 1)         \
  K(rightwalllinebot2, 0, 0, 1)         \
  K(archeractivated, 0, 0, 1)           \
  K(scorpactivated, 0, 0, 1)            \
  K(ramactivated, 0, 0, 1)              \
  K(fishactivated, 0, 0, 1)             \
  K(tombunlocked, 0, 0, 1)              \
  K(postonerotatepos, 2, 1, 4)          \
  K(posttworotatepos, 3, 1, 4)          \
  K(postthreerotatepos, 1, 1, 4)        \
  K(postfourrotatepos, 2, 1, 4)         \
  K(postoneflowerpos, 1, 1, 4)          \
  K(posttwoflowerpos, 1, 1, 4)          \
  K(postthreeflowerpos, 1, 1, 4)        \
  K(postfourflowerpos, 1, 1, 4)         \
  K(maussmalldoorunlocked, 0, 0, 1)     \
  K(shardstrengthplaced, 0, 0, 1)       \
  K(shardspiritplaced, 0, 0, 1)         \
  K(shardhonorplaced, 0, 0, 1)          \
  K(honorkeyplaced, 0, 0, 1)            \
  K(templedooropen, 0, 0, 1)            \
  K(lanterncutdown, 0, 0, 1)            \
  K(lanternonfloor, 0, 0, 1)            \
  K(templefiguresafeopen, 0, 0, 1)      \
  K(shrinelightblocked, 0, 0, 1)        \
  K(shrinefigureplaced, 0, 0, 1)        \
  K(shrinefigglowpos, 0, 0, 4)          \
  K(scrollone, 0, 0, 1)                 \
  K(scrolltwo, 0, 0, 1)                 \
  K(scrollthree, 0, 0, 1)               \
  K(scrollfour, 0, 0, 1)                \
  K(scrollfive, 0, 0, 1)                \
  K(scrollsix, 0, 0, 1)                 \
  K(shrinesafeunlocked, 0, 0, 1)        \
  K(shrinelighttopleft, 0, 0, 1)        \
  K(shrinelighttopright, 0, 0, 1)       \
  K(shrinelightbotright, 0, 0, 1)       \
  K(shrinelightbotleft, 0, 0, 1)        \
  K(samuraimaskplaced, 0, 0, 1)         \
  K(templecrystalpos, 1, 1, 3)          \
  K(leftscrollpos, 0, 0, 3)             \
  K(rightscrollpos, 0, 0, 3)            \
  K(leftdragonpos, 1, 1, 3)             \
  K(rightdragonpos, 1, 1, 3)            \
  K(leftdragonlit, 0, 0, 1)             \
  K(rightdragonlit, 0, 0, 1)            \
  K(gatesymbol1activated, 0, 0, 1)      \
  K(gatesymbol2activated, 0, 0, 1)      \
  K(gatesymbol3activated, 0, 0, 1)      \
  K(lanternsymbol1pos, 1, 1, 2)         \
  K(lanternsymbol2pos, 1, 1, 2)         \
  K(lanternsymbol3pos, 1, 1, 2)         \
  K(lanternsymbol4pos, 1, 1, 2)         \
  K(lanternsymbolcolorpos, 1, 1, 4)     \
  K(lanternleftwallunlocked, 0, 0, 1)   \
  K(lanternrightwallcolorpos, 2, 1, 4)  \
  K(lanternrsymbol1pos, 1, 1, 2)        \
  K(lanternrsymbol2pos, 1, 1, 2)        \
  K(lanternrsymbol3pos, 1, 1, 2)        \
  K(lanternrsymbol4pos, 1, 1, 2)        \
  K(lanternroomdoorunlocked, 0, 0, 1)   \
  K(lantern1placed, 0, 0, 1)            \
  K(lantern2placed, 0, 0, 1)            \
  K(zentoppos, 1, 1, 3)                 \
  K(zensymbol1pos, 1, 1, 3)             \
  K(zensymbol2pos, 1, 1, 3)             \
  K(zensymbol3pos, 1, 1, 3)             \
  K(greenmidsymbolpos, 1, 1, 3)         \
  K(greentopsymbolpos, 1, 1, 4)         \
  K(greenbotsymbolpos, 1, 1, 4)         \
  K(greencolorpos, 1, 1, 3)             \
  K(bluemidsymbolpos, 1, 1, 3)          \
  K(bluetopsymbolpos, 1, 1, 4)          \
  K(bluebotsymbolpos, 1, 1, 4)          \
  K(bluecolorpos, 1, 1, 3)              \
  K(redmidsymbolpos, 1, 1, 3)           \
  K(redtopsymbolpos, 1, 1, 4)           \
  K(redbotsymbolpos, 1, 1, 4)           \
  K(redcolorpos, 1, 1, 3)               \
  K(zenredpostactivated, 0, 0, 1)       \
  K(zengreenpostactivated, 0, 0, 1)     \
  K(zenbluepostactivated, 0, 0, 1)      \
  K(zenredpostready, 0, 0, 1)           \
  K(zengreenpostready, 0, 0, 1)         \
  K(zenbluepostready, 0, 0, 1)          \
  K(zenstonerevealed, 0, 0, 1)          \
  K(gonghit, 0, 0, 1)                   \
  K(shardscompleted, 0, 0, 1)           \
  K(mushroomsafeunlocked, 0, 0, 1)      \
  K(mushroomsafeopened, 0, 0, 1)        \
  K(bridgediagsound, 0, 0, 0)           \
  K(templegateunlocked, 0, 0, 1)        \
  K(templelanternroomunlocked, 0, 0, 1)

#define SK_PROGRESS_JOURNAL_KEYS(K)       \
  K(journalclock, 0, 0, 1)                \
  K(journaltunnelsymbols, 0, 0, 1)        \
  K(journaltunnelcentersymbols, 0, 0, 1)  \
  K(journalmushroomsafe, 0, 0, 1)         \
  K(journalcourtyardsymbol1, 0, 0, 1)     \
  K(journalcourtyardsymbol2, 0, 0, 1)     \
  K(journalcourtyardsymbol3, 0, 0, 1)     \
  K(journalmushroombook, 0, 0, 1)

// The three flags of one item. The store only ever holds 0 for `<item>selected`: the
// live selection is kept in the field alone, so a stored 1 is out of range.
#define SK_ITEM_KEYS(id, caption, K) K(id##pickup, 0, 0, 1) K(id##selected, 0, 0, 0) K(id##remove, 0, 0, 1)

// Every number key of the schema, in table order.
#define SK_PROGRESS_NUMBER_KEYS(K) \
  SK_PROGRESS_HEAD_KEYS(K) SK_PROGRESS_WORLD_KEYS(K) SK_PROGRESS_JOURNAL_KEYS(K) SK_ITEMS(SK_ITEM_KEYS, K)

// Names a number key; table order.
enum class Key : int {
#define SK_KEY_ENUM(name, def, lo, hi) name,
  SK_PROGRESS_NUMBER_KEYS(SK_KEY_ENUM)
#undef SK_KEY_ENUM
};

inline constexpr int kSlotCount = 10;
inline constexpr std::string_view kNoItem = "none";

// The ten bar slots, numbered 1 to 10 as their keys "items[1]".."items[10]" are.
class Slots {
 public:
  Slots() { values_.fill(std::string(kNoItem)); }
  std::string& operator[](int k) { return values_.at(static_cast<std::size_t>(k - 1)); }
  const std::string& operator[](int k) const { return values_.at(static_cast<std::size_t>(k - 1)); }
  static constexpr int size() { return kSlotCount; }
  // The lowest slot holding `id` ("none" finds the first empty slot), or 0.
  int find(std::string_view id) const;

 private:
  std::array<std::string, kSlotCount> values_;
};

// The live copy of every persisted key, each under its key's own name.
struct Progress {
#define SK_KEY_FIELD(name, def, lo, hi) int name = def;
  SK_PROGRESS_NUMBER_KEYS(SK_KEY_FIELD)
#undef SK_KEY_FIELD
  Slots items;
};

// One row of `progressdefaults`: a number key with its field, or a slot key.
struct KeySpec {
  std::string_view name;
  int def = 0, lo = 0, hi = 0;    // number keys
  int Progress::*field = nullptr;  // number keys
  int slot = 0;                    // slot keys: 1..10, default "none"
  bool isSlot() const { return slot != 0; }
};

inline constexpr std::array kNumberKeys = {
#define SK_KEY_SPEC(name, def, lo, hi) KeySpec{#name, def, lo, hi, &Progress::name, 0},
    SK_PROGRESS_NUMBER_KEYS(SK_KEY_SPEC)
#undef SK_KEY_SPEC
};
inline constexpr int kNumberKeyCount = static_cast<int>(kNumberKeys.size());
inline constexpr int kProgressKeyCount = kNumberKeyCount + kSlotCount;

// The whole table in order: the number keys, then "items[1]".."items[10]".
std::span<const KeySpec> progressdefaults();

constexpr const KeySpec& keySpec(Key k) { return kNumberKeys[static_cast<std::size_t>(k)]; }
// The key of slot k (1..10): "items[k]".
std::string_view slotKey(int k);
// Row of a key by its name, slot keys included; null for a name outside the schema.
const KeySpec* findKey(std::string_view name);

enum class ItemFlag { pickup = 0, selected = 1, remove = 2 };
constexpr Key itemKey(Item i, ItemFlag f) {
  return static_cast<Key>(static_cast<int>(Key::onyxkeypickup) + 3 * static_cast<int>(i) +
                          static_cast<int>(f));
}

// Store side of the schema. These take the store and console they work on, so they
// run the same at start-up, after a reset and in tests.
//
// Gives every absent key its default, then replaces each stored value of the wrong
// type or outside its range by its default (one console line per key), makes the slots
// hold only known items, each at most once, and each item's pickup flag follow the
// slots: a held item that no slot holds goes into the lowest free slot, or, with all ten
// taken, back where it can be had (pickup and remove 0, and a dialogue or a puzzle that
// hands it over taken back to that point), named on the console. Returns
// the number of keys repaired. Does not save.
int repairStore(Store& box, Console& console);
// Sets every key to its default, whatever it holds. Does not save.
void writeDefaults(Store& box);
// Copies every key from the store into the fields of the same names.
void copyFromStore(const Store& box, Progress& p);

// The value of a key as text, read from the fields ("" for an unknown key).
std::optional<std::string> progressValue(const Progress& p, std::string_view name);

}  // namespace sk::game
