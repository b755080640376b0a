// Command-line and configuration settings the runtime is built from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sk {

struct Options {
  bool headless = false;
  int windowW = 960, windowH = 640;
  bool fullscreen = false;
  std::string assets;   // holds images/ and sounds/
  std::string dataDir;  // the player's data folder
  std::string fontPath;
  std::string configPath;
  std::uint64_t seed = 1;
  bool seedGiven = false;
  std::int64_t soundLengthMs = 1000;
  std::optional<std::string> deviceModel;
  std::optional<int> screenHeight;
  bool echoConsole = true;
  // A window on the virtual clock, for scripts: frames come as fast as they draw, sounds
  // end on the clock and are logged, and links are not opened, as headless.
  bool virtualClock = false;
};

}  // namespace sk
