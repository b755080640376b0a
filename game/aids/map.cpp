// The map screen `map`: the world map that one finger slides within its limits, the
// animated you-are-here marker on the area of `state.scene`, the breathing back arrow
// and, once a journal page is found, the journal button. Leans on mapareas, flickreel.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/aids/aids.h"
#include "game/aids/journalpages.h"
#include "game/aids/mapareas.h"
#include "game/shell/flickreel.h"
#include "game/shell/game.h"
#include "game/shell/scene.h"

namespace sk::game::aids {

namespace {

constexpr Picture kMap{"images/map.jpg", kMapSize, kMapSize, kMapStart.x, kMapStart.y};
constexpr Picture kJournalButton{"images/uijournal.png", 36, 36, 457, 24};
constexpr float kJournalButtonTallY = 47;  // where the hint button stands on a tall screen
constexpr int kMarkerFrames = 11;
constexpr float kMarkerSize = 30;
constexpr double kMarkerRate = 8;

class MapScreen : public ScreenScene {
 public:
  explicit MapScreen(Game& game) : ScreenScene(game, "map") {}

 protected:
  void reset() override { drag_.reset(); }

  void build() override {
    Game& g = game();
    map_ = place(g, view(), kMap);
    marker_ = makeMarker();
    auto back = place(g, view(), kBackArrow);
    auto journal = place(g, view(), kJournalButton);

    startBreathing(g, back);
    if (!anyJournalPage(state())) journal->visible = false;
    if (const MapArea* area = mapareaOf(state().scene)) {
      map_->x = area->map.x, map_->y = area->map.y;
      marker_->x = area->marker.x, marker_->y = area->marker.y;
    }
    if (state().iphonefive) journal->y = kJournalButtonTallY;

    touchable(back, [&g](const TouchEvent&) { backtogame(g); });
    touchable(journal, [&g](const TouchEvent&) {
      g.playon(3, g.state().menusound, true);
      g.fadetoscene("journal", Registry::transitionStash, "onTouchmorehelpa");
    });
    touchableRaw(map_, [this](DisplayObject&, const TouchEvent& e) { return onDrag(e); });
  }

 private:
  struct DragRecord {
    MapPoint map, marker;
  };

  std::shared_ptr<flickreel::Clip> makeMarker() {
    std::vector<std::string> frames;
    for (int k = 1; k <= kMarkerFrames; ++k) frames.push_back("images/mapspot" + std::to_string(k) + ".png");
    auto clip = flickreel::newAnim(game().engine(), frames);
    for (const ObjectRef& frame : clip->children()) {
      frame->setWidth(kMarkerSize);
      frame->setHeight(kMarkerSize);
    }
    clip->x = kMarkerStart.x, clip->y = kMarkerStart.y;
    view().insert(clip);
    clip->play(kMarkerRate, flickreel::ClipOptions{.startFrame = 1, .endFrame = kMarkerFrames, .loop = 0, .remove = false});
    return clip;
  }

  // The one handler that does not follow the rule: a press records the start whatever
  // the lock, and moves follow the finger while the lock is free.
  bool onDrag(const TouchEvent& e) {
    if (e.phase == TouchEvent::Phase::Began) {
      drag_ = DragRecord{{map_->x, map_->y}, {marker_->x, marker_->y}};
      return true;
    }
    if (e.phase != TouchEvent::Phase::Moved || !drag_ || game().locked()) return false;
    // Measured from where the touch began, so a move after the lock clears catches up.
    const float mapX = std::clamp(drag_->map.x + (e.x - e.xStart), kMapMinX, kMapMaxX);
    const float mapY = std::clamp(drag_->map.y + (e.y - e.yStart), kMapMinY, kMapMaxY);
    map_->x = mapX, map_->y = mapY;
    marker_->x = drag_->marker.x + (mapX - drag_->map.x);
    marker_->y = drag_->marker.y + (mapY - drag_->map.y);
    return true;
  }

  std::shared_ptr<Image> map_;
  std::shared_ptr<flickreel::Clip> marker_;
  std::optional<DragRecord> drag_;
};

}  // namespace

void addMap(ScreenRegistry& registry) { registry.add<MapScreen>("map"); }

}  // namespace sk::game::aids
