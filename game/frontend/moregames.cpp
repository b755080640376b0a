// `moregames`: the icon board with five store links, three social links and a pulsing
// back arrow to the title. Every link opens the address configured under [links]
// for its key. Leans on the menu frame.
#include "game/frontend/frontend.h"
#include "game/scenery/menuframe.h"
#include "game/shell/screens.h"

namespace sk::game::frontend {

namespace {

constexpr Picture kBackground{"images/optionsbg.jpg", 480, 320, 240, 160};
constexpr Picture kBoard{"images/moregamesiconsbg.jpg", 406, 194, 239, 142};
constexpr BackArrow kBack{90, 250, true, false, "title", Registry::timerStash, "onTouchOptionsb"};

struct IconLink {
  Picture icon;
  const char* key;
};
constexpr IconLink kSocial[] = {
    {{"images/twittericon.png", 50, 55, 296, 258}, "twitter"},
    {{"images/facebookicon.png", 50, 55, 356, 258}, "facebook"},
    {{"images/youtubeicon.png", 50, 55, 416, 258}, "youtube"},
};

// Invisible rectangles over the board's five game icons.
struct StoreLink {
  float x, y;
  const char* key;
};
constexpr float kStoreW = 57, kStoreH = 52;
constexpr StoreLink kStores[] = {
    {116, 105, "store1"}, {116, 194, "store2"}, {357, 194, "store3"}, {357, 104, "store4"}, {240, 154, "store5"},
};

class MoreGames : public MenuScreen {
 public:
  explicit MoreGames(Game& game) : MenuScreen(game, "moregames") {}

 protected:
  void build() override {
    picture(kBackground);
    picture(kBoard);
    backArrow(kBack);
    for (const IconLink& l : kSocial) {
      std::string key = l.key;
      touchable(picture(l.icon), [this, key](const TouchEvent&) { openLink(key); });
    }
    for (const StoreLink& l : kStores) {
      std::string key = l.key;
      hotspot(l.x, l.y, kStoreW, kStoreH, [this, key](const TouchEvent&) { openLink(key); });
    }
  }
};

}  // namespace

void addMoreGames(ScreenRegistry& registry) { registry.add<MoreGames>("moregames"); }

}  // namespace sk::game::frontend
