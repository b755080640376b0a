// The screen tables: every screen's name and kind, `scenenumbers` (number 0..94 to the
// screen where play resumes) and `backtargets` (the back arrow's parent of each game
// scene, with the two stone-face conditions). Pure data and lookups; no engine.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/shell/progress.h"

namespace sk::game {

inline constexpr int kGameSceneCount = 94;

// scenenumbers: entry 0 is the first story scene, 1..94 the game scenes.
inline constexpr std::array<std::string_view, kGameSceneCount + 1> kSceneNumbers = {
    "introone",
    // 1-18: lion gate, wood bridge and cathedral
    "liongateafar", "liongate", "liongaterock", "woodbridge", "woodbridgelion",
    "woodbridgelionpuzzle", "woodbridgeclock", "cathedral", "cathedralshack", "cathedraldoor",
    "cathedraldoorpuzzle", "kingdomgate", "cathedralinside", "cathedralbluecrystal",
    "cathedralredcrystal", "cathedralgreencrystal", "cathedralface", "cathedralshackchest",
    // 19-41: bridge, tunnel and mushroom house
    "kingdombridge", "bridgemushroom", "bridgewell", "bridgegazebo", "bridgepodium",
    "bridgealtar", "bridgehonorgate", "tunnelentrance", "tunnelentrancefloor",
    "tunnelentranceswitches", "mushroomhouse", "tunnel", "mushroompodium", "mushroomhousedoor",
    "mushroomhouseinside", "mushroomhousedesk", "mushroomhousesafe", "mushroomhouselights",
    "tunnelpodium", "tunnelstars", "tunnelbottom", "spiritgate", "mushroomhousebook",
    // 42-69: mausoleum
    "mausoleum", "mausoleumdoor", "mausroomone", "mausroomonetable", "mausroomoneskeleton",
    "mausroomtwo", "mausroomtwoleftwall", "mausroomtwoglobe", "mausdoorroom",
    "mausroomtworightwall", "mauscourtyard", "maustomb", "maussmall", "mauscourtyardleft",
    "mauscourtyardmid", "mauscourtyardright", "mauscourtyardchest", "maustombinside",
    "maustombelephant", "maustombinsideleft", "maustombinsideright", "maussmallpostone",
    "maussmallposttwo", "maussmallpostthree", "maussmallpostfour", "maussmalldoor",
    "maussmallinside", "maussmallinsidecoffin",
    // 70-94: temple
    "templetorii", "templegate", "templegaterightscroll", "templegateleftscroll",
    "templegatecrystal", "templegatesymbols", "templeentrance", "templeentrancedoor",
    "templeroomone", "templeentrancegong", "templeroomonecabinets", "templeshrine",
    "templesamurai", "templelanterns", "templeshrinescroll", "templeshrineclose",
    "templeshrinesafe", "templelanternssafe", "templelanternscolorwall", "templezen",
    "templezenbluepost", "templezencompartment", "templezenredpost", "templezengreenpost",
    "templezenstone"};

// The screen of a number 0..94; nullopt for any other number.
std::optional<std::string_view> scenenumber(int number);
// The number of a game scene by name (1..94), or 0 for any other screen.
int sceneNumberOf(std::string_view name);

// One row of `backtargets`: the scenes that lead back to `to`, and for the stone-face
// scenes the dialogue counter and the two values at which no line is showing.
struct BackRow {
  std::array<int, 6> from;  // unused places hold 0
  int to;
  int Progress::*counter = nullptr;
  std::array<int, 2> quietAt{};
};

inline constexpr BackRow kBackTargets[] = {
    {{2}, 1},
    {{3, 4}, 2},
    {{5, 7, 8}, 4},
    {{6}, 5},
    {{9, 10, 12}, 8},
    {{11, 13}, 10},
    {{14, 15, 16}, 13},
    {{17}, 13, &Progress::diagstonetelvonus, {0, 11}},
    {{18}, 9},
    {{19}, 12, &Progress::diagbridgetelvonus, {5, 8}},
    {{20, 21, 22}, 19},
    {{23, 24, 25}, 22},
    {{26}, 25},
    {{27, 28, 29, 30}, 26},
    {{31, 32}, 29},
    {{33}, 32},
    {{34, 35, 36}, 33},
    {{37, 38, 39}, 30},
    {{40}, 39},
    {{41}, 34},
    {{43}, 42},
    {{44}, 43},
    {{45, 46, 47}, 44},
    {{48, 49, 50, 51}, 47},
    {{52, 53, 54}, 50},
    {{55, 56, 57, 58}, 52},
    {{59, 60}, 53},
    {{61, 62}, 59},
    {{63, 64, 65, 66, 67, 68}, 54},
    {{69}, 68},
    {{71}, 70},
    {{72, 73, 74, 75, 76}, 71},
    {{77, 79}, 76},
    {{78}, 77},
    {{80, 81, 82, 83}, 78},
    {{84, 85, 86}, 81},
    {{87, 88, 89}, 83},
    {{90, 91, 92, 93, 94}, 89},
};

// The row for a game scene, or null (scenes 1, 42 and 70, and numbers outside 1..94).
const BackRow* backrow(int number);
// Where the back arrow leads from `number` now: the parent's number, or nullopt when
// the scene has no parent or its dialogue is showing a line.
std::optional<int> backtarget(int number, const Progress& p);

// Every screen the game can show. Game scenes store their number; the other screens
// do not and hide the bar. `stopsound` says whether leaving the screen stops the sounds
// on channels 6 to 21.
enum class ScreenKind { game, other, blank };
struct ScreenInfo {
  std::string_view name;
  ScreenKind kind;
  int number;
  bool stopsound;
};

// The 17 other screens and the blank template, in the order the game names them.
inline constexpr ScreenInfo kOtherScreens[] = {
    {"titlestart", ScreenKind::other, 0, false},
    {"title", ScreenKind::other, 0, false},
    {"options", ScreenKind::other, 0, true},
    {"howtoplay", ScreenKind::other, 0, true},
    {"morehelp", ScreenKind::other, 0, true},
    {"moregames", ScreenKind::other, 0, true},
    {"introone", ScreenKind::other, 0, false},
    {"introtwo", ScreenKind::other, 0, false},
    {"introthree", ScreenKind::other, 0, false},
    {"endrestore", ScreenKind::other, 0, true},
    {"endone", ScreenKind::other, 0, true},
    {"endtwo", ScreenKind::other, 0, false},
    {"endthree", ScreenKind::other, 0, false},
    {"endcredits", ScreenKind::other, 0, false},
    {"hints", ScreenKind::other, 0, true},
    {"map", ScreenKind::other, 0, true},
    {"journal", ScreenKind::other, 0, true},
    {"template", ScreenKind::blank, 0, true},
};

// The row of any screen, game scenes included; nullopt for an unknown name.
std::optional<ScreenInfo> screenInfo(std::string_view name);
// Every screen name: the 94 game scenes in number order, then the other screens.
std::vector<std::string_view> allScreens();

}  // namespace sk::game
