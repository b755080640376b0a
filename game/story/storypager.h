// The story pager: one page of a story scene's text at a time in the box along the bottom,
// turned by the pulsing continue arrow, and the scene's way out after its last page.
// Leans on the menu screen frame (its tweens, timers and pulse) and the translation table.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/display.h"
#include "game/scenery/menuframe.h"

namespace sk::game::story {

class PagedScreen;

// Where a scene's story text is laid out: a block 80 high whose width and centre vary.
struct TextBlock {
  float width;
  float x;
};
inline constexpr TextBlock kWideBlock{325, 245};
inline constexpr TextBlock kNarrowBlock{320, 242};

// The pager's fixed geometry, shared with the tests that measure the pages.
struct PagerGeometry {
  static constexpr float kBoxW = 354, kBoxH = 68, kBoxX = 240;
  static constexpr float kArrowW = 54, kArrowH = 68;
  static constexpr float kArrowWaiting = 550, kArrowIn = 445, kArrowOut = 900;
  static constexpr float kTextSize = 12, kTextH = 80;
  // Regular and tall-screen heights of the box and arrow, and of the text block's centre.
  static constexpr float kBoxY = 280, kTextY = 303;
  static constexpr float kTallBoxY = 250, kTallTextY = 272;
};

// What a scene hands its pager.
struct PagerUse {
  std::vector<std::string> pages;  // English keys of the translation table, in order
  TextBlock block = kWideBlock;
  std::string target;              // the scene after the last page
  std::function<void()> extra;     // run as the scene is left, after the change is set
  std::function<void(int page)> onPageStart;  // a later page's text has just been set
};

class StoryPager {
 public:
  // Builds the box, the arrow and the text into the screen's view (above what it holds),
  // starts the first page and the arrow's pulse, and moves all three up on a tall screen.
  StoryPager(PagedScreen& screen, PagerUse use);

  // The arrow's touch listener: consumes "began" and passes every other phase on.
  bool onArrowTouch(const TouchEvent& e);
  // The way out, taken once a visit: fade to black, the target 400 ms later, the extra
  // step. Later calls (a second route out while the first is under way) do nothing.
  void leave();

  int pagenumber() const { return pagenumber_; }
  int pagelock() const { return pagelock_; }
  bool leaving() const { return leaving_; }
  const std::shared_ptr<Image>& box() const { return box_; }
  const std::shared_ptr<Image>& arrow() const { return arrow_; }
  const std::shared_ptr<Text>& text() const { return text_; }

 private:
  void startPage();
  void turn();

  PagedScreen& screen_;
  Game& game_;
  PagerUse use_;
  int pagenumber_ = 1;
  int pagelock_ = 0;
  bool leaving_ = false;
  std::shared_ptr<Image> box_, arrow_;
  std::shared_ptr<Text> text_;
};

// A framed story screen whose input is a pager.
class PagedScreen : public menu::MenuScreen {
 public:
  using menu::MenuScreen::MenuScreen;

  StoryPager* pager() { return pager_.get(); }

 protected:
  // The last step of build(): the pager over the scene's own pictures, its arrow
  // listening from enter to exit.
  StoryPager& buildPager(PagerUse use);

 private:
  friend class StoryPager;  // builds with the frame's pictures, tweens and timers
  std::unique_ptr<StoryPager> pager_;
};

}  // namespace sk::game::story
