// The story scenes' pages and their registration. The page texts are the English keys
// of story.tsv; each scene file reads its own pages from here by its name.
#include "game/story/story.h"

#include "engine/runtime/engine.h"
#include "game/shell/screens.h"

namespace sk::game::story {

// Builds the table on the first call and returns that same object from then on, so the row
// pointers handed out by storyPagesOf stay valid for the rest of the run. The pager turns a row's
// pages in the order they stand here.
const std::vector<StoryPages>& storyPages() {
  static const std::vector<StoryPages> kPages = {
      {"introone",
       kWideBlock,
       {"For a thousand years three crystal shards, of strength, spirit and honor, kept the kingdom bright.",
        "Then, on a night without stars, the shards were lost and darkness fell over every tower and field."}},
      {"introtwo",
       kNarrowBlock,
       {"In his cold throne room the old king waits, and two torches are all the light he has left."}},
      {"introthree",
       kWideBlock,
       {"Find the three shards and bring them home. Go through the lion gate, and do not turn back."}},
      {"endone",
       kWideBlock,
       {"You have done it! The shards of strength, spirit and honor stand on the altar once more.",
        "Their light runs through the old stones, and the darkness is leaving our land.",
        "The fields wake, the rivers shine and the towers glow as they did long ago.",
        "My people will sing of the traveler who passed the lion gate and never turned back.",
        "Strength to endure, spirit to hope and honor to keep faith: you carried all three.",
        "Go with our thanks, friend. The shards have opened a portal to lead you home."}},
      {"endtwo",
       kWideBlock,
       {"Before you a portal glows, bright with the same light as the three shards.",
        "Step through when you are ready. The kingdom will keep its light."}},
      {"endthree",
       kWideBlock,
       {"The glow fades, and you stand once more on the road that brought you here.",
        "Far behind you, the restored kingdom shines through the night like a morning star.",
        "The shards are safe, and the lion gate stands open for all who seek it."}},
  };
  return kPages;
}

// Compares whole names, case included, and returns a pointer into the shared table, which the
// caller must not free.
const StoryPages* storyPagesOf(std::string_view scene) {
  for (const StoryPages& p : storyPages())
    if (p.scene == scene) return &p;
  return nullptr;
}

// Copies the row's pages and block, so the pager owns its texts. For an unknown name the pages
// stay empty and the block stays kWideBlock; StoryPager then logs the lack and leaves for the
// target at the first arrow touch it accepts.
PagerUse pagerUse(std::string_view scene, std::string target) {
  PagerUse use;
  if (const StoryPages* p = storyPagesOf(scene)) {
    use.pages = p->pages;
    use.block = p->block;
  }
  use.target = std::move(target);
  return use;
}

}  // namespace sk::game::story

namespace sk::game {

void registerStory(ScreenRegistry& registry) {
  using namespace story;
  // Expands to one registration per listed screen. The add functions live in namespace story,
  // hence the using directive; a name listed without its function defined fails at link time.
  SK_STORY_SCENES(SK_ADD_SCREEN)
}

}  // namespace sk::game
