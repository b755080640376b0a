// The random-play driver of random_play.h. The moves follow the player's reach: the bar,
// the HUD buttons and whatever on stage takes touches get most of the taps; the checks
// read the game's `state`, its store's working copy and, after each save, the file.
#include "tests/soak/random_play.h"

#include <sqlite3.h>

#include <vector>

#include "engine/display/display.h"
#include "game/shell/navigation.h"
#include "game/shell/progress.h"
#include "sk_source_dir.h"

namespace sk::soak {

namespace {

using game::Item;
using game::ItemFlag;

// The HUD's buttons (map, hints, menu, back), in the game's points.
constexpr float kHudButtons[][2] = {{23, 24}, {457, 24}, {452, 297}, {35, 296}};
// Touches may stay refused this long (game time) on screens that take touches at all.
constexpr Micros kLongestRefusal = ms(5000);

std::string assetsDir() { return std::string(SK_SOURCE_DIR) + "/tests/fixtures/assets"; }

Options options(std::uint64_t seed, const std::string& dataDir) {
  Options o;
  o.headless = true;
  o.dataDir = dataDir;
  o.assets = assetsDir();
  o.seed = seed;
  o.seedGiven = true;
  o.echoConsole = false;
  return o;
}

// Stored progress for a seed: a scene of some area with a few items in the bar.
void writeProgress(std::mt19937_64& rng, const std::string& dataDir) {
  Console quiet;
  quiet.setEcho(false);
  auto box = Store::open(dataDir, "settings", quiet);
  int scene = 1 + static_cast<int>(rng() % 94);
  while (!game::scenenumber(scene)) scene = 1 + static_cast<int>(rng() % 94);
  box->set("scene", std::int64_t{scene});
  int held = static_cast<int>(rng() % 6);
  for (int k = 1; k <= held; ++k) {
    std::string id(game::kItems[rng() % game::kItemCount].id);
    if (box->get(id + "pickup")) continue;
    box->set("items[" + std::to_string(k) + "]", id);
    box->set(id + "pickup", std::int64_t{1});
    box->set(id + "remove", std::int64_t{1});
  }
  box->save();
}

// Every object on stage that takes touches, at its centre in stage points.
void touchAreas(const DisplayObject& o, std::vector<std::pair<float, float>>& out) {
  if (o.listener && (o.drawn() || o.hitTestable)) {
    float x = 0, y = 0;
    o.worldTransform().apply(0, 0, x, y);
    if (x > -20 && x < 500 && y > -20 && y < 340) out.emplace_back(x, y);
  }
  if (o.kind == DisplayObject::Kind::Group)
    for (const ObjectRef& c : static_cast<const Group&>(o).children()) touchAreas(*c, out);
}

std::string shown(const std::optional<StoreValue>& v) { return v ? toString(*v) : "(absent)"; }

}  // namespace

std::uint64_t digest(const std::map<std::string, StoreValue>& values) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const std::string& s) {
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    h = (h ^ 0xff) * 1099511628211ull;
  };
  for (const auto& [k, v] : values) {
    mix(k);
    mix(std::to_string(v.index()) + toString(v));
  }
  return h;
}

std::string integrity(const std::string& storeFile) {
  sqlite3* db = nullptr;
  std::string verdict;
  if (sqlite3_open_v2(storeFile.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    verdict = db ? sqlite3_errmsg(db) : "cannot open";
  } else {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) != SQLITE_OK) {
      verdict = sqlite3_errmsg(db);
    } else {
      while (sqlite3_step(st) == SQLITE_ROW) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        std::string row = t ? t : "";
        if (row != "ok") verdict += row + " ";
      }
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return verdict;
}

RandomPlay::RandomPlay(std::uint64_t seed, const std::string& dataDir, bool seedProgress)
    : seed_(seed), rng_(seed) {
  if (seedProgress) writeProgress(rng_, dataDir);
  game_ = std::make_unique<game::Game>(options(seed, dataDir));
  game_->start();
  hookStore();
  // Saved progress plays on from its scene, as the title's start would take it there.
  int scene = game_->state().scene;
  if (scene > 0 && rng_() % 2) {
    if (auto name = game::scenenumber(scene)) game_->gotoScreen(std::string(*name));
  }
}

RandomPlay::~RandomPlay() = default;

void RandomPlay::onSave(std::function<void(bool, std::uint64_t)> hook) {
  saveHook_ = std::move(hook);
  hookStore();
}

void RandomPlay::hookStore() {
  Store& box = game_->box();
  // Called on the store's writer thread: it touches only the flag and its own copy.
  box.setSaveHook([saved = &savedSinceCheck_, hook = saveHook_](bool begin, const std::map<std::string, StoreValue>& file) {
    if (!begin) *saved = true;
    if (hook) hook(begin, digest(file));
  });
  // What the file holds once start-up is over (it saved whatever it repaired).
  box.waitSaved();
  if (saveHook_ && box.dirtyKeys().empty()) saveHook_(false, digest(box.all()));
}

void RandomPlay::tapAt(float x, float y) {
  game_->engine().touch(TouchEvent::Phase::Began, x, y);
  game_->engine().touch(TouchEvent::Phase::Ended, x, y);
}

