// The story scenes' registration and the pages each paged scene tells, shared with the
// tests that measure them. The page texts are keys of the translation table (story.tsv).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/flickreel.h"
#include "game/shell/screenlist.h"
#include "game/story/storypager.h"

namespace sk::game {

class ScreenRegistry;

// introone, introtwo, introthree, endrestore, endone, endtwo, endthree, endcredits.
void registerStory(ScreenRegistry& registry);

}  // namespace sk::game

namespace sk::game::story {

// The screens, one line each: the file of screen N defines `void addN(ScreenRegistry&)`,
// which registers it; registerStory calls them in this order.
#define SK_STORY_SCENES(X) \
  X(IntroOne)              \
  X(IntroTwo)              \
  X(IntroThree)            \
  X(EndRestore)            \
  X(EndOne)                \
  X(EndTwo)                \
  X(EndThree)              \
  X(EndCredits)
SK_STORY_SCENES(SK_DECLARE_SCREEN)

struct StoryPages {
  std::string_view scene;
  TextBlock block;
  std::vector<std::string> pages;
};

// The six paged scenes in the order they are played, with their blocks and pages.
const std::vector<StoryPages>& storyPages();
// The row of one paged scene; null for any other name.
const StoryPages* storyPagesOf(std::string_view scene);
// A pager use with the scene's pages and block, leading to `target`.
PagerUse pagerUse(std::string_view scene, std::string target);


}  // namespace sk::game::story
