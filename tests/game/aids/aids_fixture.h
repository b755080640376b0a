// A game for the aid screens' tests: progress flags and the saved scene seeded into the
// store before launch, the way into an aid screen, and the screen's pictures and texts
// as the display list holds them.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/aids/hintstages.h"
#include "tests/game/support/game_harness.h"

namespace sk::game::testing {

using Flags = std::map<std::string, int>;

inline Launch seeded(const Flags& flags, Launch launch = {}) {
  for (const auto& [key, value] : flags) launch.stored[key] = StoreValue(std::int64_t{value});
  return launch;
}

// The goal flags of the 35 hint stages, goal A then goal B, typed out here so that a
// stage whose condition changes in the game's own table shows.
struct GoalFlags {
  const char* a;
  const char* b;
};
inline constexpr GoalFlags kGoalFlags[35] = {
    {"liongateopen", "chainhookremove"},          {"ornatekeyremove", "citrineremove"},
    {"citrineplaced", "cathdoorpuzzleunlock"},    {"telvonusactivated", "fortressdooropen"},
    {"mushroomkeyremove", "shardstrengthplaced"}, {"hornremove", "mushroomdooropen"},
    {"hornplaced", "kniferemove"},                {"mushroomcut", "scarabremove"},
    {"charmplaced", "tomepageplaced"},            {"tunnelbottomunlocked", "eggremove"},
    {"goldeneggplaced", "mushroomsafeopened"},    {"bucketremove", "tunnelsymbolsrevealed"},
    {"scarabsymbolunlocked", "scarabplaced"},     {"roperemove", "spiritkeyremove"},
    {"spiritkeyplaced", "tokenliferemove"},       {"tokensolaceremove", "ladderremove"},
    {"ladderplaced", "fossilremove"},             {"fossilplaced", "tokenwisdomremove"},
    {"tokendevotionremove", "tombunlocked"},      {"relicearthremove", "maussmalldoorunlocked"},
    {"relicstarremove", "hammerremove"},          {"vasebroken", "talismanremove"},
    {"courtyardchestunlocked", "relicmoonremove"}, {"talismanplaced", "spiritshardremove"},
    {"shardspiritplaced", "honorkeyplaced"},      {"templegateunlocked", "templekeyremove"},
    {"safekeyremove", "templedooropen"},          {"lanternoneremove", "umbrellaremove"},
    {"samuraiswordremove", "goldfigurineremove"}, {"shrinesafeunlocked", "maskremove"},
    {"lanterncutdown", "samuraimaskplaced"},      {"lantern1placed", "lantern2placed"},
    {"lanternleftwallunlocked", "lanternroomdoorunlocked"}, {"honorshardremove", "malletremove"},
    {"gonghit", "shardhonorplaced"},
};
inline const GoalFlags& goalFlags(int stage) { return kGoalFlags[stage - 1]; }

// Both goal flags of stages `from` to `to`, each set to 1, over `flags`.
inline Flags stagesDone(int from, int to, Flags flags = {}) {
  for (int n = from; n <= to; ++n) {
    flags[goalFlags(n).a] = 1;
    flags[goalFlags(n).b] = 1;
  }
  return flags;
}

// `flags` with `more` set over them.
inline Flags with(Flags flags, const Flags& more) {
  for (const auto& [k, v] : more) flags[k] = v;
  return flags;
}

class AidsGame {
 public:
  explicit AidsGame(const Flags& flags = {}, Launch launch = {}) : h(seeded(flags, launch)) {}

  // Opens `screen` from whatever `state.scene` holds and waits until the lock is free.
  void open(const std::string& screen) { ASSERT_TRUE(h.goTo(screen)) << screen; }
  std::string current() { return h.engine().scenes().currentName(); }
  Group& view() { return h.engine().scenes().current()->view(); }

  std::vector<std::shared_ptr<Image>> images(const std::string& file) {
    std::vector<std::shared_ptr<Image>> out;
    for (const ObjectRef& o : view().children())
      if (auto img = std::dynamic_pointer_cast<Image>(o); img && img->file == file) out.push_back(img);
    return out;
  }
  // The one picture of `file` in the view (null, with a failure, when not exactly one).
  std::shared_ptr<Image> image(const std::string& file) {
    auto all = images(file);
    EXPECT_EQ(all.size(), 1u) << file;
    return all.size() == 1 ? all[0] : nullptr;
  }
  std::vector<std::shared_ptr<Text>> texts() {
    std::vector<std::shared_ptr<Text>> out;
    for (const ObjectRef& o : view().children())
      if (auto t = std::dynamic_pointer_cast<Text>(o)) out.push_back(t);
    return out;
  }

  std::size_t mark() { return h.audio().events().size(); }
  // Plays and stops since `from`, as "play FILE CHANNEL" / "stop CHANNEL".
  std::vector<std::string> soundsSince(std::size_t from) {
    std::vector<std::string> out;
    const auto& ev = h.audio().events();
    for (std::size_t i = from; i < ev.size(); ++i) {
      if (ev[i].kind == AudioEvent::Kind::Play) out.push_back("play " + ev[i].file + " " + std::to_string(ev[i].channel));
      if (ev[i].kind == AudioEvent::Kind::Stop) out.push_back("stop " + std::to_string(ev[i].channel));
    }
    return out;
  }

  GameHarness h;
};

inline constexpr float kBackX = 72, kBackY = 260;

}  // namespace sk::game::testing
