// The story scenes' registration and the pages each paged scene tells, shared with the
// tests that measure them. The page texts are keys of the translation table (story.tsv).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/flickreel.h"
#include "game/story/storypager.h"

namespace sk::game {

class ScreenRegistry;

// introone, introtwo, introthree, endrestore, endone, endtwo, endthree, endcredits.
void registerStory(ScreenRegistry& registry);

}  // namespace sk::game

namespace sk::game::story {

// One factory per screen, each in the file named after its screen.
std::unique_ptr<Scene> makeIntroOne(Game& game);
std::unique_ptr<Scene> makeIntroTwo(Game& game);
std::unique_ptr<Scene> makeIntroThree(Game& game);
std::unique_ptr<Scene> makeEndRestore(Game& game);
std::unique_ptr<Scene> makeEndOne(Game& game);
std::unique_ptr<Scene> makeEndTwo(Game& game);
std::unique_ptr<Scene> makeEndThree(Game& game);
std::unique_ptr<Scene> makeEndCredits(Game& game);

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
