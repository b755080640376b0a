// The names and ranges of the "settings" file as the game's save format lists them, typed
// out by hand here rather than read from the game's own key table, so that a key the game
// misnames, or a range it gets wrong, shows in the tests that use these.
#pragma once

#include <array>
#include <string>

namespace sk::game::testing {

// The 44 items in catalogue order.
inline constexpr std::array<const char*, 44> kCatalogue = {
    "onyxkey",    "mallet",      "mask",       "goldfigurine", "umbrella",     "lanternone",
    "ornatekey",  "chainhook",   "citrine",    "bluebottle",   "redbottle",    "fortresskey",
    "greenbottle", "redshard",   "mushroomkey", "horn",        "knife",        "scarab",
    "charm",      "tomepage",    "egg",        "bucket",       "ring",         "spiritkey",
    "tokenlife",  "hammer",      "talisman",   "fossil",       "rope",         "tokenwisdom",
    "tokensolace", "ladder",     "relicmoon",  "relicearth",   "relicstar",    "spiritshard",
    "tokendevotion", "honorkey", "lever",      "honorshard",   "templekey",    "safekey",
    "samuraisword", "lanterntwo"};

// The ten slot keys, slot 1 first.
inline constexpr std::array<const char*, 10> kSlotNames = {
    "items[1]", "items[2]", "items[3]", "items[4]", "items[5]",
    "items[6]", "items[7]", "items[8]", "items[9]", "items[10]"};

inline std::string slotName(int k) { return kSlotNames.at(static_cast<std::size_t>(k - 1)); }

struct Ranged {
  const char* name;
  int def, lo, hi;
};

// Every position, counter and colour key of the puzzles: small counts, most from 1, a few
// from 0, several with a default other than their lowest value.
inline constexpr Ranged kPositions[] = {
    {"lionplate1pos", 3, 1, 4},          {"lionplate2pos", 2, 1, 4},
    {"lionplate3pos", 4, 1, 4},          {"lionplate4pos", 2, 1, 4},
    {"diagstonetelvonus", 0, 0, 11},     {"diagbridgetelvonus", 1, 1, 8},
    {"tunnelbotleftpos", 1, 1, 4},       {"tunneltopleftpos", 1, 1, 4},
    {"tunneltoprightpos", 1, 1, 4},      {"tunnelbotrightpos", 1, 1, 4},
    {"scarabsymbolbotleftpos", 1, 1, 6}, {"scarabsymboltopleftpos", 1, 1, 6},
    {"scarabsymboltoprightpos", 1, 1, 6}, {"scarabsymbolbotrightpos", 1, 1, 6},
    {"wellpos", 1, 1, 7},                {"bridgepodiumpos", 1, 1, 9},
    {"mushroompodiumcycle", 5, 1, 5},    {"tunnelpodiumpos", 3, 1, 9},
    {"globesymbolpos", 0, 0, 3},         {"leftvasepos", 1, 1, 3},
    {"midvasepos", 1, 1, 3},             {"rightvasepos", 1, 1, 3},
    {"courtyardchest1", 1, 1, 3},        {"courtyardchest2", 1, 1, 3},
    {"courtyardchest3", 1, 1, 3},        {"courtyardchest4", 1, 1, 3},
    {"courtyardchest5", 1, 1, 3},        {"courtyardchest6", 1, 1, 3},
    {"postonerotatepos", 2, 1, 4},       {"posttworotatepos", 3, 1, 4},
    {"postthreerotatepos", 1, 1, 4},     {"postfourrotatepos", 2, 1, 4},
    {"postoneflowerpos", 1, 1, 4},       {"posttwoflowerpos", 1, 1, 4},
    {"postthreeflowerpos", 1, 1, 4},     {"postfourflowerpos", 1, 1, 4},
    {"shrinefigglowpos", 0, 0, 4},       {"templecrystalpos", 1, 1, 3},
    {"leftscrollpos", 0, 0, 3},          {"rightscrollpos", 0, 0, 3},
    {"leftdragonpos", 1, 1, 3},          {"rightdragonpos", 1, 1, 3},
    {"lanternsymbol1pos", 1, 1, 2},      {"lanternsymbol2pos", 1, 1, 2},
    {"lanternsymbol3pos", 1, 1, 2},      {"lanternsymbol4pos", 1, 1, 2},
    {"lanternsymbolcolorpos", 1, 1, 4},  {"lanternrightwallcolorpos", 2, 1, 4},
    {"lanternrsymbol1pos", 1, 1, 2},     {"lanternrsymbol2pos", 1, 1, 2},
    {"lanternrsymbol3pos", 1, 1, 2},     {"lanternrsymbol4pos", 1, 1, 2},
    {"zentoppos", 1, 1, 3},              {"zensymbol1pos", 1, 1, 3},
    {"zensymbol2pos", 1, 1, 3},          {"zensymbol3pos", 1, 1, 3},
    {"greenmidsymbolpos", 1, 1, 3},      {"greentopsymbolpos", 1, 1, 4},
    {"greenbotsymbolpos", 1, 1, 4},      {"greencolorpos", 1, 1, 3},
    {"bluemidsymbolpos", 1, 1, 3},       {"bluetopsymbolpos", 1, 1, 4},
    {"bluebotsymbolpos", 1, 1, 4},       {"bluecolorpos", 1, 1, 3},
    {"redmidsymbolpos", 1, 1, 3},        {"redtopsymbolpos", 1, 1, 4},
    {"redbotsymbolpos", 1, 1, 4},        {"redcolorpos", 1, 1, 3},
};

// The head keys and one flag of each kind, with the ranges that hold only 0.
inline constexpr Ranged kHeadsAndFlags[] = {
    {"titlemusicplaying", 0, 0, 0}, {"endmusicplaying", 0, 0, 0}, {"musicon", 1, 0, 1},
    {"soundon", 1, 0, 1},           {"scene", 0, 0, 94},          {"liongateopen", 0, 0, 1},
    {"bridgediagsound", 0, 0, 0},   {"templelanternroomunlocked", 0, 0, 1},
    {"journalclock", 0, 0, 1},      {"journalmushroombook", 0, 0, 1},
    {"onyxkeyremove", 0, 0, 1},     {"lanterntworemove", 0, 0, 1},
    {"onyxkeyselected", 0, 0, 0},   {"lanterntwoselected", 0, 0, 0},
};

}  // namespace sk::game::testing