void RandomPlay::move() {
  Engine& e = game_->engine();
  auto pick = [this](int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); };
  auto unit = [this] { return std::uniform_real_distribution<float>(0, 1)(rng_); };
  const int roll = pick(1000);
  if (roll < 250) {  // a touch area on stage
    std::vector<std::pair<float, float>> areas;
    touchAreas(e.stage().root(), areas);
    if (!areas.empty()) {
      auto [x, y] = areas[static_cast<std::size_t>(pick(static_cast<int>(areas.size())))];
      tapAt(x, y);
    }
  } else if (roll < 420) {  // a slot of the bar
    tapAt(70 + unit() * 340, 290 + unit() * 20);
  } else if (roll < 500) {  // a HUD button
    const auto& b = kHudButtons[pick(4)];
    tapAt(b[0], b[1]);
  } else if (roll < 620) {  // anywhere
    tapAt(unit() * 480, unit() * 320);
  } else if (roll < 700) {  // a drag, often from the bar into the scene
    float x0 = roll < 660 ? 70 + unit() * 340 : unit() * 480, y0 = roll < 660 ? 300 : unit() * 320;
    float x1 = unit() * 480, y1 = unit() * 320;
    int frames = 1 + pick(15);
    e.touch(TouchEvent::Phase::Began, x0, y0);
    for (int k = 1; k <= frames; ++k) {
      e.step();
      float f = static_cast<float>(k) / static_cast<float>(frames);
      e.touch(TouchEvent::Phase::Moved, x0 + (x1 - x0) * f, y0 + (y1 - y0) * f);
    }
    e.touch(TouchEvent::Phase::Ended, x1, y1);
  } else if (roll < 993) {  // a wait of one frame to three seconds, mostly short
    int frames = roll < 900 ? 1 + pick(10) : 1 + pick(90);
    for (int k = 0; k < frames; ++k) e.step();
    return;
  } else if (roll < 997) {
    e.system().dispatch("applicationSuspend");
  } else {
    game_->restart();
    hookStore();
    return;
  }
  e.step();
}

std::optional<std::string> RandomPlay::check() {
  game::State& s = game_->state();
  Store& box = game_->box();
  auto broken = [this](const std::string& what) {
    return "seed " + std::to_string(seed_) + " step " + std::to_string(steps_) + " on " +
           game_->engine().scenes().currentName() + ": " + what;
  };
  // No item in two slots, and pickup is 1 exactly while a slot holds the item.
  for (int i = 0; i < game::kItemCount; ++i) {
    const Item item = static_cast<Item>(i);
    const std::string id(game::kItems[static_cast<std::size_t>(i)].id);
    int slots = 0;
    for (int k = 1; k <= game::kSlotCount; ++k) slots += s.items[k] == id;
    if (slots > 1) return broken(id + " is in " + std::to_string(slots) + " slots");
    if (s.flag(item, ItemFlag::pickup) != slots)
      return broken(id + "pickup is " + std::to_string(s.flag(item, ItemFlag::pickup)) + " while " +
                    std::to_string(slots) + " slots hold it");
  }
  // The working copy follows state, within range, with no selection flag in it.
  for (const game::KeySpec& k : game::progressdefaults()) {
    auto v = box.get(std::string(k.name));
    if (k.isSlot()) {
      if (shown(v) != s.items[k.slot])
        return broken(std::string(k.name) + " is " + s.items[k.slot] + " but the store holds " + shown(v));
      continue;
    }
    const auto* n = v ? std::get_if<std::int64_t>(&*v) : nullptr;
    if (!n || *n < k.lo || *n > k.hi)
      return broken(std::string(k.name) + " holds " + shown(v) + " in the store, outside " +
                    std::to_string(k.lo) + ".." + std::to_string(k.hi));
    const bool selection = std::string_view(k.name).ends_with("selected");
    if (!selection && *n != s.*k.field)
      return broken(std::string(k.name) + " is " + std::to_string(s.*k.field) + " but the store holds " + shown(v));
    if (!selection && (s.*k.field < k.lo || s.*k.field > k.hi))
      return broken(std::string(k.name) + " is " + std::to_string(s.*k.field) + ", outside its range");
  }
  // After a save the file holds what the working copy holds.
  if (savedSinceCheck_ && box.dirtyKeys().empty() && box.waitSaved() && box.dirtyKeys().empty()) {
    savedSinceCheck_ = false;
    auto disk = Store::readFile(box.path());
    for (const auto& [key, value] : box.all()) {
      auto it = disk.find(key);
      if (it == disk.end() || !(it->second == value))
        return broken("after a save the file holds " + key + " = " +
                      (it == disk.end() ? "(absent)" : toString(it->second)) + ", the game " + toString(value));
    }
  }
  // Touches refused for long only where the screen takes none by design.
  const Micros now = game_->engine().time().now();
  if (!game_->busy()) {
    lockedSince_ = -1;
  } else if (lockedSince_ < 0) {
    lockedSince_ = now;
  } else if (now - lockedSince_ > kLongestRefusal && !refusesByDesign()) {
    return broken("touches refused for " + std::to_string((now - lockedSince_) / 1000) + " ms");
  }
  return std::nullopt;
}

bool RandomPlay::refusesByDesign() {
  // The story's scenes and the credits play through without a touch.
  const std::string& name = game_->engine().scenes().currentName();
  for (const char* screen : {"titlestart", "introone", "introtwo", "introthree", "endone", "endtwo",
                             "endthree", "endrestore", "endcredits"})
    if (name == screen) return true;
  return false;
}

std::optional<std::string> RandomPlay::step() {
  ++steps_;
  move();
  screens_.insert(game_->engine().scenes().currentName());
  return check();
}

}  // namespace sk::soak
