// The census of the game's art: every picture and sound file the game asks for, found by
// driving the real game headless (every registered screen, then whole scripts) and
// watching the stage each frame and the sound loader on every load.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace sk::standin {

// A picture and the size it is drawn at, in the game's 480 x 320 points.
struct Picture {
  float w = 0, h = 0;
  bool clipFrame = false;  // drawn at its file's own size, scaled by its clip
};

struct Census {
  std::map<std::string, Picture> pictures;  // by file as the game names it
  std::set<std::string> sounds;
  // Clip frames whose clip keeps the file's own size: the file's size is the drawn size.
  std::set<std::string> unscaledFrames;
  // The pictures each screen makes ready while it is current (in its view and the particle
  // layer, not the HUD's), by screen name.
  std::map<std::string, std::set<std::string>> screens;
  // Of those, the ones each screen draws in its first frame on its first visit.
  std::map<std::string, std::set<std::string>> shownFirst;
  std::vector<std::string> failures;  // one line per script that did not pass
};

struct CensusPlan {
  std::string configPath;
  std::string font;
  bool screens = true;                // visit every registered screen
  double screenWaitMs = 4000;         // how long each screen is watched once it shows
  std::vector<std::string> scripts;   // each played from a new game
};

// Fills the census; pictures and sounds seen on any path count.
Census takeCensus(const CensusPlan& plan);

}  // namespace sk::standin
