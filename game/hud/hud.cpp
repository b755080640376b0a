// The HUD's objects as two tables around the 44 icons, made once into the stage's top
// layer; the caption rows derived from the item catalogue; the tall-screen moves as a
// third table; the touch wiring. Leans on the engine display list and the shell's Game.
#include "game/hud/hud.h"

#include <variant>

#include "game/shell/game.h"

namespace sk::game {

namespace {

using ImageField = std::shared_ptr<Image> Hud::*;
using RectField = std::shared_ptr<Rect> Hud::*;
using TextField = std::shared_ptr<Text> Hud::*;
// Which object a row makes, and so of which kind it is.
using Field = std::variant<ImageField, RectField, TextField>;

// A picture (source: its file), a black rectangle, or a one-line text (source: its
// translation key, w: its font size). Positions are centres.
struct Row {
  Field field;
  const char* name;
  const char* source;
  float w, h, x, y;
  float alpha;
  bool shown;
};

constexpr Row kBeforeIcons[] = {
    {&Hud::uibar, "uibar", "images/uibar.png", 474, 45, 238, 298, 1, true},
    {&Hud::uimap, "uimap", "images/uimap.png", 36, 36, 23, 24, 1, true},
    {&Hud::uihint, "uihint", "images/uihint.png", 36, 36, 457, 24, 1, true},
};

constexpr Row kAfterIcons[] = {
    {&Hud::uiselect, "uiselect", "images/ui_select.png", 34, 36, 90, 300, 1, false},
    {&Hud::selecttextbg, "selecttextbg", "", 480, 19, 240, 267, 0.7f, false},
    {&Hud::itemtext, "itemtext", "Onyx Key", 16, 0, 240, 267, 0, true},
    {&Hud::popupbg, "popupbg", "", 480, 52, 240, 60, 0, true},
    {&Hud::popuptext, "popuptext", "The door is locked.", 14, 0, 240, 60, 0, true},
    // The covers mask what a screen draws outside the 480 x 320 area.
    {&Hud::bordercover1, "bordercover1", "", 300, 320, -150, 160, 1, true},
    {&Hud::bordercover2, "bordercover2", "", 300, 320, 630, 160, 1, true},
    {&Hud::blackbartop, "blackbartop", "", 480, 46, 240, -23, 1, true},
    {&Hud::blackbarbot, "blackbarbot", "", 480, 46, 240, 343, 1, true},
    // Never drawn: they take touches only while a game scene makes them hit-testable.
    {&Hud::menutouch, "menutouch", "", 53, 50, 452, 297, 1, false},
    {&Hud::backtouch, "backtouch", "", 60, 40, 35, 296, 1, false},
    {&Hud::transitionfade, "transitionfade", "", 480, 320, 240, 160, 0, true},
};

constexpr float kIconW = 34, kIconH = 37;

// The tall-screen layout: the bottom rises by 25, the two top buttons drop by 23.
struct TallRow {
  Field field;
  float y;
};
constexpr TallRow kTallScreen[] = {
    {&Hud::uibar, 273},        {&Hud::uimap, 47},    {&Hud::uihint, 47},    {&Hud::selecttextbg, 242},
    {&Hud::itemtext, 242},     {&Hud::backtouch, 271}, {&Hud::menutouch, 272},
};

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};

DisplayObject& object(Hud& hud, const Field& field) {
  return std::visit([&hud](auto member) -> DisplayObject& { return *(hud.*member); }, field);
}

void make(Game& game, Hud& hud, const Row& row) {
  Stage& stage = game.engine().stage();
  struct Maker {
    Game& game;
    Stage& stage;
    Hud& hud;
    const Row& row;
    void operator()(ImageField m) const { hud.*m = stage.newImage(nullptr, row.source, row.w, row.h); }
    void operator()(RectField m) const {
      hud.*m = stage.newRect(nullptr, row.x, row.y, row.w, row.h);
      (hud.*m)->fill = kBlack;
    }
    void operator()(TextField m) const { hud.*m = stage.newText(nullptr, game.text(row.source), row.x, row.y, row.w); }
  };
  std::visit(Maker{game, stage, hud, row}, row.field);
  DisplayObject& o = object(hud, row.field);
  o.name = row.name;
  o.x = row.x;
  o.y = row.y;
  o.alpha = row.alpha;
  o.visible = row.shown;
}

}  // namespace

void createhud(Game& game) {
  // The captions are declared once, in the catalogue; a row in the table files only
  // adds their other languages. Before the first caption is looked up.
  for (const ItemInfo& item : kItems)
    if (!game.translations().has(std::string(item.caption))) game.translations().add(std::string(item.caption));
  Hud& hud = game.state().hud;
  for (const Row& row : kBeforeIcons) make(game, hud, row);
  Stage& stage = game.engine().stage();
  for (std::size_t i = 0; i < kItems.size(); ++i) {
    // At the content origin until updateuiposition gives it a slot.
    auto& icon = hud.icons[i];
    icon = stage.newImage(nullptr, std::string(kItems[i].icon), kIconW, kIconH);
    icon->name = std::string(kItems[i].id) + "ui";
    icon->visible = false;
  }
  for (const Row& row : kAfterIcons) make(game, hud, row);
  // The popup text stands on a black box; the caption keeps the default colour.
  hud.popuptext->color = kWhite;
}

void changeuipos(Game& game) {
  State& s = game.state();
  if (!s.iphonefive) return;
  for (const TallRow& row : kTallScreen) object(s.hud, row.field).y = row.y;
}

void wirehud(Game& game) {
  Hud& hud = game.state().hud;
  Game* g = &game;
  hud.menutouch->listener = [g](DisplayObject& o, const TouchEvent& e) { return g->onTouchMenu(o, e); };
  hud.uimap->listener = [g](DisplayObject& o, const TouchEvent& e) { return g->onTouchMap(o, e); };
  hud.uihint->listener = [g](DisplayObject& o, const TouchEvent& e) { return g->onTouchHint(o, e); };
  hud.backtouch->listener = [g](DisplayObject& o, const TouchEvent& e) { return g->onTouchBack(o, e); };
  for (int i = 0; i < kItemCount; ++i) {
    const Item item = static_cast<Item>(i);
    hud.icon(item)->listener = [g, item](DisplayObject& o, const TouchEvent& e) { return onTouchUI(*g, item, o, e); };
  }
}

namespace {

// The shell's overlay: the start-up steps in their order, and the bar's part of a create.
class HudOverlay final : public Overlay {
 public:
  void start(Game& game) override {
    createhud(game);
    updateuiposition(game);
    changeuipos(game);
    wirehud(game);
  }
  void selectnone(Game& game) override { sk::game::selectnone(game); }
  void checkpickupvisible(Game& game) override { sk::game::checkpickupvisible(game); }
};

}  // namespace

std::unique_ptr<Overlay> makeOverlay() { return std::make_unique<HudOverlay>(); }

}  // namespace sk::game
