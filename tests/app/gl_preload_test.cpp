// The GL driver loaded ahead of the window: with no X window to come it does nothing and
// lets the game go at once, and with a display it loads the driver for the renderer. The
// display case runs where DISPLAY names an X server (under xvfb-run).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/gl_preload.h"

namespace sk::app::testing {
namespace {

// Sets the variables for the test's life, and puts back what was there.
class EnvScope {
 public:
  void set(const char* name, const char* value) {
    const char* was = std::getenv(name);
    saved_.push_back({name, was ? std::optional<std::string>(was) : std::nullopt});
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~EnvScope() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second)
        ::setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        ::unsetenv(it->first.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Whether a GL driver's library (a DRI driver, or the one megadriver) is mapped.
bool driverMapped() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.find("_dri.so") != std::string::npos || line.find("libgallium") != std::string::npos)
      return true;
  return false;
}

struct NoWindow {
  const char* name;
  const char* display;
  const char* videoDriver;
};

class GlPreloadWithoutX : public ::testing::TestWithParam<NoWindow> {};

TEST_P(GlPreloadWithoutX, ReachesNoDriverAndLetsTheGameGo) {
  const NoWindow& c = GetParam();
  EnvScope env;
  env.set("DISPLAY", c.display);
  env.set("SDL_VIDEODRIVER", c.videoDriver);
  GlPreload gl;
  EXPECT_FALSE(gl.loaded());
  // Its end must not wait for a release that a failed window never gives.
}

INSTANTIATE_TEST_SUITE_P(
    Start, GlPreloadWithoutX,
    ::testing::Values(NoWindow{"NoDisplayNamed", nullptr, nullptr},
                      NoWindow{"EmptyDisplay", "", nullptr},
                      NoWindow{"UnreachableDisplay", ":987", nullptr},
                      NoWindow{"OffscreenAskedFor", ":987", "offscreen"},
                      NoWindow{"WaylandAskedFor", ":987", "wayland"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GlPreload, LoadsTheDriverOverAConnectionOfItsOwn) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no X display (run under xvfb-run)";
  EnvScope env;
  env.set("SDL_VIDEODRIVER", nullptr);
  GlPreload gl;
  EXPECT_TRUE(gl.loaded()) << "DISPLAY=" << display;
  EXPECT_TRUE(driverMapped());
}

}  // namespace
}  // namespace sk::app::testing
