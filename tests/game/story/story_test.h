// What the story tests share: a game on the headless engine that enters a story screen
// and runs to times counted from that screen's creation, and the pager it shows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/story/story.h"
#include "tests/game/support/game_harness.h"

namespace sk::game::testing {

using namespace sk::game::story;

class StoryScreen {
 public:
  explicit StoryScreen(Launch launch = {}) : h(std::move(launch)) {}

  // Changes to `name` and marks the frame in which its create ran.
  void enter(const std::string& name) {
    ASSERT_TRUE(h.game().gotoScreen(name));
    while (h.engine().scenes().currentName() != name) h.engine().step();
    created = h.engine().time().now();
  }
  // Runs frames until `ms` milliseconds after the screen's creation.
  void at(int ms) {
    while (h.engine().time().now() < created + sk::ms(ms)) h.engine().step();
  }
  int now() { return static_cast<int>((h.engine().time().now() - created) / 1000); }

  StoryPager& pager() {
    auto* screen = dynamic_cast<PagedScreen*>(h.engine().scenes().current());
    EXPECT_NE(screen, nullptr) << h.engine().scenes().currentName() << " has no pager";
    return *screen->pager();
  }
  // Taps the arrow wherever it is now.
  void tapArrow() { h.tap(pager().arrow()->x, pager().arrow()->y); }

  // Plays of `file` since the audio event `from`.
  long plays(std::size_t from, const std::string& file) {
    auto ev = h.eventsSince(from, AudioEvent::Kind::Play);
    return std::count_if(ev.begin(), ev.end(), [&](const AudioEvent& e) { return e.file == file; });
  }
  std::size_t mark() { return h.audio().events().size(); }

  GameHarness h;
  Micros created = 0;
};

inline constexpr const char* kMenuSound = "sounds/menu.mp3";

}  // namespace sk::game::testing
